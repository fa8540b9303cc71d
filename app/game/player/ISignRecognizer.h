#pragma once
// ISignRecognizer: the recognition engine as the signing turn sees it: the vocabulary of
// recogniser class labels, and one synchronous recognition answering the best label or nothing.
#include <optional>
#include <string>
#include <vector>

namespace game {

class ISignRecognizer {
public:
    virtual ~ISignRecognizer() = default;

    virtual void SetSigns(std::vector<std::string> signs) = 0;
    // Blocks until the recogniser answers; nothing when no sign was recognised or it failed.
    [[nodiscard]] virtual std::optional<std::string> TriggerRecognizer() = 0;
};

}  // namespace game
