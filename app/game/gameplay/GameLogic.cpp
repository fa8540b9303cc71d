/*
 * Turns a landed shot into its consequences on the board: it snaps the shot to a free cell,
 * resolves matches, boosters and covers, drops bubbles left floating, and then decides whether the
 * level is won, lost or still running. Control runs from HandleMatches through a snap tween to
 * RunPostShootingLogic, DestroyTiles and timed pops that end in DestroyBubble; a floating check
 * follows and leads to CheckGoals. Most steps are deferred through sequences and coroutines, so
 * they share state such as activePopResolutions, IsBeingDestroyed and currentExplodingBubbles to
 * keep overlapping resolutions apart. SetGameInfo must supply the level before a shot is handled,
 * and StopPlay must run before the board is replaced.
 */
#include "app/game/gameplay/GameLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/game/bubbles/BlockerBubble.h"
#include "app/game/bubbles/BoosterBubble.h"
#include "app/game/bubbles/Bubble.h"
#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/bubbles/CollectableBubble.h"
#include "app/game/bubbles/Falling.h"
#include "app/game/bubbles/Leaf.h"
#include "app/game/bubbles/PurchasableBoosterBubble.h"
#include "app/game/common/GameplayConstants.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/events/EventManager.h"
#include "app/game/gameplay/IScoreText.h"
#include "app/game/gameplay/LevelGoal.h"
#include "app/game/level/Level.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/level/LevelUtils.h"
#include "app/game/systems/FxPool.h"
#include "app/game/systems/ObjectPool.h"
#include "app/game/systems/PooledObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr const char* ExplodeTrigger = "Explode";
constexpr const char* FallingTrigger = "Falling";
constexpr const char* ReleaseTrigger = "Release";
// The cover a factory attaches to a colour bubble is its child 1; the visual is child 0.
constexpr int CoverChildIndex = 1;

// Pushes on the rows around a landing shot: two rows above and two below, the nearer ones harder.
struct NeighbourPush {
    // Added to the landing row as is, without clamping: a shot in row 5 pushes rows 3, 4, 6 and 7,
    // while one in row 0 passes -2 and -1 on to MoveNeighbours.
    int rowOffset;
    float strength;
};
constexpr NeighbourPush NeighbourPushes[] = {{-2, 0.025f}, {-1, 0.05f}, {1, 0.05f}, {2, 0.025f}};

// A bubble that is still on the board (not returned to its pool, not destroyed).
bool IsPresent(const Bubble* bubble) {
    // Pooled bubbles stay allocated after they leave the board, so a non-null pointer proves
    // nothing; the active flag tells the two states apart. This is why removal code falls back to
    // SetActive(false) when an object has no pool to return to.
    return bubble && bubble->GetSceneObject()->ActiveInHierarchy();
}

// The three As... casts trust Kind() to match the real class, since static_cast checks nothing.
// They accept null and return null for null or for another kind, so callers can chain them without
// a check of their own.
ColorBubble* AsColor(Bubble* bubble) {
    return bubble && bubble->Kind() == BubbleKind::Color ? static_cast<ColorBubble*>(bubble)
                                                         : nullptr;
}

BlockerBubble* AsBlocker(Bubble* bubble) {
    return bubble && bubble->Kind() == BubbleKind::Blocker ? static_cast<BlockerBubble*>(bubble)
                                                           : nullptr;
}

BoosterBubble* AsBooster(Bubble* bubble) {
    return bubble && bubble->Kind() == BubbleKind::Booster ? static_cast<BoosterBubble*>(bubble)
                                                           : nullptr;
}

bool IsBlocker(Bubble* bubble, BlockerBubbleType type) {
    BlockerBubble* blocker = AsBlocker(bubble);
    return blocker && blocker->Type == type;
}

bool HasIce(Bubble* bubble) {
    ColorBubble* color = AsColor(bubble);
    return color && color->CoverType == CoverType::Ice;
}

// Measured in the board plane; the z of the first point is ignored.
float Distance(engine::Vec3 from, engine::Vec2 to) {
    const float dx = from.x - to.x;
    const float dy = from.y - to.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Works for lists of raw pointers as well as lists of engine::Ref, because it only needs the
// element to compare equal to a bubble pointer.
template <class T>
bool Contains(const std::vector<T>& list, const Bubble* bubble) {
    return std::any_of(list.begin(), list.end(), [bubble](const T& b) { return b == bubble; });
}

// The first animator at or below the object, when it exists and is active.
engine::Animator* ActiveAnimatorIn(engine::SceneObject* object) {
    if (!object) return nullptr;
    auto* animator = object->GetComponentInChildren<engine::Animator>(true);
    return animator && animator->IsActiveAndEnabled() ? animator : nullptr;
}

// Gives null for a missing object or too few children. Only the upper bound is checked, so the
// index must not be negative.
engine::SceneObject* ChildObject(engine::SceneObject* object, int index) {
    engine::Transform* t = object ? object->GetTransform() : nullptr;
    if (!t || index >= t->ChildCount()) return nullptr;
    return t->GetChild(index)->GetSceneObject();
}

void PlaceAt(ObjectPool* pool, engine::Vec3 position) {
    if (!pool) return;
    if (engine::SceneObject* fx = pool->GetObject()) fx->GetTransform()->SetPosition(position);
}

}  // namespace

GameLogic::GameLogic() : gameState(std::make_unique<game::GameState>()) {}

GameLogic::~GameLogic() = default;

// Level, positions and leaves are shared with the caller, so later edits to the board here are
// visible on both sides. The four sizes are kept only to build the Layout() that LevelUtils uses
// to compute cell positions.
void GameLogic::SetGameInfo(std::shared_ptr<Level> lvl, std::shared_ptr<LevelInfo> lvlInfo,
                            float tileW, float tileH, float totalW, float totalH,
                            std::shared_ptr<TilePositions> positions,
                            std::shared_ptr<LeafList> levelLeaves) {
    level = std::move(lvl);
    levelInfo = std::move(lvlInfo);
    tileWidth = tileW;
    tileHeight = tileH;
    totalWidth = totalW;
    totalHeight = totalH;
    tilePositions = std::move(positions);
    leaves = std::move(levelLeaves);
}

// Also clears the score state and the outcome flags, which StopPlay leaves alone. CheckGoals does
// nothing while GameWon or GameLost is set, so a new level needs both cleared.
void GameLogic::Reset() {
    StopPlay();
    gameState->Reset();
    GameStarted = false;
    GameWon = false;
    GameLost = false;
}

void GameLogic::StopPlay() {
    // Pops, falls, void chains and floating checks of the play that ends: left running they
    // would act on the next board, whose bubbles come from the same pools.
    StopAllRoutines();
    // Reaches the snap, pop and cover sequences because each of them calls SetTarget(this). A new
    // sequence that acts on the board needs the same call, or it will outlive the play.
    engine::Tweens::Kill(this);
    // The coroutines that would have counted these down were just stopped, so the counters have to
    // be zeroed by hand. A leftover value would keep WaitForBoardSettledAndRefreshAvailableColors
    // waiting forever.
    activePopResolutions = 0;
    voidCounter = 0;
    IsChainingVoids = false;
    shouldChainVoids = false;
    newBubbles.clear();
    currentExplodingBubbles.clear();
    lastShotBubble = nullptr;
    lastTouchedBubble = nullptr;
    didBubbleCollideWithTop = false;
}

void GameLogic::EndGame() {
    GameStarted = false;
    if (IPlayerBubbles* player = playerBubbles.Get()) {
        if (engine::ParticleSystem* particles = player->EnergyOrbParticles()) particles->Stop();
    }
}

// The old play is stopped before the screen builds the new board, so no pending pop can touch the
// new bubbles. Input is unlocked last, once the level exists and GameStarted is set.
void GameLogic::RestartGame() {
    StopPlay();
    IGameScreen* screen = gameScreen.Get();
    if (screen) {
        screen->OnGameRestarted();
        screen->InitializeLevel();
    }
    GameStarted = true;
    // Whatever held the input in the previous play (a shot in flight, a scroll, the end of the
    // level) is gone with it.
    if (screen) screen->UnlockInput();
}

// Resumes the same board after an end was declared. Clearing GameLost matters most: CheckGoals
// returns at once while it is set, and the extra shots could then never win or lose the level.
void GameLogic::ContinueGame() {
    GameStarted = true;
    GameWon = false;
    GameLost = false;
    if (IGameScreen* screen = gameScreen.Get()) screen->OnGameContinued();
    if (IPlayerBubbles* player = playerBubbles.Get()) player->OnGameContinued();
}

ScreenLayoutInfo GameLogic::Layout() const {
    return {tileWidth, tileHeight, totalWidth, totalHeight};
}

// Entries whose bubble no longer exists come out as whatever the ref yields, so callers should be
// ready for null elements.
std::vector<Bubble*> GameLogic::NewBubbles() const {
    std::vector<Bubble*> out;
    for (const auto& b : newBubbles) out.push_back(b.Get());
    return out;
}

// ---- Contact and snap -------------------------------------------------------------------------

void GameLogic::HandleMatches(Bubble* shot, Bubble* touched) {
    // Remembers both bubbles for the steps that run after the snap: the shot is a fallback centre
    // for the pop rings and is handed to boosters, and the touched bubble locates the effect of
    // special shots.
    if (!shot || !touched) return;
    lastShotBubble = shot;
    lastTouchedBubble = touched;
    HandleMatches(shot, touched->Row, touched->Column);
}

// Treats the ceiling as if the shot had touched the nearest cell of row 0, then goes through the
// same placement as a normal contact. The collision flag set here must last through the snap,
// because RunPostShootingLogic reads it and clears it at the end.
void GameLogic::HandleTopRowMatches(Bubble* bubble) {
    if (!bubble || !level) return;
    bubble->ForceStop();
    didBubbleCollideWithTop = true;
    lastShotBubble = bubble;
    const engine::Vec3 position = bubble->GetTransform()->Position();
    const int width = level->RowWidth(0);
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < width; ++i) {
        // Precomputed positions are used when row 0 has one for this column; otherwise the
        // position is calculated from the layout, so a missing or short table still gives a
        // result.
        const bool known = tilePositions && !tilePositions->empty() &&
                           i < static_cast<int>((*tilePositions)[0].size());
        const engine::Vec2 cell = known ? (*tilePositions)[0][static_cast<size_t>(i)]
                                        : LevelUtils::CalculatePosition(Layout(), 0, i);
        const float d = Distance(position, cell);
        // A later column wins a tie.
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    HandleMatches(bubble, 0, best);
}

// Picks the free cell nearest to the shot around the touched one. The board is updated at once
// while the bubble is still sliding into place, so the cell is taken before RunPostShootingLogic
// runs at the end of the snap.
void GameLogic::HandleMatches(Bubble* shot, int touchedRow, int touchedColumn) {
    if (!shot || !level) return;
    const engine::Vec3 position = shot->GetTransform()->Position();
    const std::vector<EmptyTileInfo> candidates =
        LevelUtils::GetEmptyNeighbours(*level, touchedRow, touchedColumn, Layout());
    const EmptyTileInfo* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const EmptyTileInfo& candidate : candidates) {
        // Cells above the ceiling do not exist on the board and are never chosen. Between two
        // equally near cells the first in the list wins, because the comparison below is strict.
        if (candidate.Row < 0) continue;
        const float d = Distance(position, candidate.Position);
        if (d < bestDistance) {
            bestDistance = d;
            best = &candidate;
        }
    }
    if (!best) {
        DropUnplaceableShot(shot);
        return;
    }
    const int row = best->Row;
    const int column = best->Column;

    engine::Ref<Bubble> shotRef(shot);
    auto snap = engine::Sequence::Create();
    snap->Append(engine::Tweens::Move(shot->GetTransform(), {best->Position.x, best->Position.y, 0},
                                      SnapDuration));
    // Matching waits until the slide is over. The ref is read again at that moment, as the shot
    // may be gone by then.
    snap->AppendCallback([this, shotRef] {
        if (Bubble* b = shotRef.Get()) RunPostShootingLogic(b);
    });
    snap->SetTarget(this);

    // A shot hung under the lowest row needs a row that does not exist yet. If Rows is 10 and the
    // chosen row is 10, one row is added before the cell is written.
    if (row >= level->Rows) level->AddBottomRow();
    // A settled row always exists after AddBottomRow; the loop guards boards built otherwise.
    while (row >= static_cast<int>(level->Tiles.size())) level->AddBottomRow();
    auto& cells = level->Tiles[static_cast<size_t>(row)];
    // A row may be stored shorter than the chosen column; resizing fills the gap with null cells,
    // which read as empty.
    if (column >= static_cast<int>(cells.size())) cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = shot;
    // Row and Column must agree with the cell just written: ClearCell finds a bubble's cell
    // through them, and the top-row handling tests Row.
    shot->Row = row;
    shot->Column = column;

    IGameScreen* screen = gameScreen.Get();
    if (screen) {
        for (const NeighbourPush& push : NeighbourPushes)
            screen->MoveNeighbours(shot, row + push.rowOffset, push.strength);
    }
    const engine::Vec3 dir = playerBubbles ? playerBubbles->LastShotDir() : engine::Vec3{};
    engine::SequencePtr shake =
        screen ? screen->ShakeBubble(shot, dir, GameplayConstants::BubbleHitStrength) : nullptr;
    // The scroll waits for the shake to finish. This tween does not get SetTarget(this) here, so
    // its callback holds a ref and checks that this object and the scroll still exist. Without a
    // screen or a shake, the scroll starts directly, so it happens in each case.
    if (shake) {
        engine::Ref<GameLogic> self(this);
        shake->OnComplete([self] {
            if (GameLogic* logic = self.Get(); logic && logic->gameScroll)
                logic->gameScroll->PerformScroll();
        });
    } else if (IGameScroll* scroll = gameScroll.Get()) {
        scroll->PerformScroll();
    }
}

void GameLogic::DropUnplaceableShot(Bubble* shot) {
    // Left alone, the shot would hang in the air with the input locked for good: give it back and
    // let the turn end as a shot without effect does.
    engine::Log::Warning("No free cell for the shot " + shot->ObjectName() +
                         "; the shot is dropped");
    shot->ForceStop();
    didBubbleCollideWithTop = false;
    // Read before the shot goes back to its pool, after which the object may be reused.
    const BubbleKind kind = shot->Kind();
    if (!PooledObject::ReturnToPool(shot->GetSceneObject()))
        shot->GetSceneObject()->SetActive(false);
    if (kind == BubbleKind::Special || kind == BubbleKind::PurchasableBooster) {
        if (IPlayerBubbles* player = playerBubbles.Get()) player->OnSpecialBubbleShot();
    }
    // No pop or floating check will follow a dropped shot, so the goals are checked from here.
    // Without this call, a last shot that found no cell would not end the level.
    CheckGoals();
    if (IGameScroll* scroll = gameScroll.Get()) scroll->PerformScroll();
}

// ---- Post-shot logic --------------------------------------------------------------------------

void GameLogic::RunPostShootingLogic(Bubble* shot) {
    // Runs once the shot has settled. A touched booster takes precedence and uses up the shot, so
    // clouds and colour matches are considered only when none fired. Special and purchasable shots
    // are then handled in either case.
    SoundPlayer::PlaySoundFx("Bubble");
    // The +1 here is the counterpart of the -1 that DestroyBubble raises when a bubble leaves row
    // 0.
    if (shot->Row == 0) {
        EventManager::RaiseEvent(TopRowChangedEvent{1});
        LogRemainingTopBubbles();
    }
    if (!ResolveTouchedBoosterBubbles(shot)) {
        ResolveTouchedClouds(shot);
        if (ColorBubble* color = AsColor(shot)) {
            std::vector<Bubble*> group = LevelUtils::GetMatches(*level, *color);
            if (static_cast<int>(group.size()) >= GameplayConstants::NumBubblesNeededForMatch)
                DestroyTiles(group, false, true);
            else
                CheckGoals();
        }
    }
    ObjectPool* energyFx = fxPool ? fxPool->EnergyBubblePool.Get() : nullptr;
    if (shot->Kind() == BubbleKind::Special) {
        DestroyTiles(LevelUtils::GetNeighboursInRadius(*level, *shot, 2), false, false);
        PlaceSpecialShotEffect(energyFx, shot);
        if (IPlayerBubbles* player = playerBubbles.Get()) player->OnSpecialBubbleShot();
    } else if (shot->Kind() == BubbleKind::PurchasableBooster) {
        auto* booster = static_cast<PurchasableBoosterBubble*>(shot);
        // A shot that hit the ceiling touched no bubble, so the last occupied cell of row 0 stands
        // in as the target. With bubbles in columns 1, 4 and 6, the loop ends on the one in column
        // 6.
        if (didBubbleCollideWithTop) {
            lastTouchedBubble = nullptr;
            for (int c = 0; c < level->RowWidth(0); ++c) {
                if (Bubble* b = level->GetTile(0, c)) lastTouchedBubble = b;
            }
        }
        DestroyTiles(booster->Resolve(*level, booster, lastTouchedBubble.Get()), false, false);
        // Read before DestroyBubble gives the booster back to its pool.
        const bool horizontal = booster->Type == PurchasableBoosterBubbleType::HorizontalBomb;
        DestroyBubble(booster, true);
        ObjectPool* pool =
            horizontal && fxPool
                ? fxPool->GetBoosterBubbleParticlePool(BoosterBubbleType::HorizontalBomb)
                : energyFx;
        PlaceSpecialShotEffect(pool, booster);
        if (IPlayerBubbles* player = playerBubbles.Get()) player->OnSpecialBubbleShot();
    }
    // Cleared only now, because PlaceSpecialShotEffect and the target choice above depend on it.
    // If it stayed set, the next ordinary contact would be treated as a ceiling hit.
    didBubbleCollideWithTop = false;
}

void GameLogic::PlaceSpecialShotEffect(ObjectPool* pool, Bubble* shot) {
    Bubble* at = didBubbleCollideWithTop ? shot : lastTouchedBubble.Get();
    // A shot that never touched a bubble takes effect where it landed.
    if (!at) at = shot;
    PlaceAt(pool, at->GetTransform()->Position());
}

// Fires every booster next to the shot, not just the first, and destroys the shot once after the
// loop so that each Resolve call still sees it on the board. Returns whether at least one fired.
bool GameLogic::ResolveTouchedBoosterBubbles(Bubble* shot) {
    bool fired = false;
    for (Bubble* neighbour : LevelUtils::GetNeighbours(*level, *shot)) {
        BoosterBubble* booster = AsBooster(neighbour);
        if (!booster) continue;
        fired = true;
        DestroyTiles(booster->Resolve(*level, shot), false, false);
    }
    if (fired) DestroyBubble(shot, true);
    return fired;
}

void GameLogic::ResolveTouchedClouds(Bubble* shot) {
    for (Bubble* neighbour : LevelUtils::GetNeighbours(*level, *shot)) {
        ColorBubble* color = AsColor(neighbour);
        if (color && color->CoverType == CoverType::Cloud) RemoveCover(color->GetSceneObject());
    }
}

// ---- Resolutions ------------------------------------------------------------------------------

void GameLogic::DestroyTiles(const std::vector<Bubble*>& tiles, bool fall, bool transformVoids) {
    // Starts one resolution. With fall set, the bubbles drop immediately and the goals are checked
    // here. Otherwise they pop one after another, and the goal check comes later through the
    // floating check. An empty list returns before anything is counted, so it triggers neither.
    if (tiles.empty() || !level) return;
    // Counts pop resolutions whose floating check has not finished; RemoveFloatingBubblesCoroutine
    // takes the one back. Code that waits for a settled board relies on the two staying paired.
    if (!fall) ++activePopResolutions;
    if (IPlayerBubbles* player = playerBubbles.Get()) player->FillEnergyOrb();
    // Replaced, not extended, so IsExploding answers for the latest resolution only.
    currentExplodingBubbles.assign(tiles.begin(), tiles.end());
    std::vector<Bubble*> toPop;
    if (fall) {
        for (Bubble* b : tiles) DestroyBubbleFalling(b);
    } else {
        toPop = tiles;
    }
    const std::vector<Bubble*> ordered = SimulatedRingExplodeBubbles(toPop);
    RingExplodeBubbles(ordered, transformVoids);
    if (fall) {
        CheckGoals();
        if (IGameScroll* scroll = gameScroll.Get()) scroll->PerformScroll();
    } else if (ordered.empty()) {
        RemoveFloatingBubbles();
    }
}

// Orders the bubbles by distance from the shot, ring by ring, so that the explosion spreads
// outwards. It consumes its argument: each bubble found on a ring is erased from it, and those
// left after MaxRings rings are logged and are not part of the result.
std::vector<Bubble*> GameLogic::SimulatedRingExplodeBubbles(std::vector<Bubble*>& bubbles) {
    std::vector<Bubble*> ordered;
    if (bubbles.empty()) return ordered;
    Bubble* centre = playerBubbles ? playerBubbles->LastShotBubble() : nullptr;
    if (!centre) centre = lastShotBubble.Get();
    // Without any shot to centre on, the first bubble of the list is the centre.
    if (!centre) centre = bubbles.front();
    for (int radius = 0; radius < MaxRings && !bubbles.empty(); ++radius) {
        for (Bubble* ringBubble : LevelUtils::GetRing(*level, *centre, radius)) {
            // A list naming a bubble twice hands it over once: a second turn in the same
            // resolution would take a bubble that its ice saved in the first.
            const auto before = bubbles.size();
            std::erase(bubbles, ringBubble);
            if (bubbles.size() != before) ordered.push_back(ringBubble);
        }
    }
    if (!bubbles.empty()) {
        engine::Log::Warning(RingsExhaustedLog);
        engine::Log::Warning(std::to_string(bubbles.size()));
        for (const Bubble* b : bubbles) {
            engine::Log::Warning(b ? b->ObjectName() + " (" + std::to_string(b->Row) + ", " +
                                         std::to_string(b->Column) + ")"
                                   : std::string("null"));
        }
    }
    return ordered;
}

void GameLogic::RingExplodeBubbles(const std::vector<Bubble*>& bubbles, bool transformVoids) {
    const int n = static_cast<int>(bubbles.size());
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    // Counts the bubbles handed over for popping, including iced ones that will only lose their
    // cover.
    prefs.SetInt(BubblesPoppedKey, prefs.GetInt(BubblesPoppedKey, 0) + n);
    // The popup needs at least five bubbles: 4 shows nothing, 5 shows the banner with the number
    // 5.
    if (n > 4) {
        if (engine::SceneObject* banner = comboPopup.Get()) {
            if (auto* popup = banner->GetComponent<IComboPopup>()) popup->ShowComboPopup(n);
            banner->SetActive(true);
        }
    }
    // Each bubble has its own sequence, offset by its index. With three bubbles, the pops start at
    // 0, 1 and 2 times PopInterval, and each destroyable one is removed PopToDestroyDelay after
    // its start.
    for (int i = 0; i < n; ++i) {
        engine::Ref<Bubble> bubble(bubbles[static_cast<size_t>(i)]);
        auto seq = engine::Sequence::Create();
        seq->AppendInterval(static_cast<float>(i) * PopInterval);
        if (bubble && bubble->CanBeDestroyed()) {
            // An iced bubble skips the explode animation because it survives this hit; it still
            // reaches DestroyBubble, which takes off the ice.
            if (AsColor(bubble.Get()) && !HasIce(bubble.Get())) {
                seq->AppendCallback([bubble] {
                    Bubble* b = bubble.Get();
                    if (!b) return;
                    b->Explode();
                    if (engine::Animator* a = ActiveAnimatorIn(ChildObject(b->GetSceneObject(), 0)))
                        a->SetTrigger(ExplodeTrigger);
                });
            }
            seq->AppendInterval(PopToDestroyDelay);
            seq->AppendCallback(
                [this, bubble, transformVoids] { DestroyBubble(bubble.Get(), transformVoids); });
        }
        // Only the last sequence carries the follow-up work, so it happens once per resolution. It
        // is added outside the CanBeDestroyed block, so it runs even when the last bubble is
        // indestructible.
        if (i == n - 1) {
            seq->AppendCallback([this] { RemoveFloatingBubbles(); });
            seq->AppendCallback([this] {
                if (IGameScroll* scroll = gameScroll.Get()) scroll->PerformScroll();
            });
            seq->AppendCallback([this] { StartVoidChainWhenDue(); });
        }
        seq->SetTarget(this);
    }
}

// Removes one bubble with its side effects on leaves, stones, voids, score and goals. Ice is the
// exception: the first hit strips the cover and leaves the bubble on the board, and a later hit
// destroys it.
void GameLogic::DestroyBubble(Bubble* bubble, bool transformVoids) {
    if (!IsPresent(bubble) || bubble->IsBeingDestroyed || !level) return;
    // Set before any side effect, since a booster or a queued pop can lead back to the same
    // bubble; the guard above then stops the second pass.
    bubble->IsBeingDestroyed = true;
    const bool ice = HasIce(bubble);

    // An iced bubble stays in row 0, so neither the top-row count nor the leaf changes.
    // DestroyLeaf empties the slot, so a leaf is collected only once.
    if (bubble->Row == 0 && !ice) {
        EventManager::RaiseEvent(TopRowChangedEvent{-1});
        LogRemainingTopBubbles();
        const int column = bubble->Column;
        if (leaves && column >= 0 && column < static_cast<int>(leaves->size()) &&
            (*leaves)[static_cast<size_t>(column)]) {
            DestroyLeaf(column);
            EventManager::RaiseEvent(LeavesCollectedEvent{1});
        }
    }

    if (ColorBubble* color = AsColor(bubble)) {
        if (ice) {
            RemoveCover(color->GetSceneObject());
            // RemoveCover has already set the cover type to None. Without resetting this flag, the
            // guard at the top would make the bubble impossible to destroy later.
            color->IsBeingDestroyed = false;
            return;
        }
        DestroyStones(color);
        if (color->CoverType == CoverType::Cloud) RemoveCover(color->GetSceneObject());
        if (transformVoids) {
            const std::vector<Bubble*> created = TransformVoidBubbles(color);
            for (Bubble* b : created) {
                if (!Contains(newBubbles, b)) newBubbles.emplace_back(b);
            }
            for (Bubble* b : created) {
                // One match among the new bubbles is enough to request a chain. It is only flagged
                // here; StartVoidChainWhenDue acts on it after the last pop of the resolution.
                if (ColorBubble* c = AsColor(b);
                    c && static_cast<int>(LevelUtils::GetMatches(*level, *c).size()) >=
                             GameplayConstants::NumBubblesNeededForMatch) {
                    shouldChainVoids = true;
                }
            }
        }
        EventManager::RaiseEvent(BubblesCollectedEvent{color->Type, 1});
        SoundPlayer::PlaySoundFx("Explode");
    }

    if (bubble->CanBeDestroyed()) bubble->ShowExplosionFx(fxPool.Get());

    if (BoosterBubble* booster = AsBooster(bubble)) {
        std::vector<Bubble*> tiles = booster->Resolve(*level, lastShotBubble.Get());
        // Bubbles of the current resolution already have their own pop queued, so only the
        // additional ones form the booster's resolution. If none remain, DestroyTiles returns
        // without starting one.
        std::erase_if(tiles, [this](Bubble* b) { return IsExploding(b); });
        DestroyTiles(tiles, false, true);
        switch (booster->Type) {
            case BoosterBubbleType::Bomb:
                SoundPlayer::PlaySoundFx("Bomb");
                break;
            case BoosterBubbleType::HorizontalBomb:
                SoundPlayer::PlaySoundFx("BombHorizontal");
                break;
            case BoosterBubbleType::ColorBomb:
                SoundPlayer::PlaySoundFx("ColorBomb");
                break;
        }
    }

    // Comes after the booster's Resolve, which therefore still finds the booster in its cell.
    ClearCell(bubble);
    if (!PooledObject::ReturnToPool(bubble->GetSceneObject()))
        bubble->GetSceneObject()->SetActive(false);
    OnBubbleExploded(bubble);
}

// Takes a floating bubble off the board without the side effects of a pop: no stones, voids or
// covers are touched. Sticky blockers are the exception and go through the normal destruction.
void GameLogic::DestroyBubbleFalling(Bubble* bubble) {
    if (!IsPresent(bubble) || bubble->IsBeingDestroyed) return;
    if (IsBlocker(bubble, BlockerBubbleType::StickyBubble)) {
        DestroyBubble(bubble, true);
        SoundPlayer::PlaySoundFx("Sticky");
        return;
    }
    // A falling bubble has left the board: a pop still queued for it must not take it again.
    bubble->IsBeingDestroyed = true;
    ClearCell(bubble);
    // A bubble with a Falling component is handed to it and not returned to the pool here; one
    // without it disappears at once.
    if (auto* falling = bubble->GetComponent<Falling>()) {
        falling->Fall();
    } else if (!PooledObject::ReturnToPool(bubble->GetSceneObject())) {
        bubble->GetSceneObject()->SetActive(false);
    }
    OnBubbleExploded(bubble);
    if (ColorBubble* color = AsColor(bubble))
        EventManager::RaiseEvent(BubblesCollectedEvent{color->Type, 1});
}

// Shared scoring for popped and fallen bubbles. Voids replaced by TransformVoidBubbles and bubbles
// that only lose their ice do not come through here and earn no points. Without a config the
// points are 0, but the display is still refreshed.
void GameLogic::OnBubbleExploded(Bubble* bubble) {
    if (bubble->Kind() == BubbleKind::Collectable) {
        EventManager::RaiseEvent(
            CollectablesCollectedEvent{static_cast<CollectableBubble*>(bubble)->Type, 1});
    }
    const int points = gameConfig ? gameConfig->DefaultBubbleScore : 0;
    gameState->Score += points;
    if (IGameUi* ui = gameUi.Get()) ui->UpdateScore(gameState->Score);
    if (ObjectPool* pool = scoreTextPool.Get()) {
        if (engine::SceneObject* label = pool->GetObject()) {
            label->GetTransform()->SetPosition(bubble->GetTransform()->Position());
            if (auto* text = label->GetComponent<IScoreText>()) text->Initialize(points);
        }
    }
}

// The cover stops counting at once, while its visual goes away after a short animation. Clearing
// the type first also makes a second call during the delay return early.
void GameLogic::RemoveCover(engine::SceneObject* bubbleObject) {
    auto* color = bubbleObject ? bubbleObject->GetComponent<ColorBubble>() : nullptr;
    if (!color) return;
    const CoverType kind = color->CoverType;
    if (kind == CoverType::None) return;
    // Kept now because the bubble may have moved or gone back to its pool by the time the
    // particles appear.
    const engine::Vec3 position = bubbleObject->GetTransform()->Position();
    color->CoverType = CoverType::None;
    SoundPlayer::PlaySoundFx(kind == CoverType::Ice ? "Ice" : "Cloud");
    engine::Ref<engine::SceneObject> cover(ChildObject(bubbleObject, CoverChildIndex));
    engine::Ref<ColorBubble> owner(color);
    auto seq = engine::Sequence::Create();
    seq->AppendCallback([cover] {
        engine::SceneObject* c = cover.Get();
        auto* animator = c ? c->GetComponent<engine::Animator>() : nullptr;
        if (animator && animator->IsActiveAndEnabled()) animator->SetTrigger(ExplodeTrigger);
    });
    seq->AppendInterval(CoverRemovalDelay);
    seq->AppendCallback([this, cover, owner, kind, position] {
        if (FxPool* fx = fxPool.Get()) PlaceAt(fx->GetCoverParticlePool(kind), position);
        // A bubble given back during the delay gave its cover back with it, and the pool may
        // have handed that cover to another bubble since: only a cover still hanging, uncovered
        // by then, on the bubble it was taken from is given back here.
        engine::SceneObject* c = cover.Get();
        ColorBubble* b = owner.Get();
        if (c && b && b->CoverType == CoverType::None &&
            c->GetTransform()->Parent() == b->GetTransform())
            PooledObject::ReturnToPool(c);
    });
    seq->SetTarget(this);
}

// Breaks the stones next to a popped colour bubble. The neighbours are gathered before the first
// is destroyed, since destroying one empties its cell. Stones that belong to the current
// resolution are left to their own queued pop.
void GameLogic::DestroyStones(Bubble* bubble) {
    std::vector<Bubble*> around;
    for (Bubble* neighbour : LevelUtils::GetNeighbours(*level, *bubble)) {
        if (!IsExploding(neighbour) && !Contains(around, neighbour)) around.push_back(neighbour);
    }
    for (Bubble* b : around) {
        if (!IsBlocker(b, BlockerBubbleType::Stone)) continue;
        DestroyBubble(b, true);
        SoundPlayer::PlaySoundFx("Stone");
    }
}

// Turns the voids next to a popped bubble into bubbles of its colour and returns the new ones. The
// argument must be a ColorBubble, as the cast is unchecked; the call in DestroyBubble passes one.
std::vector<Bubble*> GameLogic::TransformVoidBubbles(Bubble* bubble) {
    auto* destroyed = static_cast<ColorBubble*>(bubble);
    std::vector<Bubble*> voids;
    for (Bubble* neighbour : LevelUtils::GetNeighbours(*level, *bubble)) {
        BlockerBubble* blocker = AsBlocker(neighbour);
        if (!blocker) continue;
        engine::Log::Info("Void check: " + blocker->ObjectName() + " at (" +
                          std::to_string(blocker->Row) + ", " + std::to_string(blocker->Column) +
                          ")");
        if (blocker->Type == BlockerBubbleType::VoidBubble && !Contains(voids, blocker) &&
            !IsExploding(blocker)) {
            voids.push_back(blocker);
        }
    }
    std::vector<Bubble*> created;
    BubbleFactory* factory = bubbleFactory.Get();
    for (Bubble* v : voids) {
        engine::SceneObject* object =
            factory ? factory->CreateColorBubble(destroyed->Type) : nullptr;
        auto* fresh = object ? object->GetComponent<ColorBubble>() : nullptr;
        if (!fresh) continue;
        // The new bubble takes the cell and position of the void. All of them are placed before
        // the loop below returns any void to its pool, so the positions come from voids still on
        // the board.
        fresh->Row = v->Row;
        fresh->Column = v->Column;
        fresh->GameLogic = this;
        object->GetTransform()->SetPosition(v->GetTransform()->Position());
        created.push_back(fresh);
        level->Tiles[static_cast<size_t>(v->Row)][static_cast<size_t>(v->Column)] = fresh;
    }
    for (Bubble* v : voids) {
        // The void's cell already holds its successor; the void only leaves the board.
        v->IsBeingDestroyed = true;
        if (!PooledObject::ReturnToPool(v->GetSceneObject())) v->GetSceneObject()->SetActive(false);
        v->ShowExplosionFx(fxPool.Get());
        SoundPlayer::PlaySoundFx("Void");
    }
    return created;
}

// Accepts a column without a leaf and does nothing for it, as it does for one outside the list.
void GameLogic::DestroyLeaf(int column) {
    if (!leaves || column < 0 || column >= static_cast<int>(leaves->size())) return;
    engine::SceneObject* leafObject = (*leaves)[static_cast<size_t>(column)].Get();
    if (!leafObject) return;
    if (auto* animator = leafObject->GetComponent<engine::Animator>())
        animator->SetTrigger(ReleaseTrigger);
    if (auto* leaf = leafObject->GetComponent<Leaf>()) leaf->Destroy();
    (*leaves)[static_cast<size_t>(column)] = nullptr;
    SoundPlayer::PlaySoundFx("Leaf");
}

// ---- Void chains ------------------------------------------------------------------------------

void GameLogic::StartVoidChainWhenDue() {
    // The request flag is consumed here, so one resolution starts at most one chain. Input is
    // locked for the duration of the chain, and voidCounter records how many are running.
    if (!shouldChainVoids) return;
    IsChainingVoids = true;
    shouldChainVoids = false;
    if (IGameScreen* screen = gameScreen.Get()) screen->LockInput();
    ++voidCounter;
    StartRoutine(ChainVoids());
}

engine::Routine GameLogic::ChainVoids() {
    co_await engine::WaitForSeconds(GameplayConstants::VoidChainSpeed);
    std::vector<Bubble*> processed;
    // Works on a copy, because destroying bubbles can add to newBubbles.
    const BubbleRefs waiting = newBubbles;
    for (const engine::Ref<Bubble>& ref : waiting) {
        ColorBubble* start = AsColor(ref.Get());
        // A new bubble already taken by another resolution is no longer on the board.
        if (!IsPresent(start) || start->IsBeingDestroyed || !level) continue;
        const std::vector<Bubble*> group = LevelUtils::GetMatches(*level, *start);
        std::vector<Bubble*> fresh;
        for (Bubble* b : group) {
            // Several new bubbles often share one group. With two of them in a group of five, the
            // first finds five fresh bubbles and the second finds none, so the group is resolved
            // once.
            if (!Contains(processed, b)) fresh.push_back(b);
        }
        processed.insert(processed.end(), group.begin(), group.end());
        if (static_cast<int>(fresh.size()) >= GameplayConstants::NumBubblesNeededForMatch)
            DestroyTiles(fresh, false, true);
    }
    // Emptied before the final delay, so bubbles created by the pops just queued are collected for
    // the next chain and not lost with this one.
    newBubbles.clear();
    co_await engine::WaitForSeconds(GameplayConstants::VoidChainFinishDelay);
    --voidCounter;
    // Only the last running chain releases the input. If two overlap, the first to finish lowers
    // the count from 2 to 1 and the lock stays; the second brings it to 0 and unlocks.
    if (voidCounter == 0) {
        IsChainingVoids = false;
        if (IGameScreen* screen = gameScreen.Get()) screen->UnlockInput();
    }
}

// ---- Floating groups --------------------------------------------------------------------------

void GameLogic::RemoveFloatingBubbles() {
    StartRoutine(RemoveFloatingBubblesCoroutine());
}

// Finds the groups cut off from the board, plays their animation, waits, and then lets them fall.
// A goal check follows either way: through DestroyTiles for falling bubbles, or directly after one
// frame when nothing floats.
engine::Routine GameLogic::RemoveFloatingBubblesCoroutine() {
    BubbleRefs toDrop;
    if (level) {
        for (const std::vector<Bubble*>& island : LevelUtils::FindFloatingIslands(*level)) {
            // A sticky blocker keeps its group in place, but only with company: a sticky bubble
            // plus one other stays, whereas a sticky bubble alone is dropped.
            const bool held =
                island.size() >= 2 && std::any_of(island.begin(), island.end(), [](Bubble* b) {
                    return IsBlocker(b, BlockerBubbleType::StickyBubble);
                });
            if (!held) toDrop.insert(toDrop.end(), island.begin(), island.end());
        }
    }
    for (const engine::Ref<Bubble>& ref : toDrop) {
        Bubble* b = ref.Get();
        if (BlockerBubble* blocker = AsBlocker(b)) {
            if (blocker->Type != BlockerBubbleType::IronBubble)
                blocker->ShowExplosionFx(fxPool.Get());
        } else if (AsColor(b)) {
            if (engine::Animator* a = ActiveAnimatorIn(b->GetSceneObject()))
                a->SetTrigger(FallingTrigger);
        }
    }
    if (!toDrop.empty()) {
        co_await engine::WaitForSeconds(GameplayConstants::FloatingIslandsRemovalDelay);
        std::vector<Bubble*> falling;
        // The refs are read again after the wait, since other work may have removed some of these
        // bubbles in the meantime.
        for (const engine::Ref<Bubble>& ref : toDrop) {
            if (Bubble* b = ref.Get()) falling.push_back(b);
        }
        DestroyTiles(falling, true, true);
    } else {
        co_await engine::NextFrame();
        CheckGoals();
    }
    // Settles the count raised by DestroyTiles, only after the fall has been started. The test
    // keeps the counter from going negative when a check was started without a counted resolution.
    if (activePopResolutions > 0) --activePopResolutions;
}

// ---- End of shot ------------------------------------------------------------------------------

void GameLogic::CheckGoals() {
    // The outcome is decided once. Several resolutions can end after the winning or losing shot
    // and each may call this method, so without this test the popups could open repeatedly.
    if (GameWon || GameLost) return;
    static const std::vector<LevelGoal> noGoals;
    const std::vector<LevelGoal>& goals = levelInfo ? levelInfo->Goals : noGoals;
    IPlayerBubbles* player = playerBubbles.Get();
    const int left = player ? player->NumBubblesLeft() : 0;
    if (!AreComplete(goals, *gameState)) {
        // Unmet goals lose the level only when no shot remains. With 1 bubble left the player is
        // asked whether it can still be shot; with no player object the count is 0 and the level
        // is lost.
        if (left > 1 || (player && player->HasBubblesLeftToShoot())) return;
        GameLost = true;
        EndGame();
        // The popup routine is started on the screen's component and not on this object, whose own
        // routines StopPlay ends.
        if (IGameScreen* screen = gameScreen.Get())
            gameScreen.GetComponent()->StartRoutine(screen->OpenLosePopupAsync());
        return;
    }
    GameWon = true;
    EndGame();
    StoreProgression();
    IGameScreen* screen = gameScreen.Get();
    // With shots to spare, the end-of-game sequence plays first; with 1 or 0 left, the win popup
    // opens directly.
    if (left > 1) {
        if (screen) screen->OpenLevelCompletedAnimation();
        if (player) player->PlayEndOfGameSequence();
    } else if (screen) {
        gameScreen.GetComponent()->StartRoutine(screen->OpenWinPopupAsync());
    }
}

// Winning a level other than the stored frontier, or having no level info, leaves NextLevelKey
// unchanged.
void GameLogic::StoreProgression() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    // 0 (never stored) and 1 both stand for the first level.
    const int frontier = std::max(prefs.GetInt(NextLevelKey, 0), 1);
    if (levelInfo && levelInfo->Number == frontier) {
        prefs.SetInt(NextLevelKey, frontier + 2);
        prefs.SetInt(UnlockedNextLevelKey, 2);
    } else {
        prefs.SetInt(UnlockedNextLevelKey, 0);
    }
}

engine::Routine GameLogic::WaitForBoardSettledAndRefreshAvailableColors() {
    // Three conditions must clear together: the input lock, void chains and pop resolutions. They
    // are tested again each frame, as a finishing resolution may start another one.
    while ((gameScreen && gameScreen->IsInputLocked()) || IsChainingVoids ||
           activePopResolutions > 0) {
        co_await engine::NextFrame();
    }
    co_await engine::EndOfFrame();
    // Looked up after the waiting, not before, because the factory or the level may have changed
    // meanwhile.
    if (BubbleFactory* factory = bubbleFactory.Get(); factory && level)
        factory->PostLevelInitialize(*level);
}

// ---- Helpers ----------------------------------------------------------------------------------

bool GameLogic::IsExploding(const Bubble* bubble) const {
    return Contains(currentExplodingBubbles, bubble);
}

void GameLogic::ClearCell(const Bubble* bubble) {
    const int row = bubble->Row;
    const int column = bubble->Column;
    if (row < 0 || row >= static_cast<int>(level->Tiles.size())) return;
    auto& cells = level->Tiles[static_cast<size_t>(row)];
    if (column < 0 || column >= static_cast<int>(cells.size())) return;
    // Clears the cell only if it still holds this bubble; a successor already placed there is
    // kept.
    if (cells[static_cast<size_t>(column)] == bubble) cells[static_cast<size_t>(column)] = nullptr;
}

void GameLogic::LogRemainingTopBubbles() const {
    engine::Log::Info(RemainingTopBubblesLog + std::to_string(gameState->RemainingTopBubbles));
}

}  // namespace game
