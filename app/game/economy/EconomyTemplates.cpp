/*
 * Assembles the two shop popups and the lives widget from rectangles, images, labels and buttons,
 * with no layout asset behind them. Register stores one builder per popup path; running a builder
 * creates the panel first, then the popup component, then the children whose references that
 * component keeps. The small helpers share the work: Place positions a rectangle, AddImage and
 * AddLabel draw on it, and MakeButton adds the press animation and the click action. Click actions
 * reach their component through a Ref, and the two animation controllers are shared by everything
 * built here.
 */
#include "app/game/economy/EconomyTemplates.h"

#include <functional>
#include <string>
#include <utility>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/BubbleTypes.h"
#include "app/game/economy/BuyBoostersPopup.h"
#include "app/game/economy/BuyLivesPopup.h"
#include "app/game/economy/BuyLivesWidget.h"
#include "app/game/hud/HudSprites.h"
#include "app/game/scenes/GameSprites.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game::EconomyTemplates {
namespace {

using engine::Color;
using engine::Vec2;

const Color PanelColor = Color::FromRGBA8(24, 38, 76, 245);
const Color PanelEdge = Color::FromRGBA8(255, 196, 40, 255);
const Color Caption = Color::FromRGBA8(170, 190, 230, 255);
const Color BuyGreen = Color::FromRGBA8(60, 180, 80, 255);
const Color Greyed = Color::FromRGBA8(130, 130, 142, 255);
const Color CloseRed = Color::FromRGBA8(220, 60, 70, 255);
const Color WidgetBack = Color::FromRGBA8(10, 16, 36, 200);
const Color LifeRed = Color::FromRGBA8(255, 90, 110, 255);

// A rectangle of `size` whose centre sits at `offset` from the point `anchor` of its parent.
engine::RectTransform* Place(const std::string& name, engine::Transform* parent, Vec2 anchor,
                             Vec2 size, Vec2 offset = {0, 0}) {
    auto* rect = engine::RectTransform::Create(name, parent);
    // With both anchors on one point the parent's size adds nothing, so the size delta is the
    // rectangle's full size. The centred pivot makes the offset apply to the centre: the close
    // button, 84 wide and offset by -30 from the panel's corner, reaches 42 - 30 = 12 units past
    // the edges.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::Image* AddImage(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                        Color color = Color::White(), bool takesInput = false) {
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Reads the stored sprite because the parameter has just been moved from. Plain colour fills
    // have no sprite and stretch to their rectangle; pictures keep their proportions.
    image->preserveAspect = image->sprite != nullptr;
    image->raycastTarget = takesInput;
    return image;
}

engine::Label* AddLabel(engine::RectTransform* rect, const std::string& text, int fontSize,
                        Color color = Color::White(), bool bold = true, bool wrap = false) {
    auto* label = rect->GetSceneObject()->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->wrap = wrap;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Labels lie over button images, so they must let the pointer through or a press on the text
    // would miss the button.
    label->raycastTarget = false;
    return label;
}

// The popups' animations: a scale-in on opening, then at rest; "Close" shrinks and fades the
// panel out in the time Popup waits before destroying it.
std::shared_ptr<const engine::AnimatorController> PopupAnimations() {
    // Built once on first use and handed out as const, so the popups share one controller and none
    // of them can alter it.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // The scale grows from 0.8 to 1 over 0.2 seconds, after which the exit transition below
        // moves on to the looping Idle state.
        c->AddState("Open", 0.2f, false, engine::AnimationCurve{{0, 0.8f}, {0.2f, 1}});
        c->AddState("Idle", 1, true);
        // The first curve shrinks the scale from 1 to 0.8 and the second fades the panel from 1 to
        // 0. Both end at CloseAnimationDuration, so a change to that constant keeps the animation
        // and the popup's removal in step.
        c->AddState(Popup::CloseState, Popup::CloseAnimationDuration, false,
                    engine::AnimationCurve{{0, 1}, {Popup::CloseAnimationDuration, 0.8f}},
                    engine::AnimationCurve{{0, 1}, {Popup::CloseAnimationDuration, 0}});
        c->AddExitTransition("Open", "Idle");
        return c;
    }();
    return controller;
}

// The buttons' press: a quick squeeze and back.
std::shared_ptr<const engine::AnimatorController> PressAnimation() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Normal", 1, true);
        // The scale dips to 0.9 at 0.08 seconds and is back at 1 by 0.2, so the return to Normal
        // shows no jump.
        c->AddState("Pressed", 0.2f, false,
                    engine::AnimationCurve{{0, 1}, {0.08f, 0.9f}, {0.2f, 1}});
        // The trigger name comes from AnimatedButton, which keeps the button and this controller
        // on the same string.
        c->AddAnyStateTrigger(AnimatedButton::PressedTrigger, "Pressed");
        c->AddExitTransition("Pressed", "Normal");
        return c;
    }();
    return controller;
}

// An AnimatedButton on the rectangle, drawn by an image that takes the pointer; `action` runs on
// its click.
AnimatedButton* MakeButton(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                           Color color, std::function<void()> action) {
    // This image is the button's pointer target, hence the input flag. Callers that need to change
    // the picture later fetch it from the same object with GetComponent.
    AddImage(rect, std::move(sprite), color, true);
    engine::SceneObject* object = rect->GetSceneObject();
    object->AddComponent<engine::Animator>()->controller = PressAnimation();
    auto* button = object->AddComponent<AnimatedButton>();
    button->onClick.Subscribe(std::move(action));
    return button;
}

// The panel: a dark rectangle inside a gold edge, over the whole popup.
engine::RectTransform* BuildPanel(engine::SceneObject& object, Vec2 size) {
    // The popup's own object becomes the panel root, centred in its parent, and is returned so
    // that the builders can hang their contents on it.
    auto* root = engine::RectTransform::Ensure(&object);
    root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root->SetPivot({0.5f, 0.5f});
    root->SetSizeDelta(size);
    root->SetAnchoredPosition({0, 0});
    AddImage(root, nullptr, PanelEdge, true);  // the panel takes presses that miss its buttons
    auto* inner = engine::RectTransform::Create("Inner", root);
    // Stretched over the root and then made 12 units smaller each way, so a 600 by 760 panel gets
    // a 588 by 748 interior and the rest of the root shows as the edge. It takes no input, which
    // leaves stray presses to the root.
    inner->SetAnchors({0, 0}, {1, 1});
    inner->SetSizeDelta({-12, -12});
    AddImage(inner, nullptr, PanelColor);
    object.AddComponent<engine::Animator>()->controller = PopupAnimations();
    return root;
}

// The round close mark at the panel's top-right corner.
void BuildCloseButton(engine::RectTransform* panel, const engine::Ref<Popup>& popup) {
    // The parameter is a Ref to the base Popup, so one function serves both popups, and a click
    // after the popup is gone does nothing.
    auto* rect = Place("CloseButton", panel, {1, 1}, {84, 84}, {-30, -30});
    MakeButton(rect, HudSprites::Circle(), CloseRed, [popup] {
        if (Popup* p = popup.Get()) p->Close();
    });
    AddLabel(Place("X", rect, {0.5f, 0.5f}, {84, 84}), "X", 40);
}

// A coin and a price label side by side on a buy button, centred at `x`.
engine::Label* AddPrice(engine::RectTransform* button, float x) {
    // The coin is 60 wide and the label 110, so the offsets of -45 and 35 set them next to each
    // other around x. With x = 0 the coin spans -75 to -15 and the label -20 to 90.
    AddImage(Place("Coin", button, {0.5f, 0.5f}, {60, 60}, {x - 45, 0}),
             GameSprites::Get(CoinSprite));
    return AddLabel(Place("Price", button, {0.5f, 0.5f}, {110, 70}, {x + 35, 0}), "0", 44);
}

// Builds the booster popup and hands its component the picture and the texts that depend on the
// booster; the type on offer is not chosen here.
void BuildBuyBoostersPopup(engine::SceneObject& object,
                           const std::shared_ptr<const GameConfiguration>& config) {
    auto* panel = BuildPanel(object, {600, 760});
    auto* popup = object.AddComponent<BuyBoostersPopup>();
    // Assigned only when given, so a null config does not overwrite what the popup holds.
    if (config) popup->gameConfig = config;
    for (PurchasableBoosterBubbleType type : EnumValues<PurchasableBoosterBubbleType>()) {
        // The enum's numeric value indexes both the name table and the popup's sprite array, so
        // the order of the names has to follow the enum. The name also forms the resource path, so
        // renaming an entry changes which sprite is looked up.
        const auto k = static_cast<size_t>(type);
        popup->boosterSprites[k] =
            GameSprites::Get("Sprites/PurchasableBoosters/" +
                             std::string(EnumNames<PurchasableBoosterBubbleType>::Names[k]));
    }
    popup->boosterNameText = AddLabel(Place("Name", panel, {0.5f, 1}, {520, 80}, {0, -80}), "", 46);
    // The booster's picture keeps its native size, centred on this point.
    auto* icon = Place("Booster", panel, {0.5f, 0.5f}, {100, 100}, {0, 170});
    popup->boosterImage = AddImage(icon, nullptr);
    popup->boosterAmountText =
        AddLabel(Place("Amount", panel, {0.5f, 0.5f}, {120, 60}, {130, 130}), "", 40);
    popup->boosterDescriptionText =
        AddLabel(Place("Description", panel, {0.5f, 0.5f}, {520, 130}, {0, -10}), "", 30, Caption,
                 false, true);

    const engine::Ref<BuyBoostersPopup> self(popup);
    auto* buy = Place("BuyButton", panel, {0.5f, 0}, {320, 110}, {0, 170});
    MakeButton(buy, nullptr, BuyGreen, [self] {
        if (BuyBoostersPopup* p = self.Get()) p->OnBuyButtonPressed();
    });
    popup->boosterPriceText = AddPrice(buy, 0);
    BuildCloseButton(panel, engine::Ref<Popup>(popup));
}

void BuildBuyLivesPopup(engine::SceneObject& object,
                        const std::shared_ptr<const GameConfiguration>& config) {
    auto* panel = BuildPanel(object, {600, 700});
    auto* popup = object.AddComponent<BuyLivesPopup>();
    // A null config leaves the field alone, and BuyLivesPopup::Awake falls back to the shared
    // configuration.
    if (config) popup->GameConfig = config;
    AddLabel(Place("Title", panel, {0.5f, 1}, {520, 80}, {0, -80}), "Refill lives", 46);
    auto* heart = Place("Heart", panel, {0.5f, 0.5f}, {170, 170}, {0, 120});
    AddImage(heart, GameSprites::Get(HeartSprite));
    auto* particles = engine::RectTransform::Create("LivesParticles", heart)
                          ->GetSceneObject()
                          ->AddComponent<engine::ParticleSystem>();
    // Stays quiet until OnRefillButtonPressed calls Play. With a rate of 0 and no looping, one
    // play gives a single burst of 16 particles.
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.4f;
    particles->emissionRate = 0;
    particles->burstCount = 16;
    particles->startColor = LifeRed;
    particles->startLifetime = 0.6f;
    particles->startSpeed = 2;
    particles->startSize = 0.2f;
    popup->livesParticles = particles;
    AddLabel(Place("Text", panel, {0.5f, 0.5f}, {520, 90}, {0, -40}), "Get all your lives back", 30,
             Caption, false, true);

    const engine::Ref<BuyLivesPopup> self(popup);
    auto* refill = Place("RefillButton", panel, {0.5f, 0}, {380, 110}, {0, 130});
    // The green is part of the sprite and the tint is white, because disabling the button swaps
    // the sprite and not the colour. A green tint would also colour the grey disabled sprite.
    popup->refillButton =
        MakeButton(refill, engine::Sprite::Solid(BuyGreen), Color::White(), [self] {
            if (BuyLivesPopup* p = self.Get()) p->OnRefillButtonPressed();
        });
    popup->refillButtonImage = refill->GetSceneObject()->GetComponent<engine::Image>();
    // AddImage turned this on because the button has a sprite; it is switched off so that the
    // plain fill covers the whole 380 by 110 rectangle.
    popup->refillButtonImage->preserveAspect = false;
    popup->refillButtonDisabledSprite = engine::Sprite::Solid(Greyed);
    AddLabel(Place("Caption", refill, {0.5f, 0.5f}, {150, 70}, {-100, 0}), "Refill", 40);
    // Shifted right to leave room for the caption: the caption spans -175 to -25, and the coin
    // begins at 70 - 45 - 30 = -5. Start replaces the "0" with the real cost.
    popup->refillCostText = AddPrice(refill, 70);
    BuildCloseButton(panel, engine::Ref<Popup>(popup));
}

}  // namespace

// The builders capture config by value, so the registry shares ownership and the configuration
// lives at least as long as they do.
void Register(engine::TemplateRegistry& registry, std::shared_ptr<const GameConfiguration> config) {
    registry.Register(BuyBoostersPopupPath, [config](engine::SceneObject& object) {
        BuildBuyBoostersPopup(object, config);
    });
    registry.Register(BuyLivesPopupPath, [config](engine::SceneObject& object) {
        BuildBuyLivesPopup(object, config);
    });
}

// Works directly on the caller's object instead of registering a template. It sets pivot and size
// but not the anchors or position, which stay with the caller.
BuyLivesWidget* BuildBuyLivesWidget(engine::SceneObject& object,
                                    std::shared_ptr<const GameConfiguration> config) {
    auto* root = engine::RectTransform::Ensure(&object);
    root->SetPivot({0.5f, 0.5f});
    root->SetSizeDelta({LivesWidgetWidth, LivesWidgetHeight});
    AddImage(root, nullptr, WidgetBack);
    auto* widget = object.AddComponent<BuyLivesWidget>();
    if (config) widget->GameConfig = std::move(config);
    widget->enabledLifeSprite = GameSprites::Get(HeartSprite);
    widget->disabledLifeSprite = GameSprites::Get(EmptyHeartSprite);
    widget->enabledButtonSprite = GameSprites::Get(PlusButtonSprite);
    widget->disabledButtonSprite = GameSprites::Get(PlusButtonDisabledSprite);

    // Across the 250 units the heart spans 6 to 90 and the plus button 170 to 242, with the time
    // centred between them at 125. Changing LivesWidgetWidth moves the button and the time, while
    // the heart stays at the left edge.
    auto* heart = Place("Life", root, {0, 0.5f}, {84, 84}, {48, 0});
    widget->lifeImage = AddImage(heart, widget->enabledLifeSprite);
    widget->numLivesText = AddLabel(Place("Count", heart, {0.5f, 0.5f}, {84, 84}), "0", 36);
    // Starts as "Full" and keeps that text until the lives clock makes its first countdown update.
    widget->timeToNextLifeText =
        AddLabel(Place("TimeToNextLife", root, {0.5f, 0.5f}, {110, 60}, {0, 0}),
                 BuyLivesWidget::FullText, 30);

    const engine::Ref<BuyLivesWidget> self(widget);
    auto* plus = Place("BuyButton", root, {1, 0.5f}, {72, 72}, {-44, 0});
    // The disabled picture is only the starting one, as BuyLivesWidget::Start picks the sprite
    // from the count. The picture does not block the click; OnBuyButtonPressed checks the lives
    // itself.
    MakeButton(plus, widget->disabledButtonSprite, Color::White(), [self] {
        if (BuyLivesWidget* w = self.Get()) w->OnBuyButtonPressed();
    });
    widget->buttonImage = plus->GetSceneObject()->GetComponent<engine::Image>();
    return widget;
}

}  // namespace game::EconomyTemplates
