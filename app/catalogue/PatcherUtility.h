#pragma once
// PatcherUtility: the app's sign vocabulary. For every sign key it knows the display name, the
// recogniser class label, the dictionary category and the reference video. It reads the text
// resource "Reference/manifest" once, inside the first lookup, and answers every later lookup
// from memory; a missing manifest is reported once and leaves an empty catalogue that is never
// read again. Sign keys compare ordinally ignoring case here and nowhere else.
//
// Main thread only. Lookups that miss log a "[Patcher]" warning and answer nothing.
#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue/OrderedGroups.h"
#include "app/catalogue/ReferenceRecord.h"

namespace engine {
class VideoClip;
}

namespace catalogue {

// Raised when an operation cannot give one answer, such as a recogniser label that two signs of
// one level share.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A range of sign keys: anything whose elements read as text, but not a text itself.
template <class R>
concept SignRange = std::ranges::input_range<R> && !std::convertible_to<R, std::string_view> &&
                    std::convertible_to<std::ranges::range_reference_t<R>, std::string_view>;

class PatcherUtility {
public:
    PatcherUtility() = delete;

    static constexpr std::string_view MappingResource = "Reference/manifest";
    // The prefix of every label the recogniser is given and answers ("zanth:cat").
    static constexpr std::string_view DefaultDataset = "zanth";
    static constexpr std::string_view Uncategorized = "Miscellaneous";

    // Rebuilds the catalogue from the manifest with this dataset text for the labels (an empty
    // one makes each label the bare class). Clears the category cache once the manifest is read.
    static void Load(std::string_view dataset);

    // The record of the sign, or null after the warning "[Patcher] no record for sign '<sign>'".
    // Records stay valid after a reload; a reload makes new ones.
    [[nodiscard]] static std::shared_ptr<const ReferenceRecord> GetRecord(std::string_view sign);
    [[nodiscard]] static std::optional<std::string> GetSignDisplayName(std::string_view sign);
    [[nodiscard]] static std::optional<std::string> GetRecognizerClass(std::string_view sign);
    [[nodiscard]] static std::optional<std::string> GetCategory(std::string_view sign);

    // Lazy forms: each element is looked up when it is read, not when the view is made. A view of
    // an lvalue range refers to it and must not outlive it.
    template <SignRange R>
    [[nodiscard]] static auto GetSignDisplayName(R&& signs) {
        return std::views::all(std::forward<R>(signs)) |
               std::views::transform(
                   [](std::string_view sign) { return GetSignDisplayName(sign); });
    }
    template <SignRange R>
    [[nodiscard]] static auto GetRecognizerClass(R&& signs) {
        return std::views::all(std::forward<R>(signs)) |
               std::views::transform(
                   [](std::string_view sign) { return GetRecognizerClass(sign); });
    }

    // The one level sign whose label is the given one (ignoring case), as the level writes it.
    // Nothing for no label or an empty one (quietly) or a label of no level sign (with a
    // warning). Throws InvalidOperationError when level signs that differ other than in case
    // share the label.
    [[nodiscard]] static std::optional<std::string> GetSignForClass(
        std::span<const std::string> levelSigns, const std::optional<std::string>& recognizerClass);

    // Category name -> sign keys, categories and keys ordered ignoring case; built on the first
    // read after a load and then shared until the next load.
    [[nodiscard]] static std::shared_ptr<const OrderedGroups> Categories();
    // Initial -> sign keys, initials by code unit and keys ignoring case; built anew each read.
    [[nodiscard]] static OrderedGroups WordsByInitial();
    // The cached list of exactly that category (shared, read only), or a new empty list.
    [[nodiscard]] static std::shared_ptr<const std::vector<std::string>> GetSignsInCategory(
        std::string_view category);
    // The category names in the order of Categories(), as they are now.
    [[nodiscard]] static std::vector<std::string> GetCategoryNames();

    // The reference clip "Reference/<file name of the reference path without its extension>", or
    // null (after the record warning, or the warning that no clip is there).
    [[nodiscard]] static std::shared_ptr<engine::VideoClip> GetMappedVideo(std::string_view sign);

    // The fields of one manifest line: commas split outside double quotes, quotes are dropped, a
    // doubled quote inside quotes is one quote, and an open quote runs to the end of the line.
    [[nodiscard]] static std::vector<std::string> ParseCsv(std::string_view line);
    // The display-name rule: lower-case the sign, then upper-case the first character of each
    // space-separated word, both by the current locale's rules ("thank you" -> "Thank You").
    [[nodiscard]] static std::string Capitalize(std::string_view sign);

    // Back to the state before the first lookup (the next lookup loads again), with the default
    // dataset. For tests and tools.
    static void Unload();
    [[nodiscard]] static bool IsLoaded();
};

}  // namespace catalogue
