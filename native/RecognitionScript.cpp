#include "native/RecognitionScript.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace native {
namespace {

std::optional<std::string> MatchVocabulary(const std::string& label,
                                           const std::vector<std::string>& vocabulary) {
    if (vocabulary.empty()) {
        return label;
    }
    for (const std::string& entry : vocabulary) {
        if (entry == label) {
            return entry;
        }
        if (entry.size() > label.size() + 1 && entry.ends_with(label) &&
            entry[entry.size() - label.size() - 1] == ':') {
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace

RecognitionScript RecognitionScript::FromEnvironment() {
    const char* path = std::getenv("ZANTH_NATIVE_SCRIPT");
    if (path == nullptr || *path == '\0') {
        return {};
    }
    std::ifstream file(path);
    if (!file) {
        RecognitionScript script;
        script.scripted_ = true;
        script.loadError_ = std::string("Cannot read recognition script: ") + path;
        return script;
    }
    std::stringstream text;
    text << file.rdbuf();
    return FromText(text.str());
}

RecognitionScript RecognitionScript::FromText(const std::string& text) {
    RecognitionScript script;
    script.scripted_ = true;
    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        const auto first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] == '#') {
            continue;
        }
        const std::string body = raw.substr(first, raw.find_last_not_of(" \t\r") + 1 - first);
        Line line;
        if (body.starts_with("!fail")) {
            const auto message = body.find_first_not_of(' ', 5);
            line.failure =
                message == std::string::npos ? "Recognition failed" : body.substr(message);
        } else if (body != "none") {
            std::istringstream words(body);
            std::string word;
            while (words >> word) {
                const auto equals = word.rfind('=');
                Candidate candidate{word.substr(0, equals), 1.0f};
                if (equals != std::string::npos) {
                    candidate.score = std::strtof(word.c_str() + equals + 1, nullptr);
                }
                line.candidates.push_back(std::move(candidate));
            }
        }
        script.lines_.push_back(std::move(line));
    }
    return script;
}

Recognition RecognitionScript::Next(const std::vector<std::string>& vocabulary, int topK,
                                    std::size_t performed) {
    Recognition answer;
    if (loadError_) {
        answer.success = false;
        answer.errorMessage = *loadError_;
        return answer;
    }
    if (!scripted_) {
        if (performed >= vocabulary.size()) {
            performed = 0;
        }
        std::size_t rank = 0;
        auto add = [&](std::size_t i) {
            const float score = std::max(0.05f, 0.9f - 0.1f * static_cast<float>(rank++));
            answer.candidates.push_back({vocabulary[i], score});
        };
        if (!vocabulary.empty()) {
            add(performed);
        }
        for (std::size_t i = 0; i < vocabulary.size(); ++i) {
            if (i != performed) {
                add(i);
            }
        }
    } else if (!lines_.empty()) {
        const Line& line = lines_[next_];
        next_ = (next_ + 1) % lines_.size();
        if (line.failure) {
            answer.success = false;
            answer.errorMessage = *line.failure;
            return answer;
        }
        for (const Candidate& candidate : line.candidates) {
            if (auto label = MatchVocabulary(candidate.label, vocabulary)) {
                answer.candidates.push_back({std::move(*label), candidate.score});
            }
        }
    }
    std::stable_sort(answer.candidates.begin(), answer.candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    if (topK > 0 && answer.candidates.size() > static_cast<std::size_t>(topK)) {
        answer.candidates.resize(static_cast<std::size_t>(topK));
    }
    return answer;
}

}  // namespace native
