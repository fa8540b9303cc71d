#include "app/dictionary/SignSearch.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dictionary {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// The text lower-cased by the default locale, as UTF-8 and back: the form every test compares.
icu::UnicodeString Folded(std::string_view text) {
    icu::UnicodeString unicode = FromUtf8(text);
    unicode.toLower(icu::Locale::getDefault());
    std::string lowered;
    unicode.toUTF8String(lowered);
    return FromUtf8(lowered);
}

// A key, folded: the collation sort key of each leading run of whole characters. Two texts have
// equal sort keys exactly when the collator compares them equal, so a test compares bytes. The
// sort keys of all keys sit end to end in one shared buffer, each after its length, in the order
// the keys were first tested, so a keystroke walks one block of memory from start to end.
struct FoldedKey {
    std::string key;
    size_t prefixesBegin = 0, prefixesEnd = 0;  // in the shared buffer
    icu::UnicodeString text;                    // for the code-unit test when there is no collator
};

// Byte equality written out: the texts compared on every test are a few bytes long, shorter than
// the cost of a library call.
bool Same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// True when one of the sort keys in `prefixes` (each after its length) equals `sortKey`.
bool HasPrefix(std::string_view prefixes, std::string_view sortKey) {
    const char* at = prefixes.data();
    const char* end = at + prefixes.size();
    while (at < end) {
        uint32_t length = 0;
        std::memcpy(&length, at, sizeof length);
        at += sizeof length;
        if (Same(std::string_view(at, length), sortKey)) return true;
        at += length;
    }
    return false;
}

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The folding rules of one default locale and what they have folded so far.
class Folder {
public:
    // Starts again from nothing when the default locale is not the one folded for.
    void Follow(const icu::Locale& locale) {
        if (ready_ && std::strcmp(localeName_.c_str(), locale.getName()) == 0) return;
        ready_ = true;
        localeName_ = locale.getName();
        UErrorCode status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status)) collator_.reset();
        status = U_ZERO_ERROR;
        breaks_.reset(icu::BreakIterator::createCharacterInstance(locale, status));
        if (U_FAILURE(status)) breaks_.reset();
        folded_.clear();
        index_.clear();
        prefixes_.clear();
        next_ = 0;
        hasQuery_ = false;
    }

    bool KeyStartsWith(std::string_view key, std::string_view query) {
        const FoldedQuery& wanted = Query(query);
        if (wanted.empty) return true;
        const FoldedKey& folded = Key(key);
        if (!collator_ || !breaks_) return folded.text.startsWith(wanted.text);
        return HasPrefix(std::string_view(prefixes_).substr(
                             folded.prefixesBegin, folded.prefixesEnd - folded.prefixesBegin),
                         wanted.sortKey);
    }

private:
    // Keys kept at most; past it the cache starts again, so arbitrary texts cannot grow it.
    static constexpr size_t kMaxKeys = 4096;

    struct FoldedQuery {
        bool empty = true;
        icu::UnicodeString text;
        std::string sortKey;
    };

    std::string SortKey(const icu::UnicodeString& text) {
        const int32_t length = collator_->getSortKey(text, nullptr, 0);
        std::string key(static_cast<size_t>(length), '\0');
        collator_->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), length);
        return key;
    }

    const FoldedQuery& Query(std::string_view query) {
        if (hasQuery_ && Same(queryText_, query)) return query_;
        hasQuery_ = true;
        queryText_.assign(query);
        query_.text = Folded(query);
        query_.empty = query_.text.isEmpty();
        query_.sortKey = collator_ && !query_.empty ? SortKey(query_.text) : std::string();
        return query_;
    }

    // A keystroke tests the same keys in the same order as the one before, so the key after the
    // last one found (or the first, when a new walk starts) is tried before the index.
    const FoldedKey& Key(std::string_view key) {
        if (next_ < folded_.size() && Same(folded_[next_].key, key)) return folded_[next_++];
        if (!folded_.empty() && Same(folded_[0].key, key)) {
            next_ = 1;
            return folded_[0];
        }
        if (auto it = index_.find(key); it != index_.end()) {
            next_ = it->second + 1;
            return folded_[it->second];
        }
        if (folded_.size() >= kMaxKeys) {
            folded_.clear();
            index_.clear();
            prefixes_.clear();
        }
        FoldedKey& folded = folded_.emplace_back();
        folded.key.assign(key);
        folded.text = Folded(key);
        folded.prefixesBegin = prefixes_.size();
        if (collator_ && breaks_) {
            breaks_->setText(folded.text);
            for (int32_t end = breaks_->next(); end != icu::BreakIterator::DONE;
                 end = breaks_->next()) {
                const std::string sortKey = SortKey(folded.text.tempSubString(0, end));
                const auto length = static_cast<uint32_t>(sortKey.size());
                prefixes_.append(reinterpret_cast<const char*>(&length), sizeof length);
                prefixes_ += sortKey;
            }
        }
        folded.prefixesEnd = prefixes_.size();
        index_.emplace(folded.key, folded_.size() - 1);
        next_ = folded_.size();
        return folded;
    }

    bool ready_ = false;
    std::string localeName_;
    std::unique_ptr<icu::Collator> collator_;
    std::unique_ptr<icu::BreakIterator> breaks_;
    std::vector<FoldedKey> folded_;  // in the order first tested
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> index_;
    size_t next_ = 0;       // the entry tried first by the next test
    std::string prefixes_;  // every key's prefix sort keys, each after its length
    bool hasQuery_ = false;
    std::string queryText_;
    FoldedQuery query_;
};

}  // namespace

bool SignSearch::KeyStartsWith(std::string_view key, std::string_view query) {
    static Folder folder;
    folder.Follow(icu::Locale::getDefault());
    return folder.KeyStartsWith(key, query);
}

}  // namespace dictionary
