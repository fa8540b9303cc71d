// Sign, story and how-to-play clips are video files from the asset folder: any bytes must open as
// a video with sound numbers or be refused, and showing its first frames must stay sound.
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

#include "engine/media/MediaInput.h"
#include "engine/media/VideoDecoder.h"
#include "engine/storage/Resources.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    // Clips open only from inside the asset folder: the scratch folder stands in for it.
    static const bool ready = (av_log_set_level(AV_LOG_QUIET),
                               engine::Resources::SetRoot(fuzz::Scratch::Dir()), true);
    (void)ready;
    const std::string file = fuzz::Scratch::Write("clip.mp4", data, size).string();
    if (auto input = engine::MediaInput::Open(file)) {
        const int stream = input->BestVideoStream();
        if (stream >= 0) {
            (void)input->FrameRate(stream);
            (void)input->Length(stream);
        }
    }
    if (auto decoder = engine::VideoDecoder::Open(file)) {
        for (double at : {0.0, 0.1, 1.0, 0.0}) {
            decoder->ShowAt(at);
            (void)decoder->FrameIndex();
            (void)decoder->FrameTime();
            (void)decoder->ReachedEnd();
        }
        (void)decoder->Length();
    }
    return 0;
}
