#pragma once
// ZanthVideoController: the sign-video panel of sign-video levels. At its creation it looks at
// the level being played ("last_selected_level"): in a sign-video level it takes the video player
// on its own object; in any other level (or when the level has no asset) it switches off its
// parent object, the whole panel, and is never asked for a video. SwitchVideo plays the
// reference clip of a sign from the sign manifest; a sign without a clip leaves the player
// showing nothing until the next one. Main thread only.
#include <string>

#include "app/game/player/ISignVideo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class VideoPlayer;
}

namespace game {

class ZanthVideoController : public engine::Component, public ISignVideo {
public:
    // The panel's player; set at creation in sign-video levels.
    engine::Ref<engine::VideoPlayer> vp;

    // Stops the player, gives it the sign's reference clip (or none) and plays it.
    void SwitchVideo(const std::string& sign) override;

    // The sign last switched to (empty before the first).
    [[nodiscard]] const std::string& CurrentSign() const { return currentSign; }

protected:
    void Awake() override;

private:
    std::string currentSign;
};

}  // namespace game
