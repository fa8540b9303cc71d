#pragma once
// CoinsLabel: shows the player's coin balance ("num_coins", the initial coins for a player who
// never spent) on a label while it is active, so a purchase shows its cost at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class CoinsLabel : public engine::Component {
public:
    static constexpr const char* CoinsKey = "num_coins";

    engine::Ref<engine::Label> label;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    int shown = -1;
};

}  // namespace game
