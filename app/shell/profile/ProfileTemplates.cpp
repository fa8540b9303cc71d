/*
 * Builds the level map's profile as two canvases under one object: the panel with its
 * ProfileController, then the header, whose button and counts are tied to that controller. The
 * helpers hand their labels, dots and back-key target to the controller, which fills or switches
 * them at run time. Opening and closing go through animator triggers; the animator fades and
 * scales the panel, and FadedPanelInput turns the alpha into whether touches are taken. Sections
 * sit at fixed distances from the panel's top, so making one taller means moving those below it.
 */
#include "app/shell/profile/ProfileTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "app/dictionary/views/DictionaryTemplates.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/profile/FadedPanelInput.h"
#include "app/shell/profile/LearnedSignsBanner.h"
#include "app/shell/profile/ProfileController.h"
#include "app/shell/profile/ShellIcons.h"
#include "app/shell/profile/ShellLook.h"
#include "app/shell/profile/SignOfTheDayController.h"
#include "app/shell/widgets/EndlessScrollView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

namespace shell {
namespace {

namespace look = ShellLook;
using engine::Color;
using engine::RectTransform;
using engine::UiBuilder;

// The controller is made on first use and shared by later panels, const so that none can change it
// for another. In each state the first list of keys is the scale and the second the alpha: opening
// grows from 0.96 to 1 while fading in, and closing runs the reverse.
std::shared_ptr<const engine::AnimatorController> PanelAnimations() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState(ProfileTemplates::HiddenState, 1, /*loop=*/true, {{0, 1}}, {{0, 0}});
        c->AddState(ProfileTemplates::OpeningState, ProfileTemplates::OpenSeconds, false,
                    {{0, 0.96f}, {1, 1}}, {{0, 0}, {1, 1}});
        c->AddState(ProfileTemplates::ShownState, 1, /*loop=*/true, {{0, 1}}, {{0, 1}});
        c->AddState(ProfileTemplates::ClosingState, ProfileTemplates::CloseSeconds, false,
                    {{0, 1}, {1, 0.96f}}, {{0, 1}, {1, 0}});
        // Triggers from any state let the panel be closed while it is still opening, or opened
        // again while it closes.
        c->AddAnyStateTrigger(ProfileController::OpenTrigger, ProfileTemplates::OpeningState);
        c->AddAnyStateTrigger(ProfileController::CloseTrigger, ProfileTemplates::ClosingState);
        // The two timed states do not loop; when they end they hand over to the looping states
        // that hold the panel shown or hidden.
        c->AddExitTransition(ProfileTemplates::OpeningState, ProfileTemplates::ShownState);
        c->AddExitTransition(ProfileTemplates::ClosingState, ProfileTemplates::HiddenState);
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

// A flame whose sprite lights while the streak runs, with the streak's count on it.
engine::Label* StreakFlame(const std::string& name, engine::Transform* parent, float size,
                           engine::Vec2 offset, int fontSize) {
    auto* flame = UiBuilder::PlacedFromTopLeft(name, parent, {size, size}, offset);
    auto* image = flame->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = ShellIcons::Flame(look::Idle);
    image->raycastTarget = false;
    auto* swapper = flame->GetSceneObject()->AddComponent<game::SpriteSwapper>();
    swapper->enabledSprite = ShellIcons::Flame(look::Streak);
    swapper->disabledSprite = image->sprite;
    // The count is the flame's own child (the profile lights the flame through the label's
    // parent) and sits in the flame's round body.
    auto* place = RectTransform::Create("Count", flame);
    // The count spans the flame's full width and the lowest 62% of its height, about 77 units on
    // the 124-unit flame.
    place->SetAnchors({0, 0}, {1, 0.62f});
    place->SetOffsetMin({0, 0});
    place->SetOffsetMax({0, 0});
    auto* label = place->GetSceneObject()->AddComponent<engine::Label>();
    label->text = "0";
    label->fontSize = fontSize;
    label->bold = true;
    label->color = look::Ink;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// The header's labels are written straight into the profile without a check, so the panel that
// owns it must already be built. The button keeps a Ref instead and checks it at each press.
void BuildHeader(engine::SceneObject& object, engine::Ref<ProfileController> profile) {
    UiBuilder::MakeScreenCanvas(object, ProfileTemplates::HeaderSortingOrder);
    auto* root = RectTransform::Ensure(&object);

    auto* bar = UiBuilder::PlacedFromTopLeft("HeaderBar", root, {380, 88}, {24, 16});
    auto* barImage = bar->GetSceneObject()->AddComponent<engine::Image>();
    barImage->sprite = ShellIcons::Pill(Color(1, 1, 1, 0.92f), 380, 88);

    engine::Button* open = look::IconButton(
        "ProfileButton", bar, ShellIcons::Person(look::Card, look::Accent), 72, {8, 8});
    open->onClick.Subscribe([profile] {
        if (profile) profile->ShowProfile();
    });

    profile->levelCompleteStreakText2 = StreakFlame("HeaderStreak", bar, 74, {90, 6}, 30);

    auto* learned = UiBuilder::PlacedFromTopLeft("HeaderSignsLearned", bar, {186, 88}, {180, 0});
    auto* count = UiBuilder::PlacedFromTopLeft("Count", learned, {186, 50}, {0, 6});
    profile->headerSignsLearnedText = look::AddLeftLabel(count, "0", 36, look::Ink, true);
    auto* caption = UiBuilder::PlacedFromTopLeft("Caption", learned, {186, 30}, {0, 54});
    look::AddLeftLabel(caption, "signs learned", 22, look::Muted);
}

void BuildStreakCard(RectTransform* panel, ProfileController* profile) {
    auto* card = look::AddCard("StreakCard", panel, 140, 300, look::Card);
    profile->levelCompletionStreakText = StreakFlame("Streak", card, 124, {24, 20}, 50);
    auto* title = UiBuilder::PlacedFromTopLeft("StreakTitle", card, {480, 60}, {170, 34});
    look::AddLeftLabel(title, "day streak", 44, look::Ink, true);
    auto* hint = UiBuilder::PlacedFromTopLeft("StreakHint", card, {480, 40}, {170, 96});
    look::AddLeftLabel(hint, "Win a level every day to keep it going", 24, look::Muted);

    static constexpr std::array<const char*, 7> Days = {"M", "T", "W", "T", "F", "S", "S"};
    constexpr float Column = 96;
    for (size_t i = 0; i < Days.size(); ++i) {
        // Each dot sits in the middle of its column: the third column starts at 192, so its dot
        // runs from 216 to 264.
        const float x = Column * static_cast<float>(i);
        auto* dot = UiBuilder::PlacedFromTopLeft("Day" + std::to_string(i + 1), card, {48, 48},
                                                 {x + (Column - 48) / 2, 176});
        auto* image = dot->GetSceneObject()->AddComponent<engine::Image>();
        image->sprite = ShellIcons::Disc(look::Idle);
        image->raycastTarget = false;
        auto* swapper = dot->GetSceneObject()->AddComponent<game::SpriteSwapper>();
        swapper->enabledSprite = ShellIcons::Disc(look::Streak);
        swapper->disabledSprite = image->sprite;
        // The order counts: the controller takes index 0 as Monday, so the dots must be added in
        // the order of Days.
        profile->streakSpriteSwappers.emplace_back(swapper);
        auto* letter = UiBuilder::PlacedFromTopLeft("Letter", card, {Column, 40}, {x, 232});
        UiBuilder::AddLabel(letter, Days[i], 26, look::Muted, true);
    }
}

// A card of one number with its caption under it.
engine::Label* StatCard(const std::string& name, RectTransform* panel, const std::string& caption,
                        float left, float right) {
    // The card lies from 460 to 640 units below the panel's top and spans the given fractions of
    // its width. An edge at the panel's side gets a margin of 24 and an inner edge 12, which
    // leaves 24 between two cards: on a panel 720 wide they run from 24 to 348 and from 372 to
    // 696.
    auto* card = RectTransform::Create(name, panel);
    card->SetAnchors({left, 1}, {right, 1});
    card->SetPivot({0.5f, 1});
    card->SetOffsetMin({left == 0 ? 24.0f : 12.0f, -640});
    card->SetOffsetMax({right == 1 ? -24.0f : -12.0f, -460});
    card->GetSceneObject()->AddComponent<engine::Image>()->color = look::Card;
    auto* number = UiBuilder::TopBand("Number", card, 24, 84);
    engine::Label* label = UiBuilder::AddLabel(number, "0", 64, look::Accent, true);
    auto* under = UiBuilder::TopBand("Caption", card, 112, 44);
    UiBuilder::AddLabel(under, caption, 28, look::Muted);
    return label;
}

void BuildSignOfTheDay(RectTransform* panel, ProfileController* profile) {
    auto* card = look::AddCard("SignOfTheDay", panel, 660, 200, look::Accent);
    auto* caption = UiBuilder::PlacedFromTopLeft("Caption", card, {420, 44}, {32, 30});
    look::AddLeftLabel(caption, "Sign of the day", 28, look::AccentSoft, true);
    auto* word = UiBuilder::PlacedFromTopLeft("Word", card, {420, 90}, {32, 80});
    profile->signOfTheDayText = look::AddLeftLabel(word, "", 52, look::Card, true);
    // Keeps a long word on one line instead of letting it break out of its 90-unit band.
    profile->signOfTheDayText->wrap = false;

    auto* controller = card->GetSceneObject()->AddComponent<SignOfTheDayController>();
    // The sign card's template is looked up once, here, so it has to be registered before the
    // profile is built.
    controller->signPrefab =
        engine::Engine::Current().Templates().Find(dictionary::DictionaryTemplates::SignCanvasPath);
    auto* watch = RectTransform::Create("WatchButton", card);
    watch->SetAnchors({1, 0.5f}, {1, 0.5f});
    watch->SetPivot({1, 0.5f});
    watch->SetSizeDelta({180, 84});
    watch->SetAnchoredPosition({-32, 0});
    auto* image = watch->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = ShellIcons::Pill(look::Card, 180, 84);
    auto* button = watch->GetSceneObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    UiBuilder::AddLabel(watch, "Watch", 34, look::Accent, true);
    const engine::Ref<SignOfTheDayController> target(controller);
    button->onClick.Subscribe([target] {
        if (target) (void)target->SpawnPrefab();
    });
}

void BuildLearnedRow(RectTransform* panel) {
    auto* caption = UiBuilder::TopBand("LearnedCaption", panel, 884, 48, 32);
    look::AddLeftLabel(caption, "Your signs", 32, look::Ink, true);

    auto* area = UiBuilder::TopBand("LearnedSigns", panel, 944, 84, 0);
    engine::SceneObject* object = area->GetSceneObject();
    // The scroll view, the endless scroll and the banner share one object, because the banner
    // finds the other two through its own.
    auto* scroll = object->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    auto* viewport = UiBuilder::Stretch(RectTransform::Create("Viewport", area));
    viewport->GetSceneObject()->AddComponent<engine::RectMask2D>();
    // The clear image gives a drag something to land on, since the chips' pills take no raycasts.
    viewport->GetSceneObject()->AddComponent<engine::Image>()->color = Color::Clear();
    auto* content = RectTransform::Create("Content", viewport);
    // Both horizontal anchors are at the left edge, so the size's x is the width itself: 0 here,
    // until the banner sets it to the length of its row. The height follows the viewport.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->viewport = viewport;
    scroll->content = content;

    auto* endless = object->AddComponent<EndlessScrollView>();
    endless->scrollDirection = ScrollDirection::Horizontal;
    endless->autoScrollSpeed = 40;
    endless->pauseDuration = 2;
    object->AddComponent<LearnedSignsBanner>();
}

void BuildPanel(engine::SceneObject& object, ProfileController*& created) {
    UiBuilder::MakeScreenCanvas(object, ProfileTemplates::PanelSortingOrder);
    auto* root = RectTransform::Ensure(&object);

    // The animated part is a child: the canvas's own scale belongs to its scaler. It covers the
    // whole screen, the navigation bar included, so that its backdrop fades with it.
    auto* panel = UiBuilder::Stretch(RectTransform::Create("ProfilePanel", root));
    engine::SceneObject* panelObject = panel->GetSceneObject();
    // The group comes first so that the animator fades it, not an image.
    auto* group = panelObject->AddComponent<engine::CanvasGroup>();
    // The same values FadedPanelInput gives a hidden panel, set by hand so that it is neither seen
    // nor touched before that component and the animator first run.
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    group->interactable = false;
    panelObject->AddComponent<engine::Animator>()->controller = PanelAnimations();
    panelObject->AddComponent<FadedPanelInput>();
    // Has to be on the animator's object, since its Start looks the animator up there.
    auto* profile = panelObject->AddComponent<ProfileController>();
    created = profile;

    auto* backdrop = UiBuilder::Stretch(RectTransform::Create("Backdrop", panel));
    backdrop->GetSceneObject()->AddComponent<engine::Image>()->color = look::Backdrop;
    // The paper stops above the navigation bar, so only the backdrop covers the bar.
    auto* background =
        UiBuilder::Stretch(RectTransform::Create("Background", panel), 0, 0, 0, look::NavBarHeight);
    background->GetSceneObject()->AddComponent<engine::Image>()->color = look::Paper;

    // The back key and the close button both go through this reference to HideProfile, so either
    // way out plays the closing state and switches the back key off.
    const engine::Ref<ProfileController> ref(profile);
    // Switched on while the panel is open, so the back key reaches it in the order it opened.
    auto* backKey = panelObject->AddComponent<engine::BackKeyTarget>();
    backKey->onBack = [ref] {
        if (!ref) return false;
        ref->HideProfile();
        return true;
    };
    // Matches the hidden start; from here on ShowProfile and HideProfile switch it.
    backKey->SetEnabled(false);
    profile->backKey = backKey;
    look::TitleRow(panel, "Profile", [ref] {
        if (ref) ref->HideProfile();
    });
    BuildStreakCard(panel, profile);
    profile->signsLearnedText = StatCard("SignsLearned", panel, "Signs learned", 0, 0.5f);
    profile->bubblesPoppedText = StatCard("BubblesPopped", panel, "Bubbles popped", 0.5f, 1);
    BuildSignOfTheDay(panel, profile);
    BuildLearnedRow(panel);
}

}  // namespace

void ProfileTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(LevelMapScene::ProfileTemplatePath, Build);
}

void ProfileTemplates::Build(engine::SceneObject& object) {
    ProfileController* profile = nullptr;
    // The panel has to come first: building it sets profile, which the header then uses. Which
    // canvas is drawn on top is left to their sorting orders, not to this order.
    BuildPanel(*engine::SceneObject::Create("ProfileCanvas", object.GetTransform()), profile);
    BuildHeader(*engine::SceneObject::Create("Achievements", object.GetTransform()),
                engine::Ref<ProfileController>(profile));
}

}  // namespace shell
