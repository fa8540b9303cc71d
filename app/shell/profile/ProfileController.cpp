/*
 * Fills the profile's labels and weekday dots from the preference store, the streak tracker and
 * the clock, and opens and closes the panel through animator triggers. Start first settles the
 * sign of the day and today's dot, then writes the stored values into whichever labels are set.
 * The numbers are read once there, so a later change in the store does not reach the labels by
 * itself.
 */
#include "app/shell/profile/ProfileController.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/shell/progress/DailyLevelStreakTracker.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/Clock.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Label.h"

namespace shell {
namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string_view Trim(std::string_view text) {
    // The cast is needed: the character functions are undefined for negative values, which bytes
    // above 127 become where char is signed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void SetNumber(engine::Label* label, int value) {
    if (label) label->text = std::to_string(value);
}

}  // namespace

void ProfileController::Start() {
    animator = GetComponent<engine::Animator>();
    // Runs before the label below is filled, so that a sign drawn now is the one shown.
    SetSignOfTheDayIfNeeded();
    SetCurrentDaySpriteSwapperEnabled();

    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    if (signOfTheDayText) {
        signOfTheDayText->text =
            prefs.HasKey(SignOfTheDayKey)
                ? catalogue::PatcherUtility::GetSignDisplayName(prefs.GetString(SignOfTheDayKey))
                      .value_or("")
                : NoSignOfTheDayText;
    }
    ShowStreak();

    const int learned = CountSignsLearned(prefs.GetString(SignsLearnedKey, ""));
    SetNumber(signsLearnedText.Get(), learned);
    SetNumber(headerSignsLearnedText.Get(), learned);
    SetNumber(bubblesPoppedText.Get(), prefs.GetInt(BubblesPoppedKey, 0));
}

void ProfileController::ShowStreak() {
    SetNumber(levelCompletionStreakText.Get(), DailyLevelStreakTracker::GetCurrentStreak());
    SetNumber(levelCompleteStreakText2.Get(), DailyLevelStreakTracker::GetCurrentStreak());
    if (DailyLevelStreakTracker::GetCurrentStreak() <= 0) return;
    for (engine::Label* label : {levelCompletionStreakText.Get(), levelCompleteStreakText2.Get()}) {
        if (!label) continue;
        // The swapper is looked up on the label's direct parent, so a count moved deeper into its
        // flame would no longer light it.
        if (engine::SceneObject* parent = label->GetSceneObject()->ParentObject())
            if (auto* swapper = parent->GetComponent<game::SpriteSwapper>())
                swapper->SetEnabled(true);
        label->color = engine::Color(1, 1, 1, 1);
    }
}

void ProfileController::ShowProfile() {
    if (!animator) return;
    animator->SetTrigger(OpenTrigger);
    if (backKey) backKey->SetEnabled(true);
}

void ProfileController::HideProfile() {
    if (animator) animator->SetTrigger(CloseTrigger);
    // Done even without an animator, so the back key is not left switched on.
    if (backKey) backKey->SetEnabled(false);
}

int ProfileController::CheckAndUpdateLevelCompletionStreak() {
    return DailyLevelStreakTracker::RecordLevelCompletionForToday();
}

void ProfileController::SetSignOfTheDayIfNeeded() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    const std::string today = engine::Clock::FormatDate(engine::Clock::Now());
    // Both keys must be there: a matching date without a stored word still draws again.
    if (prefs.GetString(SignOfTheDayDateKey, "") == today && prefs.HasKey(SignOfTheDayKey)) return;
    const std::string word = Lower(GetRandomSignFromResources());
    // Leaving before the date is written keeps the draw open, so the next call on the same day
    // tries again.
    if (word.empty()) return;
    prefs.SetString(SignOfTheDayKey, word);
    prefs.SetString(SignOfTheDayDateKey, today);
    prefs.Save();
}

std::string ProfileController::GetRandomSignFromResources() const {
    const std::optional<std::string> text = engine::Resources::LoadText(signWordsResourcePath);
    if (!text || IsBlank(*text)) {
        engine::Log::Warning("Sign words file not found or empty at Resources/" +
                             signWordsResourcePath + ".txt");
        return "";
    }
    std::vector<std::string_view> words;
    std::string_view rest = *text;
    while (!rest.empty()) {
        // A "\r\n" pair yields an extra empty line, which is dropped below, so either style of
        // line ending works.
        const size_t end = rest.find_first_of("\r\n");
        const std::string_view word = Trim(rest.substr(0, end));
        if (!word.empty()) words.push_back(word);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    if (words.empty()) return "";
    // The words are views into the loaded text, so the chosen one is copied out before that text
    // is destroyed.
    return std::string(words[engine::Random::Range(0, static_cast<int>(words.size()))]);
}

void ProfileController::SetCurrentDaySpriteSwapperEnabled() {
    if (streakSpriteSwappers.empty()) return;
    for (auto& dot : streakSpriteSwappers)
        if (dot) dot->SetEnabled(false);
    // Turns a week counted from Sunday as 0 into one that starts on Monday: Monday goes from 1 to
    // 0, Sunday from 0 to 6.
    const size_t today = static_cast<size_t>((engine::Clock::Now().dayOfWeek + 6) % 7);
    if (today < streakSpriteSwappers.size() && streakSpriteSwappers[today])
        streakSpriteSwappers[today]->SetEnabled(true);
}

int ProfileController::CountSignsLearned(std::string_view signsLearned) {
    if (IsBlank(signsLearned)) return 0;
    // The list ",cat,dog" has three items, the first of them empty, and two commas, so it counts
    // 2.
    return static_cast<int>(std::count(signsLearned.begin(), signsLearned.end(), ','));
}

}  // namespace shell
