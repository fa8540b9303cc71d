/*
 * Switches the tab between its three views and keeps the button marks and the empty-state label in
 * step. A view action first hides everything with ClearGroups, then records the view with
 * ShowView, then builds or shows its own content; UpdateEmptyState runs once the groups and button
 * lists are settled, because it judges by them. Search filters the alphabetical groups whatever
 * view is open, and leaves its text in query and its layout state in groupsLaidOut for later
 * calls.
 */
#include "app/dictionary/views/DictionaryController.h"

#include <algorithm>
#include <memory>

#include "app/catalogue/OrdinalText.h"
#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/views/FavoritesText.h"
#include "app/dictionary/views/PanelParts.h"
#include "app/dictionary/views/SignButton.h"
#include "app/dictionary/views/SignGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace dictionary {
namespace {

void SetShown(const engine::Ref<engine::Transform>& panel, bool shown) {
    if (panel) panel->GetSceneObject()->SetActive(shown);
}

// A selected view button is filled with the accent colour and captioned in bold white; the
// others are white with an accent caption.
void ShowSelected(engine::Button* button, bool selected) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>())
        image->color = selected ? PanelParts::Accent : PanelParts::Card;
    if (auto* caption = button->GetComponentInChildren<engine::Label>(true)) {
        caption->color = selected ? PanelParts::Card : PanelParts::Accent;
        caption->bold = selected;
    }
}

// Tests each reference rather than the list's size, so entries that no longer refer to anything do
// not count as content.
template <class T>
bool AnyPresent(const std::vector<engine::Ref<T>>& list) {
    return std::any_of(list.begin(), list.end(), [](const engine::Ref<T>& r) { return bool(r); });
}

}  // namespace

std::string DictionaryController::NoMatchText(std::string_view query) {
    return "No signs match \u201c" + std::string(query) + "\u201d";
}

void DictionaryController::Start() {
    SetAlphabeticalOrder();
}

void DictionaryController::ClearGroups() {
    // Hiding groups here, and showing them again later, makes the last search's layout out of
    // date, so the next search must lay out in full.
    groupsLaidOut = false;
    for (const engine::Ref<SignGroup>& group : activeSignGroups)
        if (group) group->GetSceneObject()->SetActive(false);
    SetShown(categoryPanel, false);
    SetShown(savedPanel, false);
}

void DictionaryController::SetAlphabeticalOrder() {
    ClearGroups();
    ShowView(View::Alphabetical);
    // An empty list means nothing has been built, so with no prefab or no words the build is tried
    // again on the next call. Once there are groups they are reused, and the last search still
    // decides which of them appear.
    if (!activeSignGroups.empty()) {
        // A group the last search emptied stays hidden, so no title stands over nothing.
        for (const engine::Ref<SignGroup>& group : activeSignGroups)
            if (group) group->GetSceneObject()->SetActive(group->HasShownSign());
        UpdateEmptyState();
        return;
    }
    if (signGroupPrefab) {
        for (const auto& [initial, keys] : catalogue::PatcherUtility::WordsByInitial()) {
            engine::SceneObject* copy = engine::Engine::Instantiate(*signGroupPrefab, contentPanel);
            if (auto* group = copy->GetComponent<SignGroup>()) {
                // The loop variable only refers to the map entry, so the keys are copied into a
                // shared vector that can outlive the loop.
                group->Initialize(initial, std::make_shared<const std::vector<std::string>>(keys));
                activeSignGroups.emplace_back(group);
            }
        }
    }
    UpdateEmptyState();
}

void DictionaryController::SetCategoryOrder() {
    ClearGroups();
    ShowView(View::Categories);
    SetShown(categoryPanel, true);
    if (!categorySignGroups.empty()) {
        // Buttons are built once; later visits only switch them on again.
        for (const engine::Ref<SignButton>& button : categorySignGroups)
            if (button) button->GetSceneObject()->SetActive(true);
    } else {
        for (const auto& [name, keys] : *catalogue::PatcherUtility::Categories()) {
            if (SignButton* button = MakeButton(name, true, categoryPanel)) {
                button->isCategoryButton = true;
                categorySignGroups.emplace_back(button);
            }
        }
    }
    UpdateEmptyState();
}

void DictionaryController::SetSavedOrder() {
    ClearGroups();
    ShowView(View::Saved);
    // Rebuilt on every visit, so signs saved while another view was open are listed.
    RefreshSavedButtons();
    SetShown(savedPanel, true);
}

void DictionaryController::RefreshSavedButtons() {
    for (const engine::Ref<SignButton>& button : savedSignButtons)
        if (button) engine::Destroy(button->GetSceneObject());
    // Destroyed objects go at the frame's destroy step, so the list is emptied now to keep the old
    // buttons from being counted as saved signs by UpdateEmptyState.
    savedSignButtons.clear();
    for (const std::string& key : GetFavoriteSigns())
        if (SignButton* button = MakeButton(key, false, savedPanel))
            savedSignButtons.emplace_back(button);
    UpdateEmptyState();
}

void DictionaryController::FilterSignsByQuery(std::string_view newQuery) {
    // Stored first because UpdateEmptyState, at the end, quotes it in the no-match message.
    query = std::string(newQuery);
    // Each parent's layout is rebuilt once, after its last group, and only where a group's
    // content changed — unless the groups were shown or hidden since their last layout here.
    struct Parent {
        engine::RectTransform* rect;
        std::vector<engine::RectTransform*> changed;
    };
    std::vector<Parent> parents;
    for (const engine::Ref<SignGroup>& group : activeSignGroups) {
        if (!group) continue;
        const bool changed = group->FilterSigns(newQuery, false);
        auto* parent = dynamic_cast<engine::RectTransform*>(group->GetTransform()->Parent());
        // A group whose parent is not a RectTransform has still been filtered; only the layout
        // step passes it by.
        if (!parent) continue;
        auto it = std::find_if(parents.begin(), parents.end(),
                               [parent](const Parent& p) { return p.rect == parent; });
        // Groups sharing a parent share one entry: 20 groups under the content panel give one
        // Parent and so one rebuild.
        if (it == parents.end()) it = parents.insert(parents.end(), Parent{parent, {}});
        if (changed)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(group->GetTransform()))
                it->changed.push_back(rect);
    }
    for (const Parent& parent : parents) {
        // After a view change, typing "a" rebuilds the parent in full; going on to "ab" then hands
        // over only the groups whose content that second search changed.
        if (groupsLaidOut)
            engine::LayoutRebuilder::RebuildChanged(parent.rect, parent.changed);
        else
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent.rect);
    }
    groupsLaidOut = true;
    UpdateEmptyState();
}

std::vector<std::string> DictionaryController::GetFavoriteSigns() const {
    // Read from the store on each call with nothing cached here, so a refresh works from the
    // stored value of that moment.
    return FavoritesText::Keys(engine::PreferenceStore::Default().GetString(FavoritesText::Key));
}

SignButton* DictionaryController::MakeButton(const std::string& key, bool isCategory,
                                             engine::Transform* parent) const {
    // Null is returned without a prefab and also when the copy has no SignButton, so callers test
    // the result before storing it.
    if (!signButtonPrefab) return nullptr;
    engine::SceneObject* copy = engine::Engine::Instantiate(*signButtonPrefab, parent);
    auto* button = copy->GetComponent<SignButton>();
    if (button) button->Initialize(key, isCategory);
    return button;
}

bool DictionaryController::AnyGroupShown() const {
    return std::any_of(activeSignGroups.begin(), activeSignGroups.end(),
                       [](const engine::Ref<SignGroup>& group) {
                           return group && group->GetSceneObject()->ActiveSelf();
                       });
}

void DictionaryController::ShowView(View shown) {
    // Set before the comparisons below, so exactly one view counts as selected and the other two
    // buttons go back to the plain colours.
    view = shown;
    ShowSelected(alphabeticalButton.Get(), view == View::Alphabetical);
    ShowSelected(categoriesButton.Get(), view == View::Categories);
    ShowSelected(savedButton.Get(), view == View::Saved);
}

void DictionaryController::UpdateEmptyState() {
    engine::Label* label = emptyStateText.Get();
    if (!label) return;
    std::string message;
    // A search also shows its groups in the other views, which then list something.
    if (!AnyGroupShown()) {
        switch (view) {
            case View::Alphabetical:
                // A query of blanks counts as no search: "  " gives NoSignsText, while "zz" with
                // no group left gives the no-match text with "zz" in it.
                message = catalogue::OrdinalText::IsNullOrWhiteSpace(query) ? NoSignsText
                                                                            : NoMatchText(query);
                break;
            case View::Categories:
                if (!AnyPresent(categorySignGroups)) message = NoCategoriesText;
                break;
            case View::Saved:
                if (!AnyPresent(savedSignButtons)) message = NoSavedSignsText;
                break;
        }
    }
    label->text = message;
    // An empty message means the view lists something, and hides the label.
    label->GetSceneObject()->SetActive(!message.empty());
}

}  // namespace dictionary
