#pragma once
// StoriesTemplates: the stories tab's templates, registered by path: a book button (cover, title,
// author, progress bar and a grey filter with a lock caption), the phrase list panel with its
// read button, a phrase button, and the alert of a locked book. A template's references to the
// others are looked up in the current engine's registry when a copy is built, so they may be
// registered in any order. The phrase list is a full-screen canvas of its own, drawn above the tab
// and above the main menu's navigation bar, which it covers; the alert is drawn above both and dims
// them. Either closes on the platform back key, the topmost first.
#include "engine/core/Template.h"

namespace stories {

struct StoriesTemplates {
    StoriesTemplates() = delete;

    static constexpr const char* BookButtonPath = "Stories/BookButton";
    static constexpr const char* PhraseCanvasPath = "Stories/PhraseCanvas";
    static constexpr const char* PhraseButtonPath = "Stories/PhraseButton";
    static constexpr const char* LockedAlertPath = "Stories/LockedBookAlert";

    // Canvas sorting order of the phrase lists opened from the shelf: above the main menu's bar
    // (drawn at 100), so the bar cannot be pressed through a list.
    static constexpr int PhraseCanvasOrder = 105;
    // Canvas sorting order of the locked-book alert: above the main menu's bar (drawn at 100),
    // so the bar cannot be pressed through it.
    static constexpr int LockedAlertOrder = 110;

    static void Register(engine::TemplateRegistry& registry);
};

}  // namespace stories
