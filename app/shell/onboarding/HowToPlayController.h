#pragma once
// HowToPlayController: a pager of how-to-play videos, one video player and one page dot per page
// (three index-aligned lists set in the scene, which must match in length). As its scene starts it
// plays the first page's clip and makes the continue button not interactable; reaching the last
// page makes it interactable. Next and previous switch the players and toggle the two dots
// concerned; next on the last page continues. The skip button, hidden on the last page and shown
// again by any step back, jumps to the last page. Continue writes the pager's level to
// "last_selected_level" and opens its practice behind `leftWipe`.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace shell {

class HowToPlayController : public engine::Component {
public:
    static constexpr const char* LastSelectedLevelKey = "last_selected_level";

    // Set in the scene; index-aligned, one entry per page.
    std::vector<std::shared_ptr<engine::VideoClip>> clips;
    std::vector<engine::Ref<engine::VideoPlayer>> videos;
    // Each carries a SpriteSwapper.
    std::vector<engine::Ref<engine::SceneObject>> dots;
    // Carries an AnimatedButton.
    engine::Ref<engine::SceneObject> continueButton;
    // The level whose practice continue opens.
    int level = 1;
    engine::Ref<engine::SceneObject> skipButton;
    // The page shown; the number of clips once past the last page.
    int currentVid = 0;

    void ProgressVideo();
    void RegressVideo();
    // Steps on to the last page; bound to the skip button.
    void SkipToLastVideo();
    void OnContinueButtonPressed();

protected:
    void Start() override;

private:
    void PlayPage(int page);
    void StopPage(int page);
    void SwapDot(int page);
    void SetContinueInteractable(bool interactable);
    [[nodiscard]] int PageCount() const { return static_cast<int>(clips.size()); }
};

}  // namespace shell
