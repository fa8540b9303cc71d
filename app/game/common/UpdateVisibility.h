#pragma once
// UpdateVisibility: tracks whether its object's renderer is seen by a camera. The render module
// calls OnBecameVisible and OnBecameInvisible; Visible reads the latest of the two (false until the
// first camera sees the object).
#include "engine/core/Component.h"

namespace game {

class UpdateVisibility : public engine::Component {
public:
    bool Visible = false;

    void OnBecameVisible() override { Visible = true; }
    void OnBecameInvisible() override { Visible = false; }
};

}  // namespace game
