#pragma once
// SignGroup: a titled group of sign buttons (one initial of the alphabetical view, or the one
// category of a category panel). The buttons are the group's own children, one per key in the
// order handed in. A search shows the buttons whose key starts with the query and hides the group
// when none is left.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Label;
}

namespace dictionary {

class SignButton;

class SignGroup : public engine::Component {
public:
    using SignList = std::shared_ptr<const std::vector<std::string>>;

    engine::TemplateRef SignButtonPrefab;
    // The group's title.
    engine::Ref<engine::Label> categoryText;
    // The keys listed; shared with whoever handed them in and only read.
    SignList signs = std::make_shared<const std::vector<std::string>>();
    std::vector<engine::Ref<SignButton>> signButtons;

    // Titles the group and makes one button per key (null lists nothing). Buttons of an earlier
    // call are forgotten, not destroyed.
    void Initialize(std::string category, SignList signs);
    // With a blank query every button shows; otherwise a button shows exactly when its key,
    // lower-cased, starts with the query, lower-cased (current locale rules, query untrimmed).
    // The group shows exactly when a button of it shows, and a parent rectangle's layout is
    // rebuilt at once.
    void FilterSigns(std::string_view query) { FilterSigns(query, true); }
    // The same, leaving the parent's layout to the caller when told to (a caller filtering many
    // groups of one parent rebuilds it once, after the last). Only buttons whose visibility
    // changes are switched, and a group about to hide is hidden before its buttons (and shown
    // after them), so their enable hooks run at most once. True when a button or the group
    // changed visibility, that is when the group's own layout is out of date.
    bool FilterSigns(std::string_view query, bool rebuildParentLayout);
    // True when a present button of the group is shown (what the last filter left).
    [[nodiscard]] bool HasShownSign() const;

private:
    void PopulateSigns();

    // What the search running now shows, one entry per button (kept to spare an allocation).
    std::vector<char> matches;
};

}  // namespace dictionary
