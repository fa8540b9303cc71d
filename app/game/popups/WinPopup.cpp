/*
 * Records the gains of a won level when the popup wakes, then shows the stars and offers the next
 * level. Awake reads the last selected level from the preference store, and the next-level button
 * later changes that same key. Anything that needs the level just won must therefore read it
 * before the button is pressed.
 */
#include "app/game/popups/WinPopup.h"

#include <algorithm>

#include "app/game/level/FileUtils.h"
#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/progress/DailyLevelStreakTracker.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

void Disable(const engine::Ref<engine::Image>& star, const engine::Ref<engine::ParticleSystem>& fx,
             const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* image = star.Get()) image->sprite = sprite;
    // Switches off the whole object that holds the particles, not just the effect.
    if (engine::ParticleSystem* particles = fx.Get()) particles->GetSceneObject()->SetActive(false);
}

}  // namespace

// Keeps the first occurrence of each item, so the order of the stored list never changes and new
// signs go to the end. Stored "a,b" with level signs b and c gives "a,b,c".
std::string WinPopup::MergeSignsLearned(std::string_view stored,
                                        const std::vector<std::string>& levelSigns) {
    std::vector<std::string> items;
    auto add = [&items](std::string_view item) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.emplace_back(item);
    };
    for (size_t start = 0;;) {
        const size_t comma = stored.find(',', start);
        // The last item has no comma after it, so npos is passed on as the length and takes the
        // rest of the text. The loop ends only after that item is added, so an empty list still
        // yields one empty item.
        add(stored.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    for (const std::string& sign : levelSigns) add(sign);

    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += ',';
        joined += items[i];
    }
    return joined;
}

void WinPopup::Awake() {
    // The base class wakes first. The streak day is then counted before the level is looked up, so
    // a level that cannot be loaded loses only its signs.
    EndGamePopup::Awake();
    (void)shell::DailyLevelStreakTracker::RecordLevelCompletionForToday();

    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    const int level = prefs.GetInt(LastSelectedLevelKey, 0);
    const std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(level);
    if (!info) {
        engine::Log::Warning("WinPopup: no level " + std::to_string(level) +
                             " to take the signs learned from");
        return;
    }
    prefs.SetString(SignsLearnedKey,
                    MergeSignsLearned(prefs.GetString(SignsLearnedKey, ""), info->LevelSigns));
}

void WinPopup::SetStars(int stars) {
    // The cases fall through on purpose, each turning off one star and going on to the higher
    // ones. With 1 star, the second and third are disabled and the first stays lit.
    switch (stars) {
        case 0:
            Disable(star1, star1Particles, disabledStarSprite);
            [[fallthrough]];
        case 1:
            Disable(star2, star2Particles, disabledStarSprite);
            [[fallthrough]];
        case 2:
            Disable(star3, star3Particles, disabledStarSprite);
            break;
        default:
            break;
    }
}

void WinPopup::OnNextLevelButtonPressed() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    // Must be stored before the scene loads, because the practice scene reads this key as it
    // starts. Level 7 becomes 8, with no check here that level 8 exists.
    prefs.SetInt(LastSelectedLevelKey, prefs.GetInt(LastSelectedLevelKey, 0) + 1);
    shell::SceneFlow::Load(shell::SceneNames::LevelPractice, shell::SceneLoadWay::Direct);
}

}  // namespace game
