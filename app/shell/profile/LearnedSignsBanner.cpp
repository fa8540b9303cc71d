/*
 * Turns the stored comma-separated list of signs into a row of chips inside a scroll view. Start
 * parses the list, maps the signs to display names and appends chips from left to right, with one
 * running x that ends up as the content's width. The scroll view, and the endless scroll if there
 * is one, must sit on the banner's own object, because both are looked up there.
 */
#include "app/shell/profile/LearnedSignsBanner.h"

#include <cmath>

#include "app/catalogue/PatcherUtility.h"
#include "app/shell/profile/ProfileController.h"
#include "app/shell/profile/ShellIcons.h"
#include "app/shell/profile/ShellLook.h"
#include "app/shell/widgets/EndlessScrollView.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

namespace shell {

// Only spaces are trimmed and duplicates are kept: ",cat, dog" gives "cat" and "dog".
std::vector<std::string> LearnedSignsBanner::LearnedSigns(std::string_view signsLearned) {
    std::vector<std::string> signs;
    while (true) {
        const size_t comma = signsLearned.find(',');
        std::string_view item = signsLearned.substr(0, comma);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (!item.empty()) signs.emplace_back(item);
        if (comma == std::string_view::npos) break;
        signsLearned.remove_prefix(comma + 1);
    }
    return signs;
}

void LearnedSignsBanner::Start() {
    auto* scroll = GetComponent<engine::ScrollRect>();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content || !scroll->ViewRect()) return;
    // The layout has to be current before the view's width is read, as that width decides how
    // often the names are repeated.
    engine::Canvas::ForceUpdateCanvases();
    const float viewWidth = scroll->ViewRect()->GetRect().width;

    std::vector<std::string> names;
    const std::string stored =
        engine::PreferenceStore::Default().GetString(ProfileController::SignsLearnedKey, "");
    for (const std::string& sign : LearnedSigns(stored))
        if (auto name = catalogue::PatcherUtility::GetSignDisplayName(sign); name && !name->empty())
            names.push_back(*name);

    float x = ChipGap;
    if (names.empty()) {
        AddChip(emptyText, x);
        // A single chip leaves nothing to scroll, so both the loop and dragging are switched off.
        if (auto* endless = GetComponent<EndlessScrollView>()) endless->SetEnabled(false);
        scroll->SetEnabled(false);
    } else {
        // Repeats leave the loop's jump from one end to the other showing the same words.
        do {
            // Each chip adds at least its padding and a gap, so the loop ends. With a view 720
            // wide and names taking 500 a pass, x goes 14, 514, 1014, 1514 and stops, being past
            // 1440.
            for (const std::string& name : names) AddChip(name, x);
        } while (x < 2 * viewWidth);
    }
    content->SetSizeDelta({x, content->SizeDelta().y});
    // Just inside the start: at the very end the loop would first pause and jump to the far end.
    if (auto* endless = GetComponent<EndlessScrollView>(); endless && endless->Enabled())
        scroll->SetHorizontalNormalizedPosition(2 * endless->loopThreshold);
}

// Relies on the scroll rect and content that Start has checked. x comes in as this chip's left
// edge and goes out as the next one's.
void LearnedSignsBanner::AddChip(const std::string& text, float& x) {
    auto* content = GetComponent<engine::ScrollRect>()->content.Get();
    auto* chip = engine::RectTransform::Create("Chip", content);
    engine::Label* label =
        engine::UiBuilder::AddLabel(chip, text, ChipFontSize, ShellLook::Ink, /*bold=*/true);
    // Rounded up to a whole number, with 28 units of padding on each side: a text 100.3 wide gives
    // 101 + 56 = 157.
    const float width = std::ceil(label->PreferredSize().x) + 2 * 28;
    chip->SetAnchors({0, 0.5f}, {0, 0.5f});
    chip->SetPivot({0, 0.5f});
    chip->SetSizeDelta({width, ChipHeight});
    chip->SetAnchoredPosition({x, 0});
    auto* image = chip->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = ShellIcons::Pill(ShellLook::AccentSoft, static_cast<int>(width),
                                     static_cast<int>(ChipHeight));
    image->raycastTarget = false;
    // The label, made first to measure it, is the chip's child and so draws above its pill.
    x += width + ChipGap;
}

std::vector<std::string> LearnedSignsBanner::ChipTexts() const {
    std::vector<std::string> texts;
    auto* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->content) return texts;
    for (const auto& chip : scroll->content->GetSceneObject()->Children())
        if (auto* label = chip->GetComponentInChildren<engine::Label>(true))
            texts.push_back(label->text);
    return texts;
}

}  // namespace shell
