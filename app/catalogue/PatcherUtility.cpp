/*
 * Holds the sign catalogue read from a CSV manifest and answers lookups by sign, recogniser class,
 * category and initial. All functions share one process-wide State, and the first lookup fills it
 * through Loaded() if Load has not run. Load parses each row into an immutable record and indexes
 * it by its case-folded sign, the same folding Find applies to what it is asked for. Category
 * groups are built on first request and cached, while the grouping by initial is made anew on each
 * call. Records and categories go out as shared pointers, so those a caller holds survive a later
 * Load or Unload.
 */
#include "app/catalogue/PatcherUtility.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "app/catalogue/OrdinalText.h"
#include "engine/core/Log.h"
#include "engine/media/VideoClip.h"
#include "engine/storage/Resources.h"

namespace catalogue {
namespace {

// The catalogue in memory. `loaded` stands for the sign map being present: once set, lookups
// never read the manifest again until the next Load or Unload.
struct State {
    std::string dataset{PatcherUtility::DefaultDataset};
    bool loaded = false;
    std::vector<std::shared_ptr<const ReferenceRecord>> records;  // in first-insertion order
    std::unordered_map<std::string, size_t> positions;            // folded key -> records index
    // Null until Categories() builds it.
    std::shared_ptr<const OrderedGroups> categories;
};

State& S() {
    static State state;
    return state;
}

// Lookups reach the state through here, so they may come before any explicit Load; the dataset
// name currently stored is then used.
State& Loaded() {
    State& s = S();
    if (!s.loaded) PatcherUtility::Load(s.dataset);
    return s;
}

// Splits at line feeds, drops carriage returns ending a line and skips lines left empty.
std::vector<std::string_view> NonEmptyLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A decimal number in the process's current number format, the whole field (white space around
// it aside); 0 for anything else.
float ReadScore(const std::string& field) {
    std::string_view text = OrdinalText::Trim(field);
    // Hexadecimal is ruled out beforehand because strtof would accept "0x10" as 16.
    if (text.empty() || text.find_first_of("xX") != std::string_view::npos) return 0.0f;
    // strtof needs a terminating null, which a view into the field does not guarantee.
    std::string copy(text);
    char* end = nullptr;
    float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return 0.0f;
    return value;
}

std::shared_ptr<const ReferenceRecord> Find(std::string_view sign) {
    State& s = Loaded();
    auto found = s.positions.find(OrdinalText::FoldCase(sign));
    if (found != s.positions.end()) return s.records[found->second];
    engine::Log::Warning("[Patcher] no record for sign '" + std::string(sign) + "'");
    return nullptr;
}

// The file name of a path without its directory part and its last extension.
std::string FileStem(std::string_view path) {
    // The folders are removed before the dot is searched for, so a dot in a folder name cannot cut
    // the path. "a.b/cat.v2.mp4" gives "cat.v2".
    if (size_t slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    if (size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    return std::string(path);
}

// Case rules of the current locale for one character: the Unicode simple mappings, with the
// dotted and dotless i of Turkish and Azerbaijani.
bool IsTurkicLocale() {
    std::string_view locale = uloc_getDefault();
    // The language code must end the name or be followed by a separator, so a longer code that
    // merely begins with "tr", such as "trv", does not match.
    for (std::string_view language : {"tr", "az"})
        if (locale.starts_with(language) &&
            (locale.size() == 2 || locale[2] == '_' || locale[2] == '-'))
            return true;
    return false;
}

char32_t ToLowerCurrent(char32_t c, bool turkic) {
    if (turkic && c == U'I') return U'\u0131';
    if (turkic && c == U'\u0130') return U'i';
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

char32_t ToUpperCurrent(char32_t c, bool turkic) {
    if (turkic && c == U'i') return U'\u0130';
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

// Reads one UTF-8 character at `at`; invalid bytes come back one at a time, marked invalid.
struct Character {
    char32_t codePoint;
    size_t length;
    bool valid;
};

// The position must lie inside the text, since the first byte is read unconditionally.
Character ReadCharacter(std::string_view text, size_t at) {
    std::string_view first = OrdinalText::FirstCharacter(text.substr(at));
    auto lead = static_cast<unsigned char>(first[0]);
    // FirstCharacter returns a single byte both for ASCII and for an invalid byte, and the value
    // of that byte tells the two apart. Longer results have already been validated, so the
    // decoding below needs no checks.
    if (first.size() == 1) return {lead, 1, lead < 0x80};
    char32_t cp = lead & (0x7F >> first.size());
    for (size_t i = 1; i < first.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(first[i]) & 0x3F);
    return {cp, first.size(), true};
}

}  // namespace

void PatcherUtility::Load(std::string_view dataset) {
    State& s = S();
    // The view may point at s.dataset itself, as it does when Loaded() calls, so a separate string
    // is made before the old one is replaced.
    s.dataset = std::string(dataset);
    // Set before the manifest is read, so a missing manifest also counts as loaded and later
    // lookups do not try to read it again.
    s.loaded = true;
    s.records.clear();
    s.positions.clear();

    std::optional<std::string> text = engine::Resources::LoadText(MappingResource);
    if (!text) {
        engine::Log::Error("[Patcher] mapping '" + std::string(MappingResource) +
                           "' not found in Resources");
        return;
    }
    // The lines are views into the loaded text, which has to stay alive and unchanged until the
    // loop ends. Since the text is split before ParseCsv sees it, a quoted field cannot contain a
    // line feed.
    std::vector<std::string_view> lines = NonEmptyLines(*text);
    for (size_t i = 1; i < lines.size(); ++i) {  // the first line is the header
        std::vector<std::string> fields = ParseCsv(lines[i]);
        // Six columns are required and a seventh, the category, is optional; shorter rows are
        // skipped without a message.
        if (fields.size() < 6) continue;
        if (fields[0].empty()) {
            engine::Log::Warning("[Patcher] skipping a manifest row without a sign key");
            continue;
        }
        // The class label carries the dataset as a prefix: dataset "set" and class "cat" make
        // "set:cat". With an empty dataset the class stands alone.
        std::string label = s.dataset.empty() ? fields[1] : s.dataset + ":" + fields[1];
        std::string category =
            fields.size() >= 7 && !fields[6].empty() ? fields[6] : std::string(Uncategorized);
        auto record = std::make_shared<const ReferenceRecord>(
            fields[0], Capitalize(fields[0]), std::move(label), ReadScore(fields[2]),
            ReadScore(fields[3]), fields[4], fields[5], std::move(category));
        // The size before insertion is the position a new record will take. If the sign is already
        // known, ignoring case, the later row replaces the record but keeps the earlier place:
        // "Cat" followed by "cat" leaves one record, made from the second row.
        auto [position, added] =
            s.positions.try_emplace(OrdinalText::FoldCase(fields[0]), s.records.size());
        if (added)
            s.records.push_back(std::move(record));
        else
            s.records[position->second] = std::move(record);
    }
    // The cached groups came from the previous records; dropping them makes the next Categories()
    // call regroup the new ones.
    s.categories.reset();
    // An empty or unreadable manifest leaves the catalogue without a sign: a broken asset.
    if (s.records.empty())
        engine::Log::Warning("[Patcher] the manifest held no sign records; the catalogue is empty");
    else
        engine::Log::Info("[Patcher] loaded " + std::to_string(s.records.size()) + " sign records");
}

std::shared_ptr<const ReferenceRecord> PatcherUtility::GetRecord(std::string_view sign) {
    return Find(sign);
}

// The three getters below copy one field out of the record. An unknown sign gives no value, and
// Find has already logged the warning.
std::optional<std::string> PatcherUtility::GetSignDisplayName(std::string_view sign) {
    if (auto record = Find(sign)) return record->displaySign;
    return std::nullopt;
}

std::optional<std::string> PatcherUtility::GetRecognizerClass(std::string_view sign) {
    if (auto record = Find(sign)) return record->recognizerClass;
    return std::nullopt;
}

std::optional<std::string> PatcherUtility::GetCategory(std::string_view sign) {
    if (auto record = Find(sign)) return record->dictionaryCategory;
    return std::nullopt;
}

// Works backwards from a class label to the one sign of the level that carries it. The label must
// include the dataset prefix, as it is compared whole, ignoring case. No match is logged and gives
// no value, while two different signs sharing the class throw.
std::optional<std::string> PatcherUtility::GetSignForClass(
    std::span<const std::string> levelSigns, const std::optional<std::string>& recognizerClass) {
    if (!recognizerClass || recognizerClass->empty()) return std::nullopt;
    const std::string& label = *recognizerClass;
    std::vector<std::string> kept;
    for (const std::string& sign : levelSigns) {
        if (sign.empty()) continue;
        std::optional<std::string> signLabel = GetRecognizerClass(sign);
        if (!signLabel || !OrdinalText::EqualsIgnoreCase(*signLabel, label)) continue;
        // A sign listed twice, even in different case, counts once. Without this, "cat" and "Cat"
        // in the same level would look like two signs competing for one class and end in the
        // exception below.
        bool repeat = std::any_of(kept.begin(), kept.end(), [&](const std::string& earlier) {
            return OrdinalText::EqualsIgnoreCase(earlier, sign);
        });
        if (!repeat) kept.push_back(sign);
    }
    if (kept.empty()) {
        engine::Log::Warning("[Patcher] recogniser returned '" + label +
                             "', which is not in this level's vocabulary; ignoring.");
        return std::nullopt;
    }
    if (kept.size() == 1) return kept.front();
    std::string listed;
    for (size_t i = 0; i < kept.size(); ++i) listed += (i == 0 ? "" : ", ") + kept[i];
    throw InvalidOperationError("[Patcher] recogniser class '" + label + "' matches " +
                                std::to_string(kept.size()) + " signs in this level (" + listed +
                                "); a level's signs must map to distinct classes.");
}

std::shared_ptr<const OrderedGroups> PatcherUtility::Categories() {
    State& s = Loaded();
    if (s.categories) return s.categories;

    // Groups in the order of their first records, then sorted stably by name.
    std::vector<OrderedGroups::Entry> groups;
    // Names are matched exactly here, so "Food" and "food" form separate groups. The sort below
    // treats them as equal and, being stable, leaves them in the order of their first records.
    std::unordered_map<std::string, size_t> byName;
    for (const auto& record : s.records) {
        std::string name = record->dictionaryCategory.empty() ? std::string(Uncategorized)
                                                              : record->dictionaryCategory;
        // The key is copied into the map, which leaves the name free to be moved into the new
        // group on the next line.
        auto [position, added] = byName.try_emplace(name, groups.size());
        if (added) groups.emplace_back(std::move(name), std::vector<std::string>{});
        groups[position->second].second.push_back(record->sign);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return OrdinalText::LessIgnoreCase(a.first, b.first);
    });
    // OrderedGroups iterates in the order of its Add calls, so the groups have to be sorted before
    // they are added.
    auto categories = std::make_shared<OrderedGroups>();
    for (auto& [name, signs] : groups) {
        std::stable_sort(signs.begin(), signs.end(), OrdinalText::LessOrdinalIgnoreCase{});
        categories->Add(std::move(name), std::move(signs));
    }
    s.categories = std::move(categories);
    return s.categories;
}

OrderedGroups PatcherUtility::WordsByInitial() {
    State& s = Loaded();
    // The map keeps the initials in ordinal order, and the loop further down passes that order on
    // to the result.
    std::map<std::string, std::vector<std::string>, OrdinalText::LessOrdinal> byInitial;
    for (const auto& record : s.records) {
        if (OrdinalText::IsNullOrWhiteSpace(record->sign)) continue;
        const std::string& shown = record->displaySign.empty() ? record->sign : record->displaySign;
        // Trimming comes first so that a leading space does not become the initial, and folding
        // puts signs that differ only in the case of that letter under one heading. The heading
        // comes from the display form, but the list holds the sign keys.
        std::string initial =
            OrdinalText::FoldCase(OrdinalText::FirstCharacter(OrdinalText::Trim(shown)));
        byInitial[std::move(initial)].push_back(record->sign);
    }
    OrderedGroups words;
    for (auto& [initial, signs] : byInitial) {
        std::stable_sort(signs.begin(), signs.end(), OrdinalText::LessOrdinalIgnoreCase{});
        words.Add(initial, std::move(signs));
    }
    return words;
}

std::shared_ptr<const std::vector<std::string>> PatcherUtility::GetSignsInCategory(
    std::string_view category) {
    std::shared_ptr<const OrderedGroups> categories = Categories();
    // The returned pointer aims at one list but shares ownership of the whole grouping, so the
    // list outlives an Unload without being copied. The category name must match exactly; an
    // unknown one gives an empty list, never null.
    if (const std::vector<std::string>* signs = categories->Find(category))
        return {categories, signs};
    return std::make_shared<const std::vector<std::string>>();
}

std::vector<std::string> PatcherUtility::GetCategoryNames() {
    return Categories()->Keys();
}

// Only the file name of the stored path is used: "clips/cat.mp4" is looked up as "Reference/cat".
// Null means either an unknown sign or a missing clip, and the logged warning tells which.
std::shared_ptr<engine::VideoClip> PatcherUtility::GetMappedVideo(std::string_view sign) {
    std::shared_ptr<const ReferenceRecord> record = Find(sign);
    if (!record) return nullptr;
    std::string path = "Reference/" + FileStem(record->originalReferencePath);
    auto clip = engine::Resources::Load<engine::VideoClip>(path);
    if (!clip)
        engine::Log::Warning("[Patcher] no VideoClip at '" + path + "' for sign '" +
                             std::string(sign) + "'");
    return clip;
}

// Splits one line at the commas outside quotes. The line a,"b,""c""",d gives three fields: a, then
// b,"c" and then d. A quote left open takes the rest of the line into its field.
std::vector<std::string> PatcherUtility::ParseCsv(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool inQuotes = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                // Steps over the second quote of a doubled pair, which would otherwise be taken as
                // the closing one.
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '"') {
            inQuotes = true;
        } else {
            field += c;
        }
    }
    // The last field has no comma after it and is added here. A trailing comma therefore yields a
    // final empty field, and an empty line yields one empty field.
    fields.push_back(std::move(field));
    return fields;
}

// Lower-cases the sign and then raises the first character of each word, so "ICE cream" becomes
// "Ice Cream". The result depends on the current locale: under a Turkish one, "ice" becomes "İce".
std::string PatcherUtility::Capitalize(std::string_view sign) {
    bool turkic = IsTurkicLocale();
    std::string result;
    result.reserve(sign.size());
    bool wordStart = true;
    for (size_t at = 0; at < sign.size();) {
        Character c = ReadCharacter(sign, at);
        if (!c.valid) {
            // An invalid byte is copied as it is, so the damage does not spread to the characters
            // around it.
            result += sign[at];
        } else if (c.codePoint == U' ') {
            result += ' ';
        } else {
            char32_t lower = ToLowerCurrent(c.codePoint, turkic);
            // A character above U+FFFF is two code units, neither of which has an upper case.
            bool upper = wordStart && lower < 0x10000;
            OrdinalText::AppendUtf8(upper ? ToUpperCurrent(lower, turkic) : lower, result);
        }
        // Only a plain space starts a new word, so "t-shirt" becomes "T-shirt". Consecutive spaces
        // are kept, and the character after the last of them is raised.
        wordStart = c.valid && c.codePoint == U' ';
        at += c.length;
    }
    return result;
}

// Returns the state to its starting point, so the next lookup reads the manifest again under the
// default dataset, whichever one was loaded before.
void PatcherUtility::Unload() {
    State& s = S();
    s.dataset = std::string(DefaultDataset);
    s.loaded = false;
    s.records.clear();
    s.positions.clear();
    s.categories.reset();
}

// Asks the state directly, not through Loaded(), so that the question itself does not trigger a
// load.
bool PatcherUtility::IsLoaded() {
    return S().loaded;
}

}  // namespace catalogue
