/*
 * Turns bytes into Base64 text and back, three bytes to four characters, with no state beyond one
 * constant alphabet and the reverse table built from it. Encoding cannot refuse its input, while
 * decoding is strict and returns nothing at the first fault instead of partial bytes. Because the
 * decoder also refuses unused bits that are not zero, any text it accepts is exactly what the
 * encoder would write for those bytes.
 */
#include "app/recognition/proto/Base64.h"

#include <array>
#include <cstdint>

namespace recognition {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

// Inverts the alphabet at compile time. Characters outside it stay at kInvalid, which cannot clash
// with a digit because digits stop at 63. '=' is among the invalid ones, and the decoder relies on
// that to refuse misplaced padding.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Goes through unsigned char because a plain char may be signed, and a byte of 0x80 or more
    // would then smear ones over the whole group.
    auto byteAt = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
    };
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = byteAt(i) << 16 | byteAt(i + 1) << 8 | byteAt(i + 2);
        text += kAlphabet[group >> 18 & 0x3F];
        text += kAlphabet[group >> 12 & 0x3F];
        text += kAlphabet[group >> 6 & 0x3F];
        text += kAlphabet[group & 0x3F];
    }
    // One or two bytes are left over here. The single byte 0x4D gives group 0x4D0000, digits 19
    // and 16, and so "TQ==".
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const std::uint32_t group = byteAt(i) << 16 | (rest == 2 ? byteAt(i + 1) << 8 : 0);
        text += kAlphabet[group >> 18 & 0x3F];
        text += kAlphabet[group >> 12 & 0x3F];
        text += rest == 2 ? kAlphabet[group >> 6 & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // Looks at the last two characters alone. An '=' anywhere else is looked up as a digit below
    // and refused, so "=AAA" and "A===" both fail.
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint8_t value = 0;
            if (k < digits) {
                value = kDecode[static_cast<unsigned char>(text[i + k])];
                if (value == kInvalid) {
                    return std::nullopt;
                }
            }
            // Padding shifts in as zero, so the group has its full 24 bits whatever the digit
            // count. "TR==" gives 0x4D1000, whose low 16 bits are not zero, and is refused where
            // "TQ==" passes.
            group = group << 6 | value;
        }
        // Leftover bits must be zero, so that every byte sequence has exactly one text.
        if ((digits == 2 && (group & 0xFFFF) != 0) || (digits == 3 && (group & 0xFF) != 0)) {
            return std::nullopt;
        }
        bytes += static_cast<char>(group >> 16 & 0xFF);
        if (digits >= 3) {
            bytes += static_cast<char>(group >> 8 & 0xFF);
        }
        if (digits == 4) {
            bytes += static_cast<char>(group & 0xFF);
        }
    }
    return bytes;
}

}  // namespace recognition
