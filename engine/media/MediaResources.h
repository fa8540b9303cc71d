#pragma once
// Resource loaders for the media types: audio clips from ".wav" and ".ogg" files, video clips from
// ".mp4", ".webm", ".mov", ".mkv" and ".m4v" files. A clip is named after its file, so
// "Sounds/Bubble" loads as a clip named "Bubble". The app registers them once at start-up.
namespace engine {

void RegisterMediaLoaders();

}  // namespace engine
