/*
 * Holds a fixed word list by category and derives from it a second arrangement by initial letter.
 * The first call to either accessor copies the literal table into ordered groups, then trims,
 * deduplicates, groups and sorts those words into the second arrangement. Both results live in one
 * static object, so later calls only hand out references to it. The data flows one way: a word is
 * added or changed in the literal table alone, and the index by initial follows from it.
 */
#include "app/dictionary/DictionaryWords.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/catalogue/OrdinalText.h"

namespace dictionary {
namespace {

using catalogue::OrderedGroups;
using catalogue::OrdinalText;

// Words are lower case with compound terms closed up; twelve of them stand in two categories.
const std::vector<std::pair<std::string, std::vector<std::string>>>& Table() {
    // A vector of pairs keeps the categories and their words in the order written here, which a
    // map would not. That order reaches callers through Categories(), so moving an entry changes
    // what they see. A word may be repeated in another category, as "fish" is under Animals and
    // under Food and Drink: Categories() then shows it in both, and the index by initial shows it
    // once.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
        {"Sounds", {"baabaa", "uhoh"}},
        {"Animals",
         {"alligator", "cow",   "horse",  "puppy",     "animal",    "deer",    "kitty",
          "rooster",   "ant",   "dog",    "sheep",     "bear",      "donkey",  "lion",
          "squirrel",  "bee",   "duck",   "monkey",    "teddybear", "bird",    "elephant",
          "moose",     "tiger", "bug",    "fish",      "mouse",     "turkey",  "bunny",
          "frog",      "owl",   "turtle", "butterfly", "giraffe",   "penguin", "wolf",
          "cat",       "goose", "pig",    "zebra",     "chicken",   "hen",     "pony"}},
        {"Vehicles",
         {"airplane", "car", "sled", "bicycle", "firetruck", "stroller", "truck", "boat",
          "helicopter", "tractor", "bus", "motorcycle", "train"}},
        {"Toys",
         {"ball", "bubbles", "glue", "puzzle", "balloon", "chalk", "pen", "story", "bat", "crayon",
          "pencil", "toy", "block", "doll", "playdough", "book", "game", "present"}},
        {"Food and Drink",
         {"apple",  "melon",     "pumpkin",  "drink",       "milk",       "fish",
          "food",   "nuts",      "candy",    "frenchfries", "orange",     "grapes",
          "cereal", "gum",       "peas",     "cheese",      "toast",      "chicken",
          "pizza",  "chocolate", "icecream", "coffee",      "popsicle",   "vitamins",
          "jelly",  "potato",    "water",    "juice",       "potatochip", "yogurt"}},
        {"Clothing", {"beads",    "dress",    "pajamas", "sneaker", "belt", "gloves", "pants",
                      "snowsuit", "bib",      "hat",     "scarf",   "sock", "boots",  "jacket",
                      "shirt",    "sweater",  "button",  "jeans",   "shoe", "tights", "shorts",
                      "diaper",   "necklace", "slipper", "zipper"}},
        {"Body Parts",
         {"eye",  "shoulder", "arm",    "face",   "leg",   "tooth", "bellybutton", "feet",
          "lips", "finger",   "mouth",  "tongue", "cheek", "hair",  "nose",        "chin",
          "hand", "owie",     "vagina", "ear",    "head",  "penis"}},
        {"Household Items",
         {"basket", "garbage", "napkin", "glasses", "penny",  "toothbrush", "hammer",
          "jar",    "pillow",  "trash",  "bucket",  "camera", "knife",      "plate",
          "vacuum", "can",     "lamp",   "radio",   "watch",  "scissors"}},
        {"Furniture and Rooms",
         {"basement",     "crib",           "playpen",      "stairs",    "bathroom",   "door",
          "porch",        "stove",          "bathtub",      "drawer",    "potty",      "table",
          "bed",          "dryer",          "refrigerator", "tv",        "bedroom",    "garage",
          "rockingchair", "washingmachine", "bench",        "highchair", "room",       "window",
          "chair",        "kitchen",        "shower",       "closet",    "livingroom", "sink",
          "couch",        "oven",           "sofa"}},
        {"Outside Things",
         {"backyard", "lawnmower", "sidewalk", "stone", "cloud",  "moon",   "sky",       "street",
          "flag",     "pool",      "slide",    "sun",   "flower", "rain",   "snow",      "swing",
          "garden",   "rock",      "snowman",  "tree",  "grass",  "roof",   "sprinkler", "water",
          "hose",     "sandbox",   "star",     "wind",  "ladder", "shovel", "stick"}},
        {"Places to Go",
         {"farm", "party", "work", "home", "yard", "downtown", "outside", "store",
          "playgroundschool"}},
        {"People", {"aunt",    "cowboy",     "lady",   "petsname", "baby",    "daddy",   "mailman",
                    "police",  "babysitter", "doctor", "man",      "sister",  "fireman", "mommy",
                    "teacher", "boy",        "friend", "nurse",    "uncle",   "brother", "girl",
                    "child",   "grandma",    "people", "clown",    "grandpa", "person"}},
        {"Games and Routines",
         {"bath",     "gopotty",    "thankyou",   "breakfast", "hi",  "peekaboo", "bye",
          "hello",    "please",     "turnaround", "lunch",     "yes", "dinner",   "nap",
          "shopping", "givemefive", "nightnight", "snack",     "no",  "sobig"}},
        {"Action Words",
         {"bite",  "catch",  "cry",   "dump",  "blow",  "chase",  "cut",     "eat",   "break",
          "clap",  "dance",  "fall",  "bring", "clean", "draw",   "feed",    "build", "climb",
          "drink", "find",   "bump",  "close", "drive", "finish", "buy",     "cook",  "drop",
          "fit",   "carry",  "cover", "dry",   "fix",   "get",    "listen",  "see",   "give",
          "look",  "shake",  "talk",  "go",    "love",  "share",  "taste",   "hate",  "make",
          "show",  "tear",   "have",  "open",  "sing",  "think",  "throw",   "hear",  "paint",
          "sit",   "tickle", "hide",  "pick",  "skate", "touch",  "hit",     "play",  "sleep",
          "wait",  "hold",   "pour",  "slide", "wake",  "hug",    "pretend", "smile", "walk",
          "hurry", "pull",   "spill", "wash",  "jump",  "push",   "splash",  "watch", "kick",
          "put",   "stand",  "wipe",  "kiss",  "read",  "stay",   "wish",    "knock", "ride",
          "stop",  "work",   "rip",   "sweep", "write", "lick",   "run",     "swim",  "like",
          "say",   "swing"}},
        {"Descriptive Words",
         {"allgone", "dry",    "last",   "scared", "asleep",  "empty",  "little", "sick",   "awake",
          "fast",    "long",   "sleepy", "bad",    "fine",    "loud",   "slow",   "better", "first",
          "mad",     "soft",   "big",    "full",   "naughty", "sticky", "black",  "gentle", "new",
          "stuck",   "blue",   "good",   "nice",   "thirsty", "broken", "green",  "noisy",  "tiny",
          "brown",   "happy",  "old",    "tired",  "careful", "hard",   "orange", "wet",    "clean",
          "heavy",   "poor",   "white",  "cold",   "high",    "pretty", "windy",  "cute",   "hot",
          "quiet",   "yellow", "dark",   "hungry", "red",     "yucky",  "dirty",  "hurt",   "sad"}},
        {"Timing",
         {"after", "later", "now", "tomorrow", "before", "morning", "time", "tonight", "day",
          "night", "today", "yesterday"}},
        {"Pronouns", {"yourself", "that"}},
        {"Question Words", {"how", "when", "which", "why", "what", "where", "who"}},
        {"Prepositions and Locations",
         {"about", "beside", "there", "of", "to", "around", "down", "off", "for", "on", "up",
          "into", "over"}},
        {"Quantifiers and Articles",
         {"a", "any", "not", "the", "all", "each", "none", "too", "alot", "every", "other", "an",
          "more", "same", "another", "much", "some"}},
        {"Helping Verbs",
         {"am", "do", "is", "were", "are", "does", "letme", "will", "be", "don't", "would", "can",
          "goingto", "could", "gotto", "wantto", "did", "haveto", "was"}},
        {"Connecting Words", {"and", "but", "so", "because", "if", "then"}},
    };
    return table;
}

// The members are filled in this order, since the second is computed from the first. The index
// holds its own copies of the words, so neither member points into the other.
struct Tables {
    OrderedGroups categories;
    OrderedGroups wordsByInitial;
};

// Works in three passes: collect each distinct word once, spread the words over groups by initial,
// then sort each group and add it to the result. The input is only read, and the words are copied
// before anything is moved.
OrderedGroups ByInitial(const OrderedGroups& categories) {
    std::vector<std::string> distinct;
    std::unordered_set<std::string> seen;  // folded forms of the words kept
    for (const auto& [name, words] : categories) {
        for (const std::string& word : words) {
            // The trimmed text is a view into the word held by categories, which outlives the
            // loop, so nothing is copied until a word is kept.
            std::string_view trimmed = OrdinalText::Trim(word);
            // The empty test comes first, so a blank word is neither remembered nor kept and
            // FirstCharacter below gets some text. insert() reports false for a folded form
            // already seen: "fish" is kept when Animals is read and dropped when Food and Drink
            // comes. The folded form serves only for the comparison, and the word is stored with
            // its case as written.
            if (!trimmed.empty() && seen.insert(OrdinalText::FoldCase(trimmed)).second)
                distinct.emplace_back(trimmed);
        }
    }
    // The map keeps its keys sorted by LessOrdinal, and this is what puts the initials in
    // ascending order in the result.
    std::map<std::string, std::vector<std::string>, OrdinalText::LessOrdinal> groups;
    // Folding the initial brings words that differ only in the case of their first letter into one
    // group. The word is moved out only inside push_back, after the key has been worked out from
    // it, so the key never reads an emptied string. Within a group the words still stand in table
    // order here: K holds kitty, knife, kitchen, kick, kiss, knock.
    for (std::string& word : distinct)
        groups[OrdinalText::FoldCase(OrdinalText::FirstCharacter(word))].push_back(std::move(word));
    OrderedGroups byInitial;
    // The binding is a non-const reference so that each list can be sorted in place and then moved
    // out; the map is not used again afterwards.
    for (auto& [initial, words] : groups) {
        // Puts the K group in the order kick, kiss, kitchen, kitty, knife, knock.
        std::stable_sort(words.begin(), words.end(), OrdinalText::LessOrdinalIgnoreCase{});
        byInitial.Add(initial, std::move(words));
    }
    return byInitial;
}

// The function-local static is built by the first caller, and the language makes other threads
// wait until it is complete. Both tables are therefore finished before anyone can see either, and
// as they are const from then on, they can be read without a lock.
const Tables& Built() {
    static const Tables tables = [] {
        Tables t;
        // The literal table is const, so the names and words are copied from it and it stays as it
        // was.
        for (const auto& [name, words] : Table()) t.categories.Add(name, words);
        // Must follow the loop above: run earlier, it would find no categories and leave the index
        // empty.
        t.wordsByInitial = ByInitial(t.categories);
        return t;
    }();
    return tables;
}

}  // namespace

// The reference points into the static tables, so it stays valid until the program shuts down and
// callers need not copy the groups. Asking for the categories also builds the index by initial if
// this is the first call.
const OrderedGroups& DictionaryWords::Categories() {
    return Built().categories;
}

const OrderedGroups& DictionaryWords::WordsByInitial() {
    return Built().wordsByInitial;
}

}  // namespace dictionary
