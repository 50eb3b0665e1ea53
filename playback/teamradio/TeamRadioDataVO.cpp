/*
 * Keeps the identity of a radio item in step with its number, time and position, and builds the
 * radio list from a snapshot. Execute returns the previous list when the counts match; otherwise
 * it walks the captures, reuses items with the same identity and has TranslateTeamRadioData make
 * the rest. New items draw on the snapshot's driver list, the session model and the data
 * processor.
 */
#include "playback/teamradio/TeamRadioDataVO.h"

#include "playback/notifications/ContentAddress.h"
#include "playback/notifications/SessionLap.h"

namespace Korvane::TeamRadio {

// The position is counted from 1 in the text: number 7 at index 0 gives "7.", the local ticks and
// ".1".
std::string TeamRadioDataVO::GenerateId(std::string_view racingNumber, engine::DateTime time, int index) {
    return engine::Format("{0}.{1}.{2}", racingNumber, time.ToLocalTime().Ticks(), index + 1);
}

TeamRadioDataVO& TeamRadioDataVO::SetRacingNumber(std::string_view value, int index) {
    // An unchanged number returns here, leaving the identity alone even if the index differs.
    if (!Change(_racingNumber, value)) return *this;
    // Uses the time held at this moment, and comes before the event so that listeners read the new
    // identity.
    ID = GenerateId(_racingNumber, Time(), index);
    OnRacingNumberChanged.Invoke(_racingNumber);
    return *this;
}

TeamRadioDataVO& TeamRadioDataVO::SetDriverName(std::string_view value) {
    Change(_driverName, value, OnDriverNameChanged);
    return *this;
}

TeamRadioDataVO& TeamRadioDataVO::SetTeamName(std::string_view value) {
    Change(_teamName, value, OnTeamNameChanged);
    return *this;
}

TeamRadioDataVO& TeamRadioDataVO::SetTime(engine::DateTime value, int index) {
    // Built from the number already stored, so the number should be set before the time.
    ID = GenerateId(_racingNumber, value, index);
    TimeEnabledValueObject::SetTime(value);
    return *this;
}

void UpdateTeamRadioDataCommand::Execute(const std::shared_ptr<UpdateTeamRadioDataCommandRequest>& request) {
    const auto* topic = request->Keyframe ? request->Keyframe->TeamRadio.get() : nullptr;
    if (!topic || topic->Captures.empty()) return Result(std::make_shared<TeamRadioList>());
    // Equal counts are taken as nothing new: with 12 captures and 12 earlier items the same list
    // object goes back, and no item is looked at.
    if (request->TeamRadioData && request->TeamRadioData->size() == topic->Captures.size())
        return Result(request->TeamRadioData);
    auto items = std::make_shared<TeamRadioList>();
    for (const auto& capture : topic->Captures) {
        if (!capture) continue;
        // Counts the items kept so far, not the place in the topic, so a null capture uses up no
        // number. As the index is part of the identity, an item is reused only at its old
        // position: the third item ends in ".3", and if a capture appears before it, it is
        // translated anew as ".4".
        const int index = static_cast<int>(items->size());
        const std::string id = TeamRadioDataVO::GenerateId(capture->RacingNumber, capture->Utc, index);
        TeamRadioDataVOPtr item;
        if (request->TeamRadioData)
            for (const auto& previous : *request->TeamRadioData)
                if (previous && previous->ID == id) {
                    item = previous;
                    break;
                }
        items->push_back(item ? item : TranslateTeamRadioData(request->Keyframe.get(), *capture, index));
    }
    Result(items);
}

TeamRadioDataVOPtr
UpdateTeamRadioDataCommand::TranslateTeamRadioData(const StreamFeeds::OmbrixData2* snapshot,
                                                   const StreamFeeds::TeamRadio::Capture& capture,
                                                   int index) const {
    const StreamFeeds::Driver* driver = nullptr;
    if (snapshot && snapshot->DriverList)
        if (const auto* found = snapshot->DriverList->Find(capture.RacingNumber)) driver = found->get();
    auto item = TeamRadioDataVO::InstanceOf();
    // The identity made here still has the item's initial time; SetTime below gives it the final
    // one.
    item->SetRacingNumber(capture.RacingNumber, index);
    // An unknown driver, or one without a last name, is shown by racing number.
    item->SetDriverName(driver && !driver->LastName.empty() ? std::string_view(driver->LastName)
                                                            : std::string_view(capture.RacingNumber));
    item->SetTeamName(driver ? std::string_view(driver->TeamName) : std::string_view());
    // The lookup takes the UTC time and no lap of its own, so a replayed race uses the lap count;
    // the item itself stores local time.
    item->SetLap(
        Notification::GetLapOrSessionPart(SessionModel.get(), OmbrixDataProcessor2.get(), capture.Utc));
    item->SetTime(capture.Utc.ToLocalTime(), index);
    const std::string base =
        SessionModel && SessionModel->ShellSessionInfo() ? SessionModel->ShellSessionInfo()->CdnBaseUrl : "";
    const std::string sessionPath =
        SessionModel && SessionModel->SessionInfo() ? SessionModel->SessionInfo()->Path : "";
    // Without a usable address the item still goes into the list, only with no URL set.
    if (auto address = Notification::ContentAddress::Join(base, sessionPath, capture.Path, "Team radio"))
        item->SetUrl(*address);
    return item;
}

} // namespace Korvane::TeamRadio
