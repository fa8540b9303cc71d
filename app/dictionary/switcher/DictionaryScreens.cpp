/*
 * Loads the layouts in path order and keeps null results, so a slot's index equals its path's
 * position.
 */
#include "app/dictionary/switcher/DictionaryScreens.h"

#include "engine/ui/document/LayoutAsset.h"

namespace dictionary {

std::vector<std::shared_ptr<engine::LayoutAsset>> DictionaryScreens::Load() {
    std::vector<std::shared_ptr<engine::LayoutAsset>> screens;
    for (const char* path : Paths) screens.push_back(engine::LayoutAsset::LoadResource(path));
    return screens;
}

}  // namespace dictionary
