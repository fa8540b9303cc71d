#pragma once
// Popup: the base of every popup. It raises OnOpen when it starts and OnClose when it is closed;
// closing takes its entry and backdrop off the screen that opened it, then plays its animator's
// "Close" state and destroys the object 0.5 s later, or destroys it at once without an animator.
// A popup closes once: a second Close does nothing. A popup destroyed without Close still leaves
// its screen's stacks (and takes its backdrop with it).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class BaseScreen;

class Popup : public engine::Component {
public:
    // Seconds the "Close" animation plays before the object goes.
    static constexpr float CloseAnimationDuration = 0.5f;
    static constexpr const char* CloseState = "Close";

    // The screen that opened the popup (set by BaseScreen::OpenPopup); empty otherwise.
    engine::Ref<BaseScreen> ParentScreen;
    // Raised once when the popup starts.
    engine::Event<> OnOpen;
    // Raised when Close is called.
    engine::Event<> OnClose;

    // Raises OnClose, leaves the parent screen's stacks, then animates away and destroys the
    // object. The popup may be gone when this returns: callers must not touch it afterwards.
    virtual void Close();

    [[nodiscard]] bool IsClosing() const { return closing_; }
    [[nodiscard]] engine::Animator* GetAnimator() const;

protected:
    // Fetches the popup's own animator; overrides call this first.
    void Awake() override;
    // Raises OnOpen; overrides call this first.
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::Animator> animator;

private:
    bool closing_ = false;
};

}  // namespace game
