// The one-declaration form as a later subsystem writes it, through framework/Framework.h alone.
#include "ContextTestSupport.h"
#include "framework/Framework.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace frameworktest {
namespace {

using engine::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct LapCompletedMessage : Messaging::Message {
    int Lap = 0;
};

class LapCountModel : public Framework::Model {
public:
    // Change compares the new value with the field, and stores it and raises the event only if
    // they differ.
    void SetLaps(int laps) { Change(_laps, laps, OnLapsChanged); }
    engine::Event<int> OnLapsChanged;

private:
    int _laps = 0;
};

// Deliberately mapped in no context here, so it shows what happens to an optional member that
// can't be found.
class SessionModel : public Framework::Model {};

class LapCountController : public Framework::Controller {
    // The first argument names the base whose members are configured as well. The macro expands
    // inside the class, which is why it can list a private handler; the handler's parameter type
    // tells which message it hears.
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_INJECT(LapCountModel), VELLOCH_OPTIONAL(SessionModel),
                      VELLOCH_HANDLERS(HandleLapCompleted))

public:
    std::shared_ptr<frameworktest::LapCountModel> LapCountModel;
    std::shared_ptr<frameworktest::SessionModel> SessionModel;

private:
    void HandleLapCompleted(const LapCompletedMessage& message) { LapCountModel->SetLaps(message.Lap); }
};

using FrameworkFormTest = FrameworkTest;

TEST_F(FrameworkFormTest, DeclaredMembersAndPrivateHandlersAreConfiguredWithTheBasesMembers) {
    auto controller = std::make_shared<LapCountController>();
    TestContext& root = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) {
            self.MapSingleton<LapCountModel>();
            self.MapSingleton<LapCountController>(controller);
        };
    });
    ASSERT_NE(controller->LapCountModel, nullptr);
    EXPECT_EQ(controller->SessionModel, nullptr); // optional and unmapped: nothing logged
    // Context, MessageQueue and Dispatcher are declared by the base, so these lines show that
    // listing the subclass's members did not replace the base's.
    EXPECT_EQ(controller->Context.Get(), &root);
    EXPECT_NE(controller->MessageQueue, nullptr);
    EXPECT_TRUE(controller->Dispatcher);
    EXPECT_TRUE(controller->LapCountModel->Dispatcher);

    std::vector<int> laps;
    controller->LapCountModel->OnLapsChanged.AddListener([&](int lap) { laps.push_back(lap); });
    // The count starts at 0, so 3 raises the event, the second 3 does not, and 4 raises it again.
    // No frame is stepped, so each message is handled before SendUsing returns.
    for (int lap : {3, 3, 4}) {
        auto message = std::make_shared<LapCompletedMessage>();
        message->Lap = lap;
        Messaging::SendUsing(message, controller->Dispatcher);
    }
    EXPECT_THAT(laps, ElementsAre(3, 4)); // Change: the same value again changes nothing
    EXPECT_THAT(Lines(LogType::Error), IsEmpty());
}

// Hand-written overrides that skip their base: the controller's own members would stay empty.
class SkipsBaseMembers : public Framework::Controller {
public:
    // Empty on purpose: the base's Inject is never called, so its Dispatcher is never filled in.
    void Inject(Velloch::Injector&) override {}
};
class SkipsBaseHandlers : public Framework::Controller {
public:
    void RegisterHandlers(Velloch::Gateway&) override {}
};

TEST_F(FrameworkFormTest, AClassConfiguredWithoutItsBasesMembersLogsTheError) {
    TestContext& root = MakeContext("Root");
    auto members = std::make_shared<SkipsBaseMembers>();
    auto handlers = std::make_shared<SkipsBaseHandlers>();
    // The missing base call is logged and not thrown, so the chain goes on to the second instance.
    // One error per instance is expected, in this order.
    root.ConfigureInstance(members).ConfigureInstance(handlers);

    EXPECT_FALSE(members->Dispatcher);
    EXPECT_THAT(
        Lines(LogType::Error),
        ElementsAre(TypeName(typeid(SkipsBaseMembers)) +
                        " was configured without its base class's members: its Inject skipped the base",
                    TypeName(typeid(SkipsBaseHandlers)) + " was configured without its base class's "
                                                          "members: its RegisterHandlers skipped the base"));
}

// A handler that a subclass overrides and lists again is one record: it hears each message once.
struct Lap : Messaging::Message {};
class HearsLaps : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(Hear))

public:
    virtual void Hear(const Lap&) { ++heard; }
    int heard = 0;
};
// Listing Hear again repeats what the base already lists. Adding 10 where the base adds 1 makes
// the outcomes distinct: one call gives 10, two give 20, and the base's version would leave 1.
class HearsLapsToo : public HearsLaps {
    VELLOCH_CONFIGURE(HearsLaps, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const Lap&) override { heard += 10; }
};

TEST_F(FrameworkFormTest, AHandlerListedByAClassAndItsSubclassIsRegisteredOnce) {
    auto listener = std::make_shared<HearsLapsToo>();
    TestContext& root = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) { self.MapSingleton<HearsLapsToo>(listener); };
    });
    Messaging::SendUsing(std::make_shared<Lap>(), root.GetMessageDispatcher());
    EXPECT_EQ(listener->heard, 10);

    // After this the same message must reach nobody, so the count stays at 10. A second record
    // left behind would raise it to 20.
    ContextUtil::DeConfigureInstance(root, InstanceRef::Of(listener)); // found by the same name
    Messaging::SendUsing(std::make_shared<Lap>(), root.GetMessageDispatcher());
    EXPECT_EQ(listener->heard, 10);
}

// A value object whose setters take the one-line form.
class LapTimeVO : public Common::Model::VO::ValueObject {
public:
    LapTimeVO& SetSeconds(double value) {
        Change(_seconds, value, OnSecondsChanged);
        return *this;
    }
    // The view is compared with the stored string, and listeners receive the string that the
    // object owns, not the caller's view.
    LapTimeVO& SetText(std::string_view value) {
        Change(_text, value, OnTextChanged);
        return *this;
    }
    engine::Event<double> OnSecondsChanged;
    engine::Event<const std::string&> OnTextChanged;

private:
    double _seconds = 0;
    std::string _text;
};

TEST(FrameworkFormSetterTest, TheEventIsRaisedOnlyOnAChangeByTheFrameworksEquality) {
    LapTimeVO lap;
    std::vector<double> seconds;
    std::vector<std::string> texts;
    lap.OnSecondsChanged.AddListener([&](double value) { seconds.push_back(value); });
    lap.OnTextChanged.AddListener([&](const std::string& value) { texts.push_back(value); });
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The field starts at 0, so both zeros leave it unchanged. The first 81.5 and the first NaN
    // are changes and their repeats are not, which leaves two events out of six calls.
    for (double value : {0.0, -0.0, 81.5, 81.5, nan, nan})
        lap.SetSeconds(value);
    for (std::string_view value : {"", "1:21.5", "1:21.5", "1:21.4"})
        lap.SetText(value);

    ASSERT_EQ(seconds.size(), 2u); // +0 equals -0, NaN equals NaN
    EXPECT_EQ(seconds[0], 81.5);
    // NaN doesn't compare equal to itself, so this entry needs isnan where the one before can be
    // compared directly.
    EXPECT_TRUE(std::isnan(seconds[1]));
    EXPECT_THAT(texts, ElementsAre("1:21.5", "1:21.4"));
}

} // namespace
} // namespace frameworktest
