// Every menu popup on a phone-sized screen (720 x 1280) over a level background, drawn offscreen
// and saved as "menus_<Popup>.png" in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "MenuWorld.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/menus/AlertPopup.h"
#include "app/game/menus/ConfirmationPopup.h"
#include "app/game/menus/SettingsPopup.h"
#include "app/game/scenes/GameSprites.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace game::test {
namespace {

// Used for both the offscreen target and the pixel positions probed below, so the two stay in
// step.
constexpr int Width = 720, Height = 1280;

// Both functions may be left empty, and are tested before the call. They run at different times:
// prepare sets preferences before the popup opens, fill gets the popup itself from Open's
// callback.
struct Shot {
    const char* popup;  // the template's class name
    std::function<void(MenuWorld&)> prepare;
    std::function<void(engine::Component*)> fill;  // what an opener would set
};

TEST(MenuScreenshots, EachPopupDrawsItsCardOverTheDimmedGame) {
    // One context serves all the shots, while each shot builds and drops its own world.
    std::unique_ptr<engine::OffscreenContext> context =
        engine::OffscreenContext::Create(Width, Height);
    ASSERT_NE(context, nullptr) << "no offscreen GL context";
    const Shot shots[] = {
        {"PausePopup",
         [](MenuWorld& w) {
             w.h.Prefs().SetInt(SoundSystem::MusicEnabledKey, 1);
             w.h.Prefs().SetInt(SoundSystem::SoundEnabledKey, 0);
         },
         {}},
        {"GameSettingsPopup",
         [](MenuWorld& w) { w.h.Prefs().SetInt(GameScreen::ButtonControlsKey, 1); },
         {}},
        {"HowToPlayPopup", [](MenuWorld& w) { w.h.Prefs().SetInt("last_selected_level", 2); }, {}},
        {"SettingsPopup",
         [](MenuWorld& w) { w.h.Prefs().SetInt(SoundSystem::SoundEnabledKey, 1); },
         {}},
        {"AlertPopup",
         {},
         [](engine::Component* c) {
             // The cast is unchecked: it relies on the entry's popup name yielding an AlertPopup,
             // so name and fill must be changed together.
             static_cast<AlertPopup*>(c)->SetText("Finish level 3 to open level 4!");
         }},
        {"ConfirmationPopup",
         {},
         [](engine::Component* c) {
             static_cast<ConfirmationPopup*>(c)->SetInfo(SettingsPopup::ResetQuestion,
                                                         SettingsPopup::ResetWarning, {});
         }},
        {"LoadingPopup", {}, {}},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.popup);
        auto w = std::make_unique<MenuWorld>();
        // Points this world's renderer at the shared offscreen target. It has to be done for every
        // new world, before the steps whose frames are read back.
        engine::Renderer::Of(w->h.GetEngine()).SetScreenTarget(context->Target());
        // The game under the popup: a level background over the whole canvas.
        auto* background = engine::UiBuilder::Stretch(
            engine::RectTransform::Create("Background", w->canvas->GetTransform()));
        auto* image = background->GetSceneObject()->AddComponent<engine::Image>();
        image->sprite = GameSprites::Get("Sprites/Backgrounds/Meadow");
        if (shot.prepare) shot.prepare(*w);
        // The class name gives both the template path and the picture's name: PausePopup opens
        // "Popups/PausePopup" and is saved as "menus_PausePopup.png".
        const std::string path = std::string("Popups/") + shot.popup;
        auto* popup = w->Open<Popup>(w->plainScreen, path, [&shot](Popup* p) {
            if (shot.fill) shot.fill(p);
        });
        ASSERT_NE(popup, nullptr);
        w->h.StepSeconds(0.5);  // the scale-in, the backdrop's fade and a video frame

        const std::filesystem::path file =
            std::filesystem::path(ZANTH_BINARY_DIR) / ("menus_" + std::string(shot.popup) + ".png");
        ASSERT_TRUE(context->SaveScreenshot(file.string()));
        const engine::Bitmap frame = context->ReadPixels();
        // The card's cream face just inside its bottom edge, the dimmed game beside the card.
        const auto corners =
            static_cast<engine::RectTransform*>(popup->GetTransform())->GetWorldCorners();
        // Rows count upwards from the bottom here, so adding 20 moves from the card's lower edge
        // into its face. The column is the middle of the screen.
        const engine::Rgba8 face = frame.At(Width / 2, static_cast<int>(corners[0].y) + 20);
        EXPECT_GT(face.r, 230);
        EXPECT_GT(face.g, 225);
        EXPECT_GT(face.b, 210);
        // Ten pixels from the left edge at half height, a spot the card must leave free. The three
        // channels together must stay below 120 of a possible 765, which the background can only
        // meet if it is darkened.
        const engine::Rgba8 dimmed = frame.At(10, Height / 2);
        EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 120);
        // The world is torn down while the context it draws with still exists; the context itself
        // goes after the last shot.
        w.reset();
    }
    context.reset();
}

}  // namespace
}  // namespace game::test
