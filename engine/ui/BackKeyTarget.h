#pragma once
// BackKeyTarget: something open on the screen that the platform back key (Escape on a desktop,
// the phone's back button) closes: a popup, a panel, a card. Targets stack in the order they are
// enabled; a press goes to the most recently enabled one and, when its `onBack` declines (returns
// false, e.g. it is already closing), to the one below, and so on. One press reaches one target
// that takes it. With no target enabled a press does nothing here, so screens without anything
// open keep their own meaning of the key.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class BackKeyTarget : public Component {
public:
    // The key name the platform layer reports for Escape and for the phone's back button.
    static constexpr const char* KeyName = "escape";

    // Closes what the target stands for; returns whether it took the press. Unset declines.
    std::function<bool()> onBack;

    // The enabled targets, the most recently enabled last. Transient: do not store.
    [[nodiscard]] static const std::vector<BackKeyTarget*>& Stack();
    // Hands a back press to the stack now (a test or a platform hook may call it); returns
    // whether a target took it.
    static bool Dispatch();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The first target updated in a frame whose input holds a back press dispatches it.
    void Update() override;
};

}  // namespace engine
