#include "app/stories/reader/StoryPlayerScene.h"

#include "app/shell/flow/SceneNames.h"
#include "app/stories/reader/StoryPlayer.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/StoryParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RenderResources.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace stories {
namespace {

namespace parts = StoryParts;

engine::RectTransform* BottomBand(const char* name, engine::Transform* parent, float bottom,
                                  float height, float inset) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({-2 * inset, height});
    rect->SetAnchoredPosition({0, bottom});
    return rect;
}

}  // namespace

void StoryPlayerScene::Register(engine::Engine& engine) {
    // Books name their pictures as sprites; registering twice changes nothing.
    engine::RegisterRenderLoaders();
    BookObject::RegisterLoaders();
    engine.Scenes().Register(shell::SceneNames::StoryPlayer, Build);
}

void StoryPlayerScene::Build(engine::Scene& scene) {
    engine::SceneObject* root = scene.CreateObject("StoryPlayerCanvas");
    parts::MakeScreenCanvas(*root, 0);
    auto* canvas = engine::RectTransform::Ensure(root);
    root->AddComponent<engine::Image>()->color = parts::Paper;

    auto* video = parts::Placed("Video", canvas, {560, 560}, {80, 60});
    auto* player = video->GetSceneObject()->AddComponent<engine::VideoPlayer>();
    player->playOnAwake = false;
    player->isLooping = true;
    video->GetSceneObject()->AddComponent<engine::RawImage>()->ShowVideo(player);

    auto* textBox = parts::Placed("TextBox", canvas, {640, 130}, {40, 650});
    textBox->GetSceneObject()->AddComponent<engine::Image>()->color = parts::Card;
    auto* textBoxAnimator = textBox->GetSceneObject()->AddComponent<engine::Animator>();
    engine::Label* phrase = parts::AddLabel(textBox, "", 40, parts::Ink, true);

    auto* illustration = parts::Placed("Illustration", canvas, {330, 220}, {195, 804});
    auto* picture = illustration->GetSceneObject()->AddComponent<engine::Image>();
    picture->preserveAspect = true;

    auto* controls = BottomBand("Controls", canvas, 40, 200, 40);
    auto* uiAnimator = controls->GetSceneObject()->AddComponent<engine::Animator>();
    auto* back = parts::Placed("PreviousButton", controls, {140, 110}, {0, 0});
    engine::Button* previous = parts::MakeButton(back, "<", parts::Accent, parts::Card, 56);
    auto* forward = engine::RectTransform::Create("NextButton", controls);
    forward->SetAnchors({1, 1}, {1, 1});
    forward->SetPivot({1, 1});
    forward->SetSizeDelta({140, 110});
    engine::Button* next = parts::MakeButton(forward, ">", parts::Accent, parts::Card, 56);
    engine::Label* counter =
        parts::AddLabel(parts::TopBand("Counter", controls, 0, 110, 160), "", 44, parts::Ink, true);
    engine::Image* bar = parts::MakeProgressBar(BottomBand("ProgressBar", controls, 20, 28, 0));

    auto* reader = root->AddComponent<StoryPlayer>();
    reader->bookObject = engine::Resources::Load<BookObject>(BookPath);
    reader->vp = player;
    reader->pageText = phrase;
    reader->pageIllustration = picture;
    reader->progressText = counter;
    reader->progressBar = bar;
    reader->textBoxAnimator = textBoxAnimator;
    reader->uiAnimator = uiAnimator;

    engine::Ref<StoryPlayer> target = reader;
    previous->onClick.Subscribe([target] {
        if (target) target->TurnPage(-1);
    });
    next->onClick.Subscribe([target] {
        if (target) target->TurnPage(1);
    });
}

}  // namespace stories
