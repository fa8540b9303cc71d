/*
 * Builds the tab's reusable objects in code. Each builder lays out its rectangles, then adds the
 * behaviour component, points its fields at the parts just made and, where there are buttons,
 * subscribes them to its methods. Templates refer to one another by path through Find: a book
 * button holds the phrase canvas and the alert, and the phrase canvas holds the phrase button.
 * Titles, authors, covers and messages are left empty here, so a fresh copy shows placeholders of
 * layout and no book data.
 */
#include "app/stories/shelf/StoriesTemplates.h"

#include "app/game/common/SpriteSwapper.h"
#include "app/stories/shelf/BookButton.h"
#include "app/stories/shelf/LockedBookAlert.h"
#include "app/stories/shelf/PhraseButton.h"
#include "app/stories/shelf/PhraseList.h"
#include "app/stories/shelf/StoryParts.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace stories {
namespace {

namespace parts = StoryParts;

engine::TemplateRef Find(const char* path) {
    return engine::Engine::Current().Templates().Find(path);
}

// The back key closes what `close` closes; one press closes only the topmost thing open.
template <class T>
void CloseOnBack(engine::SceneObject& object, T* closable, void (T::*close)()) {
    // Held as a Ref because the callback may outlive the component; it then returns false, as
    // nothing was closed, while true reports the press as used.
    engine::Ref<T> target = closable;
    object.AddComponent<engine::BackKeyTarget>()->onBack = [target, close] {
        if (!target) return false;
        (target.Get()->*close)();
        return true;
    };
}

// Stacks the card downwards within 470 units: cover from 16 to 276, title from 286 to 350, author
// from 352 to 388, progress bar from 410 to 430. Moving one part means checking the next one's
// offset.
void BuildBookButton(engine::SceneObject& object) {
    auto* rect = engine::RectTransform::Ensure(&object);
    rect->SetSizeDelta({320, 470});
    // The whole card is the button; its own caption stays empty because the texts get labels with
    // places of their own.
    engine::Button* click = parts::MakeButton(rect, "", parts::Card, parts::Ink, 28);

    // Centred by its offset: 60 + 200 + 60 = 320, the width of the card.
    auto* cover = parts::Placed("Cover", rect, {200, 260}, {60, 16});
    auto* coverImage = cover->GetSceneObject()->AddComponent<engine::Image>();
    coverImage->preserveAspect = true;
    // Lets a press on the cover reach the card's button beneath it.
    coverImage->raycastTarget = false;

    engine::Label* title =
        parts::AddLabel(parts::TopBand("Title", rect, 286, 64, 12), "", 28, parts::Ink, true);
    engine::Label* author =
        parts::AddLabel(parts::TopBand("Author", rect, 352, 36, 12), "", 22, parts::Muted);
    auto* bar = parts::TopBand("ProgressBar", rect, 410, 20, 32);
    engine::Image* fill = parts::MakeProgressBar(bar);

    // Created after the other parts so that it is drawn over them. The lock caption is its child,
    // so hiding the filter hides both.
    auto* gray = parts::Stretch(engine::RectTransform::Create("GrayFilter", rect));
    auto* shade = gray->GetSceneObject()->AddComponent<engine::Image>();
    shade->color = engine::Color(0.35f, 0.35f, 0.38f, 0.6f);
    shade->raycastTarget = false;
    // Spans 400 to 448 and so lies across the progress bar at 410 to 430.
    auto* lock = parts::TopBand("Locked", gray, 400, 48, 40);
    lock->GetSceneObject()->AddComponent<engine::Image>()->color = parts::Ink;
    parts::AddLabel(lock, "Locked", 26, parts::Card, true);

    auto* button = object.AddComponent<BookButton>();
    button->titleText = title;
    button->authorText = author;
    button->coverImage = coverImage;
    // This object carries the track and has the fill as its child, so switching it off hides the
    // bar as a whole; the field below it reaches the fill alone.
    button->progressBar = bar->GetSceneObject();
    button->progressFillAmount = fill;
    button->grayFilter = gray->GetSceneObject();
    // These are templates to copy later; building a book button creates neither canvas.
    button->phraseCanvas = Find(StoriesTemplates::PhraseCanvasPath);
    button->lockedAlert = Find(StoriesTemplates::LockedAlertPath);
    engine::Ref<BookButton> target = button;
    click->onClick.Subscribe([target] {
        if (target) target->OnBookButtonClicked();
    });
}

void BuildPhraseButton(engine::SceneObject& object) {
    auto* rect = engine::RectTransform::Ensure(&object);
    // The width is the 720 units of the screen less the list's side padding of 2 x 32.
    rect->SetSizeDelta({656, 96});
    // Tells the list's column how high the row is, since that column does not stretch its
    // children.
    object.AddComponent<engine::LayoutElement>()->preferredHeight = 96;
    auto* image = object.AddComponent<engine::Image>();
    image->raycastTarget = false;
    auto* swapper = object.AddComponent<game::SpriteSwapper>();
    swapper->enabledSprite = engine::Sprite::Solid(parts::AccentSoft);
    swapper->disabledSprite = engine::Sprite::Solid(engine::Color::FromRGBA8(244, 242, 240));
    // Both sprites are assigned before the state is chosen, so the swapper already has the one it
    // needs; a new row starts out disabled.
    swapper->SetEnabled(false);
    engine::Label* label = parts::AddLabel(rect, "", 32, parts::Ink);
    parts::Stretch(label->GetRectTransform(), 28, 28, 0, 0);
    label->alignment = engine::TextAnchor::MiddleLeft;

    auto* button = object.AddComponent<PhraseButton>();
    button->phraseTextComponent = label;
    button->spriteSwapper = swapper;
}

// Places the cover at the left, from 24 to 174, and starts the title, author, bar and read button
// in a column at 196. The read button ends at 296 + 76 = 372, and the scrolling list begins at
// 396.
void BuildPhraseCanvas(engine::SceneObject& object) {
    parts::MakeScreenCanvas(object, StoriesTemplates::PhraseCanvasOrder);
    auto* root = engine::RectTransform::Ensure(&object);
    // The backdrop covers the shelf and takes the presses meant for it.
    object.AddComponent<engine::Image>()->color = parts::Paper;

    auto* cover = parts::Placed("Cover", root, {150, 195}, {24, 110});
    auto* coverImage = cover->GetSceneObject()->AddComponent<engine::Image>();
    coverImage->preserveAspect = true;
    engine::Label* title = parts::AddLabel(parts::Placed("Title", root, {400, 70}, {196, 110}), "",
                                           40, parts::Ink, true);
    title->alignment = engine::TextAnchor::MiddleLeft;
    engine::Label* author =
        parts::AddLabel(parts::Placed("Author", root, {500, 44}, {196, 184}), "", 28, parts::Muted);
    author->alignment = engine::TextAnchor::MiddleLeft;
    engine::Image* fill =
        parts::MakeProgressBar(parts::Placed("ProgressBar", root, {380, 24}, {196, 252}));
    // Level with the bar to its left: 242 + 22 and 252 + 12 both put the middle at 264.
    engine::Label* percent = parts::AddLabel(
        parts::Placed("Percentage", root, {110, 44}, {590, 242}), "", 30, parts::Ink, true);
    engine::Button* read =
        parts::MakeButton(parts::Placed("ReadButton", root, {500, 76}, {196, 296}), "Read",
                          parts::Accent, parts::Card, 34);

    // Drawn over the navigation bar, the list runs to the bottom of the screen.
    auto* area = parts::Stretch(engine::RectTransform::Create("Scroll", root), 0, 0, 396, 24);
    engine::RectTransform* content = parts::AddScrollView(area);
    auto* column = content->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 12;
    column->padding = {32, 32, 16, 16};
    // Keeps each row at its preferred height; with few phrases the rows would otherwise be spread
    // over the free space.
    column->childForceExpandHeight = false;

    auto* close = engine::RectTransform::Create("CloseButton", root);
    // Anchors and pivot share the top right corner, so the button stays 16 units from both edges
    // on a screen of any shape. It ends at 16 + 88 = 104, just above the title at 110.
    close->SetAnchors({1, 1}, {1, 1});
    close->SetPivot({1, 1});
    close->SetSizeDelta({88, 88});
    close->SetAnchoredPosition({-16, -16});
    engine::Button* closeButton = parts::MakeButton(close, "X", parts::AccentSoft, parts::Ink, 40);

    auto* list = object.AddComponent<PhraseList>();
    list->titleText = title;
    list->authorText = author;
    list->percentageText = percent;
    list->coverImage = coverImage;
    list->progressFillAmount = fill;
    // The rows are copied from this template into the scroll view's content, whose column then
    // stacks them.
    list->phraseButtonPrefab = Find(StoriesTemplates::PhraseButtonPath);
    list->phraseButtonContainer = content;
    engine::Ref<PhraseList> target = list;
    closeButton->onClick.Subscribe([target] {
        if (target) target->ClosePhraseList();
    });
    read->onClick.Subscribe([target] {
        if (target) target->ReadBook();
    });
    // The back key takes the same path as the X button, so closing behaves alike either way.
    CloseOnBack(object, list, &PhraseList::ClosePhraseList);
}

// Centres a card of 600 x 340 on the dimmed screen. The message runs from 36 to 206 and the button
// from 226 to 310, set in the middle by (600 - 240) / 2 = 180.
void BuildLockedAlert(engine::SceneObject& object) {
    parts::MakeScreenCanvas(object, StoriesTemplates::LockedAlertOrder);
    auto* root = engine::RectTransform::Ensure(&object);
    // The backdrop dims everything, the navigation bar included, and takes its presses.
    object.AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.55f);

    auto* card = engine::UiBuilder::Centered("Card", root, {600, 340});
    card->GetSceneObject()->AddComponent<engine::Image>()->color = parts::Card;
    engine::Label* message =
        parts::AddLabel(parts::Placed("Message", card, {520, 170}, {40, 36}), "", 36, parts::Ink);
    // Lets a longer message break into lines within its 520 units.
    message->wrap = true;
    engine::Button* ok = parts::MakeButton(parts::Placed("OkButton", card, {240, 84}, {180, 226}),
                                           "OK", parts::Accent, parts::Card, 34);

    auto* alert = object.AddComponent<LockedBookAlert>();
    alert->messageText = message;
    engine::Ref<LockedBookAlert> target = alert;
    ok->onClick.Subscribe([target] {
        if (target) target->Close();
    });
    CloseOnBack(object, alert, &LockedBookAlert::Close);
}

}  // namespace

// The path is the sole link between a builder and those who look it up, so both sides use the
// constants of StoriesTemplates.
void StoriesTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(BookButtonPath, BuildBookButton);
    registry.Register(PhraseCanvasPath, BuildPhraseCanvas);
    registry.Register(PhraseButtonPath, BuildPhraseButton);
    registry.Register(LockedAlertPath, BuildLockedAlert);
}

}  // namespace stories
