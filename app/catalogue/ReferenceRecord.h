#pragma once
// ReferenceRecord: one row of the sign manifest as the catalogue keeps it. Records are made only
// by the catalogue's load and never change afterwards; two records are equal when all eight
// fields are (strings exactly, scores by value with NaN equal to NaN), and equal records hash
// alike.
#include <cstddef>
#include <functional>
#include <string>

namespace catalogue {

class ReferenceRecord {
public:
    ReferenceRecord(std::string sign, std::string displaySign, std::string recognizerClass,
                    float refScore, float testScore, std::string originalReferencePath,
                    std::string originalTestPath, std::string dictionaryCategory);

    // False for no record, true for the same object, otherwise the field-by-field test.
    [[nodiscard]] bool Equals(const ReferenceRecord* other) const;
    [[nodiscard]] bool Equals(const ReferenceRecord& other) const { return Equals(&other); }
    [[nodiscard]] size_t GetHashCode() const;

    friend bool operator==(const ReferenceRecord& a, const ReferenceRecord& b) {
        return a.Equals(b);
    }

    std::string sign;             // the sign key as the manifest writes it
    std::string displaySign;      // the name shown to the user
    std::string recognizerClass;  // the label the recogniser accepts and answers
    float refScore;
    float testScore;
    std::string originalReferencePath;  // only its file name names the reference clip
    std::string originalTestPath;
    std::string dictionaryCategory;
};

}  // namespace catalogue

template <>
struct std::hash<catalogue::ReferenceRecord> {
    size_t operator()(const catalogue::ReferenceRecord& record) const {
        return record.GetHashCode();
    }
};
