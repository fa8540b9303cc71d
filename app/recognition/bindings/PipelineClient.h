#pragma once
// What the five service clients share: one native pipeline context, opened by the constructor
// and released by Dispose (or the destructor), and one synchronous dispatch per operation. A
// dispatch serialises the request, hands it to the library, copies the response, hands the
// library's buffer back at once and only then parses the copy. Clients raise only when disposed
// (ObjectDisposedError), when the library or an entry point is missing (NativeNotFoundError) and
// when a reply does not parse (InvalidMessageError); everything else comes back in the reply.
// Main thread only; not safe for concurrent use.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/recognition/bindings/NativeErrors.h"
#include "app/recognition/bindings/PipelineBridge.h"
#include "app/recognition/proto/MessageConventions.h"

namespace recognition {

class PipelineClient {
public:
    // A client that goes away disposes itself, so no context outlives its only owner.
    virtual ~PipelineClient();
    PipelineClient(const PipelineClient&) = delete;
    PipelineClient& operator=(const PipelineClient&) = delete;

    // Releases the native context; later calls do nothing.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return disposed_; }

protected:
    // Raises std::runtime_error "Failed to create C++ pipeline context" when the library gives
    // no context, or a NativeNotFoundError.
    PipelineClient(PipelineBridge& bridge, std::string className);

    template <ServiceReply Reply>
    [[nodiscard]] Reply Call(std::int32_t methodId, const google::protobuf::Message& request) {
        EnsureNotDisposed();
        return ReplyFromPayload<Reply>(Exchange(methodId, Serialize(request)));
    }

    // An operation whose request has no fields: zero bytes at a valid address.
    template <ServiceReply Reply>
    [[nodiscard]] Reply Call(std::int32_t methodId) {
        EnsureNotDisposed();
        return ReplyFromPayload<Reply>(Exchange(methodId, std::string()));
    }

private:
    void EnsureNotDisposed() const;
    [[nodiscard]] std::string Exchange(std::int32_t methodId, const std::string& request);

    PipelineBridge& bridge_;
    std::string className_;
    void* ctx_ = nullptr;
    bool disposed_ = false;
};

}  // namespace recognition
