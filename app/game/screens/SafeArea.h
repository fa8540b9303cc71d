#pragma once
// SafeArea: fits its panel to the device's safe area. At creation and then every frame it reads the
// safe-area rectangle and the screen size; when any of them changed since the last look it
// remembers them and sets the panel's anchors to the safe area as fractions of the screen (each
// clamped to 0..1). A screen of width or height 0 is remembered but leaves the anchors as they
// are, so the panel is fitted as soon as the size is known.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class SafeArea : public engine::Component {
public:
    struct ScreenSize {
        int width = 0;
        int height = 0;
        bool operator==(const ScreenSize&) const = default;
    };

    [[nodiscard]] engine::RectTransform* Panel() const { return panel.Get(); }
    [[nodiscard]] engine::Rect LastSafeArea() const { return lastSafeArea; }
    [[nodiscard]] ScreenSize LastScreenSize() const { return lastScreenSize; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    void ApplySafeArea(engine::Rect area, ScreenSize size);

    engine::Ref<engine::RectTransform> panel;
    engine::Rect lastSafeArea{};
    ScreenSize lastScreenSize{};
};

}  // namespace game
