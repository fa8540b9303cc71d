/*
 * Builds the game's popups in code and registers each builder under its template path. Small
 * helpers make boxes, labels, pictures, buttons, rows and the card itself; the Build functions
 * combine them, add the popup component and store the parts it will later change in its fields.
 * Handlers are bound to the popup component, so it has to be added before its buttons. Goal rows
 * and result rows are templates of their own, which the popups hold and instantiate later.
 * Animation controllers and row templates are created once and shared.
 */
#include "app/game/popups/GamePopupTemplates.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/BubbleTypes.h"
#include "app/game/common/Popup.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/configuration/CoinsSystem.h"
#include "app/game/hud/EndGameGoalWidget.h"
#include "app/game/hud/GoalItem.h"
#include "app/game/hud/HudSprites.h"
#include "app/game/popups/ComboPopup.h"
#include "app/game/popups/LevelGoalsPopup.h"
#include "app/game/popups/LosePopup.h"
#include "app/game/popups/OutOfBubblesPopup.h"
#include "app/game/popups/PopupSprites.h"
#include "app/game/popups/ReviewSignsPopup.h"
#include "app/game/popups/StartGamePopup.h"
#include "app/game/popups/WinPopup.h"
#include "app/game/scenes/GameSprites.h"
#include "app/game/screens/ScreenTransition.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;

constexpr Color CardFill = Color::FromRGBA8(255, 251, 242);
constexpr Color CardEdge = Color::FromRGBA8(92, 64, 170);
constexpr Color Ribbon = Color::FromRGBA8(120, 80, 210);
constexpr Color Ink = Color::FromRGBA8(52, 40, 92);
constexpr Color Soft = Color::FromRGBA8(120, 110, 150);
constexpr Color Green = Color::FromRGBA8(56, 178, 92);
constexpr Color Blue = Color::FromRGBA8(48, 128, 226);
constexpr Color Orange = Color::FromRGBA8(246, 146, 36);
constexpr Color Grey = Color::FromRGBA8(150, 146, 170);
constexpr Color TickGreen = Color::FromRGBA8(60, 200, 80);
constexpr Color CrossRed = Color::FromRGBA8(220, 50, 50);
constexpr Color Gold = Color::FromRGBA8(255, 214, 0);
constexpr Color Track = Color::FromRGBA8(214, 208, 232);
constexpr Color Screen = Color::FromRGBA8(30, 26, 48);

// A rectangle of `size` whose centre sits at `offset` from `anchor` of its parent.
RectTransform* Box(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 offset = {},
                   Vec2 anchor = {0.5f, 0.5f}) {
    auto* rect = RectTransform::Create(name, parent);
    // Both anchors are the same point, so the size delta is the full size and the box does not
    // stretch with its parent. With anchor {0.5, 1} and offset {0, -210} the centre lies 210 units
    // below the middle of the parent's top edge.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::Label* Text(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 offset,
                    const std::string& text, int fontSize, Color color, bool bold = true,
                    Vec2 anchor = {0.5f, 0.5f}) {
    auto* label =
        Box(name, parent, size, offset, anchor)->GetSceneObject()->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->wrap = true;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Labels lie on top of buttons, so they must not catch the pointer; otherwise a press on a
    // caption would land on the label.
    label->raycastTarget = false;
    return label;
}

engine::Image* Picture(RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                       Color color = Color::White(), bool preserveAspect = true) {
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Rounded faces pass false here to fill their rectangle exactly; icons keep the default so
    // that they are not distorted.
    image->preserveAspect = preserveAspect;
    image->raycastTarget = false;
    return image;
}

// Sets only name, length and looping; callers add scale or alpha curves afterwards, before the
// state goes into a controller.
engine::AnimatorState State(std::string name, float length, bool loop = false) {
    engine::AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

// Cards scale in, rest, and on "Close" shrink and fade out over Popup::CloseAnimationDuration.
std::shared_ptr<const engine::AnimatorController> CardAnimations() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState open = State("Open", 0.25f);
        open.scale = {{0, 0.7f}, {0.7f, 1.04f}, {1, 1}};
        // Name and length come from Popup's constants, so the animation stays in step with the
        // code that closes the popup.
        engine::AnimatorState close = State(Popup::CloseState, Popup::CloseAnimationDuration);
        close.scale = {{0, 1}, {1, 0.8f}};
        close.alpha = {{0, 1}, {1, 0}};
        // Open is added first because the animator starts in its first state. Open then runs on
        // into Idle, which loops; no transition added here leads into Close or out of it.
        c->AddState(open).AddState(State("Idle", 1, true)).AddState(close);
        c->AddExitTransition("Open", "Idle");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

// Buttons dip on their "Pressed" trigger.
std::shared_ptr<const engine::AnimatorController> ButtonAnimations() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState pressed = State("Pressed", 0.2f);
        pressed.scale = {{0, 1}, {0.4f, 0.88f}, {1, 1}};
        // Normal comes first so that a new button rests instead of starting with a dip.
        c->AddState(State("Normal", 1, true)).AddState(pressed);
        // The trigger works from any state, so a press is also accepted while the previous dip is
        // still playing.
        c->AddAnyStateTrigger(AnimatedButton::PressedTrigger, "Pressed");
        c->AddExitTransition("Pressed", "Normal");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

// A rounded, captioned AnimatedButton whose action calls `action` on `target` while it lives.
template <class T, class P>
AnimatedButton* Button(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 offset,
                       const std::string& caption, Color color, T* target, void (P::*action)(),
                       int fontSize = 34, Vec2 anchor = {0.5f, 0.5f}) {
    // T and P are deduced separately, so a WinPopup pointer can be bound to a handler declared in
    // EndGamePopup; the Ref converts to the base pointer when the click arrives.
    RectTransform* rect = Box(name, parent, size, offset, anchor);
    SceneObject* object = rect->GetSceneObject();
    // Added directly and not through Picture, which would turn raycastTarget off and leave the
    // button without a face that receives presses.
    auto* image = object->AddComponent<engine::Image>();
    // The corner radius is 40 percent of the height, cut to a whole number: a button 96 high gets
    // 38.
    image->sprite =
        PopupSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y),
                                  static_cast<int>(size.y * 0.4f), color, Color::White(), 4);
    object->AddComponent<engine::Animator>()->controller = ButtonAnimations();
    auto* button = object->AddComponent<AnimatedButton>();
    // An empty caption adds no label, which leaves room for the caller's own content, as on the
    // buy button.
    if (!caption.empty()) Text("Caption", rect, size, {}, caption, fontSize, Color::White());
    // The subscription holds a Ref instead of a raw pointer, so a click that arrives after the
    // target is gone does nothing.
    engine::Ref<T> ref(target);
    button->onClick.Subscribe([ref, action] {
        if (P* p = ref.Get()) (p->*action)();
    });
    return button;
}

// The round cross in the card's top-right corner, below the title ribbon's end.
template <class T, class P>
void CloseCross(RectTransform* card, T* target, void (P::*action)()) {
    // The centre is 14 units in from the corner and half the button is 36, so the cross sticks out
    // 22 units past the card's top and right edges.
    Button("CloseButton", card, {72, 72}, {-14, -14}, "X", Grey, target, action, 34, {1, 1});
}

// Makes `object` a card of `size` centred on the canvas, with its title on a ribbon across its
// top edge, a canvas group the close animation fades and the card animator. Returns the card.
RectTransform* Card(SceneObject& object, Vec2 size, const std::string& title) {
    auto* rect = RectTransform::Ensure(&object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    // The Close state animates alpha, and this group applies it to the card together with its
    // children. Without it the card's contents would not fade as one.
    object.AddComponent<engine::CanvasGroup>();
    auto* face = object.AddComponent<engine::Image>();
    face->sprite = PopupSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 36,
                                             CardFill, CardEdge, 8);
    object.AddComponent<engine::Animator>()->controller = CardAnimations();
    // With an empty title no ribbon is made; the start popup uses this to build one whose label it
    // can keep.
    if (!title.empty()) {
        // The ribbon is centred on the top edge, so half of its 96 units stand above the card. A
        // card 640 wide gets a ribbon of 480, which leaves 80 free on each side.
        RectTransform* ribbon = Box("Title", rect, {size.x - 160, 96}, {0, 0}, {0.5f, 1});
        Picture(ribbon,
                PopupSprites::RoundedRect(static_cast<int>(size.x - 160), 96, 40, Ribbon,
                                          Color::White(), 6),
                Color::White(), false);
        Text("Text", ribbon, {size.x - 180, 90}, {}, title, 42, Color::White());
    }
    return rect;
}

// A row of children laid out side by side and centred, `spacing` apart.
SceneObject* Row(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 offset,
                 float spacing, Vec2 anchor = {0.5f, 0.5f}) {
    RectTransform* rect = Box(name, parent, size, offset, anchor);
    auto* layout = rect->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout only places the children and leaves their sizes alone, so each row template has
    // to set its own. Three goal rows of 160 with spacing 16 take 3 * 160 + 2 * 16 = 512 of the
    // 560 units available.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return rect->GetSceneObject();
}

std::vector<std::shared_ptr<engine::Sprite>> SpritesOf(std::string_view folder, const auto& names) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    // One entry is pushed for each name, whatever the lookup returns, so a sprite's index is
    // always the index of its name. Skipping an entry would shift the ones after it.
    for (std::string_view name : names)
        sprites.push_back(GameSprites::Get(std::string(folder) + std::string(name)));
    return sprites;
}

// The folder prefix ends in a slash because SpritesOf joins the two strings as they are.
std::vector<std::shared_ptr<engine::Sprite>> BubbleSprites() {
    return SpritesOf("Sprites/Bubbles/", EnumNames<ColorBubbleType>::Names);
}
std::vector<std::shared_ptr<engine::Sprite>> CollectableSprites() {
    return SpritesOf("Sprites/Collectables/", EnumNames<CollectableBubbleType>::Names);
}

void BuildGoalRow(SceneObject& object) {
    auto* rect = RectTransform::Ensure(&object);
    // Only the size is set; the position comes from the layout group of the row that the instance
    // is put into.
    rect->SetSizeDelta({160, 230});
    auto* item = object.AddComponent<GoalItem>();
    // A row that is never filled shows nothing.
    static const auto blank = engine::Sprite::Solid(Color::Clear());
    item->bubbleImage = Picture(Box("Icon", rect, {130, 130}, {0, 30}), blank);
    item->amountText = Text("Amount", rect, {160, 64}, {0, 36}, "", 48, Ink, true, {0.5f, 0});
}

void BuildResultRow(SceneObject& object) {
    auto* rect = RectTransform::Ensure(&object);
    rect->SetSizeDelta({130, 130});
    auto* widget = object.AddComponent<EndGameGoalWidget>();
    // The icon has no sprite until the widget is initialized with a row of the head-up display.
    widget->Image = Picture(Box("Icon", rect, {104, 104}), nullptr);
    widget->TickImage =
        Picture(Box("Tick", rect, {56, 56}, {-16, 16}, {1, 0}), HudSprites::Tick(), TickGreen);
    widget->CrossImage =
        Picture(Box("Cross", rect, {56, 56}, {-16, 16}, {1, 0}), HudSprites::Cross(), CrossRed);
    // Tick and cross occupy the same rectangle at the lower right, so only one may be visible. A
    // fresh row starts with the tick showing.
    widget->CrossImage->SetEnabled(false);
}

void BuildLevelGoals(SceneObject& object) {
    RectTransform* card = Card(object, {600, 470}, "Level Goals");
    // Added after Card so that the object already has its rectangle, canvas group and animator
    // when the popup component arrives.
    auto* popup = object.AddComponent<LevelGoalsPopup>();
    Text("Hint", card, {520, 60}, {0, -120}, "Reach every goal to win!", 32, Soft, false,
         {0.5f, 1});
    popup->goalGroup = Row("Goals", card, {560, 230}, {0, -40}, 16);
    // The popup receives the template, not finished rows, since the number of goals is not known
    // while the card is built.
    popup->goalPrefab = GamePopupTemplates::GoalRow();
    popup->ColorBubbleSprites = BubbleSprites();
    popup->CollectableBubbleSprites = CollectableSprites();
    popup->LeafSprite = GameSprites::Get("Sprites/Leaf");
    popup->ClearAllSprite = PopupSprites::TopRow();
}

engine::ParticleSystem* StarParticles(RectTransform* star) {
    auto* rect = RectTransform::Create("Particles", star);
    auto* particles = rect->GetSceneObject()->AddComponent<engine::ParticleSystem>();
    particles->looping = false;
    particles->duration = 0.4f;
    // With a rate of 0 the burst is the only source: 14 particles for each play and, because
    // looping is off, no repeat. They live 0.6 seconds and so outlast the 0.4 second duration.
    particles->emissionRate = 0;
    particles->burstCount = 14;
    particles->startColor = Gold;
    particles->startLifetime = 0.6f;
    particles->startSpeed = 1.5f;
    particles->startSize = 0.15f;
    return particles;
}

// The parts both end-of-level cards share: score, result rows, the close cross, replay and home,
// the end-of-level sound and the fade to the main menu. `top` is the y of the score caption.
void BuildEndGame(EndGamePopup* popup, RectTransform* card, float top, const char* sound) {
    // Takes the base class so that win and lose cards can share it. All three heights follow from
    // `top`: with 310 the centres of caption, score and goal row lie 310, 370 and 510 units below
    // the card's top edge.
    SceneObject& object = *card->GetSceneObject();
    Text("ScoreCaption", card, {400, 44}, {0, -top}, "SCORE", 30, Soft, true, {0.5f, 1});
    popup->scoreText =
        Text("Score", card, {400, 80}, {0, -top - 60}, "0", 68, Ink, true, {0.5f, 1});
    popup->goalGroup = Row("Goals", card, {560, 140}, {0, -top - 200}, 18, {0.5f, 1});
    popup->endGameGoalWidgetPrefab = GamePopupTemplates::ResultRow();

    CloseCross(card, popup, &EndGamePopup::OnCloseButtonPressed);
    auto* source = object.AddComponent<engine::AudioSource>();
    // EndGamePopup::Start decides whether to play, after reading the sound setting. Playing on
    // awake would bypass that setting.
    source->playOnAwake = false;
    source->clip = engine::Resources::Load<engine::AudioClip>(sound);
    // The transition must be on the popup's own object, because OnCloseButtonPressed looks for it
    // there with GetComponent.
    auto* transition = object.AddComponent<ScreenTransition>();
    transition->Scene = GamePopupTemplates::EndGameCloseScene;
}

void BuildWin(SceneObject& object) {
    RectTransform* card = Card(object, {640, 860}, "Level Complete!");
    auto* popup = object.AddComponent<WinPopup>();
    // The card is built with all three stars lit; this is the picture the popup holds for a star
    // that is off.
    popup->disabledStarSprite = HudSprites::StarOff();
    struct Place {
        const char* name;
        Vec2 at;
        float size;
    };
    // The middle star is larger, 180 against 140, and its centre sits 30 units higher than those
    // of its neighbours.
    const Place places[] = {
        {"Star1", {-170, -210}, 140}, {"Star2", {0, -180}, 180}, {"Star3", {170, -210}, 140}};
    // These are addresses of the popup's own Ref fields, so the loop below writes straight into
    // the popup. Entry i in all three arrays must mean the same star.
    engine::Ref<engine::Image>* stars[] = {&popup->star1, &popup->star2, &popup->star3};
    engine::Ref<engine::ParticleSystem>* effects[] = {
        &popup->star1Particles, &popup->star2Particles, &popup->star3Particles};
    for (int i = 0; i < 3; ++i) {
        RectTransform* star =
            Box(places[i].name, card, {places[i].size, places[i].size}, places[i].at, {0.5f, 1});
        *stars[i] = Picture(star, HudSprites::Star());
        *effects[i] = StarParticles(star);
    }
    BuildEndGame(popup, card, 310, GamePopupTemplates::WinSound);
    // The three buttons hang from the bottom edge with their centres 196 apart; at a width of 176
    // that leaves gaps of 20. A wider button needs new offsets.
    Button("ReplayButton", card, {176, 96}, {-196, 90}, "Replay", Orange, popup,
           &EndGamePopup::OnReplayButtonPressed, 32, {0.5f, 0});
    Button("HomeButton", card, {176, 96}, {0, 90}, "Home", Blue, popup,
           &EndGamePopup::OnHomeButtonPressed, 32, {0.5f, 0});
    Button("NextButton", card, {176, 96}, {196, 90}, "Next", Green, popup,
           &WinPopup::OnNextLevelButtonPressed, 32, {0.5f, 0});
}

void BuildLose(SceneObject& object) {
    RectTransform* card = Card(object, {640, 760}, "Level Failed");
    auto* popup = object.AddComponent<LosePopup>();
    Text("Message", card, {540, 80}, {0, -150}, "So close! Try again?", 36, Soft, false, {0.5f, 1});
    // The score block starts 80 units higher than on the win card, as there is a short message
    // above it and no stars.
    BuildEndGame(popup, card, 230, GamePopupTemplates::LoseSound);
    // Only two buttons here, so they are wider: centres 280 apart and 240 units wide, with a gap
    // of 40.
    Button("ReplayButton", card, {240, 100}, {-140, 90}, "Replay", Orange, popup,
           &EndGamePopup::OnReplayButtonPressed, 36, {0.5f, 0});
    Button("HomeButton", card, {240, 100}, {140, 90}, "Home", Blue, popup,
           &EndGamePopup::OnHomeButtonPressed, 36, {0.5f, 0});
}

void BuildOutOfBubbles(SceneObject& object) {
    RectTransform* card = Card(object, {620, 700}, "Out of Bubbles!");
    auto* popup = object.AddComponent<OutOfBubblesPopup>();
    popup->GameConfig = GameConfiguration::Shared();
    // Needs GameConfig, which is why the line above comes first; in the other order the coins
    // system would be built around an empty pointer.
    popup->CoinsSystem = std::make_shared<const CoinsSystem>(CoinsSystem{popup->GameConfig});

    Picture(Box("Bubble", card, {150, 150}, {-80, -220}, {0.5f, 1}),
            GameSprites::Get("Sprites/Bubbles/ZanthBlue"));
    // The zeros in this text and in the question, and those of the price labels, only hold the
    // place; the popup keeps pointers to the labels so that it can replace them.
    popup->numBubblesText =
        Text("NumBubbles", card, {200, 110}, {110, -220}, "+ 0", 76, Ink, true, {0.5f, 1});
    popup->questionText = Text("Question", card, {540, 110}, {0, -370},
                               "Add 0 bubbles to continue?", 38, Ink, false, {0.5f, 1});

    // The caption is left empty because the coin and the price are added to the button as children
    // below.
    AnimatedButton* buy = Button("BuyButton", card, {320, 110}, {0, 220}, "", Green, popup,
                                 &OutOfBubblesPopup::OnBuyButtonPressed, 36, {0.5f, 0});
    // The cast holds because Button creates its object through Box, which always makes a
    // RectTransform.
    auto* buyRect = static_cast<RectTransform*>(buy->GetTransform());
    Picture(Box("Coin", buyRect, {70, 70}, {-70, 0}), PopupSprites::Coin());
    // The price over its dark border, the border a few units down and right.
    popup->priceBorderText =
        Text("PriceBorder", buyRect, {160, 90}, {53, -3}, "0", 52, Color::FromRGBA8(20, 70, 30));
    // Created after the border label so that it is drawn over it. The two differ by 3 units each
    // way, 50 against 53 and 0 against -3, so a new price has to be written to both.
    popup->priceText = Text("Price", buyRect, {160, 90}, {50, 0}, "0", 52, Color::White());
    Button("QuitButton", card, {320, 90}, {0, 90}, "No, thanks", Grey, popup,
           &OutOfBubblesPopup::OnQuitButtonPressed, 32, {0.5f, 0});
}

void BuildStartGame(SceneObject& object) {
    // No title is passed, because Card does not hand back its title label and this popup needs it
    // as levelText. The ribbon below is therefore made by hand in the same style.
    RectTransform* card = Card(object, {620, 780}, "");
    auto* popup = object.AddComponent<StartGamePopup>();
    RectTransform* ribbon = Box("Title", card, {460, 96}, {0, 0}, {0.5f, 1});
    Picture(ribbon, PopupSprites::RoundedRect(460, 96, 40, Ribbon, Color::White(), 6),
            Color::White(), false);
    popup->levelText = Text("Level", ribbon, {440, 90}, {}, "Level", 44, Color::White());
    popup->enabledStarSprite = HudSprites::Star();
    engine::Ref<engine::Image>* stars[] = {&popup->star1Image, &popup->star2Image,
                                           &popup->star3Image};
    for (int i = 0; i < 3; ++i) {
        // Gives -150, 0 and 150 for the three stars. The middle one is also placed 20 units
        // higher, at -150 instead of -170.
        const float x = static_cast<float>(i - 1) * 150;
        *stars[i] = Picture(Box("Star" + std::to_string(i + 1), card, {120, 120},
                                {x, i == 1 ? -150.0f : -170.0f}, {0.5f, 1}),
                            HudSprites::StarOff());
    }
    Picture(Box("Bubble", card, {90, 90}, {-60, -300}, {0.5f, 1}),
            GameSprites::Get("Sprites/Bubbles/ZanthBlue"));
    popup->numBubblesText =
        Text("NumBubbles", card, {160, 90}, {60, -300}, "0", 56, Ink, true, {0.5f, 1});
    popup->goalGroup = Row("Goals", card, {560, 230}, {0, -80}, 16);
    popup->goalPrefab = GamePopupTemplates::GoalRow();
    popup->ColorBubbleSprites = BubbleSprites();
    popup->CollectableBubbleSprites = CollectableSprites();
    popup->LeafSprite = GameSprites::Get("Sprites/Leaf");
    AnimatedButton* play = Button("PlayButton", card, {300, 110}, {0, 100}, "Play", Green, popup,
                                  &StartGamePopup::OnPlayButtonPressed, 44, {0.5f, 0});
    // The field holds the button's object and not the AnimatedButton component, so the popup can
    // act on the button as a whole.
    popup->playButton = play->GetSceneObject();
    object.AddComponent<ScreenTransition>()->Scene = GamePopupTemplates::StartGamePlayScene;
}

engine::Slider* SpeedSlider(RectTransform* parent, Vec2 offset) {
    RectTransform* rect = Box("SpeedSlider", parent, {380, 48}, offset, {0.5f, 0});
    SceneObject* object = rect->GetSceneObject();
    auto* background = object->AddComponent<engine::Image>();
    background->sprite = PopupSprites::RoundedRect(380, 20, 10, Track);
    background->color = Color::White();
    auto* slider = object->AddComponent<engine::Slider>();
    auto* fillArea = RectTransform::Create("FillArea", rect);
    // The fill area covers the middle 40 percent of the height, 19.2 of 48 units, which is close
    // to the 20 units of the track sprite.
    fillArea->SetAnchors({0, 0.3f}, {1, 0.7f});
    fillArea->SetOffsetMin({12, 0});
    fillArea->SetOffsetMax({-12, 0});
    auto* fill = RectTransform::Create("Fill", fillArea);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    Picture(fill, engine::Sprite::Solid(Color::White()), Orange, false);
    auto* slideArea = RectTransform::Create("HandleSlideArea", rect);
    // Inset by 24 on each side, half the width of the 48 unit handle, so that the knob's edge
    // meets the end of the track at both limits instead of hanging over it.
    slideArea->SetAnchors({0, 0}, {1, 1});
    slideArea->SetOffsetMin({24, 0});
    slideArea->SetOffsetMax({-24, 0});
    auto* handle = RectTransform::Create("Handle", slideArea);
    // The handle stretches over the full height and has a fixed width of 48; its horizontal place
    // is left to the slider, which receives it as handleRect.
    handle->SetAnchors({0, 0}, {0, 1});
    handle->SetSizeDelta({48, 0});
    auto* knob = handle->GetSceneObject()->AddComponent<engine::Image>();
    knob->sprite = PopupSprites::DotOn();
    knob->preserveAspect = true;
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetMinValue(GamePopupTemplates::MinPlaybackSpeed);
    slider->SetMaxValue(GamePopupTemplates::MaxPlaybackSpeed);
    // Set after the range, so that the starting value 1 is taken within the new limits, and
    // without notification, since this is setup and not a choice by the player.
    slider->SetValueWithoutNotify(1);
    return slider;
}

void BuildReviewSigns(SceneObject& object) {
    RectTransform* card = Card(object, {660, 1040}, "Review the Signs");
    auto* popup = object.AddComponent<ReviewSignsPopup>();

    RectTransform* screen = Box("Video", card, {560, 560}, {0, -380}, {0.5f, 1});
    Picture(screen, PopupSprites::RoundedRect(560, 560, 24, Screen), Color::White(), false);
    // 536 inside 560 leaves a dark border of 12 units around the video.
    RectTransform* pictureRect = Box("Picture", screen, {536, 536});
    auto* player = pictureRect->GetSceneObject()->AddComponent<engine::VideoPlayer>();
    // Nothing plays by itself; the popup gets the player through its `video` field and controls it
    // from there.
    player->playOnAwake = false;
    player->isLooping = true;
    auto* picture = pictureRect->GetSceneObject()->AddComponent<engine::RawImage>();
    picture->raycastTarget = false;
    picture->color = Color::White();
    // Links the picture to the player on the same object, so the player has to be created first.
    picture->ShowVideo(player);
    popup->video = player;

    popup->signText = Text("Sign", card, {380, 80}, {0, -716}, "", 52, Ink, true, {0.5f, 1});
    Button("PreviousButton", card, {96, 96}, {-250, -716}, "<", Orange, popup,
           &ReviewSignsPopup::RegressVideo, 48, {0.5f, 1});
    Button("NextButton", card, {96, 96}, {250, -716}, ">", Orange, popup,
           &ReviewSignsPopup::ProgressVideo, 48, {0.5f, 1});

    SceneObject* dots = Row("Dots", card, {560, 40}, {0, -796}, 14, {0.5f, 1});
    // A fixed number of dots is built whatever the number of signs. The first starts lit, and
    // dots[i] is the dot at place i from the left because row order and list order are both
    // creation order.
    for (int i = 0; i < GamePopupTemplates::ReviewDots; ++i) {
        RectTransform* dot = Box("Dot" + std::to_string(i + 1), dots->GetTransform(), {30, 30});
        Picture(dot, i == 0 ? PopupSprites::DotOn() : PopupSprites::DotOff());
        // Holds both pictures, so a dot can be switched later without asking PopupSprites again.
        auto* swapper = dot->GetSceneObject()->AddComponent<SpriteSwapper>();
        swapper->enabledSprite = PopupSprites::DotOn();
        swapper->disabledSprite = PopupSprites::DotOff();
        popup->dots.emplace_back(dot->GetSceneObject());
    }

    Text("SpeedSlow", card, {90, 48}, {-250, 180}, "Slow", 26, Soft, false, {0.5f, 0});
    Text("SpeedFast", card, {90, 48}, {250, 180}, "Fast", 26, Soft, false, {0.5f, 0});
    engine::Slider* slider = SpeedSlider(card, {0, 180});
    popup->slider = slider;
    // As in Button, a Ref guards the callback: a change reported after the popup is gone is
    // ignored. The new value is not passed on to SpeedControl.
    engine::Ref<ReviewSignsPopup> ref(popup);
    slider->onValueChanged.Subscribe([ref](float) {
        if (ReviewSignsPopup* p = ref.Get()) p->SpeedControl();
    });

    // The cross has a handler of its own; it is bound neither to the Home action nor to the Start
    // action.
    CloseCross(card, popup, &ReviewSignsPopup::OnContinueButtonPressed);
    Button("HomeButton", card, {240, 104}, {-140, 80}, "Home", Blue, popup,
           &ReviewSignsPopup::OnReturnHomePressed, 36, {0.5f, 0});
    Button("StartButton", card, {240, 104}, {140, 80}, "Start", Green, popup,
           &ReviewSignsPopup::OnStartButtonPressed, 36, {0.5f, 0});
}

}  // namespace

engine::TemplateRef GamePopupTemplates::GoalRow() {
    // The template is made on the first call and the same one is returned afterwards, so the goals
    // popup and the start popup share a single row design.
    static const engine::TemplateRef t = engine::MakeTemplate("GoalItem", BuildGoalRow);
    return t;
}

engine::TemplateRef GamePopupTemplates::ResultRow() {
    // Shared by the win and lose cards through BuildEndGame, so a change to the result row shows
    // in both.
    static const engine::TemplateRef t = engine::MakeTemplate("EndGameGoalWidget", BuildResultRow);
    return t;
}

// Only hands over builder functions; no popup is built here. Each path has to match the one used
// to open the popup.
void GamePopupTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(LevelGoalsPopupPath, BuildLevelGoals);
    registry.Register(WinPopupPath, BuildWin);
    registry.Register(LosePopupPath, BuildLose);
    registry.Register(OutOfBubblesPopupPath, BuildOutOfBubbles);
    // The lambda drops the pointer that ComboPopup::Build returns, so that it has the same shape
    // as the other builders, which return nothing.
    registry.Register(ComboPopupPath, [](SceneObject& object) { ComboPopup::Build(object); });
    registry.Register(StartGamePopupPath, BuildStartGame);
    registry.Register(ReviewSignsPopupPath, BuildReviewSigns);
}

}  // namespace game
