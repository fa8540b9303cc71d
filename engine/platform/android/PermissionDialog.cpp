#include "engine/platform/android/PermissionDialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Color Backdrop{0, 0, 0, 0.6f};
constexpr Color CardColor = Color::FromRGBA8(246, 248, 252);
constexpr Color Ink = Color::FromRGBA8(28, 32, 40);
constexpr Color Accent = Color::FromRGBA8(26, 95, 180);
constexpr Color ButtonFill = Color::FromRGBA8(222, 232, 248);
constexpr Color IconDisc = Color::FromRGBA8(214, 228, 255);

constexpr float CardWidth = 600;
constexpr float CardHeight = 500;
constexpr float ButtonWidth = 520;
constexpr float ButtonHeight = 84;

// A sprite drawn pixel by pixel from a coverage function of the pixel's centre (0 outside, 1
// inside), in `color`.
template <class Coverage>
std::shared_ptr<Sprite> Paint(int width, int height, Color color, Coverage coverage) {
    auto texture = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float c = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            if (c > 0) texture->SetPixel(x, y, Color(color.r, color.g, color.b, color.a * c));
        }
    return Sprite::Create(texture);
}

// Signed distance to a w x h rectangle with corners of radius r centred at (cx, cy).
float RoundedBox(float x, float y, float cx, float cy, float w, float h, float r) {
    const float qx = std::abs(x - cx) - (w / 2 - r);
    const float qy = std::abs(y - cy) - (h / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
}

// A white rounded rectangle of that pixel size, for an image to tint.
std::shared_ptr<Sprite> Rounded(int width, int height, float radius) {
    static std::map<std::tuple<int, int, int>, std::shared_ptr<Sprite>> made;
    auto& sprite = made[{width, height, static_cast<int>(radius)}];
    if (!sprite) {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        sprite = Paint(width, height, Color::White(), [&](float x, float y) {
            return 0.5f - RoundedBox(x, y, w / 2, h / 2, w, h, radius);
        });
    }
    return sprite;
}

// The permission's icon: a camera for the camera, a bell for notifications, a dot otherwise, in
// white on a 96-pixel disc that the image tints.
std::shared_ptr<Sprite> Icon(std::string_view permission) {
    constexpr int Size = 96;
    constexpr float C = Size / 2.0f;
    if (permission == Permission::Camera) {
        static auto camera = Paint(Size, Size, Accent, [](float x, float y) {
            const float body = 0.5f - RoundedBox(x, y, C, C - 3, 52, 36, 6);
            const float bump = 0.5f - RoundedBox(x, y, C, C + 18, 20, 10, 3);
            // The lens: a ring cut out of the body.
            const float lens = std::abs(std::hypot(x - C, y - (C - 3)) - 9) - 3;
            return std::min(std::clamp(std::max(body, bump), 0.0f, 1.0f),
                            std::clamp(lens + 0.5f, 0.0f, 1.0f));
        });
        return camera;
    }
    if (permission == Permission::PostNotifications) {
        static auto bell = Paint(Size, Size, Accent, [](float x, float y) {
            const float dome = 0.5f - (std::hypot(x - C, y - (C + 4)) - 18);
            const float skirt = 0.5f - RoundedBox(x, y, C, C - 8, 44, 16, 4);
            const float upper = y >= C - 8 ? dome : 0.0f;
            const float clapper = 0.5f - (std::hypot(x - C, y - (C - 22)) - 6);
            return std::max({upper, skirt, clapper});
        });
        return bell;
    }
    static auto dot = Paint(Size, Size, Accent,
                            [](float x, float y) { return C - 30 - std::hypot(x - C, y - C); });
    return dot;
}

std::shared_ptr<Sprite> Disc(int size) {
    static std::map<int, std::shared_ptr<Sprite>> made;
    auto& sprite = made[size];
    if (!sprite) {
        const float c = size / 2.0f;
        sprite = Paint(size, size, Color::White(),
                       [c](float x, float y) { return c - std::hypot(x - c, y - c); });
    }
    return sprite;
}

RectTransform* Box(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                   Vec2 position) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Label* Text(RectTransform* rect, const std::string& text, int fontSize, Color color, bool bold,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* label = rect->GetSceneObject()->AddComponent<Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->wrap = true;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(const std::string& name, RectTransform* card, float bottom,
                   const std::string& caption) {
    RectTransform* rect =
        Box(name, card, {0.5f, 0}, {ButtonWidth, ButtonHeight}, {0, bottom + ButtonHeight / 2});
    auto* image = rect->GetSceneObject()->AddComponent<Image>();
    image->sprite =
        Rounded(static_cast<int>(ButtonWidth), static_cast<int>(ButtonHeight), ButtonHeight / 2);
    image->color = ButtonFill;
    auto* button = rect->GetSceneObject()->AddComponent<Button>();
    button->targetGraphic = image;
    auto* captionRect = RectTransform::Create("Caption", rect);
    captionRect->SetAnchors({0, 0}, {1, 1});
    captionRect->SetSizeDelta({0, 0});
    Text(captionRect, caption, 32, Accent, true);
    return button;
}

}  // namespace

Ref<PermissionDialog> PermissionDialog::instance_;

void PermissionDialog::Install() {
    Permission::SetPrompt([](const std::string& permission, bool deniedBefore,
                             std::function<void(PermissionAnswer)> answer) {
        // Without an engine there is no screen to ask on; the desktop grants.
        if (!Engine::CurrentOrNull()) {
            answer(PermissionAnswer::Grant);
            return;
        }
        Ensure().Show(permission, deniedBefore, std::move(answer));
    });
}

PermissionDialog* PermissionDialog::Shown() {
    PermissionDialog* dialog = instance_.Get();
    return dialog && dialog->GetSceneObject()->ActiveSelf() ? dialog : nullptr;
}

std::string PermissionDialog::Question(std::string_view permission) {
    const std::string app = AppLabel;
    if (permission == Permission::Camera)
        return "Allow " + app + " to take pictures and record video?";
    if (permission == Permission::PostNotifications)
        return "Allow " + app + " to send you notifications?";
    const size_t dot = permission.rfind('.');
    std::string what(dot == std::string_view::npos ? permission : permission.substr(dot + 1));
    std::transform(what.begin(), what.end(), what.begin(), [](unsigned char c) {
        return c == '_' ? ' ' : static_cast<char>(std::tolower(c));
    });
    return "Allow " + app + " to use " + what + "?";
}

void PermissionDialog::Allow() {
    Close(PermissionAnswer::Grant);
}

void PermissionDialog::DontAllow() {
    Close(deniedBefore_ ? PermissionAnswer::DenyAndDontAskAgain : PermissionAnswer::Deny);
}

PermissionDialog& PermissionDialog::Ensure() {
    if (PermissionDialog* dialog = instance_.Get()) return *dialog;
    SceneObject* object = SceneObject::Create(ObjectName);
    Engine::Current().Scenes().DontDestroyOnLoad(object);
    RectTransform::Ensure(object);
    auto* dialog = object->AddComponent<PermissionDialog>();
    dialog->Build();
    object->SetActive(false);
    instance_ = dialog;
    return *dialog;
}

void PermissionDialog::Build() {
    SceneObject* object = GetSceneObject();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = SortingOrder;
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = 0.5f;
    auto* root = object->GetComponent<RectTransform>();

    // The backdrop takes every press, so the screen under the dialog cannot be used.
    auto* backdrop = RectTransform::Create("Backdrop", root);
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->SetSizeDelta({0, 0});
    backdrop->GetSceneObject()->AddComponent<Image>()->color = Backdrop;

    RectTransform* card = Box("Card", root, {0.5f, 0.5f}, {CardWidth, CardHeight}, {0, 0});
    auto* cardImage = card->GetSceneObject()->AddComponent<Image>();
    cardImage->sprite = Rounded(static_cast<int>(CardWidth), static_cast<int>(CardHeight), 36);
    cardImage->color = CardColor;

    RectTransform* icon = Box("Icon", card, {0.5f, 1}, {96, 96}, {0, -76});
    auto* disc = icon->GetSceneObject()->AddComponent<Image>();
    disc->sprite = Disc(96);
    disc->color = IconDisc;
    disc->raycastTarget = false;
    auto* glyph = Box("Glyph", icon, {0.5f, 0.5f}, {96, 96}, {0, 0});
    auto* glyphImage = glyph->GetSceneObject()->AddComponent<Image>();
    glyphImage->raycastTarget = false;
    glyph_ = glyphImage;

    question_ = Text(Box("Question", card, {0.5f, 1}, {520, 130}, {0, -205}), "", 32, Ink, false);

    const Ref<PermissionDialog> self(this);
    MakeButton("AllowButton", card, 40 + ButtonHeight + 16, "Allow")->onClick.Subscribe([self] {
        if (self) self->Allow();
    });
    MakeButton("DontAllowButton", card, 40, "Don't allow")->onClick.Subscribe([self] {
        if (self) self->DontAllow();
    });
}

void PermissionDialog::Show(const std::string& permission, bool deniedBefore,
                            std::function<void(PermissionAnswer)> answer) {
    permission_ = permission;
    answer_ = std::move(answer);
    if (question_) question_->text = Question(permission);
    if (glyph_) glyph_->sprite = Icon(permission);
    deniedBefore_ = deniedBefore;
    GetSceneObject()->SetActive(true);
}

void PermissionDialog::Close(PermissionAnswer answer) {
    if (!answer_) return;
    auto reply = std::move(answer_);
    answer_ = nullptr;
    GetSceneObject()->SetActive(false);
    // The next waiting request may show the dialog again inside this call.
    reply(answer);
}

}  // namespace engine
