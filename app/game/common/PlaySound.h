#pragma once
// PlaySound: lets scene events (button clicks, animation events) play an effect by name through
// the SoundPlayer facade.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class PlaySound : public engine::Component {
public:
    void Play(std::string_view soundName);
};

}  // namespace game
