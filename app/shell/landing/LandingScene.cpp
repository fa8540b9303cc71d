/*
 * Builds the landing screen and wires its two working parts to each other. Presses on the Play,
 * "Ask again" and "Open settings" buttons call LandingPageController; the camera outcomes it
 * raises come back through its events to CameraPermissionNotice, which shows or hides the note
 * with the last two buttons. The controller must therefore exist before the buttons are made, and
 * the notice before the events are bound. The lambdas hold Refs, so a press or an event that
 * outlives its target does nothing.
 */
#include "app/shell/landing/LandingScene.h"

#include <memory>
#include <string>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/popups/PopupSprites.h"
#include "app/game/scenes/GameSprites.h"
#include "app/game/scenes/SoundTemplates.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/landing/CameraPermissionNotice.h"
#include "app/shell/landing/LandingPageController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace shell {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

constexpr Color Navy = Color::FromRGBA8(0x1B, 0x2A, 0x5C);
constexpr Color Green = Color::FromRGBA8(56, 178, 92);
constexpr Color Blue = Color::FromRGBA8(48, 128, 226);
constexpr Color Orange = Color::FromRGBA8(246, 146, 36);
// Slightly see-through, so the meadow shines faintly through the note.
constexpr Color NoteFill{1, 1, 1, 0.94f};

// Pictures ignore input unless asked otherwise, so decoration does not catch presses meant for a
// button; the buttons and the note's panel pass true.
engine::Image* Picture(RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                       bool takesInput = false) {
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    image->raycastTarget = takesInput;
    return image;
}

// A rounded, captioned button whose press runs `action` on `target` while that lives.
template <class T>
game::AnimatedButton* Button(const std::string& name, engine::Transform* parent, Vec2 size,
                             Vec2 offset, const std::string& caption, Color color, int fontSize,
                             T* target, void (T::*action)()) {
    RectTransform* rect = engine::UiBuilder::Centered(name, parent, size, offset);
    // The sprite is made at the button's own size, with corners of 40% of the height cut to a
    // whole number: 56 for the 140-high Play button, 33 for an 84-high one (33.6).
    auto* image = Picture(
        rect,
        game::PopupSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y),
                                        static_cast<int>(size.y * 0.4f), color, Color::White(), 4),
        true);
    // Picture turned this on; the sprite already has the button's proportions, so it may simply
    // fill the rect.
    image->preserveAspect = false;
    engine::UiBuilder::AddLabel(rect, caption, fontSize, Color::White(), true);
    rect->GetSceneObject()->AddComponent<engine::Animator>()->controller = game::AnimatedButton::DipAnimation();
    auto* button = rect->GetSceneObject()->AddComponent<game::AnimatedButton>();
    button->onClick.Subscribe([ref = engine::Ref<T>(target), action] {
        if (T* t = ref.Get()) (t->*action)();
    });
    // Returned so that the caller can add another subscriber or take the scene object, as the play
    // button and the note's buttons do.
    return button;
}

// Binds one of the controller's events to a handler of the notice.
void Bind(std::unique_ptr<engine::Event<>>& event, CameraPermissionNotice* notice,
          void (CameraPermissionNotice::*handler)()) {
    // Creates the event, which is null until now. Binding the same event a second time would
    // replace it and drop the first handler.
    event = std::make_unique<engine::Event<>>();
    event->Subscribe([ref = engine::Ref<CameraPermissionNotice>(notice), handler] {
        if (CameraPermissionNotice* n = ref.Get()) (n->*handler)();
    });
}

// The mascot and a few bubbles around it, bobbing gently.
void AddMascot(RectTransform* root) {
    struct Decor {
        const char* sprite;
        Vec2 offset;
        float size;
    };
    const Decor decor[] = {
        {"Sprites/Bubbles/ZanthBlue", {-230, 270}, 100},
        {"Sprites/Bubbles/ZanthPink", {235, 230}, 86},
        {"Sprites/Bubbles/ZanthYellow", {-250, -20}, 76},
        {"Sprites/Bubbles/ZanthGreen", {250, -60}, 104},
    };
    // The bubbles stay where they are placed; the tween below moves the mascot alone.
    for (const Decor& d : decor) {
        auto* rect = engine::UiBuilder::Centered("Decor", root, {d.size, d.size}, d.offset);
        Picture(rect, game::GameSprites::Get(d.sprite));
    }
    auto* mascot = engine::UiBuilder::Centered("Mascot", root, {330, 330}, {0, 110});
    Picture(mascot, game::GameSprites::Get("Sprites/Mascot/Fox"));
    const engine::Ref<RectTransform> ref(mascot);
    // Bobs between y = 110, where the mascot is placed, and 130, taking 1.2 s each way without
    // end. The setter writes x as 0, so a mascot moved sideways needs its new x here too, or the
    // first step would pull it back to the middle.
    engine::Tweens::Float([ref] { return ref ? ref->AnchoredPosition().y : 0.0f; },
                          [ref](float y) {
                              if (ref) ref->SetAnchoredPosition({0, y});
                          },
                          130, 1.2f, mascot->GetSceneObject())
        ->SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad);
}

// The note about the camera along the bottom, hidden until the camera is refused.
CameraPermissionNotice* AddNotice(engine::Scene& scene, RectTransform* root,
                                  game::LandingPageController* controller) {
    auto* panel = RectTransform::Create("CameraNote", root);
    // Anchor and pivot both sit at the bottom centre, so the 250-high panel covers 50 to 300 units
    // above the screen's lower edge.
    panel->SetAnchors({0.5f, 0}, {0.5f, 0});
    panel->SetPivot({0.5f, 0});
    panel->SetSizeDelta({660, 250});
    panel->SetAnchoredPosition({0, 50});
    Picture(panel, game::PopupSprites::RoundedRect(660, 250, 36, NoteFill, Navy, 4), true)
        ->preserveAspect = false;
    auto* text = RectTransform::Create("Message", panel);
    // Stretched across the panel's top, so the width is relative: 660 - 60 = 600, a margin of 30
    // on each side. The text takes 16 to 146 units from the top. The buttons, 84 high and centred
    // 70 below the panel's middle, start at 153, so a taller text would run into them.
    text->SetAnchors({0, 1}, {1, 1});
    text->SetPivot({0.5f, 1});
    text->SetSizeDelta({-60, 130});
    text->SetAnchoredPosition({0, -16});
    engine::Label* message = engine::UiBuilder::AddLabel(text, "", 30, Navy);
    // The wording comes from the notice's Apply; the permanent refusal's text is the longer one
    // and needs several lines.
    message->wrap = true;

    // The component sits on an object of its own because Apply deactivates the panel; on the
    // panel, it would be switched off along with it.
    auto* notice =
        scene.CreateObject("CameraPermissionNotice")->AddComponent<CameraPermissionNotice>();
    notice->panel = panel->GetSceneObject();
    notice->message = message;
    // This button and the settings button share one spot. Apply activates this one for Denied and
    // the other for DeniedPermanently, so the two do not overlap on screen.
    notice->askAgainButton =
        Button("AskAgainButton", panel, {320, 84}, {0, -70}, "Ask again", Blue, 34, controller,
               &game::LandingPageController::RequestCameraPermission)
            ->GetSceneObject();
    notice->settingsButton =
        Button("SettingsButton", panel, {360, 84}, {0, -70}, "Open settings", Orange, 34,
               controller, &game::LandingPageController::OpenAppSettings)
            ->GetSceneObject();
    return notice;
}

}  // namespace

void LandingScene::Register(engine::Engine& engine) {
    engine.Scenes().Register(SceneNames::LandingScreen, Build);
}

void LandingScene::Build(engine::Scene& scene) {
    engine::SceneObject* canvasObject = scene.CreateObject("LandingCanvas");
    engine::UiBuilder::MakeScreenCanvas(*canvasObject, 0);
    auto* root = static_cast<RectTransform*>(canvasObject->GetTransform());

    auto* background = engine::UiBuilder::Stretch(RectTransform::Create("Background", root));
    // With the aspect released, the meadow fills a screen of any shape, stretched where the
    // proportions differ.
    Picture(background, game::GameSprites::Get("Sprites/Backgrounds/Meadow"))->preserveAspect =
        false;
    engine::UiBuilder::AddLabel(engine::UiBuilder::TopBand("Title", root, 90, 140), "Zanth", 120,
                                Navy, true);
    engine::UiBuilder::AddLabel(engine::UiBuilder::TopBand("Tagline", root, 235, 60, 30), Tagline,
                                30, Navy);
    AddMascot(root);

    // The scene brings its own sound system with the effect collection; the controller's Start
    // then initialises SoundPlayer, which the play button uses.
    engine::SceneObject* soundObject = scene.CreateObject("SoundSystem");
    game::SoundTemplates::BuildSoundSystem(*soundObject,
                                           {game::SoundTemplates::LoadEffectCollection()});

    engine::SceneObject* controllerObject = scene.CreateObject("LandingPageController");
    auto* controller = controllerObject->AddComponent<game::LandingPageController>();

    // Play has two subscribers: PlayGame, added inside Button, and the sound, added here. The
    // sound needs no Ref, since its lambda captures nothing.
    Button("PlayButton", root, {400, 140}, {0, -230}, "Play", Green, 64, controller,
           &game::LandingPageController::PlayGame)
        ->onClick.Subscribe([] { game::SoundPlayer::PlaySoundFx(PlaySound); });

    CameraPermissionNotice* notice = AddNotice(scene, root, controller);
    // Bound while the scene is being built, because the controller skips an unset event and does
    // not repeat it: an outcome raised before this point would not reach the notice.
    Bind(controller->OnPermissionGranted, notice, &CameraPermissionNotice::ShowGranted);
    Bind(controller->OnPermissionDenied, notice, &CameraPermissionNotice::ShowDenied);
    Bind(controller->OnPermissionDeniedPermanently, notice,
         &CameraPermissionNotice::ShowDeniedPermanently);
}

}  // namespace shell
