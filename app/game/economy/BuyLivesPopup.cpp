/*
 * Settles the configuration, shows the refill price and turns a press of the button into a full
 * set of lives. Start and a successful press can both end in DisableRefillButton, and nothing here
 * enables the button again. The press checks the coins first and leaves the refill itself to the
 * scene's CheckForFreeLives.
 */
#include "app/game/economy/BuyLivesPopup.h"

#include <string>

#include "app/game/common/AnimatedButton.h"
#include "app/game/configuration/CheckForFreeLives.h"
#include "app/game/configuration/CoinsSystem.h"
#include "app/game/configuration/LivesSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void BuyLivesPopup::Awake() {
    Popup::Awake();
    // Start and the press read GameConfig without a null check, so it has to be set by now.
    if (!GameConfig) GameConfig = GameConfiguration::Shared();
}

void BuyLivesPopup::Start() {
    Popup::Start();
    if (LivesSystem::NumLives() >= GameConfig->MaxLives) DisableRefillButton();
    if (engine::Label* label = refillCostText.Get())
        label->text = std::to_string(GameConfig->LivesRefillCost);
}

void BuyLivesPopup::DisableRefillButton() {
    if (engine::Image* image = refillButtonImage.Get()) image->sprite = refillButtonDisabledSprite;
    if (AnimatedButton* button = refillButton.Get()) button->Interactable = false;
}

void BuyLivesPopup::OnRefillButtonPressed() {
    // A player who never spent holds the initial coins, as every other purchase counts them.
    if (CoinsSystem{GameConfig}.EnsureBalance() < GameConfig->LivesRefillCost) return;
    auto* lives = engine::Engine::FindObjectOfType<CheckForFreeLives>();
    // Without a lives clock the press has no effect, and the button stays usable.
    if (!lives) return;
    lives->RefillLives();
    if (engine::ParticleSystem* particles = livesParticles.Get()) particles->Play();
    DisableRefillButton();
}

}  // namespace game
