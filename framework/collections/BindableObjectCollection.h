// A list of bindable value-object holders whose whole replacement raises OnSourceChanged(copy of the
// new contents). A replacement counts only when the count differs or some position holds another
// holder; the ordinary list operations raise nothing. Main thread only, except adding and removing
// listeners.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "framework/collections/BindableListBase.h"
#include "framework/collections/SourceDifferences.h"
#include "framework/utils/TypeName.h"
#include "framework/values/BindableObject.h"
#include "framework/values/ValueObject.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Quillory::Common::Model::Collections {

template <class T>
requires std::is_base_of_v<VO::BindableObject<std::shared_ptr<VO::ValueObject>>, T>
class BindableObjectCollection : public BindableListBase<std::shared_ptr<T>> {
public:
    using Element = std::shared_ptr<T>;

    // SourceChanged(source).
    engine::Event<const std::vector<Element>&> OnSourceChanged;

    BindableObjectCollection() = default;
    static std::shared_ptr<BindableObjectCollection> InstanceOf() {
        return std::make_shared<BindableObjectCollection>();
    }

    BindableObjectCollection& SetSource(const std::vector<Element>& newValue) { return Apply(&newValue); }
    // An absent list always counts as a change and empties the collection.
    BindableObjectCollection& SetSource(std::nullopt_t) { return Apply(nullptr); }

    // As SetSource, handing back the difference lists; all three are empty when nothing changed. A
    // failure (of a listener) is logged and gives three empty lists.
    BindableObjectCollection& SetSource(const std::vector<Element>& newValue, std::vector<Element>& deletions,
                                        std::vector<Element>& existing, std::vector<Element>& additions) {
        deletions.clear();
        existing.clear();
        additions.clear();
        if (!SourceChanged(this->Contents(), newValue)) return *this;
        try {
            auto changes = SourceDifferences<Element>::Between(this->Source(), newValue);
            Apply(&newValue);
            deletions = std::move(changes.deletions);
            existing = std::move(changes.existing);
            additions = std::move(changes.additions);
        } catch (const std::exception& error) {
            engine::Log::Error("[{0}] SetSource() Source={1} NewSource={2} Error={3}", this->ToString(),
                               Velloch::Util::ListText(this->Contents()), Velloch::Util::ListText(newValue),
                               error.what());
            deletions.clear();
            existing.clear();
            additions.clear();
        }
        return *this;
    }
    // An absent list leaves the contents and hands back three empty lists.
    BindableObjectCollection& SetSource(std::nullopt_t, std::vector<Element>& deletions,
                                        std::vector<Element>& existing, std::vector<Element>& additions) {
        deletions.clear();
        existing.clear();
        additions.clear();
        return *this;
    }

private:
    BindableObjectCollection& Apply(const std::vector<Element>* newValue) {
        static const std::vector<Element> none;
        const std::vector<Element>& next = newValue ? *newValue : none;
        if (newValue && !SourceChanged(this->Contents(), next)) return *this;
        this->Replace(next);
        OnSourceChanged.Invoke(this->Source());
        return *this;
    }
};

} // namespace Quillory::Common::Model::Collections
