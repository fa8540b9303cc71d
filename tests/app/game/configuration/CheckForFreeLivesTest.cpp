/*
 * Drives the CheckForFreeLives component through loss, countdown, pause, restart, quit, refill and
 * unsubscribing, and checks what it stores and what its listeners hear. Two kinds of time are at
 * work: frames stepped through the harness run the countdown, while the fake wall clock decides
 * what the stored moment of the next life is worth. A typical test prepares prefs or config, calls
 * Create, loses lives, then compares `num_lives` and `next_life_time` with the component's own
 * answers. Prefs outlive a destroyed component within one harness, which plays the part of closing
 * and reopening the app.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/configuration/CheckForFreeLives.h"
#include "app/game/configuration/LocalTimeBinary.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

// The lives clock on a store of its own, with quarter-second frames (they add up to whole seconds
// exactly) and a fake clock that moves only when told.
class LivesClock : public ::testing::Test {
protected:
    LivesClock() : h(4) {}

    // GameConfig is assigned before EndConstruction, and the tests count on start-up having run
    // when this returns: they read the lives it worked out right after the call. Prefs that
    // start-up should see must therefore be written first.
    CheckForFreeLives* Create() {
        h.GetEngine().BeginConstruction();
        auto* lives = h.Create("FreeLives")->AddComponent<CheckForFreeLives>();
        lives->GameConfig = config;
        h.GetEngine().EndConstruction();
        return lives;
    }
    // Records what the callbacks hear: "update <seconds> <lives>" and "finish <lives>".
    void Listen(CheckForFreeLives* lives) {
        // Subscribing reports the current state at once, `finish 5` with full lives or `update 2
        // 3` during a countdown, so a test that cares only for later events clears `heard`
        // afterwards.
        subscription = lives->Subscribe(
            [this](seconds left, int n) {
                heard.push_back("update " + std::to_string(left.count()) + " " + std::to_string(n));
            },
            [this](int n) { heard.push_back("finish " + std::to_string(n)); });
    }

    // The default of -1 keeps a count that was not stored apart from a stored zero.
    [[nodiscard]] int Lives() { return h.Prefs().GetInt("num_lives", -1); }
    void SetLives(int n) { h.Prefs().SetInt("num_lives", n); }
    void StoreNextLife(LocalTimeBinary::Ticks fromNow) {
        h.Prefs().SetString("next_life_time",
                            LocalTimeBinary::Format(LocalTimeBinary::Now() + fromNow));
    }
    // The stored moment of the next life, in whole seconds from now.
    [[nodiscard]] std::optional<long long> StoredFromNow() {
        // Text that does not parse gives nullopt. The cast below drops the fraction, so a moment
        // 999 ms ahead counts as 0 seconds.
        auto next = LocalTimeBinary::Parse(h.Prefs().GetString("next_life_time"));
        if (!next) return std::nullopt;
        return std::chrono::duration_cast<seconds>(*next - LocalTimeBinary::Now()).count();
    }
    // Moves the wall clock only; no frame runs. A test in which time passes with the app open
    // calls this and StepSeconds together.
    void Advance(std::chrono::system_clock::duration by) { h.GetClock().Advance(by); }

    engine::Harness h;
    std::shared_ptr<GameConfiguration> config = std::make_shared<GameConfiguration>();
    std::vector<std::string> heard;
    CheckForFreeLives::Subscription subscription;
};

TEST_F(LivesClock, TheFirstRunGivesFullLivesAndAListenerHearsTheyAreFull) {
    CheckForFreeLives* lives = Create();
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(lives->IsRunningCountdown());
    EXPECT_FALSE(h.Prefs().HasKey("next_life_time"));
    Listen(lives);
    EXPECT_EQ(heard, std::vector<std::string>{"finish 5"});
}

TEST_F(LivesClock, LosingWithFullLivesStartsAWholePeriodAndALaterLossDoesNotRestartIt) {
    CheckForFreeLives* lives = Create();
    Listen(lives);
    heard.clear();
    lives->RemoveLife();
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(lives->IsRunningCountdown());
    EXPECT_EQ(lives->TimeSpan(), 1200s);
    EXPECT_EQ(StoredFromNow(), 1200);
    EXPECT_EQ(heard, std::vector<std::string>{"update 1200 4"});

    // Clock and frames move one second together, so the second loss finds 1199 s left; a restarted
    // period would show 1200 again.
    Advance(1s);
    h.StepSeconds(1);
    lives->RemoveLife();
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(lives->TimeSpan(), 1199s);
    EXPECT_EQ(StoredFromNow(), 1199);
}

TEST_F(LivesClock, CreationCountsTheLivesThatCameBackSinceTheStoredMoment) {
    struct Case {
        const char* what;
        int lives;
        std::optional<LocalTimeBinary::Ticks> next;  // from now; none: not stored
        int expectLives;
        std::optional<long long> expectCountdown;  // none: no countdown runs
    };
    const auto s = [](long long n) { return LocalTimeBinary::Ticks(seconds(n)); };
    // A moment that has passed gives one life plus one for each further whole period of 1200 s,
    // and what remains of the period becomes the countdown. For -3000 that is 1 + 3000 / 1200 = 3
    // lives, with 3 * 1200 - 3000 = 600 s left. At -1199 only the first life is due and 1 s is
    // left, while -1200 gives two lives and a fresh 1200 s.
    for (const Case& c : {
             Case{"2.5 periods ago", 1, s(-3000), 4, 600},
             Case{"2.5 periods ago, capped", 3, s(-3000), 5, std::nullopt},
             Case{"due just now", 2, s(0), 3, 1200},
             Case{"one period ago", 2, s(-1200), 4, 1200},
             Case{"a second under a period ago", 2, s(-1199), 3, 1},
             Case{"still to come", 4, s(500), 4, 500},
             Case{"to come in under a second", 4, 999ms, 4, 0},
             Case{"not stored", 2, std::nullopt, 2, std::nullopt},
             Case{"full lives ignore the stored moment", 5, s(-3000), 5, std::nullopt},
         }) {
        // The rows share one harness, so the prefs of the row before have to go, just as its
        // component is destroyed at the end of the loop.
        h.Prefs().DeleteAll();
        SetLives(c.lives);
        if (c.next) StoreNextLife(*c.next);
        CheckForFreeLives* lives = Create();
        EXPECT_EQ(Lives(), c.expectLives) << c.what;
        EXPECT_EQ(lives->IsRunningCountdown(), c.expectCountdown.has_value()) << c.what;
        if (c.expectCountdown) {
            EXPECT_EQ(lives->TimeSpan().count(), *c.expectCountdown) << c.what;
            EXPECT_EQ(StoredFromNow(), *c.expectCountdown) << c.what;
        }
        engine::Engine::DestroyImmediate(lives->GetSceneObject());
    }
}

// An unreadable moment is handled like one that was not stored: the two lives stay and no
// countdown starts by itself, although lives are missing.
TEST_F(LivesClock, TextThatIsNotAStoredTimeIsLoggedAndReadAsMissing) {
    SetLives(2);
    h.Prefs().SetString("next_life_time", "yesterday");
    CheckForFreeLives* lives = Create();
    EXPECT_EQ(Lives(), 2);
    EXPECT_FALSE(lives->IsRunningCountdown());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "\"yesterday\""));
    // The next loss starts a countdown and stores a readable moment again.
    lives->RemoveLife();
    EXPECT_EQ(StoredFromNow(), 1200);
}

TEST_F(LivesClock, TheCountdownTicksEachWholeSecondAndEndsInANewLife) {
    config->TimeToNextLife = 2;
    CheckForFreeLives* lives = Create();
    lives->RemoveLife();
    lives->RemoveLife();
    Listen(lives);
    EXPECT_EQ(heard, std::vector<std::string>{"update 2 3"});

    h.Step(3);  // three quarters of a second
    EXPECT_EQ(heard.size(), 1u);
    h.Step();
    EXPECT_EQ(heard.back(), "update 1 3");
    EXPECT_EQ(StoredFromNow(), 1);  // rewritten from the remaining time each second

    h.StepSeconds(1);
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(lives->IsRunningCountdown());
    h.StepSeconds(2);
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(lives->IsRunningCountdown());
    // The `finish` that ends a countdown carries the count from before the new life: `finish 3`
    // comes first, and `update 2 4` then tells of the fourth life and the next period. The fifth
    // life starts no countdown, so `finish 5` reports it instead.
    EXPECT_EQ(heard, (std::vector<std::string>{"update 2 3", "update 1 3", "update 0 3", "finish 3",
                                               "update 2 4", "update 1 4", "update 0 4", "finish 4",
                                               "finish 5"}));
    h.StepSeconds(3);
    EXPECT_EQ(heard.size(), 9u);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LivesClock, ResumingRecomputesTheLivesFromTheStoredMoment) {
    CheckForFreeLives* lives = Create();
    lives->RemoveLife();
    lives->RemoveLife();  // 3 lives, the next one due in 1200 s
    Listen(lives);
    heard.clear();

    h.GetEngine().NotifyPause(true);
    // The clock jumps with no frame in between, so the result can come only from the stored
    // moment: 1800 - 1200 = 600 s into the next period, which leaves 600 s of it.
    Advance(1800s);  // 600 s after the first life came back
    h.GetEngine().NotifyPause(false);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(lives->TimeSpan(), 600s);
    EXPECT_EQ(StoredFromNow(), 600);
    // The new count first, then the countdown that runs, so a listener shows the countdown.
    EXPECT_EQ(heard, (std::vector<std::string>{"finish 4", "update 600 4"}));
}

TEST_F(LivesClock, ResumingUnderASecondBeforeTheNextLifeGivesItAtTheNextCountdownSecond) {
    CheckForFreeLives* lives = Create();
    lives->RemoveLife();
    h.GetEngine().NotifyPause(true);
    // Half a second is left, which the countdown shows as 0 whole seconds. The life is not due
    // yet, so resuming leaves the count at 4.
    Advance(1199s + 500ms);
    h.GetEngine().NotifyPause(false);
    EXPECT_TRUE(lives->IsRunningCountdown());
    EXPECT_EQ(lives->TimeSpan(), 0s);
    EXPECT_EQ(Lives(), 4);
    h.StepSeconds(1);
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(lives->IsRunningCountdown());
}

TEST_F(LivesClock, LivesComeBackWhileTheAppIsClosed) {
    CheckForFreeLives* first = Create();
    first->RemoveLife();
    first->RemoveLife();
    first->RemoveLife();  // 2 lives, the next one due in 1200 s
    Advance(1s);
    h.StepSeconds(1);
    engine::Engine::DestroyImmediate(first->GetSceneObject());

    Advance(3000s);  // the app stays closed; 1801 s past the stored moment
    // 1801 s past the moment is one life plus 1801 / 1200 = 1 more, so 2 becomes 4. Of the next
    // period 601 s are gone, which leaves 599.
    CheckForFreeLives* second = Create();
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(second->IsRunningCountdown());
    EXPECT_EQ(second->TimeSpan(), 599s);
}

TEST(LivesOnQuit, QuittingCostsALifeOnlyDuringALevel) {
    for (const bool playing : {true, false}) {
        engine::Harness app;
        app.Create("FreeLives")->AddComponent<CheckForFreeLives>();
        // The two runs differ only in this object, so its presence is what makes quitting count as
        // leaving a level. The loss also stores the moment of the next life.
        if (playing) app.Create("GameScreen");
        app.Step();
        app.GetEngine().Quit();
        EXPECT_EQ(app.Prefs().GetInt("num_lives"), playing ? 4 : 5) << playing;
        EXPECT_EQ(app.Prefs().HasKey("next_life_time"), playing) << playing;
    }
}

TEST_F(LivesClock, RefillingSpendsTheCostAndStopsTheCountdown) {
    CheckForFreeLives* lives = Create();
    lives->RemoveLife();
    lives->RemoveLife();
    Listen(lives);
    heard.clear();
    lives->RefillLives();
    EXPECT_EQ(Lives(), 5);
    // 500 initial coins less a refill cost of 100 leave 400.
    EXPECT_EQ(h.Prefs().GetInt("num_coins"), 400);  // the first spend starts from InitialCoins
    EXPECT_FALSE(lives->IsRunningCountdown());
    EXPECT_EQ(heard, std::vector<std::string>{"finish 5"});
}

TEST_F(LivesClock, AddingTheLastLifeStopsTheCountdown) {
    CheckForFreeLives* lives = Create();
    lives->RemoveLife();
    lives->AddLife();
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(lives->IsRunningCountdown());
    lives->AddLife();
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LivesClock, AnUnsubscribedListenerHearsNothingMore) {
    CheckForFreeLives* lives = Create();
    Listen(lives);
    lives->Unsubscribe(subscription);
    heard.clear();
    // Both the loss and the seconds of countdown after it would be reported to a listener still
    // subscribed.
    lives->RemoveLife();
    h.StepSeconds(2);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game
