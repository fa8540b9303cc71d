#pragma once
// SoakPlayer: plays one level of the real game scene with random input until its end, a scene
// change or a soft-lock. It aims at random points above the launcher (straight up, steep angles
// that bounce off the walls, drags, clicks, releases below the launcher), presses booster, header
// and lives buttons and the energy orb during flights and at random moments, presses random
// buttons of any open popup (rarely one that leaves the scene) and of an overlay that holds the
// input (a tutorial), and restarts at random moments.
// A soft-lock is a state that has not changed for SoftLockSeconds of game time while the level is
// neither won nor lost, no popup is open and the player cannot go on: the input is refused, or no
// bubble waits at the launcher, or a recognised bubble never comes; an ended level whose end
// popup never opens counts too, and so does a popup that stays open however it is pressed. A
// bubble flown far off the board counts as standing still. Everything random comes from the
// plan's seed.
#include <cstdint>
#include <string>

namespace soak {

enum class Outcome { Won, Lost, Left, SoftLock, TimedOut, NoLevel };

[[nodiscard]] const char* OutcomeName(Outcome outcome);

struct LevelPlan {
    int index = 0;
    uint64_t seed = 0;
    int level = 1;
    // Game time the level may take before it is given up.
    double maxSeconds = 300;
    // Prints every action as it happens.
    bool trace = false;
};

struct LevelReport {
    Outcome outcome = Outcome::TimedOut;
    int wins = 0;
    int losses = 0;
    int restarts = 0;
    int leaves = 0;
    int shots = 0;
    int interferences = 0;
    // Distinct error lines of the engine log, and how many lines they were.
    int loggedErrors = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    // The state at a soft-lock or time-out, the last actions and log lines, the errors logged.
    std::string details;

    // One line of key=value pairs, then the details.
    [[nodiscard]] std::string Serialize() const;
    [[nodiscard]] static bool Parse(const std::string& text, LevelReport& out);
};

inline constexpr double SoftLockSeconds = 10;
// An ended level waits this long for its end popup (its mascot and delays come first).
inline constexpr double EndPopupSeconds = 20;

// Plays the plan's level in this process (the caller owns the process: one level per process).
[[nodiscard]] LevelReport PlayLevel(const LevelPlan& plan);

}  // namespace soak
