/*
 * Feeds hand-built SDL events to an EventPump and checks what game code then sees through Input
 * and through a component's application callbacks. The fixture ties together a harness, a pump
 * bound to the harness's engine, and a list of notes that the listener component fills. Pointer,
 * touch and key tests hand events to the pump first and then step the harness, because Input is
 * read as the state of the frame just run. The notification test instead compares the whole
 * ordered list of notes at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// The listener is created by type and gets no arguments, so it reaches the running fixture's list
// through this pointer. SetUp sets it before adding the component and TearDown clears it; a
// callback outside that span would write through null.
std::vector<std::string>* notes = nullptr;

class AppListener : public Component {
protected:
    void OnApplicationPause(bool p) override { notes->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { notes->push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { notes->push_back("quit"); }
};

class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        notes = &notes_;
        harness_.Create("listener")->AddComponent<AppListener>();
        // Window and drawable sizes are equal here, so one window point is two logical pixels in
        // both directions.
        ScreenMapping m;  // a 360 x 640 window showing the 720 x 1280 screen
        m.windowWidth = m.drawableWidth = 360;
        m.windowHeight = m.drawableHeight = 640;
        pump_.SetMapping(m);
    }
    void TearDown() override { notes = nullptr; }

    // Fills the button member of the SDL_Event union, so it suits button events only. Coordinates
    // are window points with y counted from the top.
    static SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives touch positions as fractions of the window, 0 to 1, with y downwards, unlike the
    // points used for the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    Harness harness_;
    // Must stay below harness_: members are built in declaration order, and this initialiser
    // already calls into the harness.
    EventPump pump_{harness_.GetEngine()};
    std::vector<std::string> notes_;
};

TEST_F(EventPumpTest, MouseIsThePrimaryPointerInLogicalPixels) {
    // The y axis flips on the way to logical pixels: x is 90 * 2 = 180 and y is 1280 - 160 * 2 =
    // 960.
    pump_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 90, 160));
    harness_.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(180, 960));
    // Both events arrive before one step, so the release of button 0 and the press of button 1
    // must show in the same frame. The window's bottom-left point (0, 640) becomes the logical
    // origin.
    pump_.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 90, 160));
    pump_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 640));
    harness_.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::MousePosition(), Vec2(0, 0));
    EXPECT_FALSE(pump_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0)));
}

TEST_F(EventPumpTest, TouchesGetTheLowestFreeFingerId) {
    // Ids follow arrival order, not SDL's numbers: 9001 becomes 0 and 42 becomes 1. The second
    // touch lands at 0.25 * 720 = 180 and, being at the window's bottom edge, at y 0.
    pump_.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    pump_.Handle(Finger(SDL_FINGERDOWN, 42, 0.25f, 1.0f));
    harness_.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(360, 640));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(180, 0));

    // Lifting 9001 frees id 0 for the next finger within the same frame, while 42 still holds id
    // 1.
    pump_.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    pump_.Handle(Finger(SDL_FINGERDOWN, 7, 0, 0));
    EXPECT_FALSE(pump_.Handle(Finger(SDL_FINGERMOTION, 123, 0, 0)));  // never went down
    harness_.Step();
    bool newFingerTookId0 = false;
    // Searches by id and phase instead of a fixed index, so an ended touch that also carries id 0
    // cannot be mistaken for the new one.
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == 0 && t.phase == TouchPhase::Began)
            newFingerTookId0 = t.position == Vec2(0, 1280);
    }
    EXPECT_TRUE(newFingerTookId0);
}

TEST_F(EventPumpTest, KeysGoByLowerCaseNamesWithoutRepeats) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    // Escape and the Android back key share one name. They can sit in one table because each case
    // releases its key before the next one presses.
    const Case cases[] = {{SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "escape"}, {SDLK_SPACE, "space"},
                          {SDLK_a, "a"},           {SDLK_RETURN, "return"},  {SDLK_UP, "up"}};
    for (const Case& c : cases) {
        EXPECT_EQ(EventPump::KeyName(c.key), c.name);
        pump_.Handle(Key(SDL_KEYDOWN, c.key));
        harness_.Step();
        EXPECT_TRUE(Input::GetKeyDown(c.name)) << c.name;
        pump_.Handle(Key(SDL_KEYDOWN, c.key, /*repeat=*/true));
        harness_.Step();
        EXPECT_FALSE(Input::GetKeyDown(c.name)) << c.name;
        EXPECT_TRUE(Input::GetKey(c.name)) << c.name;
        pump_.Handle(Key(SDL_KEYUP, c.key));
        harness_.Step();
        EXPECT_TRUE(Input::GetKeyUp(c.name)) << c.name;
    }
}

TEST_F(EventPumpTest, AppNotificationsArriveOncePerChange) {
    harness_.Step();
    // Four events give only two notes: the second focus loss changes nothing, and the background
    // event finds the app already paused by the minimise.
    pump_.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    pump_.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    pump_.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    pump_.Handle(background);
    EXPECT_TRUE(pump_.Paused());
    pump_.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    pump_.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Restoring the window does not count as a resize. TakeResized clears the flag as it reads it,
    // so one size change is reported to one caller only.
    EXPECT_FALSE(pump_.TakeResized());
    pump_.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_TRUE(pump_.TakeResized());
    EXPECT_FALSE(pump_.TakeResized());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump_.Handle(quit);
    pump_.Handle(quit);
    EXPECT_TRUE(harness_.GetEngine().QuitRequested());
    // No step has run since the first event, so the notes must have been delivered while Handle
    // ran.
    EXPECT_EQ(notes_, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

}  // namespace
}  // namespace engine
