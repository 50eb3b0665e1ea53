#pragma once
// HTTP header fields in arrival order: names compare case-insensitively and a name may repeat.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    // Replaces every field of that name with one.
    void Set(std::string_view name, std::string value);
    void Remove(std::string_view name);
    void Clear() { fields_.clear(); }

    // The first value of the name.
    std::optional<std::string> Get(std::string_view name) const;
    std::vector<std::string> GetAll(std::string_view name) const;
    bool Contains(std::string_view name) const { return Get(name).has_value(); }

    const std::vector<Field>& Fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

    static bool NameEquals(std::string_view a, std::string_view b);

private:
    std::vector<Field> fields_;
};

} // namespace engine::net
