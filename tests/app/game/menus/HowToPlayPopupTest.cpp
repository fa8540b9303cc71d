/*
 * Walks the how-to-play popup through its pages and checks that clip, caption and lit dot move
 * together. The page set follows the level number stored in the preferences before the popup
 * opens, so OpenFor writes that first. The remaining helpers reduce the popup's state to plain
 * strings and flags that compare directly with the template's lists. A last test covers leaving
 * the popup over a running game, whose input was locked beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "app/game/menus/HowToPlayPopup.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Label.h"

namespace game::test {
namespace {

class HowToPlayTest : public ::testing::Test {
protected:
    HowToPlayPopup* OpenFor(BaseScreen* screen, int level) {
        w.h.Prefs().SetInt("last_selected_level", level);
        return w.Open<HowToPlayPopup>(screen, MenuPopupTemplates::HowToPlayPopupPath);
    }

    // The clip the player holds, relative to the asset root, without its extension.
    static std::string ClipOf(const HowToPlayPopup* popup) {
        // The player's clip has an absolute path, while the template lists are relative and carry
        // no extension; both are stripped here so that the two compare equal.
        const auto& clip = popup->video->clip;
        if (!clip) return "";
        return std::filesystem::relative(clip->Path(), engine::Resources::Root())
            .replace_extension()
            .string();
    }

    // Which of the shown dots are lit.
    static std::vector<bool> Lit(const HowToPlayPopup* popup) {
        std::vector<bool> lit;
        // Hidden dots are skipped, so the result's length is the number of shown dots and a
        // comparison with LitAt checks that count as well.
        for (const auto& dot : popup->dots)
            if (dot->ActiveSelf()) lit.push_back(MenuWorld::ShowsOn(dot.Get()));
        return lit;
    }

    static std::vector<std::string> Strings(const auto& texts) {
        return {texts.begin(), texts.end()};
    }

    // Expected dots with exactly one lit: page 1 of 3 gives off, on, off. The page must be below
    // the page count, as the index is unchecked.
    static std::vector<bool> LitAt(size_t page, size_t pages) {
        std::vector<bool> lit(pages, false);
        lit[page] = true;
        return lit;
    }

    MenuWorld w;
};

TEST_F(HowToPlayTest, PagesThroughTheSetOfTheLevelsKind) {
    struct Case {
        int level;
        bool signing;
    };
    // Level 1 is a regular level, 2 a signing one; 0 names no level, so the regular set shows.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{0, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        HowToPlayPopup* popup = OpenFor(w.plainScreen, c.level);
        EXPECT_EQ(popup->isZanthAI, c.signing);
        const std::vector<std::string> clips = c.signing
                                                   ? Strings(MenuPopupTemplates::SigningClips)
                                                   : Strings(MenuPopupTemplates::RegularClips);
        const std::vector<std::string> captions =
            c.signing ? Strings(MenuPopupTemplates::SigningDescriptions)
                      : Strings(MenuPopupTemplates::RegularDescriptions);
        const size_t pages = clips.size();
        // The regular set has one page fewer: its last dot is hidden.
        EXPECT_EQ(popup->dots.back()->ActiveSelf(), c.signing);
        // Each round checks its page and then steps forward, the last page included. That final
        // step is the one that must leave the popup where it is.
        for (size_t page = 0; page < pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            EXPECT_EQ(popup->currentVid, static_cast<int>(page));
            EXPECT_EQ(ClipOf(popup), clips[page]);
            EXPECT_TRUE(popup->video->IsPlaying());
            EXPECT_EQ(popup->descriptionText->text, captions[page]);
            EXPECT_EQ(Lit(popup), LitAt(page, pages));
            popup->ProgressVideo();
        }
        // Past the last page nothing moves; back to the first page, and no further.
        EXPECT_EQ(popup->currentVid, static_cast<int>(pages - 1));
        EXPECT_EQ(ClipOf(popup), clips[pages - 1]);
        // Going back takes pages - 1 steps; two more are made to press against the first page.
        // With 3 pages that is 4 calls where 2 would do.
        for (size_t i = 0; i < pages + 1; ++i) popup->RegressVideo();
        EXPECT_EQ(popup->currentVid, 0);
        EXPECT_EQ(ClipOf(popup), clips[0]);
        EXPECT_EQ(popup->descriptionText->text, captions[0]);
        EXPECT_EQ(Lit(popup), LitAt(0, pages));
        // Closing takes time, so the popup gets 0.6 seconds to go before the next case opens its
        // own.
        popup->OnContinueButtonPressed();
        w.h.StepSeconds(0.6);
    }
}

// The counter is subscribed in the callback handed to Open, and must still be 0 after opening,
// paging and closing.
TEST_F(HowToPlayTest, ContinueUnlocksTheGamesInputAndClosesWithoutEverRaisingOnOpen) {
    GameScreen* screen = w.MakeGameScreen();
    int opened = 0;
    w.h.Prefs().SetInt("last_selected_level", 1);
    screen->LockInput();  // as the header button does
    HowToPlayPopup* popup = w.Open<HowToPlayPopup>(
        screen, MenuPopupTemplates::HowToPlayPopupPath,
        [&opened](HowToPlayPopup* p) { p->OnOpen.Subscribe([&opened] { ++opened; }); });
    w.Settle();
    w.Press(popup, "NextButton");
    EXPECT_EQ(popup->currentVid, 1);
    w.Press(popup, "ContinueButton");
    EXPECT_FALSE(screen->IsInputLocked());
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_EQ(screen->PopupCount(), 0u);
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace game::test
