#pragma once

// Bytes written as hexadecimal text ("08 1E 15"), so that wire expectations read like a hex dump
// and failures print legibly.

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace recognition::testing {

inline std::string Bytes(std::string_view hex) {
    std::string bytes;
    int high = -1;
    for (char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            continue;
        }
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        if (high < 0) {
            high = digit;
        } else {
            bytes += static_cast<char>(high << 4 | digit);
            high = -1;
        }
    }
    return bytes;
}

inline std::string Hex(std::string_view bytes) {
    std::string hex;
    for (unsigned char b : bytes) {
        char cell[4];
        std::snprintf(cell, sizeof cell, "%02X", b);
        if (!hex.empty()) {
            hex += ' ';
        }
        hex += cell;
    }
    return hex;
}

}  // namespace recognition::testing
