#pragma once
// SignOfTheDayController: opens the dictionary's sign card for the stored sign of the day, at the
// root of the active scene and drawn above everything else on screen (the navigation bar and the
// profile panel it is opened from too).
#include "app/dictionary/views/DictionaryTemplates.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
}

namespace shell {

class SignOfTheDayController : public engine::Component {
public:
    static constexpr int CardSortingOrder = dictionary::DictionaryTemplates::SignCanvasOrder;

    // The sign card; its root carries a DictionarySignCanvas and a canvas.
    engine::TemplateRef signPrefab;

    // Opens the card for the stored sign of the day (the empty sign when none is stored) and
    // returns it; without a usable template nothing opens (logged) and null is returned.
    engine::SceneObject* SpawnPrefab();
};

}  // namespace shell
