/*
 * Checks a name against a fixed list, matching it exactly and with case.
 */
#include "engine/world/Shader.h"

#include <array>

namespace engine {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    static constexpr std::array<std::string_view, 7> shipped{
        "UI/Default", "UI/DefaultAlpha", "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Sprites/Default",
        "Particles/Alpha Blended"};
    for (std::string_view each : shipped) {
        // Each hit makes a new object, so compare shaders by name() and not by pointer.
        if (each == name) return std::make_shared<const Shader>(std::string(name));
    }
    return nullptr;
}

} // namespace engine
