/*
 * Fills the popup for one level from the preference store and the level's asset, then checks each
 * frame for a press outside it. A static reference names the open popup: Show claims it, and
 * OnDisable and OnDestroy give it up, though only while it still names this object. Show has to
 * run first, since it records the rectangle, frame number and animator that Update and ClosePopup
 * work from. The play button hands its level to the next scene through the store, not as an
 * argument.
 */
#include "app/shell/levels/LevelSelectPopup.h"

#include <string>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/level/FileUtils.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace shell {
namespace {

// The camera that maps screen points for a rectangle's canvas: none on an overlay canvas.
engine::Camera* CanvasCamera(const engine::Transform* transform) {
    if (!transform) return nullptr;
    auto* canvas = transform->GetSceneObject()->GetComponentInParent<engine::Canvas>(true);
    if (!canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->worldCamera.Get();
}

// The primary pointer's press this frame: mouse button 0, or the first touch beginning.
bool PrimaryPressed(engine::Vec2& screen) {
    if (engine::Input::GetMouseButtonDown(0)) {
        screen = engine::Input::MousePosition();
        return true;
    }
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            screen = touch.position;
            return true;
        }
    }
    return false;
}

}  // namespace

engine::Ref<LevelSelectPopup> LevelSelectPopup::activePopup;

void LevelSelectPopup::Show(engine::Transform* pressedButton, int level) {
    // The earlier popup may live on for CloseDelay while its closing animation plays, so two
    // objects can exist for a moment, but the reference moves to this one below.
    if (activePopup && activePopup.Get() != this) activePopup->ClosePopup();

    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    // A level counts as played when it lies below the stored frontier: with "next_level" at 5,
    // level 4 enables the story button and level 5 leaves it as it was built.
    if (level < prefs.GetInt("next_level", 0) && storyButton) {
        storyButton->interactable = true;
        if (auto* image = storyButton->GetSceneObject()->GetComponent<engine::Image>())
            image->material = nullptr;
    }

    activePopup = this;
    popupRect = dynamic_cast<engine::RectTransform*>(GetTransform());
    openedFrame = engine::Time::FrameCount();
    animator = GetSceneObject()->GetComponent<engine::Animator>();
    NumLevel = level;
    isClosing = false;
    levelData = game::FileUtils::LoadLevel(level);

    const int nextLevel = prefs.GetInt("next_level", 0);
    AlignCarrot(pressedButton);

    // The frontier level shows no stars, a level below it shows its stored count, and a level
    // above it keeps the stars as they were built.
    if (NumLevel == nextLevel) {
        for (game::SpriteSwapper* star : {star1.Get(), star2.Get(), star3.Get()})
            if (star) star->SetEnabled(false);
    } else if (NumLevel < nextLevel) {
        const int stars = prefs.GetInt("level_stars_" + std::to_string(NumLevel), 0);
        engine::Log::Info("stars: " + std::to_string(stars));
        LightStars(stars);
    }

    // The level button opens popups only for levels with an asset; without one there are no
    // signs to list.
    if (signs && levelData) {
        std::string text;
        const auto& keys = levelData->LevelSigns;
        for (size_t i = 0; i < keys.size(); ++i) {
            // The separator follows each key but the last, so three signs are joined by two commas
            // and a single sign has none.
            text += catalogue::PatcherUtility::GetSignDisplayName(keys[i]).value_or("");
            if (i + 1 < keys.size()) text += ", ";
        }
        signs->text = text;
    }
}

// Lights the stars cumulatively: 2 lights star1 and star2, and 3 lights all of them. Stars beyond
// the count are left untouched, not switched off.
void LevelSelectPopup::LightStars(int stars) {
    auto light = [](game::SpriteSwapper* star) {
        if (!star) return;
        star->SetEnabled(true);
        if (engine::Image* image = star->GetImage()) image->color = engine::Color::White();
    };
    if (stars == 0) return;
    light(star1.Get());
    if (stars == 1) return;
    light(star2.Get());
    if (stars == 2) return;
    light(star3.Get());
}

// Moves the carrot sideways only; its height is kept. The button and the carrot can have different
// parents, so the button's position goes through screen space into the local space of the carrot's
// parent.
void LevelSelectPopup::AlignCarrot(engine::Transform* pressedButton) {
    auto* button = dynamic_cast<engine::RectTransform*>(pressedButton);
    engine::RectTransform* parent =
        carrot ? dynamic_cast<engine::RectTransform*>(carrot->Parent()) : nullptr;
    if (button && parent) {
        const engine::Camera* camera = CanvasCamera(carrot.Get());
        const engine::Vec2 screen =
            engine::RectTransformUtility::WorldToScreenPoint(camera, button->Position());
        engine::Vec2 local;
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen, camera,
                                                                             local))
            carrot->SetAnchoredPosition({local.x, carrot->AnchoredPosition().y});
    } else if (pressedButton && carrot) {
        // Without rectangles to convert between, the button's own local x is used as it stands.
        carrot->SetAnchoredPosition(
            {pressedButton->LocalPosition().x, carrot->AnchoredPosition().y});
    }
}

void LevelSelectPopup::Update() {
    // The press that opened the popup lies on the level button, usually outside this rectangle,
    // and could still be reported in the same frame; without the frame check it could close the
    // popup at once.
    if (isClosing || engine::Time::FrameCount() == openedFrame) return;
    engine::Vec2 screen;
    if (!PrimaryPressed(screen)) return;
    // A press inside belongs to the popup's own buttons. With no rectangle to test against, a
    // press anywhere closes it.
    if (popupRect && engine::RectTransformUtility::RectangleContainsScreenPoint(
                         popupRect.Get(), screen, CanvasCamera(popupRect.Get())))
        return;
    ClosePopup();
}

void LevelSelectPopup::ClosePopup() {
    // Further calls during the closing delay must not restart the animation or schedule a second
    // destruction.
    if (isClosing) return;
    isClosing = true;
    if (!animator) {
        engine::Destroy(GetSceneObject());
        return;
    }
    animator->Play(CloseState);
    engine::Destroy(GetSceneObject(), CloseDelay);
}

void LevelSelectPopup::OnPlayButtonPressed() {
    // Stored before the load is requested, so the number is in place when the next scene starts.
    engine::PreferenceStore::Default().SetInt("last_selected_level", NumLevel);
    SceneTransitionService& service = SceneTransitionService::Instance();
    service.LoadScene(SceneNames::LevelPractice, service.leftWipe);
}

void LevelSelectPopup::OnStoryButtonPressed() {
    SceneTransitionService& service = SceneTransitionService::Instance();
    service.LoadScene(SceneNames::StoryPlayer, service.leftWipe);
}

void LevelSelectPopup::OnDisable() {
    Forget();
}
void LevelSelectPopup::OnDestroy() {
    Forget();
}

void LevelSelectPopup::Forget() {
    // A replaced popup is destroyed only after its closing delay, when the reference already names
    // its successor; the comparison keeps it from clearing that newer entry.
    if (activePopup.Get() == this) activePopup = nullptr;
}

}  // namespace shell
