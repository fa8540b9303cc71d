/*
 * Register makes the loaders and the scene known; Build then assembles the reader on one root
 * canvas. It picks the book, creates the widgets from top to bottom, and hands them to a
 * StoryPlayer, which fills them in once it starts. The page buttons call TurnPage through a shared
 * callback, while the back button and the back key go through ReaderExit. Callbacks hold
 * references and test them before use, since they run long after Build has returned.
 */
#include "app/stories/reader/StoryPlayerScene.h"

#include <memory>
#include <string>
#include <utility>

#include "app/shell/flow/SceneNames.h"
#include "app/stories/drag/DraggableUI.h"
#include "app/stories/reader/ReaderExit.h"
#include "app/stories/reader/StoryPlayer.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/ReaderBook.h"
#include "app/stories/shelf/StoryParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RenderResources.h"
#include "engine/storage/Resources.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace stories {
namespace {

namespace parts = StoryParts;

// Creates a strip along the parent's bottom edge, `bottom` units above it. The horizontal anchors
// span the parent, so the size delta is negative: an inset of 40 in a parent 720 wide gives a
// strip 640 wide.
engine::RectTransform* BottomBand(const char* name, engine::Transform* parent, float bottom,
                                  float height, float inset) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({-2 * inset, height});
    rect->SetAnchoredPosition({0, bottom});
    return rect;
}

// A picked-up element pops a little larger and back, when grabbed and again when let go.
std::shared_ptr<const engine::AnimatorController> DragAnimations() {
    // Built on the first call and shared afterwards; it is handed out as const because every user
    // gets the same controller.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState pop;
        pop.name = "Pop";
        pop.length = 0.2f;
        // Begins and ends at scale 1, so the return to Idle shows no jump in size.
        pop.scale = {{0, 1}, {0.4f, 1.08f}, {1, 1}};
        c->AddState("Idle", 1, true).AddState(pop);
        // Taken from any state, so a release that comes while the pop still runs can trigger it
        // too.
        c->AddAnyStateTrigger(DraggableUI::DragTrigger, "Pop");
        c->AddExitTransition("Pop", "Idle");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

}  // namespace

void StoryPlayerScene::Register(engine::Engine& engine) {
    // Books name their pictures as sprites; registering twice changes nothing.
    engine::RegisterRenderLoaders();
    // Build loads a BookObject when none was handed over, so its loaders are registered along with
    // the scene.
    BookObject::RegisterLoaders();
    engine.Scenes().Register(shell::SceneNames::StoryPlayer, Build);
}

void StoryPlayerScene::Build(engine::Scene& scene) {
    engine::SceneObject* root = scene.CreateObject("StoryPlayerCanvas");
    parts::MakeScreenCanvas(*root, 0);
    auto* canvas = engine::RectTransform::Ensure(root);
    root->AddComponent<engine::Image>()->color = parts::Paper;

    // A book left in ReaderBook goes first; the one at BookPath is the fallback. The code below
    // also allows for having no book at all.
    std::shared_ptr<const BookObject> book = ReaderBook::Take();
    if (!book) book = engine::Resources::Load<BookObject>(BookPath);

    auto* exit = root->AddComponent<ReaderExit>();
    // Enabled as the scene opens, so whatever opens over the reader later sits above it.
    exit->backKey = root->AddComponent<engine::BackKeyTarget>();
    // Reports the press as not taken when the exit component is gone or declines it.
    exit->backKey->onBack = [way = engine::Ref<ReaderExit>(exit)] {
        return way && way->LeaveOnBackKey();
    };
    engine::Button* back =
        parts::MakeButton(parts::Placed("BackButton", canvas, {150, 80}, {24, 20}), "\u2039 Back",
                          parts::Accent, parts::Card, 34);
    // Starts 16 units right of the back button, which ends at 24 + 150 = 174, and runs to 696.
    engine::Label* title =
        parts::AddLabel(parts::Placed("Title", canvas, {506, 80}, {190, 20}),
                        book ? book->title : std::string(), 38, parts::Ink, true);
    title->alignment = engine::TextAnchor::MiddleLeft;
    title->wrap = false;

    auto* video = parts::Placed("Video", canvas, {520, 520}, {100, 120});
    auto* player = video->GetSceneObject()->AddComponent<engine::VideoPlayer>();
    // Playback is started by StoryPlayer, which sets the page's clip first; nothing should play
    // before that.
    player->playOnAwake = false;
    player->isLooping = true;
    video->GetSceneObject()->AddComponent<engine::RawImage>()->ShowVideo(player);

    auto* textBox = parts::Placed("TextBox", canvas, {640, 130}, {40, 660});
    textBox->GetSceneObject()->AddComponent<engine::Image>()->color = parts::Card;
    auto* textBoxAnimator = textBox->GetSceneObject()->AddComponent<engine::Animator>();
    // Empty until the reader shows its first page.
    engine::Label* phrase = parts::AddLabel(textBox, "", 40, parts::Ink, true);

    // The page's picture can be picked up and moved about the page; a page turn puts it back.
    auto* illustration = parts::Placed("Illustration", canvas, {330, 220}, {195, 810});
    engine::SceneObject* pictureObject = illustration->GetSceneObject();
    auto* picture = pictureObject->AddComponent<engine::Image>();
    // Pictures of other proportions are fitted into the 330 x 220 frame without distortion.
    picture->preserveAspect = true;
    // Added before DraggableUI, which looks for an animator on its object in Awake.
    pictureObject->AddComponent<engine::Animator>()->controller = DragAnimations();
    pictureObject->AddComponent<DraggableUI>();
    // Read before any drag can move the picture; page turns return it to this position.
    const engine::Vec2 pictureHome = illustration->AnchoredPosition();

    auto* controls = BottomBand("Controls", canvas, 40, 200, 40);
    auto* uiAnimator = controls->GetSceneObject()->AddComponent<engine::Animator>();
    auto* backward = parts::Placed("PreviousButton", controls, {140, 110}, {0, 0});
    engine::Button* previous = parts::MakeButton(backward, "<", parts::Accent, parts::Card, 56);
    // Mirrors the previous button: anchor and pivot both sit in the top right corner, so the
    // button extends inward from there.
    auto* forward = engine::RectTransform::Create("NextButton", controls);
    forward->SetAnchors({1, 1}, {1, 1});
    forward->SetPivot({1, 1});
    forward->SetSizeDelta({140, 110});
    engine::Button* next = parts::MakeButton(forward, ">", parts::Accent, parts::Card, 56);
    // The inset of 160 clears the 140 wide button on each side with 20 to spare.
    engine::Label* counter =
        parts::AddLabel(parts::TopBand("Counter", controls, 0, 110, 160), "", 44, parts::Ink, true);
    // Covers 20 to 48 above the bottom of the controls; the buttons fill the top 110 of 200 and so
    // end at 90, well clear of it.
    engine::Image* bar = parts::MakeProgressBar(BottomBand("ProgressBar", controls, 20, 28, 0));

    // StoryPlayer's Start reads the book and these widgets, so all of them are assigned here,
    // straight after it is added.
    auto* reader = root->AddComponent<StoryPlayer>();
    // `book` is empty from here on; the title above had to be read before this move.
    reader->bookObject = std::move(book);
    reader->vp = player;
    reader->pageText = phrase;
    reader->pageIllustration = picture;
    reader->progressText = counter;
    reader->progressBar = bar;
    reader->textBoxAnimator = textBoxAnimator;
    reader->uiAnimator = uiAnimator;

    engine::Ref<StoryPlayer> target = reader;
    engine::Ref<engine::RectTransform> pictureRect = illustration;
    // Copied into both button handlers. The picture goes back to its place even when TurnPage
    // refuses the turn or stays on the same page.
    auto turn = [target, pictureRect, pictureHome](int pages) {
        if (!target) return;
        target->TurnPage(pages);
        if (pictureRect) pictureRect->SetAnchoredPosition(pictureHome);
    };
    previous->onClick.Subscribe([turn] { turn(-1); });
    next->onClick.Subscribe([turn] { turn(1); });
    engine::Ref<ReaderExit> way = exit;
    // Leaves without looking at the back-key stack; the result is dropped because a click has
    // nobody to report it to.
    back->onClick.Subscribe([way] {
        if (way) (void)way->Leave();
    });
}

}  // namespace stories
