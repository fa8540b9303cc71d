#pragma once
// LockedBookAlert: the message a locked book shows when it is tapped on the shelf, saying which
// level unlocks it ("Reach level 6 to unlock this book"). It sits on a dimmed full-screen backdrop
// that takes the presses meant for what lies below, and closes with its OK button or, through its
// template's back-key target, the platform back key.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace stories {

struct BookObject;

class LockedBookAlert : public engine::Component {
public:
    engine::Ref<engine::Label> messageText;

    // What unlocks the book, as the alert says it.
    [[nodiscard]] static std::string MessageFor(const BookObject& book);

    // Shows the book's message.
    void Show(const BookObject& book);
    // Destroys the alert (at the frame's destroy step).
    void Close();
};

}  // namespace stories
