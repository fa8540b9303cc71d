/*
 * Turns elapsed clock time into lives. Awake and a return from the background go through
 * CheckLives, which grants what was earned meanwhile and resumes the countdown; Update then counts
 * it down second by second and hands over to AddLife at the end. The number of lives is read from
 * the preference store each time, while the countdown's flag and remaining time live here and its
 * end moment is stored on every change. EnsureReferences has to run before MaxLives or LifePeriod,
 * which dereference GameConfig.
 */
#include "app/game/configuration/CheckForFreeLives.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "app/game/configuration/LocalTimeBinary.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"

namespace game {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Default();
}

}  // namespace

void CheckForFreeLives::Awake() {
    EnsureReferences();
    // Only a missing key is filled: a stored 0 means the player ran out and stays 0. It comes
    // before CheckLives, which would read a missing count as 0.
    if (!Prefs().HasKey(game::LivesSystem::NumLivesKey))
        Prefs().SetInt(game::LivesSystem::NumLivesKey, MaxLives());
    CheckLives();
}

void CheckForFreeLives::EnsureReferences() {
    if (!GameConfig) GameConfig = GameConfiguration::Shared();
    if (!LivesSystem) LivesSystem = std::make_shared<const game::LivesSystem>();
    // Built after GameConfig is filled, so the coins system shares this component's configuration.
    if (!CoinsSystem) {
        auto coins = std::make_shared<game::CoinsSystem>();
        coins->GameConfig = GameConfig;
        CoinsSystem = std::move(coins);
    }
}

std::chrono::seconds CheckForFreeLives::LifePeriod() const {
    // At least 1 also keeps the division by the period in CheckLives away from zero.
    return std::chrono::seconds(std::max(GameConfig->TimeToNextLife, 1));
}

void CheckForFreeLives::CheckLives() {
    // Cleared first, so each early return below leaves no countdown running; StartCountdown sets
    // it again.
    isRunningCountdown = false;
    const int lives = game::LivesSystem::NumLives();
    if (lives >= MaxLives() || !Prefs().HasKey(NextLifeTimeKey)) return;

    const std::string stored = Prefs().GetString(NextLifeTimeKey);
    const std::optional<LocalTimeBinary::Moment> next = LocalTimeBinary::Parse(stored);
    if (!next) {
        engine::Log::Warning(std::string("CheckForFreeLives: ") + NextLifeTimeKey + " \"" + stored +
                             "\" is not a stored local time; read as missing");
        return;
    }
    const LocalTimeBinary::Moment now = LocalTimeBinary::Now();
    if (*next > now) {
        StartCountdown(std::chrono::duration_cast<std::chrono::seconds>(*next - now));
        return;
    }

    // Lives that came back since the stored moment: one at that moment, one per period after.
    const std::int64_t elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(now - *next).count();
    const std::int64_t period = LifePeriod().count();
    // Example: lives 1, MaxLives 5, period 100 s, 250 s past the stored moment. That gives 1 + 2 +
    // 1 = 4 lives, and the next one is due in 100 - 50 = 50 s. The sum is 64-bit because a very
    // old moment with a short period can exceed an int before the cap.
    const std::int64_t earned = std::int64_t{lives} + elapsed / period + 1;
    const int written = static_cast<int>(std::min<std::int64_t>(earned, MaxLives()));
    Prefs().SetInt(game::LivesSystem::NumLivesKey, written);
    // The finish callbacks hear the new count before the next countdown starts, so a listener
    // ends up showing the running countdown rather than a full stock.
    onCountdownFinished.Invoke(written);
    if (earned < MaxLives()) StartCountdown(std::chrono::seconds(period - elapsed % period));
}

void CheckForFreeLives::StartCountdown(std::chrono::seconds seconds) {
    WriteNextLifeTime(seconds);
    timeSpan = seconds;
    isRunningCountdown = true;
    onCountdownUpdated.Invoke(timeSpan, game::LivesSystem::NumLives());
}

// The stored moment stays behind. CheckLives ignores it while lives are full, and the next
// StartCountdown overwrites it.
void CheckForFreeLives::StopCountdown() {
    isRunningCountdown = false;
    onCountdownFinished.Invoke(game::LivesSystem::NumLives());
}

void CheckForFreeLives::WriteNextLifeTime(std::chrono::seconds fromNow) {
    Prefs().SetString(NextLifeTimeKey, LocalTimeBinary::Format(LocalTimeBinary::Now() + fromNow));
}

void CheckForFreeLives::Update() {
    if (!isRunningCountdown) return;
    // Real time: a paused game (time scale 0) does not hold the lives back.
    accTime += engine::Time::UnscaledDeltaTime();
    if (accTime < 1) return;
    // Whatever went past the second is dropped; the stored moment follows the remaining time.
    accTime = 0;
    timeSpan -= std::chrono::seconds(1);
    WriteNextLifeTime(timeSpan);
    onCountdownUpdated.Invoke(timeSpan, game::LivesSystem::NumLives());
    // Below 0 is possible: CheckLives cuts a remainder under one second to 0, and the first tick
    // makes it -1.
    if (timeSpan.count() <= 0) {
        // The flag must be cleared before AddLife, which starts the next full period only when no
        // countdown runs. The finish callbacks therefore hear the count without the new life
        // first.
        StopCountdown();
        AddLife();
    }
}

void CheckForFreeLives::OnApplicationPause(bool paused) {
    if (paused) return;
    EnsureReferences();
    CheckLives();
}

void CheckForFreeLives::OnApplicationQuit() {
    if (engine::SceneObject::Find(GameScreenObjectName)) RemoveLife();
}

void CheckForFreeLives::RemoveLife() {
    EnsureReferences();
    LivesSystem->RemoveLife(*GameConfig);
    // A countdown already running keeps its remaining time, so losing another life does not
    // restart the wait.
    if (game::LivesSystem::NumLives() < MaxLives() && !isRunningCountdown)
        StartCountdown(LifePeriod());
}

void CheckForFreeLives::AddLife() {
    EnsureReferences();
    LivesSystem->AddLife(*GameConfig);
    if (game::LivesSystem::NumLives() >= MaxLives()) {
        StopCountdown();
    } else if (!isRunningCountdown) {
        StartCountdown(LifePeriod());
    }
}

void CheckForFreeLives::RefillLives() {
    EnsureReferences();
    // Lives are written before StopCountdown, whose finish callbacks read the count from the
    // store.
    LivesSystem->Refill(*GameConfig);
    CoinsSystem->SpendCoins(GameConfig->LivesRefillCost);
    StopCountdown();
}

CheckForFreeLives::Subscription CheckForFreeLives::Subscribe(UpdateCallback onUpdated,
                                                             FinishCallback onFinished) {
    EnsureReferences();
    Subscription subscription;
    // An empty callback leaves its half of the subscription at the default, which Unsubscribe
    // skips when it is not valid.
    if (onUpdated) subscription.update = onCountdownUpdated.Subscribe(std::move(onUpdated));
    if (onFinished) subscription.finish = onCountdownFinished.Subscribe(std::move(onFinished));
    const int lives = game::LivesSystem::NumLives();
    if (lives < MaxLives()) {
        onCountdownUpdated.Invoke(timeSpan, lives);
    } else {
        onCountdownFinished.Invoke(lives);
    }
    return subscription;
}

void CheckForFreeLives::Unsubscribe(Subscription subscription) {
    if (subscription.update.IsValid()) onCountdownUpdated.Unsubscribe(subscription.update);
    if (subscription.finish.IsValid()) onCountdownFinished.Unsubscribe(subscription.finish);
}

}  // namespace game
