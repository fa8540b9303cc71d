/*
 * Puts the intro together in code: a canvas with a background, bubbles parked below the screen,
 * the mascot and two labels, then an object holding the sequence and the controller. Build places
 * the parts and hands them to the sequence, which does the moving and fading. Both ways out of the
 * scene, the sequence's timer and the full-screen tap area, go through the sequence, which then
 * calls the controller.
 */
#include "app/shell/landing/IntroScene.h"

#include <array>
#include <string>

#include "app/game/scenes/GameSprites.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/landing/AppIntroController.h"
#include "app/shell/landing/IntroSequence.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace shell {
namespace {

constexpr engine::Color Night = engine::Color::FromRGBA8(0x1B, 0x2A, 0x5C);
constexpr engine::Color Sky = engine::Color::FromRGBA8(0xB8, 0xD8, 0xFF);

// The picture is taken out of input handling, so a tap on the mascot or a bubble is left to the
// skip area.
engine::Image* Picture(engine::RectTransform* rect, const std::string& sprite) {
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = game::GameSprites::Get(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// The rising bubbles: where each starts below the screen (x from the centre, y below the bottom
// edge) and its size.
struct RisingBubble {
    const char* sprite;
    float x;
    float below;
    float size;
};
// The order matters as well as the numbers: IntroSequence delays each bubble by 0.1 s times its
// index. The first entry starts moving at once from 120 below the edge, the eighth after 0.7 s
// from 900 below.
constexpr std::array<RisingBubble, 8> Bubbles = {{
    {"Sprites/Bubbles/ZanthBlue", -250, 120, 110},
    {"Sprites/Bubbles/ZanthPink", 40, 260, 80},
    {"Sprites/Bubbles/ZanthYellow", 230, 160, 120},
    {"Sprites/Bubbles/ZanthGreen", -120, 420, 90},
    {"Sprites/Bubbles/ZanthPurple", 160, 520, 70},
    {"Sprites/Bubbles/ZanthBlue", -300, 700, 60},
    {"Sprites/Bubbles/ZanthPink", 280, 820, 95},
    {"Sprites/Bubbles/ZanthYellow", -40, 900, 75},
}};

}  // namespace

void IntroScene::Register(engine::Engine& engine) {
    engine.Scenes().Register(SceneNames::Intro, Build);
}

void IntroScene::Build(engine::Scene& scene) {
    engine::SceneObject* canvasObject = scene.CreateObject("IntroCanvas");
    engine::UiBuilder::MakeScreenCanvas(*canvasObject, 0);
    // The cast is unchecked, so it holds just as long as the canvas object's transform is a
    // RectTransform.
    auto* root = static_cast<engine::RectTransform*>(canvasObject->GetTransform());

    auto* background =
        engine::UiBuilder::Stretch(engine::RectTransform::Create("Background", root));
    auto* backgroundImage = background->GetSceneObject()->AddComponent<engine::Image>();
    backgroundImage->color = Night;
    backgroundImage->raycastTarget = false;

    auto* bubbles = engine::UiBuilder::Stretch(engine::RectTransform::Create("Bubbles", root));
    for (size_t i = 0; i < Bubbles.size(); ++i) {
        const RisingBubble& b = Bubbles[i];
        auto* rect = engine::RectTransform::Create("Bubble" + std::to_string(i + 1), bubbles);
        // Anchored to the bottom centre with a centred pivot, so a negative y puts the bubble's
        // middle below the edge. The first, 110 wide at y = -120, has its top at -65 and is out of
        // sight until it rises; a larger size needs a larger `below` to stay hidden.
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({b.size, b.size});
        rect->SetAnchoredPosition({b.x, -b.below});
        Picture(rect, b.sprite);
    }

    auto* mascot = engine::UiBuilder::Centered("Mascot", root, {300, 300}, {0, 150});
    Picture(mascot, "Sprites/Mascot/Fox");
    auto* title = engine::UiBuilder::AddLabel(
        engine::UiBuilder::Centered("Title", root, {640, 150}, {0, -90}), "Zanth", 120,
        engine::Color::White(), true);
    auto* tagline = engine::UiBuilder::AddLabel(
        engine::UiBuilder::Centered("Tagline", root, {640, 70}, {0, -190}), Tagline, 44, Sky);

    engine::SceneObject* controllerObject = scene.CreateObject("AppIntro");
    auto* controller = controllerObject->AddComponent<AppIntroController>();
    auto* sequence = controllerObject->AddComponent<IntroSequence>();
    // The sequence skips a part left unset, but without the controller it would finish and load
    // nothing.
    sequence->controller = controller;
    sequence->mascot = mascot;
    sequence->title = title;
    sequence->tagline = tagline;
    // The holder is passed, not the single bubbles: the sequence walks its children and casts each
    // to RectTransform, so nothing but bubbles belongs under it.
    sequence->bubbles = bubbles;

    // A tap anywhere skips the rest of the intro.
    auto* tap = engine::UiBuilder::Stretch(engine::RectTransform::Create("SkipArea", root));
    // Invisible, yet needed to receive the tap; unlike the pictures, it keeps its raycastTarget
    // setting untouched.
    tap->GetSceneObject()->AddComponent<engine::Image>()->color = engine::Color::Clear();
    tap->GetSceneObject()->AddComponent<engine::Button>()->onClick.Subscribe(
        [ref = engine::Ref<IntroSequence>(sequence)] {
            if (IntroSequence* s = ref.Get()) s->Skip();
        });
}

}  // namespace shell
