#include "app/game/teaching/TeachingScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game/common/AnimatedButton.h"
#include "app/game/popups/PopupSprites.h"
#include "app/game/teaching/BobbingPointer.h"
#include "app/game/teaching/InteractiveTutorialController.h"
#include "app/game/teaching/TutorialSignDemo.h"
#include "app/game/teaching/VideoScaler.h"
#include "app/game/teaching/ZanthVideoController.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;

const Color Dim = Color::FromRGBA8(8, 12, 30, 190);
const Color CardFill = Color::FromRGBA8(25, 38, 80, 250);
const Color Accent = Color::FromRGBA8(255, 196, 40, 255);
const Color Light = Color::FromRGBA8(250, 250, 255, 255);
const Color ButtonFill = Color::FromRGBA8(246, 146, 36, 255);
const Color QuietFill = Color::FromRGBA8(40, 52, 96, 235);
// Close to the reference clips' own background, so the square clip sits in its frame seamlessly.
const Color VideoFrame = Color::FromRGBA8(44, 58, 84, 255);

// The canvases' reference size (UiBuilder's screen canvases).
constexpr Vec2 ReferenceSize{720, 1280};
// Far enough past any screen that the shades around a hole cover everything outside it.
constexpr float ShadeReach = 5000;

// A rectangle between two anchors with the given corner offsets.
RectTransform* Span(const std::string& name, engine::Transform* parent, Vec2 anchorMin,
                    Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

// A rectangle of `size` whose centre sits `centre` from the point `anchor` of its parent.
RectTransform* At(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 centre,
                  Vec2 size) {
    return Span(name, parent, anchor, anchor, {centre.x - size.x / 2, centre.y - size.y / 2},
                {centre.x + size.x / 2, centre.y + size.y / 2});
}

engine::Image* Fill(RectTransform* rect, std::shared_ptr<engine::Sprite> sprite, Color color,
                    bool raycast = false) {
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

engine::Label* Text(RectTransform* rect, const std::string& text, int size, Color color,
                    bool bold) {
    auto* label = rect->GetSceneObject()->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    label->wrap = true;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

std::shared_ptr<engine::Sprite> Rounded(Vec2 size, int radius, Color fill, Color edge = {},
                                        int edgeWidth = 0) {
    return PopupSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), radius,
                                     fill, edge, edgeWidth);
}

AnimatedButton* MakeButton(const std::string& name, engine::Transform* parent, Vec2 anchor,
                           Vec2 centre, Vec2 size, const std::string& caption, Color fill,
                           int fontSize) {
    RectTransform* rect = At(name, parent, anchor, centre, size);
    Fill(rect, Rounded(size, static_cast<int>(size.y / 2), Color::White()), fill, true);
    Text(engine::UiBuilder::Stretch(RectTransform::Create("Caption", rect)), caption, fontSize,
         Light, true);
    return rect->GetSceneObject()->AddComponent<AnimatedButton>();
}

using Action = void (InteractiveTutorialController::*)();

void Bind(AnimatedButton* button, InteractiveTutorialController* controller, Action action) {
    engine::Ref<InteractiveTutorialController> ref(controller);
    button->onClick.Subscribe([ref, action] {
        if (InteractiveTutorialController* c = ref.Get()) (c->*action)();
    });
}

// Where a step's hole goes: between two anchors of the screen with corner offsets, and whether
// its pointer sits above it (pointing down) or below it (pointing up), or there is none.
struct Hole {
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    int pointer = 0;  // +1 above, -1 below, 0 none
    int radius = 22;  // of its rounded corners, in canvas units
};

Hole HoleAt(Vec2 anchor, Vec2 centre, Vec2 size, int pointer, int radius = 22) {
    return {anchor,
            anchor,
            {centre.x - size.x / 2, centre.y - size.y / 2},
            {centre.x + size.x / 2, centre.y + size.y / 2},
            pointer,
            radius};
}

// The waiting bubble at the launcher (the player's pivot: 250 above the bottom centre), lit
// through a round hole.
const Hole Launcher = HoleAt({0.5f, 0}, {0, 250}, {136, 136}, +1, 68);
// The board: from under the top bar to just under the lowest row, which the game screen keeps
// 1.4 bubbles below the line at 60 % of the height.
const Hole Board{{0, 0.6f}, {1, 1}, {6, -150}, {-6, -174}, 0, 22};
// The goal rows at the right of the top bar.
const Hole Goals = HoleAt({1, 1}, {-162, -85}, {316, 150}, -1);
// The camera preview of signing levels, in the top bar.
const Hole Camera = HoleAt({1, 1}, {-214, -84}, {212, 128}, -1);

// Signed distance from (x, y) to a rounded rectangle of w x h centred in the picture, negative
// inside.
float RoundedDistance(float x, float y, float w, float h, float radius) {
    const float qx = std::abs(x - w / 2) - (w / 2 - radius);
    const float qy = std::abs(y - h / 2) - (h / 2 - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           radius;
}

// The picture laid over a hole: the dim in the corners outside its rounding, an accent ring
// along its edge, clear inside.
std::shared_ptr<engine::Sprite> HoleFrame(Vec2 size, int radius) {
    constexpr float Ring = 5;
    const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
    const float r = std::min(static_cast<float>(radius), static_cast<float>(std::min(w, h)) / 2);
    engine::Bitmap pixels(w, h);
    auto blend = [](engine::Rgba8 under, Color over, float coverage) {
        const float a = std::clamp(over.a * coverage, 0.0f, 1.0f);
        const float b = under.a / 255.0f;
        const float out = a + b * (1 - a);
        if (out <= 0) return engine::Rgba8{};
        auto mix = [&](float top, uint8_t low) {
            return static_cast<uint8_t>(
                std::lround((top * a + (low / 255.0f) * b * (1 - a)) / out * 255));
        };
        return engine::Rgba8{mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b),
                             static_cast<uint8_t>(std::lround(out * 255))};
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d =
                RoundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                static_cast<float>(w), static_cast<float>(h), r);
            const float outside = std::clamp(0.5f + d, 0.0f, 1.0f);
            const float ring =
                std::clamp(0.5f - d, 0.0f, 1.0f) * std::clamp(0.5f + d + Ring, 0.0f, 1.0f);
            pixels.Set(x, y, blend(blend({}, Dim, outside), Accent, ring));
        }
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(pixels)));
}

// A dimmed screen with one lit hole: four shades hang off the hole's edges (so the hole may sit
// anywhere), a ring marks it, and a pointer bobs beside it.
SceneObject* HoleStep(const std::string& name, engine::Transform* parent, const Hole& hole) {
    RectTransform* panel = engine::UiBuilder::Stretch(RectTransform::Create(name, parent));
    RectTransform* lit =
        Span("Hole", panel, hole.anchorMin, hole.anchorMax, hole.offsetMin, hole.offsetMax);
    struct Shade {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, size;
    };
    const Shade shades[] = {
        {"Above", {0, 1}, {1, 1}, {0.5f, 0}, {2 * ShadeReach, ShadeReach}},
        {"Below", {0, 0}, {1, 0}, {0.5f, 1}, {2 * ShadeReach, ShadeReach}},
        {"Left", {0, 0}, {0, 1}, {1, 0.5f}, {ShadeReach, 0}},
        {"Right", {1, 0}, {1, 1}, {0, 0.5f}, {ShadeReach, 0}},
    };
    for (const Shade& s : shades) {
        auto* rect = RectTransform::Create(s.name, lit);
        rect->SetAnchors(s.anchorMin, s.anchorMax);
        rect->SetPivot(s.pivot);
        rect->SetSizeDelta(s.size);
        rect->SetAnchoredPosition({0, 0});
        Fill(rect, nullptr, Dim);
    }
    // The frame is drawn for the hole's size on the reference screen and stretched on others.
    const Vec2 span = hole.anchorMax - hole.anchorMin;
    const Vec2 holeSize =
        Vec2{span.x * ReferenceSize.x, span.y * ReferenceSize.y} + hole.offsetMax - hole.offsetMin;
    Fill(engine::UiBuilder::Stretch(RectTransform::Create("Ring", lit)),
         HoleFrame(holeSize, hole.radius), Color::White());
    if (hole.pointer != 0) {
        const bool above = hole.pointer > 0;
        auto* pointer = RectTransform::Create("Pointer", lit);
        pointer->SetAnchors({0.5f, above ? 1.0f : 0.0f}, {0.5f, above ? 1.0f : 0.0f});
        pointer->SetSizeDelta({70, 54});
        pointer->SetAnchoredPosition({0, above ? 38.0f : -38.0f});
        Text(pointer, above ? "\u25BC" : "\u25B2", 48, Accent, true);
        pointer->GetSceneObject()->AddComponent<BobbingPointer>();
    }
    panel->GetSceneObject()->SetActive(false);
    return panel->GetSceneObject();
}

// A dimmed screen with a card: a title, a few lines and the button that moves on.
SceneObject* CardStep(const std::string& name, engine::Transform* parent, const std::string& title,
                      const std::string& body, const std::string& action,
                      InteractiveTutorialController* controller) {
    RectTransform* panel = engine::UiBuilder::Stretch(RectTransform::Create(name, parent));
    Fill(panel, nullptr, Dim);
    const Vec2 size{640, 440};
    RectTransform* card = At("Card", panel, {0.5f, 0.5f}, {0, 60}, size);
    Fill(card, Rounded(size, 28, CardFill, Accent, 5), Color::White());
    Text(At("Title", card, {0.5f, 1}, {0, -64}, {580, 70}), title, 46, Accent, true);
    Text(At("Body", card, {0.5f, 0.5f}, {0, 18}, {560, 170}), body, 32, Light, false);
    AnimatedButton* button = MakeButton(TeachingScene::ContinueButtonName, card, {0.5f, 0}, {0, 76},
                                        {320, 92}, action, ButtonFill, 36);
    Bind(button, controller, &InteractiveTutorialController::ProgressTutorial);
    panel->GetSceneObject()->SetActive(false);
    return panel->GetSceneObject();
}

// The caption card above the launcher; its lower strip is left for the arrows.
constexpr Vec2 CaptionSize{640, 210};
constexpr Vec2 CaptionCentre{0, -137};

SceneObject* Caption(const std::string& name, engine::Transform* parent, const std::string& text) {
    RectTransform* card = At(name, parent, {0.5f, 0.5f}, CaptionCentre, CaptionSize);
    Fill(card, Rounded(CaptionSize, 26, CardFill, Accent, 4), Color::White());
    Text(Span("Text", card, {0, 0}, {1, 1}, {28, 80}, {-28, -14}), text, 32, Light, false);
    card->GetSceneObject()->SetActive(false);
    return card->GetSceneObject();
}

// The signing tutorial's step 1: the level's first sign played in a card above the caption.
SceneObject* SignDemoStep(const std::string& name, engine::Transform* parent) {
    RectTransform* panel = engine::UiBuilder::Stretch(RectTransform::Create(name, parent));
    Fill(panel, nullptr, Dim);
    panel->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    const Vec2 size{420, 470};
    RectTransform* card = At("Card", panel, {0.5f, 0.5f}, {0, 250}, size);
    Fill(card, Rounded(size, 28, CardFill, Accent, 5), Color::White());
    RectTransform* screen = At("Video", card, {0.5f, 1}, {0, -196}, {340, 340});
    Fill(screen, nullptr, VideoFrame);
    auto* player = screen->GetSceneObject()->AddComponent<engine::VideoPlayer>();
    player->playOnAwake = false;
    player->isLooping = true;
    auto* picture = screen->GetSceneObject()->AddComponent<engine::RawImage>();
    picture->raycastTarget = false;
    picture->ShowVideo(player);
    auto* demo = panel->GetSceneObject()->AddComponent<TutorialSignDemo>();
    demo->video = player;
    demo->word = Text(At("Word", card, {0.5f, 0}, {0, 52}, {380, 64}), "", 44, Accent, true);
    panel->GetSceneObject()->SetActive(false);
    return panel->GetSceneObject();
}

struct Variant {
    std::vector<engine::Ref<SceneObject>> steps;
    std::vector<engine::Ref<SceneObject>> captions;
};

Variant Regular(engine::Transform* root, InteractiveTutorialController* c) {
    Variant v;
    v.steps.emplace_back(CardStep("RegularStep0", root, "Pop and learn!",
                                  "Every bubble colour stands for a word. Let's see how you play.",
                                  "Show me", c));
    v.steps.emplace_back(HoleStep("RegularStep1", root, Launcher));
    v.steps.emplace_back(HoleStep("RegularStep2", root, Board));
    v.steps.emplace_back(HoleStep("RegularStep3", root, Goals));
    v.steps.emplace_back(CardStep("RegularStep4", root, "You're ready!",
                                  "Pop bubbles, reach the goal and learn their words.",
                                  "Let's play!", c));
    v.captions.emplace_back(Caption("RegularCaption1", root,
                                    "This is your bubble. Aim where it should go, then shoot."));
    v.captions.emplace_back(Caption("RegularCaption2", root,
                                    "Hit its colour: three or more together pop. Each colour is "
                                    "a word, written on its bubbles."));
    v.captions.emplace_back(Caption("RegularCaption3", root,
                                    "Your goal is up here. Reach it before your bubbles run out."));
    return v;
}

Variant Signing(engine::Transform* root, InteractiveTutorialController* c) {
    Variant v;
    v.steps.emplace_back(CardStep("SigningStep0", root, "Sign to shoot!",
                                  "In this level your hands shoot the bubbles: sign a word and "
                                  "its bubble flies.",
                                  "Show me", c));
    v.steps.emplace_back(SignDemoStep("SigningStep1", root));
    v.steps.emplace_back(HoleStep("SigningStep2", root, Camera));
    v.steps.emplace_back(HoleStep("SigningStep3", root, Launcher));
    v.steps.emplace_back(CardStep("SigningStep4", root, "Ready to sign?",
                                  "Sign the words on the bubbles to clear the board.",
                                  "Let's play!", c));
    v.captions.emplace_back(Caption("SigningCaption1", root,
                                    "Every colour is a sign. Watch this one, then copy it with "
                                    "your hands."));
    v.captions.emplace_back(Caption("SigningCaption2", root,
                                    "This is you. Keep your hands where the camera sees them."));
    v.captions.emplace_back(Caption("SigningCaption3", root,
                                    "Aim, make the sign of a bubble's word, then shoot: that "
                                    "bubble flies."));
    return v;
}

}  // namespace

ZanthVideoController* TeachingScene::BuildSignVideoPanel(engine::Scene& scene) {
    SceneObject* canvasObject = scene.CreateObject(SignVideoCanvasName);
    engine::UiBuilder::MakeScreenCanvas(*canvasObject, SignVideoSortingOrder);
    // The height is a placeholder until the scaler makes the frame 16:9.
    RectTransform* frame = At(SignVideoPanelName, canvasObject->GetTransform(), {0.5f, 0},
                              {0, SignVideoBottomOffset}, {SignVideoWidth, SignVideoWidth});
    const Vec2 drawn{SignVideoWidth,
                     SignVideoWidth * VideoScaler::AspectHeight / VideoScaler::AspectWidth};
    Fill(frame, Rounded(drawn, 14, VideoFrame, Accent, 3), Color::White());
    frame->GetSceneObject()->AddComponent<VideoScaler>();
    // The clips are square: the picture keeps the frame's height less a margin, centred.
    const float side = drawn.y - 8;
    RectTransform* picture =
        Span(SignVideoName, frame, {0.5f, 0}, {0.5f, 1}, {-side / 2, 4}, {side / 2, -4});
    auto* player = picture->GetSceneObject()->AddComponent<engine::VideoPlayer>();
    player->playOnAwake = false;
    player->isLooping = true;
    auto* image = picture->GetSceneObject()->AddComponent<engine::RawImage>();
    image->raycastTarget = false;
    image->ShowVideo(player);
    return picture->GetSceneObject()->AddComponent<ZanthVideoController>();
}

InteractiveTutorialController* TeachingScene::BuildTutorial(engine::Scene& scene,
                                                            engine::Component* gameScreen) {
    SceneObject* rootObject = scene.CreateObject(TutorialName);
    engine::UiBuilder::MakeScreenCanvas(*rootObject, TutorialSortingOrder);
    engine::Transform* root = rootObject->GetTransform();
    auto* controller = rootObject->AddComponent<InteractiveTutorialController>();
    controller->gameScreen = gameScreen;

    // Invisible, but it takes every tap the overlay's own buttons do not.
    Fill(engine::UiBuilder::Stretch(RectTransform::Create("InputBlocker", root)), nullptr,
         {0, 0, 0, 0}, true);

    Variant regular = Regular(root, controller);
    Variant signing = Signing(root, controller);
    controller->zanthSteps = regular.steps;
    controller->zanthText = regular.captions;
    controller->zanthAISteps = signing.steps;
    controller->zanthAIText = signing.captions;

    RectTransform* arrows = engine::UiBuilder::Stretch(RectTransform::Create(ArrowsName, root));
    const Vec2 arrowSize{220, 66};
    const float arrowY = CaptionCentre.y - CaptionSize.y / 2 + 44;
    Bind(MakeButton(PreviousButtonName, arrows, {0.5f, 0.5f}, {-190, arrowY}, arrowSize, "< Back",
                    QuietFill, 30),
         controller, &InteractiveTutorialController::PreviousTutorial);
    Bind(MakeButton(NextButtonName, arrows, {0.5f, 0.5f}, {190, arrowY}, arrowSize, "Next >",
                    ButtonFill, 30),
         controller, &InteractiveTutorialController::ProgressTutorial);
    arrows->GetSceneObject()->SetActive(false);
    controller->arrowButtons = arrows->GetSceneObject();

    Bind(MakeButton(SkipButtonName, root, {0.5f, 0}, {0, 58}, {260, 68}, "Skip tutorial", QuietFill,
                    30),
         controller, &InteractiveTutorialController::SkipTutorial);
    return controller;
}

}  // namespace game
