#pragma once
// A headless game board with the real player's bubbles wired in: the game logic, factory and pools
// of LogicBoard, a launcher, the energy orb with its fill and particles, the count labels, a
// recording sign-video panel and a stand-in recognition engine component.
#include <string>
#include <vector>

#include "app/game/gameplay/LevelGoal.h"
#include "app/game/player/IPlayerScreen.h"
#include "app/game/player/ISignVideo.h"
#include "app/game/player/PlayerBubbles.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/game/gameplay/LogicBoard.h"

namespace game::testing {

class RecordingPlayerScreen : public FakeGameScreen, public IPlayerScreen {
public:
    int closedAnimations = 0;
    void CloseLevelCompletedAnimation() override { ++closedAnimations; }
};

class RecordingSignVideo : public engine::Component, public ISignVideo {
public:
    std::vector<std::string> signs;
    void SwitchVideo(const std::string& sign) override { signs.push_back(sign); }
};

class StandInRecognitionEngine : public engine::Component {};

class PlayerScene : public LogicBoard {
protected:
    static constexpr engine::Vec3 OrbPoint{3, -6, 0};

    void SetUp() override {
        LogicBoard::SetUp();
        engine::SceneObject* screenObject = harness.Create("PlayerScreen");
        playerScreen = screenObject->AddComponent<RecordingPlayerScreen>();
        playerScreen->logic = logic;
        screen = playerScreen;
        scroll->screen = playerScreen;
        logic->gameScreen = playerScreen;

        // Two reds side by side in row 0: a red shot under them makes a group of three.
        Draw({"R R G G", ". . .", ". . . ."});
        // A goal out of reach keeps the play going.
        info->Goals = {CollectBubblesGoal{ColorBubbleType::Yellow, 100}};

        const engine::Vec2 aboveRed = LevelUtils::CalculatePosition(layout, 1, 0);
        launcher = {aboveRed.x, aboveRed.y - 6, 0};
        pivot = engine::RectTransform::Create("PrimaryBubblePivot");
        pivot->SetPosition(launcher);
        orbFillRect = engine::RectTransform::Create("EnergyOrbFill");
        orbFillRect->SetPosition(OrbPoint);

        engine::SceneObject* playerObject = harness.Create("PlayerBubbles");
        bubbles = playerObject->AddComponent<PlayerBubbles>();
        bubbles->GameScreen = playerScreen;
        bubbles->GameLogic = logic;
        bubbles->BubblePool = bubblePool;
        bubbles->BubbleFactory = factory;
        bubbles->primaryBubblePivot = pivot;
        bubbles->EnergyOrbFill = orbFillRect->GetSceneObject()->AddComponent<engine::Image>();
        orb = harness.Create("EnergyOrb");
        bubbles->EnergyOrb = orb;
        particles = harness.Create("EnergyOrbParticles")->AddComponent<engine::ParticleSystem>();
        particles->Stop();
        bubbles->EnergyOrbParticlesSystem = particles;
        text = engine::RectTransform::Create("NumBubbles")
                   ->GetSceneObject()
                   ->AddComponent<engine::Label>();
        border = engine::RectTransform::Create("NumBubblesBorder")
                     ->GetSceneObject()
                     ->AddComponent<engine::Label>();
        bubbles->numBubblesText = text;
        bubbles->numBubblesTextBorder = border;
        video = playerObject->AddComponent<RecordingSignVideo>();
        bubbles->vidController = video;
        recognition = harness.Create("SlrEngine")->AddComponent<StandInRecognitionEngine>();
        bubbles->slrEngine = recognition;

        logic->playerBubbles = bubbles;
        // The first waiting bubble is red; later ones draw from the board's colours.
        factory->ShootingColorBubblePrefabs = {
            bubblePool->ColorBubblePools[static_cast<size_t>(ToInt(ColorBubbleType::Red))]};
    }

    // Sets a play up and runs the frame whose end creates the first waiting bubble.
    void Begin(int numBubbles, bool signVideo = false, bool signing = false) {
        LevelInfo level;
        level.Number = 1;
        level.NumBubbles = numBubbles;
        level.AvailableColors = {ColorBubbleType::Red, ColorBubbleType::Green};
        level.LevelSigns = {"apple", "leaf"};
        level.IsZanth = signVideo;
        level.IsZanthAI = signing;
        bubbles->Initialize(level);
        harness.Step();
    }

    // Labels as the player sees them; both always agree.
    std::string Count() const {
        EXPECT_EQ(text->text, border->text);
        return text->text;
    }
    ColorBubble* Waiting() const {
        engine::SceneObject* o = bubbles->CurrentBubble();
        return o ? o->GetComponent<ColorBubble>() : nullptr;
    }
    static bool WordShown(const ColorBubble* b) {
        return b->wordCanvas->ActiveSelf() && b->sprite->Enabled();
    }
    static void ExpectAt(const engine::SceneObject* o, engine::Vec3 at) {
        EXPECT_NEAR((o->GetTransform()->Position() - at).Length(), 0.0f, 1e-4f);
    }
    static int Layer(const char* name) { return engine::Layers::NameToLayer(name); }

    RecordingPlayerScreen* playerScreen = nullptr;
    PlayerBubbles* bubbles = nullptr;
    engine::RectTransform* pivot = nullptr;
    engine::RectTransform* orbFillRect = nullptr;
    engine::SceneObject* orb = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::Label* text = nullptr;
    engine::Label* border = nullptr;
    RecordingSignVideo* video = nullptr;
    StandInRecognitionEngine* recognition = nullptr;
    engine::Vec3 launcher{};
};

}  // namespace game::testing
