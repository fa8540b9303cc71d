// User-interface costs per frame at 720 x 1280: the event system's input step (layout of every
// canvas and a pointer raycast) over a level-map-sized scroll list, the overlay drawn offscreen
// (GL work finished inside the frame), and the layout of a document page.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/document/LayoutAsset.h"
#include "engine/ui/document/UIDocument.h"

using namespace engine;

namespace {

// A scaled canvas with a scroll view of `items` rows (image, button and label each).
struct LevelList {
    Engine engine;
    // Null when drawing was not asked for or the context could not be made. BM_UiOverlayFrame
    // checks it before timing; BM_UiInputStep does without one.
    std::unique_ptr<OffscreenContext> context;

    explicit LevelList(int items, bool draw) {
        Screen::SetSize(720, 1280);
        if (draw) {
            context = OffscreenContext::Create(720, 1280);
            if (context) Renderer::Of(engine).SetScreenTarget(context->Target());
        }
        RectTransform* canvas = RectTransform::Create("Canvas");
        auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
        // 720 / 1080 and 1280 / 1920 are both 2/3, so the scale is the same whether it follows the
        // width or the height. A row 160 units high covers about 107 pixels.
        scaler->referenceResolution = {1080, 1920};
        canvas->GetSceneObject()->AddComponent<Canvas>();

        RectTransform* view = RectTransform::Create("ScrollView", canvas);
        // Anchors on opposite corners with a zero size delta make the view fill its parent
        // exactly. The row texts below use the same pair of settings.
        view->SetAnchors({0, 0}, {1, 1});
        view->SetSizeDelta({0, 0});
        view->GetSceneObject()->AddComponent<RectMask2D>();
        view->GetSceneObject()->AddComponent<Image>()->color = {0.1f, 0.1f, 0.2f, 1};
        RectTransform* content = RectTransform::Create("Content", view);
        // The content spans the view's width but hangs from its top edge, with the pivot there
        // too, so the height set by the fitter grows downwards and the first row stays at the top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        auto* layout = content->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
        layout->spacing = 20;
        // Spare height is not shared out among the rows. At their preferred 160 with gaps of 20,
        // 50 rows need 50 * 160 + 49 * 20 = 8980 units, far more than the 1920 of the view, so
        // there is a real list to scroll and clip.
        layout->childForceExpandHeight = false;
        content->GetSceneObject()->AddComponent<ContentSizeFitter>()->verticalFit =
            FitMode::PreferredSize;
        auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;

        auto sprite = Sprite::Solid(Color::White(), 8, 8);
        for (int i = 0; i < items; ++i) {
            RectTransform* row = RectTransform::Create("Level " + std::to_string(i), content);
            auto* image = row->GetSceneObject()->AddComponent<Image>();
            image->sprite = sprite;
            image->color = {0.3f, 0.6f, 0.9f, 1};
            row->GetSceneObject()->AddComponent<Button>();
            row->GetSceneObject()->AddComponent<LayoutElement>()->preferredHeight = 160;
            RectTransform* text = RectTransform::Create("Text", row);
            text->SetAnchors({0, 0}, {1, 1});
            text->SetSizeDelta({0, 0});
            auto* label = text->GetSceneObject()->AddComponent<Label>();
            label->text = "Level " + std::to_string(i + 1);
            label->fontSize = 48;
            label->alignment = TextAnchor::MiddleCenter;
            // The text covers its whole row and lies above it. Taking it out of raycasts lets the
            // pointer reach the row's image and button.
            label->raycastTarget = false;
        }
        // One tick before the benchmark loops start, so the work of a first frame on new objects
        // is not counted in the timings.
        engine.Tick(1.0 / 60);
    }
};

void BM_UiInputStep(benchmark::State& state) {
    LevelList list(static_cast<int>(state.range(0)), false);
    EventSystem* events = EventSystem::Current();
    float y = 0;
    for (auto _ : state) {
        // The pointer runs down the middle of the screen in steps of 7: 7, 14 and so on to 1204,
        // then back to 0. It thus crosses rows and gaps alike and does not rest on one target.
        y = y > 1200 ? 0 : y + 7;
        Input::InjectPointerMove({360, y});
        // The loop does not call Tick, so it has to begin the input frame itself, after the move
        // is injected and before the event system processes it. Drawing and the rest of the frame
        // stay out of the time.
        list.engine.InputData().BeginFrame();
        events->Process();
    }
}
BENCHMARK(BM_UiInputStep)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_UiOverlayFrame(benchmark::State& state) {
    LevelList list(static_cast<int>(state.range(0)), true);
    if (!list.context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    for (auto _ : state) {
        // Nothing in the list changes between ticks, so this is the cost of a steady screen. With
        // rows 120 pixels apart, about 11 of the 50 are in view at once; the others lie outside
        // the mask.
        list.engine.Tick(1.0 / 60);
        glFinish();
    }
}
BENCHMARK(BM_UiOverlayFrame)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_DocumentLayout(benchmark::State& state) {
    Engine engine;
    Screen::SetSize(720, 1280);
    std::string xml = "<Layout><VisualElement style=\"flex-grow: 1; padding: 20;\">";
    // An argument of 100 gives 301 elements: the padded container, 100 rows, and a label and a
    // button in each row. The button has a fixed width of 200 and the label grows into what is
    // left.
    for (int i = 0; i < state.range(0); ++i)
        xml += "<VisualElement style=\"flex-direction: row; height: 90;\"><Label text=\"Word " +
               std::to_string(i) +
               "\" style=\"flex-grow: 1;\"/><Button text=\"Go\" style=\"width: "
               "200;\"/></VisualElement>";
    xml += "</VisualElement></Layout>";
    auto* doc = SceneObject::Create("Document")->AddComponent<UIDocument>();
    // Building and parsing the XML happen once, before the loop, so only RefreshLayout is timed,
    // on a document that does not change between calls.
    doc->SetSourceAsset(LayoutAsset::Parse(xml));
    for (auto _ : state) doc->RefreshLayout();
}
BENCHMARK(BM_DocumentLayout)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
