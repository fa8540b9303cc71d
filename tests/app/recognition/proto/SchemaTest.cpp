// The schema files as both sides of the native interface are built from them: files, packages,
// imports, options, messages, services, field numbers and types, and enumeration values.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/recognition/proto/SchemaFiles.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using recognition::testing::AllMessages;
using recognition::testing::SchemaFiles;

// Searches by the name the schema was compiled under, directory included: "camera_interface.proto"
// has none, while the options file needs its "ZodoVi/CC/Pipeline/" prefix. Returns null when
// nothing matches, so callers assert on the result before they use it.
const FileDescriptor* FindFile(const std::string& name) {
    for (const auto* file : SchemaFiles()) {
        if (file->name() == name) {
            return file;
        }
    }
    return nullptr;
}

// Anything that is not proto3 comes back as "proto2", so a row that expects "proto2" really checks
// for "not proto3".
std::string Syntax(const FileDescriptor* file) {
    return file->syntax() == FileDescriptor::SYNTAX_PROTO3 ? "proto3" : "proto2";
}

// A field's type as the tables below write it: "repeated int32 packed", "map<string, string>",
// "message ZodoVi.Pipeline.OverlayOptions", "enum ZodoVi.Pipeline.PipelineBaseOptions.Delegate".
std::string Describe(const FieldDescriptor* field) {
    // The map test has to come first because protobuf models a map as a repeated message field.
    // Without it, annotations would read as "repeated message" followed by the entry type's name.
    // The recursion ends after one level, since a map's key is a scalar and its value can't be
    // another map.
    if (field->is_map()) {
        return "map<" + Describe(field->message_type()->map_key()) + ", " +
               Describe(field->message_type()->map_value()) + ">";
    }
    // At most one prefix is written; a singular field gets none, whether or not it tracks
    // presence, so proto2 optional and plain proto3 fields look alike here.
    std::string text = field->is_repeated() ? "repeated " : "";
    // Messages and enumerations are written with their full names, so a field that moves to a type
    // of the same short name in another package still changes the text.
    if (field->type() == FieldDescriptor::TYPE_MESSAGE) {
        text += "message " + field->message_type()->full_name();
    } else if (field->type() == FieldDescriptor::TYPE_ENUM) {
        text += "enum " + field->enum_type()->full_name();
    } else {
        // Scalars use the schema keyword, which keeps apart types that share a wire form: int32,
        // int64, uint32 and uint64 are all varints but read differently here.
        text += field->type_name();
    }
    // This is the effective packing, not the written option. Proto3 packs repeated numbers and
    // enumerations by default, so vocab_indices reads "repeated int32 packed" with no option
    // needed, while repeated strings and messages can't be packed and keep the bare form.
    if (field->is_packed()) {
        text += " packed";
    }
    return text;
}

// Expected facts about one schema file. The members are filled by position in the table below, so
// reordering them would shift the strings into the wrong checks without a compile error.
struct FileRow {
    std::string name;
    std::string syntax;
    std::string package;
    // Names of the direct imports in the order the file states them.
    std::vector<std::string> imports;
    std::string codeNamespace;  // both the namespace and the package option
    std::string outerClass;
    // Top-level messages in declaration order; nested ones such as StageCosts.Branch don't belong
    // here and are covered by the field tables.
    std::vector<std::string> messages;
};

// Compares the header part of the schemas with a fixed table. Adding a message, moving one or
// changing an import fails here even if the wire format stays compatible, so such a change has to
// be made in the table too.
TEST(SchemaFiles, HaveTheirSyntaxPackageImportsOptionsAndMessages) {
    // This name serves twice: as an import of the six other files and as the name of the last row,
    // which itself imports nothing.
    const std::string options = "ZodoVi/CC/Pipeline/pipeline_base_options.proto";
    const std::vector<FileRow> rows = {
        {"autoconfigure_interface.proto",
         "proto3",
         "Quor.Bindings.Autoconfigure",
         {options, "ZodoVi/CC/Pipeline/autoconfigure.proto"},
         "Quor.Bindings",
         "AutoconfigureInterface",
         {"AutoconfigureEmpty", "DeviceCalibration", "ConfigureRequest", "ConfigureResponse"}},
        {"camera_interface.proto",
         "proto3",
         "Quor.Bindings.Camera",
         {options},
         "Quor.Bindings",
         "CameraInterface",
         {"CameraEmpty", "CameraStartRequest", "CameraOpenRequest"}},
        {"dynamic_slr_interface.proto",
         "proto3",
         "Quor.Bindings.DynamicSLR",
         {options},
         "Quor.Bindings",
         "DynamicSLRInterface",
         {"DynamicSLRClassification", "DynamicSLRRecognitionResponse", "DynamicSLRSetVocabRequest",
          "DynamicSLREmpty", "DynamicSLRStartRequest", "DynamicSLRVideoRecordRequest",
          "AddDynamicSLRRequest", "DynamicSLROpenRequest", "Empty", "DynamicSLRPresence"}},
        {"extraction_interface.proto",
         "proto3",
         "Quor.Bindings.Extraction",
         {options},
         "Quor.Bindings",
         "ExtractionInterface",
         {"ExtractionEmpty", "ExtractRequest", "ExtractionOpenRequest"}},
        {"preview_interface.proto",
         "proto3",
         "Quor.Bindings.Preview",
         {options},
         "Quor.Bindings",
         "PreviewInterface",
         {"PreviewEmpty", "PreviewStartRequest", "AddPreviewRequest", "PreviewOpenRequest"}},
        {"ZodoVi/CC/Pipeline/autoconfigure.proto",
         "proto3",
         "ZodoVi.Pipeline",
         {options},
         "ZodoVi.Pipeline",
         "AutoConfigureOuterClass",
         {"AutoConfigureRequest", "DeviceUnits", "StageCosts", "AutoConfigureResult"}},
        {options,
         "proto2",
         "ZodoVi.Pipeline",
         {},
         "",
         "",
         {"PipelineBaseOptions", "OverlayOptions", "SignRecognitionOptions"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const FileDescriptor* file = FindFile(row.name);
        // An assertion, not an expectation, because the lines below dereference the file. It ends
        // the whole test, so rows after an unknown file are not checked in that run.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Syntax(file), row.syntax);
        EXPECT_EQ(file->package(), row.package);
        std::vector<std::string> imports;
        for (int i = 0; i < file->dependency_count(); ++i) {
            imports.push_back(file->dependency(i)->name());
        }
        // Comparing whole vectors checks count, names and order at once, and a failure prints both
        // lists.
        EXPECT_EQ(imports, row.imports);
        // An unset string option reads as an empty string, which is why the options file's row can
        // hold "" for the namespace, the package and the outer class.
        EXPECT_EQ(file->options().csharp_namespace(), row.codeNamespace);
        EXPECT_EQ(file->options().java_package(), row.codeNamespace);
        EXPECT_EQ(file->options().java_outer_classname(), row.outerClass);
        // The empty strings above can't tell an unset option from one set to "", and they say
        // nothing of other options. A size of zero does both, because even an option set to ""
        // would take bytes.
        if (row.codeNamespace.empty()) {
            EXPECT_EQ(file->options().ByteSizeLong(), 0u) << "the options file sets no option";
        }
        // The file descriptor lists top-level messages only, so no filter for nested types or map
        // entries is needed.
        std::vector<std::string> messages;
        for (int i = 0; i < file->message_type_count(); ++i) {
            messages.push_back(file->message_type(i)->name());
        }
        EXPECT_EQ(messages, row.messages);
        // The enumeration test further down looks inside messages, so it would not see an
        // enumeration declared at file level. This line closes that gap.
        EXPECT_EQ(file->enum_type_count(), 0) << "enumerations are nested in their messages";
        // Counts extensions declared at file level; those declared inside a message are counted
        // per message in the next test.
        EXPECT_EQ(file->extension_count(), 0);
    }
}

// Rules out schema features that the field tables have no column for. Describe writes no label for
// a required field and no membership in a oneof, so without this test either could appear while
// the tables still matched.
TEST(SchemaFiles, HaveNoOneofsExtensionsGroupsOrRequiredFields) {
    for (const Descriptor* message : AllMessages()) {
        SCOPED_TRACE(message->full_name());
        // The count includes the synthetic oneof that protobuf makes for a proto3 field marked
        // optional, so adding that keyword to a proto3 field fails here as well.
        EXPECT_EQ(message->oneof_decl_count(), 0);
        EXPECT_EQ(message->extension_count(), 0);
        // Extension ranges are checked apart from extensions, since a proto2 message can reserve
        // numbers for extensions while declaring none itself.
        EXPECT_EQ(message->extension_range_count(), 0);
        for (int i = 0; i < message->field_count(); ++i) {
            // Required fields and groups can exist only in proto2 files, so among these schemas
            // these two checks bear on the options file; running them on every message keeps them
            // valid if another file changes syntax.
            EXPECT_FALSE(message->field(i)->is_required()) << message->field(i)->name();
            EXPECT_NE(message->field(i)->type(), FieldDescriptor::TYPE_GROUP)
                << message->field(i)->name();
        }
    }
}

// Treats an operation's position in its service as its id, so inserting or moving a method changes
// the ids after it and fails, even when the set of names stays the same.
TEST(SchemaFiles, ServicesListTheirOperationsInIdOrder) {
    // One operation with its short type names. Short names are enough because the loop below also
    // demands that both types come from the service's own file.
    struct Operation {
        std::string name, request, reply;
    };
    const std::map<std::string, std::vector<Operation>> services = {
        {"Quor.Bindings.Autoconfigure.AutoconfigurePipelineService",
         {{"Configure", "ConfigureRequest", "ConfigureResponse"},
          {"Calibrate", "AutoconfigureEmpty", "ConfigureResponse"},
          {"ConfigureAsync", "ConfigureRequest", "ConfigureResponse"},
          {"AwaitConfigure", "AutoconfigureEmpty", "ConfigureResponse"},
          {"IsConfigureReady", "AutoconfigureEmpty", "AutoconfigureEmpty"}}},
        {"Quor.Bindings.Camera.CameraPipelineService",
         {{"StartRecording", "CameraStartRequest", "CameraEmpty"},
          {"StopRecording", "CameraEmpty", "CameraEmpty"},
          {"OpenPipeline", "CameraOpenRequest", "CameraEmpty"},
          {"ClosePipeline", "CameraEmpty", "CameraEmpty"}}},
        {"Quor.Bindings.DynamicSLR.DynamicSLRPipelineService",
         {{"AddDynamicSLR", "AddDynamicSLRRequest", "DynamicSLREmpty"},
          {"StartRecording", "DynamicSLRStartRequest", "DynamicSLREmpty"},
          {"StopRecording", "DynamicSLREmpty", "DynamicSLREmpty"},
          {"TriggerRecognition", "DynamicSLREmpty", "DynamicSLRRecognitionResponse"},
          {"ClearBuffer", "DynamicSLREmpty", "DynamicSLREmpty"},
          {"SetVocabulary", "DynamicSLRSetVocabRequest", "DynamicSLREmpty"},
          {"OpenPipeline", "DynamicSLROpenRequest", "DynamicSLREmpty"},
          {"ClosePipeline", "DynamicSLREmpty", "DynamicSLREmpty"},
          {"IsHandPresent", "Empty", "DynamicSLRPresence"},
          {"IsNosePresent", "Empty", "DynamicSLRPresence"},
          {"IsShoulderPresent", "Empty", "DynamicSLRPresence"},
          {"StartVideoRecording", "DynamicSLRVideoRecordRequest", "DynamicSLREmpty"},
          {"StopVideoRecording", "Empty", "DynamicSLREmpty"}}},
        {"Quor.Bindings.Extraction.ExtractionPipelineService",
         {{"Extract", "ExtractRequest", "ExtractionEmpty"},
          {"OpenPipeline", "ExtractionOpenRequest", "ExtractionEmpty"},
          {"ClosePipeline", "ExtractionEmpty", "ExtractionEmpty"}}},
        {"Quor.Bindings.Preview.PreviewPipelineService",
         {{"AddPreview", "AddPreviewRequest", "PreviewEmpty"},
          {"StartRecording", "PreviewStartRequest", "PreviewEmpty"},
          {"StopRecording", "PreviewEmpty", "PreviewEmpty"},
          {"OpenPipeline", "PreviewOpenRequest", "PreviewEmpty"},
          {"ClosePipeline", "PreviewEmpty", "PreviewEmpty"}}},
    };
    std::map<std::string, std::vector<Operation>> found;
    for (const auto* file : SchemaFiles()) {
        for (int s = 0; s < file->service_count(); ++s) {
            const auto* service = file->service(s);
            // Indexing the map creates the entry before any method is read, so a service with no
            // methods still counts towards the size compared below. The reference stays valid
            // while the inner loop fills the list.
            auto& operations = found[service->full_name()];
            for (int m = 0; m < service->method_count(); ++m) {
                const auto* method = service->method(m);
                // Requests and replies have to be declared beside their service. A method taking a
                // type from an imported file fails here even if its short name matches the table.
                EXPECT_EQ(method->input_type()->file(), file) << method->full_name();
                EXPECT_EQ(method->output_type()->file(), file) << method->full_name();
                operations.push_back(
                    {method->name(), method->input_type()->name(), method->output_type()->name()});
            }
        }
    }
    // Equal counts catch an extra service. A renamed one leaves the count at five, but then the
    // lookup by its expected name below yields an empty list and the size check there fails.
    ASSERT_EQ(found.size(), services.size());
    for (const auto& [service, operations] : services) {
        SCOPED_TRACE(service);
        const auto& actual = found[service];
        // Guards the indexing that follows. On a mismatch the test stops, so services later in the
        // map's alphabetical order go unchecked in that run.
        ASSERT_EQ(actual.size(), operations.size());
        for (std::size_t id = 0; id < operations.size(); ++id) {
            // The id is printed because the name alone would not show a shift. In the camera
            // service OpenPipeline must sit at id 2; a new method put before StopRecording would
            // move it to 3, and the failures would start at id 1.
            EXPECT_EQ(actual[id].name, operations[id].name) << "id " << id;
            EXPECT_EQ(actual[id].request, operations[id].request) << operations[id].name;
            EXPECT_EQ(actual[id].reply, operations[id].reply) << operations[id].name;
        }
    }
}

// One expected field. A message's rows are matched by position with its fields, so their order in
// a table matters as much as their content.
struct FieldRow {
    std::string message;  // relative to the file's package
    std::string field;
    // The number that identifies the field on the wire, independent of its place in the
    // declaration.
    int number;
    std::string type;  // as Describe writes it
};

// Checks that the file's messages hold exactly the rows' fields, in the rows' declaration order.
void ExpectFields(const std::string& fileName, const std::vector<FieldRow>& rows) {
    SCOPED_TRACE(fileName);
    const FileDescriptor* file = FindFile(fileName);
    // In a helper, this assertion returns from the helper alone. The calling test carries on, so a
    // test that checks several files still reaches the later ones.
    ASSERT_NE(file, nullptr);
    // Holds pointers into the caller's rows, which stay alive for the whole call. Grouping keeps
    // the relative order of a message's rows, so rows of different messages could be mixed without
    // changing the result.
    std::map<std::string, std::vector<const FieldRow*>> byMessage;
    for (const auto& row : rows) {
        byMessage[row.message].push_back(&row);
    }
    for (const Descriptor* message : AllMessages()) {
        // Comparing pointers is enough, since the generated pool holds one descriptor per file.
        if (message->file() != file) {
            continue;
        }
        // Strips the package and the dot after it. For
        // "ZodoVi.Pipeline.DeviceUnits.XnnpackModelRate" the package has 15 characters, so the cut
        // at 16 leaves "DeviceUnits.XnnpackModelRate", the form the rows use for nested messages.
        // A file without a package would lose its first letter here.
        const std::string name = message->full_name().substr(file->package().size() + 1);
        SCOPED_TRACE(name);
        // A message with no rows gets a fresh empty list, so it passes only if it has no fields.
        // DynamicSLR's Empty is checked that way: it has no row, and a field added to it fails the
        // count below.
        const auto& expected = byMessage[name];
        // Must hold before the loop, which indexes the expected rows by field position. On a
        // mismatch the helper returns, so neither the messages left in the walk nor the leftover
        // check below is reached.
        ASSERT_EQ(message->field_count(), static_cast<int>(expected.size()));
        // Fields come in declaration order, not by number, so moving a field within its message
        // fails here although its bytes would not change.
        for (int i = 0; i < message->field_count(); ++i) {
            const FieldDescriptor* field = message->field(i);
            EXPECT_EQ(field->name(), expected[i]->field);
            EXPECT_EQ(field->number(), expected[i]->number) << field->name();
            EXPECT_EQ(Describe(field), expected[i]->type) << field->name();
        }
        // Removing the name marks the message as found. The reference taken above dies with the
        // entry, so this has to stay the last step of the iteration.
        byMessage.erase(name);
    }
    // Whatever is left was named in a row but matched no message, for instance a misspelt or
    // renamed one. Without this loop such rows would go unused and the test would still pass.
    for (const auto& [message, fields] : byMessage) {
        ADD_FAILURE() << "no message " << message << " in " << fileName;
    }
}

// The text Describe gives for a field of this type, shared by the tables of the files that embed
// the options.
const std::string kOptions = "message ZodoVi.Pipeline.PipelineBaseOptions";

// Rows follow the declaration, where the numbers jump: 21 to 25 come straight after 3, and 17
// comes after 19. Don't sort them by number. Number 9 has no row, so a field that took it would
// need one here.
TEST(SchemaFiles, OptionsFileFields) {
    const std::string p = "PipelineBaseOptions", o = "OverlayOptions", s = "SignRecognitionOptions";
    ExpectFields("ZodoVi/CC/Pipeline/pipeline_base_options.proto",
                 {
                     {p, "delegate", 1, "enum ZodoVi.Pipeline.PipelineBaseOptions.Delegate"},
                     {p, "enable_profiling", 2, "bool"},
                     {p, "enable_hdf5", 3, "bool"},
                     {p, "enable_recording", 21, "bool"},
                     {p, "recording_output_dir", 22, "string"},
                     {p, "recording_width", 23, "int32"},
                     {p, "recording_height", 24, "int32"},
                     {p, "recording_fps", 25, "int32"},
                     {p, "enable_throttle", 4, "bool"},
                     {p, "enable_overlay", 5, "bool"},
                     {p, "enable_landmark_smoothing", 7, "bool"},
                     {p, "landmarker", 8, "enum ZodoVi.Pipeline.PipelineBaseOptions.Landmarker"},
                     {p, "gpu_backend", 10, "enum ZodoVi.Pipeline.PipelineBaseOptions.GpuBackend"},
                     {p, "camera_mock_frames_dir", 11, "string"},
                     {p, "enable_gl_context_split", 12, "bool"},
                     {p, "use_lite_hand_model", 13, "bool"},
                     {p, "enable_gl_occupancy_probe", 14, "bool"},
                     {p, "synthetic_gpu_load_passes", 15, "int32"},
                     {p, "xnnpack_branches", 16, "repeated string"},
                     {p, "xnnpack_threads", 18, "int32"},
                     {p, "enable_calibration", 19, "bool"},
                     {p, "camera_mock_fps", 17, "int32"},
                     {p, "sign_recognition", 6, "message ZodoVi.Pipeline.SignRecognitionOptions"},
                     {p, "overlay", 20, "message ZodoVi.Pipeline.OverlayOptions"},
                     {o, "draw_pose", 1, "bool"},
                     {o, "draw_hands", 2, "bool"},
                     {o, "draw_face", 3, "bool"},
                     {s, "language", 1, "enum ZodoVi.Pipeline.SignRecognitionOptions.Language"},
                     {s, "modality", 2, "enum ZodoVi.Pipeline.SignRecognitionOptions.Modality"},
                     {s, "gallery", 3, "string"},
                     {s, "score_temperature", 4, "float"},
                     {s, "csls_neighbours", 5, "int32"},
                     {s, "normalise_by_shot_count", 6, "bool"},
                     {s, "top_k", 7, "int32"},
                 });
}

// Covers the nested messages too, by joining the outer name, a dot and the inner name, as in
// "StageCosts.Branch". As in the options file, order is that of the declaration: xnnpack_rates
// with number 24 stands before cpu_cores with 23, and stage_costs with 11 before rationale with
// 10.
TEST(SchemaFiles, AutoconfigureModelFields) {
    const std::string r = "AutoConfigureRequest", u = "DeviceUnits", c = "StageCosts",
                      x = "AutoConfigureResult";
    // Request and result use the same enumeration, one for the concessions allowed and one for
    // those taken. Both rows add "repeated" and "packed" around this text.
    const std::string concession = "enum ZodoVi.Pipeline.AutoConfigureRequest.QualityConcession";
    ExpectFields("ZodoVi/CC/Pipeline/autoconfigure.proto",
                 {
                     {r, "target_fps", 1, "int32"},
                     {r, "gpu_budget", 2, "float"},
                     {r, "cpu_budget", 3, "float"},
                     {r, "allowed_concessions", 4, "repeated " + concession + " packed"},
                     {r, "force_recalibrate", 5, "bool"},
                     {u, "gpu_renderer", 1, "string"},
                     {u, "gpu_version", 2, "string"},
                     {u, "soc_model", 3, "string"},
                     {u, "toolkit_version", 4, "string"},
                     {u, "fence_latency_ms", 10, "float"},
                     {u, "readback_mb_per_s", 11, "float"},
                     {u, "upload_mb_per_s", 12, "float"},
                     {u, "fill_mpix_per_s", 13, "float"},
                     {u, "absorbable_gpu_ms", 14, "float"},
                     {u, "context_handoff_ms", 15, "float"},
                     {u, "xnnpack_rates", 24,
                      "repeated message ZodoVi.Pipeline.DeviceUnits.XnnpackModelRate"},
                     {u, "xnnpack_contention", 25,
                      "repeated message ZodoVi.Pipeline.DeviceUnits.XnnpackContention"},
                     {u, "cpu_cores", 23, "int32"},
                     {u, "measured_at_unix_s", 20, "int64"},
                     {u, "measured", 21, "bool"},
                     {u + ".XnnpackModelRate", "model", 1, "string"},
                     {u + ".XnnpackModelRate", "threads", 2, "int32"},
                     {u + ".XnnpackModelRate", "ms", 3, "float"},
                     {u + ".XnnpackContention", "threads", 1, "int32"},
                     {u + ".XnnpackContention", "concurrency", 2, "int32"},
                     {u + ".XnnpackContention", "scale", 3, "float"},
                     {c, "branches", 1, "repeated message ZodoVi.Pipeline.StageCosts.Branch"},
                     {c, "measured_frame_ms", 2, "float"},
                     {c, "input_fps", 3, "float"},
                     {c, "input_bound", 4, "bool"},
                     {c, "lite_hand_model", 5, "bool"},
                     {c, "context_split", 6, "bool"},
                     {c, "fixed_ms", 7, "float"},
                     {c + ".Branch", "name", 1, "string"},
                     {c + ".Branch", "inference_ms", 2, "float"},
                     {c + ".Branch", "readback_ms", 3, "float"},
                     {x, "success", 1, "bool"},
                     {x, "error_message", 2, "string"},
                     {x, "options", 3, kOptions},
                     {x, "predicted_fps", 4, "float"},
                     {x, "measured_fps", 5, "float"},
                     {x, "verified_on_device", 6, "bool"},
                     {x, "meets_target", 7, "bool"},
                     {x, "concessions_taken", 8, "repeated " + concession + " packed"},
                     {x, "units", 9, "message ZodoVi.Pipeline.DeviceUnits"},
                     {x, "stage_costs", 11, "message ZodoVi.Pipeline.StageCosts"},
                     {x, "rationale", 10, "string"},
                 });
}

// Types under ZodoVi.Pipeline in these rows come from the two imported files, while
// DeviceCalibration belongs to this one, hence the different package in its full name.
TEST(SchemaFiles, AutoconfigureInterfaceFields) {
    // The request's cached_calibration and the response's calibration share this type, so a
    // calibration from a reply fits into a later request without conversion.
    const std::string calibration = "message Quor.Bindings.Autoconfigure.DeviceCalibration";
    const std::string d = "DeviceCalibration";
    ExpectFields(
        "autoconfigure_interface.proto",
        {
            {"AutoconfigureEmpty", "success", 1, "bool"},
            {"AutoconfigureEmpty", "error_message", 2, "string"},
            {d, "units", 1, "message ZodoVi.Pipeline.DeviceUnits"},
            {d, "costs", 2, "message ZodoVi.Pipeline.StageCosts"},
            {d, "format_version", 3, "int32"},
            {d, "solved_for", 4, "message ZodoVi.Pipeline.AutoConfigureRequest"},
            {d, "solved_options", 5, kOptions},
            {d, "pending_verification", 6, "bool"},
            {d, "predicted_frame_ms", 7, "float"},
            {d, "verified_frame_ms", 8, "float"},
            {d, "previous_options", 9, kOptions},
            {d, "previous_frame_ms", 10, "float"},
            {"ConfigureRequest", "request", 1, "message ZodoVi.Pipeline.AutoConfigureRequest"},
            {"ConfigureRequest", "base_options", 2, kOptions},
            {"ConfigureRequest", "cached_calibration", 3, calibration},
            {"ConfigureResponse", "success", 1, "bool"},
            {"ConfigureResponse", "error_message", 2, "string"},
            {"ConfigureResponse", "options", 3, kOptions},
            {"ConfigureResponse", "result", 4, "message ZodoVi.Pipeline.AutoConfigureResult"},
            {"ConfigureResponse", "from_cache", 5, "bool"},
            {"ConfigureResponse", "calibration", 6, calibration},
        });
}

// The signedness of the handle fields matters: texture_ptr and view_ptr are uint64, so a value
// with the top bit set stays positive. Empty has no rows on purpose, which requires it to stay
// without fields.
TEST(SchemaFiles, DynamicSignRecognitionFields) {
    const std::string add = "AddDynamicSLRRequest", response = "DynamicSLRRecognitionResponse";
    ExpectFields("dynamic_slr_interface.proto",
                 {
                     {"DynamicSLRClassification", "label", 1, "string"},
                     {"DynamicSLRClassification", "score", 2, "float"},
                     {"DynamicSLRClassification", "cosine", 3, "float"},
                     {response, "success", 1, "bool"},
                     {response, "error_message", 2, "string"},
                     {response, "classifications", 3,
                      "repeated message Quor.Bindings.DynamicSLR.DynamicSLRClassification"},
                     {response, "best_cosine", 4, "float"},
                     {response, "best_cosine_label", 5, "string"},
                     {"DynamicSLRSetVocabRequest", "vocab", 1, "repeated string"},
                     {"DynamicSLRSetVocabRequest", "vocab_indices", 2, "repeated int32 packed"},
                     {"DynamicSLREmpty", "success", 1, "bool"},
                     {"DynamicSLREmpty", "error_message", 2, "string"},
                     {"DynamicSLREmpty", "count", 3, "uint64"},
                     {"DynamicSLRStartRequest", "output_hdf5_file", 1, "string"},
                     {"DynamicSLRVideoRecordRequest", "output_file", 1, "string"},
                     {add, "target_graph", 1, "string"},
                     {add, "texture_ptr", 2, "uint64"},
                     {add, "view_ptr", 3, "uint64"},
                     {add, "texture_width", 4, "uint32"},
                     {add, "texture_height", 5, "uint32"},
                     {"DynamicSLROpenRequest", "options", 1, kOptions},
                     {"DynamicSLRPresence", "success", 1, "bool"},
                     {"DynamicSLRPresence", "error_message", 2, "string"},
                     {"DynamicSLRPresence", "present", 3, "bool"},
                 });
}

// Three files in one test; a failed assertion inside one ExpectFields call does not keep the
// others from running.
TEST(SchemaFiles, CameraExtractionAndPreviewFields) {
    ExpectFields("camera_interface.proto",
                 {
                     {"CameraEmpty", "success", 1, "bool"},
                     {"CameraEmpty", "error_message", 2, "string"},
                     {"CameraStartRequest", "output_hdf5_file", 1, "string"},
                     {"CameraOpenRequest", "options", 1, kOptions},
                 });
    // The annotations row is the one that goes through the map branch of Describe.
    ExpectFields("extraction_interface.proto",
                 {
                     {"ExtractionEmpty", "success", 1, "bool"},
                     {"ExtractionEmpty", "error_message", 2, "string"},
                     {"ExtractRequest", "input_video_file", 1, "string"},
                     {"ExtractRequest", "output_hdf5_file", 2, "string"},
                     {"ExtractRequest", "annotations", 3, "map<string, string>"},
                     {"ExtractionOpenRequest", "options", 1, kOptions},
                 });
    ExpectFields("preview_interface.proto",
                 {
                     {"PreviewEmpty", "success", 1, "bool"},
                     {"PreviewEmpty", "error_message", 2, "string"},
                     {"PreviewStartRequest", "output_hdf5_file", 1, "string"},
                     {"AddPreviewRequest", "target_graph", 1, "string"},
                     {"AddPreviewRequest", "texture_ptr", 2, "uint64"},
                     {"AddPreviewRequest", "view_ptr", 3, "uint64"},
                     {"AddPreviewRequest", "texture_width", 4, "uint32"},
                     {"AddPreviewRequest", "texture_height", 5, "uint32"},
                     {"PreviewOpenRequest", "options", 1, kOptions},
                 });
    // AllMessages leaves map entries out, so the tables never look inside this one and it is
    // checked by hand. The descriptor is reached through the generated class, which ties the check
    // to the type the program uses.
    const auto* entry =
        Quor::Bindings::Extraction::ExtractRequest::descriptor()->FindFieldByName("annotations");
    // Protobuf derives the entry's name from the field's, so annotations gives AnnotationsEntry;
    // renaming the field would change both.
    EXPECT_EQ(entry->message_type()->name(), "AnnotationsEntry");
    // Key 1 and value 2 are fixed by protobuf's map encoding. They give the bytes 0A (1 * 8 + 2)
    // and 12 (2 * 8 + 2) in front of the key and value strings in the wire tests.
    EXPECT_EQ(entry->message_type()->map_key()->number(), 1);
    EXPECT_EQ(entry->message_type()->map_value()->number(), 2);
}

// Pins names and numbers of the enumerations nested in messages. The zero entry of each is what a
// reader sees for an unset field, so renumbering it would change the meaning of messages that
// leave the field out.
TEST(SchemaFiles, EnumerationsListTheirValues) {
    const std::map<std::string, std::vector<std::pair<std::string, int>>> enums = {
        {"ZodoVi.Pipeline.PipelineBaseOptions.Delegate",
         {{"DELEGATE_UNSPECIFIED", 0}, {"DELEGATE_CPU", 1}, {"DELEGATE_GPU", 2}}},
        {"ZodoVi.Pipeline.PipelineBaseOptions.Landmarker",
         {{"LANDMARKER_TASKS", 0}, {"LANDMARKER_SOLUTIONS", 1}}},
        {"ZodoVi.Pipeline.PipelineBaseOptions.GpuBackend",
         {{"GPU_BACKEND_AUTO", 0},
          {"GPU_BACKEND_BASIC", 1},
          {"GPU_BACKEND_ADVANCED", 2},
          {"GPU_BACKEND_XNNPACK", 3}}},
        {"ZodoVi.Pipeline.SignRecognitionOptions.Language",
         {{"LANGUAGE_UNSPECIFIED", 0},
          {"LANGUAGE_ASL", 1},
          {"LANGUAGE_DGS", 2},
          {"LANGUAGE_ISL", 3}}},
        {"ZodoVi.Pipeline.SignRecognitionOptions.Modality",
         {{"MODALITY_UNSPECIFIED", 0},
          {"MODALITY_ISOLATED", 1},
          {"MODALITY_FINGERSPELLING", 2},
          {"MODALITY_CONTINUOUS", 3}}},
        {"ZodoVi.Pipeline.AutoConfigureRequest.QualityConcession",
         {{"QUALITY_CONCESSION_UNSPECIFIED", 0},
          {"ALLOW_LITE_HAND_MODEL", 1},
          {"ALLOW_LOWER_CAMERA_RESOLUTION", 2},
          {"ALLOW_CPU_INFERENCE", 3}}},
    };
    std::map<std::string, std::vector<std::pair<std::string, int>>> found;
    for (const Descriptor* message : AllMessages()) {
        for (int e = 0; e < message->enum_type_count(); ++e) {
            const auto* type = message->enum_type(e);
            // Keyed by full name, message included, so enumerations of the same short name in two
            // messages would stay apart.
            auto& values = found[type->full_name()];
            for (int v = 0; v < type->value_count(); ++v) {
                // Values are gathered in declaration order, and an alias that reuses a number is
                // listed as well, so both reordering and aliasing show up in the comparison.
                values.emplace_back(type->value(v)->name(), type->value(v)->number());
            }
        }
    }
    // Comparing the whole maps reports missing, extra and changed enumerations together. The order
    // in which AllMessages yields messages has no effect, since the map sorts by name.
    EXPECT_EQ(found, enums);
}

}  // namespace
