// The device calibration is kept in the preference store as Base64 of a message; a damaged or
// edited store may hold any text. Reading it must give a calibration or raise
// InvalidMessageError, and a calibration read must write back to text that reads the same.
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/recognition/proto/Base64.h"
#include "app/recognition/proto/MessageConventions.h"
#include "autoconfigure_interface.pb.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Quor::Bindings::Autoconfigure::ConfigureRequest;
    using Quor::Bindings::Autoconfigure::DeviceCalibration;
    fuzz::QuietLogs();
    static const bool quiet = (google::protobuf::SetLogHandler(nullptr), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    // The text codec on its own: what decodes encodes back to the same text.
    if (auto bytes = recognition::DecodeBase64(text))
        if (recognition::EncodeBase64(*bytes) != text) __builtin_trap();
    if (recognition::DecodeBase64(recognition::EncodeBase64(text)) != std::string(text))
        __builtin_trap();

    ConfigureRequest request;
    try {
        *request.mutable_cached_calibration() =
            recognition::ParseBase64<DeviceCalibration>(text);
    } catch (const recognition::InvalidMessageError&) {
        return 0;  // an unreadable calibration is measured again
    }
    const DeviceCalibration& calibration = request.cached_calibration();
    (void)recognition::ToText(calibration);
    (void)recognition::Serialize(request);
    const std::string stored = recognition::ToBase64(calibration);
    if (recognition::ToBase64(recognition::ParseBase64<DeviceCalibration>(stored)) != stored)
        __builtin_trap();
    return 0;
}
