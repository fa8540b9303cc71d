#pragma once
// LevelSelectTutorialController: the level map's first-run tour, an overlay shown on every visit
// to the map while "FirstTime" is 0. When the map starts it logs "FirstTime: <value>"; with the
// first run over (not 0) it hides its object, otherwise it scrolls the map to the top. The tour
// has three steps, each lighting one of the three step dots: the regular level, the signing level,
// and the achievements area raised above the overlay with its text. Progressing past the last
// step, or closing at any time, writes "FirstTime" = 1 (which ends the first run for good: the
// map then scrolls itself to the frontier and the landing screen's play goes to the main menu)
// and hides the overlay.
//
// Every reference is set in the map scene; one left unset is skipped, and a step dot past the end
// of the list is not lit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class SceneObject;
class ScrollRect;
}  // namespace engine

namespace game {
class SpriteSwapper;
}

namespace shell {

class LevelSelectTutorialController : public engine::Component {
public:
    static constexpr const char* FirstTimeKey = "FirstTime";
    // The achievements canvas's sorting order below and above the overlay's own canvas.
    static constexpr int AchievementsBelowOverlay = 5;
    static constexpr int AchievementsAboveOverlay = 6;

    engine::Ref<engine::SceneObject> regularLevel;
    engine::Ref<engine::SceneObject> aiLevel;
    engine::Ref<engine::Canvas> achievments;
    engine::Ref<engine::SceneObject> achievmentsText;
    engine::Ref<engine::SceneObject> skipBox;
    engine::Ref<engine::SceneObject> skipButton;
    engine::Ref<engine::SceneObject> continueButton;
    // The three step dots.
    std::vector<engine::Ref<game::SpriteSwapper>> swapperList;
    engine::Ref<engine::ScrollRect> levelScroll;
    // The next step to show.
    int step = 0;

    // Shows step `step` and moves on to the next one; past step 2 it closes the tour.
    void ProgressTutorial();
    void SetProgress(int progress);
    // "FirstTime" := 1, then the overlay hides.
    void CloseTutorial();
    // Starts the tour over: the map at the top, the first step shown (the next one is step 1), the
    // welcome box and its skip button gone, the continue button and the step dots shown. The dots
    // keep their sprites.
    void ResetTutorial();

protected:
    void Start() override;

private:
    void SetDots(bool first, bool second, bool third);
    void ScrollMapToTop();
    static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);
};

}  // namespace shell
