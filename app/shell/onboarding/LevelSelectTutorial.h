#pragma once
// LevelSelectTutorial: the level map's first-run tour, registered under the map's tutorial path and
// built into a root object of the map scene after the map's other parts: an overlay canvas of its
// own (sorting order 5, drawn after them) with a dimmed backdrop that keeps
// presses off the map, a welcome box with "Show me" (the tour from its first step) and "Skip the
// tour", rings that follow the buttons of level 1 (the regular level) and level 2 (the signing
// level) with a line about each, a line about the achievements area, the three step dots and the
// "Next" button. The tour raises the map's achievements area ("Achievements", a canvas of its own
// drawn at the same order before the tour) above the overlay at its last step.
namespace engine {
class Canvas;
class SceneObject;
class ScrollRect;
class TemplateRegistry;
}  // namespace engine

namespace shell {

class LevelSelectTutorialController;

struct LevelSelectTutorial {
    LevelSelectTutorial() = delete;

    static constexpr int SortingOrder = 5;
    // What the tour looks for in the map scene.
    static constexpr const char* ScrollViewName = "ScrollView";
    static constexpr const char* AchievementsName = "Achievements";
    // The two levels the tour shows; their buttons are "LevelButton<N>" under the map's content.
    static constexpr int RegularLevel = 1;
    static constexpr int SigningLevel = 2;

    static constexpr const char* WelcomeTitle = "Welcome to your map!";
    static constexpr const char* WelcomeText =
        "Every bubble on the path is a level. Shall we take a quick look around?";
    static constexpr const char* RegularLevelText =
        "Start here! Odd levels are bubble levels: aim, shoot and pop three of a colour.";
    static constexpr const char* SigningLevelText =
        "Even levels are signing levels: sign a word to the camera to choose your bubble.";
    static constexpr const char* AchievementsText =
        "Your daily streak and the signs you have learned show up here.";

    static void Register(engine::TemplateRegistry& registry);
    // The template: builds the tour onto `object`, a root object of the map scene being built,
    // with the scene's scroll view and achievements canvas (either may be missing).
    static void Build(engine::SceneObject& object);
    // Builds the tour onto `object` over the given map; the level buttons are the scroll view's
    // content's. Any argument but the object may be null.
    static LevelSelectTutorialController* Build(engine::SceneObject& object,
                                                engine::ScrollRect* levelScroll,
                                                engine::Canvas* achievements);
};

}  // namespace shell
