/*
 * Checks how a message queue hands messages to a controller, frame by frame. The fixture maps a
 * Counts controller into a root context, which gives it the queue that the tests then feed through
 * Add. Each message heard is written to a journal with its frame number, so one comparison covers
 * content, order and timing. Nothing arrives until Frames runs the engine, so each test adds first
 * and steps afterwards.
 */
#include "ContextTestSupport.h"
#include "engine/core/Time.h"

#include <stdexcept>
#include <thread>

namespace frameworktest {
namespace {

using engine::LogType;
using ::testing::ElementsAre;

struct Numbered : Message {
    explicit Numbered(int number)
        : Number(number) {}
    int Number;
};

// Writes "<number>@<frame>" for every Numbered it hears.
class Counts : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(Hear))

public:
    explicit Counts(Journal& journal)
        : journal(&journal) {}
    void Hear(const Numbered& message) {
        journal->push_back(std::to_string(message.Number) + "@" + std::to_string(engine::Time::frameCount()));
        if (onHear) onHear(message);
    }
    std::function<void(const Numbered&)> onHear;
    Journal* journal;
};

engine::Routine Idle() {
    co_await engine::NextFrame{};
}

class QueueTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        counts = std::make_shared<Counts>(heard);
        root = &MakeContext("Root", nullptr, [&](TestContext& c) {
            c.singletons = [this](TestContext& self) { self.MapSingleton<Counts>(counts); };
        });
        // Read only after MakeContext, because mapping the singleton is what gives counts its
        // queue.
        queue = counts->MessageQueue;
        ASSERT_NE(queue, nullptr);
    }
    void Add(int number) { SendUsing(std::make_shared<Numbered>(number), queue); }

    Journal heard;
    std::shared_ptr<Counts> counts;
    TestContext* root = nullptr;
    std::shared_ptr<MessageQueue> queue;
};

TEST_F(QueueTest, MessagesFromAnotherThreadArriveInOrderInOneLaterFrame) {
    std::thread producer([this] {
        for (int number = 1; number <= 3; ++number)
            Add(number);
    });
    producer.join();
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("1@1", "2@1", "3@1"));
}

TEST_F(QueueTest, MessageAddedByAHandlerArrivesInTheNextFrameAfterTheBatch) {
    // The handler adds 10 while 1 is being delivered. It waits for frame 2, behind 2, so a handler
    // that keeps adding cannot prolong the current frame.
    counts->onHear = [this](const Numbered& message) {
        if (message.Number == 1) Add(10);
    };
    Add(1);
    Add(2);
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("1@1", "2@1", "10@2"));
}

TEST_F(QueueTest, FailedDeliveryIsLoggedAndLaterMessagesStillArrive) {
    // Copied before the swap and captured by value, so that the wrapper forwards to the original
    // dispatcher and not to itself.
    MessageDispatcher dispatcher = queue->Dispatcher;
    queue->Dispatcher = MessageDispatcher([dispatcher](const MessagePtr& message) {
        if (static_cast<const Numbered&>(*message).Number == 2) throw std::runtime_error("changed under me");
        dispatcher(message);
    });
    Add(1);
    Add(2);
    // A null message must leave no trace: neither the journal nor the error log below has an entry
    // for it.
    queue->Add(nullptr);
    Add(3);
    Frames(1);
    Add(4);
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("1@1", "3@1", "4@2"));
    EXPECT_THAT(Lines(LogType::Error),
                ElementsAre("[" + queue->ToString() + "] Deliver(" + TypeName(typeid(Numbered)) +
                            ") Exception=std.runtime_error: changed under me"));
}

TEST_F(QueueTest, SecondBeginStartsNoSecondDelivery) {
    // Mapping has already begun the queue. This call adds the second Begin log line, but the
    // message is still heard once.
    queue->Begin();
    Add(1);
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("1@1"));
    EXPECT_EQ(CountLogged(LogType::Log, "[" + queue->ToString() + "] Begin"), 2);
}

TEST_F(QueueTest, EndedQueueDeliversNothingMore) {
    queue->End();
    Add(1);
    Frames(2);
    EXPECT_TRUE(heard.empty());
    // Begin does not revive an ended queue; the message added after End stays undelivered.
    queue->Begin();
    Frames(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(QueueTest, DeliveryResumesWhenTheRunnersObjectIsReactivated) {
    root->gameObject().SetActive(false);
    // This frame passes while the object is inactive, which is why the message added later is
    // stamped 2.
    Frames(1);
    root->gameObject().SetActive(true);
    Add(1);
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("1@2"));
}

TEST_F(QueueTest, ARoutineAnInactiveContextCannotStartLogsTheContextAndTheReason) {
    root->gameObject().SetActive(false);
    EXPECT_FALSE(root->RunThread(Idle()));
    EXPECT_THAT(Lines(LogType::Error),
                ElementsAre("[" + root->ToString() +
                            "] RunThread(Routine) Error: the context is disabled or its object is inactive"));
}

TEST_F(QueueTest, NextMessageIsTakenInArrivalOrder) {
    // No frame runs here, so the messages stay in the queue until GetNextMessage removes them;
    // once it is empty the answer is null.
    queue->End();
    Add(1);
    Add(2);
    EXPECT_EQ(static_cast<const Numbered&>(*queue->GetNextMessage()).Number, 1);
    EXPECT_EQ(static_cast<const Numbered&>(*queue->GetNextMessage()).Number, 2);
    EXPECT_EQ(queue->GetNextMessage(), nullptr);
}

} // namespace
} // namespace frameworktest
