#pragma once
// CategoryCanvas: the panel a category button opens: one sign group titled with the category
// name and listing that category's signs in the catalogue's order. It is a top-level object of
// the scene "Dictionary" and destroys itself when closed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Transform;
}

namespace dictionary {

class CategoryCanvas : public engine::Component {
public:
    engine::TemplateRef signGroupPrefab;
    // Parent of the panel's group.
    engine::Ref<engine::Transform> contentPanel;
    std::string categoryName;

    // Makes the group of that category under the content panel.
    void Initialize(std::string categoryName);
    // Destroys the panel (at the frame's destroy step).
    void CloseCanvas();
};

}  // namespace dictionary
