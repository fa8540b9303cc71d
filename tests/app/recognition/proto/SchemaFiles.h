/*
 * Reaches the generated schema descriptors through the message classes compiled into the test and
 * flattens them into lists. SchemaFiles asks one message of a file for its file descriptor, and
 * AllMessages starts from the top-level messages of those files and works down through nested
 * types. The descriptors belong to protobuf's generated pool, so the raw pointers outlive the
 * tests and callers must not delete them.
 */
#pragma once

// The descriptors of the seven recognition schema files, for tests that walk them all.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <vector>

#include "app/recognition/proto/ZodoVi/CC/Pipeline/autoconfigure.pb.h"
#include "app/recognition/proto/ZodoVi/CC/Pipeline/pipeline_base_options.pb.h"
#include "app/recognition/proto/autoconfigure_interface.pb.h"
#include "app/recognition/proto/camera_interface.pb.h"
#include "app/recognition/proto/dynamic_slr_interface.pb.h"
#include "app/recognition/proto/extraction_interface.pb.h"
#include "app/recognition/proto/preview_interface.pb.h"

namespace recognition::testing {

inline std::vector<const google::protobuf::FileDescriptor*> SchemaFiles() {
    return {
        ZodoVi::Pipeline::PipelineBaseOptions::descriptor()->file(),
        ZodoVi::Pipeline::AutoConfigureRequest::descriptor()->file(),
        Quor::Bindings::Autoconfigure::AutoconfigureEmpty::descriptor()->file(),
        Quor::Bindings::Camera::CameraEmpty::descriptor()->file(),
        Quor::Bindings::DynamicSLR::DynamicSLREmpty::descriptor()->file(),
        Quor::Bindings::Extraction::ExtractionEmpty::descriptor()->file(),
        Quor::Bindings::Preview::PreviewEmpty::descriptor()->file(),
    };
}

// Every message type of the files, nested ones included, map entries left out.
inline std::vector<const google::protobuf::Descriptor*> AllMessages() {
    std::vector<const google::protobuf::Descriptor*> messages;
    std::vector<const google::protobuf::Descriptor*> pending;
    for (const auto* file : SchemaFiles()) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            pending.push_back(file->message_type(i));
        }
    }
    // The pending list is a stack, so messages of the last file come out first and callers can't
    // rely on schema order.
    while (!pending.empty()) {
        const auto* message = pending.back();
        pending.pop_back();
        // A map field has a generated entry type, such as ExtractRequest.AnnotationsEntry, which
        // no schema author declares.
        if (message->options().map_entry()) {
            continue;
        }
        messages.push_back(message);
        for (int i = 0; i < message->nested_type_count(); ++i) {
            pending.push_back(message->nested_type(i));
        }
    }
    return messages;
}

}  // namespace recognition::testing
