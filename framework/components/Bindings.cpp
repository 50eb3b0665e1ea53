/*
 * Takes entries out of the list before running their removers, so a remover never runs while its
 * entry is still listed.
 */
#include "framework/components/Bindings.h"

#include <algorithm>

namespace Quillory::Common::Behaviour {

void Bindings::Remove(Entry& entry) {
    // The remover refers to the bindable's event by reference, so it must not run once the
    // bindable has expired.
    if (entry.guarded && entry.alive.expired()) return;
    entry.remove();
}

void Bindings::Unbind(BindingToken token) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == token.id; });
    if (found == entries_.end()) return;
    Entry entry = std::move(*found);
    entries_.erase(found);
    Remove(entry);
}

void Bindings::Clear() {
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& entry : entries)
        Remove(entry);
}

} // namespace Quillory::Common::Behaviour
