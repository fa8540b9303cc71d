// The on-screen permission dialog in a headless engine: presses go through the event system at
// screen points on a 720 x 1280 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/android/Permission.h"
#include "engine/platform/android/PermissionDialog.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {

class PermissionDialogTest : public ::testing::Test {
protected:
    // The screen size is fixed before a dialog is built, because Press turns the layout into
    // screen points.
    void SetUp() override {
        Permission::Reset();
        Screen::SetSize(720, 1280);
        PermissionDialog::Install();
    }
    // The callbacks made by Ask capture the fixture. Reset drops requests still waiting for an
    // answer, so none of them can reach answers once the fixture is gone.
    void TearDown() override { Permission::Reset(); }

    // Sets all three callbacks with different prefixes, so the entries in answers show which one
    // ran and in what order.
    void Ask(const char* permission) {
        PermissionCallbacks callbacks;
        callbacks.PermissionGranted = [this](const std::string& p) {
            answers.push_back("granted " + p);
        };
        callbacks.PermissionDenied = [this](const std::string& p) {
            answers.push_back("denied " + p);
        };
        callbacks.PermissionDeniedAndDontAskAgain = [this](const std::string& p) {
            answers.push_back("never " + p);
        };
        Permission::RequestUserPermission(permission, callbacks);
    }

    // A click on the centre of the dialog's object of that name, then a frame for the answer.
    void Press(const std::string& name) {
        SceneObject* object = SceneObject::Find(name);
        // A failed assertion here returns from Press alone; the calling test goes on.
        ASSERT_NE(object, nullptr) << name;
        // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre. The cast is
        // unchecked: name must belong to an object that has a RectTransform.
        const auto c = static_cast<RectTransform*>(object->GetTransform())->GetWorldCorners();
        h.Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        h.Step();
    }

    Harness h;
    std::vector<std::string> answers;
};

}  // namespace

TEST_F(PermissionDialogTest, AllowAndDontAllowAnswerTheRequestTheDialogShows) {
    // Permissions start out granted on desktop, and a granted one is answered without a dialog, so
    // it has to be withdrawn first.
    Permission::SetGranted(Permission::Camera, false);
    Ask(Permission::Camera);
    h.Step();
    PermissionDialog* dialog = PermissionDialog::Shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->PermissionName(), Permission::Camera);
    EXPECT_EQ(SceneObject::Find("Question")->GetComponent<Label>()->text,
              "Allow Zanth to take pictures and record video?");
    // The dialog belongs to the persistent scene and not to a scene the app has loaded.
    EXPECT_EQ(dialog->GetSceneObject()->GetScene(), h.GetEngine().Scenes().PersistentScene());

    Press("DontAllowButton");
    h.Step();
    EXPECT_EQ(PermissionDialog::Shown(), nullptr);
    EXPECT_EQ(answers, std::vector<std::string>{std::string("denied ") + Permission::Camera});

    // One refusal is not final, so the same request opens a dialog again.
    Ask(Permission::Camera);
    h.Step();
    ASSERT_NE(PermissionDialog::Shown(), nullptr);
    Press("AllowButton");
    h.Step();
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Camera));
    // The earlier "denied" entry is still in the list, hence the look at the last one.
    EXPECT_EQ(answers.back(), std::string("granted ") + Permission::Camera);
}

TEST_F(PermissionDialogTest, ASecondRefusalIsFinalAndTheSystemAsksNoMore) {
    Permission::SetGranted(Permission::Camera, false);
    Ask(Permission::Camera);
    h.Step();
    EXPECT_FALSE(PermissionDialog::Shown()->RefusalIsFinal());
    // The first refusal reports "denied". It also makes the next dialog treat a refusal as final,
    // so the same button then reports "never".
    Press("DontAllowButton");
    Ask(Permission::Camera);
    h.Step();
    PermissionDialog* dialog = PermissionDialog::Shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->RefusalIsFinal());
    Press("DontAllowButton");
    h.Step();
    // The third request gets its "never" without a dialog, which makes three answers from two
    // dialogs.
    Ask(Permission::Camera);
    h.Step();
    EXPECT_EQ(PermissionDialog::Shown(), nullptr) << "the system asks no more";
    const std::string cam = Permission::Camera;
    EXPECT_EQ(answers, (std::vector<std::string>{"denied " + cam, "never " + cam, "never " + cam}));

    // A grant in the settings page starts the count over.
    Permission::SetGranted(Permission::Camera, true);
    // The grant clears the earlier refusals, and withdrawing it makes a dialog necessary again.
    // That dialog counts as the first, so refusing it would not be final.
    Permission::SetGranted(Permission::Camera, false);
    Ask(Permission::Camera);
    h.Step();
    ASSERT_NE(PermissionDialog::Shown(), nullptr);
    EXPECT_FALSE(PermissionDialog::Shown()->RefusalIsFinal());
}

TEST_F(PermissionDialogTest, TheDialogKeepsPressesOffTheScreenAndShowsWaitingRequestsInTurn) {
    SceneObject* canvasObject = h.Create("AppCanvas");
    UiBuilder::MakeScreenCanvas(*canvasObject, 100);
    // Stretched over the whole canvas, the button would receive a press at any point that the
    // dialog lets through.
    auto* behind =
        UiBuilder::Stretch(RectTransform::Create("Behind", canvasObject->GetTransform()));
    int pressed = 0;
    UiBuilder::MakeButton(behind, "", Color::White(), Color::Black(), 20)->onClick.Subscribe([&] {
        ++pressed;
    });
    Permission::SetGranted(Permission::Camera, false);
    Permission::SetGranted(Permission::PostNotifications, false);
    Ask(Permission::Camera);
    // Has no callbacks and waits behind the camera request; its result is read from the permission
    // state at the end.
    Permission::RequestUserPermission(Permission::PostNotifications);
    h.Step();

    h.Click({360, 100});  // on the dimmed backdrop, over the app's button
    h.Step();
    EXPECT_EQ(pressed, 0);
    // Answers the camera request. The frame stepped inside Press is enough for the waiting
    // request's dialog to be up.
    Press("AllowButton");
    PermissionDialog* dialog = PermissionDialog::Shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->PermissionName(), Permission::PostNotifications);
    EXPECT_EQ(SceneObject::Find("Question")->GetComponent<Label>()->text,
              "Allow Zanth to send you notifications?");
    Press("AllowButton");
    EXPECT_EQ(PermissionDialog::Shown(), nullptr);
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::PostNotifications));

    // Repeats the earlier click at the same point. It counts now, which shows that the dialog was
    // what stopped it before.
    h.Click({360, 100});
    h.Step();
    EXPECT_EQ(pressed, 1) << "the app's screen takes presses again";
}

TEST(PermissionDialogQuestion, NamesThePermissionInThePhonesWords) {
    // A name without a wording of its own loses the "android.permission." prefix, goes to lower
    // case and gets spaces for underscores: RECORD_AUDIO becomes "record audio".
    EXPECT_EQ(PermissionDialog::Question("android.permission.RECORD_AUDIO"),
              "Allow Zanth to use record audio?");
    // There is no prefix to remove here, so the name goes into the question unchanged.
    EXPECT_EQ(PermissionDialog::Question("custom"), "Allow Zanth to use custom?");
}
