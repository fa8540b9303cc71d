#pragma once
// A headless UI test scene: a 720 x 1280 screen and one overlay canvas at scale 1, so canvas
// units are screen pixels. Place() puts a rectangle by its screen box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

class UiScene : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        canvasRect_ = RectTransform::Create("Canvas");
        canvas_ = canvasRect_->GetSceneObject()->AddComponent<Canvas>();
    }

    // A rectangle whose bottom-left corner and size are given in screen pixels (relative to the
    // canvas, or to the parent's bottom-left corner).
    RectTransform* Place(const std::string& name, engine::Rect box, Transform* parent = nullptr) {
        RectTransform* rt = RectTransform::Create(name, parent ? parent : canvasRect_);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({box.width, box.height});
        rt->SetAnchoredPosition({box.x, box.y});
        return rt;
    }
    // A rectangle with a raycast-target image.
    template <class T = Image>
    T* Graphic(const std::string& name, engine::Rect box, Transform* parent = nullptr) {
        return Place(name, box, parent)->GetSceneObject()->template AddComponent<T>();
    }

    Harness harness_;
    RectTransform* canvasRect_ = nullptr;
    Canvas* canvas_ = nullptr;
};

// Records the pointer events an object receives, in order ("down", "up", "click", "begin",
// "drag", "end", "enter", "exit").
class EventRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    [[nodiscard]] int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

// Records presses only (no drag interfaces, so drags go past it).
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    [[nodiscard]] int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

}  // namespace engine::test
