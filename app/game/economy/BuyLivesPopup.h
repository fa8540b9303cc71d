#pragma once
// BuyLivesPopup: offers a full refill of lives for LivesRefillCost coins. With enough coins
// ("num_coins", 0 when missing) its refill button refills the lives through the scene's lives
// clock (CheckForFreeLives), plays its particles and greys itself out; the button also starts
// greyed when the lives are already full. The popup stays open until the player closes it.
#include <memory>

#include "app/game/common/Popup.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

class AnimatedButton;

class BuyLivesPopup : public Popup {
public:
    // Template references; an unset configuration reads as the shared one.
    std::shared_ptr<const GameConfiguration> GameConfig;
    engine::Ref<engine::Label> refillCostText;
    engine::Ref<AnimatedButton> refillButton;
    engine::Ref<engine::Image> refillButtonImage;
    std::shared_ptr<engine::Sprite> refillButtonDisabledSprite;
    engine::Ref<engine::ParticleSystem> livesParticles;

    // The refill button's action.
    void OnRefillButtonPressed();

protected:
    void Awake() override;
    // Shows the cost, and greys the refill button out when the lives are full.
    void Start() override;

private:
    void DisableRefillButton();
};

}  // namespace game
