#pragma once
// InteractableLook: fades an AnimatedButton (through its canvas group) while the button is not
// interactable, so a button that will not react looks it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {
class AnimatedButton;
}

namespace shell {

class InteractableLook : public engine::Component {
public:
    static constexpr float DisabledAlpha = 0.45f;

    engine::Ref<game::AnimatedButton> button;
    engine::Ref<engine::CanvasGroup> group;

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace shell
