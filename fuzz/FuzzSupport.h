#pragma once
// What the fuzz targets share: silent logs (a reader logs every problem it meets, and the fuzzer
// meets millions), a scratch folder of this process for readers that take files, and a cursor
// that carves typed values out of the input for targets that need more than one blob.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace fuzz {

inline void QuietLogs() {
    static const bool once = (engine::Log::SetStderrEnabled(false), true);
    (void)once;
}

// A folder of this process only, created on first use, emptied by Clear() and removed at exit.
class Scratch {
public:
    static const std::filesystem::path& Dir() {
        // Never destroyed, so the exit handler below still finds it.
        static const std::filesystem::path* dir = [] {
            auto* d = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                                ("zanth-fuzz-" + std::to_string(::getpid())));
            std::filesystem::create_directories(*d);
            std::atexit([] {
                std::error_code ec;
                std::filesystem::remove_all(Dir(), ec);
            });
            return d;
        }();
        return *dir;
    }
    // Removes everything below the folder (a reader may leave files behind, such as a store
    // moved aside).
    static void Clear() {
        std::error_code ec;
        for (auto& entry : std::filesystem::directory_iterator(Dir(), ec))
            std::filesystem::remove_all(entry.path(), ec);
    }
    // Writes the bytes to `relative` below the folder, creating its folders; the full path.
    static std::filesystem::path Write(const std::filesystem::path& relative, const uint8_t* data,
                                       size_t size) {
        std::filesystem::path file = Dir() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file;
    }
};

// Reads the input front to back; past the end every read gives zero or empty values.
class Cursor {
public:
    Cursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    [[nodiscard]] bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    template <class T>
    T Value() {
        T value{};
        size_t n = std::min(sizeof(T), size_ - std::min(at_, size_));
        if (n) std::memcpy(&value, data_ + at_, n);
        at_ += n;
        return value;
    }
    // A text of a length given by one byte (so short texts are cheap to find).
    std::string Text() { return Bytes(Byte()); }
    std::string Bytes(size_t n) {
        n = std::min(n, size_ - std::min(at_, size_));
        std::string out(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return out;
    }
    // Everything left.
    std::string Rest() { return Bytes(size_); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace fuzz
