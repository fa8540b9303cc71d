#pragma once
// WinPopup: the end-of-level popup of a won level. As it is made — before the game screen records
// the stars and the score — it counts today for the daily level streak and adds the level's signs
// to the signs learned ("SignsLearned": sign keys joined by commas in first-won order, compared
// exactly; an empty first item after a first-run reset stays). It shows three earned stars unless
// told fewer, and its next-level button moves "last_selected_level" on by one and loads the
// review scene of that level directly.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/popups/EndGamePopup.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

class WinPopup : public EndGamePopup, public IWinPopup {
public:
    static constexpr const char* SignsLearnedKey = "SignsLearned";
    static constexpr const char* LastSelectedLevelKey = "last_selected_level";

    engine::Ref<engine::Image> star1;
    engine::Ref<engine::Image> star2;
    engine::Ref<engine::Image> star3;
    engine::Ref<engine::ParticleSystem> star1Particles;
    engine::Ref<engine::ParticleSystem> star2Particles;
    engine::Ref<engine::ParticleSystem> star3Particles;
    std::shared_ptr<engine::Sprite> disabledStarSprite;

    // The stored list split at every comma (empty items kept) united with the level's signs:
    // each distinct item once, stored items first, then joined with commas again.
    [[nodiscard]] static std::string MergeSignsLearned(std::string_view stored,
                                                       const std::vector<std::string>& levelSigns);

    // 0, 1 or 2: the unearned stars show the disabled sprite and their particles go off; any
    // other value keeps the three earned stars.
    void SetStars(int stars) override;
    // The same rows and score as every end-of-level popup.
    void SetScore(int score) override { EndGamePopup::SetScore(score); }
    void SetGoals(const std::vector<LevelGoal>& goals, const GameState& gameState,
                  LevelGoalsWidget* goalsWidget) override {
        EndGamePopup::SetGoals(goals, gameState, goalsWidget);
    }

    void OnNextLevelButtonPressed();

protected:
    // Records the streak day and the signs learned. A "last_selected_level" that names no level
    // leaves the signs learned as they are.
    void Awake() override;
};

}  // namespace game
