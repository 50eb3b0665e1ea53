/*
 * Presents a list of child columns as one column by forwarding questions about key, field and
 * prototype to the child at the current index. The stored index may be any integer and is wrapped
 * on reading. When there is no current child, the key and field getters log an error and answer
 * with this column's own values.
 */
#include "display/grid/MultiColumnConfiguration.h"

#include "engine/core/Log.h"

namespace Korvane::Display {

namespace {

const std::string& NoPrototype() {
    // The getters return references, so the empty answer needs storage that outlives the call.
    static const std::string none;
    return none;
}

} // namespace

int MultiColumnConfiguration::GetIndex() const {
    int stored = StoredIndex();
    if (Columns.empty()) return stored;
    int count = static_cast<int>(Columns.size());
    // A negative stored index wraps like a positive one rather than leaving the list.
    return ((stored % count) + count) % count;
}

ColumnConfiguration* MultiColumnConfiguration::CurrentColumn() const {
    if (Columns.empty()) return nullptr;
    return Columns[static_cast<std::size_t>(GetIndex())].get();
}

ColumnConfiguration* MultiColumnConfiguration::GetColumnConfiguration() {
    return CurrentColumn();
}

const std::string& MultiColumnConfiguration::GetColumnNameKey() const {
    if (ColumnConfiguration* child = CurrentColumn()) return child->GetColumnNameKey();
    engine::Log::Error("[{0}] GetColumnNameKey() Error={1}", ToString(), "no current child column");
    return ColumnNameKey();
}

const std::string& MultiColumnConfiguration::GetPropertyName() const {
    if (ColumnConfiguration* child = CurrentColumn()) return child->GetPropertyName();
    engine::Log::Error("[{0}] GetPropertyName() Error={1}", ToString(), "no current child column");
    return PropertyName();
}

// The index is not wrapped here: one outside the list, or a null child, logs an error and yields
// the empty name.
const std::string& MultiColumnConfiguration::GetCellPrototype(int index) const {
    if (index >= 0 && index < static_cast<int>(Columns.size()) && Columns[static_cast<std::size_t>(index)])
        return Columns[static_cast<std::size_t>(index)]->GetCellPrototype();
    engine::Log::Error("[{0}] GetCellPrototype({1}) Error={2}", ToString(), index, "no such child column");
    return NoPrototype();
}

} // namespace Korvane::Display
