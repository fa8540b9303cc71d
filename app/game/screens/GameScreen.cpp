/*
 * Runs a level on screen, from loading its data to the win or loss card. Start measures a bubble
 * and sets up the effect pools, then InitializeLevel loads the level, lays out the board and hands
 * the same level, tile positions and leaves to GameLogic and GameScroll. The end cards open
 * through coroutines that wait for a delay and for other popups to close. OnGameRestarted empties
 * the shared state again, without itself loading a level. Shooting is gated by isInputLocked
 * together with the popup count.
 */
#include "app/game/screens/GameScreen.h"

#include <cmath>
#include <variant>

#include "app/game/aiming/Shooter.h"
#include "app/game/bubbles/Bubble.h"
#include "app/game/bubbles/BubbleCover.h"
#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/bubbles/CloudCover.h"
#include "app/game/bubbles/ColorBubble.h"
#include "app/game/bubbles/Fox.h"
#include "app/game/bubbles/Leaf.h"
#include "app/game/common/GameplayConstants.h"
#include "app/game/common/Popup.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/configuration/CheckForFreeLives.h"
#include "app/game/hud/GameUi.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "app/game/hud/LevelGoalsWidget.h"
#include "app/game/hud/ScoreWidget.h"
#include "app/game/level/FileUtils.h"
#include "app/game/level/Level.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/player/PlayerBubbles.h"
#include "app/game/scenes/GameSprites.h"
#include "app/game/screens/IGamePopups.h"
#include "app/game/scroll/GameScroll.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/FxPool.h"
#include "app/game/systems/ObjectPool.h"
#include "app/game/systems/PooledObject.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Default(); }

// Initialises every pool below the object (the registry's pools live on its children).
void InitializePools(const engine::Component* registry) {
    if (!registry) return;
    for (ObjectPool* pool : registry->GetSceneObject()->GetComponentsInChildren<ObjectPool>(true))
        pool->Initialize();
}

void ResetPools(const engine::Component* registry) {
    // A screen without this registry skips the step, as in InitializePools.
    if (!registry) return;
    for (ObjectPool* pool : registry->GetSceneObject()->GetComponentsInChildren<ObjectPool>(true))
        pool->Reset();
}

// A popup of the level's end: the extra-bubbles offer, the win or the loss card.
bool IsEndOfLevelPopup(const engine::SceneObject* popup) {
    return popup->GetComponent<IEndGamePopup>() || popup->GetComponent<IOutOfBubblesPopup>();
}

// Decides whether PlaceLeaves hangs leaves above the board; one leaves goal among the others is
// enough.
bool HasLeavesGoal(const LevelInfo& info) {
    for (const GoalInfo& goal : info.Goals)
        if (std::holds_alternative<CollectLeavesGoalInfo>(goal)) return true;
    return false;
}

}  // namespace

std::string GameScreen::LevelStarsKey(int level) {
    return LevelStarsKeyPrefix + std::to_string(level);
}

std::string GameScreen::LevelScoreKey(int level) {
    return LevelScoreKeyPrefix + std::to_string(level);
}

void GameScreen::Start() {
    BaseScreen::Start();
    // Written just when the key is missing, so a stored choice survives. ToggleButtonControls
    // falls back to 0 on a missing key, so without this write the buttons would start hidden.
    if (!Prefs().HasKey(ButtonControlsKey)) Prefs().SetInt(ButtonControlsKey, 1);
    if (!Prefs().HasKey(ZoomControlsKey)) Prefs().SetInt(ZoomControlsKey, 0);

    // The tile size is the drawn size of a plain bubble.
    if (ObjectPool* black = BubblePool ? BubblePool->GetColorBubblePool(ColorBubbleType::Black)
                                       : nullptr) {
        // The sample is borrowed for measuring and goes back to its pool even when it has no
        // renderer.
        if (engine::SceneObject* sample = black->GetObject()) {
            if (auto* renderer = sample->GetComponentInChildren<engine::SpriteRenderer>(true)) {
                const engine::Vec3 size = renderer->GetBounds().size();
                tileWidth = size.x;
                tileHeight = size.y;
            }
            black->ReturnObject(sample);
        }
    }
    // Both sizes are replaced even if just one is unusable. Zero sizes would put all the tiles on
    // one spot.
    if (tileWidth <= 0 || tileHeight <= 0) {
        engine::Log::Warning("GameScreen: no bubble size found; using one world unit");
        tileWidth = tileHeight = 1;
    }

    InitializePools(FxPool.Get());
    if (ScoreTextPool) ScoreTextPool->Initialize();

    InitializeLevel();
    // InitializeLevel leaves levelInfo empty when the level does not load, and the steps below
    // dereference it.
    if (!levelInfo) return;

    if (BackgroundImage && !levelInfo->BackgroundSprite.empty()) {
        BackgroundImage->sprite = GameSprites::Get(levelInfo->BackgroundSprite);
    }
    // Without a configuration the widget gets a default-constructed one.
    if (inGameBoostersWidget)
        inGameBoostersWidget->Initialize(GameConfig ? *GameConfig : GameConfiguration{},
                                         *levelInfo);

    // The callback runs once the popup is open, which can be later than this call, so it tests
    // levelInfo again.
    OpenPopup<ILevelGoalsPopup>(LevelGoalsPopupPath, [this](ILevelGoalsPopup* popup) {
        if (levelInfo) popup->SetGoals(*levelInfo);
    });
}

void GameScreen::InitializeLevel() {
    // 0 stands for "nothing selected" and falls back to LevelNum, so a stored 0 cannot pick a
    // level of that number.
    int n = Prefs().GetInt(LastSelectedLevelKey, 0);
    if (n == 0) n = LevelNum;
    std::shared_ptr<LevelInfo> loaded = FileUtils::LoadLevel(n);
    if (!loaded) {
        engine::Log::Error(MissingLevelLog + std::to_string(n));
        levelInfo.reset();
        return;
    }
    levelInfo = std::move(loaded);
    level = std::make_shared<Level>(levelInfo->Rows, levelInfo->Columns);

    // The order matters: the factory sees the level's data before LayOutBoard asks it for bubbles,
    // and gets the filled Level afterwards. The goals widget reads the factory's randomised
    // prefabs, so it comes later still.
    if (BubbleFactory) BubbleFactory->PreLevelInitialize(*levelInfo);
    LayOutBoard();
    if (BubbleFactory) BubbleFactory->PostLevelInitialize(*level);
    if (Shooter) Shooter->Initialize(tileHeight);
    if (GameUi && GameUi->ScoreWidget)
        GameUi->ScoreWidget->Fill(levelInfo->Star1Score, levelInfo->Star2Score,
                                  levelInfo->Star3Score);
    if (LevelGoalsWidget && BubbleFactory)
        LevelGoalsWidget->Initialize(levelInfo->Goals, BubbleFactory->RandomizedColorBubblePrefabs);
    if (PlayerBubbles) PlayerBubbles->Initialize(*levelInfo);
    // Needs the totals, positions and leaves that LayOutBoard has just computed.
    if (GameLogic)
        GameLogic->SetGameInfo(level, levelInfo, tileWidth, tileHeight, totalWidth, totalHeight,
                               tilePositions, leaves);
    if (GameScroll) GameScroll->SetGameInfo(level, tileHeight, tilePositions, topLine.Get(), leaves);
    ToggleZoom();
    ToggleButtonControls();
}

// Works in passes: tile positions relative to the first tile, camera size, shift to the final
// place, then bubbles, top line and leaves. Expects level and levelInfo to be set, and tileWidth
// and tileHeight to be positive.
void GameScreen::LayOutBoard() {
    tilePositions->clear();
    for (int r = 0; r < level->Rows; ++r) {
        std::vector<engine::Vec2> row(static_cast<size_t>(level->RowWidth(r)));
        for (int c = 0; c < level->RowWidth(r); ++c) {
            // Odd rows start half a tile to the right, which gives the staggered pattern: with
            // tileWidth 1, column 0 lies at x 0 in row 0 and at 0.5 in row 1.
            const float x = (r % 2 == 1 ? 0.5f * tileWidth : 0.0f) +
                            static_cast<float>(c) * tileWidth * GameplayConstants::TileWidthMultiplier;
            // Row 0 is the top row; later rows go down, hence the minus.
            const float y = -static_cast<float>(r) * tileHeight * GameplayConstants::TileHeightMultiplier;
            row[static_cast<size_t>(c)] = {x, y};
        }
        tilePositions->push_back(std::move(row));
    }
    totalWidth = tileWidth * static_cast<float>(level->Columns) * GameplayConstants::TileWidthMultiplier;
    totalHeight = tileHeight * static_cast<float>(level->Rows) * GameplayConstants::TileHeightMultiplier -
                  GameplayConstants::HeightAdjustment;

    float y0 = 0;
    if (engine::Camera* camera = engine::Camera::Main()) {
        // The lower bound of 1 keeps h / w from dividing by zero when the screen reports no size.
        const float w = static_cast<float>(std::max(1, engine::Screen::Width()));
        const float h = static_cast<float>(std::max(1, engine::Screen::Height()));
        // The orthographic size is half the visible height, so this makes the visible width 1.02
        // times the board. With totalWidth 10 on a 1080 x 1920 screen the size is about 9.07, and
        // the view is 10.2 wide.
        camera->orthographicSize = totalWidth * 1.02f * (h / w) * 0.5f;
        // Read after the size is set, because the conversion depends on it. With no main camera y0
        // stays 0.
        y0 = camera->ScreenToWorldPoint({0, 0.6f * static_cast<float>(camera->PixelHeight()), 0}).y;
    }
    for (auto& row : *tilePositions) {
        for (engine::Vec2& p : row) {
            // Centres the even rows on x = 0. With 10 columns and a step of 1, totalWidth is 10,
            // so column 0 moves to -4.5 and column 9 to 4.5.
            p.x += -totalWidth * 0.5f + tileWidth * GameplayConstants::TileWidthMultiplier * 0.5f;
            // Puts row 0 at y0 + totalHeight. The last row then lies one row step minus
            // HeightAdjustment above y0, whatever the number of rows.
            p.y += y0 + totalHeight;
        }
    }

    for (int r = 0; r < level->Rows; ++r) {
        for (int c = 0; c < level->RowWidth(r); ++c) {
            if (!BubbleFactory) break;
            engine::SceneObject* o = BubbleFactory->CreateBubble(levelInfo->TileAt(r, c));
            // A tile for which the factory makes nothing leaves its slot in level->Tiles as it
            // was.
            if (!o) continue;
            const engine::Vec2 p = (*tilePositions)[static_cast<size_t>(r)][static_cast<size_t>(c)];
            o->GetTransform()->SetPosition({p.x, p.y, 0});
            auto* bubble = o->GetComponent<Bubble>();
            // An object without a Bubble component is placed but not entered in the grid, so code
            // that walks level->Tiles does not see it.
            if (!bubble) continue;
            // The grid slot and the bubble's own Row and Column must agree; MoveNeighbours picks a
            // row from the grid and then compares Column.
            level->Tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] = bubble;
            bubble->Row = r;
            bubble->Column = c;
        }
    }
    // Both take their height from a bubble in row 0, so they have to follow the loop that places
    // the bubbles.
    PlaceTopLine();
    PlaceLeaves();
}

void GameScreen::PlaceTopLine() {
    if (!TopLinePrefab) return;
    engine::SceneObject* line = engine::Engine::Instantiate(*TopLinePrefab);
    // Kept so that GameScroll can be given the line and OnGameRestarted can destroy it.
    topLine = line;
    engine::Transform* t = line->GetTransform();
    // Just y changes; x and z stay as the prefab has them.
    engine::Vec3 p = t->Position();
    p.y = GetTopRowHeight() + TopLineOffset * tileHeight;
    t->SetPosition(p);
}

// Fills leaves with one entry per column, so that the index is the column. Without a leaves goal
// the list stays empty.
void GameScreen::PlaceLeaves() {
    if (!HasLeavesGoal(*levelInfo)) return;
    const float top = GetTopRowHeight();
    for (int c = 0; c < level->Columns; ++c) {
        engine::Ref<engine::SceneObject> entry;
        ObjectPool* pool = BubblePool ? BubblePool->LeafPool.Get() : nullptr;
        if (level->GetTile(0, c) && pool) {
            if (engine::SceneObject* leaf = pool->GetObject()) {
                if (auto* component = leaf->GetComponent<Leaf>()) component->FxPool = FxPool;
                const float x = (*tilePositions)[0][static_cast<size_t>(c)].x;
                // One tile height above the top row, over the bubble of the same column.
                leaf->GetTransform()->SetPosition({x, top + tileHeight, 0});
                entry = leaf;
            }
        }
        // A column with no top bubble, or for which no leaf was obtained, gets a null entry;
        // skipping it would shift the later columns.
        leaves->push_back(entry);
    }
}

// Takes the current height of the first bubble found in row 0 rather than the stored tile
// position. An empty top row, or no level, gives 0.
float GameScreen::GetTopRowHeight() const {
    if (!level || level->Rows == 0) return 0;
    for (int c = 0; c < level->RowWidth(0); ++c) {
        if (Bubble* b = level->GetTile(0, c)) return b->GetTransform()->Position().y;
    }
    return 0;
}

void GameScreen::UnlockInput() {
    // While voids are chaining the request is dropped, not remembered, so a later call has to
    // unlock the input.
    if (GameLogic && GameLogic->IsChainingVoids) return;
    isInputLocked = false;
}

// An open popup blocks shooting by itself, even when isInputLocked is false.
bool GameScreen::CanPlayerShoot() const {
    return PlayerBubbles && PlayerBubbles->NumBubblesLeft() > 0 && !isInputLocked && GameLogic &&
           GameLogic->GameStarted && PopupCount() == 0;
}

// Pushes the bubbles of one row away from the shot and back. The column test limits this to the
// shot's column and its two neighbours: a shot in column 4 moves columns 3, 4 and 5. A row outside
// the board does nothing.
void GameScreen::MoveNeighbours(Bubble* shot, int row, float strength) {
    if (!shot || !level || row < 0 || row >= level->Rows) return;
    const engine::Vec3 from = shot->GetTransform()->Position();
    for (Bubble* bubble : level->Tiles[static_cast<size_t>(row)]) {
        if (!bubble || std::abs(bubble->Column - shot->Column) > 1) continue;
        engine::Vec3 d = bubble->GetTransform()->Position() - from;
        const float length = d.Length();
        // Normalised so that strength alone sets the distance. A bubble at the shot's own
        // position, such as the shot itself, has no direction and gets a zero offset instead of a
        // division by zero.
        d = length <= 1e-5f ? engine::Vec3{} : d * (1.0f / length);
        (void)ShakeBubble(bubble, d, strength);
    }
}

engine::SequencePtr GameScreen::ShakeBubble(Bubble* bubble, engine::Vec3 offsetDir,
                                            float strength) {
    if (!bubble) return nullptr;
    // With direction (1, 0, 0) and strength 0.1, the part moves 0.1 to the right and then 0.1
    // back. Both moves are relative, so they cancel out.
    const engine::Vec3 d = offsetDir * strength;
    auto shake = [d](engine::Transform* part) {
        auto seq = engine::Sequence::Create();
        seq->Append(engine::Tweens::Move(part, d, ShakeOutDuration)
                        ->SetRelative()
                        .SetEase(engine::Ease::Linear));
        seq->Append(engine::Tweens::Move(part, d * -1.0f, ShakeBackDuration)
                        ->SetRelative()
                        .SetEase(engine::Ease::Linear));
        return seq;
    };
    // The children are moved, not the bubble itself, so its position and its trigger stay on the
    // tile while the visual shakes.
    engine::Transform* t = bubble->GetTransform();
    if (t->ChildCount() < 1) return nullptr;
    engine::SequencePtr body = shake(t->GetChild(0));
    auto* color = bubble->GetComponent<ColorBubble>();
    // A cover is child 1, beside the visual at child 0, and has to shake too or it would come
    // apart from its bubble. Its sequence is then the one returned.
    if (color && color->CoverType != CoverType::None && t->ChildCount() > 1)
        return shake(t->GetChild(1));
    return body;
}

// Covers go back first: they sit as children below their bubbles, so they should be in their own
// pools before the bubbles are reset.
void GameScreen::OnGameRestarted() {
    for (IceCover* cover : engine::Engine::FindObjectsOfType<IceCover>())
        PooledObject::ReturnToPool(cover->GetSceneObject());
    for (CloudCover* cover : engine::Engine::FindObjectsOfType<CloudCover>())
        PooledObject::ReturnToPool(cover->GetSceneObject());
    ResetPools(BubblePool.Get());
    ResetPools(FxPool.Get());
    if (ScoreTextPool) ScoreTextPool->Reset();
    if (engine::SceneObject* line = topLine.Get()) engine::Engine::Destroy(line);
    topLine = nullptr;
    if (GameLogic) GameLogic->Reset();
    if (GameScroll) GameScroll->Reset();
    // Cleared in place rather than replaced, because GameLogic and GameScroll were given these
    // same lists.
    leaves->clear();
    tilePositions->clear();
    if (LevelGoalsWidget) LevelGoalsWidget->Reset();
    if (BubbleFactory) BubbleFactory->Reset();
    // The next level attempt may offer extra bubbles again.
    outOfBubblesOffered = false;
}

void GameScreen::OnGameContinued() {
    // Running out a second time after continuing brings the offer again, not the loss at once.
    outOfBubblesOffered = false;
    CloseTopCanvas();
    UnlockInput();
}

engine::Routine GameScreen::OpenWinPopupAsync() {
    if (fox) fox->PlayHappyAnimation();
    co_await engine::WaitForSeconds(GameplayConstants::WinPopupDelay);
    co_await WaitForOtherPopupsToClose();
    // RecordWin runs in the callback, so stars and score are stored when the win card has opened,
    // not when the level is won.
    OpenPopup<IWinPopup>(WinPopupPath, [this](IWinPopup* popup) { RecordWin(popup); });
}

// Tests the star thresholds from the highest down and stores results so that they can rise but not
// fall.
void GameScreen::RecordWin(IWinPopup* popup) {
    if (!GameLogic || !levelInfo) return;
    const int n = levelInfo->Number;
    const std::string starsKey = LevelStarsKey(n);
    const int stored = Prefs().GetInt(starsKey, 0);
    const int s = GameLogic->GameState().Score;
    if (s >= levelInfo->Star3Score) {
        Prefs().SetInt(starsKey, 3);
    } else if (s >= levelInfo->Star2Score) {
        popup->SetStars(2);
        // A stored 3 is kept: a later win worth 2 stars shows 2 on the card and leaves the
        // preference at 3.
        if (stored <= 2) Prefs().SetInt(starsKey, 2);
    } else if (s >= levelInfo->Star1Score) {
        popup->SetStars(1);
        if (stored <= 1) Prefs().SetInt(starsKey, 1);
    } else {
        popup->SetStars(0);
    }
    const std::string scoreKey = LevelScoreKey(n);
    // Writes just a score above the stored best; an equal one changes nothing.
    if (Prefs().GetInt(scoreKey, 0) < s) Prefs().SetInt(scoreKey, s);
    popup->SetScore(s);
    popup->SetGoals(levelInfo->Goals, GameLogic->GameState(), LevelGoalsWidget.Get());
}

engine::Routine GameScreen::OpenLosePopupAsync() {
    // Running out of bubbles first offers extra bubbles; the offer's quit comes back here for the
    // loss itself.
    if (!outOfBubblesOffered) {
        // Stays set until the player continues or restarts, so the next call goes past this branch
        // to the loss.
        outOfBubblesOffered = true;
        co_await OpenOutOfBubblesPopupAsync();
        co_return;
    }
    if (fox) fox->PlaySadAnimation();
    co_await engine::WaitForSeconds(GameplayConstants::LosePopupDelay);
    co_await WaitForOtherPopupsToClose();
    // The life is taken here, at the loss itself, and not when the extra bubbles are offered.
    if (FreeLivesChecker) FreeLivesChecker->RemoveLife();
    OpenPopup<IEndGamePopup>(LosePopupPath, [this](IEndGamePopup* popup) {
        if (!GameLogic || !levelInfo) return;
        popup->SetScore(GameLogic->GameState().Score);
        popup->SetGoals(levelInfo->Goals, GameLogic->GameState(), LevelGoalsWidget.Get());
    });
}

engine::Routine GameScreen::OpenOutOfBubblesPopupAsync() {
    co_await engine::WaitForSeconds(GameplayConstants::OutOfBubblesPopupDelay);
    co_await WaitForOtherPopupsToClose();
    OpenPopup<IOutOfBubblesPopup>(OutOfBubblesPopupPath, [this](IOutOfBubblesPopup* popup) {
        // The popup gets this screen, and the top canvas opens with it; OnGameContinued closes
        // that canvas again.
        popup->SetInfo(this);
        OpenTopCanvas();
    });
}

engine::Routine GameScreen::WaitForOtherPopupsToClose() {
    // Over the pause popup, which holds the game's time, an end popup would never respond.
    auto other = [this] {
        for (const engine::Ref<engine::SceneObject>& popup : CurrentPopups())
            if (popup && !IsEndOfLevelPopup(popup.Get())) return true;
        return false;
    };
    // A popup still loading counts too: switching from one card to the next leaves a frame with
    // neither open.
    while (other() || IsOpeningPopup()) co_await engine::NextFrame();
}

void GameScreen::OpenLevelCompletedAnimation() {
    // The sound plays even when there is no banner to show.
    SoundPlayer::PlaySoundFx(LevelCompleteSound);
    if (!LevelCompletedAnimationPrefab) return;
    engine::SceneObject* banner = engine::Engine::Instantiate(*LevelCompletedAnimationPrefab);
    levelCompletedAnimation = banner;
    if (Canvas) banner->GetTransform()->SetParent(Canvas->GetTransform(), false);
}

void GameScreen::CloseLevelCompletedAnimation() {
    // Calling this with no banner open does nothing.
    if (engine::SceneObject* banner = levelCompletedAnimation.Get()) engine::Engine::Destroy(banner);
    levelCompletedAnimation = nullptr;
}

void GameScreen::OpenTopCanvas() {
    if (TopCanvas) TopCanvas->SetActive(true);
}

void GameScreen::CloseTopCanvas() {
    if (TopCanvas) TopCanvas->SetActive(false);
}

// Returns whether the booster was applied. SuperAim changes the shooter, while the other three
// become a bubble for the player, so their result is that of PlayerBubbles.
bool GameScreen::ApplyBooster(PurchasableBoosterBubbleType type) {
    switch (type) {
        case PurchasableBoosterBubbleType::SuperAim:
            if (!Shooter) return false;
            Shooter->ApplySuperAim();
            return true;
        case PurchasableBoosterBubbleType::RainbowBubble:
        case PurchasableBoosterBubbleType::HorizontalBomb:
        case PurchasableBoosterBubbleType::CircleBomb:
            return PlayerBubbles && PlayerBubbles->CreatePurchasableBoosterBubble(type);
        default:
            return false;
    }
}

void GameScreen::OpenPopup(const std::string& popupName,
                           std::function<void(engine::Component* popup)> onOpened) {
    BaseScreen::OpenPopup<Popup>(popupName, [onOpened = std::move(onOpened)](Popup* popup) {
        // Callers may pass no callback; calling an empty std::function would throw.
        if (onOpened) onOpened(popup);
    });
}

engine::Component* GameScreen::BoosterPlayer() const { return PlayerBubbles.Get(); }

bool GameScreen::HeaderButtonsBlocked() const {
    // A press that reached the bar just before the previous popup covered it opens nothing over
    // that popup (over the pause popup, which holds the game's time, it would never respond).
    return PopupCount() > 0 || (PlayerBubbles && PlayerBubbles->IsPlayingEndGameSequence());
}

void GameScreen::LockAndOpen(const char* popupPath) {
    if (HeaderButtonsBlocked()) return;
    // Locks shooting at once, without waiting for the popup to count in PopupCount(). A blocked
    // press returns earlier and leaves the lock as it is.
    isInputLocked = true;
    BaseScreen::OpenPopup<Popup>(popupPath);
}

void GameScreen::OnPauseButtonPressed() { LockAndOpen(PausePopupPath); }
void GameScreen::OnReviewSignsButtonPressed() { LockAndOpen(ReviewSignsPopupPath); }
void GameScreen::OnHowToPlayButtonPressed() { LockAndOpen(HowToPlayPopupPath); }

// Takes a life without going through the loss card.
void GameScreen::PenalizePlayer() {
    if (FreeLivesChecker) FreeLivesChecker->RemoveLife();
}

void GameScreen::ToggleZoom() {
    // Shown for a stored 1; any other value, or none, hides it.
    if (zoomUI) zoomUI->SetActive(Prefs().GetInt(ZoomControlsKey, 0) == 1);
}

void GameScreen::ToggleButtonControls() {
    if (buttonControls) buttonControls->SetActive(Prefs().GetInt(ButtonControlsKey, 0) == 1);
}

}  // namespace game
