#pragma once
// OrderedGroups: an ordered map from a group name to a list of words or sign keys. It iterates in
// the order the groups were added and finds a group by its exact name. The catalogue and the
// built-in vocabulary hand their categories and initials out in this form.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace catalogue {

class OrderedGroups {
public:
    using Entry = std::pair<std::string, std::vector<std::string>>;

    // Adds a group at the end; a name already present keeps its place and gets the new list.
    void Add(std::string name, std::vector<std::string> items);

    // The list stored under exactly that name, or null.
    [[nodiscard]] const std::vector<std::string>* Find(std::string_view name) const;
    [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The names in iteration order.
    [[nodiscard]] std::vector<std::string> Keys() const;

    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] const Entry& operator[](size_t i) const { return entries_[i]; }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> index_;
};

}  // namespace catalogue
