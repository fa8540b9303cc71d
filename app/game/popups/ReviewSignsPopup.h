#pragma once
// ReviewSignsPopup: a pager over the signs of the level in "last_selected_level": each page plays
// the sign's reference video with its display name, at the speed of the popup's slider, and lights
// its page dot. It serves the game scene's review button (continue unlocks the game's input and
// closes) and the practice scene before a level (start enters the game behind the bubbles effect
// with a new "_Seed", home goes back to the main menu). The pager starts at the first sign on
// every opening; it never raises OnOpen.
//
// A sign without a reference video leaves its page without a picture; its caption is still set
// (empty without a manifest record). A level that cannot be read gives no pages. Dots past the
// level's signs are switched off.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/common/Popup.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
class Slider;
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace game {

class ReviewSignsPopup : public Popup {
public:
    static constexpr const char* LastSelectedLevelKey = "last_selected_level";

    std::vector<std::string> words;
    engine::Ref<engine::VideoPlayer> video;
    // One per page, each with a SpriteSwapper: the template lights the first one.
    std::vector<engine::Ref<engine::SceneObject>> dots;
    engine::Ref<engine::Label> signText;
    engine::Ref<engine::Slider> slider;
    int currentVid = 0;

    [[nodiscard]] static std::shared_ptr<engine::VideoClip> GetSignClip(std::string_view sign);

    // Next and previous page; nothing at the last or the first one.
    void ProgressVideo();
    void RegressVideo();
    // The video's playback speed := the slider's value.
    void SpeedControl();
    // Unlocks the game's input when the game screen opened the popup; then closes.
    void OnContinueButtonPressed();
    // The main menu behind the left wipe.
    void OnReturnHomePressed();
    // A new random "_Seed" on the bubbles effect (also when the service is busy and drops the
    // request), then the game behind that effect.
    void OnStartButtonPressed();

protected:
    // Reads the level's signs and shows the first; OnOpen is not raised.
    void Start() override;

private:
    void ShowPage();
    void SwapDot(int page);
};

}  // namespace game
