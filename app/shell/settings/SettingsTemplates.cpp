/*
 * Builds two separate screen canvases under one object: one with the settings panel, one with the
 * gear that opens it. BuildPanel has to run first, because it fills the panel reference that the
 * gear's handler copies. The panel carries its controller and back-key target on its own object;
 * rows placed by a running cursor call the controller. Opening and closing is only a matter of
 * switching the panel object active or inactive, and the callbacks that hold a reference test it
 * before use.
 */
#include "app/shell/settings/SettingsTemplates.h"

#include <functional>
#include <string>
#include <utility>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/profile/ShellIcons.h"
#include "app/shell/profile/ShellLook.h"
#include "app/shell/settings/AppLinks.h"
#include "app/shell/settings/ContactUs.h"
#include "app/shell/settings/SettingsController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace shell {
namespace {

namespace look = ShellLook;
using engine::RectTransform;
using engine::UiBuilder;

// A row moves the cursor down by 96 + 16 = 112 units; a section heading moves it by 44 + 4 = 48.
constexpr float RowHeight = 96;
constexpr float RowGap = 16;
constexpr float SectionHeight = 44;

// Lays the panel's rows out from the top, one after the other.
class RowCursor {
public:
    explicit RowCursor(RectTransform* panel, float top) : panel_(panel), top_(top) {}

    // The band starts 12 below the cursor and is 32 high, which leaves 4 free before the next row.
    // With the cursor at 132 it covers 144 to 176, and the row after it starts at 180.
    void Section(const std::string& title) {
        auto* band = UiBuilder::TopBand("Section", panel_, top_ + 12, SectionHeight - 12, 32);
        look::AddLeftLabel(band, title, 26, look::Muted, true);
        top_ += SectionHeight + 4;
    }

    // A white row with its caption and an arrow; a press runs `action`.
    void Row(const std::string& name, const std::string& caption, std::function<void()> action) {
        RectTransform* row = look::AddCard(name, panel_, top_, RowHeight, look::Card);
        auto* button = row->GetSceneObject()->AddComponent<engine::Button>();
        // The card's own image, found on the same object, acts as the button's graphic.
        button->targetGraphic = row->GetSceneObject()->GetComponent<engine::Image>();
        button->onClick.Subscribe(std::move(action));
        // The 80 kept free on the right is the width of the arrow's column, so the caption ends
        // where the arrow begins.
        auto* text = UiBuilder::Stretch(RectTransform::Create("Caption", row), 32, 80);
        look::AddLeftLabel(text, caption, 34, look::Ink);
        auto* arrow = RectTransform::Create("Arrow", row);
        // Anchored to the whole right edge with the pivot on it: the size delta then means 80 wide
        // and exactly as tall as the row.
        arrow->SetAnchors({1, 0}, {1, 1});
        arrow->SetPivot({1, 0.5f});
        arrow->SetSizeDelta({80, 0});
        arrow->SetAnchoredPosition({0, 0});
        UiBuilder::AddLabel(arrow, "\u203A", 48, look::Muted, true);
        top_ += RowHeight + RowGap;
    }

    [[nodiscard]] float Top() const { return top_; }

private:
    // Borrowed, not owned; the panel must outlive the cursor.
    RectTransform* panel_;
    // Distance from the panel's top edge to the next free position; it only grows.
    float top_;
};

// Builds the panel with its rows, stores its object in `panelRef` for the gear, and leaves it
// hidden.
void BuildPanel(engine::SceneObject& object, engine::Ref<engine::SceneObject>& panelRef) {
    UiBuilder::MakeScreenCanvas(object, SettingsTemplates::PanelSortingOrder);
    auto* root = RectTransform::Ensure(&object);
    // The panel covers the whole screen: its own image is the backdrop over the navigation bar.
    auto* panel = UiBuilder::Stretch(RectTransform::Create("SettingsPanel", root));
    engine::SceneObject* panelObject = panel->GetSceneObject();
    panelRef = panelObject;
    panelObject->AddComponent<engine::Image>()->color = look::Backdrop;
    // Ends above the bottom by the navigation bar's height, so in that strip only the backdrop
    // lies over the bar.
    auto* background =
        UiBuilder::Stretch(RectTransform::Create("Background", panel), 0, 0, 0, look::NavBarHeight);
    background->GetSceneObject()->AddComponent<engine::Image>()->color = look::Paper;
    auto* controller = panelObject->AddComponent<SettingsController>();
    // The raw pointer serves the set-up in this function; callbacks that run later hold this
    // reference and test it.
    const engine::Ref<SettingsController> settings(controller);
    // Turns an action on the controller into the argument-free callback a row expects. The
    // controller is tested at press time, so a press after it is gone does nothing.
    auto act = [settings](std::function<void(SettingsController&)> action) {
        return [settings, action = std::move(action)] {
            if (settings) action(*settings.Get());
        };
    };

    const engine::Ref<engine::SceneObject> hide(panelObject);
    look::TitleRow(panel, "Settings", [hide] {
        if (hide) hide->SetActive(false);
    });
    // On the panel's own object, so it is on the back key's stack exactly while the panel shows.
    panelObject->AddComponent<engine::BackKeyTarget>()->onBack = [hide] {
        // With the panel gone the press is reported as not taken; otherwise hiding the panel uses
        // it up.
        if (!hide) return false;
        hide->SetActive(false);
        return true;
    };

    // Three headings and seven rows would be 144 + 784 units, but there are only seven rows in
    // this order: 3, 1 and 3. Starting at 132 the cursor therefore ends at 1060.
    RowCursor rows(panel, 132);
    rows.Section("Tutorials");
    rows.Row("HowToPlay", "How to play", act([](SettingsController& s) {
                 s.LoadScene(SettingsController::RegularTutorialScene);
             }));
    rows.Row("HowToPlaySigning", "How to play with signing", act([](SettingsController& s) {
                 s.LoadScene(SettingsController::SigningTutorialScene);
             }));
    rows.Row("QuickStart", "Quick start",
             act([](SettingsController& s) { s.LoadScene(SceneNames::QuickStart); }));
    rows.Section("Notifications");
    rows.Row("NotificationSettings", "Notification settings",
             act([](SettingsController& s) { s.OpenNotificationSettings(); }));
    rows.Section("About");
    rows.Row("Privacy", "Privacy policy",
             act([](SettingsController& s) { s.OpenLink(AppLinks::PrivacyUrl); }));
    rows.Row("Terms", "Terms of use",
             act([](SettingsController& s) { s.OpenLink(AppLinks::TermsUrl); }));
    // Needs no `act`: the call is static and does not use the controller.
    rows.Row("Contact", "Contact us", [] { ContactUs::Open(AppLinks::ContactUrl); });

    // Follows the last row, so adding a row above moves it down too: with the cursor at 1060 it
    // covers 1072 to 1112.
    auto* version = UiBuilder::TopBand("Version", panel, rows.Top() + 12, 40, 24);
    // Created empty; the controller receives the label so that it can put the version in.
    controller->versionText = UiBuilder::AddLabel(version, "", 26, look::Muted);

    // Hidden once everything is built; the gear's handler is what shows it.
    panelObject->SetActive(false);
}

// Takes the reference by value and copies it into the press handler, so the caller's local may go
// out of scope. It must already be filled: an empty one would make the gear do nothing.
void BuildButton(engine::SceneObject& object, engine::Ref<engine::SceneObject> panel) {
    UiBuilder::MakeScreenCanvas(object, SettingsTemplates::ButtonSortingOrder);
    auto* root = RectTransform::Ensure(&object);
    engine::Button* button =
        look::IconButton("SettingsButton", root, ShellIcons::Disc(engine::Color(1, 1, 1, 0.92f)),
                         88, {24, 16}, /*fromRight=*/true);
    auto* gear = UiBuilder::Centered("Gear", button->GetTransform(), {60, 60});
    auto* image = gear->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = ShellIcons::Gear(look::Ink);
    // The gear picture lets presses through to the button's disc beneath it.
    image->raycastTarget = false;
    button->onClick.Subscribe([panel] {
        if (panel) panel->SetActive(true);
    });
}

}  // namespace

// The path constant belongs to the level map, so both sides use the same string.
void SettingsTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(LevelMapScene::SettingsTemplatePath, Build);
}

// The order of the two calls matters for the shared reference, not for drawing: which canvas lies
// on top is decided by their sorting orders.
void SettingsTemplates::Build(engine::SceneObject& object) {
    engine::Ref<engine::SceneObject> panel;
    BuildPanel(*engine::SceneObject::Create("SettingsCanvas", object.GetTransform()), panel);
    BuildButton(*engine::SceneObject::Create("SettingsButtonCanvas", object.GetTransform()), panel);
}

}  // namespace shell
