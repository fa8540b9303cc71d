/*
 * Checks value equality and hashing of reference records: two records are equal when their fields
 * match, and equal records must give the same hash. Cat supplies a fresh sample each time, so a
 * test can alter one copy and compare it with an unaltered one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/catalogue/ReferenceRecord.h"

using catalogue::ReferenceRecord;

namespace {

ReferenceRecord Cat() {
    return {"cat", "Cat", "zanth:cat", 0.9f, 0.8f, "clips/cat.mp4", "tests/cat.mp4", "Animals"};
}

}  // namespace

TEST(ReferenceRecord, EqualWhenEveryFieldIs) {
    ReferenceRecord cat = Cat();
    EXPECT_TRUE(cat.Equals(&cat));
    EXPECT_FALSE(cat.Equals(nullptr));
    EXPECT_TRUE(cat == Cat());
    EXPECT_EQ(std::hash<ReferenceRecord>{}(cat), Cat().GetHashCode());

    using Change = std::function<void(ReferenceRecord&)>;
    // Each entry alters one of the eight fields, in the order Cat fills them, so the index in a
    // failure message tells which field equality overlooked.
    const Change changes[] = {
        [](ReferenceRecord& r) { r.sign = "Cat"; },  // strings compare with case
        [](ReferenceRecord& r) { r.displaySign = "cat"; },
        [](ReferenceRecord& r) { r.recognizerClass = "zanth:CAT"; },
        [](ReferenceRecord& r) { r.refScore = 0.5f; },
        [](ReferenceRecord& r) { r.testScore = 0.5f; },
        [](ReferenceRecord& r) { r.originalReferencePath = "cat.mp4"; },
        [](ReferenceRecord& r) { r.originalTestPath = ""; },
        [](ReferenceRecord& r) { r.dictionaryCategory = "animals"; },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        ReferenceRecord other = Cat();
        changes[i](other);
        EXPECT_FALSE(cat == other) << "field " << i;
    }
}

TEST(ReferenceRecord, NaNScoresAreEqualAndZerosHashAlike) {
    ReferenceRecord a = Cat(), b = Cat();
    // NaN differs from itself under ==, and 0.0f equals -0.0f though their bits differ, so plain
    // float comparison and hashing of raw bits wouldn't do here.
    a.refScore = std::nanf("");
    b.refScore = -std::nanf("1");
    a.testScore = 0.0f;
    b.testScore = -0.0f;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
}
