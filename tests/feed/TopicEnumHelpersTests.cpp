/*
 * Checks EnumHelpers, which converts enum names to values without regard to case and values back
 * to names, and which throws std::invalid_argument for what it does not know.
 */
#include "feed/topics/DRSState.h"
#include "feed/topics/EnumHelpers.h"
#include "feed/topics/PositionEntry.h"
#include "feed/topics/SessionStatusStatus.h"
#include "feed/topics/SessionType.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace StreamFeeds;

TEST(TopicEnumHelpers, NamesConvertToValuesIgnoringCase) {
    EXPECT_EQ(EnumHelpers<SessionType>::Convert("RACE"), SessionType::Race);
    EXPECT_EQ(EnumHelpers<SessionType>::Convert("qualifying"), SessionType::Qualifying);
    EXPECT_EQ(EnumHelpers<SessionStatusStatus>::Convert("finalised"), SessionStatusStatus::Finalised);
    EXPECT_EQ(EnumHelpers<PositionEntry::StatusEnum>::Convert("OffTrack"),
              PositionEntry::StatusEnum::OffTrack);
}

TEST(TopicEnumHelpers, UnknownNamesAndValuesAreErrors) {
    // The name must match as a whole: a leading space, a shortened or lengthened name and a number
    // written as text all fail.
    for (const char* name : {"Sprint", "", " Race", "Rac", "Races", "3"})
        EXPECT_THROW(EnumHelpers<SessionType>::Convert(name), std::invalid_argument) << name;
    EXPECT_THROW(EnumHelpers<SessionType>::Convert(static_cast<SessionType>(9)), std::invalid_argument);
}

TEST(TopicEnumHelpers, ValuesConvertToTheirNames) {
    EXPECT_EQ(EnumHelpers<SessionType>::Convert(SessionType::Practice), "Practice");
    EXPECT_EQ(EnumHelpers<PositionEntry::StatusEnum>::Convert(PositionEntry::StatusEnum::Withheld),
              "Withheld");
    // Shared values name the first member declared with them.
    EXPECT_EQ(EnumHelpers<DRSState>::Convert(DRSState::Disabled), "Enabled_Inactive_Up_Normal");
    // Disabled and Enabled_Inactive_Up_Normal are one value, so either name can be read, but a
    // name does not survive the round trip: "Disabled" comes back as the first.
    EXPECT_EQ(EnumHelpers<DRSState>::Convert("Disabled"), DRSState::Enabled_Inactive_Up_Normal);
}

} // namespace
