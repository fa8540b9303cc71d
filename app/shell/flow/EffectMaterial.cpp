/*
 * Keeps floats by name, building a std::string only when a name is new; HasProperty tells a stored
 * 0 from a name never set.
 */
#include "app/shell/flow/EffectMaterial.h"

namespace shell {

void EffectMaterial::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(name), value);
}

float EffectMaterial::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

bool EffectMaterial::HasProperty(std::string_view name) const {
    return floats_.find(name) != floats_.end();
}

}  // namespace shell
