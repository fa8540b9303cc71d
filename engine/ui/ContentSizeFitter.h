#pragma once
// ContentSizeFitter: sizes its own rectangle to what its layout elements (usually a layout group
// on the same object) report: the minimum or the preferred size along each axis it fits.
// A scroll view's content grows with its children this way.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void Awake() override;

private:
    void Fit(int axis);
};

}  // namespace engine
