/*
 * Checks the screens shipped with the app and then runs the switcher on them. The first test
 * clones each layout without a document and looks at which names it carries; the second builds a
 * document and a switcher and moves through the screens with presses. The order of the loaded list
 * matters, since the switcher goes to screens by index.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/dictionary/switcher/Dictionaries.h"
#include "app/dictionary/switcher/DictionaryScreens.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/UIDocument.h"
#include "engine/ui/document/VisualElement.h"

namespace dictionary {
namespace {

// The packaged screens: all load, the start screen holds the letter index, every screen but the
// start screen leads home, and together they carry every navigation element.
TEST(DictionaryScreens, PackagedLayoutsLoadAndAreWiredTogether) {
    engine::Harness h;
    auto screens = DictionaryScreens::Load();
    // The loop uses one index for both lists, so it may only run when they are equally long.
    ASSERT_EQ(screens.size(), DictionaryScreens::Paths.size());
    // Collects the names found on at least one screen. A name that several screens share counts
    // once, so the size reaches eight only when none is absent.
    std::set<std::string> seen;
    const char* names[] = {"Frame-485",   "Frame-459",       "Frame-502", "Arrow-Arrow-Left-LG",
                           "Save-Button", "Practice-Button", "Frame-463", "Frame-486"};
    for (size_t i = 0; i < screens.size(); ++i) {
        SCOPED_TRACE(DictionaryScreens::Paths[i]);
        ASSERT_NE(screens[i], nullptr);
        auto tree = screens[i]->CloneTree();
        EXPECT_EQ(tree->Q(Dictionaries::IndexContainer) != nullptr, i == 0);
        if (i > 0) {
            EXPECT_NE(tree->Q("Frame-459"), nullptr);
        }
        for (const char* n : names)
            if (tree->Q(n)) seen.insert(n);
    }
    EXPECT_EQ(seen.size(), std::size(names));
    EXPECT_FALSE(h.Logs().Contains(engine::LogLevel::Warning, ""));
    EXPECT_FALSE(h.Logs().Contains(engine::LogLevel::Error, ""));
}

TEST(DictionaryScreens, TheSwitcherRunsOnThePackagedScreens) {
    engine::Harness h;
    engine::Screen::SetSize(720, 1280);
    h.GetEngine().BeginConstruction();
    engine::SceneObject* object = h.Create("Dictionaries");
    auto* doc = object->AddComponent<engine::UIDocument>();
    auto* d = object->AddComponent<Dictionaries>();
    // Set before construction ends, as the switcher takes its start screen from this list.
    d->screens = DictionaryScreens::Load();
    h.GetEngine().EndConstruction();
    auto click = [&](const char* name) {
        doc->RefreshLayout();
        engine::VisualElement* e = doc->RootVisualElement()->Q(name);
        ASSERT_NE(e, nullptr) << name;
        h.Click(doc->PanelToScreen(e->Layout()).center());
    };
    EXPECT_NE(doc->RootVisualElement()->Q("Dictionary-Start"), nullptr);
    click("Save-Button");
    EXPECT_NE(doc->RootVisualElement()->Q("Dictionary-Saved"), nullptr);
    // The saved screen is index 3, so the arrow, which goes one lower, must bring up the
    // categories at index 2.
    click("Arrow-Arrow-Left-LG");
    EXPECT_NE(doc->RootVisualElement()->Q("Dictionary-Categories"), nullptr);
    click("Frame-459");
    EXPECT_EQ(d->CurrentScreen(), 0);
}

}  // namespace
}  // namespace dictionary
