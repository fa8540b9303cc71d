#pragma once
// AnimationCurve: keyframes of one value over a state's normalized time (0 at its start, 1 at its
// end), joined by straight lines; before the first key and after the last the end values hold.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);  // NOLINT: curves read best as lists

    // Adds a key, kept in time order (a key at an existing time goes after it).
    void AddKey(float time, float value);
    // The value at normalized time t; 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float t) const;
    [[nodiscard]] bool Empty() const { return keys_.empty(); }
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
