#pragma once
// SignButton: one entry of the dictionary — a sign of a group or of the saved view, or a category
// of the category view. Its label shows the sign's display name (a category's own name), and a
// click opens the sign card or, on a category button, the category's panel: a new top-level object
// moved into the scene "Dictionary" so that it unloads with the tab.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Label;
}

namespace dictionary {

class SignButton : public engine::Component {
public:
    // A sign key, or a category name on a category button.
    std::string sign;
    engine::Ref<engine::Label> signText;
    // A click opens a category panel instead of a sign card.
    bool isCategoryButton = false;
    engine::TemplateRef categoryCanvasPrefab;
    engine::TemplateRef signCanvasPrefab;
    // The label shows `sign` itself instead of a display name.
    bool isCategory = false;

    // Takes the sign (or category name) and sets the label; a sign without a catalogue record
    // gets an empty label.
    void Initialize(std::string sign, bool isCategory);
    // Logs "Opening details for sign: <sign>" and opens the card or the category panel.
    void OpenSignDetail();
};

}  // namespace dictionary
