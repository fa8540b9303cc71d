// Level assets are read from packaged files: any bytes must give a level or none, never a crash.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/game/level/LevelInfoJson.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetStderrEnabled(false), true);
    (void)quiet;
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    auto level = game::LevelInfoFromJson(doc);
    if (level) (void)game::LevelInfoToJson(*level);
    return 0;
}
