/*
 * Rereads the coin balance on each refresh but rewrites the label's text only when the number
 * differs from the last one shown, initially -1.
 */
#include "app/game/levelscenes/CoinsLabel.h"

#include <string>

#include "app/game/configuration/CoinsSystem.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "engine/ui/Label.h"

namespace game {

void CoinsLabel::Refresh() {
    engine::Label* text = label.Get();
    if (!text) return;
    const int coins = CoinsSystem{GameConfiguration::Shared()}.EnsureBalance();
    if (coins == shown) return;
    shown = coins;
    text->text = "Coins: " + std::to_string(coins);
}

}  // namespace game
