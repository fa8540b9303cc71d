#pragma once
// ScreenController: switches one scene between its two screen objects, showing one and hiding the
// other. A missing object is skipped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace shell {

class ScreenController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> homeScreen;
    engine::Ref<engine::SceneObject> dictionaryScreen;

    void ShowHome() { Show(true); }
    void ShowDictionary() { Show(false); }

private:
    void Show(bool home) {
        if (homeScreen) homeScreen->SetActive(home);
        if (dictionaryScreen) dictionaryScreen->SetActive(!home);
    }
};

}  // namespace shell
