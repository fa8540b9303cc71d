/*
 * Gives a record value semantics: the constructor takes over its texts, Equals compares all eight
 * fields, and GetHashCode folds the same eight into one number. The two rest on a shared rule for
 * scores, kept by SameScore and HashScore, so that records which compare equal also land in the
 * same hash bucket.
 */
#include "app/catalogue/ReferenceRecord.h"

#include <cmath>
#include <utility>

namespace catalogue {
namespace {

// NaN compares unequal even to itself, so without the second test a record with a NaN score would
// differ from its own copy.
bool SameScore(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Equal scores must hash alike: every NaN and both zeros are one value each.
size_t HashScore(float score) {
    if (std::isnan(score)) return 0x7fc00000u;
    if (score == 0.0f) return 0;
    return std::hash<float>{}(score);
}

// The seed so far takes part in each step, so order counts. With a plain XOR, equal sign and
// displaySign texts would cancel out.
void Combine(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

ReferenceRecord::ReferenceRecord(std::string sign, std::string displaySign,
                                 std::string recognizerClass, float refScore, float testScore,
                                 std::string originalReferencePath, std::string originalTestPath,
                                 std::string dictionaryCategory)
    : sign(std::move(sign)),
      displaySign(std::move(displaySign)),
      recognizerClass(std::move(recognizerClass)),
      refScore(refScore),
      testScore(testScore),
      originalReferencePath(std::move(originalReferencePath)),
      originalTestPath(std::move(originalTestPath)),
      dictionaryCategory(std::move(dictionaryCategory)) {}

bool ReferenceRecord::Equals(const ReferenceRecord* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    return sign == other->sign && displaySign == other->displaySign &&
           recognizerClass == other->recognizerClass && SameScore(refScore, other->refScore) &&
           SameScore(testScore, other->testScore) &&
           originalReferencePath == other->originalReferencePath &&
           originalTestPath == other->originalTestPath &&
           dictionaryCategory == other->dictionaryCategory;
}

// A field hashed here must also be compared in Equals, or equal records could hash apart.
size_t ReferenceRecord::GetHashCode() const {
    std::hash<std::string> text;
    size_t seed = 0;
    Combine(seed, text(sign));
    Combine(seed, text(displaySign));
    Combine(seed, text(recognizerClass));
    Combine(seed, HashScore(refScore));
    Combine(seed, HashScore(testScore));
    Combine(seed, text(originalReferencePath));
    Combine(seed, text(originalTestPath));
    Combine(seed, text(dictionaryCategory));
    return seed;
}

}  // namespace catalogue
