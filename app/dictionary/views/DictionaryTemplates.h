#pragma once
// DictionaryTemplates: the dictionary's templates, registered by path: a sign group (a titled
// grid of buttons, three to a row), a sign button, the category panel and the sign card. Each
// template's references to the others are looked up in the current engine's registry when a copy
// is built, so the four may refer to each other in any order of registration. The panel and the
// card are full-screen canvases of their own, drawn above the tab and above the main menu's
// navigation bar (the card above the panels), so the bar neither covers them nor takes presses
// meant for them; the back key closes the topmost of them.
#include "app/shell/menu/MainMenuScene.h"
#include "engine/core/Template.h"

namespace dictionary {

struct DictionaryTemplates {
    DictionaryTemplates() = delete;

    static constexpr const char* SignGroupPath = "Dictionary/SignGroup";
    static constexpr const char* SignButtonPath = "Dictionary/SignButton";
    static constexpr const char* CategoryCanvasPath = "Dictionary/CategoryCanvas";
    static constexpr const char* SignCanvasPath = "Dictionary/DictionarySignCanvas";

    // Canvas sorting orders of the panels opened from the tab.
    static constexpr int CategoryCanvasOrder = shell::MainMenuScene::BarSortingOrder + 10;
    static constexpr int SignCanvasOrder = shell::MainMenuScene::BarSortingOrder + 20;
    // The largest and smallest font sizes of a sign button's caption and of the card's title,
    // which shrink to fit long names.
    static constexpr int ButtonFontSize = 28;
    static constexpr int ButtonMinFontSize = 16;
    static constexpr int TitleFontSize = 56;
    static constexpr int TitleMinFontSize = 28;

    static void Register(engine::TemplateRegistry& registry);
};

}  // namespace dictionary
