/*
 * Builds a notification list in two chained steps: Execute asks for the team-radio items, and only
 * a usable answer leads on to BuildRaceControl, which asks for the race control items and answers
 * with the joined list. Previous hands each step its own kind of item from the last list so that
 * objects can be reused, and ItemsOf unpacks each reply. _built and the two answered flags are set
 * up with the object and not reset by a run, so a build needs a command object of its own.
 */
#include "playback/notifications/BuildNotificationDataCommand.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "playback/rcm/UpdateRCMDataCommand.h"
#include "playback/teamradio/TeamRadioDataVO.h"

namespace Korvane::Notification {

using Commands::CommandResponsePtr;

namespace {

// Picks the items of type T in their old order, sharing the objects rather than copying them; null
// entries fall out in the cast. From two radio items and one race control item, the radio step
// gets a list of two. The filter matters there, because UpdateTeamRadioDataCommand compares this
// size with the number of captures.
template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> Previous(const std::shared_ptr<NotificationList>& all) {
    if (!all) return nullptr;
    auto items = std::make_shared<std::vector<std::shared_ptr<T>>>();
    for (const auto& item : *all)
        if (auto typed = std::dynamic_pointer_cast<T>(item)) items->push_back(typed);
    return items;
}

template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> ItemsOf(const CommandResponsePtr& response) {
    // A missing reply, an empty payload and a payload of another type all end as null, since the
    // pointer form of any_cast does not throw. An empty list is not null and counts as a good
    // answer.
    if (!response || !response->Data().has_value()) return nullptr;
    if (auto* items = std::any_cast<std::shared_ptr<std::vector<std::shared_ptr<T>>>>(&response->Data()))
        return *items;
    return nullptr;
}

} // namespace

// Both sub-commands answer inside SendUsing, while this command runs, so the callbacks use `this` directly.
void BuildNotificationDataCommand::Execute(
    const std::shared_ptr<BuildNotificationDataCommandRequest>& request) {
    auto teamRadio = TeamRadio::UpdateTeamRadioDataCommandRequest::InstanceOf();
    teamRadio->SetKeyframe(request->Keyframe);
    teamRadio->SetTeamRadioData(Previous<TeamRadio::TeamRadioDataVO>(request->NotificationData));
    teamRadio->SetResponder(
        [this, request](const CommandResponsePtr& response) {
            // Set before the outcome is handled, so that the check after SendUsing does not fail
            // the command a second time.
            _teamRadioAnswered = true;
            auto items =
                response && response->Success() ? ItemsOf<TeamRadio::TeamRadioDataVO>(response) : nullptr;
            if (!items) {
                engine::Log::Error(
                    response && response->Success()
                        ? "[{0}] UpdateTeamRadioDataModelFault success=true but returned data is null"
                        : "[{0}] UpdateTeamRadioDataModelFault success=false",
                    ToString());
                return Failure();
            }
            // The radio items go in before the next request is sent, which fixes the order: three
            // radio items and five race control items give eight, with race control starting at
            // index 3.
            _built->insert(_built->end(), items->begin(), items->end());
            BuildRaceControl(request);
        },
        [this](const CommandResponsePtr&) {
            _teamRadioAnswered = true;
            engine::Log::Error("[{0}] UpdateTeamRadioDataModelFault", ToString());
            Failure();
        });
    Messaging::SendUsing(teamRadio, Dispatcher);
    // A sub-request no command is mapped to is dropped: fail rather than leave the build unanswered.
    if (!_teamRadioAnswered) Failure();
}

void BuildNotificationDataCommand::BuildRaceControl(
    const std::shared_ptr<BuildNotificationDataCommandRequest>& request) {
    auto raceControl = RCM::UpdateRCMDataCommandRequest::InstanceOf();
    raceControl->SetKeyframe(request->Keyframe);
    raceControl->SetRCMData(Previous<RCM::RCMDataVO>(request->NotificationData));
    raceControl->SetResponder(
        [this](const CommandResponsePtr& response) {
            _raceControlAnswered = true;
            auto items = response && response->Success() ? ItemsOf<RCM::RCMDataVO>(response) : nullptr;
            if (!items) {
                engine::Log::Error(
                    response && response->Success()
                        ? "[{0}] UpdateRCMDataModelResult success=true but returned data is null"
                        : "[{0}] UpdateRCMDataModelResult success=false",
                    ToString());
                return Failure();
            }
            _built->insert(_built->end(), items->begin(), items->end());
            Result(_built);
        },
        [this](const CommandResponsePtr&) {
            _raceControlAnswered = true;
            engine::Log::Error("[{0}] UpdateRCMDataModelFault", ToString());
            Failure();
        });
    Messaging::SendUsing(raceControl, Dispatcher);
    // This runs nested inside the radio callback, whose own flag is already set, so an unanswered
    // second step is reported here and not again by Execute.
    if (!_raceControlAnswered) Failure();
}

} // namespace Korvane::Notification
