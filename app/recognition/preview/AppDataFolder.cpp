/*
 * Takes the data folder from the parent directory of the default preference path.
 */
#include "app/recognition/preview/AppDataFolder.h"

#include "engine/storage/PreferenceStore.h"

namespace recognition {

std::string AppDataFolder() {
    return engine::PreferenceStore::DefaultPath().parent_path().string();
}

}  // namespace recognition
