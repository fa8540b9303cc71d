// The main menu arms the re-engagement reminder: its scene asks for the notification permission
// and registers the channel as it starts, and leaving the app from the menu schedules the reminder
// an hour on.
#include <gtest/gtest.h>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/menu/MainMenuScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/android/LocalNotifications.h"
#include "engine/platform/android/Permission.h"
#include "engine/storage/Clock.h"
#include "engine/testing/Harness.h"

namespace shell::test {
namespace {

TEST(MainMenuNotifications, LeavingTheAppFromTheMenuArmsTheReminderAnHourOn) {
    engine::LocalNotifications::Reset();
    engine::Permission::Reset();
    {
        engine::Harness h;
        MainMenuScene::Register(h.GetEngine());
        h.RegisterScene(SceneNames::LevelSelect, [](engine::Scene&) {});
        h.LoadScene(SceneNames::MainMenu);
        h.Step(2);
        EXPECT_TRUE(engine::LocalNotifications::GetChannel("default_channel").has_value());

        h.GetEngine().NotifyFocus(false);
        auto pending = engine::LocalNotifications::FindScheduled(1001);
        ASSERT_TRUE(pending.has_value());
        EXPECT_EQ(pending->notification.fireTime - engine::Clock::UnixNow(), 3600);
    }
    engine::LocalNotifications::Reset();
    engine::Permission::Reset();
}

}  // namespace
}  // namespace shell::test
