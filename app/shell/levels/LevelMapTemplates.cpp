/*
 * Assembles the map's button, level popup and alert in code, each builder adding images, labels
 * and components to the object it is handed. Small helpers make anchored boxes, texts and
 * captioned buttons, and the builders store the results in the fields of LevelButton,
 * LevelSelectPopup and MapAlertPopup. Clicks reach those components through a Ref that the handler
 * tests before the call. The level button looks up the popup template while it is being built, so
 * the popup has to be registered by then.
 */
#include "app/shell/levels/LevelMapTemplates.h"

#include <memory>
#include <string>

#include "app/game/common/SpriteSwapper.h"
#include "app/game/scenes/GameSprites.h"
#include "app/shell/levels/LevelButton.h"
#include "app/shell/levels/LevelSelectPopup.h"
#include "app/shell/levels/MapAlertPopup.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"

namespace shell {
namespace {

constexpr engine::Color Ink = engine::Color::FromRGBA8(38, 42, 56);
constexpr engine::Color Blue = engine::Color::FromRGBA8(40, 96, 200);
constexpr engine::Color Pink = engine::Color::FromRGBA8(214, 72, 150);
constexpr engine::Color Gray = engine::Color::FromRGBA8(120, 124, 134);
constexpr engine::Color Card = engine::Color::FromRGBA8(255, 255, 255);
// The one translucent colour of this palette, at 140 / 255 or about 55 percent opacity; it tints
// the popup's stars.
constexpr engine::Color Dim = engine::Color::FromRGBA8(170, 170, 170, 140);

// A packaged sprite, or a plain square of `fallback` when the file is missing.
std::shared_ptr<engine::Sprite> SpriteOr(const char* path, engine::Color fallback) {
    // The fallback gives a button a face even without its image file. This matters most for the
    // locked sprite, since a press treats an unset one as not locked.
    if (auto sprite = game::GameSprites::Get(path)) return sprite;
    return engine::Sprite::Solid(fallback, 4, 4);
}

// Both anchors sit on one point, so size is the box's real size, and offset runs from that point
// of the parent to the box's centre. Anchor {0.5, 1} with offset {0, 20} puts the centre 20 above
// the parent's top edge.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                           engine::Vec2 offset, engine::Vec2 anchor = {0.5f, 0.5f}) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::Label* Text(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                    engine::Vec2 offset, int fontSize, engine::Color color, bool bold) {
    auto* label = Box(name, parent, size, offset)->GetSceneObject()->AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Captions lie over their buttons, so a label that took raycasts could catch the press meant
    // for the button below.
    label->raycastTarget = false;
    return label;
}

engine::Button* CaptionButton(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                              engine::Vec2 offset, const std::string& caption,
                              engine::Color background) {
    auto* rect = Box(name, parent, size, offset);
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->color = background;
    auto* button = rect->GetSceneObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    Text("Text", rect, size, {}, 34, Card, true)->text = caption;
    return button;
}

// Leaves the button with the locked face and NumLevel still 0. LevelButton reads NumLevel when it
// starts, so the caller has to set it after this build and before that start.
void BuildLevelButton(engine::SceneObject& object) {
    auto* rect = engine::RectTransform::Ensure(&object);
    rect->SetSizeDelta({160, 160});
    auto* face = object.AddComponent<engine::Image>();
    face->preserveAspect = true;
    auto* click = object.AddComponent<engine::Button>();
    click->targetGraphic = face;

    auto* button = object.AddComponent<LevelButton>();
    button->buttonImage = face;
    button->currentButtonSprite = SpriteOr("Sprites/Bubbles/Orange", Pink);
    button->playedButtonSprite = SpriteOr("Sprites/Bubbles/Blue", Blue);
    // A press compares the shown face with this sprite to recognise a locked button, so it has to
    // be a different sprite object from the current and played faces.
    button->lockedButtonSprite = SpriteOr("Sprites/Bubbles/White", Gray);
    button->yellowStarSprite = SpriteOr("Sprites/Bubbles/Yellow", engine::Color::White());
    face->sprite = button->lockedButtonSprite;
    // The pink label sits under the blue one as its shadow on the current level.
    button->numLevelTextPink = Text("NumberPink", rect, {160, 120}, {3, -3}, 64, Pink, true);
    // Created after the pink label so that it draws above it; the pink one, offset by {3, -3},
    // shows at the lower right.
    button->numLevelTextBlue = Text("NumberBlue", rect, {160, 120}, {0, 0}, 64, Card, true);
    button->numLevelTextGray = Text("NumberGray", rect, {160, 120}, {0, 0}, 64, Gray, true);

    // Pointers to the three Ref fields let the loop fill star1 to star3 by index.
    engine::Ref<engine::SceneObject>* stars[] = {&button->star1, &button->star2, &button->star3};
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x -52, 0 and 52. The middle one hangs 12 lower than its neighbours,
        // which are centred on the bottom edge of the 160-unit face.
        const float x = (i - 1) * 52.0f;
        const float y = i == 1 ? -92.0f : -80.0f;
        auto* star = Box("Star" + std::to_string(i + 1), rect, {48, 48}, {x, y});
        auto* image = star->GetSceneObject()->AddComponent<engine::Image>();
        image->sprite = button->yellowStarSprite;
        image->raycastTarget = false;
        // Hidden from the outset because LevelButton's ShowStars only switches stars on: with 0
        // earned it returns at once and relies on this state.
        star->GetSceneObject()->SetActive(false);
        *stars[i] = star->GetSceneObject();
    }
    // Resolved during the build, not at the press. If the popup is not registered yet, the
    // reference stays unset and a press on a playable level opens nothing.
    button->levelPopupPrefab =
        engine::Engine::Current().Templates().Find(LevelMapTemplates::LevelPopupPath);
    engine::Ref<LevelButton> target = button;
    click->onClick.Subscribe([target] {
        if (target) target->OnButtonPressed();
    });
}

// The controller is built on the first call and shared by the popups after that; it is handed out
// as const, so no popup can alter it for the others.
std::shared_ptr<const engine::AnimatorController> PopupAnimations() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.loop = true;
        engine::AnimatorState close;
        close.name = LevelSelectPopup::CloseState;
        // Name and length come from LevelSelectPopup's own constants, so the animation stays in
        // step with the popup when either is changed there.
        close.length = LevelSelectPopup::CloseDelay;
        close.scale = {{0, 1}, {1, 0.6f}};
        close.alpha = {{0, 1}, {1, 0}};
        c->AddState(idle).AddState(close);
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void BuildLevelPopup(engine::SceneObject& object) {
    auto* rect = engine::RectTransform::Ensure(&object);
    rect->SetSizeDelta({560, 340});
    object.AddComponent<engine::Image>()->color = Card;
    object.AddComponent<engine::Animator>()->controller = PopupAnimations();
    auto* popup = object.AddComponent<LevelSelectPopup>();

    // The pointer rides on a strip along the card's top edge so its x can follow the button.
    auto* strip = Box("CarrotStrip", rect, {560, 40}, {0, 20}, {0.5f, 1});
    // Turned by 45 degrees, the 44-unit square is about 62 across. Centred 20 above the card's top
    // edge, it dips its lower corner about 11 into the card and, being the same colour, joins it
    // as an arrow point.
    auto* carrot = Box("Carrot", strip, {44, 44}, {0, 0});
    carrot->SetLocalRotation(45);
    carrot->GetSceneObject()->AddComponent<engine::Image>()->color = Card;
    popup->carrot = carrot;

    auto off = SpriteOr("Sprites/Bubbles/White", Gray);
    auto on = SpriteOr("Sprites/Bubbles/Yellow", engine::Color::White());
    engine::Ref<game::SpriteSwapper>* stars[] = {&popup->star1, &popup->star2, &popup->star3};
    for (int i = 0; i < 3; ++i) {
        // Unlike the map button's stars, these are visible from the start, at x -80, 0 and 80,
        // showing the dimmed off sprite; the swapper holds both sprites for the change.
        auto* star = Box("Star" + std::to_string(i + 1), rect, {64, 64}, {(i - 1) * 80.0f, 120});
        auto* image = star->GetSceneObject()->AddComponent<engine::Image>();
        image->sprite = off;
        image->color = Dim;
        auto* swapper = star->GetSceneObject()->AddComponent<game::SpriteSwapper>();
        swapper->enabledSprite = on;
        swapper->disabledSprite = off;
        *stars[i] = swapper;
    }

    engine::Label* signs = Text("Signs", rect, {520, 120}, {0, 20}, 32, Ink, false);
    signs->wrap = true;
    popup->signs = signs;

    // Two 240-wide buttons centred at -130 and 130 leave a gap of 20 between them and 30 to each
    // side of the 560-wide card.
    engine::Button* play = CaptionButton("PlayButton", rect, {240, 84}, {-130, -110}, "Play", Blue);
    engine::Button* story =
        CaptionButton("StoryButton", rect, {240, 84}, {130, -110}, "Story", Pink);
    // The story button starts out locked in two separate ways: it takes no presses, and a material
    // greys it. Code that opens it through storyButton has to deal with both.
    story->interactable = false;
    // Made anew for each popup, so changing its colour on one popup leaves the others alone.
    auto greyed = std::make_shared<engine::UiMaterial>();
    greyed->name = "StoryLocked";
    greyed->color = engine::Color{0.55f, 0.55f, 0.55f, 1};
    story->GetSceneObject()->GetComponent<engine::Image>()->material = greyed;
    popup->storyButton = story;

    engine::Ref<LevelSelectPopup> target = popup;
    play->onClick.Subscribe([target] {
        if (target) target->OnPlayButtonPressed();
    });
    story->onClick.Subscribe([target] {
        if (target) target->OnStoryButtonPressed();
    });
}

void BuildAlert(engine::SceneObject& object) {
    auto* rect = engine::RectTransform::Ensure(&object);
    rect->SetSizeDelta({600, 360});
    object.AddComponent<engine::Image>()->color = Card;
    auto* alert = object.AddComponent<MapAlertPopup>();
    // Left without a message here: LevelButton supplies it through IAlertText when it opens the
    // alert. Wrapping lets a longer sentence fit the 520-unit width.
    engine::Label* text = Text("Text", rect, {520, 160}, {0, 50}, 36, Ink, false);
    text->wrap = true;
    alert->textLabel = text;
    engine::Button* ok = CaptionButton("Button", rect, {240, 84}, {0, -110}, "OK", Blue);
    // The 72-unit square reaches x 292 and y 178 from the card's centre, just inside the corner at
    // 300 and 180.
    engine::Button* close = CaptionButton("CloseButton", rect, {72, 72}, {256, 142}, "X", Gray);
    engine::Ref<MapAlertPopup> target = alert;
    ok->onClick.Subscribe([target] {
        if (target) target->OnButtonPressed();
    });
    close->onClick.Subscribe([target] {
        if (target) target->OnCloseButtonPressed();
    });
}

}  // namespace

// The popup and the button can be registered in either order, as the lookup waits for a button to
// be built. The alert is different: one already registered at its path is kept, so a replacement
// has to be registered before this call.
void LevelMapTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(LevelPopupPath, BuildLevelPopup);
    registry.Register(LevelButtonPath, BuildLevelButton);
    if (!registry.Exists(LevelButton::AlertPopupPath))
        registry.Register(LevelButton::AlertPopupPath, BuildAlert);
}

}  // namespace shell
