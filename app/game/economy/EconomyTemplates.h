#pragma once
// EconomyTemplates: the economy's user interface built in code for the 720 x 1280 reference
// canvas: the popups "Popups/BuyBoostersPopup" and "Popups/BuyLivesPopup" (a panel with a title,
// an icon, texts, a coin-priced buy button and a close button, every button an AnimatedButton)
// and the lives widget that the game scene places (heart with the count, the time to the next
// life, and a plus button that opens the lives popup).
#include <memory>

#include "app/game/gameplay/GameConfiguration.h"
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
}

namespace game {

class BuyLivesWidget;

namespace EconomyTemplates {

constexpr const char* BuyBoostersPopupPath = "Popups/BuyBoostersPopup";
constexpr const char* BuyLivesPopupPath = "Popups/BuyLivesPopup";
// The sprites the economy draws with, under "Sprites/UI/".
constexpr const char* HeartSprite = "Sprites/UI/Heart";
constexpr const char* EmptyHeartSprite = "Sprites/UI/HeartEmpty";
constexpr const char* CoinSprite = "Sprites/UI/Coin";
constexpr const char* PlusButtonSprite = "Sprites/UI/PlusButton";
constexpr const char* PlusButtonDisabledSprite = "Sprites/UI/PlusButtonDisabled";
// The lives widget's size in canvas units.
constexpr float LivesWidgetWidth = 250;
constexpr float LivesWidgetHeight = 90;

// Registers both popup templates. Their copies read `config`, or the shared configuration when
// it is null.
void Register(engine::TemplateRegistry& registry,
              std::shared_ptr<const GameConfiguration> config = nullptr);

// Makes `object` the lives widget: a rectangle of LivesWidgetWidth x LivesWidgetHeight, centred
// on its anchors (the caller anchors and places it). The widget reads `config`, or the shared
// configuration when it is null.
BuyLivesWidget* BuildBuyLivesWidget(engine::SceneObject& object,
                                    std::shared_ptr<const GameConfiguration> config = nullptr);

}  // namespace EconomyTemplates
}  // namespace game
