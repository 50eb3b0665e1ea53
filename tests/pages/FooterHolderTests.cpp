// The footer holder, its barred strip and the awaiting-session view: the footer is made once, shown
// and hidden per tab (kept hidden behind a finished live session's placeholder), always brought to the
// front; the strip reports its width; a placeholder prototype is made once.
#include "engine/canvas/RectTransform.h"
#include "framework/ContextTestSupport.h"
#include "pages/footer/FooterComponent.h"
#include "ui/authoring/PrototypeRegistry.h"

using namespace frameworktest;
using namespace Korvane;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Component::UIComponent;

namespace {

// Static because the page makes the listener itself and a test has no handle on it. The list
// therefore outlives a single test and is cleared in SetUp.
struct Heard {
    static inline std::vector<float> barrings;
};

class BarringListener : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const BarredFooterAreaMessage& message) { Heard::barrings.push_back(message.LeftBarring); }
};

class FooterHolderTest : public FrameworkTest {
protected:
    void SetUp() override {
        Heard::barrings.clear();
        // Prototypes are found by name, so they have to be registered before the footer's
        // configuration names one.
        PrototypeRegistry::Register("TestFooterView", [](engine::GameObject& o) { o.AddComponent<UIComponent>(); });
        PrototypeRegistry::Register("TestPlaceholder", [](engine::GameObject&) {});
        PrototypeRegistry::Register("OtherPlaceholder", [](engine::GameObject&) {});
        // The session is mapped as the test's own instance, so a status set in a test is what the
        // page's components read.
        page = &MakeContext("Page", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<SessionModel>(session);
                t.MapSingleton<BarringListener>();
            };
        });
        Frames(1);
        awaiting = &engine::GameObject::Create("Awaiting", &page->gameObject()).AddComponent<AwaitingSessionViewComponent>();
        auto& footer = engine::GameObject::Create("Footer", &page->gameObject());
        engine::RectOf(footer);
        holder = &footer.AddComponent<FooterComponent>();
        // A sibling made after the footer, so the footer does not stand last to begin with and has
        // to be moved there.
        engine::GameObject::Create("Popup", &page->gameObject());
        holder->SetFooterViewConfig("TestFooterView");
        Frames(1);
    }
    // The names are removed after the page has been torn down, because the registry is shared and
    // would otherwise carry them into the next test.
    void TearDown() override {
        FrameworkTest::TearDown();
        for (const char* name : {"TestFooterView", "TestPlaceholder", "OtherPlaceholder"}) PrototypeRegistry::Unregister(name);
    }
    // Speaks for a tab: the request goes out on the page's dispatcher and reaches the holder as a
    // message, not as a call.
    void Request(bool visible) {
        Messaging::SendUsing(FooterVisibilityAndSiblingIndexChanged::InstanceOf()->SetVisible(visible),
                             page->GetMessageDispatcher());
    }
    bool FooterShows() const { return holder->FooterView()->GetComponent<UIComponent>()->IsVisible(); }
    // The last sibling is drawn on top, so being the last child is what being in front means here.
    bool Last() const { return page->gameObject().children().back() == &holder->gameObject(); }

    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    TestContext* page = nullptr;
    AwaitingSessionViewComponent* awaiting = nullptr;
    FooterComponent* holder = nullptr;
};

TEST_F(FooterHolderTest, TabRequestsShowOrHideTheFooterAndAlwaysBringItToTheFront) {
    ASSERT_NE(holder->FooterView(), nullptr);
    EXPECT_FALSE(FooterShows()) << "made hidden";
    // The rows run on one footer, each starting from where the one before left it. A request to
    // show is refused only when the session is live, has ended and the placeholder is active;
    // lifting one of the three lets it through, as the third, sixth and seventh rows do.
    struct Row {
        bool live;
        StreamFeeds::SessionStatusStatus status;
        bool placeholder;
        bool request;
        bool shows;
    } rows[] = {
        {false, StreamFeeds::SessionStatusStatus::Started, true, true, true},
        {false, StreamFeeds::SessionStatusStatus::Started, true, false, false},
        {true, StreamFeeds::SessionStatusStatus::Ends, false, true, true},
        {true, StreamFeeds::SessionStatusStatus::Ends, true, true, false}, // stored as false
        {true, StreamFeeds::SessionStatusStatus::Ends, false, true, true},  // so the next request shows it
        {true, StreamFeeds::SessionStatusStatus::Started, true, true, true},
        {false, StreamFeeds::SessionStatusStatus::Ends, true, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.live << int(row.status) << row.placeholder << row.request);
        session->SetIsLive(row.live);
        session->SetStatus(row.status);
        awaiting->gameObject().SetActive(row.placeholder);
        // A new last sibling in each round pushes the footer off the end, so the check below
        // proves that this request moved it, whether it showed or hid it.
        engine::GameObject::Create("Later", &page->gameObject());
        Request(row.request);
        EXPECT_EQ(FooterShows(), row.shows);
        EXPECT_EQ(holder->IsVisible(), row.shows);
        EXPECT_TRUE(Last());
    }
    engine::GameObject::Create("Later", &page->gameObject());
    // The last row left the footer shown, so this request brings no change in visibility; the
    // footer must still come to the front.
    Request(true); // nothing changes but the order
    EXPECT_TRUE(Last());
}

TEST_F(FooterHolderTest, ASecondConfigurationMakesNoSecondView) {
    auto* first = holder->FooterView();
    // The second name is registered and could be built, so the unchanged view comes from the
    // holder's rule and not from a failed lookup.
    holder->SetFooterViewConfig("OtherPlaceholder");
    Frames(1);
    EXPECT_EQ(holder->FooterView(), first);
    EXPECT_EQ(holder->gameObject().children().size(), 1u);
}

TEST_F(FooterHolderTest, ABarredStripReportsItsWidthAndZeroWhenItGoes) {
    // A strip without width sends nothing when it is made, while one of 120 sends 120 once.
    struct Row {
        float width;
        std::vector<float> sent;
    } rows[] = {{0, {}}, {120, {120}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        Heard::barrings.clear();
        auto& strip = engine::GameObject::Create("Strip", &page->gameObject());
        // The width is set before the component is added, so the component finds its final size
        // when it first measures.
        engine::RectOf(strip).SetSizeDelta({row.width, 10});
        strip.AddComponent<FooterBarredAreaComponent>();
        Frames(1);
        EXPECT_EQ(Heard::barrings, row.sent);
        if (row.width > 0) {
            // The footer's left edge moves in by the reported width, which keeps it clear of the
            // strip.
            EXPECT_EQ(engine::RectOf(holder->gameObject()).offsetMin().x, row.width);
        }
        // Destroyed at once and not at the end of a frame, so the closing 0 has already arrived
        // when it is read. It comes from the strip without width too, which had sent nothing
        // before.
        engine::Object::DestroyImmediate(&strip);
        EXPECT_EQ(Heard::barrings.back(), 0) << "destroying always sends 0";
    }
}

TEST_F(FooterHolderTest, AnAwaitingPrototypeIsMadeOncePerDistinctPrototype) {
    // The instance is made within the call, so the children can be counted without running a
    // frame. Naming the same prototype twice adds nothing the second time.
    awaiting->SetAwaitingSessionPrototype("TestPlaceholder");
    awaiting->SetAwaitingSessionPrototype("TestPlaceholder");
    EXPECT_EQ(awaiting->gameObject().children().size(), 1u);
    awaiting->SetAwaitingSessionPrototype("OtherPlaceholder");
    EXPECT_EQ(awaiting->gameObject().children().size(), 2u) << "the earlier instance stays";
}

} // namespace
