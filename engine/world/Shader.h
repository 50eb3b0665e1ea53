// A shader stand-in: the renderer paints every material the same way, so a shader is the name a
// material carries. Find knows the shaders this engine ships and answers nullptr for any other name,
// as a lookup of a shader missing from the build does. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    static std::shared_ptr<const Shader> Find(std::string_view name);
    const std::string& name() const { return name_; }

    explicit Shader(std::string name)
        : name_(std::move(name)) {}

private:
    std::string name_;
};

} // namespace engine
