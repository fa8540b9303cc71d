/*
 * Keeps the process-wide list of layer names in one function-local static; a name's index in it is
 * its sort value, found by a linear scan.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    List() = std::move(names);
}

int SortingLayers::ValueOf(std::string_view name) {
    const auto& names = List();
    auto it = std::find(names.begin(), names.end(), name);
    // This second search always hits, because Define never stores a list without "Default". After
    // defining just "UI", an unknown name gives 0.
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return static_cast<int>(it - names.begin());
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& names = List();
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    return List();
}

}  // namespace engine
