#pragma once
// InteractiveTutorialController: the step-by-step tutorial overlay of the game scene. Odd levels
// ("last_selected_level") show the regular tutorial, even levels (and an absent level, 0) the
// signing tutorial. Levels 1 and 2 always show it; later levels show it until the tutorial of
// their kind has been finished or skipped once ("RegularTutorialCompleted",
// "AITutorialCompleted", written 1 only while they read 0). While it shows, the game screen's
// input stays locked; finishing or skipping unlocks it and switches the overlay off.
//
// Step i shows steps[i]; texts[i] is the caption of step i + 1, so captions and the arrows
// accompany the steps between the first and the last, and a press on the last step finishes. In
// the signing tutorial step 1's panel is only faded out (its canvas group) when the player moves
// on from it, so what it plays keeps running. The buttons of the overlay are bound in the scene.
// Entries that are missing are skipped. Main thread only.
#include <string>
#include <vector>

#include "app/game/gameplay/IGameScreen.h"
#include "app/game/gameplay/InterfaceRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class InteractiveTutorialController : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

    static constexpr const char* RegularTutorialCompletedKey = "RegularTutorialCompleted";
    static constexpr const char* AITutorialCompletedKey = "AITutorialCompleted";
    static constexpr const char* StepLog = "step: ";
    static constexpr const char* TextLog = "text: ";

    // The variant in use, chosen at start.
    ObjectList steps;
    ObjectList texts;
    // The regular tutorial's step panels and captions.
    ObjectList zanthSteps;
    ObjectList zanthText;
    // The signing tutorial's; step 1's panel carries a canvas group.
    ObjectList zanthAISteps;
    ObjectList zanthAIText;
    // The next and previous arrows.
    engine::Ref<engine::SceneObject> arrowButtons;
    InterfaceRef<IGameScreen> gameScreen;

    // The next step, or the end of the tutorial on the last step.
    void ProgressTutorial();
    void PreviousTutorial();
    // Marks the tutorial of the level's kind completed, unlocks input and hides the overlay.
    void SkipTutorial();
    // Back to step 0 with input locked, the overlay shown; the completion keys are not changed.
    void ResetTutorial();

    [[nodiscard]] int CurrentStep() const { return step; }
    // The level number read at start.
    [[nodiscard]] int LevelNumber() const { return levelNumber; }
    // "<name> (<type>)", the engine's text form of a scene object, as the step-back log uses it.
    [[nodiscard]] static std::string TextForm(const engine::SceneObject* object);

protected:
    void Start() override;

private:
    [[nodiscard]] bool IsOdd() const { return levelNumber % 2 == 1; }
    [[nodiscard]] bool IsEven() const { return levelNumber % 2 == 0; }
    void MarkCompleted();
    void Close();
    // Step 1's panel alpha in the signing tutorial (even levels).
    void SetStepOneAlpha(float alpha);

    int step = 0;
    int levelNumber = 0;
};

}  // namespace game
