/*
 * Gives each object an id from an atomic counter and its own life token.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId++), life_(std::make_shared<char>(0)) {}
Object::~Object() = default;

}  // namespace engine
