/*
 * Fills the step's label and starts its looping clip once at start, both from the sign that
 * signIndex picks in the stored level's list.
 */
#include "app/game/teaching/TutorialSignDemo.h"

#include <memory>
#include <string>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/teaching/StoredLevel.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Label.h"

namespace game {

void TutorialSignDemo::Start() {
    const std::shared_ptr<const LevelInfo> info = StoredLevel::Info();
    // The negative test must come before the cast, since -1 as size_t is a huge number. With two
    // signs, 0 and 1 pass and 2 returns.
    if (!info || signIndex < 0 || static_cast<size_t>(signIndex) >= info->LevelSigns.size()) return;
    const std::string& sign = info->LevelSigns[static_cast<size_t>(signIndex)];
    if (engine::Label* label = word.Get())
        label->text = catalogue::PatcherUtility::GetSignDisplayName(sign).value_or("");
    if (engine::VideoPlayer* player = video.Get()) {
        player->clip = catalogue::PatcherUtility::GetMappedVideo(sign);
        player->isLooping = true;
        player->Play();
    }
}

}  // namespace game
