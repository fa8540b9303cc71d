/*
 * Start picks the signing or the regular set once, and Clips and Descriptions then send each page
 * lookup to that set. A page turn swaps the old dot, moves currentVid, shows the page and swaps
 * the new dot. The number of clips, not of captions or dots, decides where the pager ends.
 */
#include "app/game/menus/HowToPlayPopup.h"

#include "app/game/common/SpriteSwapper.h"
#include "app/game/level/FileUtils.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/screens/GameScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Label.h"

namespace game {

bool HowToPlayPopup::LevelIsSigning() const {
    const int number = engine::PreferenceStore::Default().GetInt(LastSelectedLevelKey, 0);
    // A level that loads settles the answer even when it is not a signing one; the screen's level
    // is asked only when nothing loaded.
    if (const std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(number))
        return info->IsZanthAI;
    if (const auto* screen = dynamic_cast<const GameScreen*>(ParentScreen.Get()))
        if (const std::shared_ptr<LevelInfo>& playing = screen->CurrentLevelInfo())
            return playing->IsZanthAI;
    return false;
}

void HowToPlayPopup::Start() {
    isZanthAI = LevelIsSigning();
    if (!isZanthAI && !dots.empty())
        if (engine::SceneObject* last = dots.back().Get()) last->SetActive(false);
    ShowPage(false);
}

const std::vector<std::shared_ptr<engine::VideoClip>>& HowToPlayPopup::Clips() const {
    return isZanthAI ? aiClips : regularClips;
}

const std::vector<std::string>& HowToPlayPopup::Descriptions() const {
    return isZanthAI ? aiDescriptions : regularDescriptions;
}

void HowToPlayPopup::ShowPage(bool restartVideo) {
    const auto page = static_cast<size_t>(currentVid);
    if (engine::VideoPlayer* player = video.Get()) {
        if (restartVideo) player->Stop();
        player->clip = page < Clips().size() ? Clips()[page] : nullptr;
        player->Play();
    }
    if (engine::Label* label = descriptionText.Get())
        label->text = page < Descriptions().size() ? Descriptions()[page] : std::string();
}

// The same call lights and darkens a dot, so a page turn must make it once for the page left and
// once for the page entered.
void HowToPlayPopup::SwapDot(int page) {
    if (page < 0 || static_cast<size_t>(page) >= dots.size()) return;
    if (engine::SceneObject* dot = dots[static_cast<size_t>(page)].Get())
        if (auto* swapper = dot->GetComponent<SpriteSwapper>()) swapper->SwapSprite();
}

void HowToPlayPopup::ProgressVideo() {
    // Adding 1 to the index, not taking 1 from the unsigned size, keeps an empty set from wrapping
    // round. With 3 clips, page 2 gives 3 >= 3 and stops.
    if (static_cast<size_t>(currentVid) + 1 >= Clips().size()) return;
    SwapDot(currentVid);
    ++currentVid;
    ShowPage(true);
    SwapDot(currentVid);
}

void HowToPlayPopup::RegressVideo() {
    if (currentVid <= 0) return;
    SwapDot(currentVid);
    --currentVid;
    ShowPage(true);
    SwapDot(currentVid);
}

void HowToPlayPopup::OnContinueButtonPressed() {
    // The screen is reached through this popup's own ParentScreen, so the input is unlocked before
    // Close.
    if (auto* screen = dynamic_cast<GameScreen*>(ParentScreen.Get())) screen->UnlockInput();
    Close();
}

}  // namespace game
