/*
 * Drives the launcher through two references: primaryBubble is the regular bubble, currentBubble
 * is what the next shot fires, and they differ while a special bubble has taken over. Initialize
 * resets the turn state and starts a set-up routine. Each ShootBubble clears currentBubble and,
 * for a regular bubble, lowers the count; in a regular level it then starts the routine that makes
 * the next one. In a signing level TriggerRecognizer leads to a bubble that is created and shot in
 * one go. Special bubbles keep isSpecialBubbleActive set until OnSpecialBubbleShot hands the
 * launcher back.
 */
#include "app/game/player/PlayerBubbles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/aiming/Shooter.h"
#include "app/game/bubbles/Bubble.h"
#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/bubbles/ColorBubble.h"
#include "app/game/bubbles/Fox.h"
#include "app/game/common/CanvasUtils.h"
#include "app/game/common/GameplayConstants.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/player/IPlayerScreen.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// Null in gives null out, as does an object without a ColorBubble, so callers can pass an empty
// launcher straight through.
ColorBubble* ColorBubbleOf(engine::SceneObject* o) {
    return o ? o->GetComponent<ColorBubble>() : nullptr;
}

// Shows or hides what only a shot bubble shows: its word and its second sprite.
void SetWordShown(ColorBubble* bubble, bool shown) {
    if (!bubble) return;
    if (engine::SceneObject* word = bubble->wordCanvas.Get()) word->SetActive(shown);
    if (engine::SpriteRenderer* sprite = bubble->sprite.Get()) sprite->SetEnabled(shown);
}

engine::Vec3 WorldPointOf(const engine::RectTransform* rect) {
    const engine::Vec2 p = CanvasUtils::CanvasToWorldPoint(rect);
    return {p.x, p.y, 0};
}

}  // namespace

void PlayerBubbles::Initialize(const LevelInfo& levelInfo) {
    currentLevelInfo = levelInfo;
    primaryBubble = nullptr;
    currentBubble = nullptr;
    // True here means that no bubble waits, so WaitingBubble answers null until
    // CreatePrimaryBubble has made one.
    waitingBubbleShot = true;
    swappingBubbles = false;
    spawningNextBubbles = false;
    isSpecialBubbleActive = false;
    energyOrbFillLevel = 0;
    if (engine::Image* fill = EnergyOrbFill.Get()) fill->SetFillAmount(0);
    if (engine::ParticleSystem* particles = EnergyOrbParticlesSystem.Get()) particles->Stop();

    numBubblesLeft = levelInfo.NumBubbles;
    ShowCount(numBubblesLeft);

    if (currentLevelInfo.IsZanthAI) {
        StartRoutine(InitializeEngine());
    } else {
        StartRoutine(SpawnInitialBubbles());
        if (engine::Component* engineComponent = slrEngine.Get())
            engineComponent->GetSceneObject()->SetActive(false);
    }
}

engine::Routine PlayerBubbles::SpawnInitialBubbles() {
    co_await engine::EndOfFrame();
    MoveShooterToLauncher();
    CreatePrimaryBubble();
}

engine::Routine PlayerBubbles::InitializeEngine() {
    co_await engine::EndOfFrame();
    MoveShooterToLauncher();
    co_await engine::WaitForSeconds(EngineStartDelay);
    if (engine::Component* engineComponent = slrEngine.Get()) {
        engineComponent->GetSceneObject()->SetActive(true);
        engineComponent->SetEnabled(true);
    }
    // The recogniser listens for this level's signs from the start, not only from the first
    // release, so that whatever it shows or prepares while it listens is about them.
    if (ISignRecognizer* r = recognizer.Get()) r->SetSigns(LevelVocabulary());
}

std::vector<std::string> PlayerBubbles::LevelVocabulary() const {
    std::vector<std::string> vocabulary;
    for (const std::optional<std::string>& label :
         catalogue::PatcherUtility::GetRecognizerClass(currentLevelInfo.LevelSigns)) {
        if (!label || label->empty()) continue;
        if (std::find(vocabulary.begin(), vocabulary.end(), *label) == vocabulary.end())
            vocabulary.push_back(*label);
    }
    return vocabulary;
}

void PlayerBubbles::CreatePrimaryBubble() {
    engine::SceneObject* bubble =
        BubbleFactory ? BubbleFactory->CreateRandomColorBubble() : nullptr;
    primaryBubble = bubble;
    currentBubble = bubble;
    // The flag follows the factory's result: when no bubble could be made, the launcher counts as
    // empty and special bubbles are refused in a regular level.
    waitingBubbleShot = bubble == nullptr;
    if (!bubble) return;
    bubble->GetTransform()->SetPosition(LauncherPoint());
    // The aim's rays pass through the waiting bubble.
    bubble->SetLayer(engine::Layers::NameToLayer(WaitingBubbleLayer));

    ColorBubble* color = ColorBubbleOf(bubble);
    if (currentLevelInfo.IsZanth && color && vidController) {
        // A colour's index in the level is also the index of its sign, so the colour at index 2
        // plays LevelSigns[2]. A negative index, or one past the end of the signs, plays nothing.
        const int index = currentLevelInfo.IndexOfColor(color->Type);
        if (index >= 0 && static_cast<size_t>(index) < currentLevelInfo.LevelSigns.size())
            vidController->SwitchVideo(currentLevelInfo.LevelSigns[static_cast<size_t>(index)]);
    }
    // The player sees the colour (and in sign-video levels the sign), never the word.
    SetWordShown(color, false);
}

void PlayerBubbles::ShootBubble(engine::Vec2 shootDir, engine::Vec2 /*hitPoint*/) {
    engine::SceneObject* shot = currentBubble.Get();
    // Each shot clears currentBubble, so a second release before another bubble is set stops here.
    if (!shot || swappingBubbles) return;
    if (GameScreen && GameScreen->IsInputLocked()) return;

    if (ColorBubble* color = ColorBubbleOf(shot)) {
        shot->SetLayer(engine::Layers::NameToLayer(ShotBubbleLayer));
        SetWordShown(color, true);
    }
    SoundPlayer::PlaySoundFx(ShootSound);
    // LauncherFreeForSpecialBubble reads this lock too, as a sign that a shot is still under way
    // in a signing level.
    if (GameScreen) GameScreen->LockInput();
    if (game::Fox* fox = Fox.Get()) fox->PlayShootingAnimation();

    lastShotDir = {shootDir.x, shootDir.y, 0};
    Bubble* bubble = shot->GetComponent<Bubble>();
    if (bubble) bubble->Shoot(shootDir);
    lastShotBubble = bubble;
    // A special bubble is not the primary one, so shooting it leaves the flag alone and the
    // regular bubble beneath still counts as waiting.
    if (shot == primaryBubble.Get()) waitingBubbleShot = true;
    currentBubble = nullptr;

    // The energy and booster bubbles use up no bubble and bring no next one.
    if (isSpecialBubbleActive) return;

    // With 5 bubbles left the count drops to 4 and a regular level asks for the next bubble. With
    // 1 left it drops to 0, and primaryBubble is cleared so that HasBubblesLeftToShoot turns
    // false.
    --numBubblesLeft;
    if (numBubblesLeft <= 0) {
        primaryBubble = nullptr;
        ShowCount(0);
        return;
    }
    ShowCount(numBubblesLeft);
    if (!currentLevelInfo.IsZanthAI)
        StartRoutine(SpawnNextBubbles(GameplayConstants::NewBubbleSpawningDelay));
}

engine::Routine PlayerBubbles::SpawnNextBubbles(float delay) {
    // The flag is cleared on each way out below. Left set, it would make later calls return here
    // and the launcher would stay empty.
    if (spawningNextBubbles) co_return;
    spawningNextBubbles = true;
    co_await engine::WaitForSeconds(delay);
    if (!GameLogic || GameLogic->GameWon || GameLogic->GameLost) {
        spawningNextBubbles = false;
        co_return;
    }
    co_await GameLogic->WaitForBoardSettledAndRefreshAvailableColors();
    // Asked a second time because the level can end, or the logic can go away, while the board
    // settles.
    if (GameLogic && !GameLogic->GameWon && !GameLogic->GameLost) CreatePrimaryBubble();
    spawningNextBubbles = false;
}

void PlayerBubbles::TriggerRecognizer(engine::Vec2 shootDir, engine::Vec2 hitPoint) {
    // An energy or booster bubble at the launcher needs no sign: the release shoots it.
    if (isSpecialBubbleActive && currentBubble) {
        ShootBubble(shootDir, hitPoint);
        return;
    }
    engine::Log::Info(TriggeringLog);
    // The recognised bubble flies along this aim, however long the board takes to settle.
    dir = shootDir;
    point = hitPoint;

    std::optional<std::string> label;
    if (ISignRecognizer* r = recognizer.Get()) {
        // InitializeEngine sends the vocabulary only after EngineStartDelay, so an earlier release
        // would otherwise ask the recogniser without this level's labels.
        r->SetSigns(LevelVocabulary());
        label = r->TriggerRecognizer();
    }

    std::optional<std::string> sign;
    try {
        sign = catalogue::PatcherUtility::GetSignForClass(currentLevelInfo.LevelSigns, label);
    } catch (const catalogue::InvalidOperationError& e) {
        // Two level signs share the label: no single bubble can be named.
        engine::Log::Error(e.what());
    }
    // No bubble is created and the count stays as it was, so an unrecognised sign costs the player
    // nothing.
    if (!sign) {
        engine::Log::Info(NullSignLog);
        return;
    }
    engine::Log::Info(SettingSignLog);
    signDetected = *sign;
    StartRoutine(CreatePrimaryBubble(*sign));
}

engine::Routine PlayerBubbles::CreatePrimaryBubble(std::string sign) {
    // A sign found while another bubble waits for the board is dropped, not queued.
    if (awaitingRecognizedBubble) {
        engine::Log::Info(PendingLog);
        co_return;
    }
    awaitingRecognizedBubble = true;
    if (GameLogic) co_await GameLogic->WaitForBoardSettledAndRefreshAvailableColors();
    // Cleared as soon as the wait is over: the rest runs without suspending, so no second routine
    // can slip in between creating the bubble and shooting it.
    awaitingRecognizedBubble = false;

    engine::Log::Info(CreatingLog);
    const std::vector<std::string>& signs = currentLevelInfo.LevelSigns;
    const auto at = std::find(signs.begin(), signs.end(), sign);
    // Signs and colours are matched by position: the third sign has index 2 and takes
    // AvailableColors[2]. An unknown sign, or one with no colour at its index, makes no bubble.
    const auto index = static_cast<size_t>(at - signs.begin());
    if (at == signs.end() || index >= currentLevelInfo.AvailableColors.size() || !BubbleFactory)
        co_return;
    engine::SceneObject* bubble =
        BubbleFactory->CreateColorBubble(currentLevelInfo.AvailableColors[index]);
    // Both references are set before ShootBubble, which fires currentBubble and marks the bubble
    // as shot only if it is also the primary one.
    primaryBubble = bubble;
    currentBubble = bubble;
    waitingBubbleShot = bubble == nullptr;
    if (!bubble) co_return;
    bubble->GetTransform()->SetPosition(LauncherPoint());
    ShootBubble(dir, point);
}

void PlayerBubbles::ProcessInput(engine::SceneObject* go) {
    if (!go) return;
    if (go == SwapBubblesIcon.Get()) {
        if (auto* animator = go->GetComponent<engine::Animator>())
            animator->SetTrigger(SwapIconTrigger);
    } else if (go == EnergyOrb.Get()) {
        CreateEnergyBubble();
    }
}

engine::SceneObject* PlayerBubbles::CurrentBubble() const {
    return currentBubble.Get();
}

Bubble* PlayerBubbles::LastShotBubble() const {
    return lastShotBubble.Get();
}

// The count is not consulted: the shot or count-down tick that uses the last bubble sets
// primaryBubble to null.
bool PlayerBubbles::HasBubblesLeftToShoot() const {
    return primaryBubble.Get() != nullptr;
}

engine::ParticleSystem* PlayerBubbles::EnergyOrbParticles() const {
    return EnergyOrbParticlesSystem.Get();
}

void PlayerBubbles::FillEnergyOrb() {
    // Five steps of 0.2 fill an empty orb. The level is not capped, so a sixth gives 1.2, and the
    // checks for a full orb test for at least 1.
    energyOrbFillLevel += EnergyOrbFillStep;
    TweenOrbFill();
    engine::ParticleSystem* particles = EnergyOrbParticlesSystem.Get();
    if (energyOrbFillLevel >= 1 && particles && !particles->IsPlaying()) particles->Play();
}

// The tween starts from the amount shown now, so the same call serves to raise the fill and to
// empty it to 0.
void PlayerBubbles::TweenOrbFill() {
    engine::Image* fill = EnergyOrbFill.Get();
    if (!fill) return;
    engine::Tweens::Float([fill] { return fill->FillAmount(); },
                          [fill](float v) { fill->SetFillAmount(v); }, energyOrbFillLevel,
                          EnergyOrbFillDuration, fill);
}

void PlayerBubbles::CreateEnergyBubble() {
    if (energyOrbFillLevel < 1 || isSpecialBubbleActive || isPlayingEndGameSequence) return;
    if (!LauncherFreeForSpecialBubble()) return;
    // The pool is asked after the refusals above, so no object is taken out and left unused. The
    // orb is emptied only once a bubble is in hand, so an empty-handed request keeps the charge.
    ObjectPool* pool = BubblePool ? BubblePool->EnergyBubblePool.Get() : nullptr;
    engine::SceneObject* energy = pool ? pool->GetObject() : nullptr;
    if (!energy) return;

    StopEnergyOrbParticles();
    isSpecialBubbleActive = true;
    energyOrbFillLevel = 0;
    TweenOrbFill();
    // The waiting bubble lies under the energy bubble until that one is shot.
    SetWaitingBubbleColliderEnabled(false);
    if (Bubble* bubble = energy->GetComponent<Bubble>()) bubble->GameLogic = GameLogic;
    engine::Transform* t = energy->GetTransform();
    const engine::Vec3 start =
        EnergyOrbFill
            ? WorldPointOf(dynamic_cast<engine::RectTransform*>(EnergyOrbFill->GetTransform()))
            : LauncherPoint();
    t->SetPosition(start);
    // The bend is added to the start: from an orb at (3, 1) the bubble passes through (1.5, 1.5)
    // on its way to the launcher.
    engine::Tweens::Path(t, {start + EnergyBubblePathBend, LauncherPoint()},
                         EnergyBubbleFlightDuration, 10);
    // Only currentBubble changes. primaryBubble keeps the regular bubble, so OnSpecialBubbleShot
    // can bring it back.
    currentBubble = energy;
}

bool PlayerBubbles::CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType bubbleType) {
    // The aim booster belongs to the shooter; only the three shot boosters come here.
    if (bubbleType != PurchasableBoosterBubbleType::RainbowBubble &&
        bubbleType != PurchasableBoosterBubbleType::HorizontalBomb &&
        bubbleType != PurchasableBoosterBubbleType::CircleBomb)
        return false;
    if (isSpecialBubbleActive || isPlayingEndGameSequence || !LauncherFreeForSpecialBubble() ||
        !BubblePool)
        return false;
    ObjectPool* pool = BubblePool::Entry(BubblePool->PurchasableBoosterBubblePools,
                                         ToInt(bubbleType), "PurchasableBoosterBubblePools");
    engine::SceneObject* booster = pool ? pool->GetObject() : nullptr;
    // Nothing has been changed up to this point, so an answer of false leaves the launcher as it
    // was.
    if (!booster) return false;

    isSpecialBubbleActive = true;
    SetWaitingBubbleColliderEnabled(false);
    if (Bubble* bubble = booster->GetComponent<Bubble>()) bubble->GameLogic = GameLogic;
    booster->GetTransform()->SetPosition(LauncherPoint());
    currentBubble = booster;
    return true;
}

bool PlayerBubbles::LauncherFreeForSpecialBubble() const {
    if (WaitingBubble()) return true;
    if (!currentLevelInfo.IsZanthAI) return false;
    // With no waiting bubble to go by, the launcher is free only if none of the signs of a turn
    // under way is present: a pending recognised bubble, a current bubble or locked input. Bubbles
    // must also remain and the level must be undecided.
    return numBubblesLeft > 0 && !awaitingRecognizedBubble && !currentBubble &&
           !(GameScreen && GameScreen->IsInputLocked()) &&
           !(GameLogic && (GameLogic->GameWon || GameLogic->GameLost));
}

void PlayerBubbles::OnSpecialBubbleShot() {
    isSpecialBubbleActive = false;
    // Gives back the regular bubble that lay underneath, or null when none waits, as after a
    // signing shot.
    currentBubble = WaitingBubble();
    SetWaitingBubbleColliderEnabled(true);
    SoundPlayer::PlaySoundFx(EnergySound);
}

void PlayerBubbles::PlayEndOfGameSequence() {
    StartRoutine(PlayEndGameSequence());
}

engine::Routine PlayerBubbles::PlayEndGameSequence() {
    isPlayingEndGameSequence = true;
    co_await engine::WaitForSeconds(GameplayConstants::EndOfGameBubbleSequenceStartingDelay);
    if (BubbleFactory) BubbleFactory->ResetAvailableShootingBubbles(currentLevelInfo);
    // With 3 bubbles left the ticks leave 2, 1 and 0. The first two show the new count and start
    // SpawnNextBubbles; the last clears primaryBubble, shows 0 and opens the win popup.
    while (numBubblesLeft > 0) {
        auto tick = engine::Sequence::Create();
        tick->AppendCallback([this] {
            engine::SceneObject* launcher = primaryBubble.Get();
            // The launcher bubble pops once; DestroyBubble leaves a bubble already going alone.
            if (ColorBubble* color = ColorBubbleOf(launcher);
                color && launcher->ActiveInHierarchy() && GameLogic)
                GameLogic->DestroyBubble(color, true);
            --numBubblesLeft;
            if (numBubblesLeft <= 0) {
                primaryBubble = nullptr;
                ShowCount(0);
                // Started on the screen's own component, so the popup's routine belongs to the
                // screen and not to this object.
                if (engine::Component* screen = GameScreen.GetComponent())
                    screen->StartRoutine(GameScreen->OpenWinPopupAsync());
            } else {
                ShowCount(numBubblesLeft);
                StartRoutine(SpawnNextBubbles(GameplayConstants::NewBubbleSpawningDelay));
            }
        });
        tick->SetTarget(this);
        co_await engine::WaitForSeconds(GameplayConstants::EndOfGameBubbleSequenceSpeed);
    }
    co_await engine::EndOfFrame();
    // GameScreen is held as an IGameScreen, so the other interface is reached by a cast; a screen
    // that does not implement it skips the call.
    if (auto* screen = dynamic_cast<IPlayerScreen*>(GameScreen.GetComponent()))
        screen->CloseLevelCompletedAnimation();
    // Cleared last, so energy and booster bubbles stay refused until the whole count-down is over.
    isPlayingEndGameSequence = false;
}

void PlayerBubbles::OnGameContinued() {
    engine::ParticleSystem* particles = EnergyOrbParticlesSystem.Get();
    if (energyOrbFillLevel >= 1 && particles) particles->Play();
    // The count is replaced, not added to: with NumExtraBubbles at 10 the player goes on with
    // exactly 10.
    numBubblesLeft = NumExtraBubbles;
    ShowCount(numBubblesLeft);
    swappingBubbles = false;
    // A flag left over from before the continue would make SpawnNextBubbles return at once, and no
    // bubble would follow the first shot.
    spawningNextBubbles = false;
    StartRoutine(SpawnInitialBubbles());
}

void PlayerBubbles::StopEnergyOrbParticles() {
    engine::ParticleSystem* particles = EnergyOrbParticlesSystem.Get();
    if (particles && particles->IsPlaying()) particles->Stop();
}

engine::Vec3 PlayerBubbles::LauncherPoint() const {
    return WorldPointOf(primaryBubblePivot.Get());
}

void PlayerBubbles::ShowCount(int count) {
    // A negative count is shown as 0.
    const std::string text = std::to_string(count > 0 ? count : 0);
    if (engine::Label* label = numBubblesText.Get()) label->text = text;
    if (engine::Label* border = numBubblesTextBorder.Get()) border->text = text;
}

void PlayerBubbles::MoveShooterToLauncher() {
    if (game::Shooter* shooter = Shooter.Get())
        shooter->GetTransform()->SetPosition(LauncherPoint());
}

engine::SceneObject* PlayerBubbles::WaitingBubble() const {
    // primaryBubble still refers to a bubble after it has been shot, so the flag is what tells a
    // waiting bubble from a flying one. Without it a special bubble could be handed out on top of
    // a shot under way.
    return waitingBubbleShot ? nullptr : primaryBubble.Get();
}

// Does nothing when no bubble waits, so callers need not check the kind of level first.
void PlayerBubbles::SetWaitingBubbleColliderEnabled(bool enabled) {
    if (engine::SceneObject* waiting = WaitingBubble())
        if (Bubble* bubble = waiting->GetComponent<Bubble>()) bubble->SetColliderEnabled(enabled);
}

}  // namespace game
