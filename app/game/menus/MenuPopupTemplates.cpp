/*
 * Builds the object tree of each menu popup in code. Register ties each template path to a
 * builder, which calls Card first, adds its popup component to the same object, then hangs labels,
 * pictures and buttons on the rectangle Card returned and stores some of them in the popup's
 * fields. A press travels from a button's onClick through a Ref to a handler on the popup. The
 * builder's choice of Clock is passed down to Animate and MakeButton, so a card and its buttons
 * must be given the same one. The two animator controllers are built once and shared by all cards
 * and buttons.
 */
#include "app/game/menus/MenuPopupTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/Popup.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/menus/AlertPopup.h"
#include "app/game/menus/ConfirmationPopup.h"
#include "app/game/menus/GameSettingsPopup.h"
#include "app/game/menus/HowToPlayPopup.h"
#include "app/game/menus/LoadingPopup.h"
#include "app/game/menus/MenuSprites.h"
#include "app/game/menus/PausePopup.h"
#include "app/game/menus/RealtimeButton.h"
#include "app/game/menus/SettingsPopup.h"
#include "app/game/popups/PopupSprites.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoClip.h"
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
constexpr Color Red = Color::FromRGBA8(222, 70, 70);
constexpr Color Grey = Color::FromRGBA8(150, 146, 170);
constexpr Color Track = Color::FromRGBA8(214, 208, 232);
// Backs the how-to-play video; the picture is 536 wide in a 560 box, so 12 units of this colour
// show on each side.
constexpr Color Screen = Color::FromRGBA8(30, 26, 48);

// Whether a card's animations and buttons run on real time (the pausing popups) or on game time.
enum class Clock { Game, Real };

// A rectangle of `size` whose centre sits at `offset` from `anchor` of its parent.
RectTransform* Box(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 offset = {},
                   Vec2 anchor = {0.5f, 0.5f}) {
    // Both anchors are the same point, so the size delta is the full size and the rectangle
    // doesn't stretch with its parent. Offsets go up for positive y: with anchor {0.5, 1}, offset
    // -180 and height 110, a button covers 125 to 235 units below its parent's top edge.
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::Label* Text(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 offset,
                    const std::string& text, int fontSize, Color color, bool bold = true,
                    Vec2 anchor = {0.5f, 0.5f},
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    // The label gets an object of its own under `parent`, so a caption moves and scales with the
    // button it sits on. Popups whose wording is set later pass an empty string and keep the
    // returned label.
    auto* label =
        Box(name, parent, size, offset, anchor)->GetSceneObject()->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->wrap = true;
    label->alignment = alignment;
    // Keeps a label from catching the press meant for the button or card behind it.
    label->raycastTarget = false;
    return label;
}

engine::Image* Picture(RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                       bool takesInput = false) {
    // White leaves the sprite's own colours untinted, and without preserveAspect the sprite fills
    // the rectangle exactly. `takesInput` is off by default, so ribbons, dots and fills don't
    // catch presses; button faces, switches and card backgrounds turn it on.
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = Color::White();
    image->preserveAspect = false;
    image->raycastTarget = takesInput;
    return image;
}

std::shared_ptr<engine::Sprite> Rounded(Vec2 size, float radius, Color fill,
                                        Color border = Color::White(), int borderWidth = 4) {
    // The sprite is requested at the size of the rectangle it will fill, so its corners and border
    // aren't stretched. The casts drop fractions: a button 104 high asks for a radius of 104 * 0.4
    // = 41.6 and gets 41.
    return PopupSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y),
                                     static_cast<int>(radius), fill, border, borderWidth);
}

engine::AnimatorState State(std::string name, float length, bool loop = false) {
    engine::AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

// Cards scale in, rest, and on "Close" shrink and fade out over Popup::CloseAnimationDuration.
std::shared_ptr<const engine::AnimatorController> CardAnimations() {
    // Built on the first call and shared afterwards, hence const. Key times are fractions of a
    // state's length: "Open" grows from 0.7 to a slight overshoot of 1.04 at 0.7 * 0.25 = 0.175 s
    // and settles at 1. "Close" has no exit transition, so a closing card doesn't spring back to
    // "Idle". Its name and length come from Popup, which keeps the template and the class in step.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState open = State("Open", 0.25f);
        open.scale = {{0, 0.7f}, {0.7f, 1.04f}, {1, 1}};
        engine::AnimatorState close = State(Popup::CloseState, Popup::CloseAnimationDuration);
        close.scale = {{0, 1}, {1, 0.8f}};
        close.alpha = {{0, 1}, {1, 0}};
        c->AddState(open).AddState(State("Idle", 1, true)).AddState(close);
        c->AddExitTransition("Open", "Idle");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

// Buttons dip on their "Pressed" trigger.
std::shared_ptr<const engine::AnimatorController> ButtonAnimations() {
    // "Pressed" can be entered from any state, so a second press during the dip can trigger it
    // too. The exit transition then returns to "Normal"; without it the button would stay in
    // "Pressed". The smallest scale, 0.88, comes at 0.4 * 0.2 = 0.08 s.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState pressed = State("Pressed", 0.2f);
        pressed.scale = {{0, 1}, {0.4f, 0.88f}, {1, 1}};
        c->AddState(State("Normal", 1, true)).AddState(pressed);
        c->AddAnyStateTrigger(AnimatedButton::PressedTrigger, "Pressed");
        c->AddExitTransition("Pressed", "Normal");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void Animate(SceneObject* object, std::shared_ptr<const engine::AnimatorController> controller,
             Clock clock) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->controller = std::move(controller);
    // Unscaled time goes on while the game's time scale is zero; a card left on game time would
    // freeze in its opening animation during a pause.
    animator->unscaledTime = clock == Clock::Real;
}

// An AnimatedButton (a RealtimeButton on real time) on the rectangle; its action calls `action`
// on `target` while that lives.
template <class T, class P>
AnimatedButton* MakeButton(RectTransform* rect, Clock clock, T* target, void (P::*action)()) {
    // T is the popup's class and P the class that declares the handler; they are deduced
    // separately, so a handler inherited from a base such as Popup can be passed with a derived
    // target. T must convert to P for the assignment in the lambda to compile.
    SceneObject* object = rect->GetSceneObject();
    Animate(object, ButtonAnimations(), clock);
    // Both branches meet as AnimatedButton*, which relies on RealtimeButton deriving from it.
    AnimatedButton* button = clock == Clock::Real ? object->AddComponent<RealtimeButton>()
                                                  : object->AddComponent<AnimatedButton>();
    // The lambda holds a Ref instead of the raw pointer because the button's subscription may
    // outlast the popup; Get() then yields null and the press does nothing.
    const engine::Ref<T> ref(target);
    button->onClick.Subscribe([ref, action] {
        if (P* p = ref.Get()) (p->*action)();
    });
    return button;
}

// A rounded, captioned button.
template <class T, class P>
AnimatedButton* Button(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 offset,
                       Vec2 anchor, const std::string& caption, Color color, Clock clock, T* target,
                       void (P::*action)(), int fontSize = 38) {
    // The face takes input and the caption doesn't, so the whole rectangle acts as one target. The
    // corner radius follows the height, 0.4 of it, which gives buttons of different sizes the same
    // look.
    RectTransform* rect = Box(name, parent, size, offset, anchor);
    Picture(rect, Rounded(size, size.y * 0.4f, color), true);
    if (!caption.empty()) Text("Caption", rect, size, {}, caption, fontSize, Color::White());
    return MakeButton(rect, clock, target, action);
}

// The round close cross at the card's top-right corner, or below the title ribbon when the card
// has one.
template <class T, class P>
void CloseCross(RectTransform* card, bool belowRibbon, T* target, void (P::*action)()) {
    // Offsets are from the card's top-right corner to the centre of the 76-unit cross. Below a
    // ribbon its top edge is 104 - 38 = 66 units down, clear of the ribbon, which reaches 48.
    // Without a ribbon the centre is 20 units inside the corner, so the cross sticks out by 18
    // both ways.
    const Vec2 offset = belowRibbon ? Vec2{-56, -104} : Vec2{-20, -20};
    // The clock is fixed to game time, which matches the two cards that call this; a card on real
    // time would need the clock passed in.
    Button("CloseButton", card, {76, 76}, offset, {1, 1}, "X", Grey, Clock::Game, target, action,
           36);
}

// Makes `object` a card of `size` centred on the canvas, with its title (if any) on a ribbon
// across its top edge, a canvas group the close animation fades and the card animator.
RectTransform* Card(SceneObject& object, Vec2 size, const std::string& title, Clock clock) {
    // Must run before the rest of a builder, since the rectangle it returns is the parent of
    // everything else on the card.
    auto* rect = RectTransform::Ensure(&object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    // The close animation's alpha acts on the card as a whole through this group, so labels and
    // buttons fade with the background.
    object.AddComponent<engine::CanvasGroup>();
    Picture(rect, Rounded(size, 36, CardFill, CardEdge, 8), true);  // takes stray presses
    Animate(&object, CardAnimations(), clock);
    if (!title.empty()) {
        // The ribbon is centred on the top edge, so 48 of its 96 units stand above the card and 48
        // cover it; rows placed from the top have to start below that. On a card 600 wide the
        // ribbon is 520 wide.
        const Vec2 ribbonSize{size.x - 80, 96};
        RectTransform* ribbon = Box("Title", rect, ribbonSize, {0, 0}, {0.5f, 1});
        Picture(ribbon, Rounded(ribbonSize, 40, Ribbon, Color::White(), 6));
        Text("Text", ribbon, {ribbonSize.x - 20, 90}, {}, title, 46, Color::White());
    }
    return rect;
}

// A slider of 0 or 1 drawn as a switch, its centre `top` below the middle of the card's top edge
// and to the right: a track, a green fill up to the value and a white knob.
engine::Slider* Switch(const std::string& name, RectTransform* card, float top) {
    constexpr Vec2 Size{150, 66};
    // The knob is 66 - 10 = 56 units across, leaving 5 units of track above and below it.
    constexpr float Knob = Size.y - 10;
    // With x at 170 the switch covers 95 to 245 right of the card's middle, which leaves 55 units
    // to the edge of a card 600 wide.
    RectTransform* rect = Box(name, card, Size, {170, -top}, {0.5f, 1});
    Picture(rect, Rounded(Size, Size.y / 2, Track, Grey, 3), true);
    auto* slider = rect->GetSceneObject()->AddComponent<engine::Slider>();
    auto* fillArea = RectTransform::Create("FillArea", rect);
    fillArea->SetAnchors({0, 0}, {1, 1});
    fillArea->SetSizeDelta({0, 0});
    // The slider moves only the anchors along the track; across it both fill their parent.
    auto* fill = RectTransform::Create("Fill", fillArea);
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetSizeDelta({0, 0});
    Picture(fill, Rounded(Size, Size.y / 2, Green, Green, 0));
    auto* slideArea = RectTransform::Create("HandleSlideArea", rect);
    slideArea->SetAnchors({0, 0}, {1, 1});
    // Insetting both ends by half the height, 33, leaves a slide of 150 - 66 = 84 units. The
    // knob's centre therefore moves between 33 and 117, and with a half width of 28 it stops 5
    // units short of either end.
    slideArea->SetOffsetMin({Size.y / 2, 0});
    slideArea->SetOffsetMax({-Size.y / 2, 0});
    auto* handle = RectTransform::Create("Handle", slideArea);
    handle->SetAnchors({0, 0}, {0, 1});
    // Width is absolute because the x anchors coincide; height is relative because the y anchors
    // span the parent, so -10 gives 66 - 10 = 56 and the knob is round.
    handle->SetSizeDelta({Knob, -10});
    Picture(handle, Rounded({Knob, Knob}, Knob / 2, Color::White(), Grey, 2));
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Whole numbers in the range 0 to 1 leave just two positions, which is what makes the slider a
    // switch.
    slider->SetWholeNumbers(true);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    // Starts in the off position without raising onValueChanged; showing the real setting is left
    // to the popup that owns the slider.
    slider->SetValueWithoutNotify(0);
    return slider;
}

// A row of a settings card: the setting's name on the left, its switch on the right.
engine::Slider* SettingRow(const std::string& name, RectTransform* card, float top,
                           const std::string& caption) {
    // The label covers -270 to 50 from the card's middle and the switch begins at 95, so a long
    // caption wraps before it can run under the switch.
    Text(name + "Label", card, {320, 70}, {-110, -top}, caption, 38, Ink, true, {0.5f, 1},
         engine::TextAnchor::MiddleLeft);
    return Switch(name, card, top);
}

// A round icon button whose SpriteSwapper shows `on` or `off`; the icon swaps after the action.
template <class P>
AnimatedButton* IconButton(const std::string& name, RectTransform* card, Vec2 offset, P* target,
                           void (P::*action)(), std::shared_ptr<engine::Sprite> on,
                           std::shared_ptr<engine::Sprite> off) {
    // The target and the handler share one type parameter here, so the handler has to be declared
    // in the target's own class, unlike in MakeButton.
    RectTransform* rect = Box(name, card, {120, 120}, offset, {0.5f, 0});
    // `on` is copied here, not moved, because the swapper needs it further down.
    Picture(rect, on, true);
    AnimatedButton* button = MakeButton(rect, Clock::Real, target, action);
    // An icon with no off look, such as the settings one, gets no swapper and keeps its picture.
    if (!off) return button;
    auto* swapper = rect->GetSceneObject()->AddComponent<SpriteSwapper>();
    swapper->enabledSprite = std::move(on);
    swapper->disabledSprite = std::move(off);
    const engine::Ref<SpriteSwapper> icon(swapper);
    // Subscribed after MakeButton has subscribed the action, which gives the order of action
    // first, icon second.
    button->onClick.Subscribe([icon] {
        if (SpriteSwapper* s = icon.Get()) s->SwapSprite();
    });
    return button;
}

// The card is shown while game time stands still, so each button is given Clock::Real. The three
// large buttons are 110 high and 130 apart, leaving gaps of 20 units.
void BuildPause(SceneObject& object) {
    RectTransform* card = Card(object, {600, 820}, "Paused", Clock::Real);
    auto* popup = object.AddComponent<PausePopup>();
    Button("ContinueButton", card, {400, 110}, {0, -180}, {0.5f, 1}, "Continue", Green, Clock::Real,
           popup, &PausePopup::OnContinueButtonPressed, 44);
    Button("RestartButton", card, {400, 110}, {0, -310}, {0.5f, 1}, "Restart", Orange, Clock::Real,
           popup, &PausePopup::OnRestartButtonPressed, 44);
    Button("QuitButton", card, {400, 110}, {0, -440}, {0.5f, 1}, "Main Menu", Blue, Clock::Real,
           popup, &PausePopup::OnQuitButtonPressed, 44);
    Text("Hint", card, {480, 44}, {0, -530}, "Leaving the level costs a life", 26, Soft, false,
         {0.5f, 1});
    // The popup keeps the music and sound buttons, whose icons have two states; the settings
    // button isn't stored.
    popup->musicButton =
        IconButton("MusicButton", card, {-150, 130}, popup, &PausePopup::OnMusicButtonPressed,
                   MenuSprites::MusicOn(), MenuSprites::MusicOff());
    popup->soundButton =
        IconButton("SoundButton", card, {0, 130}, popup, &PausePopup::OnSoundButtonPressed,
                   MenuSprites::SoundOn(), MenuSprites::SoundOff());
    IconButton("SettingsButton", card, {150, 130}, popup, &PausePopup::OnSettingsButtonPressed,
               MenuSprites::Settings(), nullptr);
}

void BuildGameSettings(SceneObject& object) {
    RectTransform* card = Card(object, {600, 620}, "Game Settings", Clock::Real);
    auto* popup = object.AddComponent<GameSettingsPopup>();
    // One entry per switch: its texts, its distance from the top, the handler a press calls and
    // the popup field that receives the slider. Another setting needs one more entry and a card
    // tall enough for it.
    struct Row {
        const char* name;
        const char* caption;
        const char* hint;
        float top;
        void (GameSettingsPopup::*action)();
        engine::Ref<engine::Slider> GameSettingsPopup::*field;
    };
    const Row rows[] = {
        {"ButtonControlsToggle", "Aim buttons", "Aim with buttons at the bottom", 170,
         &GameSettingsPopup::OnButtonControlTogglePressed,
         &GameSettingsPopup::buttonControlsToggle},
        {"MagnifierToggle", "Magnifier", "A close-up of where you aim", 320,
         &GameSettingsPopup::OnMagnifierTogglePressed, &GameSettingsPopup::magniferToggle},
    };
    for (const Row& row : rows) {
        engine::Slider* slider = SettingRow(row.name, card, row.top, row.caption);
        // Centre -30 and width 480 put the hint's left edge at -270, in line with the label above
        // it, whose edge is -110 - 160.
        Text(std::string(row.name) + "Hint", card, {480, 40}, {-30, -row.top - 52}, row.hint, 24,
             Soft, false, {0.5f, 1}, engine::TextAnchor::MiddleLeft);
        // The switch shows the setting; a press flips it, so the slider itself takes no drag.
        slider->interactable = false;
        slider->transition = engine::SelectionTransition::None;
        // The cast holds because Switch builds the slider on a rectangle made by Box. The button
        // shares the slider's object, so the whole switch dips when pressed.
        MakeButton(static_cast<RectTransform*>(slider->GetTransform()), Clock::Real, popup,
                   row.action);
        // Writes through the member pointer, so each row fills its own field of the popup.
        popup->*row.field = slider;
    }
    Button("BackButton", card, {280, 104}, {0, 100}, {0.5f, 0}, "Back", Blue, Clock::Real, popup,
           &GameSettingsPopup::OnBackButtonPressed, 40);
}

std::vector<std::shared_ptr<engine::VideoClip>> LoadClips(const auto& paths) {
    std::vector<std::shared_ptr<engine::VideoClip>> clips;
    // Each path adds one entry, in order and whatever Load returns, so clip i stays paired with
    // description i.
    for (const char* path : paths)
        clips.push_back(engine::Resources::Load<engine::VideoClip>(path));
    return clips;
}

void BuildHowToPlay(SceneObject& object) {
    RectTransform* card = Card(object, {660, 1120}, "How to Play", Clock::Game);
    auto* popup = object.AddComponent<HowToPlayPopup>();
    // The two page sets are stored side by side: three regular pages, and four signing pages in
    // the fields named ai. Clips and descriptions of a set are matched by index, so their arrays
    // must keep equal lengths.
    popup->regularClips = LoadClips(MenuPopupTemplates::RegularClips);
    popup->regularDescriptions.assign(MenuPopupTemplates::RegularDescriptions.begin(),
                                      MenuPopupTemplates::RegularDescriptions.end());
    popup->aiClips = LoadClips(MenuPopupTemplates::SigningClips);
    popup->aiDescriptions.assign(MenuPopupTemplates::SigningDescriptions.begin(),
                                 MenuPopupTemplates::SigningDescriptions.end());

    RectTransform* screen = Box("Video", card, {560, 560}, {0, -380}, {0.5f, 1});
    Picture(screen, Rounded({560, 560}, 24, Screen, Screen, 0));
    RectTransform* pictureRect = Box("Picture", screen, {536, 536});
    auto* player = pictureRect->GetSceneObject()->AddComponent<engine::VideoPlayer>();
    // Nothing plays until the player is told to; a clip then repeats while its page stays open.
    player->playOnAwake = false;
    player->isLooping = true;
    auto* picture = pictureRect->GetSceneObject()->AddComponent<engine::RawImage>();
    picture->raycastTarget = false;
    picture->color = Color::White();
    picture->ShowVideo(player);
    popup->video = player;

    popup->descriptionText =
        Text("Description", card, {560, 130}, {0, -745}, "", 34, Ink, false, {0.5f, 1});

    Button("PreviousButton", card, {96, 96}, {-250, -880}, {0.5f, 1}, "<", Orange, Clock::Game,
           popup, &HowToPlayPopup::RegressVideo, 48);
    Button("NextButton", card, {96, 96}, {250, -880}, {0.5f, 1}, ">", Orange, Clock::Game, popup,
           &HowToPlayPopup::ProgressVideo, 48);
    RectTransform* dots = Box("Dots", card, {360, 40}, {0, -880}, {0.5f, 1});
    auto* layout = dots->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 18;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The group only positions the dots and leaves their size at 32 x 32. Four dots with gaps of
    // 18 take 4 * 32 + 3 * 18 = 182 of the 360 units, centred.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // Enough dots are made for the longer set, max(4, 3) = 4, since the template doesn't know
    // which set will be shown; the regular set needs only three.
    const size_t pages =
        std::max(MenuPopupTemplates::SigningClips.size(), MenuPopupTemplates::RegularClips.size());
    for (size_t i = 0; i < pages; ++i) {
        RectTransform* dot = Box("Dot" + std::to_string(i + 1), dots, {32, 32});
        // The first dot starts lit to match the first page. Dots are stored in page order, so
        // dots[i] belongs to page i.
        Picture(dot, i == 0 ? PopupSprites::DotOn() : PopupSprites::DotOff());
        auto* swapper = dot->GetSceneObject()->AddComponent<SpriteSwapper>();
        swapper->enabledSprite = PopupSprites::DotOn();
        swapper->disabledSprite = PopupSprites::DotOff();
        popup->dots.emplace_back(dot->GetSceneObject());
    }
    Button("ContinueButton", card, {300, 104}, {0, 90}, {0.5f, 0}, "Got it!", Green, Clock::Game,
           popup, &HowToPlayPopup::OnContinueButtonPressed, 40);
}

// A sound or music slider of the settings card, bound to its handler.
engine::Slider* SettingsSlider(const std::string& name, RectTransform* card, float top,
                               const std::string& caption, SettingsPopup* popup,
                               void (SettingsPopup::*onChanged)()) {
    engine::Slider* slider = SettingRow(name, card, top, caption);
    const engine::Ref<SettingsPopup> ref(popup);
    // The new value is dropped because the handlers take no argument; a handler has to read it
    // from the popup's slider field. Subscribing after the switch is built keeps its initial 0
    // from reaching the handler.
    slider->onValueChanged.Subscribe([ref, onChanged](float) {
        if (SettingsPopup* p = ref.Get()) (p->*onChanged)();
    });
    return slider;
}

void BuildSettings(SceneObject& object) {
    RectTransform* card = Card(object, {600, 700}, "Settings", Clock::Game);
    auto* popup = object.AddComponent<SettingsPopup>();
    popup->soundSlider = SettingsSlider("SoundSlider", card, 210, "Sound", popup,
                                        &SettingsPopup::OnSoundSliderValueChanged);
    popup->musicSlider = SettingsSlider("MusicSlider", card, 330, "Music", popup,
                                        &SettingsPopup::OnMusicSliderValueChanged);
    // Shared by the button and its disabled sprite, so that swapping the red face for the grey one
    // changes neither size nor corners.
    constexpr Vec2 ResetSize{400, 104};
    Text("ResetHint", card, {500, 44}, {0, 250}, "Start the levels over from the first", 26, Soft,
         false, {0.5f, 0});
    AnimatedButton* reset =
        Button("ResetProgressButton", card, ResetSize, {0, 150}, {0.5f, 0}, "Reset progress", Red,
               Clock::Game, popup, &SettingsPopup::OnResetProgressButtonPressed, 38);
    popup->resetProgressButton = reset;
    // This is the image Button added as the face; the caption has its own object and isn't
    // affected by a change of sprite.
    popup->resetProgressImage = reset->GetComponent<engine::Image>();
    popup->resetProgressDisabledSprite = Rounded(ResetSize, ResetSize.y * 0.4f, Grey);
    // Close belongs to Popup, so the target is passed as a Popup too. The cross ends 142 units
    // below the top edge, above the first switch, which starts at 210 - 33 = 177.
    CloseCross(card, true, static_cast<Popup*>(popup), &Popup::Close);
}

void BuildAlert(SceneObject& object) {
    RectTransform* card = Card(object, {600, 420}, "", Clock::Game);
    auto* popup = object.AddComponent<AlertPopup>();
    // Left empty here; the message is written through this field when the alert is used.
    popup->textLabel = Text("Text", card, {500, 190}, {0, -150}, "", 38, Ink, false, {0.5f, 1});
    Button("Button", card, {260, 100}, {0, 85}, {0.5f, 0}, "OK", Blue, Clock::Game, popup,
           &AlertPopup::OnButtonPressed, 40);
    // An empty title means no ribbon, so the cross sits on the corner itself.
    CloseCross(card, false, popup, &AlertPopup::OnCloseButtonPressed);
}

void BuildConfirmation(SceneObject& object) {
    RectTransform* card = Card(object, {600, 500}, "", Clock::Game);
    auto* popup = object.AddComponent<ConfirmationPopup>();
    popup->primaryText =
        Text("PrimaryText", card, {520, 100}, {0, -100}, "", 42, Ink, true, {0.5f, 1});
    popup->secondaryText =
        Text("SecondaryText", card, {520, 130}, {0, -225}, "", 30, Soft, false, {0.5f, 1});
    // Centres at -135 and 135 with a width of 230 leave a gap of 40 between the buttons. There is
    // no close cross, so these two are the card's only buttons.
    Button("CancelButton", card, {230, 100}, {-135, 85}, {0.5f, 0}, "Cancel", Grey, Clock::Game,
           popup, &ConfirmationPopup::OnCancelButtonPressed, 38);
    Button("AcceptButton", card, {230, 100}, {135, 85}, {0.5f, 0}, "Yes", Red, Clock::Game, popup,
           &ConfirmationPopup::OnAcceptButtonPressed, 38);
}

void BuildLoading(SceneObject& object) {
    RectTransform* card = Card(object, {440, 240}, "", Clock::Game);
    // The card has no button, so the player can't dismiss it from here; the code that opened it
    // has to close it.
    object.AddComponent<LoadingPopup>();
    Text("Text", card, {400, 90}, {0, 30}, "Loading...", 44, Ink, true);
    RectTransform* dots = Box("Dots", card, {160, 30}, {0, -50});
    // i - 1 is computed as an int before the cast, giving x offsets of -50, 0 and 50 around the
    // middle.
    for (int i = 0; i < 3; ++i)
        Picture(
            Box("Dot" + std::to_string(i + 1), dots, {26, 26}, {static_cast<float>(i - 1) * 50, 0}),
            i == 0 ? PopupSprites::DotOn() : PopupSprites::DotOff());
}

}  // namespace

// Only the builder functions are handed over here. The paths are the keys popups are requested by,
// so a path and its builder must be changed together.
void MenuPopupTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(PausePopupPath, BuildPause);
    registry.Register(GameSettingsPopupPath, BuildGameSettings);
    registry.Register(HowToPlayPopupPath, BuildHowToPlay);
    registry.Register(SettingsPopupPath, BuildSettings);
    registry.Register(AlertPopupPath, BuildAlert);
    registry.Register(ConfirmationPopupPath, BuildConfirmation);
    registry.Register(LoadingPopupPath, BuildLoading);
}

}  // namespace game
