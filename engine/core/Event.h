// Multicast events: listeners run synchronously on the raising thread, in subscription order.
//
//   engine::Event<float> OnValueChanged;
//   OnValueChanged.AddListener(this, &View::HandleValueChanged);    // removed by the same pair
//   auto token = OnValueChanged.AddListener([](float v) { ... });   // removed by its token
//   OnValueChanged.Invoke(3.0f);
//
// The listener list is immutable and swapped under a lock on every add and remove, so any thread may
// add or remove while another raises. A raise calls the listeners of the list it started with, except
// those removed since: a listener removed earlier in the same raise (or before a raise on another thread
// reaches it) does not run. A removal on one thread while another thread is raising guarantees only that
// the listener is not started after that raise has passed it; a call already under way, or one that the
// raise was about to start as the removal happened, still runs once. A listener added twice runs twice,
// and removing it removes its latest subscription. A listener that throws stops the raise and the
// exception reaches the caller of Invoke. Targets that are engine objects are held by Ref and skipped
// once destroyed; other targets are not owned and remove their listeners before they die.
#pragma once

#include "engine/core/Ref.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Identifies a lambda subscription; empty (0) when nothing was added.
class ListenerToken {
public:
    ListenerToken() = default;
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(ListenerToken a, ListenerToken b) = default;

private:
    template <class... Args> friend class Event;
    explicit ListenerToken(std::uint64_t id)
        : id_(id) {}
    std::uint64_t id_ = 0;
};

namespace detail {

// A member-function pointer as comparable bytes (pointers to members have no ordering or hash).
struct MethodKey {
    const std::type_info* type = nullptr;
    unsigned char bytes[2 * sizeof(void*)] = {};

    template <class M> static MethodKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(bytes), "member function pointer too large");
        MethodKey key;
        key.type = &typeid(M);
        std::memcpy(key.bytes, &method, sizeof(M));
        return key;
    }
    friend bool operator==(const MethodKey& a, const MethodKey& b) {
        return a.type && b.type && *a.type == *b.type && std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
    }
};

inline std::atomic<std::uint64_t> nextListenerId{1};

// A callable listener (member functions go with their target instead).
template <class F, class... Args>
concept CallableListener =
    std::is_invocable_v<F&, Args...> && !std::is_member_function_pointer_v<std::decay_t<F>>;

} // namespace detail

template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A target object and one of its member functions; RemoveListener with the same pair removes it.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, T*, Args...>
    void AddListener(T* target, M method) {
        auto listener = std::make_shared<Listener>(
            target, detail::MethodKey::Of(method), 0,
            [target, method](Args... args) { std::invoke(method, target, std::forward<Args>(args)...); });
        if constexpr (std::is_base_of_v<Object, T>) {
            listener->object = Ref<Object>(static_cast<Object*>(target));
            listener->isObject = true;
        }
        Add(std::move(listener));
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void RemoveListener(T* target, M method) {
        auto key = detail::MethodKey::Of(method);
        RemoveLast([&](const Listener& l) {
            return l.target == static_cast<const void*>(target) && l.method == key;
        });
    }

    // Any callable; its token removes it.
    template <detail::CallableListener<Args...> F> ListenerToken AddListener(F&& callback) {
        std::uint64_t id = detail::nextListenerId.fetch_add(1);
        Add(std::make_shared<Listener>(nullptr, detail::MethodKey{}, id,
                                       Callback(std::forward<F>(callback))));
        return ListenerToken(id);
    }
    void RemoveListener(ListenerToken token) {
        if (token) RemoveLast([&](const Listener& l) { return l.id == token.id_; });
    }

    void RemoveAllListeners() {
        std::shared_ptr<const List> removed;
        {
            std::lock_guard guard(mutex_);
            removed = std::move(listeners_);
        }
        if (removed)
            for (const auto& listener : *removed)
                listener->removed.store(true, std::memory_order_release);
    }
    bool HasListeners() const { return Count() != 0; }
    std::size_t Count() const {
        auto list = Snapshot();
        return list ? list->size() : 0;
    }

    // Calls every listener of the current list in subscription order, skipping those removed since and
    // those whose engine object is gone.
    void Invoke(Args... args) const {
        auto list = Snapshot();
        if (!list) return;
        for (const auto& listener : *list) {
            if (listener->removed.load(std::memory_order_acquire)) continue;
            if (listener->isObject && !listener->object.Get()) continue;
            listener->call(args...);
        }
    }

private:
    struct Listener {
        Listener(const void* target, detail::MethodKey method, std::uint64_t id, Callback call)
            : target(target)
            , method(method)
            , id(id)
            , call(std::move(call)) {}

        const void* target;
        detail::MethodKey method;
        std::uint64_t id;
        Callback call;
        Ref<Object> object; // the target, when it is an engine object
        bool isObject = false;
        std::atomic<bool> removed = false;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard guard(mutex_);
        return listeners_;
    }

    void Add(std::shared_ptr<Listener> listener) {
        std::lock_guard guard(mutex_);
        auto grown = std::make_shared<List>(listeners_ ? *listeners_ : List{});
        grown->push_back(std::move(listener));
        listeners_ = std::move(grown);
    }

    // Removes the latest subscription that matches.
    template <class Match> void RemoveLast(Match match) {
        std::lock_guard guard(mutex_);
        if (!listeners_) return;
        for (auto it = listeners_->rbegin(); it != listeners_->rend(); ++it) {
            if (!match(**it)) continue;
            (*it)->removed.store(true, std::memory_order_release);
            auto shrunk = std::make_shared<List>(*listeners_);
            shrunk->erase(shrunk->begin() + (listeners_->rend() - it - 1));
            listeners_ = std::move(shrunk);
            return;
        }
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> listeners_;
};

} // namespace engine
