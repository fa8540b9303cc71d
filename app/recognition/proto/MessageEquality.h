#pragma once

// Value equality and hashing of recognition messages, for tests, caches and diagnostics.
// Protobuf's own comparison treats floats by value; the messages here compare them by bit pattern.

#include <google/protobuf/message.h>

#include <cstddef>

namespace recognition {

// True for the same instance; false for messages of different types. Otherwise every field is
// compared as read, so in the options schema an absent field equals a present one holding its
// declared default: text byte by byte, floating-point by bit pattern (0.0 differs from -0.0, a NaN
// equals the same NaN), repeated fields element by element in order, maps by key and value,
// message fields by presence and then content; then the fields outside the schema, byte by byte.
[[nodiscard]] bool Equals(const google::protobuf::Message& a, const google::protobuf::Message& b);

// A hash of the same values that Equals compares, so equal messages hash equally.
[[nodiscard]] std::size_t Hash(const google::protobuf::Message& message);

}  // namespace recognition
