#include <gtest/gtest.h>

#include <optional>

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
    struct Case {
        const char* name;
        bool grantedBefore;
        PermissionAnswer answer;
        const char* callback;
        bool dialog;
        bool grantedAfter;
    };
    const Case cases[] = {
        {"already granted", true, PermissionAnswer::Deny, "granted", false, true},
        {"user grants", false, PermissionAnswer::Grant, "granted", true, true},
        {"user denies", false, PermissionAnswer::Deny, "denied", true, false},
        {"user denies for good", false, PermissionAnswer::DenyAndDontAskAgain, "never", true,
         false},
    };
    for (const Case& c : cases) {
        Permission::Reset();
        answers.clear();
        Permission::SetGranted(Permission::Camera, c.grantedBefore);
        Permission::SetAnswer(Permission::Camera, c.answer);

        Permission::RequestUserPermission(Permission::Camera, Recording());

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
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission("android.permission.RECORD_AUDIO"));
    Permission::SetGranted(Permission::PostNotifications, false);
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::PostNotifications));
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::Camera));
}

TEST_F(PermissionTest, DenialAsksAgainButDontAskAgainAnswersWithoutADialog) {
    Permission::SetGranted(Permission::Camera, false);
    Permission::SetAnswer(Permission::Camera, PermissionAnswer::Deny);
    Permission::RequestUserPermission(Permission::Camera, Recording());
    Permission::RequestUserPermission(Permission::Camera, Recording());
    EXPECT_EQ(Permission::DialogsShown().size(), 2u);

    Permission::SetAnswer(Permission::Camera, PermissionAnswer::DenyAndDontAskAgain);
    Permission::RequestUserPermission(Permission::Camera, Recording());
    // Even an answer that would now grant is never asked for.
    Permission::SetAnswer(Permission::Camera, PermissionAnswer::Grant);
    Permission::RequestUserPermission(Permission::Camera, Recording());

    EXPECT_EQ(Permission::DialogsShown().size(), 3u);
    EXPECT_EQ(Permission::Requests().size(), 4u);
    const std::string cam = Permission::Camera;
    EXPECT_EQ(answers, (std::vector<std::string>{"denied " + cam, "denied " + cam, "never " + cam,
                                                 "never " + cam}));
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));
}

TEST_F(PermissionTest, PlainRequestChangesStateWithoutCallbacks) {
    Permission::SetGranted(Permission::PostNotifications, false);
    Permission::SetDefaultAnswer(PermissionAnswer::Grant);
    Permission::RequestUserPermission(Permission::PostNotifications);
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::PostNotifications));
    EXPECT_EQ(Permission::DialogsShown(), std::vector<std::string>{Permission::PostNotifications});

    PermissionCallbacks onlyGranted;  // denied callbacks left unset are skipped
    Permission::SetGranted(Permission::Camera, false);
    Permission::SetAnswer(Permission::Camera, PermissionAnswer::Deny);
    Permission::RequestUserPermission(Permission::Camera, onlyGranted);
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::Camera));
}

TEST_F(PermissionTest, AnswerArrivesOnTheNextFrameWhileTheEngineRuns) {
    Harness harness;
    Permission::SetGranted(Permission::Camera, false);
    Permission::RequestUserPermission(Permission::Camera, Recording());
    EXPECT_TRUE(answers.empty()) << "never inside the request";
    harness.Step();
    EXPECT_EQ(answers, std::vector<std::string>{std::string("granted ") + Permission::Camera});
}
