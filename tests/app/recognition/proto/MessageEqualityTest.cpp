// Value equality of messages and the hash that goes with it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/recognition/proto/MessageConventions.h"
#include "app/recognition/proto/MessageEquality.h"
#include "tests/app/recognition/proto/HexBytes.h"
#include "tests/app/recognition/proto/SchemaFiles.h"

namespace {

using recognition::Equals;
using recognition::Hash;
using recognition::testing::Bytes;

namespace dslr = Quor::Bindings::DynamicSLR;
namespace pipeline = ZodoVi::Pipeline;
using Quor::Bindings::Extraction::ExtractRequest;

template <class T>
struct Pair {
    std::string what;
    std::function<void(T&)> left;
    std::function<void(T&)> right;
    bool equal;
};

template <class T>
void ExpectPairs(const std::vector<Pair<T>>& rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        T a;
        T b;
        row.left(a);
        row.right(b);
        EXPECT_EQ(Equals(a, b), row.equal);
        EXPECT_EQ(Equals(b, a), row.equal);
        if (row.equal) {
            EXPECT_EQ(Hash(a), Hash(b));
        }
    }
}

TEST(MessageEquality, ComparesFloatsByBitPattern) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ExpectPairs<dslr::DynamicSLRClassification>({
        {"zero and negative zero", [](auto& m) { m.set_score(0.0f); },
         [](auto& m) { m.set_score(-0.0f); }, false},
        {"a NaN and the same NaN", [&](auto& m) { m.set_score(nan); },
         [&](auto& m) { m.set_score(nan); }, true},
        {"a NaN and another NaN", [&](auto& m) { m.set_score(nan); },
         [&](auto& m) { m.set_score(-nan); }, false},
        {"texts by byte", [](auto& m) { m.set_label("e\xCC\x81"); },
         [](auto& m) { m.set_label("\xC3\xA9"); }, false},
    });
}

TEST(MessageEquality, ComparesOptionsAsRead) {
    ExpectPairs<pipeline::PipelineBaseOptions>({
        {"absent and assigned its default", [](auto&) {},
         [](auto& m) { m.set_delegate(pipeline::PipelineBaseOptions::DELEGATE_GPU); }, true},
        {"absent and assigned another value", [](auto&) {},
         [](auto& m) { m.set_enable_throttle(false); }, false},
        {"absent and empty nested options", [](auto&) {}, [](auto& m) { m.mutable_overlay(); },
         false},
        {"nested options differing only in presence", [](auto& m) { m.mutable_overlay(); },
         [](auto& m) { m.mutable_overlay()->set_draw_pose(true); }, true},
        {"repeated texts in another order",
         [](auto& m) {
             m.add_xnnpack_branches("a");
             m.add_xnnpack_branches("b");
         },
         [](auto& m) {
             m.add_xnnpack_branches("b");
             m.add_xnnpack_branches("a");
         },
         false},
        {"fields outside the schema", [](auto&) {},
         [](auto& m) { recognition::MergeFromBytes(m, Bytes("F8 06 01")); }, false},
    });
}

TEST(MessageEquality, ComparesMapsByKeyAndValue) {
    auto fill = [](std::vector<std::pair<std::string, std::string>> pairs) {
        return [pairs](ExtractRequest& m) {
            for (const auto& [key, value] : pairs) {
                (*m.mutable_annotations())[key] = value;
            }
        };
    };
    ExpectPairs<ExtractRequest>({
        {"the same pairs added in another order", fill({{"a", "1"}, {"b", "2"}, {"c", "3"}}),
         fill({{"c", "3"}, {"a", "1"}, {"b", "2"}}), true},
        {"another value", fill({{"a", "1"}}), fill({{"a", "2"}}), false},
        {"another key", fill({{"a", "1"}}), fill({{"b", "1"}}), false},
        {"one pair more", fill({{"a", "1"}}), fill({{"a", "1"}, {"b", "2"}}), false},
    });
}

TEST(MessageEquality, SameInstanceAndOtherTypes) {
    dslr::DynamicSLRClassification nan;
    nan.set_score(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(Equals(nan, nan));
    EXPECT_FALSE(
        Equals(Quor::Bindings::Camera::CameraEmpty{}, Quor::Bindings::Preview::PreviewEmpty{}))
        << "messages of different types never compare equal, even when both are empty";
}

TEST(MessageEquality, ParsedMessagesEqualTheirOriginals) {
    dslr::DynamicSLRRecognitionResponse response;
    response.set_success(true);
    auto* top = response.add_classifications();
    top->set_label("hello");
    top->set_score(0.75f);
    response.set_best_cosine(std::numeric_limits<float>::quiet_NaN());
    const auto parsed =
        recognition::Parse<dslr::DynamicSLRRecognitionResponse>(recognition::Serialize(response));
    EXPECT_TRUE(Equals(parsed, response));
    EXPECT_EQ(Hash(parsed), Hash(response));
    const dslr::DynamicSLRRecognitionResponse copy(response);
    EXPECT_TRUE(Equals(copy, response));
    response.mutable_classifications(0)->set_label("bye");
    EXPECT_FALSE(Equals(copy, response)) << "copies are deep";
}

}  // namespace
