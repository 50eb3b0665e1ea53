/*
 * Lets filters be read from JSON through ReadFilter, with JSON null giving an empty pointer.
 */
#include "display/filters/Filter.h"
#include "display/grid/DataGridConfigurationJson.h"

#include <boost/json/value.hpp>

namespace engine::json {

void JsonConverter<std::shared_ptr<Korvane::Display::IUIFilter>, void>::Read(
    const boost::json::value& json, std::shared_ptr<Korvane::Display::IUIFilter>& target) {
    target = json.is_null() ? nullptr : Korvane::Display::ReadFilter(json);
}

boost::json::value JsonConverter<std::shared_ptr<Korvane::Display::IUIFilter>, void>::Write(
    const std::shared_ptr<Korvane::Display::IUIFilter>&) {
    // Whatever the filter, null is written, so it does not survive writing and reading back.
    return nullptr;
}

} // namespace engine::json
