/*
 * Keeps the groups in a vector for their order and a map from name to vector position for lookup;
 * groups are never removed, so stored positions stay valid.
 */
#include "app/catalogue/OrderedGroups.h"

namespace catalogue {

void OrderedGroups::Add(std::string name, std::vector<std::string> items) {
    if (auto found = index_.find(name); found != index_.end()) {
        entries_[found->second].second = std::move(items);
        return;
    }
    // The index entry goes first: it needs the name before the move below, and the present size is
    // the new group's position.
    index_.emplace(name, entries_.size());
    entries_.emplace_back(std::move(name), std::move(items));
}

const std::vector<std::string>* OrderedGroups::Find(std::string_view name) const {
    auto found = index_.find(name);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}

std::vector<std::string> OrderedGroups::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
}

}  // namespace catalogue
