/*
 * Moves the board as its ground row changes, until the top row reaches a limit line near the top
 * of the screen. PerformScroll locks input and waits, UpdateScroll turns the change of ground into
 * rows, and ScrollLevel either shifts everything by that distance or snaps the board to the line
 * and ends scrolling until Reset. The stored cell positions jump to their final values at once
 * while the objects tween towards them. SetGameInfo must supply the board first.
 */
#include "app/game/scroll/GameScroll.h"

#include <utility>

#include "app/game/bubbles/Bubble.h"
#include "app/game/common/GameplayConstants.h"
#include "app/game/level/Level.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float MoveDuration = GameplayConstants::LevelScrollSpeed;

void MoveYBy(engine::Transform* transform, float dy) {
    engine::Tweens::MoveY(transform, dy, MoveDuration)->SetRelative();
}
void MoveYTo(engine::Transform* transform, float y) {
    engine::Tweens::MoveY(transform, y, MoveDuration);
}
}  // namespace

void GameScroll::SetGameInfo(std::shared_ptr<Level> lvl, float tileH,
                             std::shared_ptr<TilePositions> positions, engine::SceneObject* line,
                             std::shared_ptr<LeafList> levelLeaves) {
    level = std::move(lvl);
    tileHeight = tileH;
    tilePositions = std::move(positions);
    topLine = line;
    leaves = std::move(levelLeaves);
    prevLevelGround = level ? level->GetGround() : -1;
    // Later scrolls add to this stored total, so each new board has to start it from zero.
    engine::PreferenceStore::Default().SetFloat(ScrolledHeightKey, 0.0f);
}

void GameScroll::Reset() {
    isScrollDisabled = false;
}

void GameScroll::PerformScroll() {
    // A new request replaces the one still waiting and restarts the delay. No rows are lost, since
    // the change is measured from the ground at the last scroll.
    if (updateScrollCoroutine.IsValid()) StopRoutine(updateScrollCoroutine);
    updateScrollCoroutine = StartRoutine(ScrollAfterDelay());
}

// World y that the top row may not sink below, worked out afresh from the main camera on each
// call. Without a camera it is just minus HeightAdjustment.
float GameScroll::LimitLine() {
    float y = 0;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const float h = static_cast<float>(camera->PixelHeight());
        y = camera->ScreenToWorldPoint({0, GameplayConstants::TopPivotHeight * h, 0}).y;
    }
    return y - GameplayConstants::HeightAdjustment;
}

engine::Routine GameScroll::ScrollAfterDelay() {
    if (IGameScreen* screen = gameScreen.Get()) screen->LockInput();
    co_await engine::WaitForSeconds(ScrollDelay);
    UpdateScroll();
}

void GameScroll::UpdateScroll() {
    // Without a board (a request before the level is set up) there is nothing to follow; the
    // lock must still go, or the player could never shoot again.
    if (isScrollDisabled || !level) {
        Unlock();
        return;
    }
    const int ground = level->GetGround();
    // If the ground goes from row 12 to row 10 this passes -2, which gives a negative distance and
    // moves the board down.
    ScrollLevel(ground - prevLevelGround);
    prevLevelGround = ground;
}

void GameScroll::ScrollLevel(int rows) {
    if (!tilePositions || tilePositions->empty() || tilePositions->front().empty()) {
        // No cell positions means no top row to measure against the limit line.
        Unlock();
        return;
    }
    const float d = tileHeight * static_cast<float>(rows) * GameplayConstants::TileHeightMultiplier;
    AddScrolledHeight(d);
    // The positions move before the test below, because top has to be where the first row would
    // end up, not where it is now.
    for (auto& row : *tilePositions)
        for (engine::Vec2& p : row) p.y += d;

    const float top = tilePositions->front().front().y;
    const float limit = LimitLine();
    // A top row exactly on the line counts as arrived and takes the snapping branch.
    if (top > limit) {
        isScrollDisabled = false;
        for (const auto& row : level->Tiles)
            for (const engine::Ref<Bubble>& cell : row)
                if (Bubble* bubble = cell.Get()) MoveYBy(bubble->GetTransform(), d);
        if (engine::SceneObject* line = topLine.Get()) MoveYBy(line->GetTransform(), d);
        UnlockWhenMovesEnd();
        if (leaves)
            for (const engine::Ref<engine::SceneObject>& leaf : *leaves)
                if (engine::SceneObject* o = leaf.Get()) MoveYBy(o->GetTransform(), d);
    } else if (!isScrollDisabled) {
        FixBubblePositions(top);
        isScrollDisabled = true;
    }
}

// Places the board from the limit line instead of by a distance. temptativePosY is the top row's y
// with the full scroll already added to the stored positions.
void GameScroll::FixBubblePositions(float temptativePosY) {
    const float limit = LimitLine();
    const float step = GameplayConstants::TileHeightMultiplier * tileHeight;
    for (size_t r = 0; r < level->Tiles.size(); ++r) {
        // Each row's y comes from its index: with a limit of 3 and a step of 0.5, row 2 goes to 2.
        const float y = limit - static_cast<float>(r) * step;
        for (const engine::Ref<Bubble>& cell : level->Tiles[r])
            if (Bubble* bubble = cell.Get()) MoveYTo(bubble->GetTransform(), y);
    }
    if (engine::SceneObject* line = topLine.Get())
        MoveYTo(line->GetTransform(), limit + TopLineOffset * tileHeight);
    UnlockWhenMovesEnd();
    if (leaves)
        for (const engine::Ref<engine::SceneObject>& leaf : *leaves)
            if (engine::SceneObject* o = leaf.Get())
                MoveYTo(o->GetTransform(), limit + LeafOffset * tileHeight);

    // ScrollLevel has already added the full distance, so only the correction is added. With a
    // limit of 3 and a tentative top of 2.5 that is 0.5, and a cell at 1.5 ends at 2.
    AddScrolledHeight(limit - temptativePosY);
    // Measured from the top row, so row 0 lands on the limit line exactly, whatever rounding the
    // earlier offsets carried.
    for (auto& row : *tilePositions)
        for (engine::Vec2& p : row) p.y = limit + (p.y - temptativePosY);
}

void GameScroll::AddScrolledHeight(float dy) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    prefs.SetFloat(ScrolledHeightKey, prefs.GetFloat(ScrolledHeightKey, 0.0f) + dy);
}

void GameScroll::UnlockWhenMovesEnd() {
    // The release waits as long as the top line's move but does not ride on it: a line that is
    // missing or destroyed mid-move would otherwise leave the input locked for good.
    engine::SequencePtr seq = engine::Sequence::Create();
    // The callback holds a Ref and checks it, as the component may be gone when the interval ends.
    engine::Ref<GameScroll> self(this);
    seq->AppendInterval(MoveDuration).AppendCallback([self] {
        if (GameScroll* scroll = self.Get()) scroll->Unlock();
    });
    seq->SetTarget(this);
}

void GameScroll::Unlock() {
    if (IGameScreen* screen = gameScreen.Get()) screen->UnlockInput();
}

}  // namespace game
