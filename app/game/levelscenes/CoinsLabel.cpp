#include "app/game/levelscenes/CoinsLabel.h"

#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Label.h"

namespace game {

void CoinsLabel::Refresh() {
    engine::Label* text = label.Get();
    if (!text) return;
    const int coins = engine::PreferenceStore::Default().GetInt(CoinsKey, 0);
    if (coins == shown) return;
    shown = coins;
    text->text = "Coins: " + std::to_string(coins);
}

}  // namespace game
