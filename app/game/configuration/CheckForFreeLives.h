#pragma once
// CheckForFreeLives: the real-time clock of the player's lives, a component of the game scene.
// A lost life starts a countdown of TimeToNextLife seconds to the next one; the moment it ends is
// kept in "next_life_time" (see LocalTimeBinary), so lives keep coming back while the app is
// closed: every creation and every return from the background recomputes them from that moment.
//
// What callers may rely on:
// - The first creation ever writes MaxLives to "num_lives".
// - While a countdown runs, the update callbacks hear the remaining time and the lives at its
//   start and at every countdown second; the finish callbacks hear the lives when it stops and
//   after a refill computed at creation or resume.
// - Quitting the app while an object named "GameScreen" is active costs a life.
// - Text in "next_life_time" that is not a stored local time is logged and read as missing.
// - Unset references fall back to the shared configuration and plain lives and coins systems.
// Main thread only.
#include <chrono>
#include <functional>
#include <memory>

#include "app/game/configuration/CoinsSystem.h"
#include "app/game/configuration/LivesSystem.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class CheckForFreeLives : public engine::Component {
public:
    static constexpr const char* NextLifeTimeKey = "next_life_time";
    // The name of the object whose presence at quit means a level was being played.
    static constexpr const char* GameScreenObjectName = "GameScreen";

    using UpdateCallback = std::function<void(std::chrono::seconds remaining, int lives)>;
    using FinishCallback = std::function<void(int lives)>;
    // What Subscribe hands back for Unsubscribe.
    struct Subscription {
        engine::Subscription update;
        engine::Subscription finish;
    };

    // Scene references.
    std::shared_ptr<const GameConfiguration> GameConfig;
    std::shared_ptr<const game::LivesSystem> LivesSystem;
    std::shared_ptr<const game::CoinsSystem> CoinsSystem;

    // One life fewer; starts the countdown when below MaxLives and none runs. The game screen
    // calls it when a level is lost.
    void RemoveLife();
    // One life more; stops the countdown at MaxLives, else starts it when none runs.
    void AddLife();
    // Lives back to MaxLives for LivesRefillCost coins; the countdown stops.
    void RefillLives();

    // Adds both callbacks, then calls every update callback with the remaining time when lives
    // are below MaxLives, or every finish callback otherwise.
    [[nodiscard]] Subscription Subscribe(UpdateCallback onUpdated, FinishCallback onFinished);
    void Unsubscribe(Subscription subscription);

    [[nodiscard]] bool IsRunningCountdown() const { return isRunningCountdown; }
    // The remaining time of the running countdown (or of the last one).
    [[nodiscard]] std::chrono::seconds TimeSpan() const { return timeSpan; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void CheckLives();
    void StartCountdown(std::chrono::seconds seconds);
    void StopCountdown();
    void WriteNextLifeTime(std::chrono::seconds fromNow);
    // Fills unset references; every entry point calls it, so a scene may leave them empty.
    void EnsureReferences();
    [[nodiscard]] int MaxLives() const { return GameConfig->MaxLives; }
    // TimeToNextLife, at least 1 s whatever the configuration says.
    [[nodiscard]] std::chrono::seconds LifePeriod() const;

    engine::Event<std::chrono::seconds, int> onCountdownUpdated;
    engine::Event<int> onCountdownFinished;
    bool isRunningCountdown = false;
    float accTime = 0;
    std::chrono::seconds timeSpan{0};
};

}  // namespace game
