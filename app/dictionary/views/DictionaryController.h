#pragma once
// DictionaryController: the dictionary tab's three views of the sign vocabulary — alphabetical
// groups (one per initial), category buttons (one per dictionary category) and the saved signs —
// and the search over the alphabetical groups. The groups and the category buttons are built on
// the first use of their view and afterwards only shown and hidden; the saved buttons are rebuilt
// on every refresh. The tab opens on the alphabetical view when the scene starts. The view
// buttons show which view is open, and a view with nothing to list says why in the empty-state
// label (no sign matches the search, nothing saved yet, nothing in the catalogue).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

namespace dictionary {

class SignButton;
class SignGroup;

class DictionaryController : public engine::Component {
public:
    enum class View { Alphabetical, Categories, Saved };

    static constexpr const char* NoSavedSignsText =
        "No saved signs yet \u2014 open a sign and tap Save to keep it here.";
    static constexpr const char* NoSignsText = "No signs to show yet.";
    static constexpr const char* NoCategoriesText = "No categories to show yet.";
    // "No signs match “<query>”", the query as typed.
    [[nodiscard]] static std::string NoMatchText(std::string_view query);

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
    // The view buttons, drawn selected while their view is open (any may be unset).
    engine::Ref<engine::Button> alphabeticalButton;
    engine::Ref<engine::Button> categoriesButton;
    engine::Ref<engine::Button> savedButton;
    // Says what is missing when the open view lists nothing; its object is hidden otherwise.
    engine::Ref<engine::Label> emptyStateText;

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

    [[nodiscard]] View CurrentView() const { return view; }
    // The query of the last search (empty before any).
    [[nodiscard]] const std::string& Query() const { return query; }

protected:
    void Start() override;

private:
    [[nodiscard]] std::vector<std::string> GetFavoriteSigns() const;
    // A new button under the parent, initialised with the key.
    [[nodiscard]] SignButton* MakeButton(const std::string& key, bool isCategory,
                                         engine::Transform* parent) const;
    [[nodiscard]] bool AnyGroupShown() const;
    void ShowView(View shown);
    // Shows the empty-state label with what the open view is missing, or hides it.
    void UpdateEmptyState();

    View view = View::Alphabetical;
    std::string query;
    // True while the groups' layout is the one the last search left, so the next search need
    // lay out only the groups it changes.
    bool groupsLaidOut = false;
};

}  // namespace dictionary
