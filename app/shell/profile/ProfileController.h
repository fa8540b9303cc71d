#pragma once
// ProfileController: the profile panel. When the panel starts it draws the sign of the day once per
// local date from a packaged word list (one word a line), lights today's weekday dot (Monday
// first), and shows the daily level streak (in two places, each lit while the streak runs), the
// signs learned (in the panel and in the map's header) and the bubbles popped. The panel opens and
// closes through its animator's triggers "OpenProfile" and "CloseProfile"; its back-key target is
// switched on while it is open.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class BackKeyTarget;
class Label;
}  // namespace engine

namespace game {
class SpriteSwapper;
}

namespace shell {

class ProfileController : public engine::Component {
public:
    static constexpr const char* SignOfTheDayKey = "SignOfTheDay";
    static constexpr const char* SignOfTheDayDateKey = "SignOfTheDayDate";
    static constexpr const char* DateFormat = "yyyy-MM-dd";
    static constexpr const char* SignsLearnedKey = "SignsLearned";
    static constexpr const char* BubblesPoppedKey = "BubblesPopped";
    static constexpr const char* NoSignOfTheDayText = "No sign of the day set.";
    static constexpr const char* OpenTrigger = "OpenProfile";
    static constexpr const char* CloseTrigger = "CloseProfile";

    engine::Ref<engine::Label> signOfTheDayText;
    // A packaged text resource with one sign word a line.
    std::string signWordsResourcePath = "SignWords";
    engine::Ref<engine::Label> levelCompletionStreakText;
    engine::Ref<engine::Label> levelCompleteStreakText2;
    engine::Ref<engine::Label> signsLearnedText;
    engine::Ref<engine::Label> headerSignsLearnedText;
    engine::Ref<engine::Label> bubblesPoppedText;
    // The weekday dots, Monday first; the enabled sprite marks today.
    std::vector<engine::Ref<game::SpriteSwapper>> streakSpriteSwappers;
    // Taken from the panel when it starts.
    engine::Ref<engine::Animator> animator;
    // The panel's back-key target (built switched off); unset, the back key passes the panel by.
    engine::Ref<engine::BackKeyTarget> backKey;

    // Opens the panel and switches its back-key target on; nothing without an animator.
    void ShowProfile();
    // Closes the panel and switches its back-key target off.
    void HideProfile();
    // Records today's win for the streak; returns the streak.
    int CheckAndUpdateLevelCompletionStreak();

    // Draws a new sign of the day unless one was drawn today; a missing or empty list keeps the
    // old one. The new one is stored lower-cased with today's date, and saved.
    void SetSignOfTheDayIfNeeded();
    // A word of the list chosen uniformly at random, trimmed; empty when the list is missing,
    // blank (with a warning) or holds no word.
    [[nodiscard]] std::string GetRandomSignFromResources() const;
    // Every dot off, then today's on.
    void SetCurrentDaySpriteSwapperEnabled();

    // The signs learned in the stored list: its comma-separated items less one (the list starts
    // with an empty item after a first-run reset); 0 for an empty or blank list.
    [[nodiscard]] static int CountSignsLearned(std::string_view signsLearned);

protected:
    void Start() override;

private:
    void ShowStreak();
};

}  // namespace shell
