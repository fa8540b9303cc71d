/*
 * Serialises and parses protobuf messages under wire rules that are stricter than the runtime's
 * own, walking them by reflection so that one set of functions serves every message type. Writing
 * first drops negative zeros from a copy, then uses the stock serialiser unless an unlisted
 * enumeration number has to be put back in its field's place. Reading merges into the target first
 * and checks proto2 text afterwards, so a refusal can leave the target changed. The recursive
 * walks share cached answers about which message types can matter to them, guarded by a mutex, and
 * skip the rest. The Base64 functions are thin layers over the same two paths.
 */
#include "app/recognition/proto/MessageConventions.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/recognition/proto/Base64.h"

namespace recognition {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

// A singular float without presence: negative zero compares equal to zero there, so it must be
// left off the wire like zero.
bool IsZeroableFloat(const FieldDescriptor* field) {
    const auto type = field->cpp_type();
    return !field->is_repeated() && !field->has_presence() &&
           (type == FieldDescriptor::CPPTYPE_FLOAT || type == FieldDescriptor::CPPTYPE_DOUBLE);
}

// Text whose encoding the generated parser leaves unchecked.
bool IsProto2Text(const FieldDescriptor* field) {
    return field->type() == FieldDescriptor::TYPE_STRING &&
           field->containing_type()->file()->syntax() == FileDescriptor::SYNTAX_PROTO2;
}

// Whether a message of `type` can hold, at any depth, a field that `Matches`. Types never
// change, so each answer is kept; the walks below skip every subtree that cannot matter.
template <bool (*Matches)(const FieldDescriptor*)>
bool MayHold(const Descriptor* type) {
    // Each predicate instantiates its own mutex and cache, so answers for different questions do
    // not mix. The lock is held during the whole walk and is not recursive: a predicate must not
    // call MayHold with itself.
    static std::mutex mutex;
    static std::unordered_map<const Descriptor*, bool> known;
    const std::lock_guard lock(mutex);
    if (const auto it = known.find(type); it != known.end()) {
        return it->second;
    }
    std::vector<const Descriptor*> pending{type};
    // Message types may contain themselves, directly or through others. Queuing each type once is
    // what makes the walk end.
    std::unordered_set<const Descriptor*> seen{type};
    bool found = false;
    while (!pending.empty() && !found) {
        const Descriptor* current = pending.back();
        pending.pop_back();
        for (int i = 0; i < current->field_count() && !found; ++i) {
            const FieldDescriptor* field = current->field(i);
            found = Matches(field);
            const Descriptor* nested = field->message_type();
            if (nested != nullptr && seen.insert(nested).second) {
                pending.push_back(nested);
            }
        }
    }
    known.emplace(type, found);
    return found;
}

// A plain comparison cannot tell the two zeros apart, since -0.0 == 0.0 holds, so the sign bit
// decides. Fields with presence and repeated fields answer false, and their negative zeros stay on
// the wire.
bool HoldsNegativeZero(const Message& message, const FieldDescriptor* field) {
    if (!IsZeroableFloat(field)) {
        return false;
    }
    const Reflection* reflection = message.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_FLOAT: {
            const float value = reflection->GetFloat(message, field);
            return value == 0.0f && std::signbit(value);
        }
        case FieldDescriptor::CPPTYPE_DOUBLE: {
            const double value = reflection->GetDouble(message, field);
            return value == 0.0 && std::signbit(value);
        }
        default:
            return false;
    }
}

// A read-only pass made before any copy, so a message without a negative zero is serialised
// without being duplicated. It stops at the first hit.
bool HasNegativeZero(const Message& message) {
    const Descriptor* descriptor = message.GetDescriptor();
    if (!MayHold<IsZeroableFloat>(descriptor)) {
        return false;
    }
    const Reflection* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (HoldsNegativeZero(message, field)) {
            return true;
        }
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE ||
            !MayHold<IsZeroableFloat>(field->message_type())) {
            continue;
        }
        if (field->is_repeated()) {
            for (int k = 0; k < reflection->FieldSize(message, field); ++k) {
                if (HasNegativeZero(reflection->GetRepeatedMessage(message, field, k))) {
                    return true;
                }
            }
        } else if (reflection->HasField(message, field) &&
                   HasNegativeZero(reflection->GetMessage(message, field))) {
            return true;
        }
    }
    return false;
}

// Changes the message in place, so Serialize hands it a copy. It mirrors the walk of
// HasNegativeZero, and the two must visit the same fields, or a value found by one would be left
// by the other.
void ClearNegativeZeros(Message& message) {
    const Descriptor* descriptor = message.GetDescriptor();
    if (!MayHold<IsZeroableFloat>(descriptor)) {
        return;
    }
    const Reflection* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (HoldsNegativeZero(message, field)) {
            // Clearing puts back positive zero, which a field without presence does not write.
            reflection->ClearField(&message, field);
        }
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE ||
            !MayHold<IsZeroableFloat>(field->message_type())) {
            continue;
        }
        if (field->is_repeated()) {
            for (int k = 0; k < reflection->FieldSize(message, field); ++k) {
                ClearNegativeZeros(*reflection->MutableRepeatedMessage(&message, field, k));
            }
        } else if (reflection->HasField(message, field)) {
            // The HasField test above matters here: MutableMessage creates an absent submessage,
            // which would then appear on the wire as an empty one.
            ClearNegativeZeros(*reflection->MutableMessage(&message, field));
        }
    }
}

// A closed enumeration (those of the proto2 options file): the runtime parks a number its list
// lacks among the unknown fields, under the field's own number, where stock serialisation would
// write it behind every known field.
bool IsClosedEnum(const FieldDescriptor* field) {
    return field->cpp_type() == FieldDescriptor::CPPTYPE_ENUM &&
           field->file()->syntax() == FileDescriptor::SYNTAX_PROTO2;
}

// The unknown field is an unlisted number of one of the message's closed enumerations.
bool IsParkedEnumValue(const Descriptor* type, const UnknownField& unknown) {
    // Enumeration values travel as varints. An unknown field of another wire type under the same
    // number is not an enumeration value and stays with the other unknown fields.
    if (unknown.type() != UnknownField::TYPE_VARINT) {
        return false;
    }
    const FieldDescriptor* field = type->FindFieldByNumber(unknown.number());
    return field != nullptr && IsClosedEnum(field);
}

bool HasParkedEnumValue(const Message& message) {
    const Descriptor* descriptor = message.GetDescriptor();
    if (!MayHold<IsClosedEnum>(descriptor)) {
        return false;
    }
    const Reflection* reflection = message.GetReflection();
    // The message's own unknown fields come first, then its submessages, because each nested
    // message keeps an unknown set of its own.
    const UnknownFieldSet& unknown = reflection->GetUnknownFields(message);
    for (int i = 0; i < unknown.field_count(); ++i) {
        if (IsParkedEnumValue(descriptor, unknown.field(i))) {
            return true;
        }
    }
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE ||
            !MayHold<IsClosedEnum>(field->message_type())) {
            continue;
        }
        if (field->is_repeated()) {
            for (int k = 0; k < reflection->FieldSize(message, field); ++k) {
                if (HasParkedEnumValue(reflection->GetRepeatedMessage(message, field, k))) {
                    return true;
                }
            }
        } else if (reflection->HasField(message, field) &&
                   HasParkedEnumValue(reflection->GetMessage(message, field))) {
            return true;
        }
    }
    return false;
}

// Seven bits a byte, lowest first, with the top bit set on every byte but the last. 300 becomes
// 0xAC 0x02, and zero still takes one byte.
void AppendVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// Writes the tag, the length and then the bytes. Wire type 2 marks a length-delimited value, so
// field 3 has the tag 3 << 3 | 2 = 26. Empty bytes still give a tag and a zero length, which keeps
// an empty submessage present.
void AppendNested(std::string& out, int number, const std::string& bytes) {
    AppendVarint(out, static_cast<std::uint64_t>(number) << 3 | 2);
    AppendVarint(out, bytes.size());
    out += bytes;
}

// Declared ahead because it and WriteField call each other, once for each level of nesting.
std::string WriteInFieldOrder(const Message& message);

// One known field's bytes, as the message would write them.
std::string WriteField(const Message& message, const FieldDescriptor* field) {
    const Reflection* reflection = message.GetReflection();
    // A submessage that may hold parked numbers has to be ordered by the same rules, so it is
    // written by recursion. Everything else takes the route below, where the stock serialiser does
    // the encoding.
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE &&
        MayHold<IsClosedEnum>(field->message_type())) {
        std::string out;
        if (field->is_repeated()) {
            for (int k = 0; k < reflection->FieldSize(message, field); ++k) {
                AppendNested(out, field->number(),
                             WriteInFieldOrder(reflection->GetRepeatedMessage(message, field, k)));
            }
        } else {
            AppendNested(out, field->number(),
                         WriteInFieldOrder(reflection->GetMessage(message, field)));
        }
        return out;
    }
    // Leaves the runtime to encode the field, packing and map entries included, by serialising a
    // copy in which nothing else is set. The whole message is copied for each such field, so the
    // cost grows with both message size and field count.
    std::unique_ptr<Message> alone(message.New());
    alone->CopyFrom(message);
    const Reflection* copy = alone->GetReflection();
    std::vector<const FieldDescriptor*> present;
    copy->ListFields(*alone, &present);
    for (const FieldDescriptor* other : present) {
        if (other != field) {
            copy->ClearField(alone.get(), other);
        }
    }
    // Without this, the copy would write the message's unknown fields again behind every known
    // field.
    copy->MutableUnknownFields(alone.get())->Clear();
    return alone->SerializeAsString();
}

// The message's bytes with each parked enumeration number in its field's place: known fields
// and parked numbers in ascending field number, then the other unknown fields as they arrived.
std::string WriteInFieldOrder(const Message& message) {
    const Descriptor* descriptor = message.GetDescriptor();
    const Reflection* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // Lists the fields that are set. Absent ones get no piece and so leave no bytes.
    reflection->ListFields(message, &fields);
    const UnknownFieldSet& unknown = reflection->GetUnknownFields(message);

    struct Piece {
        int number;
        const FieldDescriptor* field;  // null: the unknown field at `index`
        int index;
    };
    std::vector<Piece> pieces;
    for (const FieldDescriptor* field : fields) {
        pieces.push_back({field->number(), field, -1});
    }
    std::vector<int> others;
    for (int i = 0; i < unknown.field_count(); ++i) {
        if (IsParkedEnumValue(descriptor, unknown.field(i))) {
            pieces.push_back({unknown.field(i).number(), nullptr, i});
        } else {
            others.push_back(i);
        }
    }
    // Stability settles equal numbers. Known fields were added first, so a repeated enumeration
    // field writes its listed values and then its parked ones, the latter in arrival order.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.number < b.number; });

    // Wraps the field in a set of its own, because the set's serialiser writes the tag along with
    // the value.
    auto unknownBytes = [&unknown](int index) {
        UnknownFieldSet one;
        one.AddField(unknown.field(index));
        std::string bytes;
        one.SerializeToString(&bytes);
        return bytes;
    };
    std::string out;
    for (const Piece& piece : pieces) {
        out +=
            piece.field != nullptr ? WriteField(message, piece.field) : unknownBytes(piece.index);
    }
    for (int index : others) {
        out += unknownBytes(index);
    }
    return out;
}

// Continuation bytes have the form 10xxxxxx, so the top two bits decide.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Two-byte leads start at 0xC2 because 0xC0 and 0xC1 could encode nothing but overlong
            // forms of ASCII. That is why the overlong test further down names lengths three and
            // four alone.
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below could
        // read past it.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(byte)) {
                return false;
            }
            code = code << 6 | (byte & 0x3F);
        }
        // Lead and continuation bytes can look right while the code point is not. E0 80 80 decodes
        // to 0 and is overlong, ED A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives
        // 0x110000, which is above the range.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

void RequireUtf8(std::string_view text, const FieldDescriptor* field) {
    if (!IsValidUtf8(text)) {
        throw InvalidMessageError("field " + field->full_name() + " holds text that is not UTF-8");
    }
}

// The generated parser checks the text of proto3 fields only; proto2 text is checked here so
// that every schema refuses the same input.
void CheckProto2Text(const Message& message) {
    const Descriptor* descriptor = message.GetDescriptor();
    if (!MayHold<IsProto2Text>(descriptor)) {
        return;
    }
    const Reflection* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (!MayHold<IsProto2Text>(field->message_type())) {
                continue;
            }
            if (field->is_repeated()) {
                for (int k = 0; k < reflection->FieldSize(message, field); ++k) {
                    CheckProto2Text(reflection->GetRepeatedMessage(message, field, k));
                }
            } else if (reflection->HasField(message, field)) {
                CheckProto2Text(reflection->GetMessage(message, field));
            }
        } else if (IsProto2Text(field)) {
            // Reflection may return a reference to this buffer instead of to the field's own
            // storage. The text is checked before the next read can overwrite it.
            std::string scratch;
            if (field->is_repeated()) {
                for (int k = 0; k < reflection->FieldSize(message, field); ++k) {
                    RequireUtf8(reflection->GetRepeatedStringReference(message, field, k, &scratch),
                                field);
                }
            } else if (reflection->HasField(message, field)) {
                RequireUtf8(reflection->GetStringReference(message, field, &scratch), field);
            }
        }
    }
}

}  // namespace

// The base class is initialised before the member, so the message is built from the parameter
// before it is moved away.
ArgumentError::ArgumentError(std::string parameter)
    : std::invalid_argument(parameter + " must not be missing"), parameter_(std::move(parameter)) {}

// Hands back the same pointer without copying. An empty text counts as present, and null alone
// raises.
const char* RequireText(const char* value) {
    if (value == nullptr) {
        throw ArgumentError("value");
    }
    return value;
}

// The reference points into the optional, so it is usable only as long as that optional lives and
// keeps its value.
const std::string& RequireText(const std::optional<std::string>& value) {
    if (!value) {
        throw ArgumentError("value");
    }
    return *value;
}

std::string Serialize(const Message& message) {
    std::unique_ptr<Message> cleaned;
    const Message* source = &message;
    // Zeros are cleaned before the parked numbers are looked for, so both ways of writing below
    // start from the cleaned message. The caller's message is left as it was.
    if (HasNegativeZero(message)) {
        cleaned.reset(message.New());
        cleaned->CopyFrom(message);
        ClearNegativeZeros(*cleaned);
        source = cleaned.get();
    }
    if (HasParkedEnumValue(*source)) {
        return WriteInFieldOrder(*source);
    }
    return source->SerializeAsString();
}

void MergeFromBytes(Message& target, std::string_view bytes) {
    // The stream takes its length as an int. A larger size would not survive the cast below, so it
    // is refused before anything is read.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        throw InvalidMessageError("message of " + std::to_string(bytes.size()) +
                                  " bytes is too large");
    }
    google::protobuf::io::CodedInputStream input(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    // A parse can succeed and still stop early, for example at a stray end-group tag, so the
    // stream is also asked whether it reached a proper end. A missing required proto2 field fails
    // the merge as well.
    if (!target.MergeFromCodedStream(&input) || !input.ConsumedEntireMessage()) {
        throw InvalidMessageError("bytes do not parse as " + target.GetDescriptor()->full_name());
    }
    // Covers the whole target and not just the new bytes, so bad text that was there before the
    // merge raises too.
    CheckProto2Text(target);
}

std::string ToBase64(const Message& message) {
    return EncodeBase64(Serialize(message));
}

void MergeFromBase64(Message& target, std::string_view text) {
    // Decoding finishes before the target is touched, so text that is not Base64 leaves it
    // unchanged. The empty text decodes to no bytes and merges nothing.
    const std::optional<std::string> bytes = DecodeBase64(text);
    if (!bytes) {
        throw InvalidMessageError("text is not Base64");
    }
    MergeFromBytes(target, *bytes);
}

std::string ToText(const Message& message) {
    std::string text;
    // Conversion to JSON can fail, for instance on an Any whose type cannot be resolved. The
    // runtime's debug form, also a single line, stands in then, so a log call still gets some
    // text.
    if (!google::protobuf::util::MessageToJsonString(message, &text).ok()) {
        return message.ShortDebugString();
    }
    return text;
}

}  // namespace recognition
