#pragma once
// GameScreen: the screen of the scene "GameScreen". When the scene starts it picks the level
// ("last_selected_level", or LevelNum when that reads 0), lays the board out on the screen, makes
// the board's bubbles and hands the board to the game logic, the board scroll and the player's
// bubbles, then opens the level-goals popup, whose timer starts the game. During play it owns the
// input lock every input path consults, nudges bubbles around a landing shot, applies the
// player's boosters and opens the in-game popups. At the end of a level it runs the win or lose
// flow: the mascot, a short wait, the end-of-level popup, and on a win the level's best stars and
// score in the preference store.
//
// What callers may rely on:
// - CanPlayerShoot() is false until the game has started, while the input is locked, while any
//   popup is open and once no bubble is left.
// - UnlockInput() does nothing while the game logic chains voids; the chain's end unlocks.
// - A missing level asset is logged and the set-up stops there (the board stays empty and the
//   game never starts), instead of reading a level that is not there.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "app/game/aiming/IShooterScreen.h"
#include "app/game/common/BaseScreen.h"
#include "app/game/common/BubbleTypes.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/gameplay/IGameScreen.h"
#include "app/game/hud/IBoosterScreen.h"
#include "app/game/player/IPlayerScreen.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class BubbleFactory;
class BubblePool;
class CheckForFreeLives;
class Fox;
class FxPool;
class GameScroll;
class GameUi;
class InGameBoostersWidget;
class Level;
class LevelGoalsWidget;
class ObjectPool;
class PlayerBubbles;
class Shooter;
struct LevelInfo;

class GameScreen : public BaseScreen,
                   public IGameScreen,
                   public IPlayerScreen,
                   public IShooterScreen,
                   public IBoosterScreen {
public:
    using TilePositions = game::GameLogic::TilePositions;
    using LeafList = game::GameLogic::LeafList;

    static constexpr const char* ObjectName = "GameScreen";
    static constexpr const char* LevelStarsKeyPrefix = "level_stars_";
    static constexpr const char* LevelScoreKeyPrefix = "level_score_";
    static constexpr const char* ButtonControlsKey = "button_controls";
    static constexpr const char* ZoomControlsKey = "zoom_controls";
    static constexpr const char* LastSelectedLevelKey = "last_selected_level";
    static constexpr const char* LevelGoalsPopupPath = "Popups/LevelGoalsPopup";
    static constexpr const char* WinPopupPath = "Popups/WinPopup";
    static constexpr const char* LosePopupPath = "Popups/LosePopup";
    static constexpr const char* OutOfBubblesPopupPath = "Popups/OutOfBubblesPopup";
    static constexpr const char* PausePopupPath = "Popups/PausePopup";
    static constexpr const char* ReviewSignsPopupPath = "Popups/ReviewSignsPopup";
    static constexpr const char* HowToPlayPopupPath = "Popups/HowToPlayPopup";
    static constexpr const char* LevelCompleteSound = "LevelComplete";
    static constexpr const char* MissingLevelLog = "GameScreen: no level asset for level ";
    // The cell steps and the top line's and leaves' heights over row 0, in tile sizes.
    static constexpr float TopLineOffset = 0.6f;
    static constexpr float ShakeOutDuration = 0.15f;
    static constexpr float ShakeBackDuration = 0.2f;

    [[nodiscard]] static std::string LevelStarsKey(int level);
    [[nodiscard]] static std::string LevelScoreKey(int level);

    // Scene references, set by the scene builder.
    int LevelNum = 1;
    std::shared_ptr<const GameConfiguration> GameConfig;
    engine::Ref<game::GameLogic> GameLogic;
    engine::Ref<game::GameScroll> GameScroll;
    engine::Ref<game::Shooter> Shooter;
    engine::Ref<CheckForFreeLives> FreeLivesChecker;
    engine::Ref<game::BubbleFactory> BubbleFactory;
    engine::Ref<game::BubblePool> BubblePool;
    engine::Ref<game::FxPool> FxPool;
    engine::Ref<ObjectPool> ScoreTextPool;
    engine::TemplateRef TopLinePrefab;
    engine::Ref<game::GameUi> GameUi;
    engine::Ref<game::LevelGoalsWidget> LevelGoalsWidget;
    engine::Ref<game::PlayerBubbles> PlayerBubbles;
    engine::Ref<engine::Image> BackgroundImage;
    engine::Ref<engine::SceneObject> TopCanvas;
    engine::TemplateRef LevelCompletedAnimationPrefab;
    engine::Ref<engine::SceneObject> levelCompletedAnimation;
    engine::Ref<InGameBoostersWidget> inGameBoostersWidget;
    engine::Ref<Fox> fox;
    engine::Ref<engine::SceneObject> buttonControls;
    engine::Ref<engine::SceneObject> zoomCamera;
    engine::Ref<engine::SceneObject> zoomUI;

    // IGameScreen
    void LockInput() override { isInputLocked = true; }
    void UnlockInput() override;
    [[nodiscard]] bool IsInputLocked() const override { return isInputLocked; }
    void MoveNeighbours(Bubble* shotColorBubble, int row, float strength) override;
    engine::SequencePtr ShakeBubble(Bubble* bubble, engine::Vec3 offsetDir,
                                    float strength) override;
    void OnGameRestarted() override;
    void InitializeLevel() override;
    void OnGameContinued() override;
    [[nodiscard]] engine::Routine OpenWinPopupAsync() override;
    // Out of bubbles: the first time in a play (and after each continue) this offers extra
    // bubbles for coins instead; otherwise, and from the offer's quit, the loss itself. The end
    // popups open once no other popup (a pause, a review) is open.
    [[nodiscard]] engine::Routine OpenLosePopupAsync() override;
    void OpenLevelCompletedAnimation() override;

    // IPlayerScreen
    void CloseLevelCompletedAnimation() override;

    // IShooterScreen
    [[nodiscard]] bool CanPlayerShoot() const override;
    [[nodiscard]] size_t OpenPopupCount() const override { return PopupCount(); }

    // IBoosterScreen
    bool ApplyBooster(PurchasableBoosterBubbleType type) override;
    void OpenPopup(const std::string& popupName,
                   std::function<void(engine::Component* popup)> onOpened) override;
    [[nodiscard]] engine::Component* BoosterPlayer() const override;
    using BaseScreen::OpenPopup;

    [[nodiscard]] engine::Routine OpenOutOfBubblesPopupAsync();
    void OpenTopCanvas();
    void CloseTopCanvas();

    // Header buttons: ignored during the end-of-level count-down and while a popup is open;
    // otherwise lock the input and open their popup.
    void OnPauseButtonPressed();
    void OnReviewSignsButtonPressed();
    void OnHowToPlayButtonPressed();
    void PenalizePlayer();
    // Switch the magnifier and the aim-button panel to their stored settings.
    void ToggleZoom();
    void ToggleButtonControls();

    // The level being played, or null before set-up (or when its asset is missing).
    [[nodiscard]] const std::shared_ptr<LevelInfo>& CurrentLevelInfo() const { return levelInfo; }
    [[nodiscard]] const std::shared_ptr<Level>& CurrentLevel() const { return level; }
    [[nodiscard]] const std::shared_ptr<TilePositions>& Positions() const { return tilePositions; }
    [[nodiscard]] const std::shared_ptr<LeafList>& Leaves() const { return leaves; }
    [[nodiscard]] engine::SceneObject* TopLine() const { return topLine.Get(); }
    [[nodiscard]] float TileWidth() const { return tileWidth; }
    [[nodiscard]] float TileHeight() const { return tileHeight; }
    [[nodiscard]] float TotalWidth() const { return totalWidth; }
    [[nodiscard]] float TotalHeight() const { return totalHeight; }
    // World y of the first bubble of row 0 (scanning from column 0); 0 when row 0 is empty.
    [[nodiscard]] float GetTopRowHeight() const;

protected:
    void Start() override;

private:
    void LayOutBoard();
    void PlaceTopLine();
    void PlaceLeaves();
    // Best stars and score of the won level; the popup shows what this play earned.
    void RecordWin(class IWinPopup* popup);
    [[nodiscard]] bool HeaderButtonsBlocked() const;
    // Ends once no popup but the end of the level's own is open.
    [[nodiscard]] engine::Routine WaitForOtherPopupsToClose();
    void LockAndOpen(const char* popupPath);

    bool isInputLocked = false;
    // The extra-bubbles offer has been made since the play began or last continued.
    bool outOfBubblesOffered = false;
    float tileWidth = 0;
    float tileHeight = 0;
    float totalWidth = 0;
    float totalHeight = 0;
    std::shared_ptr<Level> level;
    std::shared_ptr<LevelInfo> levelInfo;
    std::shared_ptr<TilePositions> tilePositions = std::make_shared<TilePositions>();
    engine::Ref<engine::SceneObject> topLine;
    std::shared_ptr<LeafList> leaves = std::make_shared<LeafList>();
};

}  // namespace game
