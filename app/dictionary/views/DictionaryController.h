#pragma once
// DictionaryController: the dictionary tab's three views of the sign vocabulary — alphabetical
// groups (one per initial), category buttons (one per dictionary category) and the saved signs —
// and the search over the alphabetical groups. The groups and the category buttons are built on
// the first use of their view and afterwards only shown and hidden; the saved buttons are rebuilt
// on every refresh. The tab opens on the alphabetical view when the scene starts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Transform;
}

namespace dictionary {

class SignButton;
class SignGroup;

class DictionaryController : public engine::Component {
public:
    engine::TemplateRef signGroupPrefab;
    engine::TemplateRef signButtonPrefab;
    // Parent of the alphabetical groups; never hidden itself.
    engine::Ref<engine::Transform> contentPanel;
    // Parent of the category buttons; shown only in the category view.
    engine::Ref<engine::Transform> categoryPanel;
    // Parent of the saved-sign buttons; shown only in the saved view.
    engine::Ref<engine::Transform> savedPanel;
    std::vector<engine::Ref<SignGroup>> activeSignGroups;
    std::vector<engine::Ref<SignButton>> categorySignGroups;
    std::vector<engine::Ref<SignButton>> savedSignButtons;

    // The view actions. Each hides the other views' contents first.
    void SetAlphabeticalOrder();
    void SetCategoryOrder();
    void SetSavedOrder();
    // Filters the alphabetical groups by a prefix of the sign key, whatever view is shown.
    void FilterSignsByQuery(std::string_view query);
    // Rebuilds the saved buttons from the stored favourites without changing the view shown.
    void RefreshSavedButtons();
    // Hides every alphabetical group and the category and saved panels.
    void ClearGroups();

protected:
    void Start() override;

private:
    [[nodiscard]] std::vector<std::string> GetFavoriteSigns() const;
    // A new button under the parent, initialised with the key.
    [[nodiscard]] SignButton* MakeButton(const std::string& key, bool isCategory,
                                         engine::Transform* parent) const;
};

}  // namespace dictionary
