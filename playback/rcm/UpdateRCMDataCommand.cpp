/*
 * Rebuilds the race control list from a snapshot. For each message Execute works out an identity,
 * applies the blue flag setting, then takes the matching item of the previous list or has a new
 * one translated. A missing or empty topic is answered with an empty list, which callers treat as
 * success.
 */
#include "playback/rcm/UpdateRCMDataCommand.h"

#include "playback/notifications/SessionLap.h"

#include <unordered_map>

namespace Korvane::RCM {

using StreamFeeds::RaceControlMessages;

void UpdateRCMDataCommand::Execute(const std::shared_ptr<UpdateRCMDataCommandRequest>& request) {
    auto items = std::make_shared<std::vector<RCMDataVOPtr>>();
    const auto* topic = request->Keyframe ? request->Keyframe->RaceControlMessages.get() : nullptr;
    if (!topic || topic->Messages.empty()) return Result(items);
    // Without settings, blue flags are shown.
    const bool hideBlue = SettingsViewModel && SettingsViewModel->HideBlueFlags();
    // Messages of one category and one time stay apart: the second and later get a running suffix,
    // counted before the filter so that a hidden message leaves the others' identities alone.
    std::unordered_map<std::string, int> seen;
    for (const auto& message : topic->Messages) {
        if (!message) continue;
        std::string id = RCMDataVO::GenerateId(message->Category, message->Utc);
        // Three messages sharing the identity K become K, K.2 and K.3, so the numbering depends on
        // feed order.
        if (const int count = ++seen[id]; count > 1) id = engine::Format("{0}.{1}", id, count);
        if (hideBlue && message->Category == RaceControlMessages::Rcm::Categories::Flag &&
            message->Flag == "BLUE")
            continue;
        RCMDataVOPtr item;
        if (request->RCMData)
            for (const auto& previous : *request->RCMData)
                if (previous && previous->ID == id) {
                    // A reused item is taken as it is: its text and lap are not refreshed from the
                    // message.
                    item = previous;
                    break;
                }
        if (!item) {
            item = RCMDataTranslator::Translate(*message);
            if (!item) continue;
            // Must follow Translate, whose SetTime wrote the identity without a suffix; otherwise
            // the next rebuild would not find the second of two messages with the same time.
            item->ID = id;
            item->SetLap(GetLap(*message));
        }
        items->push_back(item);
    }
    Result(items);
}

// Passing true makes a replayed race use the message's own lap, while a live session still goes by
// the session events.
int UpdateRCMDataCommand::GetLap(const RaceControlMessages::Rcm& message) const {
    return Notification::GetLapOrSessionPart(SessionModel.get(), OmbrixDataProcessor2.get(), message.Utc,
                                             message.Lap, true);
}

} // namespace Korvane::RCM
