#pragma once
// A scroll view scene for the widget tests on a headless engine.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/widgets/EndlessScrollView.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace shell::test {

using engine::Harness;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vec2;

// A 400 x 400 scroll view at the bottom-left of a 720 x 1280 overlay canvas (canvas units are
// pixels) with 1000 units of content along the chosen axis, so 600 units stay hidden: a
// normalized step of 0.01 is 6 units. The frame step is 1/60 s.
class ScrollViewScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        canvasRect_ = RectTransform::Create("Canvas");
        canvasRect_->GetSceneObject()->AddComponent<engine::Canvas>();
    }

    // Builds the view as a scene builder does: fields are set before the creation hooks run.
    EndlessScrollView* Build(ScrollDirection direction, bool reverse, float normalized) {
        harness_.GetEngine().BeginConstruction();
        view_ = Box("Scroll View", {0, 0, 400, 400}, canvasRect_);
        view_->GetSceneObject()->AddComponent<engine::Image>();
        content_ = RectTransform::Create("Content", view_);
        if (direction == ScrollDirection::Vertical) {
            content_->SetAnchors({0, 1}, {1, 1});
            content_->SetPivot({0.5f, 1});
            content_->SetSizeDelta({0, 1000});
        } else {
            content_->SetAnchors({0, 0}, {0, 1});
            content_->SetPivot({0, 0.5f});
            content_->SetSizeDelta({1000, 0});
        }
        scroll_ = view_->GetSceneObject()->AddComponent<ScrollRect>();
        scroll_->content = content_;
        scroll_->vertical = direction == ScrollDirection::Vertical;
        scroll_->horizontal = !scroll_->vertical;
        auto* loop = view_->GetSceneObject()->AddComponent<EndlessScrollView>();
        loop->scrollDirection = direction;
        loop->reverseDirection = reverse;
        harness_.GetEngine().EndConstruction();
        direction_ = direction;
        SetPosition(normalized);
        return loop;
    }

    RectTransform* Box(const std::string& name, engine::Rect box, engine::Transform* parent) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({box.width, box.height});
        rt->SetAnchoredPosition({box.x, box.y});
        return rt;
    }

    float Position() const {
        return direction_ == ScrollDirection::Vertical ? scroll_->VerticalNormalizedPosition()
                                                       : scroll_->HorizontalNormalizedPosition();
    }
    void SetPosition(float v) {
        if (direction_ == ScrollDirection::Vertical)
            scroll_->SetVerticalNormalizedPosition(v);
        else
            scroll_->SetHorizontalNormalizedPosition(v);
    }

    // Steps until the pause state becomes `pausing`; returns the frames it took.
    int FramesUntilPausing(EndlessScrollView* loop, bool pausing, int maxFrames = 2000) {
        int frames = 0;
        while (loop->IsPausing() != pausing && frames < maxFrames) {
            harness_.Step();
            ++frames;
        }
        EXPECT_EQ(loop->IsPausing(), pausing) << "gave up after " << frames << " frames";
        return frames;
    }

    Harness harness_;
    RectTransform* canvasRect_ = nullptr;
    RectTransform* view_ = nullptr;
    RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::Vertical;
};

}  // namespace shell::test
