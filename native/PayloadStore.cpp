#include "native/PayloadStore.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace native {
namespace {

struct State {
    std::mutex mutex;
    std::unordered_set<void*> out;
    int invalid = 0;
};

State& Store() {
    static State state;
    return state;
}

}  // namespace

void PayloadStore::Hand(std::string_view bytes, std::uint8_t** response, std::int32_t* length) {
    // One byte more than asked, so an empty reply still has an address of its own.
    auto* buffer = static_cast<std::uint8_t*>(std::malloc(bytes.size() + 1));
    if (buffer == nullptr) {
        return;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    {
        std::lock_guard lock(Store().mutex);
        Store().out.insert(buffer);
    }
    *response = buffer;
    *length = static_cast<std::int32_t>(bytes.size());
}

bool PayloadStore::Release(void* payload) {
    State& state = Store();
    std::lock_guard lock(state.mutex);
    if (payload == nullptr || state.out.erase(payload) == 0) {
        ++state.invalid;
        return false;
    }
    std::free(payload);
    return true;
}

int PayloadStore::Outstanding() {
    std::lock_guard lock(Store().mutex);
    return static_cast<int>(Store().out.size());
}

int PayloadStore::InvalidReleases() {
    std::lock_guard lock(Store().mutex);
    return Store().invalid;
}

}  // namespace native
