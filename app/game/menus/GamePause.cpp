/*
 * Keeps one shared list of holders together with the time scale saved when the first of them
 * arrived. Hold and Release both drop dead entries before they judge whether the list is empty.
 */
#include "app/game/menus/GamePause.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace game {
namespace {

struct PauseState {
    std::vector<engine::Ref<const engine::Component>> holders;
    float scaleBefore = 1;
};

PauseState& State() {
    static PauseState state;
    return state;
}

// Forgets holders that are gone; true when one is left.
bool PruneHolders() {
    auto& holders = State().holders;
    std::erase_if(holders, [](const engine::Ref<const engine::Component>& h) { return !h; });
    return !holders.empty();
}

}  // namespace

void GamePause::Hold(const engine::Component* holder) {
    if (!holder || IsHeldBy(holder)) return;
    PauseState& state = State();
    // The scale is read only while no live holder is left. A second hold that read it would save
    // 0, and the last release would then leave time stopped.
    if (!PruneHolders()) {
        state.scaleBefore = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0);
    }
    state.holders.emplace_back(holder);
}

void GamePause::Release(const engine::Component* holder) {
    PauseState& state = State();
    const size_t before = state.holders.size();
    // A holder being destroyed may already read as gone: it leaves with the other dead entries.
    std::erase_if(state.holders, [holder](const engine::Ref<const engine::Component>& h) {
        return !h || h.Get() == holder;
    });
    // An unchanged size means nothing was removed, so a stray release leaves the scale alone. With
    // two live holders the first release takes the size from 2 to 1 and also ends here.
    if (state.holders.size() == before || !state.holders.empty()) return;
    if (engine::Engine::CurrentOrNull()) engine::Time::SetTimeScale(state.scaleBefore);
}

bool GamePause::IsPaused() {
    return PruneHolders();
}

bool GamePause::IsHeldBy(const engine::Component* holder) {
    if (!holder) return false;
    const auto& holders = State().holders;
    return std::any_of(holders.begin(), holders.end(),
                       [holder](const auto& h) { return h.Get() == holder; });
}

}  // namespace game
