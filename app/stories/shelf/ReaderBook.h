#pragma once
// ReaderBook: the book the story reader opens next. The shelf's read action chooses it before the
// reader's scene loads; it is kept on an object of the persistent scene, so it outlives that load
// and goes with the engine. The reader's scene takes it once; with none chosen (the level popup's
// story button chooses none) the reader opens its scene's own book.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace stories {

struct BookObject;

class ReaderBook : public engine::Component {
public:
    // Makes the book the one the reader opens next (the holder is made on first use).
    static void Choose(std::shared_ptr<const BookObject> book);
    // Hands the chosen book over and forgets it; null when none is chosen.
    [[nodiscard]] static std::shared_ptr<const BookObject> Take();

private:
    static engine::Ref<ReaderBook> instance_;
    std::shared_ptr<const BookObject> book_;
};

}  // namespace stories
