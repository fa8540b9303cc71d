/*
 * Builds the level map's guided tour as UI objects under one template object and connects them to
 * a LevelSelectTutorialController. The template route enters the one-argument Build, which
 * searches the scene for the map's scroll view and achievements canvas and passes both to the
 * three-argument Build. That one creates the canvas, the backdrop, the cards and the buttons, and
 * hands the controller what it has to switch. Objects belonging to a step are created inactive, so
 * at first only the backdrop and the welcome box show. The level highlights follow their buttons
 * through FollowRect, since the map can scroll.
 */
#include "app/shell/onboarding/LevelSelectTutorial.h"

#include <string>
#include <string_view>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/onboarding/FollowRect.h"
#include "app/shell/onboarding/LevelSelectTutorialController.h"
#include "app/shell/onboarding/OnboardingParts.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

namespace shell {
namespace {

namespace parts = OnboardingParts;
using engine::Vec2;

// The alpha of 0.62 darkens the map but leaves it visible behind the tour.
constexpr engine::Color Dim{0.04f, 0.06f, 0.16f, 0.62f};
constexpr float RingSize = 200;
// The navigation bar's band at the bottom of the screen, which the tour leaves free.
constexpr float NavBarHeight = 140;

// A ring on the level's button with its line below it, across the screen; inactive until its
// step.
engine::SceneObject* LevelHighlight(const std::string& name, engine::RectTransform* root,
                                    engine::Transform* levelButtonsRoot, int level,
                                    const std::string& text) {
    // One parent over the whole screen lets the ring and its card be shown or hidden together
    // through the single object returned.
    auto* highlight = engine::UiBuilder::Stretch(engine::RectTransform::Create(name, root));
    // The button is found by name, so level 5 means "LevelButton5" and renaming the map's buttons
    // breaks the link. Without a content root or a matching button the target is null, and
    // FollowRect then leaves the ring and card where they were built.
    auto* button = levelButtonsRoot ? dynamic_cast<engine::RectTransform*>(levelButtonsRoot->Find(
                                          "LevelButton" + std::to_string(level)))
                                    : nullptr;
    engine::RectTransform* ring = parts::Box("Ring", highlight, {RingSize, RingSize});
    parts::Picture(ring, parts::Ring(static_cast<int>(RingSize)));
    ring->GetSceneObject()->AddComponent<FollowRect>()->target = button;

    engine::RectTransform* card = parts::Box("Card", highlight, {560, 170});
    parts::Card(card, {560, 170});
    parts::Text("Text", card, {510, 150}, {}, text, 30, parts::Ink);
    auto* below = card->GetSceneObject()->AddComponent<FollowRect>();
    below->target = button;
    // The card takes only its height from the button and keeps its own x, so a button near the
    // side of the map does not pull the 560-wide card sideways.
    below->followX = false;
    // Sets the card's centre 200 below the button's: 100 for the ring's radius and 100 more. Half
    // the card's height is 85, which leaves a gap of 15 between ring and card. Changing the card's
    // height changes that gap.
    below->offset = {0, -(RingSize / 2 + 100)};
    highlight->GetSceneObject()->SetActive(false);
    return highlight->GetSceneObject();
}

// The first object of that name at or below `object`, depth first, inactive ones included.
engine::SceneObject* FindByName(engine::SceneObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    engine::Transform* transform = object.GetTransform();
    // Children are searched in index order, so with duplicate names the earliest branch wins. An
    // object without children ends the recursion.
    for (int i = 0; i < transform->ChildCount(); ++i)
        if (engine::SceneObject* found =
                FindByName(*transform->GetChild(i)->GetSceneObject(), name))
            return found;
    return nullptr;
}

}  // namespace

void LevelSelectTutorial::Register(engine::TemplateRegistry& registry) {
    // A template hands over nothing but its object, hence the overload that finds the map's parts
    // by itself.
    registry.Register(LevelMapScene::TutorialTemplatePath,
                      [](engine::SceneObject& object) { Build(object); });
}

// Either part may stay null, because the scene, the name or the component is absent; the tour is
// built all the same.
void LevelSelectTutorial::Build(engine::SceneObject& object) {
    engine::ScrollRect* scroll = nullptr;
    engine::Canvas* achievements = nullptr;
    if (engine::Scene* scene = object.GetScene())
        for (engine::SceneObject* root : scene->GetRootObjects()) {
            // The tour's object can itself be one of the scene's roots; skipping it keeps its own
            // children out of the search.
            if (root == &object) continue;
            // Each root is searched only until its part has been found. A matching name without
            // the wanted component leaves the pointer null, so the next root is tried.
            if (!scroll)
                if (engine::SceneObject* found = FindByName(*root, ScrollViewName))
                    scroll = found->GetComponent<engine::ScrollRect>();
            if (!achievements)
                if (engine::SceneObject* found = FindByName(*root, AchievementsName))
                    achievements = found->GetComponent<engine::Canvas>();
        }
    Build(object, scroll, achievements);
}

LevelSelectTutorialController* LevelSelectTutorial::Build(engine::SceneObject& object,
                                                          engine::ScrollRect* levelScroll,
                                                          engine::Canvas* achievements) {
    // Must come first: the static_cast below is unchecked and relies on the object's transform
    // being a RectTransform by then.
    engine::UiBuilder::MakeScreenCanvas(object, SortingOrder);
    auto* root = static_cast<engine::RectTransform*>(object.GetTransform());
    auto* controller = object.AddComponent<LevelSelectTutorialController>();
    controller->levelScroll = levelScroll;
    controller->achievments = achievements;
    // The level buttons are looked up under the scroll view's content; without a scroll view both
    // highlights are built with no target.
    engine::Transform* levelButtonsRoot = levelScroll ? levelScroll->content.Get() : nullptr;

    // The backdrop keeps presses and drags off the map while the tour shows.
    auto* dim = engine::UiBuilder::Stretch(engine::RectTransform::Create("Backdrop", root));
    dim->GetSceneObject()->AddComponent<engine::Image>()->color = Dim;

    controller->regularLevel =
        LevelHighlight("RegularLevel", root, levelButtonsRoot, RegularLevel, RegularLevelText);
    controller->aiLevel =
        LevelHighlight("AiLevel", root, levelButtonsRoot, SigningLevel, SigningLevelText);

    engine::RectTransform* achievementsCard =
        parts::Box("AchievementsText", root, {600, 150}, {0, -210}, {0.5f, 1});
    parts::Card(achievementsCard, {600, 150});
    parts::Text("Text", achievementsCard, {550, 130}, {}, AchievementsText, 30, parts::Ink);
    achievementsCard->GetSceneObject()->SetActive(false);
    controller->achievmentsText = achievementsCard->GetSceneObject();

    engine::RectTransform* box = parts::Box("SkipBox", root, {620, 470}, {0, 40});
    parts::Card(box, {620, 470});
    parts::Text("Title", box, {560, 80}, {0, -70}, WelcomeTitle, 44, parts::Navy, true, {0.5f, 1});
    parts::Text("Text", box, {540, 130}, {0, -185}, WelcomeText, 32, parts::Ink, false, {0.5f, 1});
    parts::Button("ShowMeButton", box, {380, 96}, {0, 150}, {0.5f, 0}, "Show me", parts::Green, 40,
                  parts::Bound(controller, &LevelSelectTutorialController::ResetTutorial));
    controller->skipBox = box->GetSceneObject();
    controller->skipButton =
        parts::Button("SkipButton", box, {300, 76}, {0, 60}, {0.5f, 0}, "Skip the tour",
                      parts::Grey, 30,
                      parts::Bound(controller, &LevelSelectTutorialController::CloseTutorial))
            ->GetSceneObject();

    // Both heights start from the bar's 140 units: the dots sit at 140 + 170 = 310 and the next
    // button at 140 + 80 = 220, so the two stay clear of the bar and of each other if its height
    // changes.
    engine::RectTransform* dots =
        parts::Box("StepDots", root, {160, 40}, {0, NavBarHeight + 170}, {0.5f, 0});
    auto* row = dots->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 18;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // With size control and forced expansion off, the dots keep their own size and sit centred 18
    // units apart instead of being stretched across the row.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // The first dot starts lit: the tour opens on the first step, and starting it over leaves the
    // dots as they are.
    for (int i = 1; i <= 3; ++i)
        controller->swapperList.emplace_back(
            parts::Dot("StepDot" + std::to_string(i), dots, i == 1));
    dots->GetSceneObject()->SetActive(false);

    controller->continueButton =
        parts::Button("NextButton", root, {300, 100}, {0, NavBarHeight + 80}, {0.5f, 0}, "Next",
                      parts::Orange, 42,
                      parts::Bound(controller, &LevelSelectTutorialController::ProgressTutorial))
            ->GetSceneObject();
    // Inactive like the dots, so the tour cannot be stepped on while the welcome box first waits
    // for a choice.
    controller->continueButton->SetActive(false);
    return controller;
}

}  // namespace shell
