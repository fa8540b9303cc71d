/*
 * Walks two messages in step through protobuf reflection, or one message to hash it, along the
 * fields their descriptor declares. SameField and HashField separate maps, repeated fields and
 * single fields, then end at SameElement or HashElement, which call Equals or Hash again for a
 * nested message, so the recursion follows the message tree. Both sides read plain values through
 * ValueOf, and this shared reduction keeps equal messages hashing equally: a change to what one
 * side looks at must be made to the other. An index of -1 stands for a field that is not repeated.
 */
#include "app/recognition/proto/MessageEquality.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace recognition {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// A non-message value reduced to what equality looks at: numbers as bits, text as bytes.
struct Value {
    // Stays 0 for text, while `text` stays empty for numbers, so the unused half never decides
    // between two values of one field.
    std::uint64_t bits = 0;
    std::string text;

    // Supplies == as well, and orders the keys in EntriesByKey: by bits, then by text. Lookups
    // need only a consistent order, so it does not matter that a negative key sorts after the
    // positive ones.
    auto operator<=>(const Value&) const = default;
};

// The value of `field` in `message`; `index` selects an element of a repeated field.
Value ValueOf(const Message& message, const FieldDescriptor* field, int index) {
    const Reflection* r = message.GetReflection();
    const bool repeated = field->is_repeated();
    Value value;
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            // The cast to 32 bits first avoids sign extension: -1 becomes 4294967295.
            value.bits =
                static_cast<std::uint32_t>(repeated ? r->GetRepeatedInt32(message, field, index)
                                                    : r->GetInt32(message, field));
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            value.bits =
                static_cast<std::uint64_t>(repeated ? r->GetRepeatedInt64(message, field, index)
                                                    : r->GetInt64(message, field));
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            value.bits = repeated ? r->GetRepeatedUInt32(message, field, index)
                                  : r->GetUInt32(message, field);
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            value.bits = repeated ? r->GetRepeatedUInt64(message, field, index)
                                  : r->GetUInt64(message, field);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            // 0.0f gives 0 and -0.0f gives 0x80000000, so they differ, while a NaN matches another
            // with the same bits; a plain float comparison would decide both cases the other way.
            value.bits =
                std::bit_cast<std::uint32_t>(repeated ? r->GetRepeatedFloat(message, field, index)
                                                      : r->GetFloat(message, field));
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            value.bits =
                std::bit_cast<std::uint64_t>(repeated ? r->GetRepeatedDouble(message, field, index)
                                                      : r->GetDouble(message, field));
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            value.bits =
                repeated ? r->GetRepeatedBool(message, field, index) : r->GetBool(message, field);
            break;
        case FieldDescriptor::CPPTYPE_ENUM:
            value.bits =
                static_cast<std::uint32_t>(repeated ? r->GetRepeatedEnumValue(message, field, index)
                                                    : r->GetEnumValue(message, field));
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            value.text = repeated ? r->GetRepeatedString(message, field, index)
                                  : r->GetString(message, field);
            break;
        // Leaves the value empty: SameElement and HashElement send messages down another path, and
        // a map key cannot be a message.
        case FieldDescriptor::CPPTYPE_MESSAGE:
            break;
    }
    return value;
}

// Not symmetric in its arguments, so swapping two elements of a list normally changes the hash.
// The arithmetic is unsigned and simply wraps.
std::size_t Combine(std::size_t seed, std::size_t hash) {
    return seed ^ (hash + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

std::size_t HashOf(const Value& value) {
    return Combine(std::hash<std::uint64_t>{}(value.bits), std::hash<std::string>{}(value.text));
}

// Fields the schema does not know, in wire form, or an empty string when there are none. Their
// stored order goes into the bytes, so the same unknown fields in another order compare as
// different.
std::string UnknownBytes(const Message& message) {
    std::string bytes;
    const auto& unknown = message.GetReflection()->GetUnknownFields(message);
    if (!unknown.empty()) {
        unknown.SerializeToString(&bytes);
    }
    return bytes;
}

bool SameElement(const Message& a, const Message& b, const FieldDescriptor* field, int index);
std::size_t HashElement(const Message& message, const FieldDescriptor* field, int index);

// A map's entries by key; each entry is a message whose fields are the key and the value.
std::map<Value, const Message*> EntriesByKey(const Message& message, const FieldDescriptor* field) {
    const Reflection* r = message.GetReflection();
    const FieldDescriptor* key = field->message_type()->map_key();
    std::map<Value, const Message*> entries;
    for (int i = 0; i < r->FieldSize(message, field); ++i) {
        const Message& entry = r->GetRepeatedMessage(message, field, i);
        // The pointers refer into `message`, so the result must not outlive it or a change to the
        // field. Should a key come up twice, the later entry wins.
        entries[ValueOf(entry, key, -1)] = &entry;
    }
    return entries;
}

bool SameMap(const Message& a, const Message& b, const FieldDescriptor* field) {
    const auto left = EntriesByKey(a, field);
    const auto right = EntriesByKey(b, field);
    if (left.size() != right.size()) {
        return false;
    }
    const FieldDescriptor* value = field->message_type()->map_value();
    // With equal sizes and unique keys one pass is enough: {1, 2} against {1, 3} fails at key 2,
    // and nothing extra can remain on the right.
    for (const auto& [key, entry] : left) {
        const auto match = right.find(key);
        if (match == right.end() || !SameElement(*entry, *match->second, value, -1)) {
            return false;
        }
    }
    return true;
}

// Entries are summed so that the hash does not depend on the map's order.
std::size_t HashMap(const Message& message, const FieldDescriptor* field) {
    const FieldDescriptor* value = field->message_type()->map_value();
    std::size_t sum = 0;
    for (const auto& [k, entry] : EntriesByKey(message, field)) {
        // Key and value are mixed before the sum, so that exchanging the values of two keys
        // normally changes the result.
        sum += Combine(HashOf(k), HashElement(*entry, value, -1));
    }
    return sum;
}

bool SameField(const Message& a, const Message& b, const FieldDescriptor* field) {
    const Reflection* ra = a.GetReflection();
    const Reflection* rb = b.GetReflection();
    // Must come before the repeated case: a map field also counts as repeated and would be
    // compared in entry order there.
    if (field->is_map()) {
        return SameMap(a, b, field);
    }
    if (field->is_repeated()) {
        const int size = ra->FieldSize(a, field);
        // Settles unequal lengths and keeps index `i` within both fields in the loop below.
        if (size != rb->FieldSize(b, field)) {
            return false;
        }
        for (int i = 0; i < size; ++i) {
            if (!SameElement(a, b, field, i)) {
                return false;
            }
        }
        return true;
    }
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        // Reading an absent message field yields its default instance, so without this check an
        // absent message would equal a present, empty one.
        const bool present = ra->HasField(a, field);
        if (present != rb->HasField(b, field)) {
            return false;
        }
        return !present || SameElement(a, b, field, -1);
    }
    return SameElement(a, b, field, -1);
}

std::size_t HashField(const Message& message, const FieldDescriptor* field) {
    const Reflection* r = message.GetReflection();
    if (field->is_map()) {
        return HashMap(message, field);
    }
    if (field->is_repeated()) {
        std::size_t seed = static_cast<std::size_t>(r->FieldSize(message, field));
        for (int i = 0; i < r->FieldSize(message, field); ++i) {
            seed = Combine(seed, HashElement(message, field, i));
        }
        return seed;
    }
    // Also ends the recursion for a message type that contains itself: its default instance would
    // otherwise lead back to itself without end.
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && !r->HasField(message, field)) {
        return 0;
    }
    // The 1 mixed in keeps a present but empty message apart from the 0 of an absent one.
    return Combine(1, HashElement(message, field, -1));
}

// Reflection has separate getters for single and repeated fields and aborts when the wrong one is
// used, so `index` must fit the kind of field.
const Message& MessageOf(const Message& message, const FieldDescriptor* field, int index) {
    const Reflection* r = message.GetReflection();
    return index < 0 ? r->GetMessage(message, field) : r->GetRepeatedMessage(message, field, index);
}

bool SameElement(const Message& a, const Message& b, const FieldDescriptor* field, int index) {
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        return Equals(MessageOf(a, field, index), MessageOf(b, field, index));
    }
    return ValueOf(a, field, index) == ValueOf(b, field, index);
}

std::size_t HashElement(const Message& message, const FieldDescriptor* field, int index) {
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        return Hash(MessageOf(message, field, index));
    }
    return HashOf(ValueOf(message, field, index));
}

}  // namespace

bool Equals(const Message& a, const Message& b) {
    if (&a == &b) {
        return true;
    }
    const Descriptor* descriptor = a.GetDescriptor();
    // Beyond telling types apart, this protects the reads that follow, since a field may only be
    // read from a message of its own descriptor.
    if (descriptor != b.GetDescriptor()) {
        return false;
    }
    for (int i = 0; i < descriptor->field_count(); ++i) {
        if (!SameField(a, b, descriptor->field(i))) {
            return false;
        }
    }
    return UnknownBytes(a) == UnknownBytes(b);
}

std::size_t Hash(const Message& message) {
    const Descriptor* descriptor = message.GetDescriptor();
    // Starting from the type name keeps empty messages of different types from sharing a hash by
    // design. std::hash promises the same result only within one run of the program, so the hash
    // is not fit for storing.
    std::size_t seed = std::hash<std::string_view>{}(descriptor->full_name());
    for (int i = 0; i < descriptor->field_count(); ++i) {
        seed = Combine(seed, HashField(message, descriptor->field(i)));
    }
    return Combine(seed, std::hash<std::string>{}(UnknownBytes(message)));
}

}  // namespace recognition
