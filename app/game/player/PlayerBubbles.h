#pragma once
// PlayerBubbles: the player's side of a turn in the game scene. It keeps the bubble waiting at the
// launcher (its word hidden until it is shot), the count of bubbles left and its two labels, the
// energy orb, the player's booster bubbles, the shot itself and the end-of-level count-down.
//
// Regular levels: a random shootable colour waits at the launcher; a shot uses up one bubble and
// the next one appears NewBubbleSpawningDelay later, once the board has settled (one next bubble
// at a time). Signing levels: no bubble waits; the recognition engine is switched on 2 s after the
// set-up, and a release runs the signing turn: the recogniser, restricted to the level's signs,
// names the sign just performed, and once the board has settled the bubble of that sign's colour
// is created at the launcher and shot along the aim held at the release (one pending at a time).
//
// The energy bubble and the booster bubbles replace the waiting bubble as the current bubble
// until their shot has resolved (OnSpecialBubbleShot); they use up no bubble. They are only handed
// out while the launcher is free for them, so that they never act on a bubble already shot: in a
// regular level while a bubble waits there, in a signing level while no shot or recognised bubble
// is under way. In a signing level the release then shoots the special bubble itself, without
// asking the recogniser.
// Missing scene references skip the steps that need them. Main thread only.
#include <string>
#include <vector>

#include "app/game/aiming/IShooterBubbles.h"
#include "app/game/common/BubbleTypes.h"
#include "app/game/gameplay/IGameScreen.h"
#include "app/game/gameplay/IPlayerBubbles.h"
#include "app/game/gameplay/InterfaceRef.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/player/ISignRecognizer.h"
#include "app/game/player/ISignVideo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class Bubble;
class BubbleFactory;
class BubblePool;
class Fox;
class GameLogic;
class Shooter;

class PlayerBubbles : public engine::Component, public IPlayerBubbles, public IShooterBubbles {
public:
    static constexpr float EnergyOrbFillStep = 0.2f;
    static constexpr float EnergyOrbFillDuration = 0.1f;
    static constexpr float EnergyBubbleFlightDuration = 0.2f;
    // The middle point of the energy bubble's path, relative to where it starts.
    static constexpr engine::Vec3 EnergyBubblePathBend{-1.5f, 0.5f, 0};
    // From the set-up of a signing level to the recognition engine's start.
    static constexpr float EngineStartDelay = 2.0f;
    static constexpr const char* WaitingBubbleLayer = "Ignore Raycast";
    static constexpr const char* ShotBubbleLayer = "Bubble";
    static constexpr const char* ShootSound = "Shoot";
    static constexpr const char* EnergySound = "Energy";
    static constexpr const char* SwapIconTrigger = "Pressed";
    static constexpr const char* TriggeringLog = "Triggering recognizer";
    static constexpr const char* NullSignLog = "Null sign, bubble could not be created";
    static constexpr const char* SettingSignLog = "Setting Sign";
    static constexpr const char* PendingLog =
        "A recognized bubble is already pending; ignoring this one.";
    static constexpr const char* CreatingLog = "Creating Primary bubble";

    // Scene references.
    // The count a continued game starts again with (the game configuration's extra bubbles).
    int NumExtraBubbles = 0;
    InterfaceRef<IGameScreen> GameScreen;  // may also implement IPlayerScreen
    engine::Ref<game::GameLogic> GameLogic;
    engine::Ref<game::BubblePool> BubblePool;
    engine::Ref<game::BubbleFactory> BubbleFactory;
    engine::Ref<game::Shooter> Shooter;
    engine::Ref<engine::SceneObject> EnergyOrb;
    engine::Ref<engine::Image> EnergyOrbFill;
    engine::Ref<engine::ParticleSystem> EnergyOrbParticlesSystem;
    engine::Ref<engine::SceneObject> SwapBubblesIcon;
    engine::Ref<game::Fox> Fox;
    // The launcher: the player's bubble waits at its centre.
    engine::Ref<engine::RectTransform> primaryBubblePivot;
    engine::Ref<engine::Label> numBubblesText;
    engine::Ref<engine::Label> numBubblesTextBorder;
    InterfaceRef<ISignVideo> vidController;
    // The recognition engine component; its object is off for the whole play of a regular level.
    engine::Ref<engine::Component> slrEngine;
    // What the signing turn asks of that engine.
    InterfaceRef<ISignRecognizer> recognizer;

    // Set-up of a play of the level.
    void Initialize(const LevelInfo& levelInfo);

    // IShooterBubbles
    void ShootBubble(engine::Vec2 shootDir, engine::Vec2 hitPoint) override;
    void TriggerRecognizer(engine::Vec2 shootDir, engine::Vec2 hitPoint) override;
    // A tap on the swap icon animates it; a tap on the energy orb asks for the energy bubble.
    void ProcessInput(engine::SceneObject* go) override;
    [[nodiscard]] engine::SceneObject* CurrentBubble() const override;

    // IPlayerBubbles
    [[nodiscard]] Bubble* LastShotBubble() const override;
    [[nodiscard]] engine::Vec3 LastShotDir() const override { return lastShotDir; }
    [[nodiscard]] int NumBubblesLeft() const override { return numBubblesLeft; }
    [[nodiscard]] bool HasBubblesLeftToShoot() const override;
    [[nodiscard]] engine::ParticleSystem* EnergyOrbParticles() const override;
    void FillEnergyOrb() override;
    void OnSpecialBubbleShot() override;
    void PlayEndOfGameSequence() override;
    void OnGameContinued() override;

    // The energy bubble replaces the waiting bubble; only with a full orb, no special bubble
    // active, outside the count-down and while a bubble waits.
    void CreateEnergyBubble();
    // A booster bubble of the player's (RainbowBubble, HorizontalBomb or CircleBomb) replaces the
    // waiting bubble; only while the launcher is free for it and no special bubble is active.
    // Whether it was made.
    bool CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType bubbleType);
    [[nodiscard]] bool IsPlayingEndGameSequence() const { return isPlayingEndGameSequence; }
    void OnGameEnded() { StopEnergyOrbParticles(); }
    void StopEnergyOrbParticles();

    [[nodiscard]] bool IsSpecialBubbleActive() const { return isSpecialBubbleActive; }
    [[nodiscard]] float EnergyOrbFillLevel() const { return energyOrbFillLevel; }
    [[nodiscard]] engine::SceneObject* PrimaryBubble() const { return primaryBubble.Get(); }
    [[nodiscard]] bool IsSpawningNextBubbles() const { return spawningNextBubbles; }
    [[nodiscard]] const LevelInfo& CurrentLevelInfo() const { return currentLevelInfo; }
    [[nodiscard]] bool IsAwaitingRecognizedBubble() const { return awaitingRecognizedBubble; }
    // The last sign handed to the recognised-bubble routine.
    [[nodiscard]] const std::string& SignDetected() const { return signDetected; }
    // The world point where the player's bubble waits (z 0).
    [[nodiscard]] engine::Vec3 LauncherPoint() const;

private:
    engine::Routine SpawnInitialBubbles();
    engine::Routine SpawnNextBubbles(float delay);
    engine::Routine InitializeEngine();
    engine::Routine PlayEndGameSequence();
    engine::Routine CreatePrimaryBubble(std::string sign);
    void CreatePrimaryBubble();
    // The recogniser class labels of the level's signs, in order, without empty ones or repeats.
    [[nodiscard]] std::vector<std::string> LevelVocabulary() const;
    void ShowCount(int count);
    void MoveShooterToLauncher();
    void TweenOrbFill();
    // The bubble still waiting at the launcher (not yet shot), or null.
    [[nodiscard]] engine::SceneObject* WaitingBubble() const;
    // A special bubble may take the launcher now (see the class comment).
    [[nodiscard]] bool LauncherFreeForSpecialBubble() const;
    void SetWaitingBubbleColliderEnabled(bool enabled);

    LevelInfo currentLevelInfo;
    engine::Ref<engine::SceneObject> primaryBubble;
    engine::Ref<engine::SceneObject> currentBubble;
    bool waitingBubbleShot = true;
    bool swappingBubbles = false;
    bool spawningNextBubbles = false;
    bool awaitingRecognizedBubble = false;
    int numBubblesLeft = 0;
    bool isSpecialBubbleActive = false;
    float energyOrbFillLevel = 0;
    engine::Ref<Bubble> lastShotBubble;
    engine::Vec3 lastShotDir{};
    bool isPlayingEndGameSequence = false;
    // The signing turn: the sign found and the aim held at the release.
    std::string signDetected;
    engine::Vec2 dir{};
    engine::Vec2 point{};
};

}  // namespace game
