/*
 * Puts the given message on the alert's label, if set.
 */
#include "app/shell/levels/MapAlertPopup.h"

#include "engine/ui/Label.h"

namespace shell {

void MapAlertPopup::SetText(const std::string& text) {
    if (textLabel) textLabel->text = text;
}

}  // namespace shell
