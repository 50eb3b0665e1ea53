#pragma once
// Class markings and the root of every class that a context can configure.
//
// A class takes part in configuration through three virtual functions, each override calling its base
// first so that base-class members come before the class's own:
//   GetClassAttributes()       the configure markings that apply, the class's own first, then its bases'
//                              (the framework bases return ConfigureAll; Generic::Command<T> returns
//                              ConfigureProperties then ConfigureAll). None: never injected, no handlers.
//   Inject(Injector&)          the [Inject] members:       injector.Field("Model", Model);
//   RegisterHandlers(Gateway&) the [MessageHandler] methods: gateway.Handle(&LoadingController::HandleX);
// An object is processed once per marking, in order: Inject for a marking with Fields or Properties,
// RegisterHandlers for one with Methods (registration skips a handler already registered for the object).
//
// A class that is not a framework base takes part by deriving from Configurable (virtually) and returning
// its markings, e.g.  ClassAttributes GetClassAttributes() const override { return ConfigureAllClass; }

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

class Configurable {
public:
    virtual ~Configurable() = default;

    virtual ClassAttributes GetClassAttributes() const { return {}; }
    virtual void Inject(Injector& injector) { (void)injector; }
    virtual void RegisterHandlers(Gateway& gateway) { (void)gateway; }
};

} // namespace Quillory::Velloch::Attributes
