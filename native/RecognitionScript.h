#pragma once
// The scripted recogniser. A script is a text file, one recognition answer per line, used in turn
// and from the top again after the last line:
//   zanth:cat=0.9 dog=0.4    candidates as label=score, separated by blanks
//   none                     nothing recognised
//   !fail Camera lost        the recognition fails with that message
// Blank lines and lines starting with '#' are skipped. A label matches a vocabulary entry that is
// equal to it or ends in ":" followed by it, and is answered as the vocabulary writes it; labels
// outside a non-empty vocabulary are dropped. Without a script, the vocabulary itself answers:
// the sign being performed scores 0.9, then the others in vocabulary order, each 0.1 less (never
// below 0.05).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace native {

struct Candidate {
    std::string label;
    float score = 0;
};

struct Recognition {
    bool success = true;
    std::string errorMessage;
    std::vector<Candidate> candidates;  // ranked, best first
};

class RecognitionScript {
public:
    // The script named by the environment variable ZANTH_NATIVE_SCRIPT, or none when it is unset.
    [[nodiscard]] static RecognitionScript FromEnvironment();
    [[nodiscard]] static RecognitionScript FromText(const std::string& text);

    // The next answer against `vocabulary`, at most `topK` candidates (no limit when topK <= 0).
    // `performed` is the index of the vocabulary entry the camera shows being signed; only an
    // unscripted answer reads it (out of range: the first entry).
    [[nodiscard]] Recognition Next(const std::vector<std::string>& vocabulary, int topK,
                                   std::size_t performed = 0);
    // Whether a script (or a script that could not be read) answers, not the vocabulary.
    [[nodiscard]] bool Scripted() const { return scripted_; }

private:
    struct Line {
        std::optional<std::string> failure;
        std::vector<Candidate> candidates;
    };

    bool scripted_ = false;
    std::optional<std::string> loadError_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
};

}  // namespace native
