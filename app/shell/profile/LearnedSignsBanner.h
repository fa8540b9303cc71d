#pragma once
// LearnedSignsBanner: fills a horizontal scroll view with one chip for each sign the player has
// learned ("SignsLearned", by display name, in the order they were won), repeated until the row
// is wider than two views so that the view's endless scroll has room to run, and starts just
// inside the row's beginning. With no sign learned yet it shows `emptyText` alone and switches the
// endless scroll off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace shell {

class LearnedSignsBanner : public engine::Component {
public:
    static constexpr float ChipHeight = 64;
    static constexpr float ChipGap = 14;
    static constexpr int ChipFontSize = 30;

    std::string emptyText = "Win a level to learn your first signs";

    // The learned sign keys of the stored list, blanks dropped, in order.
    [[nodiscard]] static std::vector<std::string> LearnedSigns(std::string_view signsLearned);
    // The chips' texts, in order along the row.
    [[nodiscard]] std::vector<std::string> ChipTexts() const;

protected:
    void Start() override;

private:
    void AddChip(const std::string& text, float& x);
};

}  // namespace shell
