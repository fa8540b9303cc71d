#pragma once
// EffectMaterial: the named float properties of a transition effect's look ("_Seed"). Values set
// here persist between transitions; reading a property that was never set gives 0.
#include <map>
#include <string>
#include <string_view>

namespace shell {

class EffectMaterial {
public:
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace shell
