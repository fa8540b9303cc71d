#pragma once
// StoriesTemplates: the stories tab's templates, registered by path: a book button (cover, title,
// author, progress bar and a grey filter with a lock caption), the phrase list panel and a
// phrase button. A template's references to the others are looked up in the current engine's
// registry when a copy is built, so they may be registered in any order. The phrase list is a
// full-screen canvas of its own, drawn above the tab.
#include "engine/core/Template.h"

namespace stories {

struct StoriesTemplates {
    StoriesTemplates() = delete;

    static constexpr const char* BookButtonPath = "Stories/BookButton";
    static constexpr const char* PhraseCanvasPath = "Stories/PhraseCanvas";
    static constexpr const char* PhraseButtonPath = "Stories/PhraseButton";

    // Canvas sorting order of the phrase lists opened from the shelf.
    static constexpr int PhraseCanvasOrder = 10;

    static void Register(engine::TemplateRegistry& registry);
};

}  // namespace stories
