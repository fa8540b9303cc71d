#pragma once
// FadedPanelInput: a panel that its animator fades in and out stays on screen while hidden, so its
// canvas group takes touches, and lets its controls react, only while the panel can be seen.
// The group is the first one on the panel's object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace shell {

class FadedPanelInput : public engine::Component {
public:
    // Below this alpha the panel counts as hidden.
    static constexpr float VisibleAlpha = 0.01f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace shell
