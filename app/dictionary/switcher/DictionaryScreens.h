#pragma once
// DictionaryScreens: the packaged layouts of the dictionary screens, in screen order (index 0 is
// the start screen), ready for Dictionaries::screens. A layout that does not load leaves a null
// slot, which the switcher ignores.
#include <array>
#include <memory>
#include <vector>

namespace engine {
class LayoutAsset;
}

namespace dictionary {

class DictionaryScreens {
public:
    DictionaryScreens() = delete;

    static constexpr std::array<const char*, 7> Paths{
        "UI/Dictionary/Start",  "UI/Dictionary/Alphabet", "UI/Dictionary/Categories",
        "UI/Dictionary/Saved",  "UI/Dictionary/Practice", "UI/Dictionary/Phrases",
        "UI/Dictionary/Recent",
    };

    [[nodiscard]] static std::vector<std::shared_ptr<engine::LayoutAsset>> Load();
};

}  // namespace dictionary
