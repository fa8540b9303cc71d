#pragma once
// HowToPlayPopup: a pager of how-to-play videos with captions, opened by the game screen with the
// input locked. It shows the signing set on a signing level (the level asset's IsZanthAI) and the
// regular set otherwise; the regular set has one page fewer, so its last page dot is switched off.
// Each page plays its clip, shows its caption and lights its dot. The pager starts at the first
// page on every opening and stops at either end. It never raises OnOpen.
//
// The level is the one in "last_selected_level"; when that names no level (0, or no asset) the
// level the game screen plays is used, and without either the regular set is shown. A page without
// a caption shows none.
#include <memory>
#include <string>
#include <vector>

#include "app/game/common/Popup.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace game {

class HowToPlayPopup : public Popup {
public:
    static constexpr const char* LastSelectedLevelKey = "last_selected_level";

    std::vector<std::shared_ptr<engine::VideoClip>> regularClips;
    std::vector<std::string> regularDescriptions;
    std::vector<std::shared_ptr<engine::VideoClip>> aiClips;
    std::vector<std::string> aiDescriptions;
    engine::Ref<engine::VideoPlayer> video;
    // One per page of the signing set, each with a SpriteSwapper; the template lights the first.
    std::vector<engine::Ref<engine::SceneObject>> dots;
    engine::Ref<engine::Label> descriptionText;
    int currentVid = 0;
    bool isZanthAI = false;

    // Next and previous page; nothing at the last or the first one.
    void ProgressVideo();
    void RegressVideo();
    // Unlocks the game's input when the game screen opened the popup; then closes.
    void OnContinueButtonPressed();

    // The clips and captions of the set chosen at start.
    [[nodiscard]] const std::vector<std::shared_ptr<engine::VideoClip>>& Clips() const;
    [[nodiscard]] const std::vector<std::string>& Descriptions() const;

protected:
    // Chooses the set and shows its first page; OnOpen is not raised.
    void Start() override;

private:
    [[nodiscard]] bool LevelIsSigning() const;
    void ShowPage(bool restartVideo);
    void SwapDot(int page);
};

}  // namespace game
