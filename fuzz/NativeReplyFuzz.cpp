// Replies come from the native recognition library as bytes: any bytes must parse into the reply
// the client expects or raise InvalidMessageError, and what the app then reads from a reply (the
// best classification, the log text, the bytes again) must stay sound.
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/recognition/engine/SlrEngineMessages.h"
#include "app/recognition/proto/MessageConventions.h"
#include "autoconfigure_interface.pb.h"
#include "camera_interface.pb.h"
#include "dynamic_slr_interface.pb.h"
#include "extraction_interface.pb.h"
#include "fuzz/FuzzSupport.h"
#include "preview_interface.pb.h"

namespace {

template <class Reply>
void Read(const std::string& payload) {
    try {
        Reply reply = recognition::ReplyFromPayload<Reply>(payload);
        (void)reply.success();
        (void)reply.error_message();
        (void)recognition::ToText(reply);
        Reply again = recognition::Parse<Reply>(recognition::Serialize(reply));
        (void)again;
        if constexpr (std::is_same_v<Reply,
                                     Quor::Bindings::DynamicSLR::DynamicSLRRecognitionResponse>) {
            if (const auto* best = recognition::SlrEngineMessages::Best(reply)) (void)best->label();
        }
    } catch (const recognition::InvalidMessageError&) {
        // malformed bytes are refused by raising
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    static const bool quiet = (google::protobuf::SetLogHandler(nullptr), true);
    (void)quiet;
    fuzz::Cursor in(data, size);
    const uint8_t kind = in.Byte();
    const std::string payload = in.Rest();
    switch (kind % 7) {
        case 0: Read<Quor::Bindings::DynamicSLR::DynamicSLRRecognitionResponse>(payload); break;
        case 1: Read<Quor::Bindings::DynamicSLR::DynamicSLREmpty>(payload); break;
        case 2: Read<Quor::Bindings::DynamicSLR::DynamicSLRPresence>(payload); break;
        case 3: Read<Quor::Bindings::Autoconfigure::ConfigureResponse>(payload); break;
        case 4: Read<Quor::Bindings::Camera::CameraEmpty>(payload); break;
        case 5: Read<Quor::Bindings::Extraction::ExtractionEmpty>(payload); break;
        default: Read<Quor::Bindings::Preview::PreviewEmpty>(payload); break;
    }
    return 0;
}
