// The fault of the resource services: Source names what failed to load, Reason the cause's name.
#pragma once

#include "engine/core/Format.h"
#include "framework/mvc/Service.h"

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>

namespace Quillory::Velloch::Framework {

class ApplicationDataServiceFault : public ServiceFault {
public:
    enum class Cause {
        NoLoadingImplementation = 0,
        UnknownError = 1,
        FailedToLoadResource = 2,
        WrongType = 3,
        SerialisationFailure = 4,
        TranslationFailure = 5
    };

    using ServiceFault::ServiceFault;

    static std::shared_ptr<ApplicationDataServiceFault> Factory(std::string source, Cause cause) {
        return std::make_shared<ApplicationDataServiceFault>(std::move(source), CauseName(cause));
    }

    // The member's name ("FailedToLoadResource").
    static std::string CauseName(Cause cause) { return engine::FormatValue(cause); }
    BOOST_DESCRIBE_NESTED_ENUM(Cause, NoLoadingImplementation, UnknownError, FailedToLoadResource, WrongType,
                               SerialisationFailure, TranslationFailure)
};

} // namespace Quillory::Velloch::Framework
