#pragma once
// A headless engine whose cameras really render: an offscreen GL ES context stands in for the
// screen, so cameras draw, their post-render notifications run and native render events execute
// with the context current. Tests that need it skip on a machine without GL ES.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"

namespace recognition_test {

class RenderRig {
public:
    static constexpr int Width = 72;
    static constexpr int Height = 128;

    RenderRig() : context_(engine::OffscreenContext::Create(Width, Height)) {
        engine::Screen::SetSize(Width, Height);
        if (context_) {
            engine::Renderer::Of(harness_.GetEngine()).SetScreenTarget(context_->Target());
        }
    }
    RenderRig(const RenderRig&) = delete;
    RenderRig& operator=(const RenderRig&) = delete;

    [[nodiscard]] bool CanRender() const { return context_ != nullptr; }
    [[nodiscard]] engine::Harness& Harness() { return harness_; }

    engine::Camera* AddCamera(const std::string& name, float depth = 0) {
        engine::SceneObject* object = harness_.Create(name);
        object->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->depth = depth;
        return camera;
    }

private:
    // The scenes go before the context they drew with.
    std::unique_ptr<engine::OffscreenContext> context_;
    engine::Harness harness_;
};

}  // namespace recognition_test

// Skips the current test when the machine has no GL ES context.
#define ZANTH_REQUIRE_RENDERING(rig)                                \
    do {                                                            \
        if (!(rig).CanRender()) GTEST_SKIP() << "no GL ES context"; \
    } while (false)
