// The asset manager hand-over through the phone-side stand-ins.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/recognition/hooks/AssetManagerHandOver.h"
#include "engine/core/Log.h"
#include "engine/platform/android/AndroidBridge.h"

namespace {

using engine::AndroidValue;
using recognition::AssetManagerHandOver;

// Runs the hand-over once per table row against a freshly reset bridge and checks the single log
// entry it leaves and the count of live references. Each row carries a define step that sets up
// the phone side, and the loop runs it just before the hand-over. An answer of false is still
// logged at info level; the error level is kept for rows where no answer comes back.
TEST(AssetManagerHandOver, LogsTheAnswerOrTheErrorAndReleasesEveryReference) {
    using Define = std::function<void()>;
    // Returns a step to run later instead of defining the class right away. All rows assign the
    // same class and method, so defining them while the table is built would leave just the last
    // one in place.
    auto assetUtil = [](std::function<AndroidValue(std::vector<AndroidValue>&)> method) {
        return [method] {
            engine::AndroidBridge::DefineClass(AssetManagerHandOver::AssetUtilClass)
                .staticMethods[AssetManagerHandOver::AssetUtilMethod] = method;
        };
    };
    struct Case {
        const char* what;
        Define define;
        engine::LogLevel level;
        std::string line;
    };
    // Declared outside the table because the first row's method fills it through a reference
    // capture while the hand-over runs.
    std::shared_ptr<engine::AndroidInstance> received;
    const Case cases[] = {
        {"the library takes the activity",
         assetUtil([&](std::vector<AndroidValue>& args) -> AndroidValue {
             // The size check comes first because args[0] must not be read from an empty list; a
             // wrong count or type leaves the pointer null.
             if (args.size() == 1)
                 if (auto* activity =
                         std::get_if<std::shared_ptr<engine::AndroidInstance>>(&args[0]))
                     received = *activity;
             return true;
         }),
         engine::LogLevel::Info, "[Quor] Manual Load Success: True"},
        {"the library declines",
         assetUtil([](std::vector<AndroidValue>&) -> AndroidValue { return false; }),
         engine::LogLevel::Info, "[Quor] Manual Load Success: False"},
        {"no asset utility class", [] {}, engine::LogLevel::Error,
         "[Quor] Initialization failed: java.lang.ClassNotFoundException: "
         "com.google.mediapipe.framework.AndroidAssetUtil"},
        {"the phone side raises", assetUtil([](std::vector<AndroidValue>&) -> AndroidValue {
             throw engine::AndroidJavaException("java.lang.UnsatisfiedLinkError: no assets");
         }),
         engine::LogLevel::Error,
         "[Quor] Initialization failed: java.lang.UnsatisfiedLinkError: no assets"},
        {"no activity",
         [assetUtil] {
             // The utility class is still defined, so the erased field is the one thing that can
             // fail in this row.
             assetUtil([](std::vector<AndroidValue>&) -> AndroidValue { return true; })();
             engine::AndroidBridge::DefineClass(engine::AndroidBridge::PlayerClass)
                 .staticFields.erase("currentActivity");
         },
         engine::LogLevel::Error, "[Quor] Initialization failed: java.lang.NoSuchFieldError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AndroidBridge::Reset();
        c.define();
        // Taken after the define step, so references held by the set-up itself do not count
        // against the hand-over.
        const int referencesBefore = engine::AndroidBridge::LiveReferences();
        engine::LogCapture log;
        AssetManagerHandOver::Run();
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, c.level);
        // A prefix test: rfind with position 0 can match at the start and nowhere else. It lets
        // the NoSuchFieldError row leave out the rest of its message.
        EXPECT_EQ(log.Entries()[0].message.rfind(c.line, 0), 0u) << log.Entries()[0].message;
        EXPECT_EQ(engine::AndroidBridge::LiveReferences(), referencesBefore);
        // Only the first row stores its argument. Comparing the shared pointers checks for the
        // same instance, not for an equal one.
        if (&c == &cases[0]) {
            EXPECT_EQ(received, engine::AndroidBridge::CurrentActivity());
        }
    }
    engine::AndroidBridge::Reset();
}

}  // namespace
