#pragma once
// PhraseButton: one page's phrase in a phrase list, shown as reached (black text, the enabled
// sprite) or not yet reached (light grey text, the disabled sprite). A display only: it has no
// action of its own.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}
namespace game {
class SpriteSwapper;
}

namespace stories {

class PhraseButton : public engine::Component {
public:
    static constexpr engine::Color ReachedColor{0, 0, 0, 1};
    static constexpr engine::Color NotReachedColor{211.0f / 255, 211.0f / 255, 211.0f / 255, 1};

    std::string phraseText;
    engine::Ref<engine::Label> phraseTextComponent;
    engine::Ref<game::SpriteSwapper> spriteSwapper;

    // Shows the phrase in the state given; missing parts are skipped.
    void InitializeButton(std::string text, bool enabled);
};

}  // namespace stories
