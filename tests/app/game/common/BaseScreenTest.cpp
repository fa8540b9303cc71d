/*
 * Exercises a screen's popup stack on a canvas: opening in the background, backdrops that fade,
 * closing in and out of order, the back key and scene unloading. The fixture registers the popup
 * templates, then makes a canvas and a screen that points to it. Opening is requested on one frame
 * and completes on a later step, after which the popup and its backdrop are canvas children and
 * each has an entry in the screen's lists. Entries go as soon as a popup closes, while the objects
 * may live on for an animation or a fade, so the tests check the lists and the objects separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/BaseScreen.h"
#include "app/game/common/Popup.h"
#include "app/game/popups/PopupTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;

constexpr const char* Simple = PopupTemplates::SimplePopupPath;
constexpr const char* Animated = PopupTemplates::AnimatedPopupPath;

// What a popup's hooks and its opener saw, in order.
std::vector<std::string> journal;

// Notes each hook after the base class has run its own, so an entry in the journal means that the
// Popup part of that hook is done.
class RecordingPopup : public Popup {
protected:
    void Awake() override {
        Popup::Awake();
        journal.push_back("Awake");
    }
    void Start() override {
        Popup::Start();
        journal.push_back("Start");
    }
};

class PopupStack : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is a global that outlives each fixture, so entries from an earlier test
        // would otherwise mix with this one's.
        journal.clear();
        auto& templates = h.GetEngine().Templates();
        PopupTemplates::Register(templates);
        templates.Register("Popups/RecordingPopup", [](SceneObject& object) {
            engine::RectTransform::Ensure(&object);
            auto* popup = object.AddComponent<RecordingPopup>();
            // Subscribed while the copy is being built, so the handler is in place before the
            // popup opens and the event cannot be missed.
            popup->OnOpen.Subscribe([] { journal.push_back("OnOpen"); });
        });
        // Loads and builds like any other template but carries no Popup, which leads to the
        // refusal that comes after creation.
        templates.Register("Popups/NotAPopup",
                           [](SceneObject& object) { engine::RectTransform::Ensure(&object); });

        auto* canvasRect = engine::RectTransform::Create("Canvas");
        canvas = canvasRect->GetSceneObject()->AddComponent<engine::Canvas>();
        // The screen stands outside the canvas, so the canvas's children are just the backdrops
        // and popups.
        screen = h.Create("Screen")->AddComponent<BaseScreen>();
        screen->Canvas = canvas;
    }

    // Opens a popup and steps the frame on which its load completes.
    Popup* Open(const std::string& path) {
        // Stays null if the popup does not open. The callback writes to this local, so use Open
        // only with templates whose load completes within the one step below.
        Popup* opened = nullptr;
        screen->OpenPopup<Popup>(path, [&opened](Popup* popup) { opened = popup; });
        h.Step();
        return opened;
    }

    // The canvas's children by name, in drawing order.
    [[nodiscard]] std::vector<std::string> CanvasChildren() const {
        std::vector<std::string> names;
        // Destroyed children are left out, so the names are those of the objects that remain.
        for (auto& child : canvas->GetSceneObject()->Children())
            if (child->IsAlive()) names.push_back(child->Name());
        return names;
    }
    // Needs a living panel with an Image. Once a fade-out may have ended, test the handle first.
    [[nodiscard]] static float Alpha(const Ref<SceneObject>& panel) {
        return panel->GetComponent<engine::Image>()->color.a;
    }
    // Index 0 is the oldest backdrop, and an index past the end throws. The returned handle
    // outlasts the screen's entry, so a test can watch the backdrop fade and then see the handle
    // turn false.
    [[nodiscard]] Ref<SceneObject> Panel(size_t index) const {
        return screen->CurrentPanels().at(index);
    }

    engine::Harness h;
    engine::Canvas* canvas = nullptr;
    BaseScreen* screen = nullptr;
};

TEST_F(PopupStack, OpensOnALaterFrameBehindAStretchedBackdropFadingIn) {
    screen->OpenPopup<Popup>(Simple);
    EXPECT_EQ(screen->PopupCount(), 0u);  // the template loads in the background
    EXPECT_TRUE(screen->IsOpeningPopup());
    h.Step();
    ASSERT_EQ(screen->PopupCount(), 1u);
    EXPECT_FALSE(screen->IsOpeningPopup());
    ASSERT_EQ(screen->CurrentPanels().size(), 1u);
    EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{"Panel", "SimplePopup(Clone)"}));

    Ref<SceneObject> panel = Panel(0);
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMin(), engine::Vec2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), engine::Vec2(1, 1));
    EXPECT_EQ(rect->Pivot(), engine::Vec2(0.5f, 0.5f));
    // Anchors at the corners stretch the panel only if its offsets are zero too; equal sizes prove
    // both.
    EXPECT_EQ(rect->GetRect().size(), canvas->GetRectTransform()->GetRect().size());
    EXPECT_EQ(panel->GetComponent<engine::Image>()->color, engine::Color(0, 0, 0, 0));

    // Halfway through the fade the alpha must lie strictly between its two ends, which rules out a
    // jump straight to the final value.
    h.StepSeconds(0.1);
    EXPECT_GT(Alpha(panel), 0.1f);
    EXPECT_LT(Alpha(panel), BaseScreen::BackdropAlpha);
    h.StepSeconds(0.1);
    h.Step();
    // This is 55/64, which a float holds exactly, so the comparison needs no tolerance. The extra
    // step before it lets the fade settle on its end value.
    EXPECT_EQ(Alpha(panel), 0.859375f);
    EXPECT_EQ(screen->CurrentPopups().at(0)->GetComponent<Popup>()->ParentScreen.Get(), screen);
}

TEST_F(PopupStack, NestedPopupsCloseInReverseOrderEachTakingItsBackdrop) {
    Popup* first = Open(Simple);
    h.StepSeconds(0.2);
    Popup* second = Open(Animated);
    h.StepSeconds(0.2);
    ASSERT_TRUE(first && second);
    // The later backdrop lies over the earlier popup.
    EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{"Panel", "SimplePopup(Clone)", "Panel",
                                                          "AnimatedPopup(Clone)"}));
    // Taken before closing, because the screen drops the entries at Close while the backdrops are
    // still fading out.
    Ref<SceneObject> firstPanel = Panel(0);
    Ref<SceneObject> secondPanel = Panel(1);

    second->Close();
    ASSERT_EQ(screen->PopupCount(), 1u);
    EXPECT_EQ(screen->CurrentPopups().back().Get(), first->GetSceneObject());
    // The backdrop is partly faded at 0.1 s and must be destroyed by 0.25 s, while the one below
    // keeps its full alpha.
    h.StepSeconds(0.1);
    EXPECT_GT(Alpha(secondPanel), 0.0f);
    EXPECT_LT(Alpha(secondPanel), BaseScreen::BackdropAlpha);
    h.StepSeconds(0.15);
    EXPECT_FALSE(secondPanel);
    EXPECT_EQ(Alpha(firstPanel), BaseScreen::BackdropAlpha);

    first->Close();
    EXPECT_EQ(screen->PopupCount(), 0u);
    h.StepSeconds(0.5);
    EXPECT_FALSE(firstPanel);
    EXPECT_TRUE(screen->CurrentPanels().empty());
    EXPECT_TRUE(CanvasChildren().empty());
}

// The second request arrives before the first has loaded. The two are not merged, and each
// backdrop lands directly below its own popup instead of both backdrops coming first.
TEST_F(PopupStack, TwoOpensInOneFrameOpenTwoCopiesEachWithABackdrop) {
    screen->OpenPopup<Popup>(Simple);
    screen->OpenPopup<Popup>(Simple);
    h.Step();
    EXPECT_EQ(screen->PopupCount(), 2u);
    EXPECT_EQ(CanvasChildren(), (std::vector<std::string>{"Panel", "SimplePopup(Clone)", "Panel",
                                                          "SimplePopup(Clone)"}));
}

TEST_F(PopupStack, OpenCallbackRunsAfterCreationAndBeforeStart) {
    screen->OpenPopup<RecordingPopup>("Popups/RecordingPopup",
                                      [](RecordingPopup*) { journal.push_back("Callback"); });
    h.Step(2);
    // The callback gets a popup that has run Awake but not Start, so an opener can still set it up
    // before OnOpen and Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "Callback", "OnOpen", "Start"}));

    // A copy without a component of the callback's type opens without calling it.
    journal.clear();
    bool called = false;
    // This template has a Popup but no RecordingPopup, so there is nothing of the right type to
    // pass on. It still opens, which makes the count 2 together with the popup from above.
    screen->OpenPopup<RecordingPopup>(Simple, [&called](RecordingPopup*) { called = true; });
    h.Step(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(screen->PopupCount(), 2u);
}

TEST_F(PopupStack, CloseDestroysAtOnceWithoutAnimatorAndHalfASecondLaterWithOne) {
    Popup* plain = Open(Simple);
    Ref<SceneObject> plainObject = plain->GetSceneObject();
    plain->Close();
    // No step is needed: without an animator the object is gone by the time Close returns.
    EXPECT_FALSE(plainObject);

    Popup* animated = Open(Animated);
    Ref<SceneObject> animatedObject = animated->GetSceneObject();
    int closes = 0;
    animated->OnClose.Subscribe([&closes] { ++closes; });
    animated->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screen->PopupCount(), 0u);  // the entry goes at Close, before the object
    h.Step(1);
    EXPECT_TRUE(animated->GetAnimator()->GetCurrentStateInfo(0).IsName("Close"));
    // With the step before it, this makes 29 frames after Close and the object still lives. The
    // 30th frame completes half a second and destroys it.
    h.Step(28);
    EXPECT_TRUE(animatedObject);
    h.Step(1);
    EXPECT_FALSE(animatedObject);
}

// Unlike ClosePopup, this goes through the popup's own Close, so OnClose fires and the closing
// animation begins, while the popup below stays on the stack.
TEST_F(PopupStack, CloseCurrentPopupClosesTheTopPopupThroughItsClose) {
    Popup* first = Open(Simple);
    Popup* second = Open(Animated);
    int closes = 0;
    second->OnClose.Subscribe([&closes] { ++closes; });
    screen->CloseCurrentPopup();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(second->IsClosing());
    ASSERT_EQ(screen->PopupCount(), 1u);
    EXPECT_EQ(screen->CurrentPopups().back().Get(), first->GetSceneObject());
}

TEST_F(PopupStack, ClosePopupTakesTheTopEntriesAndLeavesThePopupToItsOwnClose) {
    Open(Simple);
    Popup* top = Open(Animated);
    Ref<SceneObject> topPanel = Panel(1);
    // Removes the newest popup entry and backdrop entry only. The backdrop fades away, but the
    // popup object stays until something closes it.
    screen->ClosePopup();
    EXPECT_EQ(screen->PopupCount(), 1u);
    EXPECT_EQ(screen->CurrentPanels().size(), 1u);
    h.StepSeconds(0.25);
    EXPECT_FALSE(topPanel);
    EXPECT_TRUE(top->GetSceneObject()->IsAlive());
    top->Close();  // its entry is gone already: the earlier popup keeps its own
    EXPECT_EQ(screen->PopupCount(), 1u);
}

// Closing out of order, twice, after the popup went, or with nothing open must never take another
// popup's entry or leave a backdrop behind.
TEST_F(PopupStack, ClosingAPopupBelowTheTopTakesItsOwnEntryAndBackdrop) {
    Popup* lower = Open(Simple);
    Popup* upper = Open(Simple);
    Ref<SceneObject> lowerPanel = Panel(0);
    Ref<SceneObject> upperPanel = Panel(1);
    h.StepSeconds(0.2);

    // The older popup closes first. Removing the last entry instead of the matching one would drop
    // the upper popup and fade the wrong backdrop.
    lower->Close();
    ASSERT_EQ(screen->PopupCount(), 1u);
    EXPECT_EQ(screen->CurrentPopups().back().Get(), upper->GetSceneObject());
    EXPECT_EQ(screen->CurrentPanels().back(), upperPanel);
    h.StepSeconds(0.25);
    EXPECT_FALSE(lowerPanel);
    EXPECT_EQ(Alpha(upperPanel), BaseScreen::BackdropAlpha);
}

TEST_F(PopupStack, ClosingTwiceClosesOnce) {
    Open(Simple);
    Popup* upper = Open(Animated);
    int closes = 0;
    upper->OnClose.Subscribe([&closes] { ++closes; });
    upper->Close();
    upper->Close();  // still on screen for its animation
    EXPECT_EQ(closes, 1);
    // If the second Close removed an entry again, the lower popup would lose its own and the count
    // would be 0.
    EXPECT_EQ(screen->PopupCount(), 1u);
    EXPECT_EQ(screen->CurrentPanels().size(), 1u);
}

TEST_F(PopupStack, APopupDestroyedWithoutCloseLeavesNoEntryOrBackdrop) {
    Popup* lower = Open(Simple);
    Popup* upper = Open(Simple);
    Ref<SceneObject> upperPanel = Panel(1);
    engine::Destroy(upper->GetSceneObject());
    // Checked without a step: destroying the object is enough for its entry to stop counting, and
    // its backdrop then fades out as after a normal close.
    ASSERT_EQ(screen->PopupCount(), 1u);
    EXPECT_EQ(screen->CurrentPopups().back().Get(), lower->GetSceneObject());
    h.StepSeconds(0.25);
    EXPECT_FALSE(upperPanel);

    engine::Destroy(lower->GetSceneObject());
    // Both ways of closing now meet a stack whose last popup has just been destroyed, and must
    // neither fail nor keep a backdrop.
    screen->CloseCurrentPopup();
    screen->ClosePopup();
    h.StepSeconds(0.25);
    EXPECT_EQ(screen->PopupCount(), 0u);
    EXPECT_TRUE(CanvasChildren().empty());
}

// Covers both kinds of empty stack: one that has not held a popup yet, and one whose only popup
// has closed.
TEST_F(PopupStack, NothingOpenMakesClosingANoOp) {
    screen->ClosePopup();
    screen->CloseCurrentPopup();
    EXPECT_EQ(screen->PopupCount(), 0u);
    Popup* only = Open(Simple);
    only->Close();
    screen->ClosePopup();
    screen->CloseCurrentPopup();
    h.StepSeconds(0.25);
    EXPECT_EQ(screen->PopupCount(), 0u);
    EXPECT_TRUE(CanvasChildren().empty());
}

TEST_F(PopupStack, ATemplateThatCannotOpenIsLoggedAndLeavesNothing) {
    struct Case {
        const char* path;
        const char* logged;
    };
    // The first path fails in the lookup, the second only after its template is found. In either
    // case an error is logged, and the screen must leave its opening state and keep neither a
    // backdrop nor a half-made copy.
    for (const Case& c : {Case{"Popups/Missing", "no popup template at \"Popups/Missing\""},
                          Case{"Popups/NotAPopup", "has no Popup component"}}) {
        SCOPED_TRACE(c.path);
        screen->OpenPopup<Popup>(c.path);
        h.Step(2);
        EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(screen->PopupCount(), 0u);
        EXPECT_FALSE(screen->IsOpeningPopup());
        EXPECT_TRUE(screen->CurrentPanels().empty());
        EXPECT_TRUE(CanvasChildren().empty());
    }
}

TEST_F(PopupStack, StartingTheScreenRebindsTheSoundFacade) {
    // SetUp does not step, so the screen has not started yet and the log must still be without
    // this line. The first step starts it.
    EXPECT_FALSE(h.Logs().Contains("Initializing SoundPlayer"));
    h.Step();
    EXPECT_EQ(h.Logs().Count("Initializing SoundPlayer"), 1);
}

// Popups and backdrops go with their scene, whatever order its objects are destroyed in.
TEST(PopupScene, UnloadingASceneWithOpenPopupsLeavesNothingBehind) {
    // Making the screen before or after the canvas varies the order in which the two go at unload,
    // and neither order may leave popups or backdrops.
    for (bool screenFirst : {true, false}) {
        SCOPED_TRACE(screenFirst ? "screen made first" : "canvas made first");
        engine::Harness h;
        PopupTemplates::Register(h.GetEngine().Templates());
        // A handle, not a raw pointer, because it is read after the unload, when it must have
        // turned false.
        Ref<BaseScreen> screen;
        h.RegisterScene("Menu", [&screen, screenFirst](engine::Scene& scene) {
            SceneObject* screenObject = screenFirst ? scene.CreateObject("Screen") : nullptr;
            auto* canvas = engine::RectTransform::Ensure(scene.CreateObject("Canvas"));
            if (!screenObject) screenObject = scene.CreateObject("Screen");
            screen = screenObject->AddComponent<BaseScreen>();
            screen->Canvas = canvas->GetSceneObject()->AddComponent<engine::Canvas>();
        });
        h.RegisterScene("Empty", [](engine::Scene&) {});
        h.LoadScene("Menu");
        screen->OpenPopup<Popup>(Simple);
        screen->OpenPopup<Popup>(Animated);
        h.Step();
        ASSERT_EQ(screen->PopupCount(), 2u);

        h.LoadScene("Empty");
        // Long enough for any fade or delayed destruction that outlived the scene to run against
        // objects that are gone.
        h.StepSeconds(0.5);
        EXPECT_FALSE(screen);
        // Each backdrop carries an Image, so finding none shows that no backdrop survived the
        // scene.
        EXPECT_TRUE(engine::Engine::FindObjectsOfType<engine::Image>(true).empty());
    }
}

TEST_F(PopupStack, TheBackKeyPressesTheTopPopupsCloseButtonOnePopupAPress) {
    // Popups whose close button is a plain button or an animated one, and one without any.
    auto& templates = h.GetEngine().Templates();
    // Returns a template builder. The close button sits under a card, two levels below the popup,
    // so a search by name among direct children alone would miss it.
    auto withClose = [](bool animated) {
        return [animated](SceneObject& object) {
            engine::RectTransform::Ensure(&object);
            // The action keeps a handle because an animated button runs it some frames after the
            // press, when the popup may already be gone.
            Ref<Popup> popup = object.AddComponent<Popup>();
            auto* close = engine::RectTransform::Create("Card", object.GetTransform());
            auto* button = engine::RectTransform::Create(BaseScreen::CloseButtonName, close);
            auto action = [popup] {
                journal.push_back("close pressed");
                if (popup) popup->Close();
            };
            if (animated)
                button->GetSceneObject()->AddComponent<AnimatedButton>()->onClick.Subscribe(action);
            else
                button->GetSceneObject()->AddComponent<engine::Button>()->onClick.Subscribe(action);
        };
    };
    templates.Register("Popups/PlainClose", withClose(false));
    templates.Register("Popups/AnimatedClose", withClose(true));
    // One full press: the key is down for one frame, then released. The 0.3 s that follow leave
    // time for the animated button's 0.1 s delay and for the popup to go before the next press.
    auto pressBack = [&] {
        engine::Input::InjectKey(engine::BackKeyTarget::KeyName, true);
        h.Step();
        engine::Input::InjectKey(engine::BackKeyTarget::KeyName, false);
        h.StepSeconds(0.3);
    };

    // Handles, since two of these popups are destroyed on the way and are tested afterwards.
    Ref<Popup> bare = Open(Simple);
    Ref<Popup> plain = Open("Popups/PlainClose");
    Ref<Popup> animated = Open("Popups/AnimatedClose");
    ASSERT_EQ(screen->PopupCount(), 3u);
    pressBack();
    EXPECT_FALSE(animated);
    EXPECT_TRUE(plain);
    // One press closes one popup: the plain one below must still be open before the next press.
    EXPECT_EQ(screen->PopupCount(), 2u);
    pressBack();
    EXPECT_FALSE(plain);
    EXPECT_EQ(journal, (std::vector<std::string>{"close pressed", "close pressed"}));
    // A popup without a close button stays, and nothing else happens.
    pressBack();
    EXPECT_TRUE(bare);
    EXPECT_EQ(screen->PopupCount(), 1u);
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
}  // namespace game
