#pragma once
// One declaration per configurable class: its injected members and its message handlers, by name.
//
//     class LoadingController : public Framework::Controller {
//         VELLOCH_CONFIGURE(Framework::Controller,
//                           VELLOCH_INJECT(LoadingViewModel, Runner),
//                           VELLOCH_OPTIONAL(SessionPageViewModel),
//                           VELLOCH_HANDLERS(HandleProgress, HandleError))
//     public:
//         ...
//     };
//
// It names the base and deduces the class. It defines the class's Inject and RegisterHandlers overrides:
// each runs the base's first (so the base's members come first and are never forgotten), then the members
// listed here, in order. It also marks the class for configuration (GetClassAttributes): the base's
// markings, or ConfigureAll when the base has none, so a declared class is never left unconfigured. A
// member's name in log lines is its name in the code. Any group may be left out or repeated, and the
// members and handlers may be private. The declaration leaves the access at private. Name a base with a
// comma in it (a template of two arguments) through an alias.

#include "framework/attributes/Configurable.h"
#include "framework/injection/Injector.h"
#include "framework/messages/Gateway.h"

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <type_traits>

// Members that must resolve: a missing mapping logs "Failed to GetDependency for {0} on {1}".
#define VELLOCH_INJECT(...) VELLOCH_DETAIL_EACH(VELLOCH_DETAIL_FIELD, Field, __VA_ARGS__)
// Members left as they are, silently, without a mapping.
#define VELLOCH_OPTIONAL(...) VELLOCH_DETAIL_EACH(VELLOCH_DETAIL_FIELD, OptionalField, __VA_ARGS__)
// Handler methods; each hears the messages of its parameter's type.
#define VELLOCH_HANDLERS(...) VELLOCH_DETAIL_EACH(VELLOCH_DETAIL_HANDLER, _, __VA_ARGS__)

#define VELLOCH_CONFIGURE(Base, ...)                                                                         \
public:                                                                                                      \
    ::Quillory::Velloch::Attributes::ClassAttributes GetClassAttributes() const override {                   \
        return ::Quillory::Velloch::Attributes::DeclaredMarkings(Base::GetClassAttributes());                \
    }                                                                                                        \
    void Inject(::Quillory::Velloch::Injector& vellochVisitor) override {                                    \
        using VellochSelf [[maybe_unused]] = std::remove_cvref_t<decltype(*this)>;                           \
        Base::Inject(vellochVisitor);                                                                        \
        VELLOCH_DETAIL_JOIN(__VA_ARGS__)                                                                     \
    }                                                                                                        \
    void RegisterHandlers(::Quillory::Velloch::Gateway& vellochVisitor) override {                           \
        using VellochSelf [[maybe_unused]] = std::remove_cvref_t<decltype(*this)>;                           \
        Base::RegisterHandlers(vellochVisitor);                                                              \
        VELLOCH_DETAIL_JOIN(__VA_ARGS__)                                                                     \
    }                                                                                                        \
                                                                                                             \
private:

#define VELLOCH_DETAIL_EACH(macro, data, ...)                                                                \
    BOOST_PP_SEQ_FOR_EACH(macro, data, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define VELLOCH_DETAIL_FIELD(r, kind, name) vellochVisitor.kind(BOOST_PP_STRINGIZE(name), name);
#define VELLOCH_DETAIL_HANDLER(r, data, name)                                                                \
    vellochVisitor.Handle(BOOST_PP_STRINGIZE(name), &VellochSelf::name);
#define VELLOCH_DETAIL_JOIN(...)                                                                             \
    __VA_OPT__(BOOST_PP_SEQ_FOR_EACH(VELLOCH_DETAIL_PASTE, _, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))
#define VELLOCH_DETAIL_PASTE(r, data, statements) statements
