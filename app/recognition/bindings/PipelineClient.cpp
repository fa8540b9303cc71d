#include "app/recognition/bindings/PipelineClient.h"

#include <stdexcept>
#include <utility>

namespace recognition {

PipelineClient::PipelineClient(PipelineBridge& bridge, std::string className)
    : bridge_(bridge), className_(std::move(className)) {
    ctx_ = bridge_.CreatePipeline(className_);
    if (ctx_ == nullptr) {
        throw std::runtime_error("Failed to create C++ pipeline context");
    }
}

PipelineClient::~PipelineClient() {
    try {
        Dispose();
    } catch (const std::exception&) {
        // The destroy entry point cannot be found: the context stays with the library.
    }
}

void PipelineClient::Dispose() {
    if (disposed_) {
        return;
    }
    if (ctx_ != nullptr) {
        bridge_.DestroyPipeline(ctx_);
        ctx_ = nullptr;
    }
    disposed_ = true;
}

void PipelineClient::EnsureNotDisposed() const {
    if (disposed_) {
        throw ObjectDisposedError(className_);
    }
}

std::string PipelineClient::Exchange(std::int32_t methodId, const std::string& request) {
    std::uint8_t* response = nullptr;
    std::int32_t length = 0;
    // std::string's data() is a valid address even for zero bytes.
    bridge_.Dispatch(ctx_, methodId, reinterpret_cast<const std::uint8_t*>(request.data()),
                     static_cast<std::int32_t>(request.size()), response, length);
    if (length == 0 || response == nullptr) {
        return {};
    }
    std::string copy;
    if (length > 0) {
        copy.assign(reinterpret_cast<const char*>(response), static_cast<std::size_t>(length));
    }
    // A negative length carries no reply, but the buffer is still the library's to take back.
    bridge_.FreePayload(response);
    return copy;
}

}  // namespace recognition
