#pragma once
// ReaderExit: the story reader's way back. Leave() returns to the main menu behind the ordinary
// wipe, where the navigation bar reopens the tab the reader was opened from (the shelf, or the
// level map for the level popup's story button). The platform back key ("escape") does the same
// through the reader's back-key target, but only while nothing is open over the reader: with
// anything opened later on the back key's stack, the press closes that instead.
// A request made while a transition runs is dropped by the transition service.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BackKeyTarget;
}

namespace stories {

class ReaderExit : public engine::Component {
public:
    // The reader's own target, set by the scene; its press calls LeaveOnBackKey.
    engine::Ref<engine::BackKeyTarget> backKey;

    // Starts the way back; false when nothing was started.
    bool Leave();
    // Leaves when the reader's target is the topmost one enabled; false (the press is not taken)
    // otherwise or when nothing was started.
    bool LeaveOnBackKey();
};

}  // namespace stories
