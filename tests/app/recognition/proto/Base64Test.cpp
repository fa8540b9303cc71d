#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/recognition/proto/Base64.h"

namespace {

using recognition::DecodeBase64;
using recognition::EncodeBase64;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes) << text;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    for (std::size_t length = 0; length <= bytes.size(); length += 37) {
        const std::string slice = bytes.substr(bytes.size() - length);
        EXPECT_EQ(DecodeBase64(EncodeBase64(slice)), slice) << length;
    }
}

TEST(Base64, RefusesTextThatIsNotCanonical) {
    for (const std::string& text : std::vector<std::string>{
             "Zg=", "Zg", "Zm9vY", "Zg=a", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm9 v", "Zm-v",
             "Zm_v", "Zh==", "Zm9=", std::string("Zm\0v", 4)}) {
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    }
}

}  // namespace
