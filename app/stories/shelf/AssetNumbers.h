#pragma once
// Numbers read from book and page assets. A value is taken only when it means the same number
// once converted: a whole number that fits 32 bits (2.0 is 2), never one converted with overflow,
// so a wild value refuses its asset instead of becoming a different number.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace stories {

// The field as a 32-bit integer, `fallback` when absent; throws std::invalid_argument otherwise.
inline int32_t Int32Field(const nlohmann::json& j, const char* field, int32_t fallback) {
    auto it = j.find(field);
    if (it == j.end()) return fallback;
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    if (it->is_number_integer() && !it->is_number_unsigned()) {
        const auto v = it->get<int64_t>();
        if (v >= kMin && v <= kMax) return static_cast<int32_t>(v);
    } else if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v <= static_cast<uint64_t>(kMax)) return static_cast<int32_t>(v);
    } else if (it->is_number_float()) {
        const double v = it->get<double>();
        if (std::isfinite(v) && v == std::trunc(v) && v >= kMin && v <= kMax)
            return static_cast<int32_t>(v);
    }
    throw std::invalid_argument(
        std::string("\"") + field + "\" should be a whole number that fits 32 bits, got " +
        (it->is_number() ? std::to_string(it->get<double>()) : std::string(it->type_name())));
}

// The field as a fraction held to 0..1, `fallback` when absent; throws when it is no number.
inline float FractionField(const nlohmann::json& j, const char* field, float fallback) {
    auto it = j.find(field);
    if (it == j.end()) return fallback;
    if (!it->is_number())
        throw std::invalid_argument(std::string("\"") + field + "\" should be a number");
    const double v = it->get<double>();
    return v >= 1.0 ? 1.0f : v > 0.0 ? static_cast<float>(v) : 0.0f;
}

}  // namespace stories
