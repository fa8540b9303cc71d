#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/screens/ScreenTransition.h"
#include "app/game/screens/Transition.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

class FadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Old", "New", "Other"})
            h.RegisterScene(name, [](engine::Scene& scene) { scene.CreateObject("Root"); });
        h.LoadScene("Old");
        h.Step();
    }
    [[nodiscard]] Names Loaded() {
        Names names;
        for (engine::Scene* scene : h.GetEngine().Scenes().LoadedScenes())
            names.push_back(scene->Name());
        return names;
    }
    // The fade of the most recent LoadLevel.
    [[nodiscard]] static Transition* Latest() {
        engine::SceneObject* canvas = Transition::canvasObject.Get();
        return canvas ? canvas->GetComponentInChildren<Transition>(true) : nullptr;
    }
    [[nodiscard]] static engine::Image* OverlayImage() {
        engine::SceneObject* overlay = Transition::overlay.Get();
        return overlay ? overlay->GetComponent<engine::Image>() : nullptr;
    }

    // What one frame drew: the fade's alpha and the loaded scene.
    struct Shot {
        float alpha;
        std::string scene;
    };
    // Steps frames until the fade's canvas is gone, noting each frame drawn with it. The fade
    // changes its alpha only at the end of a frame, so the alpha read before a step is the one
    // that step draws; the canvas goes at a frame's destroy step, before that frame is drawn.
    std::vector<Shot> Film(Transition* fade) {
        std::vector<Shot> film;
        engine::Ref<Transition> tracked(fade);
        while (Transition::canvasObject && film.size() < 200) {
            float alpha = tracked ? tracked->Alpha() : -1.0f;
            h.Step();
            if (!Transition::canvasObject) break;
            Names loaded = Loaded();
            film.push_back({alpha, loaded.size() == 1 ? loaded.front() : std::string()});
        }
        return film;
    }

    engine::Harness h;  // 60 frames a second
};

TEST_F(FadeTest, FadesInForHalfTheDurationLoadsThenFadesOut) {
    Transition::LoadLevel("New", 1.0f, engine::Color(1, 0, 0, 1));
    Transition* fade = Latest();
    ASSERT_NE(fade, nullptr);

    // The pieces: a persistent overlay canvas holding the full-size image first and the
    // "Transition" object last.
    engine::SceneObject* canvas = Transition::canvasObject.Get();
    EXPECT_EQ(canvas->Name(), Transition::CanvasName);
    EXPECT_EQ(canvas->GetScene(), h.GetEngine().Scenes().PersistentScene());
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->renderMode,
              engine::RenderMode::ScreenSpaceOverlay);
    auto* canvasTransform = canvas->GetTransform();
    ASSERT_EQ(canvasTransform->ChildCount(), 2);
    EXPECT_EQ(canvasTransform->GetChild(0)->GetSceneObject(), Transition::overlay.Get());
    EXPECT_EQ(canvasTransform->GetChild(1)->GetSceneObject()->Name(), Transition::ObjectName);
    auto* overlayRect = Transition::overlay->GetComponent<engine::RectTransform>();
    EXPECT_EQ(overlayRect->Size(), canvas->GetComponent<engine::RectTransform>()->Size());
    engine::Image* image = OverlayImage();
    auto* texture = dynamic_cast<engine::Texture2D*>(image->material->mainTexture.get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(0, 0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(image->sprite->PixelsPerUnit(), 1.0f);

    // Old frames rise to a full cover, new frames fall from it.
    std::vector<Shot> film = Film(fade);
    std::vector<float> before, after;
    for (const Shot& shot : film) (shot.scene == "Old" ? before : after).push_back(shot.alpha);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(before.size() + after.size(), film.size()) << "no frame without a scene";
    // 0.5 s each way at 60 frames a second, and one full-colour frame between.
    EXPECT_NEAR(before.size(), 31, 1);
    EXPECT_NEAR(after.size(), 30, 1);
    EXPECT_NEAR(before.front(), 1.0f / 30, 1e-3f);
    EXPECT_NEAR(before[14], 0.5f, 0.04f);
    EXPECT_EQ(before.back(), 1.0f) << "the old scene goes behind a full cover";
    for (size_t i = 1; i < before.size(); ++i) EXPECT_GE(before[i], before[i - 1]);
    EXPECT_LT(after.front(), 1.0f);
    EXPECT_NEAR(after[14], 0.5f, 0.04f);
    for (size_t i = 1; i < after.size(); ++i) EXPECT_LE(after[i], after[i - 1]);
    EXPECT_EQ(after.back(), 0.0f);
    EXPECT_FALSE(Transition::canvasObject);
    EXPECT_FALSE(Transition::overlay);
    EXPECT_EQ(Loaded(), Names{"New"});
}

TEST_F(FadeTest, AZeroDurationLoadsBehindOneFullColourFrame) {
    Transition::LoadLevel("New", 0, engine::Color::Black());
    std::vector<Shot> film = Film(Latest());
    ASSERT_EQ(film.size(), 2u);
    EXPECT_EQ(film[0].scene, "Old");
    EXPECT_EQ(film[0].alpha, 1.0f);
    EXPECT_EQ(film[1].scene, "New");
    EXPECT_EQ(film[1].alpha, 0.0f);
    EXPECT_FALSE(Transition::canvasObject);
}

TEST_F(FadeTest, ASecondFadeDuringTheFirstRunsToItsOwnLoad) {
    Transition::LoadLevel("New", 0.5f, engine::Color::Black());
    engine::Ref<engine::SceneObject> firstCanvas = Transition::canvasObject;
    h.StepSeconds(0.1);
    Transition::LoadLevel("Other", 1.0f, engine::Color::White());
    engine::Ref<engine::SceneObject> secondCanvas = Transition::canvasObject;
    ASSERT_NE(firstCanvas.Get(), secondCanvas.Get());

    h.StepSeconds(0.5);  // the first fade is over; the second still covers
    EXPECT_FALSE(firstCanvas);
    EXPECT_TRUE(secondCanvas);
    h.StepSeconds(1.0);
    EXPECT_FALSE(secondCanvas);
    EXPECT_EQ(Loaded(), Names{"Other"});
}

TEST_F(FadeTest, ScreenTransitionFadesToItsSceneInItsColour) {
    auto* screen = h.Create("Popup")->AddComponent<ScreenTransition>();
    EXPECT_EQ(screen->Scene, "<Insert scene name>");
    EXPECT_EQ(screen->Duration, 1.0f);
    EXPECT_EQ(screen->Color, engine::Color(0, 0, 0, 1));

    screen->Scene = "New";
    screen->Duration = 0.2f;
    screen->Color = engine::Color(0, 0, 1, 1);
    screen->PerformTransition();
    auto* texture = dynamic_cast<engine::Texture2D*>(OverlayImage()->material->mainTexture.get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(0, 0), engine::Color(0, 0, 1, 1));
    h.StepSeconds(0.3);
    EXPECT_EQ(Loaded(), Names{"New"});
    EXPECT_FALSE(Transition::canvasObject);
}

}  // namespace
}  // namespace game
