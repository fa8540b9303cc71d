#pragma once
// VideoPlayer: a component that plays a video clip, or a local file named by a URL, advancing with
// the engine's scaled time times `playbackSpeed` at each of its updates, and hands every new frame
// to its target as RGBA pixels.
//
// Preparing opens the file at once; it completes at the player's next update, never inside the
// call: the first frame is shown, IsPrepared turns true and `prepareCompleted` is raised. Playback
// time starts moving on the update after that. At the end of the clip `loopPointReached` is raised;
// a looping player then goes on from the start, another stops on its last frame (Play starts it
// over). Stop releases the file and clears the frame. Changing the clip or URL while prepared
// releases the old file; a player that was playing prepares and plays the new one. A source that is
// missing or cannot be opened leaves the player stopped, showing nothing (the latter with a
// warning). Every new picture is raised through `frameReady`. Disabling the component or
// deactivating its object stops it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Texture2D;
class VideoClip;
class VideoDecoder;

enum class VideoSource { VideoClip, Url };

// One decoded frame as the player shows it. The pixels are RGBA, rows from the top, stride
// width * 4; transient: valid only during the call that receives them. An empty frame (no pixels,
// size 0) means the player shows nothing.
struct VideoFrame {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int64_t index = -1;   // the clip's frame number
    uint64_t serial = 0;  // counts every change of the player's picture
    [[nodiscard]] bool IsEmpty() const { return pixels == nullptr; }
};

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    VideoSource source = VideoSource::VideoClip;
    std::shared_ptr<VideoClip> clip;
    std::string url;  // a local path or "file://" URL, used when source is Url
    // Plays whenever the component becomes enabled (at creation, and on each re-enable).
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1;  // negative speeds count as 0
    // When set, receives every new picture (its size follows the video's) and is emptied whenever
    // the player stops showing one, so an image drawing it shows nothing.
    std::shared_ptr<Texture2D> targetTexture;

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> loopPointReached;
    // Raised with every new picture, and with an empty frame when Stop clears it: how a render
    // texture or raw image gets the video. Not raised when the player is disabled or destroyed
    // (its target may be going away with it).
    Event<const VideoFrame&> frameReady;

    // Opens the source for playback; see the header comment for when it completes.
    void Prepare();
    // Plays from the current time (from the start after Stop or the end); prepares first if needed.
    void Play();
    // Holds the current frame and time.
    void Pause();
    // Stops, rewinds, releases the file and clears the picture.
    void Stop();

    // True from Play (while preparing too) until Pause, Stop or the end of a clip that does not
    // loop.
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool IsPaused() const { return paused_; }
    [[nodiscard]] bool IsPrepared() const { return prepared_; }
    // Seconds into the clip.
    [[nodiscard]] double Time() const { return time_; }
    // Moves to a time within the clip; the frame of that time shows at once when prepared.
    void SetTime(double seconds);
    // The clip's frame number shown, -1 when none.
    [[nodiscard]] int64_t Frame() const;
    [[nodiscard]] int64_t FrameCount() const { return frameCount_; }
    [[nodiscard]] double Length() const { return length_; }
    // The picture shown now (empty when none).
    [[nodiscard]] VideoFrame CurrentFrame() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] std::string SourcePath() const;
    [[nodiscard]] bool SourceChanged() const;
    void Release(bool notify = true);
    void Show(double seconds);
    void CompletePrepare();
    void Advance();

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<VideoClip> openedClip_;
    std::string openedPath_;
    VideoSource openedSource_ = VideoSource::VideoClip;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool atEnd_ = false;
    uint64_t startFrame_ = 0;  // time moves from the frame after this one
    double time_ = 0;
    double length_ = 0;
    int64_t frameCount_ = 0;
    uint64_t serial_ = 0;
    bool showing_ = false;  // the target holds a picture
};

}  // namespace engine
