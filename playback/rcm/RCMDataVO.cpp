/*
 * Turns a race control message into the item class for its category and gives items an identity
 * made of category and time. Translate picks the class first, because setting the time builds the
 * identity from the class's category.
 */
#include "playback/rcm/RCMDataVO.h"

#include "feed/topics/EnumHelpers.h"

namespace Korvane::RCM {

std::string RCMDataVO::GenerateId(Categories category, engine::DateTime time) {
    return engine::Format("{0}.{1}", StreamFeeds::EnumHelpers<Categories>::Convert(category),
                          time.ToLocalTime().Ticks());
}

RCMDataVOPtr RCMDataTranslator::Translate(const StreamFeeds::RaceControlMessages::Rcm& message) {
    RCMDataVOPtr item;
    switch (message.Category) {
    case Categories::Other:
        item = OtherRCMDataVO::InstanceOf();
        break;
    case Categories::Flag: {
        auto flag = FlagRCMDataVO::InstanceOf();
        flag->SetFlag(message.Flag).SetScope(message.Scope.value_or(FlagScope::None));
        item = flag;
        break;
    }
    case Categories::Drs: {
        auto drs = DRSRCMDataVO::InstanceOf();
        drs->SetStatus(message.Status);
        item = drs;
        break;
    }
    case Categories::SafetyCar: {
        auto car = SafetyCarRCMDataVO::InstanceOf();
        car->SetStatus(message.Status).SetMode(message.Mode);
        item = car;
        break;
    }
    case Categories::CarEvent:
        item = CarEventRCMDataVO::InstanceOf();
        break;
    // A category without a case yields null, and UpdateRCMDataCommand then leaves the message out
    // of its list.
    default:
        return nullptr;
    }
    // This also writes the plain identity, without a running suffix; UpdateRCMDataCommand replaces
    // both it and the lap set below.
    item->SetTime(message.Utc.ToLocalTime());
    item->SetMessage(message.Message);
    item->SetLap(message.Lap);
    return item;
}

} // namespace Korvane::RCM
