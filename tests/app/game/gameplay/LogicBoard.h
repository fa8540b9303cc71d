/*
 * Gives tests a small language for playing: Draw sets up the board, Make and its relatives supply
 * a shot, Land and LandAt deliver it, Settle lets time pass, and At and Occupancy read the result.
 * SetUp wires the fakes once and starts the game, but there is no level or layout until Draw has
 * run, so Draw comes before anything that names a cell. Tests steer the logic by setting fields of
 * the fakes and learn what it did from the counters there. Each Draw replaces the board data while
 * the logic and the fakes stay.
 */
#pragma once
// A headless game board for game-logic tests: the real bubble templates, pools and factory, a
// game logic wired to recording fakes of the game screen, scroll, player bubbles, head-up display
// and combo banner, and a board drawn from text.
//
// Board text: one string per row, cells separated by spaces. "R" "G" "B" "Y" colour bubbles (a
// trailing "i" adds ice, "c" a cloud), "#" stone, "I" iron, "V" void, "S" sticky, "*" bomb,
// "H" horizontal bomb, "C" colour bomb, "F" fish, "." empty. Cells sit at their layout positions
// with tiles of one world unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/bubbles/Bubble.h"
#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/bubbles/ColorBubble.h"
#include "app/game/common/UpdateVisibility.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/gameplay/IScoreText.h"
#include "app/game/level/Level.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/level/LevelUtils.h"
#include "app/game/scenes/ScenePools.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/FxPool.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"

namespace game::testing {

// Input lock as the game screen keeps it; records the other calls.
class FakeGameScreen : public engine::Component, public IGameScreen {
public:
    // Set after the logic has been created, because the two refer to each other.
    engine::Ref<GameLogic> logic;
    bool locked = false;
    std::vector<int> pushedRows;
    int shakes = 0;
    int restarted = 0, initialized = 0, continued = 0;
    int levelCompletedAnimations = 0;
    bool winPopupOpened = false, losePopupOpened = false;

    void LockInput() override { locked = true; }
    // A release that comes while voids are chaining is dropped and not remembered, so the input
    // stays locked until somebody asks again after the chain.
    void UnlockInput() override {
        if (logic && logic->IsChainingVoids) return;
        locked = false;
    }
    bool IsInputLocked() const override { return locked; }
    // Stores the row exactly as given, without a range check, so a test also sees rows off the
    // board.
    void MoveNeighbours(Bubble*, int row, float) override { pushedRows.push_back(row); }
    // The returned sequence moves nothing and merely lasts 0.35 s, which gives the logic a real
    // end to hang its next step on.
    engine::SequencePtr ShakeBubble(Bubble*, engine::Vec3, float) override {
        ++shakes;
        auto seq = engine::Sequence::Create();
        seq->AppendInterval(0.35f);
        return seq;
    }
    // Only counted: the fake cleans up no board and resets no logic, so after a restart a test
    // sees just what the logic did itself.
    void OnGameRestarted() override { ++restarted; }
    void InitializeLevel() override { ++initialized; }
    void OnGameContinued() override { ++continued; }
    // Waits for nothing, so the flag is up as soon as the routine is run, without a frame in
    // between.
    engine::Routine OpenWinPopupAsync() override {
        winPopupOpened = true;
        co_return;
    }
    engine::Routine OpenLosePopupAsync() override {
        losePopupOpened = true;
        co_return;
    }
    void OpenLevelCompletedAnimation() override { ++levelCompletedAnimations; }
};

// Locks at once and releases 0.5 s after the latest request, as the board scroll does.
class FakeGameScroll : public engine::Component, public IGameScroll {
public:
    engine::Ref<FakeGameScreen> screen;
    int requests = 0;

    // A new request cancels the one still running and starts its 0.5 s afresh. Requests at 0 s and
    // 0.3 s release the input at 0.8 s; without the cancelling, the first would free it at 0.5 s
    // in the middle of the second.
    void PerformScroll() override {
        ++requests;
        if (pending.IsValid()) StopRoutine(pending);
        pending = StartRoutine(Scroll());
    }

private:
    engine::Routine Scroll() {
        if (screen) screen->LockInput();
        co_await engine::WaitForSeconds(0.5f);
        // Goes through the screen's own rule, so this release has no effect while voids are
        // chaining.
        if (screen) screen->UnlockInput();
    }
    // The latest scroll, needed to stop it; not valid until the first request.
    engine::RoutineHandle pending;
};

// Answers the logic from plain fields that a test may set at will. With the defaults, ten left and
// one waiting, an open goal never ends the play, so a test about losing has to lower both.
class FakePlayerBubbles : public engine::Component, public IPlayerBubbles {
public:
    // Has to name the shot before the logic handles its contact; Land takes care of that.
    engine::Ref<Bubble> lastShot;
    engine::Vec3 lastDir{0, 1, 0};
    int left = 10;
    bool waiting = true;
    int fills = 0, specialShots = 0, endSequences = 0, continued = 0;

    Bubble* LastShotBubble() const override { return lastShot.Get(); }
    engine::Vec3 LastShotDir() const override { return lastDir; }
    int NumBubblesLeft() const override { return left; }
    bool HasBubblesLeftToShoot() const override { return waiting; }
    // There is no orb on this board, so the logic gets a null here.
    engine::ParticleSystem* EnergyOrbParticles() const override { return nullptr; }
    void FillEnergyOrb() override { ++fills; }
    void OnSpecialBubbleShot() override { ++specialShots; }
    void PlayEndOfGameSequence() override { ++endSequences; }
    void OnGameContinued() override { ++continued; }
};

class FakeGameUi : public engine::Component, public IGameUi {
public:
    // Totals in the order in which they were shown, which lets a test check the steps as well as
    // the sum.
    std::vector<int> scores;
    void UpdateScore(int score) override { scores.push_back(score); }
};

class FakeComboPopup : public engine::Component, public IComboPopup {
public:
    std::vector<int> combos;
    void ShowComboPopup(int comboCount) override { combos.push_back(comboCount); }
};

class FakeScoreText : public engine::Component, public IScoreText {
public:
    // The starting -1 marks a label that was never given a score.
    int shown = -1;
    void Initialize(int score) override { shown = score; }
};

class LogicBoard : public ::testing::Test {
protected:
    // Points for one bubble, handed to the configuration in SetUp, so tests can write expected
    // scores as multiples of it.
    static constexpr int Score = 10;

    // The default of 200 frames a second makes a step of 5 ms, fine enough to tell pops 0.1 s
    // apart. A derived fixture can pass another rate.
    explicit LogicBoard(int framesPerSecond = 200) : harness(framesPerSecond) {}

    void SetUp() override {
        // The bounds are kept by the class and not by the fixture, so they would carry over from
        // one test to another; they are dropped both before and after each.
        Bubble::ForgetWallBounds();
        bubblePool = ScenePools::CreateBubblePool();
        fxPool = ScenePools::CreateFxPool();
        engine::SceneObject* screenObject = harness.Create("GameScreen");
        screen = screenObject->AddComponent<FakeGameScreen>();
        scroll = screenObject->AddComponent<FakeGameScroll>();
        scroll->screen = screen;
        player = screenObject->AddComponent<FakePlayerBubbles>();
        ui = screenObject->AddComponent<FakeGameUi>();
        factory = screenObject->AddComponent<BubbleFactory>();
        factory->BubblePool = bubblePool;
        // The banner has an object of its own because it starts switched off and is switched on
        // for a combo; on the shared object that would switch the other fakes too.
        engine::SceneObject* banner = harness.Create("ComboPopup");
        combo = banner->AddComponent<FakeComboPopup>();
        banner->SetActive(false);
        scoreTexts = ScenePools::CreatePool(
            nullptr,
            engine::MakeTemplate("ScoreText",
                                 [](engine::SceneObject& o) { o.AddComponent<FakeScoreText>(); }),
            0);

        // Created after the fakes, then linked in both directions: the screen and the factory need
        // the logic, and the logic needs them.
        logic = harness.Create("GameLogic")->AddComponent<GameLogic>();
        screen->logic = logic;
        factory->GameLogic = logic;
        auto config = std::make_shared<GameConfiguration>();
        config->DefaultBubbleScore = Score;
        logic->gameConfig = config;
        logic->gameScreen = screen;
        logic->gameScroll = scroll;
        logic->playerBubbles = player;
        logic->bubbleFactory = factory;
        logic->gameUi = ui;
        logic->fxPool = fxPool;
        logic->scoreTextPool = scoreTexts;
        logic->comboPopup = banner;
        // Comes last, when all links are set. There is no board yet; a test that only draws one
        // can therefore go on without starting the game itself.
        logic->StartGame();
    }
    void TearDown() override { Bubble::ForgetWallBounds(); }

    // Lays the board out; leaves hang over the columns listed.
    void Draw(const std::vector<std::string>& rows, std::vector<int> leafColumns = {}) {
        // Splitting on white space means that extra blanks do not matter and that a token can
        // never be empty, which TileFor relies on.
        std::vector<std::vector<std::string>> cells;
        for (const std::string& row : rows) {
            std::istringstream in(row);
            std::vector<std::string> tokens;
            for (std::string t; in >> t;) tokens.push_back(t);
            cells.push_back(tokens);
        }
        const int nRows = static_cast<int>(cells.size());
        // Row 0 sets the number of columns, so at least one row is required. On a board of four
        // columns row 1 has three cells, as the boards in the tests show.
        const int nColumns = static_cast<int>(cells[0].size());
        level = std::make_shared<Level>(nRows, nColumns);
        info = std::make_shared<LevelInfo>();
        info->Number = 1;
        info->Rows = nRows;
        info->Columns = nColumns;
        layout = ScreenLayoutInfo::ForBoard(1, 1, nRows, nColumns);
        positions = std::make_shared<GameLogic::TilePositions>();
        for (int r = 0; r < nRows; ++r) {
            std::vector<engine::Vec2> row;
            // Every cell of a drawn row gets a position, whether or not a bubble is placed there,
            // since a shot may settle in a free one.
            for (int c = 0; c < level->RowWidth(r); ++c)
                row.push_back(LevelUtils::CalculatePosition(layout, r, c));
            positions->push_back(row);
        }
        leaves = std::make_shared<GameLogic::LeafList>();
        // Without listed columns the list stays empty. Otherwise it has a slot for each column,
        // and those not listed hold no leaf.
        if (!leafColumns.empty()) {
            leaves->resize(static_cast<size_t>(nColumns));
            for (int c : leafColumns) {
                (*leaves)[static_cast<size_t>(c)] = bubblePool->LeafPool->GetObject();
            }
        }
        for (int r = 0; r < nRows; ++r) {
            // Goes by the tokens and not by the row width: a short row leaves its last cells free,
            // and a row must not be longer than the board allows.
            for (int c = 0; c < static_cast<int>(cells[static_cast<size_t>(r)].size()); ++c) {
                const std::string& token = cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
                // Empty cells have to be skipped here, because TileFor makes a fish of any letter
                // it does not know, the dot included.
                if (token != ".") Place(Make(token), r, c);
            }
        }
        // Called once the tiles are in place. The logic shares these objects with the fixture, so
        // goals or positions that a test changes afterwards still count.
        logic->SetGameInfo(level, info, layout.TileWidth, layout.TileHeight, layout.TotalWidth,
                           layout.TotalHeight, positions, leaves);
    }

    // A bubble of the token's kind, not yet on the board.
    Bubble* Make(const std::string& token) {
        // Gives null when the factory supplies no object; Place and Land turn that into a test
        // failure with a message.
        engine::SceneObject* o = factory->CreateBubble(TileFor(token));
        return o ? o->GetComponent<Bubble>() : nullptr;
    }
    // Energy bubbles and player boosters come straight from their pools and not through the
    // factory, so Take has to link them to the logic.
    Bubble* MakeEnergy() { return Take(bubblePool->EnergyBubblePool.Get()); }
    Bubble* MakePlayerBooster(PurchasableBoosterBubbleType type) {
        // The pools are indexed by the value of the booster type, so their order has to follow the
        // enumeration.
        return Take(bubblePool->PurchasableBoosterBubblePools[static_cast<size_t>(ToInt(type))]);
    }
    Bubble* Take(ObjectPool* pool) {
        engine::SceneObject* o = pool ? pool->GetObject() : nullptr;
        auto* b = o ? o->GetComponent<Bubble>() : nullptr;
        if (b) b->GameLogic = logic;
        return b;
    }

    // Row and column, world position and tile entry describe the same cell and are set together;
    // the logic would go astray if they disagreed. The position comes from the same function as
    // the table given to the logic.
    void Place(Bubble* b, int r, int c) {
        ASSERT_NE(b, nullptr) << "no bubble for (" << r << ", " << c << ")";
        b->Row = r;
        b->Column = c;
        engine::Vec2 p = LevelUtils::CalculatePosition(layout, r, c);
        b->GetTransform()->SetPosition({p.x, p.y, 0});
        level->Tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] = b;
    }

    // Shoots `shot` as if it had flown to `at` and touched the bubble at (row, column).
    void Land(Bubble* shot, engine::Vec2 at, int row, int column) {
        ASSERT_NE(shot, nullptr) << "no bubble to shoot";
        shot->GetTransform()->SetPosition({at.x, at.y, 0});
        // Both the position and the last shot must be set before the contact is handled, because
        // the nearest free cell is chosen from where the shot stands.
        player->lastShot = shot;
        logic->HandleMatches(shot, level->GetTile(row, column));
    }
    // Shoots `shot` at the free cell (row, column) touching the bubble at (tr, tc).
    void LandAt(Bubble* shot, int row, int column, int tr, int tc) {
        // Standing exactly on the centre makes that cell the nearest, provided that it is free and
        // lies next to the touched bubble.
        Land(shot, LevelUtils::CalculatePosition(layout, row, column), tr, tc);
    }

    [[nodiscard]] Bubble* At(int r, int c) const { return level->GetTile(r, c); }
    // The board as text: one row a line, "X" occupied, "." empty (the spare row left out).
    [[nodiscard]] std::string Occupancy() const {
        std::string out;
        // Reads the row count now and not at drawing time, so a board that has grown since then
        // gives more lines.
        for (int r = 0; r < level->Rows; ++r) {
            for (int c = 0; c < level->RowWidth(r); ++c) out += At(r, c) ? 'X' : '.';
            out += '\n';
        }
        return out;
    }
    // Marks every colour bubble on the board as seen by the camera (a headless run renders
    // nothing, so none would be otherwise).
    void ShowOnScreen() {
        for (const auto& row : level->Tiles) {
            for (Bubble* b : row) {
                // An empty cell gives null here as well, so the checks below pass over empty
                // cells, other kinds of bubble and colour bubbles without a tracker. The tracker
                // sits on the first child, the visual, and not on the bubble itself.
                auto* color = dynamic_cast<ColorBubble*>(b);
                engine::Transform* visual = color ? color->GetTransform()->GetChild(0) : nullptr;
                auto* tracker =
                    visual ? visual->GetSceneObject()->GetComponent<UpdateVisibility>() : nullptr;
                if (tracker) tracker->Visible = true;
            }
        }
    }

    // A position as text, to two decimals, so that lists of them compare and print readably.
    static std::string Spot(engine::Vec3 p) {
        char text[48];
        // Rounding to two decimals absorbs the small errors of float positions, which an exact
        // comparison would report.
        std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x),
                      static_cast<double>(p.y));
        return text;
    }
    // Uses the same format as OutSpots, so an expected cell can be compared with what a pool has
    // handed out.
    [[nodiscard]] std::string CellSpot(int r, int c) const {
        const engine::Vec2 p = LevelUtils::CalculatePosition(layout, r, c);
        return Spot({p.x, p.y, 0});
    }
    // Where the copies of `pool` that are handed out now stand, sorted.
    static std::vector<std::string> OutSpots(const ObjectPool* pool) {
        std::vector<std::string> out;
        if (!pool) return out;
        const engine::Transform* t = pool->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            engine::SceneObject* copy = t->GetChild(i)->GetSceneObject();
            // The copies stay children of their pool, and an active one is one in use.
            if (copy->ActiveSelf()) out.push_back(Spot(copy->GetTransform()->Position()));
        }
        // Sorted as text and not by distance or column, so that the order of the copies in the
        // pool does not matter; a list to compare with has to be sorted the same way.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Steps until every resolution, void chain and scroll is over.
    void Settle(double seconds = 3) { harness.StepSeconds(seconds); }

    static TileInfo TileFor(const std::string& token) {
        const char kind = token[0];
        CoverType cover = CoverType::None;
        // Only "i" is looked for, so any other second letter gives a cloud. The cover matters for
        // the four colours alone; the other kinds ignore it.
        if (token.size() > 1) cover = token[1] == 'i' ? CoverType::Ice : CoverType::Cloud;
        switch (kind) {
            case 'R':
                return BubbleTileInfo{ColorBubbleType::Red, cover};
            case 'G':
                return BubbleTileInfo{ColorBubbleType::Green, cover};
            case 'B':
                return BubbleTileInfo{ColorBubbleType::Blue, cover};
            case 'Y':
                return BubbleTileInfo{ColorBubbleType::Yellow, cover};
            case '#':
                return BlockerTileInfo{BlockerBubbleType::Stone};
            case 'I':
                return BlockerTileInfo{BlockerBubbleType::IronBubble};
            case 'V':
                return BlockerTileInfo{BlockerBubbleType::VoidBubble};
            case 'S':
                return BlockerTileInfo{BlockerBubbleType::StickyBubble};
            case '*':
                return BoosterTileInfo{BoosterBubbleType::Bomb};
            case 'H':
                return BoosterTileInfo{BoosterBubbleType::HorizontalBomb};
            case 'C':
                return BoosterTileInfo{BoosterBubbleType::ColorBomb};
            default:
                return CollectableTileInfo{CollectableBubbleType::Fish};
        }
    }

    // Declared before the board data, so it is built first and destroyed last, after the level and
    // the lists that refer to its objects.
    engine::testing::Harness harness;
    // The pointers from here to the logic are set once in SetUp and stay the same for the whole
    // test; the fixture does not delete them.
    BubblePool* bubblePool = nullptr;
    FxPool* fxPool = nullptr;
    FakeGameScreen* screen = nullptr;
    FakeGameScroll* scroll = nullptr;
    FakePlayerBubbles* player = nullptr;
    FakeGameUi* ui = nullptr;
    FakeComboPopup* combo = nullptr;
    ObjectPool* scoreTexts = nullptr;
    BubbleFactory* factory = nullptr;
    GameLogic* logic = nullptr;

    // Replaced by every Draw together with the members below, so a bubble remembered from an
    // earlier board has to be looked up again.
    std::shared_ptr<Level> level;
    std::shared_ptr<LevelInfo> info;
    ScreenLayoutInfo layout;
    std::shared_ptr<GameLogic::TilePositions> positions;
    std::shared_ptr<GameLogic::LeafList> leaves;
};

}  // namespace game::testing
