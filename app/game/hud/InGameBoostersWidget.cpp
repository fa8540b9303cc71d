/*
 * Hands each booster button what it needs for the level: the screen, the player's side, its
 * sprite, the saved stock and whether the level allows it. The index k is at once the array
 * position, the enum value and the number in the stock key, so these must stay in step.
 */
#include "app/game/hud/InGameBoostersWidget.h"

#include "app/game/hud/InGameBoosterButton.h"
#include "app/game/level/LevelInfo.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PreferenceStore.h"

namespace game {

bool InGameBoostersWidget::IsAvailable(const LevelInfo& levelInfo, int k) {
    switch (static_cast<PurchasableBoosterBubbleType>(k)) {
        case PurchasableBoosterBubbleType::SuperAim:
            return levelInfo.IsSuperAimAvailable;
        case PurchasableBoosterBubbleType::RainbowBubble:
            return levelInfo.IsRainbowBombAvailable;
        case PurchasableBoosterBubbleType::HorizontalBomb:
            return levelInfo.IsHorizontalBombAvailable;
        case PurchasableBoosterBubbleType::CircleBomb:
            return levelInfo.IsCircleBombAvailable;
    }
    return false;
}

void InGameBoostersWidget::Initialize(const GameConfiguration& /*gameConfig*/,
                                      const LevelInfo& levelInfo) {
    IBoosterScreen* screen = gameScreen.Get();
    // Without a screen the player is null too; the buttons still show their state, but a press
    // then neither spends nor opens anything.
    engine::Component* player = screen ? screen->BoosterPlayer() : nullptr;
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    for (int k = 0; k < NumBoosters; ++k) {
        InGameBoosterButton* button = buttons[static_cast<size_t>(k)].Get();
        // An unset slot is skipped and the others are still set up.
        if (button == nullptr) continue;
        const int stock = prefs.GetInt(
            InGameBoosterButton::StockKey(static_cast<PurchasableBoosterBubbleType>(k)), 0);
        button->Initialize(gameScreen.GetComponent(), player,
                           boosterSprites[static_cast<size_t>(k)], stock,
                           IsAvailable(levelInfo, k));
    }
}

}  // namespace game
