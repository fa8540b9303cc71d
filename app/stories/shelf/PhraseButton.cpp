/*
 * Stores a page's phrase and shows it, with text colour and sprite both following one flag.
 */
#include "app/stories/shelf/PhraseButton.h"

#include <utility>

#include "app/game/common/SpriteSwapper.h"
#include "engine/ui/Label.h"

namespace stories {

void PhraseButton::InitializeButton(std::string text, bool enabled) {
    phraseText = std::move(text);
    engine::Label* label = phraseTextComponent.Get();
    // Read from the member, since the parameter has been moved from.
    if (label) label->text = phraseText;
    if (game::SpriteSwapper* swapper = spriteSwapper.Get()) swapper->SetEnabled(enabled);
    if (label) label->color = enabled ? ReachedColor : NotReachedColor;
}

}  // namespace stories
