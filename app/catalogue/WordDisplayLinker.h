#pragma once
// WordDisplayLinker: a fixed table from a compact word key (lower case, no spaces) to the text to
// show for it, such as "thankyou" -> "thank you". No lookup consults it: display names come from
// the sign manifest's own rule. Built on first use and never changed; a key outside the table has
// no entry.
#include <string>
#include <unordered_map>

namespace catalogue {

class WordDisplayLinker {
public:
    WordDisplayLinker() = delete;

    [[nodiscard]] static const std::unordered_map<std::string, std::string>& DisplayOverrides();
};

}  // namespace catalogue
