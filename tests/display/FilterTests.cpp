/*
 * Checks the filters that decide whether a column or a view is shown, and how a grid applies them
 * to its columns. A test describes a Situation, ContextOf turns it into the models a filter reads,
 * and small builders make the filters to be asked. The large table covers the single rules and
 * their all-of and any-of combinations. Two further tests cover what a table of answers cannot
 * show: that a combination stops asking early, and that a column without a filter is visible.
 */
#include "display/filters/Filter.h"
#include "display/grid/DataGridConfiguration.h"

#include <gtest/gtest.h>

using namespace Korvane::Display;
using Korvane::DeviceTypes;
using Korvane::ViewportOrientation;
using StreamFeeds::SessionType;

namespace {

// The defaults describe a phone held upright, 360 by 640, with a session that is not live. A case
// spells out just what differs from that. The live flag has no effect when there is no session,
// because there is then no model to carry it.
struct Situation {
    std::optional<SessionType> session; // none: no session model
    bool live = false;
    float width = 360, height = 640;
    ViewportOrientation orientation = ViewportOrientation::Portrait;
    DeviceTypes device = DeviceTypes::Mobile;
};

// Builds new models on each call, so one case cannot affect another. An empty session leaves
// SessionModel null, which is how the filters meet a missing session.
std::shared_ptr<FilterContext> ContextOf(const Situation& s) {
    auto context = std::make_shared<FilterContext>();
    if (s.session) {
        context->SessionModel = std::make_shared<Korvane::SessionModel>();
        context->SessionModel->SetSessionType(*s.session);
        context->SessionModel->SetIsLive(s.live);
    }
    context->ViewportConfigModel = std::make_shared<Korvane::ViewportConfigModel>();
    auto viewport = std::make_shared<Korvane::ViewportConfig>();
    viewport->ViewportWidth = s.width;
    viewport->ViewportHeight = s.height;
    viewport->DeviceType = s.device;
    context->ViewportConfigModel->SetViewportConfig(viewport);
    // Orientation is set apart from the size and not derived from it, so a situation can be
    // landscape and still carry 360 by 640.
    auto orientation = std::make_shared<Korvane::OrientationConfig>();
    orientation->ViewportOrientation = s.orientation;
    context->ViewportConfigModel->SetOrientationConfig(orientation);
    return context;
}

// Works for filter types that have MinWidth and MaxWidth. Without a second argument the maximum is
// the largest int, so there is in effect no upper limit.
template <class F> FilterPtr Width(int min, int max = std::numeric_limits<int>::max()) {
    auto filter = std::make_shared<F>();
    filter->MinWidth = min;
    filter->MaxWidth = max;
    return filter;
}

FilterPtr Session(SessionType type) {
    auto filter = std::make_shared<SessionTypeColumnFilter>();
    filter->SessionType = type;
    return filter;
}

// The flag is the state to match, not a switch: Live(false) asks for a session that is being
// replayed.
FilterPtr Live(bool live) {
    auto filter = std::make_shared<SessionPlayModeFilter>();
    filter->IsLive = live;
    return filter;
}

FilterPtr Device(DeviceTypes device) {
    auto filter = std::make_shared<DeviceTypeFilter>();
    filter->DeviceType = device;
    return filter;
}

FilterPtr Platform(Platforms platform) {
    auto filter = std::make_shared<PlatformFilter>();
    filter->Platform = platform;
    return filter;
}

// The optional keeps two cases apart that the filter answers differently: no child list at all,
// and a list that is there but empty.
FilterPtr Multi(bool all, std::optional<std::vector<FilterPtr>> children) {
    auto filter = std::make_shared<MultiColumnFilter>();
    filter->All = all;
    filter->Filters = std::move(children);
    return filter;
}

} // namespace

// Each row pairs one filter with one situation. The phone and the tablet differ in session type,
// live state, width and device, so the same filter can be shown allowing in one and refusing in
// the other.
TEST(Filter, AllowsRenderingAsItsRuleSays) {
    const Situation phone{SessionType::Race, true, 360, 640, ViewportOrientation::Portrait, DeviceTypes::Mobile};
    // Same numbers as the upright phone. Turned sideways, the filter takes the 640 as its width,
    // which is above 600, although ViewportWidth still says 360.
    const Situation phoneLandscape{SessionType::Race, true, 360, 640, ViewportOrientation::Landscape};
    const Situation tablet{SessionType::Qualifying, false, 768, 1024, ViewportOrientation::Portrait,
                           DeviceTypes::Tablet};
    // One unit short of the 768 limit, to show that the minimum itself is included: 768 passes and
    // 767 does not.
    const Situation narrowTablet{SessionType::Practice, false, 767, 1024};
    const Situation noSession{std::nullopt};

    struct Case {
        const char* name;
        FilterPtr filter;
        Situation situation;
        bool allows;
    };
    // The platform rows expect the tests to run as Android, which MobileOS covers too; the
    // situation plays no part in them. For a missing child list both modes refuse. For an empty
    // one all-of allows, having nothing that refuses, and any-of refuses, having nothing that
    // allows. In the row with two widths, 768 misses 0 to 400 but lies within 700 to 800.
    const std::vector<Case> cases{
        {"width 768 and up, 768 wide", Width<WidthColumnFilter>(768), tablet, true},
        {"width 768 and up, 767 wide", Width<WidthColumnFilter>(768), narrowTablet, false},
        {"width below 600, phone portrait", Width<WidthFilter>(0, 600), phone, true},
        {"width below 600, phone landscape reads the height", Width<WidthFilter>(0, 600), phoneLandscape, false},
        {"width 600 and up, phone landscape", Width<WidthUIFilter>(600), phoneLandscape, true},
        {"race in a race", Session(SessionType::Race), phone, true},
        {"race in qualifying", Session(SessionType::Race), tablet, false},
        {"race without a session model", Session(SessionType::Race), noSession, false},
        {"live when live", Live(true), phone, true},
        {"live in replay", Live(true), tablet, false},
        {"replay without a session model", Live(false), noSession, false},
        {"tablet on a tablet", Device(DeviceTypes::Tablet), tablet, true},
        {"desktop on a phone", Device(DeviceTypes::Desktop), phone, false},
        {"platform MobileOS", Platform(Platforms::MobileOS), noSession, true},
        {"platform Android", Platform(Platforms::Android), noSession, true},
        {"platform iOS only", Platform(Platforms::iOS), phone, false},
        {"platform Web only", Platform(Platforms::Web), phone, false},
        {"no Filters array, all", Multi(true, std::nullopt), phone, false},
        {"no Filters array, any", Multi(false, std::nullopt), phone, false},
        {"empty Filters, all", Multi(true, std::vector<FilterPtr>{}), phone, true},
        {"empty Filters, any", Multi(false, std::vector<FilterPtr>{}), phone, false},
        {"live races: live race", Multi(true, {{Live(true), Session(SessionType::Race)}}), phone, true},
        {"live races: replayed qualifying", Multi(true, {{Live(true), Session(SessionType::Race)}}), tablet, false},
        {"any of two widths", Multi(false, {{Width<WidthFilter>(0, 400), Width<WidthFilter>(700, 800)}}), tablet, true},
        {"an empty child does not allow", Multi(false, {{nullptr}}), phone, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.filter->AllowRendering(*ContextOf(c.situation)), c.allows) << c.name;
}

// Despite the name, both modes are checked: any-of must stop at the first child that allows,
// all-of at the first that refuses. The second child would give the same answer as the first, so
// only the counters can show whether it was asked.
TEST(Filter, AnyOfStopsAtTheFirstAllowingChild) {
    struct Counting : Filter {
        // Mutable because the count has to rise inside a const method.
        mutable int asked = 0;
        bool answer;
        explicit Counting(bool a) : answer(a) {}
        bool AllowRendering(const FilterContext&) const override {
            ++asked;
            return answer;
        }
    };
    auto yes = std::make_shared<Counting>(true), later = std::make_shared<Counting>(true);
    auto no = std::make_shared<Counting>(false), after = std::make_shared<Counting>(false);
    // Can stay empty, since the counting filters never read it.
    FilterContext context;
    EXPECT_TRUE(Multi(false, {{yes, later}})->AllowRendering(context));
    EXPECT_FALSE(Multi(true, {{no, after}})->AllowRendering(context));
    EXPECT_EQ(later->asked, 0);
    EXPECT_EQ(after->asked, 0);
}

// At a width of 360 the first column fails its minimum of 600 and is hidden. The second has a null
// entry, and the last two lie beyond the end of the filter list; these three are shown.
TEST(DataGridConfiguration, ColumnsWithoutAFilterEntryAreShown) {
    DataGridConfiguration grid;
    // The four columns stay null; the test needs their number, not their content.
    grid.Columns.resize(4);
    grid.ColumnFilters = {Width<WidthColumnFilter>(600), nullptr};
    auto phone = ContextOf({SessionType::Race});
    std::vector<bool> shown;
    for (std::size_t i = 0; i < grid.Columns.size(); ++i)
        shown.push_back(grid.IsColumnShown(i, *phone));
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, true}));
}
