/*
 * Assembles the playing scene in code. Register stores the templates and the Build callback, and
 * Build later looks three of those templates up by path, so registration has to come first. Build
 * creates the objects from the camera outwards, adds components in an order that matters for their
 * start, and then connects them in one wiring block, because many of them refer to each other. The
 * scene holds the objects; the pointers in Build are borrowed for the wiring. Input reaches the
 * game through the detector and the button subscriptions at the end.
 */
#include "app/game/levelscenes/GameScreenScene.h"

#include <memory>
#include <string>

#include "app/game/aiming/ButtonAim.h"
#include "app/game/aiming/HoldButton.h"
#include "app/game/aiming/InputDetector.h"
#include "app/game/aiming/Shooter.h"
#include "app/game/bubbles/Fox.h"
#include "app/game/bubbles/TopBound.h"
#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/common/AnimatedButton.h"
#include "app/game/configuration/CheckForFreeLives.h"
#include "app/game/economy/EconomyTemplates.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/hud/GameUi.h"
#include "app/game/hud/HudSprites.h"
#include "app/game/hud/HudTemplates.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "app/game/hud/LevelGoalsWidget.h"
#include "app/game/hud/ScoreWidget.h"
#include "app/game/levelscenes/BoardWalls.h"
#include "app/game/levelscenes/CoinsLabel.h"
#include "app/game/menus/MenuPopupTemplates.h"
#include "app/game/player/PlayerBubbles.h"
#include "app/game/player/SlrSignRecognizer.h"
#include "app/game/popups/ComboPopup.h"
#include "app/game/popups/GamePopupTemplates.h"
#include "app/game/scenes/GameSprites.h"
#include "app/game/scenes/ScenePools.h"
#include "app/game/scenes/SoundTemplates.h"
#include "app/game/screens/GameScreen.h"
#include "app/game/scroll/GameScroll.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/FxPool.h"
#include "app/game/systems/ObjectPool.h"
#include "app/game/teaching/BubbleWords.h"
#include "app/game/teaching/TeachingScene.h"
#include "app/game/teaching/ZanthVideoController.h"
#include "app/recognition/engine/SlrEngine.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

// The last number is opacity out of 255: panels in this colour let a little of the board show
// through.
const Color Dark = Color::FromRGBA8(20, 32, 64, 230);
const Color Light = Color::FromRGBA8(245, 245, 255, 255);
const Color Accent = Color::FromRGBA8(255, 196, 40, 255);

// The camera stands at z = -10 looking towards positive z, so a canvas plane at distance 10 lies
// at z = 0, the plane of the board, and the backdrop at 10 + 5 lies at z = 5, behind it. Change
// the distance here only, so the three stay in step.
constexpr float CameraDistance = 10;
// Magnifier: the texture its camera draws into and the size it shows at, in world units.
constexpr int MagnifierPixels = 256;
// Also sets the zoom: the magnifier's camera takes a quarter of this as its half height, 0.475, so
// it sees 0.95 units and shows them 1.9 wide, twice their size.
constexpr float MagnifierWorldSize = 1.9f;

// A rectangle of `size` whose centre sits `offset` from the bottom centre of its parent.
engine::RectTransform* FromBottom(const std::string& name, engine::Transform* parent, Vec2 size,
                                  Vec2 offset) {
    // Both anchors are the same point, so the size delta is the real size and not a margin. With
    // the pivot in the middle, a 100 x 100 rectangle at offset {0, 250} covers heights 200 to 300
    // above the parent's bottom edge.
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

// The same from the top-right corner.
engine::RectTransform* FromTopRight(const std::string& name, engine::Transform* parent, Vec2 size,
                                    Vec2 offset) {
    // Offsets have to be negative to stay inside the parent: 84 x 84 at {-60, -225} reaches from
    // 102 to 18 units left of the right edge and from 183 to 267 below the top.
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

// With raycast left on, the image takes touches over its rectangle. Decorations pass false so that
// touches go through to what is under them; buttons need it on, as their captions are switched
// off.
engine::Image* AddImage(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                        Color color = Color::White(), bool raycast = true) {
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

// Built on the first call and then shared by the animators of the fox's body and arms. Each
// animator keeps its own current state, so a trigger set on one does not move the other.
std::shared_ptr<const engine::AnimatorController> FoxAnimation() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // Idle is the looping state; the three reactions below play once.
        c->AddState("Idle", 1, true);
        c->AddState("Happy", 1.2f, false,
                    engine::AnimationCurve{{0, 1}, {0.2f, 1.3f}, {0.4f, 1}, {0.6f, 1.3f}, {1.2f, 1}});
        // This curve ends at 0.9, not 1, so the pose stays slightly reduced once the clip is over.
        c->AddState("Sad", 1.2f, false, engine::AnimationCurve{{0, 1}, {0.4f, 0.8f}, {1.2f, 0.9f}});
        c->AddState("Shooting", 0.25f, false,
                    engine::AnimationCurve{{0, 1}, {0.1f, 1.12f}, {0.25f, 1}});
        c->SetDefaultState("Idle");
        c->AddAnyStateTrigger("Happy", "Happy");
        c->AddAnyStateTrigger("Sad", "Sad");
        c->AddAnyStateTrigger("Shooting", "Shooting");
        // Shooting alone returns to Idle by itself. Happy and Sad have no exit transition, so they
        // hold their last value until another trigger arrives.
        c->AddExitTransition("Shooting", "Idle");
        return c;
    }();
    return controller;
}

// Show pops in once, from 0.2 past full size to 1.15 and back to 1, and then hands over to the
// looping Idle pulse. Show ends at 1 and Idle starts and ends at 1, so neither the change of state
// nor the loop makes a jump.
std::shared_ptr<const engine::AnimatorController> BannerAnimation() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Show", 0.5f, false,
                    engine::AnimationCurve{{0, 0.2f}, {0.3f, 1.15f}, {0.5f, 1}});
        c->AddState("Idle", 1, true, engine::AnimationCurve{{0, 1}, {0.5f, 1.05f}, {1, 1}});
        c->SetDefaultState("Show");
        c->AddExitTransition("Show", "Idle");
        return c;
    }();
    return controller;
}

// Each registered function furnishes an empty object when its template is used, so nothing is
// created here. The sprites are fetched at that time too, not at registration.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    // The line over row 0: a thin trigger on "Wall" that takes shots reaching the top.
    registry.Register(GameScreenScene::TopLinePath, [](engine::SceneObject& o) {
        o.SetLayer(engine::Layers::NameToLayer("Wall"));
        auto* body = o.AddComponent<engine::Rigidbody2D>();
        // A kinematic body is moved by code and not by gravity or collisions, so the line stays
        // where it is put while still taking part in trigger contacts.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* box = o.AddComponent<engine::BoxCollider2D>();
        box->SetSize({40, 0.2f});
        // As a trigger it reports contact without pushing the shot back, unlike the side walls,
        // which are solid.
        box->SetIsTrigger(true);
        o.AddComponent<TopBound>();
        auto* line = o.AddComponent<engine::SpriteRenderer>();
        line->sprite = GameSprites::Get("Sprites/UI/AimDot");
        line->color = Color::FromRGBA8(255, 255, 255, 90);
        // Below the default order 0, so the line is drawn behind sprites that keep the default.
        line->sortingOrder = -1;
        o.GetTransform()->SetLocalScale({60, 0.25f, 1});
    });
    // "Level complete!" over the board while the left-over bubbles are counted down.
    registry.Register(GameScreenScene::LevelCompletedBannerPath, [](engine::SceneObject& o) {
        auto* rect = engine::RectTransform::Ensure(&o);
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({600, 170});
        rect->SetAnchoredPosition({0, 120});
        // Neither the panel nor its label takes touches, so the banner does not block what lies
        // under it.
        AddImage(rect, nullptr, Dark, false);
        engine::Label* label =
            engine::UiBuilder::AddLabel(rect, "Level complete!", 64, Accent, true);
        label->raycastTarget = false;
        o.AddComponent<engine::Animator>()->controller = BannerAnimation();
    });
    registry.Register(GameScreenScene::AimDotPath, [](engine::SceneObject& o) {
        auto* dot = o.AddComponent<engine::SpriteRenderer>();
        dot->sprite = GameSprites::Get("Sprites/UI/AimDot");
        // Drawn over sprites with a lower order, so the aim line stays visible where it crosses
        // them.
        dot->sortingOrder = 4;
    });
}

// A round header button with a short caption.
AnimatedButton* HeaderButton(engine::Transform* parent, const std::string& name,
                             const std::string& caption, Vec2 offset) {
    // The circle is the touch target and the caption is taken out of raycasts, so a press on the
    // letters still lands on the button's own object.
    auto* rect = FromTopRight(name, parent, {84, 84}, offset);
    AddImage(rect, HudSprites::Circle(), Dark);
    engine::UiBuilder::AddLabel(rect, caption, 30, Light, true)->raycastTarget = false;
    return rect->GetSceneObject()->AddComponent<AnimatedButton>();
}

// Like HeaderButton, but placed from the bottom and with a HoldButton, which reports press and
// release separately; turning the aim lasts as long as the finger is down.
HoldButton* AimButton(engine::Transform* parent, const std::string& name,
                      const std::string& caption, Vec2 offset) {
    auto* rect = FromBottom(name, parent, {120, 120}, offset);
    AddImage(rect, HudSprites::Circle(), Color::FromRGBA8(20, 32, 64, 190));
    engine::UiBuilder::AddLabel(rect, caption, 54, Light, true)->raycastTarget = false;
    return rect->GetSceneObject()->AddComponent<HoldButton>();
}

}  // namespace

// Has to run before the scene is first loaded. Build is only handed over here and runs when the
// scene of that name is built; its Find calls depend on the templates registered above it.
void GameScreenScene::Register(engine::Engine& engine) {
    RegisterTemplates(engine.Templates());
    GamePopupTemplates::Register(engine.Templates());
    EconomyTemplates::Register(engine.Templates());
    MenuPopupTemplates::Register(engine.Templates());
    engine.Scenes().Register(shell::SceneNames::GameScreen, Build);
}

// Runs once per scene load and starts from an empty scene. Components are attached first and
// connected further down, so their Start methods must not run until Build has returned. New parts
// should follow the same pattern: create, attach in the needed order, then wire.
void GameScreenScene::Build(engine::Scene& scene) {
    // One shared configuration goes to the lives counter, the lives widget, the rules and the
    // screen, so they work from the same values.
    std::shared_ptr<const GameConfiguration> config = GameConfiguration::Shared();

    // Camera and background.
    engine::SceneObject* eye = scene.CreateObject("Main Camera");
    // The tag makes this the main camera. Cell positions are computed from the main camera's pixel
    // height, and without one the board would be anchored at y = 0.
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0, 0, -CameraDistance});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor = Color::FromRGBA8(120, 190, 240);

    engine::SceneObject* backdrop = scene.CreateObject("BackgroundCanvas");
    auto* backdropCanvas = engine::UiBuilder::MakeScreenCanvas(*backdrop, -100);
    // Replaces the mode MakeScreenCanvas set up: in camera space the canvas has a depth in the
    // world, which lets the backdrop sit behind the board instead of covering it.
    backdropCanvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    backdropCanvas->worldCamera = camera;
    backdropCanvas->planeDistance = CameraDistance + 5;
    auto* backgroundRect = engine::UiBuilder::Stretch(
        engine::RectTransform::Create("Background", backdrop->GetTransform()));
    // Starts without a sprite and is handed to the screen as BackgroundImage. White leaves a
    // sprite's own colours unchanged.
    engine::Image* background = AddImage(backgroundRect, nullptr, Color::White(), false);

    // Side walls, fitted to the board once it is laid out.
    auto makeWall = [&scene](const char* name) {
        // Both walls start at the origin. BoardWalls::Fit moves them to the sides and sets the
        // size again once the board's width is known; if the width is still 0 it returns and they
        // stay here.
        engine::SceneObject* wall = scene.CreateObject(name);
        wall->SetLayer(engine::Layers::NameToLayer("Wall"));
        wall->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({BoardWalls::Thickness, BoardWalls::Height});
        return wall;
    };
    engine::SceneObject* leftWall = makeWall("Wall");
    engine::SceneObject* rightWall = makeWall("Wall (1)");

    // Sound: effects by name and the level's music.
    engine::SceneObject* soundObject = scene.CreateObject("SoundSystem");
    SoundTemplates::BuildSoundSystem(*soundObject, {SoundTemplates::LoadEffectCollection()});
    engine::SceneObject* music = scene.CreateObject("BackgroundMusic");
    SoundTemplates::BackgroundMusicTemplate()->build(*music);

    // Pools, factory, rules and scroll.
    engine::SceneObject* poolsRoot = scene.CreateObject("Pools");
    // The pool has to exist before the words are added to it and before the factory is given it.
    BubblePool* bubblePool = ScenePools::CreateBubblePool(poolsRoot->GetTransform());
    // Colour bubbles carry their sign's word.
    BubbleWords::AddTo(*bubblePool);
    FxPool* fxPool = ScenePools::CreateFxPool(poolsRoot->GetTransform());
    ObjectPool* scoreTexts = ScenePools::CreatePool(poolsRoot->GetTransform(),
                                                    HudTemplates::ScoreTextLabel(), ScoreTextPoolSize);

    engine::SceneObject* rules = scene.CreateObject("GameLogic");
    // Rules, factory and scroll share one object, so switching that object off would stop the
    // three together.
    auto* logic = rules->AddComponent<GameLogic>();
    auto* factory = rules->AddComponent<BubbleFactory>();
    factory->BubblePool = bubblePool;
    factory->GameLogic = logic;
    auto* scroll = rules->AddComponent<GameScroll>();

    // Lives: counted here while a level is played.
    engine::SceneObject* livesObject = scene.CreateObject("FreeLivesChecker");
    auto* lives = livesObject->AddComponent<CheckForFreeLives>();
    lives->GameConfig = config;

    // The screen. Its start lays the board out and fits the camera, so the components that
    // depend on the camera's view are attached after it.
    engine::SceneObject* screenObject = scene.CreateObject(GameScreen::ObjectName);
    // The screen goes on before the walls because BoardWalls::Start calls Fit, which reads the
    // width the screen laid out. Fit also returns at once when gameScreen is not set, and nothing
    // here calls it again, so the references below must be in place before the start.
    auto* screen = screenObject->AddComponent<GameScreen>();
    auto* walls = screenObject->AddComponent<BoardWalls>();
    walls->gameScreen = screen;
    walls->leftWall = leftWall;
    walls->rightWall = rightWall;

    // The launcher area on a canvas in front of the camera, so that its markers have world
    // positions that follow the camera's size.
    engine::SceneObject* gameCanvasObject = scene.CreateObject(Shooter::AimButtonsObjectName);
    auto* gameCanvas = engine::UiBuilder::MakeScreenCanvas(*gameCanvasObject, 10);
    gameCanvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    gameCanvas->worldCamera = camera;
    // Equal to the camera's distance from z = 0, so the launcher markers lie in the same plane as
    // the bubbles and their world positions can be used directly.
    gameCanvas->planeDistance = CameraDistance;
    engine::Transform* area = gameCanvasObject->GetTransform();

    // A bare marker with nothing to draw. The player and the shooter both receive it, so the
    // waiting bubble and the start of the aim agree; move it here and both follow.
    auto* pivot = FromBottom("PrimaryBubblePivot", area, {100, 100}, {0, 250});
    auto* countBack = FromBottom("NumBubblesBorder", area, {130, 52}, {0, 158});
    AddImage(countBack, nullptr, Dark, false);
    // The darker, slightly larger label is added first and so lies under the light one as an
    // outline. Both are given to the player and must always show the same number.
    engine::Label* countBorder = engine::UiBuilder::AddLabel(countBack, "0", 36, Dark, true);
    engine::Label* count = engine::UiBuilder::AddLabel(countBack, "0", 34, Light, true);

    auto* orbRect = FromBottom("EnergyOrb", area, {96, 96}, {-165, 235});
    // The orb's back keeps raycasts on while the fill inside it does not, so a touch anywhere on
    // the orb reaches one object, the one handed to the detector.
    engine::Image* orbBack = AddImage(orbRect, HudSprites::Circle(), Dark);
    auto* orbFillRect = engine::UiBuilder::Stretch(
        engine::RectTransform::Create("EnergyOrbFill", orbRect), 8, 8, 8, 8);
    engine::Image* orbFill = AddImage(orbFillRect, GameSprites::Get("Sprites/Special/Energy"),
                                      Color::White(), false);
    // The fill amount has a visible effect only for the Filled type. Vertical fill at 0 shows an
    // empty orb; the inset of 8 on each side leaves an 80 x 80 picture inside the 96 x 96 circle.
    orbFill->type = engine::ImageType::Filled;
    orbFill->fillMethod = engine::FillMethod::Vertical;
    orbFill->SetFillAmount(0);
    auto* orbParticles = orbRect->GetSceneObject()->AddComponent<engine::ParticleSystem>();
    // Stays quiet when the scene opens; the player component holds the reference needed to start
    // it.
    orbParticles->playOnAwake = false;
    orbParticles->startColor = Accent;
    orbParticles->startLifetime = 0.6f;
    orbParticles->startSpeed = 1.2f;
    orbParticles->startSize = 0.12f;
    orbParticles->emissionRate = 20;
    (void)orbBack;

    auto* swapRect = FromBottom("SwapBubblesIcon", area, {84, 84}, {165, 235});
    AddImage(swapRect, HudSprites::Circle(), Dark);
    engine::UiBuilder::AddLabel(swapRect, "~", 48, Light, true)->raycastTarget = false;
    swapRect->GetSceneObject()->AddComponent<engine::Animator>();

    auto* foxRect = FromBottom("Fox", area, {120, 120}, {-275, 330});
    AddImage(foxRect, GameSprites::Get("Sprites/Mascot/Fox"), Color::White(), false);
    foxRect->GetSceneObject()->AddComponent<engine::Animator>()->controller = FoxAnimation();
    auto* fox = foxRect->GetSceneObject()->AddComponent<Fox>();
    auto* arms = engine::RectTransform::Create("Arms", foxRect);
    // The arms have an animator of their own, which Fox reaches through armsAnimator, so a
    // reaction has to be triggered on both to look like one movement.
    arms->GetSceneObject()->AddComponent<engine::Animator>()->controller = FoxAnimation();
    fox->armsAnimator = arms->GetSceneObject()->GetComponent<engine::Animator>();

    // Aim buttons of button mode: turn left, turn right, and fire.
    engine::SceneObject* buttonPanel =
        engine::UiBuilder::Stretch(engine::RectTransform::Create("ButtonControls", area))
            ->GetSceneObject();
    // The three aim controls hang under one panel, passed to the screen as buttonControls, so one
    // switch shows or hides them. The two turn buttons mirror each other at 280 from the centre.
    HoldButton* leftButton = AimButton(buttonPanel->GetTransform(), "AimLeft", "<", {-280, 470});
    HoldButton* rightButton = AimButton(buttonPanel->GetTransform(), "AimRight", ">", {280, 470});
    // Fire covers heights 265 to 395 and the right turn button above it 410 to 530, which leaves a
    // gap of 15; enlarging either needs a new offset.
    auto* fireRect = FromBottom("Fire", buttonPanel->GetTransform(), {130, 130}, {280, 330});
    AddImage(fireRect, HudSprites::Circle(), Color::FromRGBA8(230, 60, 70, 220));
    engine::UiBuilder::AddLabel(fireRect, "FIRE", 30, Light, true)->raycastTarget = false;
    auto* fire = fireRect->GetSceneObject()->AddComponent<engine::Button>();

    // Magnifier: a second camera drawing the aimed-at bubble into a texture shown beside it.
    engine::SceneObject* magnifier = scene.CreateObject("Magnifier");
    engine::SceneObject* zoomEye = scene.CreateObject("ZoomCamera");
    // Camera and picture are separate children because they move apart: the camera goes to the
    // bubble, the picture beside it.
    zoomEye->GetTransform()->SetParent(magnifier->GetTransform());
    auto* zoomCamera = zoomEye->AddComponent<engine::Camera>();
    // Cameras with a lower depth draw first, so the texture is filled before the main camera, at
    // the default depth, draws the picture that shows it.
    zoomCamera->depth = -1;
    zoomCamera->orthographicSize = MagnifierWorldSize * 0.25f;
    // Square like the picture, so the magnified bubble is not stretched.
    zoomCamera->targetTexture = std::make_shared<engine::RenderTexture>(MagnifierPixels, MagnifierPixels);
    engine::SceneObject* zoomImageObject = scene.CreateObject("ZoomImage");
    zoomImageObject->GetTransform()->SetParent(magnifier->GetTransform());
    auto* zoomCanvas = zoomImageObject->AddComponent<engine::Canvas>();
    // In world space the size delta below is in world units, and the picture can be placed next to
    // a bubble like any other object.
    zoomCanvas->renderMode = engine::RenderMode::WorldSpace;
    zoomCanvas->sortingOrder = 20;
    auto* zoomRect = engine::RectTransform::Ensure(zoomImageObject);
    zoomRect->SetSizeDelta({MagnifierWorldSize, MagnifierWorldSize});
    auto* zoomPicture = zoomImageObject->AddComponent<engine::RawImage>();
    // The camera's target is held as a more general type, hence the cast; it succeeds because a
    // RenderTexture was stored there just above. Camera and picture share ownership of the one
    // texture.
    zoomPicture->texture =
        std::dynamic_pointer_cast<engine::RenderTexture>(zoomCamera->targetTexture);
    zoomPicture->raycastTarget = false;
    // The two children are switched off, not their parent, so activating the magnifier object
    // alone shows nothing: each child has to be switched on.
    zoomEye->SetActive(false);
    zoomImageObject->SetActive(false);

    // The recognition engine of signing levels, switched on by the player's bubbles; its preview
    // shows the player while it runs.
    engine::SceneObject* slrObject = scene.CreateObject("SlrEngine");
    auto* slrCanvas = engine::UiBuilder::MakeScreenCanvas(*slrObject, 15);
    (void)slrCanvas;
    // At the bottom centre under the launcher, between the booster buttons, where a sign-video
    // level shows its clip: it hides neither the board, the goals nor a button.
    auto* previewRect = FromBottom("CameraPreview", slrObject->GetTransform(),
                                   {TeachingScene::SignVideoWidth, TeachingScene::SignVideoWidth * 9 / 16},
                                   {0, TeachingScene::SignVideoBottomOffset});
    auto* preview = previewRect->GetSceneObject()->AddComponent<engine::RawImage>();
    preview->raycastTarget = false;
    // Added while the object is still active; the object is switched off at the end of this block,
    // once the preview and result label are connected.
    auto* slr = slrObject->AddComponent<recognition::SlrEngine>();
    slr->previewImage = preview;
    // Each recognition's outcome over the foot of the preview.
    auto* resultRect = engine::RectTransform::Create("RecognitionResult", previewRect);
    // Anchored to the whole bottom edge, so a width delta of 0 means exactly the preview's width.
    // The pivot at the bottom makes the 26 units of height extend upwards, inside the preview.
    resultRect->SetAnchors({0, 0}, {1, 0});
    resultRect->SetPivot({0.5f, 0});
    resultRect->SetSizeDelta({0, 26});
    slr->resultText = engine::UiBuilder::AddLabel(resultRect, "", 16, Light);
    slrObject->SetActive(false);

    // The sign-video panel of sign-video levels (it switches itself off in other levels).
    ZanthVideoController* signVideo = TeachingScene::BuildSignVideoPanel(scene);

    // Head-up display, header buttons and the combo banner.
    engine::SceneObject* hudObject = scene.CreateObject("Hud");
    HudTemplates::Hud hud = HudTemplates::BuildHud(*hudObject);
    hud.boostersWidget->gameScreen = screen;
    engine::Transform* hudRoot = hudObject->GetTransform();
    // The three buttons are 100 apart and 84 wide, which leaves gaps of 16. A fourth to the left
    // would go at -360.
    AnimatedButton* pause = HeaderButton(hudRoot, "PauseButton", "II", {-60, -225});
    AnimatedButton* review = HeaderButton(hudRoot, "ReviewSignsButton", "ASL", {-160, -225});
    AnimatedButton* howToPlay = HeaderButton(hudRoot, "HowToPlayButton", "?", {-260, -225});
    (void)pause;
    engine::SceneObject* combo = ComboPopup::BuildBanner(hudRoot);
    // The lives and the time to the next one, under the top bar on the left.
    auto* livesRect = engine::RectTransform::Create("BuyLivesWidget", hudRoot);
    EconomyTemplates::BuildBuyLivesWidget(*livesRect->GetSceneObject(), config);
    // Set after the widget is built, so this placement stands whatever anchors the builder chose.
    livesRect->SetAnchors({0, 1}, {0, 1});
    livesRect->SetAnchoredPosition({145, -225});

    // The overlay shown over the coin-spending popups, with the balance.
    engine::SceneObject* topCanvasObject = scene.CreateObject("TopCanvas");
    // Order 200 lies above the popup canvas at 100, which keeps the balance readable while a popup
    // is open.
    engine::UiBuilder::MakeScreenCanvas(*topCanvasObject, 200);
    auto* coinsRect = FromTopRight("Coins", topCanvasObject->GetTransform(), {260, 70}, {-150, -60});
    AddImage(coinsRect, nullptr, Dark, false);
    engine::Label* coinsText = engine::UiBuilder::AddLabel(coinsRect, "", 34, Accent, true);
    coinsText->raycastTarget = false;
    // The label may be refreshed before this assignment, which is harmless because Refresh returns
    // when it has none. Once the overlay is switched off its updates stop; switching it on
    // refreshes the balance through OnEnable.
    topCanvasObject->AddComponent<CoinsLabel>()->label = coinsText;
    topCanvasObject->SetActive(false);

    // The screen's canvas, where popups and the level-complete banner open.
    engine::SceneObject* popupCanvasObject = scene.CreateObject("PopupCanvas");
    auto* popupCanvas = engine::UiBuilder::MakeScreenCanvas(*popupCanvasObject, 100);

    // The tutorial overlay of the first levels, above the popups; it holds the input lock while
    // it shows.
    TeachingScene::BuildTutorial(scene, screen);

    // The player's side and the aim; the tap router before the shooter, as the shooter expects.
    engine::SceneObject* playerObject = scene.CreateObject("PlayerBubbles");
    // The detector is attached before the shooter exists, although PlayerBubbles joins the same
    // object only afterwards. Grouping the two playerObject components together would be fine, but
    // moving the detector below the shooter would reverse their order.
    auto* detector = playerObject->AddComponent<InputDetector>();
    engine::SceneObject* shooterObject = scene.CreateObject("Shooter");
    auto* shooter = shooterObject->AddComponent<Shooter>();
    auto* player = playerObject->AddComponent<PlayerBubbles>();
    auto* recognizer = playerObject->AddComponent<SlrSignRecognizer>();
    recognizer->slrEngine = slr;
    // Placed on the canvas and not on the button panel, so it stays active when the panel is
    // hidden.
    auto* buttonAim = gameCanvasObject->AddComponent<ButtonAim>();

    // Wiring.
    logic->gameConfig = config;
    logic->gameScreen = screen;
    logic->gameScroll = scroll;
    logic->playerBubbles = player;
    logic->bubbleFactory = factory;
    logic->gameUi = hud.gameUi;
    logic->fxPool = fxPool;
    logic->scoreTextPool = scoreTexts;
    logic->comboPopup = combo;
    scroll->gameScreen = screen;

    screen->Canvas = popupCanvas;
    screen->GameConfig = config;
    screen->GameLogic = logic;
    screen->GameScroll = scroll;
    screen->Shooter = shooter;
    screen->FreeLivesChecker = lives;
    screen->BubbleFactory = factory;
    screen->BubblePool = bubblePool;
    screen->FxPool = fxPool;
    screen->ScoreTextPool = scoreTexts;
    // Looks up what RegisterTemplates stored under the same constant. The banner and the aim dot
    // below are found the same way, so a path changed in one place only would no longer match.
    screen->TopLinePrefab = engine::Engine::Current().Templates().Find(TopLinePath);
    screen->GameUi = hud.gameUi;
    screen->LevelGoalsWidget = hud.goalsWidget;
    screen->PlayerBubbles = player;
    screen->BackgroundImage = background;
    screen->TopCanvas = topCanvasObject;
    screen->LevelCompletedAnimationPrefab =
        engine::Engine::Current().Templates().Find(LevelCompletedBannerPath);
    screen->inGameBoostersWidget = hud.boostersWidget;
    screen->fox = fox;
    screen->buttonControls = buttonPanel;
    // The screen takes the scene object, which it can switch on and off, while the shooter further
    // down takes the same camera's transform, which it can move.
    screen->zoomCamera = zoomEye;
    screen->zoomUI = magnifier;

    player->NumExtraBubbles = config->NumExtraBubbles;
    player->GameScreen = screen;
    player->GameLogic = logic;
    player->BubblePool = bubblePool;
    player->BubbleFactory = factory;
    player->Shooter = shooter;
    player->EnergyOrb = orbRect->GetSceneObject();
    player->EnergyOrbFill = orbFill;
    player->EnergyOrbParticlesSystem = orbParticles;
    player->SwapBubblesIcon = swapRect->GetSceneObject();
    player->Fox = fox;
    player->primaryBubblePivot = pivot;
    player->numBubblesText = count;
    player->numBubblesTextBorder = countBorder;
    player->vidController = signVideo;
    // The player and the recognizer must refer to the same engine: the player switches it on, and
    // the recognizer works with it.
    player->slrEngine = slr;
    player->recognizer = recognizer;

    detector->gameScreen = screen;
    detector->playerBubbles = player;
    detector->shooter = shooter;
    detector->swapBubblesIcon = swapRect->GetSceneObject();
    detector->energyOrb = orbRect->GetSceneObject();
    detector->mainCamera = camera;

    shooter->DotPrefab = engine::Engine::Current().Templates().Find(AimDotPath);
    shooter->GameScreen = screen;
    shooter->PlayerBubbles = player;
    shooter->PrimaryBubblePivot = pivot;
    shooter->zoomCamera = zoomEye->GetTransform();
    shooter->zoomImage = zoomImageObject->GetTransform();
    shooter->mainCamera = camera;

    buttonAim->shooter = shooter;
    // Each press has its matching release; without the onUp subscription the hold would never be
    // ended. The plain pointer relies on ButtonAim living on the canvas above both buttons, so
    // that they go away together.
    leftButton->onDown.Subscribe([buttonAim] { buttonAim->LeftHold(); });
    leftButton->onUp.Subscribe([buttonAim] { buttonAim->LeftRelease(); });
    rightButton->onDown.Subscribe([buttonAim] { buttonAim->RightHold(); });
    rightButton->onUp.Subscribe([buttonAim] { buttonAim->RightRelease(); });
    // The shooter lives on another object than the fire button and may be destroyed first. The
    // handle then gives null and the click does nothing.
    engine::Ref<Shooter> shooterRef(shooter);
    fire->onClick.Subscribe([shooterRef] {
        // none
        if (Shooter* s = shooterRef.Get()) s->HandleTouchUp();
    });

    engine::Ref<GameScreen> screenRef(screen);
    pause->onClick.Subscribe([screenRef] {
        if (GameScreen* s = screenRef.Get()) s->OnPauseButtonPressed();
    });
    review->onClick.Subscribe([screenRef] {
        if (GameScreen* s = screenRef.Get()) s->OnReviewSignsButtonPressed();
    });
    howToPlay->onClick.Subscribe([screenRef] {
        if (GameScreen* s = screenRef.Get()) s->OnHowToPlayButtonPressed();
    });
}

}  // namespace game
