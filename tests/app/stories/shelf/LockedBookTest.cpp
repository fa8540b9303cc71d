// A locked book tapped on the shelf says which level unlocks it, in an alert drawn above the main
// menu's navigation bar that takes every press until its OK button or the back key closes it.
#include <gtest/gtest.h>

#include <string>

#include "app/stories/shelf/LockedBookAlert.h"
#include "app/stories/shelf/PhraseList.h"
#include "engine/core/Input.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/app/stories/shelf/ShelfFixture.h"

namespace stories::test {
namespace {

engine::Vec2 Centre(const engine::Transform* transform) {
    const auto c = static_cast<const engine::RectTransform*>(transform)->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

class LockedBook : public ShelfFixture {
protected:
    void SetUp() override {
        ShelfFixture::SetUp();
        // A stand-in for the navigation bar: the bottom 140 units, drawn at the bar's order.
        engine::SceneObject* bar = harness.Create("BarCanvas");
        engine::UiBuilder::MakeScreenCanvas(*bar, 100);
        auto* band = engine::RectTransform::Create("Bar", engine::RectTransform::Ensure(bar));
        band->SetAnchors({0, 0}, {1, 0});
        band->SetPivot({0.5f, 0});
        band->SetSizeDelta({0, 140});
        engine::UiBuilder::MakeButton(band, "Bar", engine::Color(0, 0, 0, 1),
                                      engine::Color(1, 1, 1, 1), 20)
            ->onClick.Subscribe([this] { ++barPresses; });
        barCentre = {360, 70};
        folder.AddBook("1", {"Far Away", 9, 0, {"far"}});
        folder.AddBook("2", {"Free", 0, 0, {"a"}});
    }

    static std::vector<LockedBookAlert*> Alerts() {
        return engine::Engine::FindObjectsOfType<LockedBookAlert>();
    }

    int barPresses = 0;
    engine::Vec2 barCentre;
};

TEST_F(LockedBook, ATapSaysWhichLevelUnlocksItAndOkOrTheBackKeyClosesIt) {
    SetNextLevel(3);
    StoriesController* shelf = Open();
    ASSERT_NE(shelf, nullptr);
    BookButton* locked = ButtonOf(*shelf, "Far Away");
    ASSERT_NE(locked, nullptr);
    ASSERT_FALSE(locked->isUnlocked);
    harness.Click(barCentre);
    ASSERT_EQ(barPresses, 1) << "the stand-in bar takes presses";

    for (const std::string closeBy : {"ok", "back key"}) {
        SCOPED_TRACE(closeBy);
        harness.Click(Centre(locked->GetTransform()));
        ASSERT_EQ(Alerts().size(), 1u);
        LockedBookAlert* alert = Alerts().front();
        EXPECT_EQ(alert->messageText->text, "Reach level 9 to unlock this book");
        EXPECT_EQ(alert->GetSceneObject()->GetScene()->Name(), "Stories");
        EXPECT_EQ(engine::Engine::FindObjectOfType<PhraseList>(), nullptr);

        // The alert covers the shelf and the bar: neither takes a press, and no second alert opens.
        harness.Click(Centre(locked->GetTransform()));
        harness.Click(barCentre);
        locked->OnBookButtonClicked();
        EXPECT_EQ(Alerts().size(), 1u);
        EXPECT_EQ(barPresses, 1);

        if (closeBy == "ok") {
            harness.Click(Centre(alert->GetTransform()->Find("Card/OkButton")));
        } else {
            engine::Input::InjectKey("escape", true);
            harness.Step();
            engine::Input::InjectKey("escape", false);
        }
        harness.Step();
        EXPECT_TRUE(Alerts().empty());
    }
    harness.Click(barCentre);
    EXPECT_EQ(barPresses, 2) << "the bar takes presses again";
}

// The alert opened over a book's phrase list: each press of the back key closes the topmost one
// only. The list covers the bar as the alert does.
TEST_F(LockedBook, OneBackKeyPressClosesOnlyTheTopmostOfTheListAndTheAlert) {
    SetNextLevel(3);
    StoriesController* shelf = Open();
    ASSERT_NE(shelf, nullptr);
    ButtonOf(*shelf, "Free")->OnBookButtonClicked();
    harness.Step();
    ASSERT_NE(engine::Engine::FindObjectOfType<PhraseList>(), nullptr);
    harness.Click(barCentre);
    EXPECT_EQ(barPresses, 0) << "the bar took a press through the phrase list";

    ButtonOf(*shelf, "Far Away")->OnBookButtonClicked();
    harness.Step();
    ASSERT_EQ(Alerts().size(), 1u);

    auto pressBack = [this] {
        engine::Input::InjectKey(engine::BackKeyTarget::KeyName, true);
        harness.Step();
        engine::Input::InjectKey(engine::BackKeyTarget::KeyName, false);
        harness.Step();
    };
    pressBack();
    EXPECT_TRUE(Alerts().empty());
    EXPECT_NE(engine::Engine::FindObjectOfType<PhraseList>(), nullptr) << "one press, one close";
    pressBack();
    EXPECT_EQ(engine::Engine::FindObjectOfType<PhraseList>(), nullptr);
    EXPECT_TRUE(engine::BackKeyTarget::Stack().empty());
    harness.Click(barCentre);
    EXPECT_EQ(barPresses, 1) << "the bar takes presses again";
}

TEST_F(LockedBook, AnUnlockedBookOpensNoAlert) {
    StoriesController* shelf = Open();
    ASSERT_NE(shelf, nullptr);
    ButtonOf(*shelf, "Free")->OnBookButtonClicked();
    EXPECT_TRUE(Alerts().empty());
    EXPECT_NE(engine::Engine::FindObjectOfType<PhraseList>(), nullptr);
}

}  // namespace
}  // namespace stories::test
