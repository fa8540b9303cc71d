#pragma once
// BuyLivesWidget: the lives count with the time to the next life ("MM:SS", or "Full") and a
// button that opens the lives popup while lives are missing. It follows the first lives clock
// (CheckForFreeLives) of the loaded scenes from its start until it is destroyed; without one it
// logs, shows the stored count and leaves the time as it is.
#include <chrono>
#include <memory>
#include <string>

#include "app/game/configuration/CheckForFreeLives.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class BuyLivesWidget : public engine::Component {
public:
    static constexpr const char* BuyLivesPopupPath = "Popups/BuyLivesPopup";
    static constexpr const char* FullText = "Full";

    // Scene references; an unset configuration reads as the shared one.
    std::shared_ptr<const GameConfiguration> GameConfig;
    std::shared_ptr<engine::Sprite> enabledLifeSprite;
    std::shared_ptr<engine::Sprite> disabledLifeSprite;
    engine::Ref<engine::Image> lifeImage;
    engine::Ref<engine::Label> numLivesText;
    engine::Ref<engine::Label> timeToNextLifeText;
    engine::Ref<engine::Image> buttonImage;
    std::shared_ptr<engine::Sprite> enabledButtonSprite;
    std::shared_ptr<engine::Sprite> disabledButtonSprite;

    // The button's action: opens the lives popup on the screen of the loaded scenes, unless the
    // lives are full or that popup is already open.
    void OnBuyButtonPressed();
    // The lives clock's callbacks.
    void OnLivesCountdownUpdated(std::chrono::seconds remaining, int lives);
    void OnLivesCountdownFinished(int lives);

    // "MM:SS" of the minutes and seconds of the time (whole hours are not shown; a time below
    // zero shows as "00:00").
    [[nodiscard]] static std::string FormatTime(std::chrono::seconds remaining);

    [[nodiscard]] CheckForFreeLives* FreeLivesChecker() const { return freeLivesChecker.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLives(int lives);
    [[nodiscard]] int MaxLives() const { return GameConfig->MaxLives; }

    engine::Ref<CheckForFreeLives> freeLivesChecker;
    CheckForFreeLives::Subscription subscription;
    bool subscribed = false;
};

}  // namespace game
