/*
 * Registers the onboarding scene's builder and builds its whole object tree in code. Build lays
 * down the backdrop, then a scroll view with its controller, then the pages inside the content,
 * and last the fixed buttons. Page gives each page its slot and title, and the page functions fill
 * it. Buttons reach their controllers through Bound callables, so a controller has to exist before
 * the buttons that use it.
 */
#include "app/shell/onboarding/OnboardingScene.h"

#include <string>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/scenes/GameSprites.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/onboarding/HowToPlayController.h"
#include "app/shell/onboarding/InteractableLook.h"
#include "app/shell/onboarding/OnboardingController.h"
#include "app/shell/onboarding/OnboardingParts.h"
#include "app/shell/onboarding/ShowWhilePlaying.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/storage/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

namespace shell {
namespace {

namespace parts = OnboardingParts;
using engine::RectTransform;
using engine::Vec2;

constexpr engine::Color Screen = engine::Color::FromRGBA8(30, 26, 48);
// White at 35% opacity, laid over the background picture to lighten it behind the text.
constexpr engine::Color Veil{1, 1, 1, 0.35f};
// The band at the bottom with the page buttons.
constexpr float BottomBar = 170;
// Leaves 40 on each side of a page on the 720-wide reference canvas.
constexpr float CardWidth = 640;

// A page of the pager: the page's share of the content, with its title at the top.
RectTransform* Page(RectTransform* content, int index, const std::string& name,
                    const std::string& title) {
    auto* page = RectTransform::Create(name, content);
    // Pages are placed by anchors alone: with four pages, index 1 spans 0.25 to 0.5 of the
    // content. The zero size delta below makes the page fill exactly that share, so it follows the
    // viewport's width.
    const float share = 1.0f / OnboardingScene::PageCount;
    page->SetAnchors({index * share, 0}, {(index + 1) * share, 1});
    page->SetPivot({0.5f, 0.5f});
    page->SetSizeDelta({0, 0});
    page->SetAnchoredPosition({0, 0});
    parts::Text("Title", page, {600, 90}, {0, -130}, title, 50, parts::Navy, true, {0.5f, 1});
    return page;
}

engine::Image* Mascot(RectTransform* page, Vec2 size, Vec2 offset) {
    auto* image = parts::Picture(parts::Box("Mascot", page, size, offset),
                                 game::GameSprites::Get("Sprites/Mascot/Fox"));
    // The fox keeps its proportions inside the box, whatever the sprite's own shape is.
    image->preserveAspect = true;
    return image;
}

// The fox spans 0 to 340 above the page's centre and the card 40 to 340 below it, which leaves a
// gap of 40 between them.
void WelcomePage(RectTransform* content) {
    RectTransform* page = Page(content, 0, "WelcomePage", "Welcome to Zanth!");
    Mascot(page, {340, 340}, {0, 170});
    RectTransform* card = parts::Box("Card", page, {CardWidth, 300}, {0, -190});
    parts::Card(card, {CardWidth, 300});
    parts::Text("Text", card, {580, 260}, {},
                "Pop bubbles and learn sign language. Every colour on the board stands for a "
                "sign, and the signs you learn stay with you.",
                34, parts::Ink);
}

// A how-to-play pager on its page: one video page per clip stacked in the screen (each shown
// while it plays, its caption below the picture), the previous and next buttons around the
// dots, the skip button and the continue button.
template <size_t N>
HowToPlayController* HowToPlayPage(RectTransform* content, int index, const std::string& name,
                                   const std::string& title,
                                   const std::array<const char*, N>& clipPaths,
                                   const std::array<const char*, N>& captions, int level) {
    // Clips and captions share the length N, so a list with a missing caption does not compile.
    // The controller sits on the page object and is made first, since the buttons below bind to
    // it.
    RectTransform* page = Page(content, index, name, title);
    auto* controller = page->GetSceneObject()->AddComponent<HowToPlayController>();
    controller->level = level;

    RectTransform* card = parts::Box("Card", page, {CardWidth, 840}, {0, -55});
    parts::Card(card, {CardWidth, 840});
    RectTransform* screen = parts::Box("Screen", card, {440, 440}, {0, -240}, {0.5f, 1});
    // No sprite, just a dark square that stays visible behind the videos. It runs from 20 to 460
    // below the card's top.
    parts::Picture(screen, nullptr)->color = Screen;
    for (size_t i = 0; i < N; ++i) {
        RectTransform* videoPage =
            parts::Box("Video" + std::to_string(i + 1), card, {560, 600}, {0, -290}, {0.5f, 1});
        // The video pages lie on top of one another in the same place, so none of them may catch
        // presses. The group is also what ShowWhilePlaying is given to work on.
        auto* group = videoPage->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        group->blocksRaycasts = false;
        // The picture's centre falls 290 - 50 = 240 below the card's top, the same as the
        // screen's, so the 420 square leaves a dark rim of 10 all round.
        RectTransform* pictureRect = parts::Box("Picture", videoPage, {420, 420}, {0, 50});
        auto* player = pictureRect->GetSceneObject()->AddComponent<engine::VideoPlayer>();
        // A page shows while its player plays, so players starting by themselves would show all
        // the stacked pages at once. Starting a clip is left to the controller.
        player->playOnAwake = false;
        player->isLooping = true;
        auto* picture = pictureRect->GetSceneObject()->AddComponent<engine::RawImage>();
        picture->raycastTarget = false;
        picture->ShowVideo(player);
        parts::Text("Caption", videoPage, {560, 90}, {0, -230}, captions[i], 30, parts::Ink);
        auto* show = videoPage->GetSceneObject()->AddComponent<ShowWhilePlaying>();
        show->player = player;
        show->group = group;

        // Clips, videos and, further down, dots are added in the same order, so one index means
        // the same video in all three lists. Keep them in step when changing this loop.
        controller->clips.push_back(engine::Resources::Load<engine::VideoClip>(clipPaths[i]));
        controller->videos.emplace_back(player);
    }

    // The row is 300 wide and centred between the two arrow buttons, whose inner edges lie 185
    // from the middle. Up to six dots fit: 6 * 32 + 5 * 18 = 282.
    RectTransform* dots = parts::Box("Dots", card, {300, 40}, {0, 220}, {0.5f, 0});
    auto* row = dots->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 18;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout group only positions the dots. If it controlled or expanded their size, they
    // would lose their 32 x 32 shape.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    for (size_t i = 0; i < N; ++i)
        controller->dots.emplace_back(
            parts::Dot("Dot" + std::to_string(i + 1), dots, i == 0)->GetSceneObject());
    parts::Button("PreviousVideoButton", card, {90, 90}, {-230, 220}, {0.5f, 0}, "<", parts::Orange,
                  44, parts::Bound(controller, &HowToPlayController::RegressVideo));
    parts::Button("NextVideoButton", card, {90, 90}, {230, 220}, {0.5f, 0}, ">", parts::Orange, 44,
                  parts::Bound(controller, &HowToPlayController::ProgressVideo));

    // The controller keeps the skip and continue buttons as scene objects, not as button
    // components. The skip button ends at -50 and the play button starts at -40, so they sit side
    // by side with a gap of 10.
    controller->skipButton =
        parts::Button("SkipVideosButton", card, {200, 80}, {-150, 90}, {0.5f, 0}, "Skip clips",
                      parts::Grey, 28,
                      parts::Bound(controller, &HowToPlayController::SkipToLastVideo))
            ->GetSceneObject();
    game::AnimatedButton* play =
        parts::Button("PlayLevelButton", card, {300, 96}, {110, 90}, {0.5f, 0},
                      "Play level " + std::to_string(level), parts::Green, 36,
                      parts::Bound(controller, &HowToPlayController::OnContinueButtonPressed));
    // The look component works from the button and a canvas group on the same object, so both
    // references are set here as soon as it is added.
    auto* look = play->GetSceneObject()->AddComponent<InteractableLook>();
    look->button = play;
    look->group = play->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    controller->continueButton = play->GetSceneObject();
    return controller;
}

// Takes the pager's controller because its two exits leave the scene, unlike the how-to-play
// pages, which bring their own controller. Index 3 is the last slot of four.
void ReadyPage(RectTransform* content, OnboardingController* controller) {
    RectTransform* page = Page(content, 3, "ReadyPage", "You're ready!");
    Mascot(page, {300, 300}, {0, 200});
    parts::Text("Text", page, {600, 140}, {0, -20},
                "Start with level 1, or look around the main menu first.", 36, parts::Navy);
    parts::Button("HowToPlayButton", page, {440, 120}, {0, -180}, {0.5f, 0.5f}, "Play level 1",
                  parts::Green, 48,
                  parts::Bound(controller, &OnboardingController::NavigateToHowToPlay));
    parts::Button("MainMenuButton", page, {440, 110}, {0, -330}, {0.5f, 0.5f}, "Go to the menu",
                  parts::Blue, 42,
                  parts::Bound(controller, &OnboardingController::NavigateToMainMenu));
}

}  // namespace

void OnboardingScene::Register(engine::Engine& engine) {
    engine.Scenes().Register(SceneNames::Onboarding, Build);
}

// Siblings are created from back to front: background, veil, pager, then the fixed buttons.
void OnboardingScene::Build(engine::Scene& scene) {
    engine::SceneObject* canvasObject = scene.CreateObject("OnboardingCanvas");
    engine::UiBuilder::MakeScreenCanvas(*canvasObject, 0);
    auto* root = static_cast<RectTransform*>(canvasObject->GetTransform());

    auto* background = engine::UiBuilder::Stretch(RectTransform::Create("Background", root));
    parts::Picture(background, game::GameSprites::Get("Sprites/Backgrounds/Meadow"));
    auto* veil = engine::UiBuilder::Stretch(RectTransform::Create("Veil", root));
    parts::Picture(veil, nullptr)->color = Veil;

    // The pager: a masked viewport over content four viewports wide.
    auto* pager =
        engine::UiBuilder::Stretch(RectTransform::Create("Pager", root), 0, 0, 0, BottomBar);
    auto* scroll = pager->GetSceneObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::MovementType::Clamped;
    // With inertia off the scroll view does not drift on after a drag, so it adds no motion of its
    // own to OnboardingController's smoothing.
    scroll->inertia = false;
    auto* viewport = engine::UiBuilder::Stretch(RectTransform::Create("Viewport", pager));
    viewport->GetSceneObject()->AddComponent<engine::RectMask2D>();
    // Invisible, but it takes input, so a drag that starts on an empty part of a page still has
    // something to land on inside the scroll view.
    parts::Picture(viewport, nullptr, true)->color = engine::Color::Clear();
    auto* content = RectTransform::Create("Content", viewport);
    // An anchor maximum above 1 makes the content several viewports wide at any screen size. With
    // the pivot on the left edge, position 0 shows the first page.
    content->SetAnchors({0, 0}, {static_cast<float>(PageCount), 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    // Viewport and content must be set before OnboardingController is added, because its Awake
    // copies both once. Without the content its page step would be 1, and one press would jump to
    // the far end.
    scroll->viewport = viewport;
    scroll->content = content;
    auto* controller = pager->GetSceneObject()->AddComponent<OnboardingController>();

    WelcomePage(content);
    // The last argument is the level the page's play button names and its controller is given: 1
    // for the bubble clips, 2 for the signing clips.
    HowToPlayPage(content, 1, "HowToPlayPage", "How to play", RegularClips, RegularCaptions, 1);
    HowToPlayPage(content, 2, "HowToSignPage", "Signing levels", SigningClips, SigningCaptions, 2);
    ReadyPage(content, controller);

    // These buttons hang from the root, not the pager, so they stay in place while pages slide.
    // Their centre is 85 up, half the bottom band, which leaves 30 above and below a 110-high
    // button.
    parts::Button("PageLeftButton", root, {110, 110}, {90, BottomBar / 2}, {0, 0}, "<",
                  parts::Purple, 56, parts::Bound(controller, &OnboardingController::ScrollLeft));
    parts::Button("PageRightButton", root, {110, 110}, {-90, BottomBar / 2}, {1, 0}, ">",
                  parts::Purple, 56, parts::Bound(controller, &OnboardingController::ScrollRight));
    // Offers the same exit as the last page's menu button, but from any page. It sits 20 from the
    // right edge and 12 from the top.
    parts::Button("SkipButton", root, {150, 64}, {-95, -44}, {1, 1}, "Skip", parts::Grey, 30,
                  parts::Bound(controller, &OnboardingController::NavigateToMainMenu));
}

}  // namespace shell
