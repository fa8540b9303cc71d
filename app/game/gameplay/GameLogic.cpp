#include "app/game/gameplay/GameLogic.h"

#include <string>

#include "app/game/bubbles/Bubble.h"
#include "engine/core/Log.h"

namespace game {
namespace {
std::string NameOf(const Bubble* bubble) {
    return bubble ? bubble->ObjectName() : std::string("none");
}
}  // namespace

void GameLogic::HandleMatches(Bubble* shot, Bubble* touched) {
    engine::Log::Info("Shot " + NameOf(shot) + " touched " + NameOf(touched));
}

void GameLogic::HandleTopRowMatches(Bubble* bubble) {
    engine::Log::Info("Shot " + NameOf(bubble) + " reached the top line");
}

}  // namespace game
