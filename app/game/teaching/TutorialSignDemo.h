#pragma once
// TutorialSignDemo: on a step of the signing tutorial, plays the reference clip of one of the
// level's signs ("last_selected_level", the first sign unless told otherwise) over and over, with
// the sign's display name, so the player sees a sign before making one. A level without that sign
// shows nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class VideoPlayer;
}  // namespace engine

namespace game {

class TutorialSignDemo : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> video;
    engine::Ref<engine::Label> word;
    int signIndex = 0;

protected:
    void Start() override;
};

}  // namespace game
