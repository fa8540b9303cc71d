// Video decoding costs: opening a clip, and showing it frame by frame as a player does (forward
// decoding with a seek back at every loop). The clip is a 480x270, 30 frames a second test pattern
// made by the ffmpeg program at start-up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/media/VideoClip.h"
#include "engine/media/VideoDecoder.h"
#include "engine/storage/Resources.h"

namespace {

// The generated clip, removed with the program's statics; an empty path when ffmpeg failed.
struct PatternClip {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("zanth-bench-media-" + std::to_string(::getpid()));
    std::string file;
    PatternClip() {
        std::filesystem::create_directories(dir);
        engine::Resources::SetRoot(dir);  // media is read from the asset folder only
        std::string path = (dir / "pattern.mp4").string();
        std::string command =
            "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=s=480x270:r=30:d=4 -c:v libx264 "
            "-pix_fmt yuv420p \"" +
            path + "\" >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) file = path;
    }
    ~PatternClip() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const std::string& ClipPath() {
    static const PatternClip clip;
    return clip.file;
}

void BM_OpenClip(benchmark::State& state) {
    if (ClipPath().empty()) return state.SkipWithError("ffmpeg could not make the clip");
    for (auto _ : state) benchmark::DoNotOptimize(engine::VideoClip::Open(ClipPath()));
}
BENCHMARK(BM_OpenClip)->Unit(benchmark::kMillisecond);

// One iteration shows the next frame of the clip, looping at its end as a looping player does.
void BM_ShowNextFrame(benchmark::State& state) {
    if (ClipPath().empty()) return state.SkipWithError("ffmpeg could not make the clip");
    auto decoder = engine::VideoDecoder::Open(ClipPath());
    if (!decoder) return state.SkipWithError("the clip does not open");
    double frame = 1.0 / decoder->FrameRate();
    double t = 0;
    for (auto _ : state) {
        decoder->ShowAt(t);
        benchmark::DoNotOptimize(decoder->Pixels());
        t += frame;
        if (t >= decoder->Length()) t = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["seeks"] = static_cast<double>(decoder->Seeks());
}
BENCHMARK(BM_ShowNextFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
