#pragma once
// ISignVideo: the sign-video panel as the player's bubbles see it: it plays one sign's reference
// video when a new waiting bubble appears in a sign-video level.
#include <string>

namespace game {

class ISignVideo {
public:
    virtual ~ISignVideo() = default;

    virtual void SwitchVideo(const std::string& sign) = 0;
};

}  // namespace game
