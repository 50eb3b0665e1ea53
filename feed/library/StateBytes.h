// Typed topic states as compact bytes and back, walking the same kinds of container as StateCopy.h:
// a kept state takes a fraction of the memory of a typed copy. Reading bytes into a state does what
// CopyValue does with the state they were written from (objects of the same class are assigned in
// place, a map's entries keep their objects), and two states write the same bytes exactly when
// SameValue holds between them (floating values by their bits, maps in their order; a time also by
// its kind, which only makes the test stricter).
#pragma once

#include "feed/library/StateCopy.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace StreamLibrary::detail {

class StateWriter {
public:
    explicit StateWriter(std::string& out)
        : out_(out) {}
    void Size(std::size_t size) {
        // Seven bits a byte: most sizes are one byte.
        while (size >= 0x80) {
            out_ += static_cast<char>(size | 0x80);
            size >>= 7;
        }
        out_ += static_cast<char>(size);
    }
    template <class P> void Bits(const P& value) {
        static_assert((std::is_trivially_copyable_v<P> && std::has_unique_object_representations_v<P>) ||
                      std::is_floating_point_v<P>);
        out_.append(reinterpret_cast<const char*>(&value), sizeof(P));
    }
    void Text(std::string_view text) {
        Size(text.size());
        out_.append(text);
    }

private:
    std::string& out_;
};

class StateReader {
public:
    explicit StateReader(std::string_view in)
        : in_(in) {}
    std::size_t Size() {
        std::size_t size = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<unsigned char>(Take(1)[0]);
            size |= std::size_t(byte & 0x7f) << shift;
            if (byte < 0x80) return size;
        }
        throw std::runtime_error("kept state: bad size");
    }
    template <class P> P Bits() {
        P value;
        std::memcpy(&value, Take(sizeof(P)).data(), sizeof(P));
        return value;
    }
    std::string_view Text() { return Take(Size()); }
    bool AtEnd() const { return in_.empty(); }

private:
    std::string_view Take(std::size_t count) {
        if (count > in_.size()) throw std::runtime_error("kept state: cut short");
        const std::string_view taken = in_.substr(0, count);
        in_.remove_prefix(count);
        return taken;
    }
    std::string_view in_;
};

template <class T> void WriteValue(StateWriter& out, const T& value);
template <class D, class CreateAs = void> void WriteSlot(StateWriter& out, const D& slot);
template <class T> void ReadValue(StateReader& in, T& target);
template <class D, class CreateAs = void> void ReadSlot(StateReader& in, D& target);

// The class a shared value was written as: 0 none, 1 its own class, 2 the class it is created as.
enum class SharedTag : std::uint8_t { None, Own, Created };

template <class P> void WritePlain(StateWriter& out, const P& value) {
    if constexpr (std::is_same_v<P, engine::DateTime>) {
        out.Bits(value.Ticks());
        out.Bits(static_cast<std::uint8_t>(value.Kind()));
    } else if constexpr (std::is_same_v<P, engine::TimeSpan>) {
        out.Bits(value.Ticks());
    } else if constexpr (std::is_same_v<P, bool>) {
        out.Bits(static_cast<std::uint8_t>(value));
    } else {
        out.Bits(value);
    }
}

template <class P> void ReadPlain(StateReader& in, P& target) {
    if constexpr (std::is_same_v<P, engine::DateTime>) {
        const auto ticks = in.Bits<std::int64_t>();
        target = engine::DateTime(ticks, static_cast<engine::DateTimeKind>(in.Bits<std::uint8_t>()));
    } else if constexpr (std::is_same_v<P, engine::TimeSpan>) {
        target = engine::TimeSpan(in.Bits<std::int64_t>());
    } else if constexpr (std::is_same_v<P, bool>) {
        target = in.Bits<std::uint8_t>() != 0;
    } else {
        target = in.Bits<P>();
    }
}

template <class X, class CreateAs> void WriteShared(StateWriter& out, const std::shared_ptr<X>& value) {
    if (!value) return out.Bits(SharedTag::None);
    using C = MadeAs<X, CreateAs>;
    if constexpr (!std::is_same_v<C, X>) {
        if (typeid(*value) == typeid(C)) {
            out.Bits(SharedTag::Created);
            return WriteValue(out, static_cast<const C&>(*value));
        }
    }
    if (typeid(*value) != typeid(X)) throw std::logic_error(std::string("no copy of ") + typeid(*value).name());
    out.Bits(SharedTag::Own);
    WriteValue(out, *value);
}

// Into the object the target holds when it is of the written class, else into a new one.
template <class Made, class X> void ReadSharedAs(StateReader& in, std::shared_ptr<X>& target) {
    if (target && typeid(*target) == typeid(Made)) return ReadValue(in, static_cast<Made&>(*target));
    auto made = std::make_shared<Made>();
    ReadValue(in, *made);
    target = std::move(made);
}

template <class X, class CreateAs> void ReadShared(StateReader& in, std::shared_ptr<X>& target) {
    using C = MadeAs<X, CreateAs>;
    switch (in.Bits<SharedTag>()) {
    case SharedTag::None:
        target.reset();
        return;
    case SharedTag::Created:
        if constexpr (!std::is_same_v<C, X>) return ReadSharedAs<C>(in, target);
        break;
    case SharedTag::Own:
        if constexpr (!std::is_abstract_v<X>) return ReadSharedAs<X>(in, target);
        break;
    }
    throw std::runtime_error("kept state: bad class tag");
}

template <class D, class CreateAs> void WriteSlot(StateWriter& out, const D& slot) {
    if constexpr (IsOptional<D>) {
        out.Bits(static_cast<std::uint8_t>(slot.has_value()));
        if (slot) WriteSlot<typename D::value_type>(out, *slot);
    } else if constexpr (IsPlain<D>) {
        WritePlain(out, slot);
    } else if constexpr (std::is_same_v<D, std::string>) {
        out.Text(slot);
    } else if constexpr (IsArray<D>) {
        out.Size(slot.size());
        for (std::size_t i = 0; i < slot.size(); ++i)
            WriteSlot<typename D::value_type>(out, slot[i]);
    } else if constexpr (IsSharedPtr<D>) {
        WriteShared<typename D::element_type, CreateAs>(out, slot);
    } else {
        static_assert(IsPatchable<D>, "a state member of a kind that has no bytes");
        WriteValue(out, slot);
    }
}

template <class D, class CreateAs> void ReadSlot(StateReader& in, D& target) {
    if constexpr (IsOptional<D>) {
        if (in.Bits<std::uint8_t>() == 0) {
            target.reset();
        } else {
            if (!target) target.emplace();
            ReadSlot<typename D::value_type>(in, *target);
        }
    } else if constexpr (IsPlain<D>) {
        ReadPlain(in, target);
    } else if constexpr (std::is_same_v<D, std::string>) {
        target = in.Text();
    } else if constexpr (IsArray<D>) {
        target.Resize(in.Size());
        for (std::size_t i = 0; i < target.size(); ++i)
            ReadSlot<typename D::value_type>(in, target[i]);
    } else if constexpr (IsSharedPtr<D>) {
        ReadShared<typename D::element_type, CreateAs>(in, target);
    } else {
        ReadValue(in, target);
    }
}

template <class T> void WriteValue(StateWriter& out, const T& value) {
    if constexpr (IsDictionary<T>) {
        using V = DictionaryValue<T>;
        using CreateAs = typename EntryCreateType<T>::type;
        const Dictionary<V>& entries = value;
        out.Size(entries.size());
        for (const auto& [key, slot] : entries) {
            out.Text(key);
            WriteSlot<V, CreateAs>(out, slot);
        }
    } else if constexpr (IsList<T>) {
        out.Size(value.size());
        for (const auto& slot : value)
            WriteSlot<typename T::value_type>(out, slot);
    } else {
        static_assert(IsDescribedClass<T>);
        ForEachMember<T>([&](auto pointer) {
            using D = std::remove_cvref_t<decltype(value.*pointer)>;
            WriteSlot<D>(out, value.*pointer);
        });
    }
}

template <class T> void ReadValue(StateReader& in, T& target) {
    if constexpr (IsDictionary<T>) {
        using V = DictionaryValue<T>;
        using CreateAs = typename EntryCreateType<T>::type;
        Dictionary<V>& into = target;
        // The written keys in their order; an entry the target already has keeps its object.
        Dictionary<V> result;
        for (std::size_t count = in.Size(); count > 0; --count) {
            const std::string_view key = in.Text();
            V kept{};
            if (V* existing = into.Find(key)) kept = std::move(*existing);
            ReadSlot<V, CreateAs>(in, kept);
            result.Set(key, std::move(kept));
        }
        into = std::move(result);
    } else if constexpr (IsList<T>) {
        target.resize(in.Size());
        for (auto& slot : target)
            ReadSlot<typename T::value_type>(in, slot);
    } else {
        static_assert(IsDescribedClass<T>);
        ForEachMember<T>([&](auto pointer) {
            using D = std::remove_cvref_t<decltype(target.*pointer)>;
            ReadSlot<D>(in, target.*pointer);
        });
    }
}

// The state as bytes, appended to out.
template <class T> void WriteState(const T& state, std::string& out) {
    StateWriter writer(out);
    WriteValue(writer, state);
}

// The state written as bytes, read into target as CopyValue would copy it; throws on bytes that were not
// written from a T.
template <class T> void ReadState(std::string_view bytes, T& target) {
    StateReader reader(bytes);
    ReadValue(reader, target);
    if (!reader.AtEnd()) throw std::runtime_error("kept state: bytes left over");
}

} // namespace StreamLibrary::detail
