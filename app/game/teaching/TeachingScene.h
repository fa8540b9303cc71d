#pragma once
// TeachingScene: builds the game scene's teaching parts in code.
//
// The sign-video panel sits at the bottom centre of the screen, under the count of bubbles left
// and between the booster buttons: the one free spot on every level that hides neither the board,
// the shot's path nor a control, right under the waiting bubble whose sign it plays. Its frame is
// 16:9 (VideoScaler) with the square reference clip in the middle; it loops the clip.
//
// The tutorial overlay draws above the popups: a see-through blocker that keeps taps off the game
// below while it shows, the step panels of both variants (a dimmed screen with a lit hole and a
// pointer over what the step is about, or a card for the first and last steps with its own
// button), the captions in one card above the launcher, the back and next arrows in that card and
// a skip button at the bottom. Every piece starts hidden; the controller shows the first step.
#include <string>

namespace engine {
class Component;
class Scene;
}  // namespace engine

namespace game {

class InteractiveTutorialController;
class ZanthVideoController;

struct TeachingScene {
    TeachingScene() = delete;

    static constexpr const char* SignVideoCanvasName = "SignVideoCanvas";
    static constexpr const char* SignVideoPanelName = "SignVideoPanel";
    static constexpr const char* SignVideoName = "SignVideo";
    static constexpr const char* TutorialName = "InteractiveTutorial";
    // Buttons, by object name: the first and last steps' own button, the arrows and the skip.
    static constexpr const char* ContinueButtonName = "ContinueButton";
    static constexpr const char* ArrowsName = "TutorialArrows";
    static constexpr const char* NextButtonName = "NextButton";
    static constexpr const char* PreviousButtonName = "PreviousButton";
    static constexpr const char* SkipButtonName = "SkipTutorialButton";

    static constexpr int SignVideoSortingOrder = 12;
    // Above the screen's popups (100), below the coin overlay (200).
    static constexpr int TutorialSortingOrder = 150;
    // The panel's frame width (its height follows at 16:9) and its centre above the bottom edge.
    static constexpr float SignVideoWidth = 200;
    static constexpr float SignVideoBottomOffset = 72;

    // The panel; returns its controller (whose creation switches the panel off outside sign-video
    // levels).
    static ZanthVideoController* BuildSignVideoPanel(engine::Scene& scene);
    // The overlay; `gameScreen` is the component whose input lock the tutorial holds.
    static InteractiveTutorialController* BuildTutorial(engine::Scene& scene,
                                                        engine::Component* gameScreen);
};

}  // namespace game
