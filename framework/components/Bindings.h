// Subscriptions a component holds to the events and bindable values of models, made in one line and
// removed together: the paired add and remove written once.
//
//     bindings.Bind(model->Leader, this, &View::Invalidate);          // a bindable value, no argument
//     bindings.Bind(session->OnStatusChanged, this, &View::HandleStatus); // an event, with its argument
//     bindings.Clear();                                               // every subscription removed
//
// A handler takes the event's arguments or none. A bindable given as a std::shared_ptr is held weakly:
// removing a binding whose bindable is gone does nothing. Otherwise the bindable must outlive the
// binding (models injected into the component do: the component holds them). Main thread only.
#pragma once

#include "engine/core/Event.h"
#include "framework/values/BindableObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillory::Common::Behaviour {

// Names one binding of a set, for removing it early; empty (0) when nothing was bound.
struct BindingToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Bindings {
public:
    Bindings() = default;
    Bindings(const Bindings&) = delete;
    Bindings& operator=(const Bindings&) = delete;
    ~Bindings() { Clear(); }

    // A handler without arguments (also an overloaded one such as Invalidate: the overload without
    // arguments is taken).
    template <class... A, class T, class C> BindingToken Bind(engine::Event<A...>& event, T* target, void (C::*method)()) {
        return Add(event, [target, method](A...) { (target->*method)(); });
    }
    // A handler taking the event's arguments.
    template <class... A, class T, class M>
    requires(sizeof...(A) > 0 && std::is_member_function_pointer_v<M> && std::is_invocable_v<M, T*, A...>)
    BindingToken Bind(engine::Event<A...>& event, T* target, M method) {
        return Add(event, [target, method](A... args) { std::invoke(method, target, std::forward<A>(args)...); });
    }
    // A bindable value: its change event.
    template <class V, class T, class C>
    BindingToken Bind(Model::VO::BindableObject<V>& bindable, T* target, void (C::*method)()) {
        return Bind(bindable.OnValueChanged, target, method);
    }
    template <class V, class T, class M>
    requires std::is_member_function_pointer_v<M>
    BindingToken Bind(Model::VO::BindableObject<V>& bindable, T* target, M method) {
        return Bind(bindable.OnValueChanged, target, method);
    }
    // A shared bindable value, held weakly.
    template <class V, class T, class C>
    BindingToken Bind(const std::shared_ptr<Model::VO::BindableObject<V>>& bindable, T* target, void (C::*method)()) {
        return Guarded(bindable, target, method);
    }
    template <class V, class T, class M>
    requires std::is_member_function_pointer_v<M>
    BindingToken Bind(const std::shared_ptr<Model::VO::BindableObject<V>>& bindable, T* target, M method) {
        return Guarded(bindable, target, method);
    }

    // Removes one binding; a token of a removed binding does nothing.
    void Unbind(BindingToken token);
    void Clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::function<void()> remove;
        std::weak_ptr<const void> alive; // the bindable, when given shared
        bool guarded = false;
    };

    template <class... A, class F> BindingToken Add(engine::Event<A...>& event, F&& handler) {
        const engine::ListenerToken listener = event.AddListener(std::forward<F>(handler));
        const BindingToken token{nextId_++};
        entries_.push_back({token.id, [&event, listener] { event.RemoveListener(listener); }, {}, false});
        return token;
    }
    static void Remove(Entry& entry);
    template <class V, class T, class M>
    BindingToken Guarded(const std::shared_ptr<Model::VO::BindableObject<V>>& bindable, T* target, M method) {
        if (!bindable) return {};
        const BindingToken token = Bind(bindable->OnValueChanged, target, method);
        entries_.back().alive = bindable;
        entries_.back().guarded = true;
        return token;
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

} // namespace Quillory::Common::Behaviour
