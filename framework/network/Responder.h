#pragma once
// The result, fault and progress callbacks through which services and loaders answer. Any may be missing.
// Responder (results of any type, as std::any) is the form used everywhere; Generic::Responder<T> types
// the result.

#include <any>
#include <functional>
#include <memory>
#include <utility>

namespace Quillory::Sprigo::Network {

using FaultHandler = std::function<void(const std::any& fault)>;
using ProgressHandler = std::function<void(float progress)>;

namespace Generic {

template <class T> class Responder {
public:
    using ResultHandler = std::function<void(const T& result)>;

    Responder() = default;
    Responder(ResultHandler result, FaultHandler fault, ProgressHandler progress = {})
        : Result(std::move(result))
        , Fault(std::move(fault))
        , Progress(std::move(progress)) {}
    virtual ~Responder() = default;

    static std::shared_ptr<Responder> InstanceOf(ResultHandler result, FaultHandler fault,
                                                 ProgressHandler progress = {}) {
        return std::make_shared<Responder>(std::move(result), std::move(fault), std::move(progress));
    }

    ResultHandler Result;
    FaultHandler Fault;
    ProgressHandler Progress;
};

} // namespace Generic

class Responder : public Generic::Responder<std::any> {
public:
    using Generic::Responder<std::any>::Responder;

    static std::shared_ptr<Responder> InstanceOf(ResultHandler result, FaultHandler fault,
                                                 ProgressHandler progress = {}) {
        return std::make_shared<Responder>(std::move(result), std::move(fault), std::move(progress));
    }
};

} // namespace Quillory::Sprigo::Network
