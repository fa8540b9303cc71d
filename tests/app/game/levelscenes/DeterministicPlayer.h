#pragma once
// A simple deterministic player for the real game scene: it aims with injected pointer presses,
// drags and releases at the lowest bubble of the colour it will shoot that a straight shot from
// the launcher meets first (else at the lowest bubble it can reach), declines the extra-bubbles
// offer with its quit button, and plays until the win or the lose popup. In a signing level it
// writes a recognition script naming the level's signs in turn and aims for the colour of the
// sign it knows comes next. A tutorial overlay it meets it reads to the end with its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/common/AnimatedButton.h"
#include "app/game/level/FileUtils.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/popups/LosePopup.h"
#include "app/game/popups/OutOfBubblesPopup.h"
#include "app/game/popups/WinPopup.h"
#include "app/game/teaching/InteractiveTutorialController.h"
#include "app/game/teaching/TeachingScene.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/app/game/levelscenes/GameSceneRig.h"

namespace game::testing {

enum class Outcome { None, Won, Lost };

// The button that moves the shown tutorial on through real input: the step's own button on the
// first and last steps, else the next arrow; null when no tutorial shows.
inline engine::SceneObject* TutorialForwardButton(GameSceneRig& rig) {
    auto* tutorial = rig.Find<InteractiveTutorialController>();
    if (!tutorial) return nullptr;
    const int step = tutorial->CurrentStep();
    const std::string own = "Card/" + std::string(TeachingScene::ContinueButtonName);
    if (step >= 0 && static_cast<size_t>(step) < tutorial->steps.size())
        if (engine::SceneObject* panel = tutorial->steps[static_cast<size_t>(step)].Get())
            if (engine::Transform* button = panel->GetTransform()->Find(own))
                return button->GetSceneObject();
    engine::SceneObject* arrows = tutorial->arrowButtons.Get();
    if (!arrows || !arrows->ActiveInHierarchy()) return nullptr;
    engine::Transform* next = arrows->GetTransform()->Find(TeachingScene::NextButtonName);
    return next ? next->GetSceneObject() : nullptr;
}

// For tests about other things: closes a shown tutorial at once, as its skip button does, without
// letting game time pass.
inline void DismissTutorial(GameSceneRig& rig) {
    if (auto* tutorial = rig.Find<InteractiveTutorialController>()) tutorial->SkipTutorial();
}

// Reads the shown tutorial to its end, one press at a time (each button takes the next press
// half a second later); false when it did not close within `maxPresses`.
inline bool GetThroughTutorial(GameSceneRig& rig, int maxPresses = 12) {
    for (int i = 0; i < maxPresses; ++i) {
        engine::SceneObject* button = TutorialForwardButton(rig);
        if (!button) return rig.Find<InteractiveTutorialController>() == nullptr;
        rig.Press(button);
        rig.H().StepSeconds(AnimatedButton::BlockDuration);
    }
    return rig.Find<InteractiveTutorialController>() == nullptr;
}

class DeterministicPlayer {
public:
    explicit DeterministicPlayer(GameSceneRig& rig) : rig(rig) {}
    ~DeterministicPlayer() {
        if (script.empty()) return;
        ::unsetenv("ZANTH_NATIVE_SCRIPT");
        std::filesystem::remove(script);
    }
    DeterministicPlayer(const DeterministicPlayer&) = delete;
    DeterministicPlayer& operator=(const DeterministicPlayer&) = delete;

    // Before the level's scene loads: the recogniser answers its signs in turn, from the first.
    void PrepareFor(const LevelInfo& info) {
        if (!info.IsZanthAI) return;
        script = (std::filesystem::temp_directory_path() /
                  ("zanth-play-" + std::to_string(::getpid()) + "-" + std::to_string(info.Number) +
                   ".txt"))
                     .string();
        std::ofstream out(script);
        for (const std::string& sign : info.LevelSigns)
            out << catalogue::PatcherUtility::GetRecognizerClass(sign).value_or(sign) << "=0.9\n";
        ::setenv("ZANTH_NATIVE_SCRIPT", script.c_str(), 1);
    }

    [[nodiscard]] Outcome Ended() const {
        if (rig.Find<WinPopup>()) return Outcome::Won;
        if (rig.Find<LosePopup>()) return Outcome::Lost;
        return Outcome::None;
    }

    // Plays the loaded level until an end popup opens or `maxSeconds` of game time pass.
    Outcome PlayToTheEnd(const LevelInfo& info, double maxSeconds = 900) {
        bool drawing = true;
        const int frames = static_cast<int>(maxSeconds * 60);
        for (int f = 0; f < frames; ++f) {
            if (drawing && recognition::NativePipelineHooks::IsGpuReady() &&
                (!info.IsZanthAI || recognition::SlrEngine::HasPipeline())) {
                rig.StopDrawing();
                drawing = false;
            }
            if (const Outcome o = Ended(); o != Outcome::None) return o;
            if (rig.Find<InteractiveTutorialController>()) {
                EXPECT_TRUE(GetThroughTutorial(rig)) << "the tutorial did not close";
                continue;
            }
            if (rig.Find<OutOfBubblesPopup>()) {
                rig.H().StepSeconds(0.6);  // its backdrop has faded in
                rig.Press(engine::SceneObject::Find("QuitButton"));
                rig.H().StepSeconds(0.6);
                continue;
            }
            GameScreen* screen = rig.Screen();
            PlayerBubbles* player = rig.Player();
            if (!screen || !player || !screen->CanPlayerShoot() ||
                player->IsAwaitingRecognizedBubble() || (!info.IsZanthAI && !player->CurrentBubble())) {
                rig.H().Step();
                continue;
            }
            std::optional<ColorBubbleType> colour;
            if (info.IsZanthAI) {
                // The script moves on with every answered recognition; a release before the
                // engine runs is answered by nobody.
                const std::vector<engine::LogEntry> lines = rig.H().Logs().Entries();
                const auto answered = static_cast<size_t>(
                    std::count_if(lines.begin(), lines.end(), [](const engine::LogEntry& e) {
                        return e.message == PlayerBubbles::SettingSignLog;
                    }));
                colour = info.AvailableColors[answered % info.AvailableColors.size()];
            } else if (const auto* waiting = player->CurrentBubble()->GetComponent<ColorBubble>()) {
                colour = waiting->Type;
            }
            const engine::Vec3 launcher = player->LauncherPoint();
            // Pressing on a bubble would be a tap on it: the pointer stays on the free path
            // between the launcher and the target, which sets the same direction.
            const engine::Vec3 toward =
                Target(colour).value_or(launcher + engine::Vec3{0, 5, 0}) - launcher;
            const engine::Vec3 aim = launcher + toward.Normalized() * 1.5f;
            rig.AimAndRelease(rig.ScreenPointOfWorld(aim));
            if (std::getenv("ZANTH_PLAY_TRACE"))
                std::printf("t=%.2f aim (%.2f, %.2f) left %d score %d\n",
                            engine::Time::TimeSinceStart(), aim.x, aim.y, player->NumBubblesLeft(),
                            rig.Logic()->GameState().Score);
            rig.H().StepSeconds(0.1);
        }
        return Outcome::None;
    }

private:
    // The lowest board bubble of `colour` that a straight shot from the launcher meets first;
    // else the lowest bubble such a shot meets at all.
    [[nodiscard]] std::optional<engine::Vec3> Target(std::optional<ColorBubbleType> colour) const {
        const engine::Vec3 from = rig.Player()->LauncherPoint();
        const Level& level = *rig.Screen()->CurrentLevel();
        const int mask = 1 << engine::Layers::NameToLayer("Bubble");
        std::optional<engine::Vec3> fallback;
        for (int r = level.Rows - 1; r >= 0; --r) {
            for (int c = 0; c < level.RowWidth(r); ++c) {
                Bubble* b = level.GetTile(r, c);
                if (!b) continue;
                const engine::Vec3 at = b->GetTransform()->Position();
                const engine::Vec2 d{at.x - from.x, at.y - from.y};
                const engine::RaycastHit2D hit =
                    engine::Physics2D::Raycast({from.x, from.y}, d.Normalized(), 100, mask);
                if (!hit || hit.Object() != b->GetSceneObject()) continue;
                const auto* color = b->GetComponent<ColorBubble>();
                if (colour && color && color->Type == *colour) return at;
                if (!fallback) fallback = at;
            }
        }
        return fallback;
    }

    GameSceneRig& rig;
    std::string script;
};

}  // namespace game::testing
