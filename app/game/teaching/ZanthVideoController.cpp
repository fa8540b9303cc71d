/*
 * Decides at creation whether the sign panel stays on, and later swaps clips on the player found
 * then.
 */
#include "app/game/teaching/ZanthVideoController.h"

#include <memory>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/teaching/StoredLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"

namespace game {

void ZanthVideoController::Awake() {
    const std::shared_ptr<const LevelInfo> info = StoredLevel::Info();
    if (!info || !info->IsZanth) {
        engine::SceneObject* self = GetSceneObject();
        // Without a parent, the object switches itself off instead.
        engine::SceneObject* panel = self->ParentObject() ? self->ParentObject() : self;
        panel->SetActive(false);
        // Leaves vp unset, so a later SwitchVideo records the sign and plays nothing.
        return;
    }
    vp = GetComponent<engine::VideoPlayer>();
}

void ZanthVideoController::SwitchVideo(const std::string& sign) {
    // Stored before the player check, so CurrentSign follows the request even when there is no
    // player.
    currentSign = sign;
    engine::VideoPlayer* player = vp.Get();
    if (!player) return;
    player->Stop();
    player->clip = catalogue::PatcherUtility::GetMappedVideo(sign);
    player->Play();
}

}  // namespace game
