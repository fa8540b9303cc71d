// The render event with a real GL context: readiness, and the camera frame drawn into the
// texture the app attached.
#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "dynamic_slr_interface.pb.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/Window.h"
#include "tests/native/NativeApi.h"

namespace {

using namespace Quor::Bindings::DynamicSLR;
using testing_native::NativeApi;
using RenderEvent = void(int);
using Ready = std::int32_t();

const std::string Slr = "DynamicSLRPipelineService";

RenderEvent* EventFunction(const NativeApi& api) {
    return reinterpret_cast<RenderEvent*>(api.Symbol<void*()>("GetRenderEventFunc")());
}

TEST(NativeRenderEvent, WithoutACurrentContextNothingHappens) {
    const NativeApi& api = NativeApi::Get();
    EventFunction(api)(1);
    EXPECT_EQ(api.Symbol<Ready>("IsGpuInitialized")(), 0);
}

// A texture in the current context with the camera drawn into it by event 1; its pixels.
std::vector<std::uint8_t> DrawnTexture(const NativeApi& api);

TEST(NativeRenderEvent, EventOneMarksTheGpuReadyAndDrawsTheCameraIntoTheTexture) {
    auto context = engine::OffscreenContext::Create(64, 64);
    if (!context) {
        GTEST_SKIP() << "no GL ES context on this machine";
    }
    const NativeApi& api = NativeApi::Get();
    EventFunction(api)(2);  // other event ids are not the initialisation event
    EXPECT_EQ(api.Symbol<Ready>("IsGpuInitialized")(), 0);
    const std::vector<std::uint8_t> pixels = DrawnTexture(api);
    EXPECT_NE(api.Symbol<Ready>("IsGpuInitialized")(), 0);

    // Opaque everywhere, with the gradient's columns differing: a frame was drawn.
    ASSERT_FALSE(pixels.empty());
    for (std::size_t at = 3; at < pixels.size(); at += 4) {
        ASSERT_EQ(pixels[at], 255) << at;
    }
    EXPECT_NE(pixels[0], pixels[(32 - 1) * 4]);
}

// A desktop window's context usually comes from the window system (GLX under X11), not EGL: the
// render event draws there too, or the app's window never sees its GPU side ready.
TEST(NativeRenderEvent, DrawsWithTheContextOfADesktopWindow) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    std::unique_ptr<engine::Window> window = engine::Window::Open({});
    if (!window) GTEST_SKIP() << "no window with a GL ES context";
    std::printf("window context through %s\n",
                eglGetCurrentContext() == EGL_NO_CONTEXT ? "the window system" : "EGL");
    const std::vector<std::uint8_t> pixels = DrawnTexture(NativeApi::Get());
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(pixels[3], 255) << "nothing was drawn";
}

std::vector<std::uint8_t> DrawnTexture(const NativeApi& api) {
    constexpr int Width = 32;
    constexpr int Height = 18;
    const std::vector<std::uint8_t> clear(Width * Height * 4, 0);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Width, Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 clear.data());

    void* pipeline = api.CreatePipeline(Slr.c_str());
    EXPECT_TRUE(api.Send<DynamicSLREmpty>(Slr, pipeline, 6, DynamicSLROpenRequest()).success());
    AddDynamicSLRRequest add;
    add.set_target_graph("Quor/Pipelines/DynamicSLR");
    add.set_texture_ptr(texture);
    add.set_texture_width(Width);
    add.set_texture_height(Height);
    EXPECT_TRUE(api.Send<DynamicSLREmpty>(Slr, pipeline, 0, add).success());

    EventFunction(api)(1);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::vector<std::uint8_t> pixels(Width * Height * 4);
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    api.DestroyPipeline(Slr, pipeline);
    return pixels;
}

}  // namespace
