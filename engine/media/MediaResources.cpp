/*
 * Ties media file extensions to the static functions that build clips from them, so a null from
 * VideoClip::Open goes back to Resources as the loader's result.
 */
#include "engine/media/MediaResources.h"

#include "engine/media/AudioClip.h"
#include "engine/media/VideoClip.h"
#include "engine/storage/Resources.h"

namespace engine {

void RegisterMediaLoaders() {
    Resources::RegisterLoader<AudioClip>(
        {".wav", ".ogg"}, [](const std::filesystem::path& file) { return AudioClip::Load(file); });
    Resources::RegisterLoader<VideoClip>(
        {".mp4", ".webm", ".mov", ".mkv", ".m4v"},
        [](const std::filesystem::path& file) { return VideoClip::Open(file); });
}

}  // namespace engine
