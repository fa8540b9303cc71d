/*
 * Exercises the static Permission service on its routes to an answer: a permission already
 * granted, a scripted answer, or an installed prompt that is handed a function to call with the
 * user's choice. Recording callbacks write each outcome to the fixture's answers list, which is
 * then compared in order with the dialogs shown. Without an engine the callbacks run inside the
 * request or inside the prompt's answer call; with a Harness alive they wait for the next frame.
 * Requests made while a dialog is open queue behind it. The state is shared by all tests, so Reset
 * runs before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/android/Permission.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class PermissionTest : public ::testing::Test {
protected:
    void SetUp() override { Permission::Reset(); }
    void TearDown() override { Permission::Reset(); }

    // Callbacks that append "<outcome> <permission>" to answers.
    PermissionCallbacks Recording() {
        // All three callbacks are set, so a wrong or doubled one shows up as a wrong or extra
        // entry. They capture the fixture and must not run after it is destroyed.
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
        return callbacks;
    }
    std::vector<std::string> answers;
};

}  // namespace

TEST_F(PermissionTest, EachStateAndAnswerReachesExactlyOneCallback) {
    // One starting state and scripted answer with the results expected: callback is the prefix
    // that Recording writes, and dialog says whether a dialog counts as shown.
    struct Case {
        const char* name;
        bool grantedBefore;
        PermissionAnswer answer;
        const char* callback;
        bool dialog;
        bool grantedAfter;
    };
    // The first row scripts a denial that must not be used: a permission already granted answers
    // "granted" without a dialog.
    const Case cases[] = {
        {"already granted", true, PermissionAnswer::Deny, "granted", false, true},
        {"user grants", false, PermissionAnswer::Grant, "granted", true, true},
        {"user denies", false, PermissionAnswer::Deny, "denied", true, false},
        {"user denies for good", false, PermissionAnswer::DenyAndDontAskAgain, "never", true,
         false},
    };
    for (const Case& c : cases) {
        // Drops the previous row's grant, script and dialog list. The answers belong to the
        // fixture, which Reset does not touch, so they are cleared separately.
        Permission::Reset();
        answers.clear();
        Permission::SetGranted(Permission::Camera, c.grantedBefore);
        Permission::SetAnswer(Permission::Camera, c.answer);

        Permission::RequestUserPermission(Permission::Camera, Recording());

        // No engine is running in this test, so the callback has already run when the request
        // returns. Comparing the whole list also rules out a second callback.
        EXPECT_EQ(answers,
                  std::vector<std::string>{std::string(c.callback) + " " + Permission::Camera})
            << c.name;
        EXPECT_EQ(Permission::DialogsShown().size(), c.dialog ? 1u : 0u) << c.name;
        EXPECT_EQ(Permission::HasUserAuthorizedPermission(Permission::Camera), c.grantedAfter)
            << c.name;
    }
}

TEST_F(PermissionTest, DesktopGrantsEverythingUntilToldOtherwise) {
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Camera));
    // A name that nothing has set before counts as granted too.
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission("android.permission.RECORD_AUDIO"));
    Permission::SetGranted(Permission::PostNotifications, false);
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::PostNotifications));
    // Withdrawing one permission leaves the others granted.
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Camera));
}

TEST_F(PermissionTest, DenialAsksAgainButDontAskAgainAnswersWithoutADialog) {
    Permission::SetGranted(Permission::Camera, false);
    Permission::SetAnswer(Permission::Camera, PermissionAnswer::Deny);
    Permission::RequestUserPermission(Permission::Camera, Recording());
    // A plain denial leaves the permission open to being asked, so the second request shows a
    // second dialog.
    Permission::RequestUserPermission(Permission::Camera, Recording());
    EXPECT_EQ(Permission::DialogsShown().size(), 2u);

    Permission::SetAnswer(Permission::Camera, PermissionAnswer::DenyAndDontAskAgain);
    // Still shows a dialog, the third, because the earlier denials were plain ones. This answer is
    // what closes the permission to further dialogs.
    Permission::RequestUserPermission(Permission::Camera, Recording());
    // Even an answer that would now grant is never asked for.
    Permission::SetAnswer(Permission::Camera, PermissionAnswer::Grant);
    Permission::RequestUserPermission(Permission::Camera, Recording());

    EXPECT_EQ(Permission::DialogsShown().size(), 3u);
    // Requests counts the one answered without a dialog as well: four requests against three
    // dialogs.
    EXPECT_EQ(Permission::Requests().size(), 4u);
    const std::string cam = Permission::Camera;
    EXPECT_EQ(answers, (std::vector<std::string>{"denied " + cam, "denied " + cam, "never " + cam,
                                                 "never " + cam}));
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));
}

TEST_F(PermissionTest, PlainRequestChangesStateWithoutCallbacks) {
    Permission::SetGranted(Permission::PostNotifications, false);
    // Applies to a permission that has no answer of its own from SetAnswer.
    Permission::SetDefaultAnswer(PermissionAnswer::Grant);
    Permission::RequestUserPermission(Permission::PostNotifications);
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::PostNotifications));
    EXPECT_EQ(Permission::DialogsShown(), std::vector<std::string>{Permission::PostNotifications});

    PermissionCallbacks onlyGranted;  // denied callbacks left unset are skipped
    Permission::SetGranted(Permission::Camera, false);
    Permission::SetAnswer(Permission::Camera, PermissionAnswer::Deny);
    // The denial finds no callback to run, and the permission must still end up refused.
    Permission::RequestUserPermission(Permission::Camera, onlyGranted);
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));
}

TEST_F(PermissionTest, AnswerArrivesOnTheNextFrameWhileTheEngineRuns) {
    // While this harness exists, answers are held back until a frame is stepped, so a caller does
    // not get its callback in the middle of its own request.
    Harness harness;
    Permission::SetGranted(Permission::Camera, false);
    // No answer is scripted and no prompt is installed by the test; the expected result is a
    // grant.
    Permission::RequestUserPermission(Permission::Camera, Recording());
    EXPECT_TRUE(answers.empty()) << "never inside the request";
    harness.Step();
    EXPECT_EQ(answers, std::vector<std::string>{std::string("granted ") + Permission::Camera});
}

// A prompt that keeps each dialog's answer for the test to give.
struct HeldPrompt {
    // One dialog the prompt was asked to show. Calling answer decides the request, at whatever
    // moment the test chooses.
    struct Shown {
        std::string permission;
        // True when the user has refused this permission in an earlier dialog.
        bool deniedBefore;
        std::function<void(PermissionAnswer)> answer;
    };
    std::vector<Shown> shown;
    // The prompt captures this object, so it must stay alive and in place for as long as requests
    // can reach the prompt.
    PermissionPrompt Install() {
        PermissionPrompt prompt = [this](const std::string& p, bool deniedBefore,
                                         std::function<void(PermissionAnswer)> answer) {
            // Stores the answer function without calling it, which leaves the request undecided
            // and the dialog open.
            shown.push_back({p, deniedBefore, std::move(answer)});
        };
        Permission::SetPrompt(prompt);
        return prompt;
    }
};

TEST_F(PermissionTest, APromptAsksTheUserAndTheAnswerArrivesOnlyOnceGiven) {
    HeldPrompt prompt;
    prompt.Install();
    Permission::SetGranted(Permission::Camera, false);

    Permission::RequestUserPermission(Permission::Camera, Recording());
    // The prompt is called during the request itself, with no frame needed.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].permission, Permission::Camera);
    EXPECT_FALSE(prompt.shown[0].deniedBefore);
    EXPECT_TRUE(Permission::IsDialogOpen());
    EXPECT_TRUE(answers.empty());

    // Decides the request and runs its callback before returning, since no engine is running.
    prompt.shown[0].answer(PermissionAnswer::Deny);
    prompt.shown[0].answer(PermissionAnswer::Grant);  // a second answer is ignored
    EXPECT_FALSE(Permission::IsDialogOpen());
    EXPECT_EQ(answers, std::vector<std::string>{std::string("denied ") + Permission::Camera});
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));

    // Asked again, the dialog knows the user refused before.
    Permission::RequestUserPermission(Permission::Camera, Recording());
    // The first refusal was a plain one, so a new dialog appears, this time with deniedBefore set.
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_TRUE(prompt.shown[1].deniedBefore);
    prompt.shown[1].answer(PermissionAnswer::DenyAndDontAskAgain);
    // Answered with "never" straight away. That gives three answers in all from two dialogs.
    Permission::RequestUserPermission(Permission::Camera, Recording());
    EXPECT_EQ(prompt.shown.size(), 2u) << "no dialog after don't ask again";
    const std::string cam = Permission::Camera;
    EXPECT_EQ(answers, (std::vector<std::string>{"denied " + cam, "never " + cam, "never " + cam}));
}

// Queues camera, notifications and camera again while the first dialog is open, then answers the
// dialogs one by one.
TEST_F(PermissionTest, RequestsWaitForTheOpenDialogAndAreDecidedInOrder) {
    HeldPrompt prompt;
    prompt.Install();
    Permission::SetGranted(Permission::Camera, false);
    Permission::SetGranted(Permission::PostNotifications, false);

    Permission::RequestUserPermission(Permission::Camera, Recording());
    Permission::RequestUserPermission(Permission::PostNotifications);
    Permission::RequestUserPermission(Permission::Camera, Recording());
    ASSERT_EQ(prompt.shown.size(), 1u) << "one dialog at a time";

    prompt.shown[0].answer(PermissionAnswer::Grant);
    // Answering the first dialog opens the next one within the same call.
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].permission, Permission::PostNotifications);
    // The second camera request could already be answered, as camera is granted by now, but it
    // waits its turn behind the notifications dialog. One entry is therefore expected here.
    EXPECT_EQ(answers, std::vector<std::string>{std::string("granted ") + Permission::Camera});

    // The second camera request finds the camera granted: it is answered without a dialog.
    prompt.shown[1].answer(PermissionAnswer::Deny);
    EXPECT_EQ(prompt.shown.size(), 2u);
    const std::string cam = Permission::Camera;
    EXPECT_EQ(answers, (std::vector<std::string>{"granted " + cam, "granted " + cam}));
    // Three requests led to two dialogs, since the last needed none.
    EXPECT_EQ(Permission::DialogsShown(),
              (std::vector<std::string>{Permission::Camera, Permission::PostNotifications}));
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::PostNotifications));
}

TEST_F(PermissionTest, ScriptedAnswersGoBeforeThePromptAndResetDropsAPendingDialog) {
    HeldPrompt prompt;
    prompt.Install();
    Permission::SetGranted(Permission::Camera, false);
    // An answer scripted for the permission is used even though a prompt is installed, so the
    // prompt records nothing.
    Permission::SetAnswer(Permission::Camera, PermissionAnswer::Deny);
    Permission::RequestUserPermission(Permission::Camera, Recording());
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(answers, std::vector<std::string>{std::string("denied ") + Permission::Camera});

    answers.clear();
    // The default answer takes precedence over the prompt as well, here for a permission without a
    // script of its own.
    Permission::SetDefaultAnswer(PermissionAnswer::Grant);
    Permission::SetGranted(Permission::PostNotifications, false);
    Permission::RequestUserPermission(Permission::PostNotifications);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::PostNotifications));

    // Removes the scripted and default answers, without which the next camera request would again
    // pass the prompt by.
    Permission::Reset();
    prompt.Install();
    Permission::SetGranted(Permission::Camera, false);
    Permission::RequestUserPermission(Permission::Camera, Recording());
    // The list was empty until now, so this is the first dialog the prompt has received.
    ASSERT_EQ(prompt.shown.size(), 1u);
    // A copy of the answer function that the test can call after the request behind it has been
    // dropped.
    auto stale = prompt.shown[0].answer;
    Permission::Reset();
    // An answer to a request that Reset has dropped must neither run the callback nor bring the
    // request back.
    stale(PermissionAnswer::Grant);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(Permission::IsDialogOpen());
    EXPECT_TRUE(Permission::Requests().empty());
}

TEST_F(PermissionTest, APromptMayAnswerInsideTheCall) {
    // Answers before the prompt returns, while RequestUserPermission is still running, so the
    // request must be ready to be decided by the time the prompt is called.
    Permission::SetPrompt([](const std::string&, bool, std::function<void(PermissionAnswer)> a) {
        a(PermissionAnswer::Grant);
    });
    Permission::SetGranted(Permission::Camera, false);
    Permission::SetGranted(Permission::PostNotifications, false);
    Permission::RequestUserPermission(Permission::Camera, Recording());
    // Would wait in the queue if the first request had left its dialog open, and then just one
    // answer would be recorded.
    Permission::RequestUserPermission(Permission::PostNotifications, Recording());
    const std::string cam = Permission::Camera, note = Permission::PostNotifications;
    EXPECT_EQ(answers, (std::vector<std::string>{"granted " + cam, "granted " + note}));
    EXPECT_FALSE(Permission::IsDialogOpen());
}
