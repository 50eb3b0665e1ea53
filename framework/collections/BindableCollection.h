// A list whose whole replacement raises OnSourceChangedWithChanges(additions, deletions) before it
// takes effect and OnSourceChanged(copy of the new contents) after. A replacement counts only when
// the count differs or some position holds another object; the ordinary list operations raise
// nothing. Main thread only, except adding and removing listeners.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "framework/collections/BindableListBase.h"
#include "framework/collections/SourceDifferences.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Quillory::Common::Model::Collections {

template <class T> class BindableCollection : public BindableListBase<T> {
public:
    // SourceChanged(source).
    engine::Event<const std::vector<T>&> OnSourceChanged;
    // SourceChangedWithChanges(additions, deletions).
    engine::Event<const std::vector<T>&, const std::vector<T>&> OnSourceChangedWithChanges;

    BindableCollection() = default;
    static std::shared_ptr<BindableCollection> InstanceOf() { return std::make_shared<BindableCollection>(); }

    BindableCollection& SetSource(const std::vector<T>& newValue) { return Apply(&newValue); }
    // An absent list always counts as a change and empties the collection.
    BindableCollection& SetSource(std::nullopt_t) { return Apply(nullptr); }

    // As SetSource, handing back the difference lists, computed also when nothing changed. A failure
    // (of an element's equality or a listener) is logged and gives three empty lists.
    BindableCollection& SetSource(const std::vector<T>& newValue, std::vector<T>& deletions,
                                  std::vector<T>& existing, std::vector<T>& additions) {
        return ApplyReporting(&newValue, deletions, existing, additions);
    }
    BindableCollection& SetSource(std::nullopt_t, std::vector<T>& deletions, std::vector<T>& existing,
                                  std::vector<T>& additions) {
        return ApplyReporting(nullptr, deletions, existing, additions);
    }

private:
    BindableCollection& Apply(const std::vector<T>* newValue) {
        static const std::vector<T> none;
        const std::vector<T>& next = newValue ? *newValue : none;
        if (newValue && !SourceChanged(this->Contents(), next)) return *this;
        if (OnSourceChangedWithChanges.HasListeners()) {
            auto changes = SourceDifferences<T>::Between(this->Contents(), next);
            OnSourceChangedWithChanges.Invoke(changes.additions, changes.deletions);
        }
        this->Replace(next);
        OnSourceChanged.Invoke(this->Source());
        return *this;
    }

    BindableCollection& ApplyReporting(const std::vector<T>* newValue, std::vector<T>& deletions,
                                       std::vector<T>& existing, std::vector<T>& additions) {
        try {
            auto changes =
                SourceDifferences<T>::Between(this->Source(), newValue ? *newValue : std::vector<T>{});
            Apply(newValue);
            deletions = std::move(changes.deletions);
            existing = std::move(changes.existing);
            additions = std::move(changes.additions);
        } catch (const std::exception& error) {
            engine::Log::Error("[{0}] SetSource() Error={1}", this->ToString(), error.what());
            deletions.clear();
            existing.clear();
            additions.clear();
        }
        return *this;
    }
};

} // namespace Quillory::Common::Model::Collections
