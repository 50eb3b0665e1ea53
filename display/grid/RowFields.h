// Reads a row value's holder fields by name, for the run-time class of the value: the cell holders
// a column binds to, and the list holders an array column indexes. Row classes are found by their
// described members; the timing model's row classes are known from the start.
#pragma once

#include "model/rows/CellHolder.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Korvane::Display {

class RowFields {
public:
    using CellElement = std::shared_ptr<Quillory::Common::Model::VO::ValueObject>;
    using ListHolder =
        Quillory::Common::Model::VO::BindableObject<std::shared_ptr<std::vector<Timing::CellHolderPtr>>>;
    using ListHolderPtr = std::shared_ptr<ListHolder>;

    // The cell holder named `field` of the value; none for no value or no such holder field.
    static Timing::CellHolderPtr Holder(const Quillory::Common::Model::VO::ValueObject* value,
                                        std::string_view field);
    // The list holder named `field`; none otherwise.
    static ListHolderPtr ListHolderOf(const Quillory::Common::Model::VO::ValueObject* value,
                                      std::string_view field);

    // Makes the holder fields of Row (read through its described class Described) known.
    template <class Row, class Described = Row> static void Register();

private:
    struct Reader {
        std::function<Timing::CellHolderPtr(const Quillory::Common::Model::VO::ValueObject&, std::string_view)> holder;
        std::function<ListHolderPtr(const Quillory::Common::Model::VO::ValueObject&, std::string_view)> list;
    };
    static void Add(std::type_index type, Reader reader);
    static const Reader* Find(std::type_index type);

    template <class Described, class Field>
    static std::shared_ptr<Field> Read(const Described& row, std::string_view field) {
        std::shared_ptr<Field> found;
        using Members = boost::describe::describe_members<Described, boost::describe::mod_public |
                                                                         boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Type = std::remove_cvref_t<decltype(row.*member.pointer)>;
            if constexpr (std::is_convertible_v<Type, std::shared_ptr<Field>>) {
                if (!found && field == member.name) found = row.*member.pointer;
            }
        });
        return found;
    }
};

template <class Row, class Described> void RowFields::Register() {
    Add(typeid(Row), Reader{
                         [](const Quillory::Common::Model::VO::ValueObject& row, std::string_view field) {
                             return Read<Described, Timing::CellHolder>(static_cast<const Row&>(row), field);
                         },
                         [](const Quillory::Common::Model::VO::ValueObject& row, std::string_view field) {
                             return Read<Described, ListHolder>(static_cast<const Row&>(row), field);
                         },
                     });
}

} // namespace Korvane::Display
