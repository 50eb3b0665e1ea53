// The notification build through a page context: team-radio items first, then race control items.
#include "framework/ContextTestSupport.h"
#include "playback/notifications/BuildNotificationDataCommand.h"
#include "playback/rcm/UpdateRCMDataCommand.h"
#include "playback/teamradio/TeamRadioDataVO.h"

using namespace frameworktest;
using namespace Korvane;

namespace {

class NotificationBuildTest : public FrameworkTest {
protected:
    // The build command gets its items from the team-radio and race control commands, so all three
    // must be mapped in the same context.
    TestContext& Page() {
        return MakeContext("Page", nullptr, [](TestContext& context) {
            context.commands = [](TestContext& c) {
                c.MapCommand<Notification::BuildNotificationDataCommandRequest,
                             Notification::BuildNotificationDataCommand>();
                c.MapCommand<TeamRadio::UpdateTeamRadioDataCommandRequest,
                             TeamRadio::UpdateTeamRadioDataCommand>();
                c.MapCommand<RCM::UpdateRCMDataCommandRequest, RCM::UpdateRCMDataCommand>();
            };
        });
    }
};

// The race control message is from 14:00 and the team-radio capture from 15:00. Sorting by time
// would put race control first, so the snapshot can tell a fixed order from a sorted one.
std::shared_ptr<StreamFeeds::OmbrixData2> Snapshot() {
    auto snapshot = std::make_shared<StreamFeeds::OmbrixData2>();
    snapshot->RaceControlMessages = std::make_shared<StreamFeeds::RaceControlMessages>();
    auto message = std::make_shared<StreamFeeds::RaceControlMessages::Rcm>();
    message->Utc = engine::DateTime(2024, 5, 1, 14, 0, 0, 0, engine::DateTimeKind::Utc);
    snapshot->RaceControlMessages->Messages =
        StreamLibrary::Array<std::shared_ptr<StreamFeeds::RaceControlMessages::Rcm>>({message});
    snapshot->TeamRadio = std::make_shared<StreamFeeds::TeamRadio>();
    auto capture = std::make_shared<StreamFeeds::TeamRadio::Capture>();
    capture->RacingNumber = "4";
    capture->Utc = engine::DateTime(2024, 5, 1, 15, 0, 0, 0, engine::DateTimeKind::Utc);
    snapshot->TeamRadio->Captures =
        StreamLibrary::Array<std::shared_ptr<StreamFeeds::TeamRadio::Capture>>({capture});
    return snapshot;
}

} // namespace

TEST_F(NotificationBuildTest, TeamRadioBeforeRaceControlWhateverTheirTimes) {
    TestContext& page = Page();
    Frames(1);
    std::shared_ptr<Notification::NotificationList> built;
    int faults = 0;
    auto request = Notification::BuildNotificationDataCommandRequest::InstanceOf();
    request->SetKeyframe(Snapshot());
    // The responder runs before SendUsing returns, which is why the result is checked straight
    // after the send with no frame between. Faults are counted, so a failed sub-command would show
    // up.
    request->SetResponder(
        [&](const CommandResponsePtr& r) {
            built = std::any_cast<std::shared_ptr<Notification::NotificationList>>(r->Data());
        },
        [&](const CommandResponsePtr&) { ++faults; });
    SendUsing(request, page.GetMessageDispatcher());
    ASSERT_TRUE(built);
    ASSERT_EQ(built->size(), 2u);
    // The list holds both kinds through a common base, so the casts are what reveal which kind
    // stands at each place.
    EXPECT_TRUE(std::dynamic_pointer_cast<TeamRadio::TeamRadioDataVO>((*built)[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<RCM::RCMDataVO>((*built)[1]));
    EXPECT_EQ(faults, 0);

    // A rebuild hands each sub-command its own previous items and gets the same objects back.
    std::shared_ptr<Notification::NotificationList> again;
    auto second = Notification::BuildNotificationDataCommandRequest::InstanceOf();
    // A second snapshot with equal content but new feed objects: the items have to be matched by
    // what they contain, not by the address of the feed data.
    second->SetKeyframe(Snapshot());
    second->SetNotificationData(built);
    second->SetResponder(
        [&](const CommandResponsePtr& r) {
            again = std::any_cast<std::shared_ptr<Notification::NotificationList>>(r->Data());
        },
        {});
    SendUsing(second, page.GetMessageDispatcher());
    ASSERT_TRUE(again);
    // Compares pointers, not contents. Views holding an item from the first build still hold the
    // current one after the rebuild.
    EXPECT_EQ((*again)[0], (*built)[0]);
    EXPECT_EQ((*again)[1], (*built)[1]);
}
