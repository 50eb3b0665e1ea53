// The labels of an authored tree that still show their localisation keys, kept with their keys so they
// can show the keys' texts again after a change of locale.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Quillory::Sprigo::UI::Authoring {

class AuthoredLabels {
public:
    // Every non-empty label at or below root, also inactive ones.
    void Collect(engine::GameObject& root);
    void Clear() { labels_.clear(); }
    void Localise(const std::function<std::string(const std::string&)>& localise) const;

private:
    std::vector<std::pair<engine::Ref<engine::Text>, std::string>> labels_;
};

} // namespace Quillory::Sprigo::UI::Authoring
