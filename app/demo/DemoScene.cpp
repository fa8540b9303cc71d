/*
 * Registers a scene that is built by code alone, without a stored layout. When the scene manager
 * runs the registered builder, it first makes the world of sprites and then the canvas over it.
 * Both halves share small helpers that load a sprite, place a box and attach a label. Content that
 * is absent does not stop the build: a sprite falls back to plain white and the video player is
 * left without a source.
 */
#include "app/demo/DemoScene.h"

#include <filesystem>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace demo {
namespace {

// Makes a new sprite over the loaded texture, with a centred pivot and the caller's pixels per
// unit in place of the loaded sprite's own. If nothing loads, a solid white sprite stands in, so
// the Size() call in BuildWorld still has a sprite to ask.
std::shared_ptr<Sprite> LoadSprite(const std::string& path, float pixelsPerUnit = 100) {
    auto loaded = Resources::Load<Sprite>(path);
    return loaded ? Sprite::Create(loaded->GetTexture(), {0.5f, 0.5f}, pixelsPerUnit)
                  : Sprite::Solid(Color::White());
}

// Both anchors sit at the same point of the parent, so the box does not stretch with it: size is
// then the box's full size, and position is its offset from that point.
RectTransform* Box(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

Label* AddLabel(RectTransform* rt, const std::string& text, int size, Color color,
                TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* label = rt->GetSceneObject()->AddComponent<Label>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    return label;
}

// The world behind the canvas: a background and a row of bubbles bobbing up and down.
void BuildWorld(Scene& scene) {
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    // Half the visible height in world units: 2 * 6.4 gives the 12.8 that the background below is
    // scaled to cover.
    camera->orthographicSize = 6.4f;
    camera->backgroundColor = Color::FromRGBA8(24, 38, 64);

    SceneObject* bg = scene.CreateObject("Background");
    auto* bgRenderer = bg->AddComponent<SpriteRenderer>();
    bgRenderer->sprite = LoadSprite("Sprites/Backgrounds/Meadow", 100);
    // The bubbles set no order of their own, so a negative one puts the background behind them.
    bgRenderer->sortingOrder = -10;
    Vec2 bgSize = bgRenderer->sprite->Size();
    // The larger of the two ratios fills both the 7.2 width and the 12.8 height, and the spare
    // part of the other side hangs over the edge. A sprite of 10 by 10 gives max(0.72, 1.28) =
    // 1.28. The 0.01 floor keeps a sprite of zero size from dividing by zero.
    float cover = std::max(7.2f / std::max(bgSize.x, 0.01f), 12.8f / std::max(bgSize.y, 0.01f));
    bg->GetTransform()->SetLocalScale({cover, cover, 1});

    const char* colours[] = {"Red", "Blue", "Green", "Yellow", "ZanthPink", "ZanthBlue"};
    // The count must match the number of names in colours, since each index is also used to read
    // that array.
    for (int i = 0; i < 6; ++i) {
        SceneObject* b = scene.CreateObject(std::string("Bubble ") + colours[i]);
        auto* r = b->AddComponent<SpriteRenderer>();
        r->sprite = LoadSprite(std::string("Sprites/Bubbles/") + colours[i], 128);
        // Six bubbles 1.1 apart run from x = -2.75 to 2.75, which centres the row on the camera.
        b->GetTransform()->SetPosition({-2.75f + 1.1f * static_cast<float>(i), 3.4f, 0});
        // Each bubble takes 0.1 longer than its left neighbour, from 0.6 up to 1.1, so the row
        // falls out of step instead of moving as one.
        Tweens::MoveY(b->GetTransform(), 3.7f, 0.6f + 0.1f * static_cast<float>(i))
            ->SetLoops(-1, LoopType::Yoyo);
    }
}

void BuildCanvas(Scene& scene) {
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    SceneObject* canvasObject = scene.CreateObject("Canvas");
    RectTransform::Ensure(canvasObject);
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // Has the same 9:16 shape as the 7.2 by 12.8 world area, so at that shape 100 canvas units
    // span one world unit.
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = 0.5f;
    Transform* root = canvasObject->GetTransform();

    // Anchored to the top edge (y = 1), so the negative offset moves the title down from it.
    AddLabel(Box("Title", root, {0.5f, 1}, {0, -80}, {640, 90}), "Zanth", 64, Color::White());
    AddLabel(Box("Subtitle", root, {0.5f, 1}, {0, -145}, {640, 50}), "engine demo", 28,
             Color(0.85f, 0.9f, 1.0f));

    // A radial fill at one half.
    RectTransform* fillBox = Box("Half Fill", root, {0.25f, 0.5f}, {0, 120}, {200, 200});
    auto* fill = fillBox->GetSceneObject()->AddComponent<Image>();
    fill->sprite = LoadSprite("Sprites/Bubbles/ZanthYellow", 128);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;
    fill->SetFillAmount(0.5f);

    // A button that counts its clicks.
    RectTransform* buttonBox = Box("Button", root, {0.75f, 0.5f}, {0, 120}, {260, 100});
    auto* buttonImage = buttonBox->GetSceneObject()->AddComponent<Image>();
    buttonImage->color = Color::FromRGBA8(242, 140, 40);
    auto* button = buttonBox->GetSceneObject()->AddComponent<Button>();
    RectTransform* caption = Box("Caption", buttonBox, {0.5f, 0.5f}, {0, 0}, {260, 100});
    Label* captionLabel = AddLabel(caption, "Tap me", 34, Color::White());
    // The caption covers the whole button, so it is taken out of hit testing and presses land on
    // the button's image.
    captionLabel->raycastTarget = false;
    Ref<Label> captionRef(captionLabel);
    // The callback owns the counter through the shared pointer, so it outlives this function, and
    // every build of the scene starts again at zero.
    auto clicks = std::make_shared<int>(0);
    button->onClick.Subscribe([captionRef, clicks] {
        // The label is tested before use because it may be gone when a click arrives. The count
        // rises before it is shown, so the first click reads "Tapped 1".
        if (captionRef) captionRef->text = "Tapped " + std::to_string(++*clicks);
    });

    // A scroll view over a column of rows.
    RectTransform* view = Box("ScrollView", root, {0.5f, 0.5f}, {0, -170}, {600, 300});
    view->GetSceneObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.35f);
    view->GetSceneObject()->AddComponent<RectMask2D>();
    auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Gives each of the 20 rows 60 units: 56 of height and 4 of spacing. The rows need 20 * 56 +
    // 19 * 4 = 1196, which fits in 1200. A change to the row count, height or spacing must be
    // carried over here.
    RectTransform* content = Box("Content", view, {0.5f, 1}, {0, 0}, {600, 20 * 60.0f});
    // With pivot and anchor both at the top, the column hangs from the view's upper edge and
    // starts at row 1.
    content->SetPivot({0.5f, 1});
    auto* column = content->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 4;
    column->childForceExpandHeight = false;
    column->childControlHeight = false;  // rows keep their own height
    for (int i = 1; i <= 20; ++i) {
        RectTransform* row = RectTransform::Create("Row " + std::to_string(i), content);
        row->SetSizeDelta({600, 56});
        auto* rowImage = row->GetSceneObject()->AddComponent<Image>();
        rowImage->color = i % 2 ? Color(1, 1, 1, 0.12f) : Color(1, 1, 1, 0.22f);
        RectTransform* text = Box("Text", row, {0.5f, 0.5f}, {0, 0}, {560, 56});
        AddLabel(text, "Row " + std::to_string(i), 28, Color::White(), TextAnchor::MiddleLeft)
            ->raycastTarget = false;
    }
    scroll->viewport = view;
    scroll->content = content;

    // A video, when the packaged content has one.
    RectTransform* videoBox = Box("Video", root, {0.5f, 0}, {0, 135}, {240, 240});
    auto* raw = videoBox->GetSceneObject()->AddComponent<RawImage>();
    auto* player = videoBox->GetSceneObject()->AddComponent<VideoPlayer>();
    std::filesystem::path videoDir = Resources::Root() / "Reference";
    std::error_code ec;
    // The error code overload answers false for a missing folder instead of throwing, and the
    // player then simply gets no url.
    if (std::filesystem::is_directory(videoDir, ec)) {
        for (auto& entry : std::filesystem::directory_iterator(videoDir, ec)) {
            auto ext = entry.path().extension();
            // The comparison is case-sensitive, so a file ending in ".MP4" is passed over. The
            // first match wins, and directory order is unspecified, so with several videos the
            // choice is not fixed.
            if (ext == ".webm" || ext == ".mp4") {
                player->source = VideoSource::Url;
                player->url = entry.path().string();
                break;
            }
        }
    }
    player->isLooping = true;
    raw->ShowVideo(player);
}

}  // namespace

// The render loaders are registered at once, while the build waits until the manager runs the
// callback, so they are in place before LoadSprite asks for anything. The callback captures
// nothing and can be run again for a fresh scene.
void RegisterDemoScene(SceneManager& scenes) {
    RegisterRenderLoaders();
    scenes.Register(kDemoSceneName, [](Scene& scene) {
        BuildWorld(scene);
        BuildCanvas(scene);
    });
}

}  // namespace demo
