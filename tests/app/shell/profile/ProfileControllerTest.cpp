// The profile panel built from its template: the sign of the day drawn once per local date (also
// on days whose clocks change and far from UTC), the word list's reading, the weekday dot, the
// streak, the signs learned and the bubbles popped, and the panel opening and closing by touch.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/game/common/SpriteSwapper.h"
#include "app/shell/profile/LearnedSignsBanner.h"
#include "app/shell/progress/DailyLevelStreakTracker.h"
#include "app/shell/widgets/EndlessScrollView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/storage/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/shell/profile/ProfileFixture.h"
#include "tests/app/shell/progress/ScopedTimeZone.h"

namespace shell::test {
namespace {

using Controller = ProfileController;

// Sets the clock to an instant given in UTC. Which local date that is depends on the time zone in
// force, so callers set up their ScopedTimeZone first.
void SetUtc(engine::Harness& h, int y, int mo, int d, int hour, int minute) {
    h.GetClock().SetUnix(engine::Clock::FromUtc({y, mo, d, hour, minute, 0}));
}

// A swapper counts as lit when its image currently shows the enabled sprite; an unset reference
// counts as unlit.
bool Lit(const engine::Ref<game::SpriteSwapper>& swapper) {
    return swapper && swapper->GetImage()->sprite == swapper->enabledSprite;
}

TEST_F(ProfileFixture, FirstOpeningDrawsTheSignOfTheDayAndSavesItThenKeepsIt) {
    Open();
    const std::string sign = Stored(Controller::SignOfTheDayKey);
    ASSERT_NE(sign, "<none>");
    EXPECT_EQ(Stored(Controller::SignOfTheDayDateKey), "2026-03-02");
    EXPECT_FALSE(profile->signOfTheDayText->text.empty()) << "the word list holds manifest keys";

    // Still the same local day, one minute before it ends. Opening again builds a new controller,
    // so the sign can only have survived through the preferences.
    h.GetClock().SetLocal({2026, 3, 2, 23, 59, 0});
    Open();
    EXPECT_EQ(Stored(Controller::SignOfTheDayKey), sign);
}

// The stored sign "zzz" stays while the local date is the stored one, whatever the UTC date and
// however the clocks moved since midnight; on another local date a new sign is drawn.
TEST_F(ProfileFixture, SignOfTheDayFollowsTheLocalDateAcrossClockChanges) {
    struct Case {
        const char* zone;
        const char* storedDate;
        int year, month, day, hour, minute;  // UTC
        const char* today;
        bool kept;
        const char* what;
    };
    // The UTC columns give the instant, the last date what a local calendar shows. In the second
    // row 22:00 UTC on 31 March is 00:00 on 1 April at UTC+2, so a new sign is due; in the first
    // far west row 10:30 UTC on 15 May is 23:30 on the 14th at UTC-11, so the sign stays.
    const Case cases[] = {
        {CentralEurope, "2024-03-31", 2024, 3, 31, 1, 1, "2024-03-31", true,
         "03:01, clocks went forward at 02:00"},
        {CentralEurope, "2024-03-31", 2024, 3, 31, 22, 0, "2024-04-01", false,
         "midnight, still the 31st in UTC"},
        {CentralEurope, "2024-10-27", 2024, 10, 27, 1, 30, "2024-10-27", true,
         "02:30 the second time"},
        {MidnightChanges, "2024-10-05", 2024, 10, 6, 3, 0, "2024-10-06", false,
         "01:00, just after the missing midnight"},
        {MidnightChanges, "2025-02-15", 2025, 2, 16, 2, 30, "2025-02-15", true,
         "23:30 the second time"},
        {FarEast, "2024-05-15", 2024, 5, 14, 10, 30, "2024-05-15", true, "00:30, the 14th in UTC"},
        {FarWest, "2024-05-14", 2024, 5, 15, 10, 30, "2024-05-14", true, "23:30, the 15th in UTC"},
        {FarWest, "2024-05-14", 2024, 5, 15, 11, 30, "2024-05-15", false, "00:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.what);
        ScopedTimeZone zone(c.zone);
        // Clears what the previous case stored, so that each row starts from its own sign and date
        // alone.
        h.Prefs().DeleteAll();
        h.Prefs().SetString(Controller::SignOfTheDayKey, "zzz");
        h.Prefs().SetString(Controller::SignOfTheDayDateKey, c.storedDate);
        SetUtc(h, c.year, c.month, c.day, c.hour, c.minute);
        Open();
        // A kept row has the same stored date and today, so the date ends up as today's either
        // way. It is the sign below that tells a kept one from a fresh draw.
        EXPECT_EQ(Stored(Controller::SignOfTheDayDateKey), c.kept ? c.storedDate : c.today);
        EXPECT_EQ(Stored(Controller::SignOfTheDayKey) == "zzz", c.kept);
    }
}

// The padded list holds two words among spaces, a tab, a blank line and mixed line endings. A draw
// returns them trimmed with their capitals and skips the blank line; lower-casing shows only in
// the stored sign.
TEST_F(ProfileFixture, WordListIsReadTrimmedAndLowerCased) {
    Open("Words/Padded");
    std::set<std::string> drawn, stored;
    // With two words to choose from, forty draws make it next to impossible that one never turns
    // up.
    for (int i = 0; i < 40; ++i) drawn.insert(profile->GetRandomSignFromResources());
    EXPECT_EQ(drawn, (std::set<std::string>{"Hello", "World"}));
    for (int day = 1; day <= 20; ++day) {
        // Moving to another date makes the stored one stale, so each call draws again rather than
        // keeping the sign.
        h.GetClock().SetLocal({2026, 4, day, 9, 0, 0});
        profile->SetSignOfTheDayIfNeeded();
        stored.insert(Stored(Controller::SignOfTheDayKey));
    }
    EXPECT_EQ(stored, (std::set<std::string>{"hello", "world"}));
}

// A list that is absent and one holding only whitespace are treated alike: a warning, and no
// change to what is stored.
TEST_F(ProfileFixture, MissingOrBlankWordListKeepsTheSignAndWarns) {
    for (const char* list : {"Words/Missing", "Words/Blank"}) {
        SCOPED_TRACE(list);
        h.Prefs().DeleteAll();
        // Without this the second round could pass on a warning left by the first.
        h.Logs().Clear();
        Open(list);
        EXPECT_TRUE(h.Logs().Contains(
            engine::LogLevel::Warning,
            std::string("Sign words file not found or empty at Resources/") + list + ".txt"));
        EXPECT_FALSE(h.Prefs().HasKey(Controller::SignOfTheDayKey));
        EXPECT_EQ(profile->signOfTheDayText->text, "No sign of the day set.");

        // The stored date is long past, which would normally bring a new sign. With no words to
        // draw from, sign and date both stay, and the old sign is still shown under its display
        // text.
        h.Prefs().SetString(Controller::SignOfTheDayKey, "cat");
        h.Prefs().SetString(Controller::SignOfTheDayDateKey, "2020-01-01");
        Open(list);
        EXPECT_EQ(Stored(Controller::SignOfTheDayKey), "cat");
        EXPECT_EQ(Stored(Controller::SignOfTheDayDateKey), "2020-01-01");
        EXPECT_EQ(profile->signOfTheDayText->text, "Cat");
    }
}

// The stored date is today's, so no draw replaces the unknown sign. The label is left empty
// instead of showing the raw key.
TEST_F(ProfileFixture, StoredSignWithoutAManifestRecordShowsNothing) {
    h.Prefs().SetString(Controller::SignOfTheDayKey, "notasign");
    h.Prefs().SetString(Controller::SignOfTheDayDateKey, "2026-03-02");
    Open();
    EXPECT_EQ(profile->signOfTheDayText->text, "");
}

// Dots run from 0 for Monday to 6 for Sunday and follow the local date. In the fourth row 22:10
// UTC on a Sunday is 00:10 on Monday at UTC+2, so dot 0 is expected and not dot 6.
TEST_F(ProfileFixture, TodaysWeekdayDotIsLitMondayFirst) {
    struct Case {
        const char* zone;
        int year, month, day, hour, minute;  // UTC
        int dot;
    };
    const Case cases[] = {
        {"UTC0", 2026, 3, 2, 12, 0, 0},           // a Monday
        {"UTC0", 2026, 3, 8, 12, 0, 6},           // a Sunday
        {"UTC0", 2026, 3, 6, 12, 0, 4},           // a Friday
        {CentralEurope, 2024, 3, 31, 22, 10, 0},  // Monday 00:10, Sunday in UTC
        {FarWest, 2024, 5, 13, 10, 0, 6},         // Sunday 23:00, Monday in UTC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " in " + c.zone);
        ScopedTimeZone zone(c.zone);
        SetUtc(h, c.year, c.month, c.day, c.hour, c.minute);
        Open();
        // Asserted, not expected, because the loop below indexes seven entries. The loop also
        // checks that the other six dots are unlit.
        ASSERT_EQ(profile->streakSpriteSwappers.size(), 7u);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Lit(profile->streakSpriteSwappers[i]), i == c.dot) << i;
    }
}

TEST_F(ProfileFixture, StreakShowsInBothPlacesAndLapsesAfterAMissedDay) {
    using Tracker = DailyLevelStreakTracker;
    const engine::Label* labels[2] = {};
    // Each opening rebuilds the scene, so the labels have to be fetched again; the earlier
    // pointers belong to the scene before.
    auto open = [&] {
        Open();
        labels[0] = profile->levelCompletionStreakText.Get();
        labels[1] = profile->levelCompleteStreakText2.Get();
    };
    // The swapper sits on the label's parent object, not on the label. A parent without one counts
    // as unlit.
    auto parentLit = [](const engine::Label* label) {
        auto* swapper =
            label->GetSceneObject()->ParentObject()->GetComponent<game::SpriteSwapper>();
        return swapper && swapper->GetImage()->sprite == swapper->enabledSprite;
    };
    // The clock stands at 2026-03-02, so a last win on the 1st leaves the streak alive: it has
    // until the end of today to be extended.
    h.Prefs().SetInt(Tracker::LevelStreakCountKey, 4);
    h.Prefs().SetString(Tracker::LastLevelCompletedDateKey, "2026-03-01");  // yesterday
    open();
    for (const engine::Label* label : labels) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "4");
        EXPECT_EQ(label->color, engine::Color(1, 1, 1, 1));
        EXPECT_TRUE(parentLit(label));
    }

    // The last win is now two dates back, with the 2nd missed in between. Midnight sharp is the
    // earliest moment at which that holds.
    h.GetClock().SetLocal({2026, 3, 3, 0, 0, 0});  // a whole day without a win
    open();
    for (const engine::Label* label : labels) {
        EXPECT_EQ(label->text, "0");
        EXPECT_NE(label->color, engine::Color(1, 1, 1, 1));
        EXPECT_FALSE(parentLit(label));
    }
    // The lapse is written back, not merely displayed. The fallback of -1 makes a removed key fail
    // here, where a fallback of 0 would hide it.
    EXPECT_EQ(h.Prefs().GetInt(Tracker::LevelStreakCountKey, -1), 0);
}

// Counts the comma-separated items and takes one off, since a stored list normally begins with a
// comma: ",cat,dog" has three items, the first empty, and gives 2. Without the leading comma
// "cat,dog" gives 1, and a lone comma, two empty items, also gives 1. Empty or blank text gives 0.
TEST(ProfileCounts, SignsLearnedAreTheListsItemsLessOne) {
    struct Case {
        const char* stored;
        int learned;
    };
    for (const Case c : {Case{"", 0}, Case{"   ", 0}, Case{",cat,dog", 2}, Case{"cat,dog", 1},
                         Case{",", 1}, Case{",cat", 1}})
        EXPECT_EQ(ProfileController::CountSignsLearned(c.stored), c.learned)
            << '"' << c.stored << '"';
}

TEST_F(ProfileFixture, ShowsSignsLearnedInPanelAndHeaderAndBubblesPopped) {
    Open();
    EXPECT_EQ(profile->signsLearnedText->text, "0");
    EXPECT_EQ(profile->bubblesPoppedText->text, "0");

    // The figures are read when the profile starts, so it is opened again after the preferences
    // change.
    h.Prefs().SetString(Controller::SignsLearnedKey, ",cat,dog");
    h.Prefs().SetInt(Controller::BubblesPoppedKey, 1234);
    Open();
    EXPECT_EQ(profile->signsLearnedText->text, "2");
    EXPECT_EQ(profile->headerSignsLearnedText->text, "2");
    EXPECT_EQ(profile->bubblesPoppedText->text, "1234");
}

TEST_F(ProfileFixture, ProfileButtonOpensThePanelAndItsCloseButtonHidesIt) {
    Open();
    engine::SceneObject* panel = Named("ProfilePanel");
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    auto* animator = panel->GetComponent<engine::Animator>();
    ASSERT_EQ(profile->animator.Get(), animator);
    // Closed, the panel is still an object in the scene; it is transparent and lets presses
    // through.
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts);

    Click("ProfileButton");
    // Long enough for the fade to finish, so the state and the alpha can be checked at their final
    // values.
    h.StepSeconds(0.4);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName(ProfileTemplates::ShownState));
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts);

    Click("CloseButton");
    h.StepSeconds(0.4);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName(ProfileTemplates::HiddenState));
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts);
    // Hidden, the panel lets a press through to what lies under it: the profile button again.
    Click("ProfileButton");
    h.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

// Two learned signs are too few to fill the view, so the row repeats them in order: even chips
// read "Cat" and odd ones "Dog" right to the end.
TEST_F(ProfileFixture, LearnedSignsRunAsAnEndlessRow) {
    h.Prefs().SetString(Controller::SignsLearnedKey, ",cat,dog");
    Open();
    auto* banner = engine::Engine::FindObjectOfType<LearnedSignsBanner>();
    ASSERT_NE(banner, nullptr);
    const std::vector<std::string> chips = banner->ChipTexts();
    ASSERT_GE(chips.size(), 4u) << "repeated past two view widths";
    for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(chips[i], i % 2 ? "Dog" : "Cat");
    auto* scroll = banner->GetSceneObject()->GetComponent<engine::ScrollRect>();
    // The starting position is taken before any time passes and no touch is made, so a larger
    // value a second later comes from the row's own motion.
    const float start = scroll->HorizontalNormalizedPosition();
    h.StepSeconds(1);
    EXPECT_GT(scroll->HorizontalNormalizedPosition(), start) << "it scrolls by itself";

    h.Prefs().SetString(Controller::SignsLearnedKey, "");
    Open();
    banner = engine::Engine::FindObjectOfType<LearnedSignsBanner>();
    // With nothing learned the row holds one chip with the placeholder text, not repeated, and the
    // scrolling component is switched off.
    EXPECT_EQ(banner->ChipTexts(), std::vector<std::string>{banner->emptyText});
    EXPECT_FALSE(banner->GetSceneObject()->GetComponent<EndlessScrollView>()->Enabled());
}

}  // namespace
}  // namespace shell::test
