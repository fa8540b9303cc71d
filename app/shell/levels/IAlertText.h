#pragma once
// IAlertText: what the level map needs of the alert popup at "Popups/AlertPopup": set its message.
#include <string>

namespace shell {

class IAlertText {
public:
    virtual ~IAlertText() = default;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace shell
