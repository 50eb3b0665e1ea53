// Multicast events: listeners run synchronously on the raising thread, in subscription order.
//
//   engine::Event<float> OnValueChanged;
//   OnValueChanged.AddListener(this, &View::HandleValueChanged);    // removed by the same pair
//   auto token = OnValueChanged.AddListener([](float v) { ... });   // removed by its token
//   OnValueChanged.Invoke(3.0f);
//
// The listener list is immutable and replaced atomically on every add and remove, so any thread may
// add or remove while another raises; a raise calls the listeners of the list it started with. A
// listener added twice runs twice, and removing it removes its latest subscription. A listener that
// throws stops the raise and the exception reaches the caller of Invoke. Targets are not owned: a
// target removes its listeners before it dies.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Identifies a lambda subscription; empty (0) when nothing was added.
class ListenerToken {
public:
    ListenerToken() = default;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(ListenerToken a, ListenerToken b) = default;

private:
    template <class... Args> friend class Event;
    explicit ListenerToken(std::uint64_t id)
        : id(id) {}
    std::uint64_t id = 0;
};

namespace event_detail {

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

} // namespace event_detail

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
        Add(Listener{target, event_detail::MethodKey::Of(method), 0, [target, method](Args... args) {
                         std::invoke(method, target, std::forward<Args>(args)...);
                     }});
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void RemoveListener(T* target, M method) {
        auto key = event_detail::MethodKey::Of(method);
        RemoveLast([&](const Listener& l) {
            return l.target == static_cast<const void*>(target) && l.method == key;
        });
    }

    // Any callable; its token removes it.
    template <event_detail::CallableListener<Args...> F> ListenerToken AddListener(F&& callback) {
        std::uint64_t id = event_detail::nextListenerId.fetch_add(1);
        Add(Listener{nullptr, {}, id, Callback(std::forward<F>(callback))});
        return ListenerToken(id);
    }
    void RemoveListener(ListenerToken token) {
        if (token) RemoveLast([&](const Listener& l) { return l.id == token.id; });
    }

    void RemoveAllListeners() { listeners.store(nullptr); }
    bool HasListeners() const { return Count() != 0; }
    std::size_t Count() const {
        auto list = listeners.load();
        return list ? list->size() : 0;
    }

    // Calls every listener of the current list in subscription order.
    void Invoke(Args... args) const {
        auto list = listeners.load();
        if (!list) return;
        for (const Listener& listener : *list)
            listener.call(args...);
    }

private:
    struct Listener {
        const void* target;
        event_detail::MethodKey method;
        std::uint64_t id;
        Callback call;
    };
    using List = std::vector<Listener>;

    void Add(const Listener& listener) {
        Replace([&](const List* current, std::shared_ptr<const List>& next) {
            auto grown = std::make_shared<List>(current ? *current : List{});
            grown->push_back(listener);
            next = std::move(grown);
            return true;
        });
    }

    // Removes the latest subscription that matches.
    template <class Match> void RemoveLast(Match match) {
        Replace([&](const List* current, std::shared_ptr<const List>& next) {
            if (!current) return false;
            for (auto it = current->rbegin(); it != current->rend(); ++it) {
                if (!match(*it)) continue;
                auto shrunk = std::make_shared<List>(*current);
                shrunk->erase(shrunk->begin() + (current->rend() - it - 1));
                next = std::move(shrunk);
                return true;
            }
            return false;
        });
    }

    // Compare-and-swap over the immutable list: `edit` builds the next list from the current one, or
    // answers false to keep the current one.
    template <class Edit> void Replace(Edit edit) {
        auto current = listeners.load();
        std::shared_ptr<const List> next;
        do {
            if (!edit(current.get(), next)) return;
        } while (!listeners.compare_exchange_weak(current, next));
    }

    std::atomic<std::shared_ptr<const List>> listeners;
};

} // namespace engine
