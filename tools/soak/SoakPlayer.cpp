/*
 * Plays one level with random input and reports how it ended. PlayLevel prepares the settings and,
 * for a signing level, the recogniser's script, then runs a Player on a SoakRig. The Player
 * repeats Turn, which makes one decision, such as handling a popup, aiming or pressing something
 * unrelated, and lets frames pass through Step. After each of those frames Monitor looks for a
 * left scene, end popups, soft-locks and the time limit; Stop records the first verdict and ends
 * the loop. LevelReport carries the result as text through Serialize and Parse.
 */
#include "tools/soak/SoakPlayer.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <vector>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/bubbles/Bubble.h"
#include "app/game/bubbles/Falling.h"
#include "app/game/common/AnimatedButton.h"
#include "app/game/common/Popup.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/hud/InGameBoosterButton.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "app/game/level/FileUtils.h"
#include "app/game/level/Level.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/menus/PausePopup.h"
#include "app/game/popups/EndGamePopup.h"
#include "app/game/popups/LosePopup.h"
#include "app/game/popups/OutOfBubblesPopup.h"
#include "app/game/popups/ReviewSignsPopup.h"
#include "app/game/popups/WinPopup.h"
#include "app/game/player/PlayerBubbles.h"
#include "app/game/screens/GameScreen.h"
#include "app/game/scroll/GameScroll.h"
#include "app/recognition/engine/SlrEngine.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "tools/soak/SoakRig.h"

namespace soak {

// Parse compares against these same texts, so a changed name also changes what counts as a
// readable report.
const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Left: return "left";
        case Outcome::SoftLock: return "softlock";
        case Outcome::TimedOut: return "timeout";
        case Outcome::NoLevel: return "nolevel";
    }
    return "?";
}

// One line of key=value items separated by spaces, then the free text, which may run over many
// lines. Values on the first line must not contain spaces, because Parse splits there.
std::string LevelReport::Serialize() const {
    std::ostringstream out;
    out << "outcome=" << OutcomeName(outcome) << " wins=" << wins << " losses=" << losses
        << " restarts=" << restarts << " leaves=" << leaves << " shots=" << shots
        << " interferences=" << interferences << " errors=" << loggedErrors
        << " seconds=" << gameSeconds << " wall=" << wallSeconds << "\n"
        << details;
    return out.str();
}

// Reads what Serialize wrote. Fields whose key is missing keep the value they had in out, and
// unknown keys are ignored. The result is false when no known outcome was found, as with empty
// text.
bool LevelReport::Parse(const std::string& text, LevelReport& out) {
    // Without a line break, find gives npos: substr then takes the whole text as the first line,
    // and the details end up empty.
    const size_t eol = text.find('\n');
    std::istringstream line(text.substr(0, eol));
    std::string item;
    bool sawOutcome = false;
    while (line >> item) {
        const size_t eq = item.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = item.substr(0, eq);
        const std::string value = item.substr(eq + 1);
        if (key == "outcome") {
            for (Outcome o : {Outcome::Won, Outcome::Lost, Outcome::Left, Outcome::SoftLock,
                              Outcome::TimedOut, Outcome::NoLevel})
                if (value == OutcomeName(o)) {
                    out.outcome = o;
                    sawOutcome = true;
                }
        } else if (key == "seconds") {
            out.gameSeconds = std::atof(value.c_str());
        } else if (key == "wall") {
            out.wallSeconds = std::atof(value.c_str());
        } else {
            // Text that is not a number counts as 0.
            const int v = std::atoi(value.c_str());
            if (key == "wins") out.wins = v;
            if (key == "losses") out.losses = v;
            if (key == "restarts") out.restarts = v;
            if (key == "leaves") out.leaves = v;
            if (key == "shots") out.shots = v;
            if (key == "interferences") out.interferences = v;
            if (key == "errors") out.loggedErrors = v;
        }
    }
    out.details = eol == std::string::npos ? std::string() : text.substr(eol + 1);
    return sawOutcome;
}

namespace {

// Time in this file is counted in game frames, so limits and delays do not depend on how fast the
// machine runs.
constexpr int Fps = 60;
// How often the soft-lock check samples the game (it needs a state unchanged for seconds).
constexpr int StallCheckFrames = 15;
// A popup still open this long, pressed on all the while, does not respond.
constexpr double PopupStuckSeconds = 45;
// World units from the origin past which a bubble has left the board for good (the board is
// about ten units across).
constexpr float EscapedDistance = 60;

// The last lines of the engine log and the distinct errors, filled from any thread.
class LogTail {
public:
    LogTail() {
        // Registered in the constructor's body, when the mutex and containers already exist,
        // because an entry may arrive at once from another thread.
        sink_ = engine::Log::AddSink([this](const engine::LogEntry& e) {
            std::lock_guard lock(mutex_);
            lines_.push_back(e.message);
            if (lines_.size() > 30) lines_.pop_front();
            // Counted by text and not limited to the last 30 lines, so an error that has scrolled
            // out of the tail still reaches the report.
            if (e.level == engine::LogLevel::Error) ++errors_[e.message];
        });
    }
    ~LogTail() { engine::Log::RemoveSink(sink_); }
    // The sink holds this object's address, so a copy would not be registered and would still
    // remove the original's sink.
    LogTail(const LogTail&) = delete;
    LogTail& operator=(const LogTail&) = delete;

    [[nodiscard]] std::vector<std::string> Lines() const {
        // The result is copied under the lock, so the caller can walk it while other threads go on
        // logging.
        std::lock_guard lock(mutex_);
        return {lines_.begin(), lines_.end()};
    }
    [[nodiscard]] std::map<std::string, int> Errors() const {
        std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    int sink_ = 0;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    std::map<std::string, int> errors_;
};

// The ways play can stand still without an open popup. EndWithoutPopup has its own time limit in
// CheckStall; the others share one.
enum class Stall { None, InputRefused, NothingToShoot, RecognisedBubbleNeverComes, EndWithoutPopup };

const char* StallName(Stall stall) {
    switch (stall) {
        case Stall::None: return "none";
        case Stall::InputRefused: return "input refused";
        case Stall::NothingToShoot: return "no bubble to shoot";
        case Stall::RecognisedBubbleNeverComes: return "recognised bubble never comes";
        case Stall::EndWithoutPopup: return "level ended but no end popup";
    }
    return "?";
}

// Buttons that take the player out of the game scene, by popup and button name.
bool LeavesScene(const game::Popup* popup, const std::string& button) {
    if (button == "HomeButton") return true;
    if (dynamic_cast<const game::PausePopup*>(popup)) return button == "QuitButton";
    if (dynamic_cast<const game::EndGamePopup*>(popup))
        return button == "CloseButton" || button == "NextButton";
    if (dynamic_cast<const game::ReviewSignsPopup*>(popup)) return button == "StartButton";
    return false;
}

// The simulated player for one play of one level. Game objects kept from one frame to the next are
// held as Ref, because the game may destroy them in between; raw pointers are fetched anew for
// each decision. The stopped flag, set by Stop, ends all loops.
class Player {
public:
    // The seed is altered so that this generator does not repeat the draws PlayLevel makes from
    // the plain seed.
    Player(SoakRig& rig, const LevelPlan& plan, std::shared_ptr<game::LevelInfo> info)
        : rig(rig), plan(plan), info(std::move(info)), rng(plan.seed ^ 0x5deece66dULL) {
        // The parameter of the same name was moved from above, so the member has to be named
        // explicitly.
        signing = this->info->IsZanthAI;
        maxFrames = static_cast<long>(plan.maxSeconds * Fps);
        // About a third of the plays restart once at a random moment; the end popups' replay
        // and the pause popup's restart add more.
        nextRestartAt = Chance(0.35) ? Frames(Uniform(3, 60)) : -1;
    }

    LevelReport Run() {
        // Only for wallSeconds; decisions and limits use the frame counter.
        const auto started = std::chrono::steady_clock::now();
        rig.Open(plan.level);
        screen = rig.Screen();
        // Without a screen there is nothing to step, so the report goes back before the first
        // turn.
        if (!screen) {
            report.outcome = Outcome::NoLevel;
            report.details = "no game screen after loading the scene\n";
            return report;
        }
        while (!stopped) Turn();
        report.gameSeconds = static_cast<double>(frame) / Fps;
        report.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const auto errors = logTail.Errors();
        // Each distinct error adds its full count to the total but only one line to the details.
        for (const auto& [message, count] : errors) {
            report.loggedErrors += count;
            report.details += "  logged error x" + std::to_string(count) + ": " + message + "\n";
        }
        return report;
    }

private:
    // ---- Random ---------------------------------------------------------------------------
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    // Gives 0 to n - 1. A count of zero or less gives 0, since the distribution must not be asked
    // for an empty range.
    int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    // Rounds up, so any positive time lasts at least one frame: 0.26 s is 15.6 and becomes 16
    // frames.
    int Frames(double seconds) const { return static_cast<int>(std::ceil(seconds * Fps)); }

    // ---- Scene queries --------------------------------------------------------------------
    game::GameScreen* Screen() const { return screen.Get(); }
    // Null when the screen is gone, so callers have to test it after any step.
    game::GameLogic* Logic() const {
        game::GameScreen* s = Screen();
        return s ? s->GameLogic.Get() : nullptr;
    }
    game::PlayerBubbles* Bubbles() const {
        game::GameScreen* s = Screen();
        return s ? s->PlayerBubbles.Get() : nullptr;
    }
    // The most recently opened popup still alive, or null.
    game::Popup* TopPopup() const {
        game::GameScreen* s = Screen();
        if (!s) return nullptr;
        const auto& popups = s->CurrentPopups();
        // Walks from the newest entry back and skips those whose object is gone or has no Popup
        // component. The result can therefore be null while PopupCount is above zero, which Turn
        // handles separately.
        for (auto it = popups.rbegin(); it != popups.rend(); ++it)
            if (engine::SceneObject* o = it->Get())
                if (auto* popup = o->GetComponent<game::Popup>()) return popup;
        return nullptr;
    }
    // The player's last shot is still flying.
    bool InFlight() const {
        game::PlayerBubbles* player = Bubbles();
        const game::Bubble* shot = player ? player->LastShotBubble() : nullptr;
        return shot && shot->IsShooting();
    }

    // ---- Stepping and monitoring ---------------------------------------------------------------
    void Step(int frames = 1) {
        for (int i = 0; i < frames && !stopped; ++i) {
            rig.H().Step();
            Monitor();
        }
    }

    void Stop(Outcome outcome) {
        // The first verdict stands; a later one in the same frame cannot replace it.
        if (stopped) return;
        stopped = true;
        report.outcome = outcome;
    }

    // Runs after each frame. The scene check comes first and returns, because the checks below
    // need a live screen; end popups are counted before the stall check and the time limit can end
    // the play.
    void Monitor() {
        ++frame;
        // Drawing is needed only until the GPU side is ready and, on a signing level, the pipeline
        // exists as well; after that the play goes on without it.
        if (rig.Drawing() && recognition::NativePipelineHooks::IsGpuReady() &&
            (!signing || recognition::SlrEngine::HasPipeline()))
            rig.StopDrawing();
        // Empties the rig's own log every 600 frames so that it does not grow during a long play;
        // logTail keeps its separate copy.
        if (frame % (10 * Fps) == 0) rig.H().Logs().Clear();
        if (!Screen() || rig.ActiveScene() != "GameScreen") {
            ++report.leaves;
            // Read before Note adds its own entry, so that it names the action that led out of the
            // scene.
            if (!actions.empty()) report.details += "  left after: " + actions.back() + "\n";
            Note("the game scene was left (now \"" + rig.ActiveScene() + "\")");
            Stop(Outcome::Left);
            return;
        }
        SeeEndPopups();
        if (plan.trace) {
            const std::string now = Brief();
            // The trace prints the short state only when it has changed, not for each frame.
            if (now != lastBrief) {
                std::printf("t=%.2f %s\n", static_cast<double>(frame) / Fps, now.c_str());
                std::fflush(stdout);
                lastBrief = now;
            }
            if (frame % Fps == 0)
                for (game::Bubble* b : engine::Engine::FindObjectsOfType<game::Bubble>())
                    if (b->IsShooting()) {
                        const engine::Vec3 p = b->GetTransform()->Position();
                        const engine::Vec3 d = b->ShootDirection();
                        const engine::SceneObject* line = Screen() ? Screen()->TopLine() : nullptr;
                        std::printf("t=%.2f   flying %s at (%.2f, %.2f) along (%.2f, %.2f); top line at %.2f\n",
                                    static_cast<double>(frame) / Fps,
                                    b->GetSceneObject()->Name().c_str(), p.x, p.y, d.x, d.y,
                                    line ? line->GetTransform()->Position().y : 0.0f);
                    }
        }
        if (frame % StallCheckFrames == 0) CheckStall();
        // If the stall check has just stopped the play, its dump is not followed by a second one
        // for the time limit.
        if (!stopped && frame >= maxFrames) {
            report.details += Dump("time-out after " + std::to_string(plan.maxSeconds) + " s");
            Stop(Outcome::TimedOut);
        }
    }

    // Counts a win or loss popup once, however many frames it stays open, by remembering the
    // object. The outcome stored here is what HandlePopup reports when the player decides to
    // finish.
    void SeeEndPopups() {
        game::Popup* top = TopPopup();
        if (!top || top == lastEndPopup.Get()) return;
        if (dynamic_cast<game::WinPopup*>(top)) {
            ++report.wins;
            lastOutcome = Outcome::Won;
        } else if (dynamic_cast<game::LosePopup*>(top)) {
            ++report.losses;
            lastOutcome = Outcome::Lost;
        } else {
            return;
        }
        lastEndPopup = top;
        Note(std::string("end popup: ") + OutcomeName(lastOutcome));
    }

    // What keeps the player from going on now, if anything.
    Stall CurrentStall() const {
        game::GameScreen* s = Screen();
        game::GameLogic* logic = Logic();
        game::PlayerBubbles* player = Bubbles();
        // An open popup is not a stall here, since HandlePopup has its own limit for popups that
        // do not respond.
        if (!s || !logic || !player || s->PopupCount() > 0) return Stall::None;
        // Tested before CanPlayerShoot: after the end of a level refused input is expected, and
        // the missing popup is the real trouble.
        if (logic->GameWon || logic->GameLost) return Stall::EndWithoutPopup;
        // A known overlay explains the refusal and is left to HandleOverlay.
        if (!s->CanPlayerShoot()) return overlay.empty() ? Stall::InputRefused : Stall::None;
        // On a signing level a missing bubble is normal until a sign is recognised, so only the
        // wait for an already recognised one counts there.
        if (!signing && !player->CurrentBubble()) return Stall::NothingToShoot;
        if (signing && player->IsAwaitingRecognizedBubble())
            return Stall::RecognisedBubbleNeverComes;
        return Stall::None;
    }

    // A digest of everything that changes while the game makes progress.
    uint64_t Signature() const {
        uint64_t h = 1469598103934665603ULL;
        // Multiplying after each value makes the result depend on the order of the values, not
        // just on which ones occur.
        auto mix = [&h](uint64_t v) {
            h ^= v;
            h *= 1099511628211ULL;
        };
        // Rounds to thousandths, so jitter too small to change the rounded value does not pass for
        // progress: 1.2341 and 1.2344 both give 1234.
        auto mixFloat = [&mix](float f) { mix(static_cast<uint64_t>(std::llround(f * 1000.0f))); };
        game::GameScreen* s = Screen();
        game::GameLogic* logic = Logic();
        game::PlayerBubbles* player = Bubbles();
        mix(s->IsInputLocked());
        mix(s->PopupCount());
        mix(static_cast<uint64_t>(logic->GameState().Score));
        mix(static_cast<uint64_t>(logic->ActivePopResolutions()));
        mix(static_cast<uint64_t>(logic->VoidCounter()));
        mix(logic->IsChainingVoids);
        mix(static_cast<uint64_t>(player->NumBubblesLeft()));
        // The address serves only as an identity: another bubble in the launcher counts as a
        // change.
        mix(reinterpret_cast<uintptr_t>(player->CurrentBubble()));
        mix(player->IsAwaitingRecognizedBubble());
        mix(player->IsSpawningNextBubbles());
        for (game::Bubble* b : engine::Engine::FindObjectsOfType<game::Bubble>()) {
            const engine::Vec3 p = b->GetTransform()->Position();
            // A bubble that has flown far off the board makes no progress however it moves.
            if (std::fabs(p.x) > EscapedDistance || std::fabs(p.y) > EscapedDistance) continue;
            mixFloat(p.x);
            mixFloat(p.y);
            mix(b->IsShooting());
        }
        return h;
    }

    // Runs a clock for as long as the same stall lasts with an unchanged signature. A different
    // reason, any change in the signature or a moment without a stall starts it again.
    void CheckStall() {
        const Stall stall = CurrentStall();
        if (stall == Stall::None) {
            stallKind = Stall::None;
            return;
        }
        const uint64_t signature = Signature();
        if (stall != stallKind || signature != stallSignature) {
            stallKind = stall;
            stallSignature = signature;
            stallSince = frame;
            return;
        }
        // The wait for the end popup is measured against its own limit, not the general one.
        const double limit = stall == Stall::EndWithoutPopup ? EndPopupSeconds : SoftLockSeconds;
        if (frame - stallSince < Frames(limit)) return;
        report.details += Dump(std::string("soft-lock: ") + StallName(stall) + " for " +
                               std::to_string(static_cast<int>(limit)) + " s");
        Stop(Outcome::SoftLock);
    }

    // Describes the state of the game for the report. With the screen, logic or player gone it
    // still gives the last actions and log lines.
    std::string Dump(const std::string& what) const {
        std::ostringstream out;
        game::GameScreen* s = Screen();
        game::GameLogic* logic = Logic();
        game::PlayerBubbles* player = Bubbles();
        out << "  " << what << " at t=" << static_cast<double>(frame) / Fps << " s\n";
        if (s && logic && player) {
            int flying = 0;
            std::string flights;
            int falling = 0;
            int onBoard = 0;
            for (game::Bubble* b : engine::Engine::FindObjectsOfType<game::Bubble>()) {
                if (b->IsShooting()) {
                    ++flying;
                    const engine::Vec3 p = b->GetTransform()->Position();
                    char line[160];
                    std::snprintf(line, sizeof line, "  flying: %s at (%.2f, %.2f) along (%.2f, %.2f)\n",
                                  b->GetSceneObject()->Name().c_str(), p.x, p.y,
                                  b->ShootDirection().x, b->ShootDirection().y);
                    flights += line;
                }
                if (auto* f = b->GetComponent<game::Falling>(); f && f->IsFalling()) ++falling;
            }
            // Counts the cells that still hold something; entries whose object has been destroyed
            // are left out.
            if (const game::Level* level = logic->GetLevel())
                for (const auto& row : level->Tiles)
                    for (const auto& cell : row) onBoard += cell.Get() ? 1 : 0;
            // The popup objects found in the scene are listed beside the screen's own PopupCount,
            // so a popup that exists in only one of the two shows up.
            std::vector<std::string> popups;
            for (game::Popup* p : engine::Engine::FindObjectsOfType<game::Popup>())
                popups.push_back(p->GetSceneObject()->Name() + (p->IsClosing() ? " (closing)" : ""));
            const game::GameScroll* scroll = s->GameScroll.Get();
            out << "  state: inputLocked=" << s->IsInputLocked()
                << " canShoot=" << s->CanPlayerShoot() << " gameStarted=" << logic->GameStarted
                << " won=" << logic->GameWon << " lost=" << logic->GameLost
                << " bubblesLeft=" << player->NumBubblesLeft()
                << " currentBubble=" << (player->CurrentBubble() != nullptr)
                << " primaryBubble=" << (player->PrimaryBubble() != nullptr)
                << " specialActive=" << player->IsSpecialBubbleActive()
                << " spawningNext=" << player->IsSpawningNextBubbles()
                << " awaitingRecognised=" << player->IsAwaitingRecognizedBubble()
                << " endSequence=" << player->IsPlayingEndGameSequence()
                << " popupStack=" << s->PopupCount() << " popPopups=" << popups.size()
                << " popResolutions=" << logic->ActivePopResolutions()
                << " voidCounter=" << logic->VoidCounter()
                << " chainingVoids=" << logic->IsChainingVoids
                << " shouldChainVoids=" << logic->ShouldChainVoids()
                << " scrollPending=" << (scroll && scroll->IsScrollPending())
                << " scrollDisabled=" << (scroll && scroll->IsScrollDisabled())
                << " flying=" << flying << " falling=" << falling << " onBoard=" << onBoard
                << " score=" << logic->GameState().Score << "\n";
            for (const std::string& p : popups) out << "  popup object: " << p << "\n";
            out << flights;
        }
        out << "  last actions:\n";
        for (const std::string& a : actions) out << "    " << a << "\n";
        out << "  last log lines:\n";
        for (const std::string& l : logTail.Lines()) out << "    " << l << "\n";
        return out.str();
    }

    // ---- Actions --------------------------------------------------------------------------
    // What the game is doing, in a few letters: L locked, F flying, P popups, S scroll pending,
    // R pop resolutions, V void chain.
    std::string Brief() const {
        game::GameScreen* s = Screen();
        game::GameLogic* logic = Logic();
        if (!s || !logic) return "[-]";
        int flying = 0;
        for (game::Bubble* b : engine::Engine::FindObjectsOfType<game::Bubble>()) flying += b->IsShooting();
        const game::GameScroll* scroll = s->GameScroll.Get();
        // A locked input with one bubble flying and a pending scroll gives "[LF1S] ". The space at
        // the end lets Note append its text directly.
        std::string out = "[";
        if (s->IsInputLocked()) out += "L";
        if (flying) out += "F" + std::to_string(flying);
        if (s->PopupCount()) out += "P" + std::to_string(s->PopupCount());
        if (scroll && scroll->IsScrollPending()) out += "S";
        if (logic->ActivePopResolutions()) out += "R" + std::to_string(logic->ActivePopResolutions());
        if (logic->IsChainingVoids) out += "V";
        return out + "] ";
    }

    // Keeps the last 25 actions with time and state, for Dump and for the line about a left scene.
    void Note(const std::string& what) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "t=%.2f ", static_cast<double>(frame) / Fps);
        actions.push_back(stamp + Brief() + what);
        if (actions.size() > 25) actions.pop_front();
        if (plan.trace) {
            std::printf("%s\n", actions.back().c_str());
            std::fflush(stdout);
        }
    }

    // Keeps a point two pixels inside the screen: x = -30 becomes 2. Aims can reach far past the
    // edge, and the pointer has to stay on the screen.
    static engine::Vec2 Clamp(engine::Vec2 p) {
        return {std::clamp(p.x, 2.0f, static_cast<float>(SoakRig::ScreenWidth - 2)),
                std::clamp(p.y, 2.0f, static_cast<float>(SoakRig::ScreenHeight - 2))};
    }

    // Press and release fall into separate frames, so the game runs once with the pointer down.
    void Click(engine::Vec2 p) {
        rig.H().PointerDown(p);
        Step();
        rig.H().PointerUp(p);
        Step();
    }

    void ClickObject(engine::SceneObject* object, const std::string& what) {
        // Callers pass lookup results without testing them. For a missing or inactive object
        // nothing is noted and no frame passes.
        if (!object || !object->ActiveInHierarchy()) return;
        const engine::Vec2 p = SoakRig::ScreenPointOf(object);
        // Noted before the press, because the steps in Click may already leave the scene, and
        // Monitor then blames the last noted action.
        Note("press " + what + " at (" + std::to_string(static_cast<int>(p.x)) + ", " +
             std::to_string(static_cast<int>(p.y)) + ")");
        Click(p);
    }

    // A random aim and release above the launcher, in one of several gestures.
    void Aim() {
        game::PlayerBubbles* player = Bubbles();
        if (!player) return;
        const engine::Vec3 launcher = player->LauncherPoint();
        double angle;
        // Angles run from 0 at the right over 90 straight up. About 12% go straight up, 28% are
        // flat shots towards either side, and the remaining 60% lie between 25 and 155 degrees.
        const double r = Uniform(0, 1);
        if (r < 0.12)
            angle = 90;
        else if (r < 0.4)
            angle = Chance(0.5) ? Uniform(4, 25) : Uniform(155, 176);
        else
            angle = Uniform(25, 155);
        const double rad = angle * M_PI / 180;
        const engine::Vec3 dir{static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad)), 0};
        // Mostly on the free path near the launcher (a press on a bubble is a tap on it).
        const float distance = static_cast<float>(Chance(0.75) ? Uniform(0.7, 2.6) : Uniform(2.6, 14));
        const engine::Vec2 to = Clamp(SoakRig::ScreenPointOfWorld(launcher + dir * distance));
        char what[96];
        // Gestures 0 to 5, six in ten, press near the final aim; 6 and 7 drag to it; 8 is a plain
        // click; 9 lets go below the launcher.
        const int gesture = Below(10);
        std::snprintf(what, sizeof what, "aim %.1f deg, %.1f units, gesture %d", angle,
                      static_cast<double>(distance), gesture);
        Note(what);
        // Counts aims, not bubbles: a release that fires nothing and an aim made by Interfere are
        // included.
        ++report.shots;
        auto& h = rig.H();
        if (gesture <= 5) {
            h.PointerDown(to);
            Step();
            // One pixel aside and back makes the game see pointer moves while the aim ends where
            // it began.
            h.PointerMove({to.x + 1, to.y});
            Step();
            h.PointerMove(to);
            Step();
            h.PointerUp(to);
            Step();
        } else if (gesture <= 7) {
            const engine::Vec2 from =
                Clamp(SoakRig::ScreenPointOfWorld(launcher + dir * static_cast<float>(Uniform(0.5, 1.0))));
            h.PointerDown(from);
            Step();
            // Between 2 and 19 moves, one per frame.
            const int moves = 2 + Below(18);
            for (int i = 1; i <= moves && !stopped; ++i) {
                // Runs in equal steps up to exactly 1, so the last move lands on the target: with
                // 4 moves 0.25, 0.5, 0.75 and 1.
                const float t = static_cast<float>(i) / static_cast<float>(moves);
                h.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                Step();
            }
            // Holds the finished aim for up to 29 frames before the release.
            Step(Below(30));
            h.PointerUp(to);
            Step();
        } else if (gesture == 8) {
            Click(to);
        } else if (gesture == 9) {
            // Aimed, then let go below the launcher.
            h.PointerDown(to);
            Step();
            const engine::Vec2 below = Clamp(SoakRig::ScreenPointOfWorld(
                launcher + engine::Vec3{static_cast<float>(Uniform(-2, 2)),
                                        -static_cast<float>(Uniform(0.3, 2)), 0}));
            h.PointerMove(below);
            Step();
            h.PointerUp(below);
            Step();
        }
        // With the aim buttons on, a release only aims: the fire button shoots, sometimes after
        // a turn of the aim with the arrow buttons.
        if (!stopped && rig.Prefs().GetInt("button_controls", 0) != 0 && Chance(0.9)) {
            if (Chance(0.3)) {
                engine::SceneObject* arrow =
                    engine::SceneObject::Find(Chance(0.5) ? "AimLeft" : "AimRight");
                if (arrow) {
                    const engine::Vec2 at = SoakRig::ScreenPointOf(arrow);
                    Note("hold " + arrow->Name());
                    h.PointerDown(at);
                    // Held for 1 to 40 frames, so the aim may turn a little or a lot.
                    Step(1 + Below(40));
                    h.PointerUp(at);
                    Step();
                }
            }
            ClickObject(engine::SceneObject::Find("Fire"), "Fire");
        }
    }

    // Null for an index outside the bar or while the bar or button does not exist, which
    // ClickObject accepts.
    engine::SceneObject* BoosterButton(int k) const {
        game::GameScreen* s = Screen();
        game::InGameBoostersWidget* bar = s ? s->inGameBoostersWidget.Get() : nullptr;
        if (!bar || k < 0 || k >= game::InGameBoostersWidget::NumBoosters) return nullptr;
        game::InGameBoosterButton* b = bar->buttons[static_cast<size_t>(k)].Get();
        return b ? b->GetSceneObject() : nullptr;
    }

    // One press somewhere the player should not confuse the game with.
    void Interfere() {
        ++report.interferences;
        game::PlayerBubbles* player = Bubbles();
        // Out of 100: 45 boosters, 10 pause, 6 sign review, 3 how to play, 14 energy orb, 14
        // another aim, 4 lives and 4 bubble swap.
        const int r = Below(100);
        if (r < 45) {
            const int k = Below(game::InGameBoostersWidget::NumBoosters);
            ClickObject(BoosterButton(k), "booster " + std::to_string(k));
        } else if (r < 55) {
            ClickObject(engine::SceneObject::Find("PauseButton"), "PauseButton");
        } else if (r < 61) {
            ClickObject(engine::SceneObject::Find("ReviewSignsButton"), "ReviewSignsButton");
        } else if (r < 64) {
            ClickObject(engine::SceneObject::Find("HowToPlayButton"), "HowToPlayButton");
        } else if (r < 78) {
            if (player) ClickObject(player->EnergyOrb.Get(), "energy orb");
        } else if (r < 92) {
            Aim();
        } else if (r < 96) {
            engine::SceneObject* widget = engine::SceneObject::Find("BuyLivesWidget");
            // Looked up below the widget, because the out-of-bubbles popup has a button called
            // BuyButton too.
            engine::Transform* plus = widget ? widget->GetTransform()->Find("BuyButton") : nullptr;
            if (plus) ClickObject(plus->GetSceneObject(), "lives plus");
        } else if (player) {
            ClickObject(player->SwapBubblesIcon.Get(), "swap icon");
        }
    }

    // Half the time the restart goes through the pause popup: restartIntent makes HandlePopup
    // choose RestartButton there, and the restart is counted at that press. Otherwise the game
    // logic is called directly and the count is raised here.
    void Restart() {
        if (Chance(0.5)) {
            restartIntent = true;
            ClickObject(engine::SceneObject::Find("PauseButton"), "PauseButton to restart");
        } else if (game::GameLogic* logic = Logic()) {
            Note("RestartGame directly");
            ++report.restarts;
            logic->RestartGame();
            Step();
        }
    }

    // The buttons of a popup that a press could reach now.
    std::vector<engine::SceneObject*> PressableButtons(game::Popup* popup) const {
        std::vector<engine::SceneObject*> out;
        for (game::AnimatedButton* b : popup->GetComponentsInChildren<game::AnimatedButton>())
            if (b->Interactable && !b->IsInputBlocked()) out.push_back(b->GetSceneObject());
        for (engine::Button* b : popup->GetComponentsInChildren<engine::Button>())
            if (b->IsInteractable()) out.push_back(b->GetSceneObject());
        return out;
    }

    // Null when no pressable button has that name; HandlePopup then falls back to a random choice.
    static engine::SceneObject* Named(const std::vector<engine::SceneObject*>& buttons,
                                      const std::string& name) {
        for (engine::SceneObject* b : buttons)
            if (b->Name() == name) return b;
        return nullptr;
    }

    // A random button. A restart is picked less often than the rest, so that plays get to an
    // end, and the buttons that close the popup more often the longer it has been pressed on.
    engine::SceneObject* Weighted(const std::vector<engine::SceneObject*>& pool) {
        static const std::vector<std::string> closing = {"ContinueButton", "CloseButton",
                                                         "BackButton", "CancelButton", "Button"};
        // After 4 presses on the popup a closing button weighs 1 + 1.5 * 4 = 7 against 1 for an
        // ordinary one and 0.2 for a restart.
        auto weight = [this](const engine::SceneObject* b) {
            if (b->Name() == "RestartButton") return 0.2;
            if (std::find(closing.begin(), closing.end(), b->Name()) != closing.end())
                return 1.0 + 1.5 * popupPresses;
            return 1.0;
        };
        double total = 0;
        for (const engine::SceneObject* b : pool) total += weight(b);
        // Picks a point on the summed weights and walks until it is used up: with weights 1, 0.2
        // and 1, a draw of 1.1 leaves 0.1 after the first button and falls below zero at the
        // second.
        double at = Uniform(0, total);
        for (engine::SceneObject* b : pool) {
            at -= weight(b);
            if (at <= 0) return b;
        }
        // Reached with an empty pool, or when rounding leaves a small rest after the last button.
        return pool.empty() ? nullptr : pool.back();
    }

    // Waits or presses once on the top popup. Timers and counters belong to the popup in seenPopup
    // and start again when another one is on top.
    void HandlePopup(game::Popup* popup) {
        if (popup != seenPopup.Get()) {
            seenPopup = popup;
            popupSince = frame;
            popupPresses = 0;
            // The first press comes after 0.25 to 0.9 s, which is 15 to 54 frames.
            popupReadyAt = frame + Frames(Uniform(0.25, 0.9));
            endDecided = false;
        }
        // Pressed on and on, the popup stays: nothing the player can do gets the game back.
        if (frame - popupSince >= Frames(PopupStuckSeconds)) {
            // The name and number of presses go into the dump, which tells a popup that ignores
            // presses from one that had nothing to press.
            report.details += Dump("soft-lock: " + popup->GetSceneObject()->Name() + " open for " +
                                   std::to_string(static_cast<int>(PopupStuckSeconds)) + " s after " +
                                   std::to_string(popupPresses) + " presses");
            Stop(Outcome::SoftLock);
            return;
        }
        if (frame < popupReadyAt) {
            Step();
            return;
        }
        const std::vector<engine::SceneObject*> buttons = PressableButtons(popup);
        engine::SceneObject* choice = nullptr;
        const bool ending = dynamic_cast<game::EndGamePopup*>(popup) != nullptr;
        // Decided once per end popup. At the first one a quarter of the plays replay; of the rest
        // 92% finish, about 69% of the total, and the remaining 6% go on to press some button
        // below.
        if (ending && !endDecided) {
            endDecided = true;
            if (replays < 1 && Chance(0.25)) {
                ++replays;
                choice = Named(buttons, "ReplayButton");
            } else if (!Chance(0.08)) {
                Note("finished at the end popup");
                // SeeEndPopups has run in the frame that brought the popup up, so the stored
                // outcome belongs to it.
                Stop(lastOutcome);
                return;
            }
        }
        // The intent stays set until a pause popup is on top, and is used up there even if the
        // button is not pressable.
        if (!choice && restartIntent && dynamic_cast<game::PausePopup*>(popup)) {
            restartIntent = false;
            choice = Named(buttons, "RestartButton");
        }
        // Buys or quits with equal chance; if that button cannot be pressed, the random choice
        // below takes over.
        if (!choice && dynamic_cast<game::OutOfBubblesPopup*>(popup))
            choice = Named(buttons, Chance(0.5) ? "BuyButton" : "QuitButton");
        if (!choice) {
            std::vector<engine::SceneObject*> staying;
            for (engine::SceneObject* b : buttons)
                if (!LeavesScene(popup, b->Name())) staying.push_back(b);
            // Leaving the scene ends the play, so buttons that do so join the pool only in 2% of
            // the presses or when nothing else can be pressed.
            const bool leave = Chance(0.02) || staying.empty();
            choice = Weighted(leave ? buttons : staying);
        }
        // No button is pressable yet: one frame passes and the next turn looks again, while the
        // limit for a stuck popup keeps running.
        if (!choice) {
            Step();
            return;
        }
        // Restarts are counted before the press, since both names have to be read while the
        // objects surely exist.
        if (choice->Name() == "RestartButton" || choice->Name() == "ReplayButton") ++report.restarts;
        ClickObject(choice, choice->Name() + " of " + popup->GetSceneObject()->Name());
        ++popupPresses;
        popupReadyAt = frame + Frames(Uniform(0.15, 0.6));
    }

    // Active, pressable buttons outside the head-up display, the launcher area and the popups:
    // an overlay (such as a tutorial) that holds the input until they are pressed.
    std::vector<engine::Ref<engine::SceneObject>> OverlayButtons() const {
        std::vector<engine::Ref<engine::SceneObject>> out;
        auto consider = [&out](engine::Component* button) {
            // Climbs to the root and gives up as soon as a Popup is found on the way; the root's
            // name then tells the known canvases from an overlay.
            engine::Transform* t = button->GetTransform();
            for (; t->Parent(); t = t->Parent())
                if (t->GetSceneObject()->GetComponent<game::Popup>()) return;
            // The loop ends at the root without testing it, so the root needs its own check.
            if (t->GetSceneObject()->GetComponent<game::Popup>()) return;
            const std::string& root = t->GetSceneObject()->Name();
            if (root == "Hud" || root == "GameCanvas" || root == "PopupCanvas") return;
            out.emplace_back(button->GetSceneObject());
        };
        for (game::AnimatedButton* b : engine::Engine::FindObjectsOfType<game::AnimatedButton>())
            if (b->Interactable && !b->IsInputBlocked()) consider(b);
        for (engine::Button* b : engine::Engine::FindObjectsOfType<engine::Button>())
            if (b->IsInteractable()) consider(b);
        return out;
    }

    // While the input is refused with no popup open, looks for an overlay now and then and
    // presses its buttons.
    bool HandleOverlay(game::GameScreen* s) {
        if (s->CanPlayerShoot() || s->PopupCount() > 0) {
            // Forgetting the buttons matters to CurrentStall, which excuses refused input only
            // while this list has entries.
            overlay.clear();
            return false;
        }
        if (frame >= overlayCheckAt) {
            // Searches the scene at most about twice a second, not on each turn.
            overlayCheckAt = frame + 30;
            overlay = OverlayButtons();
        }
        // The list may be several frames old, so destroyed and hidden buttons are dropped before
        // one is chosen.
        std::erase_if(overlay, [](const engine::Ref<engine::SceneObject>& b) {
            return !b.Get() || !b->ActiveInHierarchy();
        });
        if (overlay.empty()) return false;
        if (frame < overlayPressAt) return false;
        overlayPressAt = frame + Frames(Uniform(0.3, 1.2));
        engine::SceneObject* b = overlay[static_cast<size_t>(Below(static_cast<int>(overlay.size())))].Get();
        ClickObject(b, b->Name() + " of an overlay");
        // The press may have replaced the overlay's buttons, so the next turn searches again at
        // once.
        overlayCheckAt = frame;
        return true;
    }

    // One decision and at least one frame.
    void Turn() {
        game::GameScreen* s = Screen();
        game::PlayerBubbles* player = Bubbles();
        game::GameLogic* logic = Logic();
        if (!s || !player || !logic) {
            // A frame still has to pass, so that Monitor notices a lost screen or reaches the time
            // limit.
            Step();
            return;
        }
        if (game::Popup* popup = TopPopup()) {
            HandlePopup(popup);
            return;
        }
        if (s->PopupCount() > 0) {  // a popup entry whose object is already gone
            Step();
            return;
        }
        if (HandleOverlay(s)) return;
        if (nextRestartAt >= 0 && frame >= nextRestartAt) {
            // Cleared before acting, so the planned restart happens once.
            nextRestartAt = -1;
            Restart();
            return;
        }
        // A signing level needs no bubble in the launcher to count as ready, only that no
        // recognised bubble is still awaited.
        const bool ready = s->CanPlayerShoot() &&
                           (signing ? !player->IsAwaitingRecognizedBubble() : player->CurrentBubble() != nullptr);
        if (ready) {
            // The delay is drawn once when the game becomes ready: none in 60% of the cases,
            // otherwise up to 0.6 s or 36 frames.
            if (shootAt < 0) shootAt = frame + Frames(Chance(0.6) ? 0 : Uniform(0, 0.6));
            if (frame >= shootAt) {
                shootAt = -1;
                if (player->EnergyOrbFillLevel() >= 1 && Chance(0.5))
                    ClickObject(player->EnergyOrb.Get(), "energy orb (full)");
                Aim();
                return;
            }
        } else {
            // Play was interrupted, so the next ready moment draws a new delay.
            shootAt = -1;
        }
        // During a flight every sixth frame has an 8% chance, ten draws a second; at other times a
        // turn disturbs the game with a chance of 0.2%.
        if ((frame % 6 == 0 && InFlight() && Chance(0.08)) || Chance(0.002)) {
            Interfere();
            return;
        }
        Step();
    }

    SoakRig& rig;
    const LevelPlan plan;
    std::shared_ptr<game::LevelInfo> info;
    std::mt19937_64 rng;
    // Built with the Player and so before Run opens the level, which puts the messages from
    // loading into the report as well.
    LogTail logTail;
    bool signing = false;
    long maxFrames = 0;
    long frame = 0;
    bool stopped = false;
    LevelReport report;
    // Becomes null when the screen is destroyed, which Monitor takes as having left the scene.
    engine::Ref<game::GameScreen> screen;
    std::deque<std::string> actions;
    std::string lastBrief;
    // Filled by HandleOverlay and read by CurrentStall, to tell an overlay that holds the input
    // from a lock without a reason.
    std::vector<engine::Ref<engine::SceneObject>> overlay;
    long overlayCheckAt = 0;
    long overlayPressAt = 0;

    // The initial value stands only until SeeEndPopups has met a win or loss popup.
    Outcome lastOutcome = Outcome::TimedOut;
    engine::Ref<game::Popup> lastEndPopup;
    engine::Ref<game::Popup> seenPopup;
    long popupReadyAt = 0;
    long popupSince = 0;
    int popupPresses = 0;
    bool endDecided = false;
    int replays = 0;
    bool restartIntent = false;
    // A frame number, or -1 when no restart is planned.
    long nextRestartAt = 0;
    // The frame of the next shot, or -1 while none is planned.
    long shootAt = -1;

    Stall stallKind = Stall::None;
    uint64_t stallSignature = 0;
    // The frame in which the current stall was first seen with the current signature.
    long stallSince = 0;
};

// The recogniser's answers for a signing level: mostly one of the level's signs, sometimes
// nothing, a failure, a weak answer or two candidates.
std::string RecognitionScript(const game::LevelInfo& info, std::mt19937_64& rng) {
    std::vector<std::string> classes;
    for (const std::string& sign : info.LevelSigns)
        classes.push_back(catalogue::PatcherUtility::GetRecognizerClass(sign).value_or(sign));
    if (classes.empty()) classes.push_back("none");
    std::ostringstream out;
    auto pick = [&] { return classes[std::uniform_int_distribution<size_t>(0, classes.size() - 1)(rng)]; };
    // The script starts again from its first line when a play needs more than these 64 answers.
    for (int i = 0; i < 64; ++i) {
        // Out of 100: 72 clear answers, 10 with nothing, 4 failures, 7 weak scores and 7 with two
        // candidates, which may name the same class.
        const int r = std::uniform_int_distribution<int>(0, 99)(rng);
        if (r < 72)
            out << pick() << "=0.9\n";
        else if (r < 82)
            out << "none\n";
        else if (r < 86)
            out << "!fail Camera lost\n";
        else if (r < 93)
            out << pick() << "=0.2\n";
        else
            out << pick() << "=0.6 " << pick() << "=0.5\n";
    }
    return out.str();
}

}  // namespace

// Plays one level from start to end and cleans up after it. The setup draws from one generator in
// a fixed order, so adding or moving a draw changes what a given seed plays.
LevelReport PlayLevel(const LevelPlan& plan) {
    std::mt19937_64 rng(plan.seed);
    std::shared_ptr<game::LevelInfo> info = game::FileUtils::LoadLevel(plan.level);
    // Returns before the environment or any file has been touched, so there is nothing to undo.
    if (!info) {
        LevelReport report;
        report.outcome = Outcome::NoLevel;
        report.details = "  no level asset " + std::to_string(plan.level) + "\n";
        return report;
    }
    std::string script;
    if (info->IsZanthAI) {
        // The process id keeps plays in parallel processes from overwriting each other's script.
        script = (std::filesystem::temp_directory_path() /
                  ("zanth-soak-" + std::to_string(::getpid()) + ".txt"))
                     .string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the variable points to it.
        std::ofstream(script) << RecognitionScript(*info, rng);
        ::setenv("ZANTH_NATIVE_SCRIPT", script.c_str(), 1);
    }
    LevelReport report;
    {
        // The rig lives in this inner block, so it is gone before the script file and the variable
        // are removed below.
        SoakRig rig(static_cast<uint32_t>(rng()));
        // Stock, so that boosters and the buying popups really happen.
        const int coins[] = {0, 40, 300, 5000};
        rig.Prefs().SetInt("num_coins", coins[rng() % 4]);
        // Each booster starts with 0 to 3 in stock, so both using one and running out can occur.
        for (int k = 0; k < game::InGameBoostersWidget::NumBoosters; ++k)
            rig.Prefs().SetInt("num_boosters_" + std::to_string(k), static_cast<int>(rng() % 4));
        rig.Prefs().SetInt("num_lives", game::GameConfiguration::Shared()->MaxLives);
        // One play in eight uses the aim buttons, which makes Aim press Fire after its gesture.
        rig.Prefs().SetInt("button_controls", rng() % 8 == 0 ? 1 : 0);
        rig.Prefs().SetInt("zoom_controls", rng() % 5 == 0 ? 1 : 0);
        // Most plays have been through the tutorials already; the rest meet their overlay.
        if (rng() % 7 != 0) {
            rig.Prefs().SetInt("RegularTutorialCompleted", 1);
            rig.Prefs().SetInt("AITutorialCompleted", 1);
        }
        // Declared after the rig it refers to, and therefore destroyed before it.
        Player player(rig, plan, info);
        report = player.Run();
    }
    // The name is empty for a level without signing, where neither a file nor the variable was
    // set.
    if (!script.empty()) {
        ::unsetenv("ZANTH_NATIVE_SCRIPT");
        std::filesystem::remove(script);
    }
    return report;
}

}  // namespace soak
