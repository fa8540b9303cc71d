/*
 * Builds the head-up display as a tree of scene objects and hands back pointers to its main
 * widgets. BuildHud sets up the canvas, then the top bar, then the booster bar, and fills the
 * widgets' references as it goes, so parents must exist before their children. Place, AddImage and
 * AddLabel do the repeated layout work, and the star and booster helpers build the larger pieces
 * on them. The goal rows and the floating score label are templates instead, each made once in a
 * function-local static and shared by later callers.
 */
#include "app/game/hud/HudTemplates.h"

#include <string>

#include "app/game/common/BubbleTypes.h"
#include "app/game/hud/CollectBubblesGoalWidget.h"
#include "app/game/hud/CollectCollectablesGoalWidget.h"
#include "app/game/hud/CollectLeavesGoalWidget.h"
#include "app/game/hud/GameUi.h"
#include "app/game/hud/HudSprites.h"
#include "app/game/hud/InGameBoosterButton.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "app/game/hud/LevelGoalsWidget.h"
#include "app/game/hud/ScoreStarWidget.h"
#include "app/game/hud/ScoreText.h"
#include "app/game/hud/ScoreWidget.h"
#include "app/game/scenes/GameSprites.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game::HudTemplates {
namespace {

using engine::Color;
using engine::Vec2;

// The fourth number is opacity out of 255: the panel, at 210, lets some of the scene show through,
// while the bar's back and fill are opaque.
const Color Panel = Color::FromRGBA8(20, 32, 64, 210);
const Color BarBack = Color::FromRGBA8(10, 16, 36, 255);
const Color BarFill = Color::FromRGBA8(255, 196, 40, 255);
const Color StarOn = Color::FromRGBA8(255, 214, 0, 255);
const Color TickGreen = Color::FromRGBA8(60, 200, 80, 255);
const Color CrossRed = Color::FromRGBA8(220, 50, 50, 255);
const Color Badge = Color::FromRGBA8(230, 40, 60, 255);
const Color Locked = Color::FromRGBA8(90, 90, 100, 230);
const Color Slot = Color::FromRGBA8(245, 245, 255, 235);

// A rectangle of `size` anchored and pivoted at `anchor` of its parent, moved by `offset`.
engine::RectTransform* Place(const std::string& name, engine::Transform* parent, Vec2 anchor,
                             Vec2 size, Vec2 offset = {0, 0}) {
    // With both anchors on one point the size delta is the whole size, and with the pivot there
    // too the offset runs from the parent's corner to the same corner of the rectangle. Anchor {1,
    // 1} with offset {-12, -20} thus leaves 12 units free on the right and 20 above.
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

// Images ignore presses unless the caller turns raycastTarget back on, so decoration cannot block
// a button beneath it. Callers that need a stretched rectangle, such as the bars, turn
// preserveAspect off afterwards.
engine::Image* AddImage(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                        Color color = Color::White()) {
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::Label* AddLabel(engine::RectTransform* rect, const std::string& text, int fontSize,
                        Color color = Color::White(), bool bold = true) {
    auto* label = rect->GetSceneObject()->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    // Without wrapping, a number wider than its rectangle stays on one line.
    label->wrap = false;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// A goal row of 96 x 120: the icon on top, the remaining amount below, the tick over the icon's
// corner.
template <class Row>
void BuildGoalRow(engine::SceneObject& object) {
    // Ensure gives the object a RectTransform before the children are placed under it. The icon
    // gets no sprite here, because one template serves every goal of its kind.
    auto* rect = engine::RectTransform::Ensure(&object);
    rect->SetSizeDelta({96, 120});
    auto* row = object.AddComponent<Row>();
    row->Image = AddImage(Place("Icon", rect, {0.5f, 1}, {72, 72}, {0, -4}), nullptr);
    auto* text = Place("Text", rect, {0.5f, 0}, {120, 40}, {0, 2});
    row->Text = AddLabel(text, "0", 28);
    // Placed 40 units down from the top right, the tick covers heights 40 to 80 of the row. The
    // icon covers 4 to 76, so the two overlap at the icon's lower right corner.
    row->TickImage =
        AddImage(Place("Tick", rect, {1, 1}, {40, 40}, {0, -40}), HudSprites::Tick(), TickGreen);
    // The tick has to start disabled: LevelGoalWidget::CountDown takes an enabled tick to mean
    // that the goal was already reached, and then plays no sound.
    row->TickImage->SetEnabled(false);
}

// The stars' animation: at rest, then on "Achieved" a pop to 1.6 times the size and back.
std::shared_ptr<const engine::AnimatorController> StarAnimation() {
    // The stars share this one controller, built on the first call, so a change to it changes them
    // all. The curve peaks at 0.15 s and is back at 1 at 0.4 s, exactly when the state ends, so
    // the return to Idle makes no jump in size.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Idle", 1, true);
        c->AddState("Achieved", 0.4f, false,
                    engine::AnimationCurve{{0, 1}, {0.15f, 1.6f}, {0.4f, 1}});
        c->AddAnyStateTrigger("Achieved", "Achieved");
        c->AddExitTransition("Achieved", "Idle");
        return c;
    }();
    return controller;
}

// The star's place is a fraction of the bar's width: 0.33 of 352 units is about 116 from the left
// end.
ScoreStarWidget* BuildStar(engine::RectTransform* bar, const std::string& name, float at) {
    auto* rect = Place(name, bar, {at, 0.5f}, {56, 56});
    // Place has set the pivot to the same fraction as the anchor, which would put the star at 1.0
    // wholly inside the bar. A middle pivot centres each star on its mark.
    rect->SetPivot({0.5f, 0.5f});
    engine::SceneObject* object = rect->GetSceneObject();
    auto* star = object->AddComponent<ScoreStarWidget>();
    star->Image = AddImage(rect, HudSprites::Star());
    star->OnSprite = HudSprites::Star();
    star->OffSprite = HudSprites::StarOff();
    object->AddComponent<engine::Animator>()->controller = StarAnimation();
    return star;
}

// The particles stay quiet until something plays them: they do not start on awake, do not loop and
// have no steady emission, so a play gives one burst of 12. They hang under the star and so move
// with it.
engine::ParticleSystem* BuildStarParticles(ScoreStarWidget* star) {
    auto* rect = engine::RectTransform::Create("Particles", star->GetTransform());
    auto* particles = rect->GetSceneObject()->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.3f;
    particles->emissionRate = 0;
    particles->burstCount = 12;
    particles->startColor = StarOn;
    particles->startLifetime = 0.5f;
    particles->startSpeed = 1.5f;
    particles->startSize = 0.15f;
    return particles;
}

// Fills the button's references, which InGameBoosterButton later switches on and off. The icon and
// the count start empty, since the stock and the sprite are known only when the button is
// initialized.
void BuildBoosterButton(engine::RectTransform* rect, InGameBoosterButton* button,
                        PurchasableBoosterBubbleType type) {
    button->boosterBubbleType = type;
    button->normalBackgroundImage = AddImage(rect, HudSprites::Circle(), Slot);
    auto* locked = engine::RectTransform::Create("Locked", rect);
    // Anchors on opposite corners with a zero size delta make the locked disc exactly as large as
    // the button.
    locked->SetAnchors({0, 0}, {1, 1});
    locked->SetSizeDelta({0, 0});
    button->lockedBackgroundImage = AddImage(locked, HudSprites::Circle(), Locked);
    button->boosterImage = AddImage(Place("Booster", rect, {0.5f, 0.5f}, {72, 72}), nullptr);
    button->boosterImage->GetRectTransform()->SetPivot({0.5f, 0.5f});
    // The badge, its number and the plus share one 40 x 40 spot that hangs 6 units over the lower
    // right corner. They can overlap because ShowCount shows either the first two or the plus.
    auto* badge = Place("Amount", rect, {1, 0}, {40, 40}, {6, -6});
    button->amountImage = AddImage(badge, HudSprites::Circle(), Badge);
    button->amountText = AddLabel(Place("Text", rect, {1, 0}, {40, 40}, {6, -6}), "", 24);
    auto* more = Place("More", rect, {1, 0}, {40, 40}, {6, -6});
    button->moreImage = AddImage(more, HudSprites::PlusBadge());
    // Either background takes the press (the locked one shows on levels without the booster).
    button->normalBackgroundImage->raycastTarget = true;
    button->lockedBackgroundImage->raycastTarget = true;
    auto* press = rect->GetSceneObject()->AddComponent<engine::Button>();
    press->targetGraphic = button->normalBackgroundImage.Get();
    // The handler keeps a Ref and not the raw pointer, so a press that comes after the button
    // component is gone finds null and does nothing.
    press->onClick.Subscribe([ref = engine::Ref<InGameBoosterButton>(button)] {
        if (InGameBoosterButton* b = ref.Get()) b->OnButtonPressed();
    });
}

}  // namespace

// Call it once for an object: each call adds another canvas, scaler, GameUi and set of bars.
Hud BuildHud(engine::SceneObject& object) {
    auto* root = engine::RectTransform::Ensure(&object);
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    auto* scaler = object.AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {ReferenceWidth, ReferenceHeight};
    // At 0.5 the screen's width and height count equally in the scale, so neither alone decides it
    // when the screen's shape differs from 720 x 1280.
    scaler->matchWidthOrHeight = 0.5f;
    Hud hud;
    hud.gameUi = object.AddComponent<GameUi>();

    // Top bar: level and score on the left, the goal rows on the right.
    auto* top = engine::RectTransform::Create("TopBar", root);
    // The anchors span the parent's top edge, so the x of the size delta is added to the full
    // width: 0 keeps the bar as wide as the screen, and 170 is its height.
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 170});
    top->SetAnchoredPosition({0, 0});
    AddImage(top, nullptr, Panel)->preserveAspect = false;

    auto* scoreRect = Place("ScoreWidget", top, {0, 1}, {400, 170});
    auto* score = scoreRect->GetSceneObject()->AddComponent<ScoreWidget>();
    hud.scoreWidget = score;
    hud.gameUi->ScoreWidget = score;
    AddLabel(Place("LevelCaption", scoreRect, {0, 1}, {110, 34}, {16, -14}), "LEVEL", 22,
             Color::FromRGBA8(170, 190, 230));
    score->levelText = AddLabel(Place("Level", scoreRect, {0, 1}, {110, 60}, {16, -46}), "0", 48);
    AddLabel(Place("ScoreCaption", scoreRect, {0, 1}, {250, 34}, {140, -14}), "SCORE", 22,
             Color::FromRGBA8(170, 190, 230));
    score->scoreText = AddLabel(Place("Score", scoreRect, {0, 1}, {250, 60}, {140, -46}), "0", 48);

    // The bar runs from 24 to 376 across the 400-unit score area and from 124 to 152 down it. The
    // 56-unit stars, centred on it, reach from 110 to 166 and so stay within the 170-unit top bar.
    auto* bar = Place("ProgressBar", scoreRect, {0, 1}, {352, 28}, {24, -124});
    AddImage(bar, nullptr, BarBack)->preserveAspect = false;
    auto* fillRect = engine::RectTransform::Create("Fill", bar);
    fillRect->SetAnchors({0, 0}, {1, 1});
    // A negative size delta shrinks the stretched fill by 6 units each way, to 346 x 22, which
    // leaves the bar's dark back visible as a rim.
    fillRect->SetSizeDelta({-6, -6});
    auto* fill = AddImage(fillRect, engine::Sprite::Solid(Color::White()), BarFill);
    fill->preserveAspect = false;
    // A filled image shows its level by how much of it is drawn, so the rectangle keeps its size
    // as the score grows.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    score->progressBarImage = fill;
    // The stars sit where the first two fall on a common level and at the bar's end.
    score->star1Image = BuildStar(bar, "Star1", 0.33f);
    score->star2Image = BuildStar(bar, "Star2", 0.66f);
    score->star3Image = BuildStar(bar, "Star3", 1.0f);
    // Each burst is parented to its star, so the stars must be built first.
    score->star1Particles = BuildStarParticles(score->star1Image.Get());
    score->star2Particles = BuildStarParticles(score->star2Image.Get());
    score->star3Particles = BuildStarParticles(score->star3Image.Get());

    // The width fits three goal rows exactly: 3 x 96 plus two gaps of 6 is 300. On a 720-unit
    // screen the area starts at 408, just clear of the last star, which ends at 404.
    auto* goalsRect = Place("LevelGoals", top, {1, 1}, {300, 130}, {-12, -20});
    auto* row = goalsRect->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 6;
    row->childAlignment = engine::TextAnchor::MiddleRight;
    // The layout only positions the rows; they keep the 96 x 120 that BuildGoalRow gives them.
    // With fewer than three, they gather at the right.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    auto* goals = goalsRect->GetSceneObject()->AddComponent<LevelGoalsWidget>();
    hud.goalsWidget = goals;
    goals->CollectBubblesGoalPrefab = CollectBubblesGoalRow();
    goals->CollectCollectablesGoalPrefab = CollectCollectablesGoalRow();
    goals->CollectLeavesGoalPrefab = CollectLeavesGoalRow();
    // The enum's names double as resource names, so renaming an entry also changes the sprite path
    // it asks for. The sprites are added in the order of Names, and that order is their index.
    for (std::string_view name : EnumNames<ColorBubbleType>::Names) {
        goals->BubbleSprites.push_back(GameSprites::Get("Sprites/Bubbles/" + std::string(name)));
    }
    for (std::string_view name : EnumNames<CollectableBubbleType>::Names) {
        goals->CollectableSprites.push_back(
            GameSprites::Get("Sprites/Collectables/" + std::string(name)));
    }
    goals->LeafSprite = GameSprites::Get("Sprites/Leaf");

    // Booster bar: four buttons by booster index along the bottom, two either side of the
    // launcher.
    auto* boostersRect = engine::RectTransform::Create("Boosters", root);
    boostersRect->SetAnchors({0, 0}, {1, 0});
    boostersRect->SetPivot({0.5f, 0});
    boostersRect->SetSizeDelta({0, 130});
    boostersRect->SetAnchoredPosition({0, 16});
    auto* boosters = boostersRect->GetSceneObject()->AddComponent<InGameBoostersWidget>();
    hud.boostersWidget = boosters;
    // The first two offsets count from the left edge and the last two from the right. On a
    // 720-unit screen the buttons cover 20 to 120, 130 to 230, 490 to 590 and 600 to 700, with 260
    // units free in the middle.
    constexpr float Xs[InGameBoostersWidget::NumBoosters] = {20, 130, -130, -20};
    for (int k = 0; k < InGameBoostersWidget::NumBoosters; ++k) {
        const auto type = static_cast<PurchasableBoosterBubbleType>(k);
        const std::string name(
            EnumNames<PurchasableBoosterBubbleType>::Names[static_cast<size_t>(k)]);
        auto* rect = Place(name, boostersRect, {k < 2 ? 0.0f : 1.0f, 0.5f}, {100, 100}, {Xs[k], 0});
        auto* button = rect->GetSceneObject()->AddComponent<InGameBoosterButton>();
        BuildBoosterButton(rect, button, type);
        // Button and sprite go in at the booster's enum value, the index by which
        // InGameBoostersWidget::Initialize reads both arrays.
        boosters->buttons[static_cast<size_t>(k)] = button;
        boosters->boosterSprites[static_cast<size_t>(k)] =
            GameSprites::Get("Sprites/PurchasableBoosters/" + name);
    }
    return hud;
}

// The static is set on the first call, and later calls return the same template.
engine::TemplateRef CollectBubblesGoalRow() {
    static const engine::TemplateRef t =
        engine::MakeTemplate("CollectBubblesGoal", BuildGoalRow<CollectBubblesGoalWidget>);
    return t;
}

engine::TemplateRef CollectCollectablesGoalRow() {
    static const engine::TemplateRef t = engine::MakeTemplate(
        "CollectCollectablesGoal", BuildGoalRow<CollectCollectablesGoalWidget>);
    return t;
}

engine::TemplateRef CollectLeavesGoalRow() {
    static const engine::TemplateRef t =
        engine::MakeTemplate("CollectLeavesGoal", BuildGoalRow<CollectLeavesGoalWidget>);
    return t;
}

engine::TemplateRef ScoreTextLabel() {
    static const engine::TemplateRef t =
        engine::MakeTemplate("ScoreText", [](engine::SceneObject& o) {
            // A world-space canvas 1.6 x 0.6 units: 160 x 60 canvas units at 0.01 a unit.
            auto* rect = engine::RectTransform::Ensure(&o);
            rect->SetSizeDelta({160, 60});
            rect->SetLocalScale({0.01f, 0.01f, 1});
            auto* canvas = o.AddComponent<engine::Canvas>();
            canvas->renderMode = engine::RenderMode::WorldSpace;
            // The high sorting order puts the label in front of canvases with a lower one.
            canvas->sortingOrder = 50;
            auto* text = o.AddComponent<ScoreText>();
            // The border is created before the front text so that the number is drawn over it. Its
            // offset of {2, -2} shows as a dark edge to the right and below, 0.02 world units each
            // way.
            auto* border = engine::RectTransform::Create("Border", rect);
            border->SetAnchors({0, 0}, {1, 1});
            border->SetSizeDelta({0, 0});
            border->SetAnchoredPosition({2, -2});
            text->scoreTextBorder = AddLabel(border, "0", 44, Color::FromRGBA8(30, 20, 60));
            auto* front = engine::RectTransform::Create("Text", rect);
            front->SetAnchors({0, 0}, {1, 1});
            front->SetSizeDelta({0, 0});
            text->scoreText = AddLabel(front, "0", 44);
        });
    return t;
}

}  // namespace game::HudTemplates
