#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/BackKeyTarget.h"

namespace engine::test {
namespace {

class BackKey : public ::testing::Test {
protected:
    // A target that records its name when it takes a press and then goes away, as a popup does.
    BackKeyTarget* Open(const std::string& name, bool takes = true) {
        SceneObject* object = harness.Create(name);
        auto* target = object->AddComponent<BackKeyTarget>();
        Ref<SceneObject> self(object);
        target->onBack = [this, self, name, takes] {
            if (!takes) return false;
            closed.push_back(name);
            if (self) Destroy(self.Get());
            return true;
        };
        return target;
    }
    // One press of the back key: down for a frame, then up.
    void PressBack() {
        Input::InjectKey(BackKeyTarget::KeyName, true);
        harness.Step();
        Input::InjectKey(BackKeyTarget::KeyName, false);
        harness.Step();
    }

    Harness harness;
    std::vector<std::string> closed;
};

TEST_F(BackKey, EachPressClosesTheMostRecentlyOpenedTargetOnly) {
    Open("panel");
    Open("card");
    harness.Step();
    PressBack();
    EXPECT_EQ(closed, std::vector<std::string>{"card"});
    PressBack();
    EXPECT_EQ(closed, (std::vector<std::string>{"card", "panel"}));
    EXPECT_TRUE(BackKeyTarget::Stack().empty());
    // With nothing open a press reaches nobody.
    PressBack();
    EXPECT_EQ(closed.size(), 2u);
    EXPECT_FALSE(BackKeyTarget::Dispatch());
}

TEST_F(BackKey, ATargetThatDeclinesOrIsSwitchedOffPassesThePressDown) {
    Open("below");
    BackKeyTarget* closing = Open("closing", false);
    BackKeyTarget* hidden = Open("hidden");
    harness.Step();
    hidden->GetSceneObject()->SetActive(false);
    PressBack();
    EXPECT_EQ(closed, std::vector<std::string>{"below"});
    EXPECT_EQ(BackKeyTarget::Stack(), std::vector<BackKeyTarget*>{closing});
    // Other keys do nothing.
    Input::InjectKey("return", true);
    harness.Step();
    Input::InjectKey("return", false);
    EXPECT_EQ(closed.size(), 1u);
}

}  // namespace
}  // namespace engine::test
