/*
 * Pages through the signs of the last selected level, keeping one index into the word list that
 * the video, the caption and the dots follow. Start fills the list and shows the first sign
 * without touching the first dot, and the page methods then move the index and redraw. The
 * remaining handlers set the playback speed, close the popup or leave for another scene.
 */
#include "app/game/popups/ReviewSignsPopup.h"

#include "app/catalogue/PatcherUtility.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/level/FileUtils.h"
#include "app/game/screens/GameScreen.h"
#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game {

std::shared_ptr<engine::VideoClip> ReviewSignsPopup::GetSignClip(std::string_view sign) {
    return catalogue::PatcherUtility::GetMappedVideo(sign);
}

void ReviewSignsPopup::Start() {
    const int level = engine::PreferenceStore::Default().GetInt(LastSelectedLevelKey, 0);
    if (const std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(level))
        words = info->LevelSigns;
    else
        engine::Log::Warning("ReviewSignsPopup: no level " + std::to_string(level) + " to review");
    // Runs before the empty check below, so a level that cannot be read also switches its dots
    // off. With 3 signs and 5 dots, the dots at 3 and 4 go dark.
    for (size_t i = words.size(); i < dots.size(); ++i)
        if (engine::SceneObject* dot = dots[i].Get()) dot->SetActive(false);
    if (words.empty()) return;
    if (engine::VideoPlayer* player = video.Get()) {
        player->clip = GetSignClip(words[static_cast<size_t>(currentVid)]);
        player->Play();
    }
    if (engine::Label* label = signText.Get())
        label->text =
            catalogue::PatcherUtility::GetSignDisplayName(words[static_cast<size_t>(currentVid)])
                .value_or("");
}

// Needs a valid index into the words: the callers check the bounds before they move the index.
void ReviewSignsPopup::ShowPage() {
    const std::string& sign = words[static_cast<size_t>(currentVid)];
    if (engine::VideoPlayer* player = video.Get()) {
        player->Stop();
        player->clip = GetSignClip(sign);
        player->Play();
    }
    if (engine::Label* label = signText.Get())
        label->text = catalogue::PatcherUtility::GetSignDisplayName(sign).value_or("");
}

// The swap is a toggle, not a set. Each page change must call it once for the page left and once
// for the page entered, or the lit dot gets out of step. A page with no dot is passed over.
void ReviewSignsPopup::SwapDot(int page) {
    if (page < 0 || static_cast<size_t>(page) >= dots.size()) return;
    if (engine::SceneObject* dot = dots[static_cast<size_t>(page)].Get())
        if (auto* swapper = dot->GetComponent<SpriteSwapper>()) swapper->SwapSprite();
}

void ReviewSignsPopup::ProgressVideo() {
    // One is added to the index, not taken from the size, because an empty list would make the
    // unsigned size wrap around. With 3 signs, index 2 gives 3 >= 3 and the page stays.
    if (static_cast<size_t>(currentVid) + 1 >= words.size()) return;
    SwapDot(currentVid);
    ++currentVid;
    ShowPage();
    SwapDot(currentVid);
}

void ReviewSignsPopup::RegressVideo() {
    if (currentVid <= 0) return;
    SwapDot(currentVid);
    --currentVid;
    ShowPage();
    SwapDot(currentVid);
}

void ReviewSignsPopup::SpeedControl() {
    if (engine::VideoPlayer* player = video.Get())
        if (engine::Slider* s = slider.Get()) player->playbackSpeed = s->Value();
}

void ReviewSignsPopup::OnContinueButtonPressed() {
    // The cast gives null when another kind of screen opened the popup, which then just closes.
    if (auto* screen = dynamic_cast<GameScreen*>(ParentScreen.Get())) screen->UnlockInput();
    Close();
}

void ReviewSignsPopup::OnReturnHomePressed() {
    shell::SceneFlow::Load(shell::SceneNames::MainMenu, shell::SceneLoadWay::LeftWipe);
}

void ReviewSignsPopup::OnStartButtonPressed() {
    shell::SceneTransitionService& service = shell::SceneTransitionService::Instance();
    // The seed is written before the load is requested, so the transition finds the new value.
    service.bubbles.material->SetFloat(shell::TransitionEffect::SeedProperty,
                                       engine::Random::Value());
    shell::SceneFlow::Load(shell::SceneNames::GameScreen, shell::SceneLoadWay::Bubbles);
}

}  // namespace game
