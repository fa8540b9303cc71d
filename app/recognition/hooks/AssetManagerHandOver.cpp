/*
 * Fetches the current activity from the player class, passes it to the asset utility's static
 * method and logs the Boolean answer; anything raised on the way ends as one error line.
 */
#include "app/recognition/hooks/AssetManagerHandOver.h"

#include <string>

#include "app/recognition/hooks/ErrorText.h"
#include "engine/core/Log.h"
#include "engine/platform/android/AndroidBridge.h"
#include "engine/platform/android/AndroidJavaObject.h"

namespace recognition {

void AssetManagerHandOver::Run() {
    try {
        // The references are scoped to this block, so they go whether or not a call raises.
        engine::AndroidJavaClass player(engine::AndroidBridge::PlayerClass);
        engine::AndroidJavaObject activity =
            player.GetStatic<engine::AndroidJavaObject>("currentActivity");
        engine::AndroidJavaClass assetUtil(AssetUtilClass);
        // False is an ordinary answer and is logged as information; only a raise reaches the error
        // line.
        const bool loaded = assetUtil.CallStatic<bool>(AssetUtilMethod, activity);
        engine::Log::Info(std::string("[Quor] Manual Load Success: ") +
                          (loaded ? "True" : "False"));
    } catch (...) {
        engine::Log::Error("[Quor] Initialization failed: " + CurrentErrorText());
    }
}

}  // namespace recognition
