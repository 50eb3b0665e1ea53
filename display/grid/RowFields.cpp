/*
 * Answers field lookups through a table that maps a value's run-time class to a pair of reader
 * functions. Both public lookups ask Find for the class's entry and call the matching function; an
 * unknown class gives null.
 */
#include "display/grid/RowFields.h"

#include "model/rows/DriverDataVO.h"
#include "playback/insights/ChampionshipVO.h"

#include <typeinfo>
#include <unordered_map>

namespace Korvane::Display {

namespace {

template <class Reader> std::unordered_map<std::type_index, Reader>& Readers() {
    // A local static exists from its first use, so registration works during static initialisation
    // too.
    static std::unordered_map<std::type_index, Reader> readers;
    return readers;
}

} // namespace

void RowFields::Add(std::type_index type, Reader reader) {
    Readers<Reader>()[type] = std::move(reader);
}

const RowFields::Reader* RowFields::Find(std::type_index type) {
    // Runs once, at the first lookup. Register goes to Add and not back to Find, so this
    // initialisation is not entered again.
    static const bool modelRows = [] {
        Register<Timing::DriverDataVO>();
        // Entries match the exact class, so a derived row class needs its own, even when its
        // fields are read through the base's description.
        Register<Timing::SafetyDriverDataVO, Timing::DriverDataVO>();
        Register<Insights::DriverChampionshipVO>();
        Register<Insights::ConstructorChampionshipVO>();
        return true;
    }();
    (void)modelRows;
    auto& readers = Readers<Reader>();
    auto found = readers.find(type);
    return found == readers.end() ? nullptr : &found->second;
}

Timing::CellHolderPtr RowFields::Holder(const Quillory::Common::Model::VO::ValueObject* value,
                                        std::string_view field) {
    if (!value || field.empty()) return nullptr;
    const Reader* reader = Find(typeid(*value));
    return reader ? reader->holder(*value, field) : nullptr;
}

RowFields::ListHolderPtr RowFields::ListHolderOf(const Quillory::Common::Model::VO::ValueObject* value,
                                                 std::string_view field) {
    if (!value || field.empty()) return nullptr;
    const Reader* reader = Find(typeid(*value));
    return reader ? reader->list(*value, field) : nullptr;
}

} // namespace Korvane::Display
