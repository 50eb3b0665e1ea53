#pragma once
// Class markings and the root of every class that a context can configure.
//
// A class takes part in configuration through three virtual functions:
//   GetClassAttributes()       the configure markings that apply, the class's own first, then its bases'
//                              (the framework bases return ConfigureAll; Generic::Command<T> returns
//                              ConfigureProperties then ConfigureAll). None: never injected, no handlers.
//   Inject(Injector&)          the injected members, base class first
//   RegisterHandlers(Gateway&) the message handlers, base class first
// The last two come from the class's VELLOCH_CONFIGURE declaration (attributes/Declare.h), never by hand.
// An object is processed once per marking, in order: Inject for a marking with Fields or Properties,
// RegisterHandlers for one with Methods (registration skips a handler already registered for the object).
// The root versions here mark the visit as complete; an override that skipped its base logs an error.
//
// A class takes part by deriving from a framework base or from Configurable (virtually); its VELLOCH_CONFIGURE
// declaration marks it (DeclaredMarkings). Configuring an unmarked object whose class names members or
// handlers logs an error: they would never be configured. ConfigureNothingClass marks a class that is
// deliberately left alone.

#include <array>
#include <span>

namespace Quillory::Velloch {
class Injector;
class Gateway;
} // namespace Quillory::Velloch

namespace Quillory::Velloch::Attributes {

struct Configure {
    enum class MemberTypes : int { None = 0, Methods = 1, Fields = 2, Properties = 4, All = 7 };

    MemberTypes Types = MemberTypes::All;
    bool Inherited = true; // not read by the framework

    constexpr bool Includes(MemberTypes kind) const {
        return (static_cast<int>(Types) & static_cast<int>(kind)) != 0;
    }
};

inline constexpr Configure ConfigureAll{Configure::MemberTypes::All};
inline constexpr Configure ConfigureProperties{static_cast<Configure::MemberTypes>(6)};
inline constexpr Configure ConfigureMethods{Configure::MemberTypes::Methods};
inline constexpr Configure ConfigureClass{Configure::MemberTypes::None};

using ClassAttributes = std::span<const Configure>;

// Ready-made lists for GetClassAttributes().
inline constexpr std::array<Configure, 1> ConfigureAllClass{ConfigureAll};
inline constexpr std::array<Configure, 1> ConfigurePropertiesClass{ConfigureProperties};
inline constexpr std::array<Configure, 1> ConfigureMethodsClass{ConfigureMethods};
inline constexpr std::array<Configure, 1> ConfigureNothingClass{ConfigureClass};

// The markings a declaration gives its class: the base's, or ConfigureAll when the base has none.
constexpr ClassAttributes DeclaredMarkings(ClassAttributes base) {
    return base.empty() ? ClassAttributes(ConfigureAllClass) : base;
}

class Configurable {
public:
    virtual ~Configurable() = default;

    virtual ClassAttributes GetClassAttributes() const { return {}; }
    virtual void Inject(Injector& injector);
    virtual void RegisterHandlers(Gateway& gateway);
};

} // namespace Quillory::Velloch::Attributes
