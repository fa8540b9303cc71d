/*
 * Builds the combo banner, picks its picture from the bubble count and hides it again after a
 * delay. Build puts image, popup, animator and timer on one object, and switching that object on
 * starts both the pop-in and the countdown. The timer finds the popup on its own object, so the
 * two have to stay together for the popup's own hide call to be used.
 */
#include "app/game/popups/ComboPopup.h"

#include "app/game/popups/PopupSprites.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// At rest the banner is full size; each time it is switched on the animator starts over in its
// first state, a pop from small past full size and back.
std::shared_ptr<const engine::AnimatorController> BannerAnimation() {
    // Built on the first call and then shared by each banner, which is why it is handed out as
    // const.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Show", 0.3f, false,
                    engine::AnimationCurve{{0, 0.3f}, {0.2f, 1.15f}, {0.3f, 1}});
        c->AddState("Idle", 1, true);
        c->AddExitTransition("Show", "Idle");
        return c;
    }();
    return controller;
}

}  // namespace

void ComboPopup::ShowComboPopup(int comboCount) {
    std::shared_ptr<engine::Sprite> sprite;
    // Tested from the highest limit down, so the first match wins: 10 fails 13 and 11, passes 9
    // and gets the very good picture. Below 5 the function returns before it touches the image.
    if (comboCount >= 13)
        sprite = fantasticSprite;
    else if (comboCount >= 11)
        sprite = wonderfulSprite;
    else if (comboCount >= 9)
        sprite = veryGoodSprite;
    else if (comboCount >= 7)
        sprite = goodSprite;
    else if (comboCount >= 5)
        sprite = niceSprite;
    else
        return;
    // Only the local pointer is moved from; the popup's own sprite field keeps its share for the
    // next combo.
    if (engine::Image* image = comboImage.Get()) image->sprite = std::move(sprite);
}

void ComboPopup::DisableComboPopup() {
    GetSceneObject()->SetActive(false);
}

ComboPopup* ComboPopup::Build(engine::SceneObject& object) {
    auto* rect = engine::RectTransform::Ensure(&object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({560, 200});
    rect->SetAnchoredPosition({0, 120});
    auto* image = object.AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* popup = object.AddComponent<ComboPopup>();
    popup->comboImage = image;
    popup->niceSprite = PopupSprites::Combo(PopupSprites::ComboLevel::Nice);
    popup->goodSprite = PopupSprites::Combo(PopupSprites::ComboLevel::Good);
    popup->veryGoodSprite = PopupSprites::Combo(PopupSprites::ComboLevel::VeryGood);
    popup->wonderfulSprite = PopupSprites::Combo(PopupSprites::ComboLevel::Wonderful);
    popup->fantasticSprite = PopupSprites::Combo(PopupSprites::ComboLevel::Fantastic);
    image->sprite = popup->niceSprite;
    object.AddComponent<engine::Animator>()->controller = BannerAnimation();
    object.AddComponent<ComboPopupTimer>();
    return popup;
}

engine::SceneObject* ComboPopup::BuildBanner(engine::Transform* parent) {
    engine::SceneObject* object =
        engine::RectTransform::Create("ComboPopup", parent)->GetSceneObject();
    Build(*object);
    object->SetActive(false);
    return object;
}

void ComboPopupTimer::OnEnable() {
    StartRoutine(HideLater());
}

engine::Routine ComboPopupTimer::HideLater() {
    co_await engine::WaitForSeconds(Duration);
    // Without a ComboPopup beside it the timer still switches its object off, so it also works
    // alone.
    if (auto* popup = GetComponent<ComboPopup>())
        popup->DisableComboPopup();
    else
        GetSceneObject()->SetActive(false);
}

}  // namespace game
