/*
 * Opens popups in a routine that waits for the template, creates a backdrop, instantiates the
 * popup over it, runs the callback, then pushes both objects onto two parallel stacks. One index
 * addresses both stacks, so they must change together; RemoveEntry is where entries come off.
 * Popup::Close and Popup::OnDestroy lead back here through ParentScreen, and the backdrop then
 * fades out and is destroyed separately from the popup. Several popups may load at once, and they
 * stack in the order their routines resume, not the order of the requests.
 */
#include "app/game/common/BaseScreen.h"

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/Popup.h"
#include "app/game/common/SoundPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BaseScreen::Start() {
    SoundPlayer::Initialize();
}

void BaseScreen::StartOpening(std::string popupName,
                              std::function<void(engine::SceneObject*)> onOpened) {
    StartRoutine(OpenPopupRoutine(std::move(popupName), std::move(onOpened)));
}

engine::Routine BaseScreen::OpenPopupRoutine(std::string popupName,
                                             std::function<void(engine::SceneObject*)> onOpened) {
    // Counted while the template loads, however the routine ends (a stopped routine included).
    struct Loading {
        // A handle lets Done skip the count when the screen is already gone as the routine's frame
        // is torn down.
        engine::Ref<BaseScreen> screen;
        explicit Loading(BaseScreen* s) : screen(s) { ++s->openingPopups; }
        void Done() {
            if (BaseScreen* s = screen.Get()) --s->openingPopups;
            // Cleared so that the destructor's second Done finds no screen; otherwise one load
            // would lower the count twice.
            screen = nullptr;
        }
        ~Loading() { Done(); }
    } loading(this);
    auto request = engine::Engine::Current().Templates().LoadAsync(popupName);
    while (!request->isDone) co_await engine::NextFrame();
    // The callback therefore no longer sees this popup as loading. Nothing below suspends, so the
    // entry is pushed in the same frame in which the count drops.
    loading.Done();

    const engine::TemplateRef popupTemplate = request->asset;
    if (!popupTemplate) {
        engine::Log::Error("BaseScreen: no popup template at \"" + popupName + "\"");
        co_return;
    }

    // Created only after the template is known to exist, and before the popup is parented, so that
    // the popup is drawn above it.
    engine::SceneObject* panel = CreateBackdrop();
    engine::Transform* parent = Canvas ? Canvas->GetTransform() : nullptr;
    engine::SceneObject* copy = engine::Engine::Instantiate(*popupTemplate);
    copy->GetTransform()->SetParent(parent, false);

    auto* popup = copy->GetComponent<Popup>();
    if (!popup) {
        engine::Log::Error("BaseScreen: the template at \"" + popupName +
                           "\" has no Popup component");
        engine::Destroy(copy);
        engine::Destroy(panel);
        co_return;
    }
    // Set before the callback, so a Close made inside it already reaches this screen, where it
    // finds no entry to remove.
    popup->ParentScreen = this;
    // The callback may destroy the copy; this handle is tested before `popup` is dereferenced
    // again.
    engine::Ref<engine::SceneObject> copyRef(copy);
    if (onOpened) onOpened(copy);

    // The callback may have closed or destroyed the popup already; it then gets no entry.
    if (!copyRef || popup->IsClosing()) {
        // This backdrop is on no stack yet, so RemoveEntry could not reach it.
        FadeOutAndDestroy(panel);
        co_return;
    }
    currentPopups.emplace_back(copy);
    currentPanels.emplace_back(panel);
    // The back key presses the topmost open popup's close button, one popup a press; a closing
    // popup, or one without a close button, passes it on.
    copy->AddComponent<engine::BackKeyTarget>()->onBack = [popupRef = engine::Ref<Popup>(popup)] {
        if (!popupRef || popupRef->IsClosing()) return false;
        return PressCloseButton(*popupRef->GetSceneObject());
    };
}

bool BaseScreen::PressCloseButton(engine::SceneObject& popup) {
    // Depth-first search with an explicit stack instead of recursion.
    std::vector<engine::Transform*> pending{popup.GetTransform()};
    while (!pending.empty()) {
        engine::Transform* at = pending.back();
        pending.pop_back();
        engine::SceneObject* object = at->GetSceneObject();
        // Skipping an inactive object also skips its whole subtree, as its children are not
        // pushed.
        if (!object->ActiveInHierarchy()) continue;
        if (object->Name() == CloseButtonName) {
            if (auto* animated = object->GetComponent<AnimatedButton>()) {
                // A matching button that refuses input ends the search; no second close button is
                // tried.
                if (!animated->Interactable || animated->IsInputBlocked()) return false;
                // Return right after the press: it may destroy the popup and leave the pointers in
                // `pending` dangling.
                animated->Press();
                return true;
            }
            if (auto* button = object->GetComponent<engine::Button>()) {
                if (!button->IsInteractable()) return false;
                button->onClick.Invoke();
                return true;
            }
        }
        // Pushed in reverse so the first child is popped first: children A, B go on as B, A, and
        // A's subtree is searched before B.
        for (int i = at->ChildCount() - 1; i >= 0; --i) pending.push_back(at->GetChild(i));
    }
    return false;
}

engine::SceneObject* BaseScreen::CreateBackdrop() {
    // Made as the canvas's last child, so it is drawn above everything before it.
    auto* rect =
        engine::RectTransform::Create(BackdropName, Canvas ? Canvas->GetTransform() : nullptr);
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    // Starts fully transparent, so the fade-in rises from 0 to BackdropAlpha.
    image->color = engine::Color(0, 0, 0, 0);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});

    engine::SceneObject* panel = rect->GetSceneObject();
    auto fadeIn = engine::Sequence::Create();
    fadeIn->Append(engine::Tweens::Fade(image, panel, BackdropAlpha, BackdropFadeDuration));
    // The target is what lets FadeOutAndDestroy kill this tween by panel.
    fadeIn->SetTarget(panel);
    return panel;
}

void BaseScreen::ClosePopup() {
    if (!currentPopups.empty()) RemoveEntry(currentPopups.size() - 1);
}

void BaseScreen::ClosePopup(const engine::SceneObject* popup) {
    if (!popup) return;
    // Counts down without an unsigned index passing below zero inside the body: three entries are
    // visited as 2, 1, 0.
    for (size_t i = currentPopups.size(); i-- > 0;)
        if (currentPopups[i].Get() == popup) {
            RemoveEntry(i);
            return;
        }
}

void BaseScreen::CloseCurrentPopup() {
    if (currentPopups.empty()) return;
    engine::SceneObject* top = currentPopups.back().Get();
    Popup* popup = top ? top->GetComponent<Popup>() : nullptr;
    // Popup::Close calls back into ClosePopup, which removes the entry. The other branch handles a
    // popup that is gone, already closing or without a Popup component.
    if (popup && !popup->IsClosing())
        popup->Close();
    else
        RemoveEntry(currentPopups.size() - 1);
}

void BaseScreen::ForgetPopup(const engine::SceneObject* popup) {
    ClosePopup(popup);
}

// `index` must be below the size of both stacks. The panel is read first because the erase shifts
// later entries down.
void BaseScreen::RemoveEntry(size_t index) {
    engine::SceneObject* panel = currentPanels[index].Get();
    currentPopups.erase(currentPopups.begin() + static_cast<std::ptrdiff_t>(index));
    currentPanels.erase(currentPanels.begin() + static_cast<std::ptrdiff_t>(index));
    if (panel) FadeOutAndDestroy(panel);
}

void BaseScreen::FadeOutAndDestroy(engine::SceneObject* panel) {
    engine::Tweens::Kill(panel);  // an unfinished fade-in must not fight the fade-out
    auto* image = panel->GetComponent<engine::Image>();
    // The panel may be destroyed before the fade ends, so the callback holds a handle, not a
    // pointer.
    engine::Ref<engine::SceneObject> target(panel);
    auto fadeOut = engine::Sequence::Create();
    fadeOut->Append(engine::Tweens::Fade(image, panel, 0, BackdropFadeDuration));
    fadeOut->AppendCallback([target] {
        if (target) engine::Destroy(target.Get());
    });
    fadeOut->SetTarget(panel);
}

}  // namespace game
