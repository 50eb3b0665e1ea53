/*
 * Builds a grid configuration from parsed JSON by recursive descent. ReadDataGridConfiguration
 * reads the columns first, then walks the same array again for their filters, then reads rows and
 * selection rules, and subscribes last. ReadMember does the work for simple members and leaves the
 * target's default when one is absent. Errors travel up as JsonException, and each enclosing
 * reader adds its own member name or index, so the path is put together from the inside out.
 */
#include "display/grid/DataGridConfigurationJson.h"

#include "display/grid/MultiColumnConfiguration.h"
#include "engine/assets/Addressables.h"
#include "engine/json/JsonMapping.h"

#include <functional>
#include <map>

namespace Korvane::Display {

namespace {

using engine::json::JsonException;
using Object = boost::json::object;

// The result refers into the given value, so that value must outlive its use.
const Object& AsObject(const boost::json::value& json) {
    if (!json.is_object()) throw JsonException("expected an object");
    return json.get_object();
}

// Reads member `name` into `target` when present; a failure names the member.
template <class T> bool ReadMember(const Object& object, std::string_view name, T& target) {
    // An absent member returns false and leaves the target untouched, which is how defaults
    // survive. A null member counts as present and goes to FromJson.
    auto found = object.find(name);
    if (found == object.end()) return false;
    try {
        engine::json::FromJson(found->value(), target);
    } catch (const JsonException& e) {
        throw e.Within(name);
    }
    return true;
}

// The fallback is returned when "Type" is absent; a "Type" that cannot be read as a string throws
// instead.
std::string TypeOf(const Object& object, std::string_view fallback) {
    std::string type(fallback);
    ReadMember(object, "Type", type);
    return type;
}

template <class F> void ReadFilterChildren(const Object& object, F& filter) {
    ReadMember(object, "All", filter.All);
    auto found = object.find("Filters");
    // Absent or null children leave the filter's own list as its constructor made it.
    if (found == object.end() || found->value().is_null()) return;
    if (!found->value().is_array()) throw JsonException("Filters", "expected an array");
    // Children are gathered aside and moved in at the end, so the filter does not hold a partly
    // read list if one of them throws.
    std::vector<FilterPtr> children;
    const auto& array = found->value().get_array();
    for (std::size_t i = 0; i < array.size(); ++i) {
        try {
            // A null child stays as an empty entry, so positions match the JSON array. ReadFilter
            // leads back here for nested multi filters, so the depth follows the document.
            children.push_back(array[i].is_null() ? nullptr : ReadFilter(array[i]));
        } catch (const JsonException& e) {
            // The index is added before the member name because the path grows outwards: a fault
            // in the third child is placed under index 2 first and then under "Filters".
            throw e.Within("[" + std::to_string(i) + "]").Within("Filters");
        }
    }
    filter.Filters = std::move(children);
}

template <class F> FilterPtr MakeMulti(const Object& object) {
    auto filter = std::make_shared<F>();
    ReadFilterChildren(object, *filter);
    // Decided at compile time: filter classes without a prototype member skip this read, which
    // lets one template serve them all.
    if constexpr (requires { filter->prototype; }) ReadMember(object, "prototype", filter->prototype);
    return filter;
}

// Serves the filter classes that share a SessionType member; the entry in FilterMakers picks the
// concrete class.
template <class F> FilterPtr MakeSessionType(const Object& object) {
    auto filter = std::make_shared<F>();
    ReadMember(object, "SessionType", filter->SessionType);
    return filter;
}

template <class F> FilterPtr MakePlayMode(const Object& object) {
    auto filter = std::make_shared<F>();
    ReadMember(object, "IsLive", filter->IsLive);
    return filter;
}

// Either bound may be left out, and it then keeps the default of the filter class.
template <class F> FilterPtr MakeWidth(const Object& object) {
    auto filter = std::make_shared<F>();
    ReadMember(object, "MinWidth", filter->MinWidth);
    ReadMember(object, "MaxWidth", filter->MaxWidth);
    return filter;
}

FilterPtr MakeDeviceType(const Object& object) {
    auto filter = std::make_shared<DeviceTypeFilter>();
    ReadMember(object, "DeviceType", filter->DeviceType);
    return filter;
}

FilterPtr MakePlatform(const Object& object) {
    auto filter = std::make_shared<PlatformFilter>();
    ReadMember(object, "Platform", filter->Platform);
    return filter;
}

using FilterMaker = FilterPtr (*)(const Object&);

// Maps the "Type" text to the function that builds that class; the match is exact, including case.
// The table is built on the first call and shared afterwards. A new filter class needs an entry
// here before content can name it.
const std::map<std::string, FilterMaker, std::less<>>& FilterMakers() {
    static const std::map<std::string, FilterMaker, std::less<>> makers{
        {"MultiFilter", &MakeMulti<MultiFilter>},
        {"MultiConditionUIFilter", &MakeMulti<MultiConditionUIFilter>},
        {"UIRenderingFilter", &MakeMulti<UIRenderingFilter>},
        {"NavigationRenderingFilter", &MakeMulti<NavigationRenderingFilter>},
        {"MultiColumnFilter", &MakeMulti<MultiColumnFilter>},
        {"SessionTypeFilter", &MakeSessionType<SessionTypeFilter>},
        {"SessionTypeColumnFilter", &MakeSessionType<SessionTypeColumnFilter>},
        {"SessionTypeUIFilter", &MakeSessionType<SessionTypeUIFilter>},
        {"SessionPlayModeFilter", &MakePlayMode<SessionPlayModeFilter>},
        {"SessionPlayModeUIFilter", &MakePlayMode<SessionPlayModeUIFilter>},
        {"WidthFilter", &MakeWidth<WidthFilter>},
        {"WidthColumnFilter", &MakeWidth<WidthColumnFilter>},
        {"WidthUIFilter", &MakeWidth<WidthUIFilter>},
        {"DeviceTypeFilter", &MakeDeviceType},
        {"PlatformFilter", &MakePlatform},
    };
    return makers;
}

// Null gives no parameters, and an object without "Type" is read as a HeaderCellConfiguration. Of
// the three classes, the sector header alone has a member to read.
std::shared_ptr<CellConfiguration> ReadParameters(const boost::json::value& json) {
    if (json.is_null()) return nullptr;
    const Object& object = AsObject(json);
    std::string type = TypeOf(object, "HeaderCellConfiguration");
    if (type == "CellConfiguration") return std::make_shared<CellConfiguration>();
    if (type == "HeaderCellConfiguration") return std::make_shared<HeaderCellConfiguration>();
    if (type == "SectorHeaderCellConfiguration") {
        auto parameters = std::make_shared<SectorHeaderCellConfiguration>();
        ReadMember(object, "SectorToRepresent", parameters->SectorToRepresent);
        return parameters;
    }
    throw JsonException("Type", "unknown cell configuration \"" + type + "\"");
}

// Declared ahead because ReadColumns and ReadColumn call each other for nested columns.
ColumnConfigurationPtr ReadColumn(const boost::json::value& json);

// Applies the members shared by the column classes. A setter runs only when its member is present,
// so the column's own defaults stay otherwise. The text and width locals are reused, which works
// because a successful read overwrites them before the setter sees them.
void ReadColumnFields(const Object& object, ColumnConfiguration& column) {
    std::string text;
    if (ReadMember(object, "HeaderPrototype", text)) column.SetHeaderPrototype(text);
    if (ReadMember(object, "CellPrototype", text)) column.SetCellPrototype(text);
    float width = 0;
    if (ReadMember(object, "MinimumWidth", width)) column.SetMinimumWidth(width);
    if (ReadMember(object, "PreferredWidth", width)) column.SetPreferredWidth(width);
    if (ReadMember(object, "Width", width)) column.SetWidth(width);
    if (ReadMember(object, "ColumnNameKey", text)) column.SetColumnNameKey(text);
    if (ReadMember(object, "PropertyName", text)) column.SetPropertyName(text);
    Timing::ColumnName name = Timing::ColumnName::None;
    if (ReadMember(object, "ColumnName", name)) column.SetColumnName(name);
    // Absent and null differ here: without the member the column keeps its parameters, while null
    // sets them to none.
    if (auto found = object.find("Parameters"); found != object.end()) {
        try {
            column.SetParameters(ReadParameters(found->value()));
        } catch (const JsonException& e) {
            throw e.Within("Parameters");
        }
    }
    // "Index" is read for indexed columns alone; on other columns it is ignored.
    if (auto* indexed = dynamic_cast<IndexedColumnConfiguration*>(&column)) {
        int index = 0;
        if (ReadMember(object, "Index", index)) indexed->SetIndex(index);
    }
}

std::vector<ColumnConfigurationPtr> ReadColumns(const Object& object) {
    std::vector<ColumnConfigurationPtr> columns;
    auto found = object.find("Columns");
    // No columns and null columns both mean an empty list; another non-array value is an error.
    if (found == object.end() || found->value().is_null()) return columns;
    if (!found->value().is_array()) throw JsonException("Columns", "expected an array");
    const auto& array = found->value().get_array();
    for (std::size_t i = 0; i < array.size(); ++i) {
        try {
            // A null entry is kept as an empty column so that positions still agree with
            // ColumnFilters.
            columns.push_back(array[i].is_null() ? nullptr : ReadColumn(array[i]));
        } catch (const JsonException& e) {
            throw e.Within("[" + std::to_string(i) + "]").Within("Columns");
        }
    }
    return columns;
}

// Creates the class named by "Type" first and then fills the common fields through the base
// reference, so a new column class needs just a branch here unless it has members of its own.
ColumnConfigurationPtr ReadColumn(const boost::json::value& json) {
    const Object& object = AsObject(json);
    std::string type = TypeOf(object, "ColumnConfiguration");
    ColumnConfigurationPtr column;
    if (type == "ColumnConfiguration") {
        column = std::make_shared<ColumnConfiguration>();
    } else if (type == "ArrayColumnConfiguration") {
        column = std::make_shared<ArrayColumnConfiguration>();
    } else if (type == "MultiColumnConfiguration") {
        auto multi = std::make_shared<MultiColumnConfiguration>();
        // Children pass through the same reader, so a multi-column may hold further multi-columns.
        // Their filters are not read here; ColumnFilters covers the top level.
        multi->Columns = ReadColumns(object);
        column = multi;
    } else {
        throw JsonException("Type", "unknown column configuration \"" + type + "\"");
    }
    ReadColumnFields(object, *column);
    return column;
}

} // namespace

FilterPtr ReadFilter(const boost::json::value& json) {
    const Object& object = AsObject(json);
    // Filters have no default class: a missing "Type" becomes an empty name, which is not in the
    // table and so throws.
    std::string type = TypeOf(object, "");
    auto maker = FilterMakers().find(type);
    if (maker == FilterMakers().end()) throw JsonException("Type", "unknown filter \"" + type + "\"");
    return maker->second(object);
}

DataGridConfigurationPtr ReadDataGridConfiguration(const boost::json::value& json) {
    const Object& object = AsObject(json);
    auto configuration = std::make_shared<DataGridConfiguration>();
    ReadMember(object, "AssetID", configuration->AssetID);
    configuration->Columns = ReadColumns(object);
    // A second pass over the array that ReadColumns has already checked. It pushes one entry per
    // element, even for null columns, to keep ColumnFilters parallel to Columns. Three columns
    // with a filter on the second alone give empty, filter, empty.
    if (auto found = object.find("Columns"); found != object.end() && found->value().is_array()) {
        const auto& array = found->value().get_array();
        for (std::size_t i = 0; i < array.size(); ++i) {
            FilterPtr filter;
            if (array[i].is_object()) {
                if (auto entry = array[i].get_object().find("Filter");
                    entry != array[i].get_object().end() && !entry->value().is_null()) {
                    try {
                        filter = ReadFilter(entry->value());
                    } catch (const JsonException& e) {
                        // Added innermost first, so the finished path leads from "Columns" through
                        // the index to "Filter".
                        throw e.Within("Filter").Within("[" + std::to_string(i) + "]").Within("Columns");
                    }
                }
            }
            configuration->ColumnFilters.push_back(std::move(filter));
        }
    }
    ReadMember(object, "Rows", configuration->Rows);
    bool requireSelection = false;
    if (ReadMember(object, "RequireSelection", requireSelection))
        configuration->SetRequireSelection(requireSelection);
    int maxSelections = -1;
    if (ReadMember(object, "MaxSelections", maxSelections)) configuration->SetMaxSelections(maxSelections);
    ReadMember(object, "SelectionMode", configuration->SelectionMode);
    // Has to follow the reading of Columns, since it subscribes to the columns present at the time
    // of the call.
    configuration->AddListeners();
    return configuration;
}

// Must run before an asset of this type is loaded. The loader catches nothing, so parse and read
// errors reach whoever asked for the asset.
void RegisterDataGridAssetTypes() {
    engine::Addressables::RegisterType(
        "DataGridConfiguration", [](const std::filesystem::path& file) -> std::shared_ptr<engine::Asset> {
            return ReadDataGridConfiguration(engine::Addressables::ParseContentFile(file));
        });
}

} // namespace Korvane::Display
