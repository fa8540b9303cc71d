/*
 * Gives each render test a fresh GL context with a cleared 64 x 64 target. SetUp binds the target
 * and clears it, the test draws, and Read returns the pixels, which Near compares with an expected
 * colour.
 */
#pragma once
// A small offscreen GL context for render tests, with helpers to read back and compare pixels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/OffscreenContext.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"

namespace engine::test {

class OffscreenTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;
    void SetUp() override {
        context_ = OffscreenContext::Create(kSize, kSize);
        // Stops SetUp here, before the GL calls below, which need a context.
        ASSERT_NE(context_, nullptr) << "no offscreen GL context";
        context_->Target()->BindFramebuffer();
        glViewport(0, 0, kSize, kSize);
        // Opaque black, so untouched pixels equal kBlack, alpha included.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override { context_.reset(); }
    Bitmap Read() { return context_->ReadPixels(); }
    std::unique_ptr<OffscreenContext> context_;
};

// Channel-wise closeness, for pixels that went through blending and filtering.
inline ::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
    // Absolute difference; the bytes are promoted to int, so the subtraction can't wrap.
    auto d = [](uint8_t a, uint8_t b) { return a > b ? a - b : b - a; };
    if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
        d(actual.b, expected.b) <= tolerance && d(actual.a, expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    // The casts to int make the channels print as numbers, where a uint8_t would print as a
    // character.
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
           << int(actual.a) << ") is not near (" << int(expected.r) << "," << int(expected.g) << ","
           << int(expected.b) << "," << int(expected.a) << ")";
}

constexpr Rgba8 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255},
    kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

}  // namespace engine::test
