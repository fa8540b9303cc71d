/*
 * Both ways out end in the same scene load and pass its result on; the back key must first pass a
 * check of the stack.
 */
#include "app/stories/reader/ReaderExit.h"

#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/ui/BackKeyTarget.h"

namespace stories {

bool ReaderExit::Leave() {
    return shell::SceneFlow::Load(shell::SceneNames::MainMenu, shell::SceneLoadWay::LeftWipe);
}

bool ReaderExit::LeaveOnBackKey() {
    const auto& stack = engine::BackKeyTarget::Stack();
    if (!backKey || stack.empty() || stack.back() != backKey.Get()) return false;
    return Leave();
}

}  // namespace stories
