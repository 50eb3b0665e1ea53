// Maintainers' notes attached to classes (as `static constexpr` members); they change no behaviour.
#pragma once

#include "engine/core/Format.h"

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>

namespace Quillory::Common::Attributes {

// Defines constant notes that carry a message, one of them with a severity that ToString prints by
// its name.
enum class TechDebtSeverity { Unknown = 0, None = 1, Low = 2, Mid = 3, High = 4, Severe = 5, Critical = 6 };
BOOST_DESCRIBE_ENUM(TechDebtSeverity, Unknown, None, Low, Mid, High, Severe, Critical)

struct RefactorMove {
    // A view owns no text, so the characters have to outlive the note, as a literal's do.
    std::string_view Message;

    constexpr explicit RefactorMove(std::string_view message)
        : Message(message) {}
};

struct TechDebt {
    std::string_view Message;
    TechDebtSeverity Severtity;

    constexpr TechDebt(std::string_view message, TechDebtSeverity severtity)
        : Message(message)
        , Severtity(severtity) {}

    // Mid with the message "slow" gives "[Mid] TechDebt because slow".
    std::string ToString() const { return engine::Format("[{0}] TechDebt because {1}", Severtity, Message); }
};

} // namespace Quillory::Common::Attributes
