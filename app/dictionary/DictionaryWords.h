#pragma once
// DictionaryWords: a built-in copy of the sign vocabulary arranged for a dictionary, as words by
// category (22 categories, in a fixed order) and words by initial letter (derived from the
// categories, each word once). The dictionary screens build from the sign manifest instead; this
// copy is the reference the content tools and checks hold the manifest to. Both tables are built
// together on first use and never change.
#include "app/catalogue/OrderedGroups.h"

namespace dictionary {

class DictionaryWords {
public:
    DictionaryWords() = delete;

    // Category name -> its words, in the table's order.
    [[nodiscard]] static const catalogue::OrderedGroups& Categories();
    // Upper-case initial -> the distinct words starting with it, initials ascending by code unit,
    // words ordered ignoring case.
    [[nodiscard]] static const catalogue::OrderedGroups& WordsByInitial();
};

}  // namespace dictionary
