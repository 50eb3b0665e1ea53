/*
 * Checks the path of a request from a context's dispatcher to the commands mapped to its type, and
 * of their answers back to the request's responder. The small commands below each show one
 * behaviour: answering at once, answering later, failing, or relaying a request of their own. Most
 * tests map some of them in a root context, send a request whose responder writes to a journal,
 * and compare the journal line by line, so the order of progress, result and end is tested as
 * well. Plain commands and commands that are components of the context's object differ in how long
 * they live, which the last tests cover.
 */
#include "ContextTestSupport.h"
#include "engine/core/Format.h"
#include "framework/commands/Command.h"
#include "framework/commands/GenericCommand.h"
#include "framework/commands/ICommandExtensions.h"
#include "framework/commands/SimpleCommand.h"

#include <stdexcept>

namespace frameworktest {
namespace {

using engine::LogType;
using ::testing::ElementsAre;

// The context creates the commands, so a test cannot hand them its journal. They write through
// this pointer, which SetUp aims at the fixture's own journal before anything is sent.
Journal* journal = nullptr;

// The pointer form of any_cast gives null on another type instead of throwing, so the types can be
// tried in turn. "-" means no data and "?" data of some other type.
std::string DataText(const std::any& data) {
    if (const auto* text = std::any_cast<std::string>(&data)) return *text;
    if (const auto* number = std::any_cast<int>(&data)) return std::to_string(*number);
    return data.has_value() ? "?" : "-";
}

// A responder that writes every call to the journal: "result true 7", "fault false -", "progress 0.5".
CommandResponderPtr Recorder() {
    // The outer lambda fixes the word and returns the handler, so results and faults share one
    // format and differ in their first word.
    auto write = [](const char* kind) {
        return [kind](const CommandResponsePtr& response) {
            journal->push_back(engine::Format("{0} {1} {2}", kind, response->Success() ? "true" : "false",
                                              DataText(response->Data())));
        };
    };
    return std::make_shared<CommandResponder>(write("result"), write("fault"), [](float progress) {
        journal->push_back(engine::Format("progress {0:F4}", progress));
    });
}

struct Ask : CommandRequest {};
// Derived from Ask to test that a mapping for the base type does not catch it.
struct AskMore : Ask {};
struct Other : CommandRequest {};

// Answers with its label as data.
template <char Label> class Answers : public SimpleCommand {
public:
    void Execute() override { Result(std::string(1, Label)); }
};

class Throws : public SimpleCommand {
public:
    void Execute() override { throw std::runtime_error("boom"); }
};

// Reports as the test says, then records that it ended.
class Reports : public SimpleCommand {
public:
    // Static because the test does not hold the command that the mapping creates. It must be set
    // before the request is sent, since Execute calls it at once.
    static inline std::function<void(Reports&)> report;
    void Execute() override { report(*this); }
    // The note is written before the base class ends the command, so "end" in the journal shows
    // that End was reached, and after which reports.
    void End() override {
        journal->push_back("end");
        SimpleCommand::End();
    }
};

class TypedAsk : public Commands::Generic::Command<Ask> {
public:
    void Execute(const std::shared_ptr<Ask>&) override { Result(); }
};

// Three sub-requests in turn, each answered by Half, passing their progress on as its own.
struct Sub : CommandRequest {};
class Half : public SimpleCommand {
public:
    void Execute() override {
        InvokeProgress(0.5f);
        Result();
    }
};
class Chain : public SimpleCommand {
public:
    void Execute() override { Next(1); }

private:
    // Each answer starts the next step, so the steps run one after another: 1, 2 and 3 send a
    // sub-request, and step 4 reports the result. A fault in a step goes to the chain's own fault
    // path, and no further step starts.
    void Next(int step) {
        if (step > 3) return Result();
        auto sub = std::make_shared<Sub>();
        sub->SetResponder(Callback([this, step](const CommandResponsePtr&) { Next(step + 1); }),
                          Callback([this](const CommandResponsePtr& response) { FaultResponder(response); }),
                          GetProgress(step, 3));
        SendUsing(sub, Dispatcher);
    }
};

// Lives on the context's object for one frame, then answers.
class Waits : public Command {
public:
    void Execute() override { StartRoutine(Wait()); }

private:
    // The coroutine gives up control at the first wait, so Execute returns without an answer. The
    // command must stay on its object until the next frame resumes it.
    engine::Routine Wait() {
        co_await engine::NextFrame();
        Result(std::string("waited"));
    }
};

// Answers later, from a callback that outlives Execute.
std::function<void()> pendingAnswer;
class AnswersLater : public SimpleCommand {
public:
    void Execute() override {
        // This lambda holds the bare pointer without the Callback wrapper used by the relaying
        // commands, so the command itself has to be kept alive until the call.
        pendingAnswer = [this] { Result(std::string("later")); };
    }
};

// Passes every answer of its sub-request on as its own; ThrowsAfter then fails in Execute.
struct Relayed : CommandRequest {};
class Relay : public SimpleCommand {
public:
    void Execute() override {
        auto sub = std::make_shared<Relayed>();
        // Callback wraps the lambda because the answer may come after this command has ended. Data
        // that is not text is relayed as "-".
        sub->SetResponder(Callback([this](const CommandResponsePtr& response) {
                              const std::string* text = ResponseData<std::string>(response);
                              Result("relayed " + (text ? *text : std::string("-")));
                          }),
                          nullptr);
        SendUsing(sub, Dispatcher);
    }
};
class ThrowsAfter : public Relay {
public:
    void Execute() override {
        // The sub-request is already on its way when the exception leaves Execute, so its answer
        // arrives at a command that has failed.
        Relay::Execute();
        throw std::runtime_error("after handing out callbacks");
    }
};
// A component command whose sub-request is answered after the component is gone.
class RelayComponent : public Command {
public:
    void Execute() override {
        auto sub = std::make_shared<Relayed>();
        sub->SetResponder(Callback([this](const CommandResponsePtr&) { Result(std::string("too late")); }),
                          nullptr);
        SendUsing(sub, Dispatcher);
        // Ends without waiting for the answer, which therefore comes too late for this component.
        End();
    }
};

class CommandTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        journal = &heard;
    }
    // The request goes straight to the given context's dispatcher, so a test chooses which context
    // must handle it.
    template <class Request = Ask>
    void Send(TestContext& context, CommandResponderPtr responder = Recorder()) {
        auto request = std::make_shared<Request>();
        request->SetResponder(std::move(responder));
        SendUsing(request, context.GetMessageDispatcher());
    }
    // The mapping function is stored before the context sets itself up, and is later called with
    // that context.
    template <class Map> TestContext& RootMapping(Map map) {
        return MakeContext("Root", nullptr, [&](TestContext& c) { c.commands = map; });
    }
    Journal heard;
};

// The commands share one responder, which hears a full answer from each of them. Mapping the same
// class a second time is not merged: A runs first and again last.
TEST_F(CommandTest, RequestMappedToTwoCommandsAnswersOncePerCommandInMappingOrder) {
    TestContext& root = RootMapping([](TestContext& self) {
        self.MapCommand<Ask, Answers<'A'>>().MapCommand<Ask, Answers<'B'>>().MapCommand<Ask, Answers<'A'>>();
    });
    Send(root);
    EXPECT_THAT(heard, ElementsAre("progress 1.0000", "result true A", "progress 1.0000", "result true B",
                                   "progress 1.0000", "result true A"));
}

// AskMore is an Ask by inheritance and Other is not mapped at all, yet both are treated alike: no
// command runs, the responder hears nothing and no error is logged.
TEST_F(CommandTest, RequestsMatchTheMappedTypeExactly) {
    TestContext& root = RootMapping([](TestContext& self) { self.MapCommand<Ask, Answers<'A'>>(); });
    Send<AskMore>(root);
    Send<Other>(root);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(logs.size() == 1u); // only the queue's "[...] Begin"
}

// The child sits under the root's object, but a request sent to the child's dispatcher is not
// passed up to the parent's mappings.
TEST_F(CommandTest, ChildDispatcherDoesNotRunTheParentsCommands) {
    TestContext& root = RootMapping([](TestContext& self) { self.MapCommand<Ask, Answers<'A'>>(); });
    TestContext& child = MakeContext("Child", &root.gameObject());
    Send(child);
    EXPECT_TRUE(heard.empty());
}

struct ReportCase {
    const char* name;
    std::function<void(Reports&)> report;
    std::vector<std::string> heard;
};

// A result reports full progress first, then the answer, then ends the command; a failure reports
// no progress. A response marked unsuccessful still takes the result path if given to Result.
// Reporting twice is not blocked, so the responder hears both and End runs twice.
TEST_F(CommandTest, ReportsReachTheResponderAndEndTheCommand) {
    const ReportCase cases[] = {
        {"Result()", [](Reports& c) { c.Result(); }, {"progress 1.0000", "result true -", "end"}},
        {"Result(data)", [](Reports& c) { c.Result(7); }, {"progress 1.0000", "result true 7", "end"}},
        {"Result(response)",
         [](Reports& c) {
             c.Result(CommandResponsePtr(CommandResponse::InstanceOf(false, std::string("x"))));
         },
         {"progress 1.0000", "result false x", "end"}},
        {"Failure()", [](Reports& c) { c.Failure(); }, {"fault false -", "end"}},
        {"Failure(reason)", [](Reports& c) { c.Failure("why"); }, {"fault false why", "end"}},
        {"Result() twice",
         [](Reports& c) { c.Result(), c.Result(); },
         {"progress 1.0000", "result true -", "end", "progress 1.0000", "result true -", "end"}},
    };
    TestContext& root = RootMapping([](TestContext& self) { self.MapCommand<Ask, Reports>(); });
    for (const ReportCase& test : cases) {
        heard.clear();
        Reports::report = test.report;
        Send(root);
        EXPECT_EQ(heard, test.heard) << test.name;
    }
}

// The share is (step - 1 + progress) / total: step 2 of 4 at 0.5 gives 1.5 / 4 = 0.375, and step 3
// of 3 at 1 gives 1. GetProgress returns a function for later use, InvokeProgress reports at once,
// and both must agree.
TEST_F(CommandTest, StepProgressIsTheShareOfTheStepsDone) {
    struct Case {
        int step, total;
        float progress, expected;
    } cases[] = {{2, 4, 0.5f, 0.375f}, {2, 4, 1.0f, 0.5f}, {1, 3, 0.0f, 0.0f}, {3, 3, 1.0f, 1.0f}};
    auto request = std::make_shared<Ask>();
    float seen = -1;
    request->SetResponder(nullptr, nullptr, [&](float progress) { seen = progress; });
    Reports command;
    // No context runs this command, so it gets its request by hand; progress travels to the
    // responder through that request.
    command.SetPayload(request);
    for (const Case& c : cases) {
        GetProgress(&command, c.step, c.total)(c.progress);
        EXPECT_FLOAT_EQ(seen, c.expected) << c.step << "/" << c.total << " at " << c.progress;
        InvokeProgress(&command, c.step, c.total, c.progress);
        EXPECT_FLOAT_EQ(seen, c.expected);
    }
}

TEST_F(CommandTest, ChainedCommandReportsTheProgressOfEachStepAsItsShare) {
    TestContext& root =
        RootMapping([](TestContext& self) { self.MapCommand<Ask, Chain>().MapCommand<Sub, Half>(); });
    Send(root);
    // Half reports 0.5 and then, through its result, 1. For step 1 that is 0.5 / 3 = 0.1667 and 1
    // / 3 = 0.3333, and so on up to 1. The second "progress 1.0000" comes from the chain's own
    // result.
    EXPECT_THAT(heard, ElementsAre("progress 0.1667", "progress 0.3333", "progress 0.5000", "progress 0.6667",
                                   "progress 0.8333", "progress 1.0000", "progress 1.0000", "result true -"));
}

// The mapping accepts any request type for a typed command, so the mismatch shows up only when the
// command runs. It is answered as a fault whose reason names both types.
TEST_F(CommandTest, TypedCommandGivenAnotherRequestFails) {
    TestContext& root = RootMapping(
        [](TestContext& self) { self.MapCommand<Ask, TypedAsk>().MapCommand<Other, TypedAsk>(); });
    Send<Ask>(root);
    Send<Other>(root);
    std::string reason = "Request " + TypeName(typeid(Other)) + " not of type " + TypeName(typeid(Ask));
    EXPECT_THAT(heard, ElementsAre("progress 1.0000", "result true -", "fault false " + reason));
}

// The exception is logged with the command's type, but the responder gets neither a result nor a
// fault from it. A sender that waits for each mapped command would wait in vain for this one.
TEST_F(CommandTest, ThrowingCommandIsLoggedAndTheNextCommandStillRuns) {
    TestContext& root = RootMapping(
        [](TestContext& self) { self.MapCommand<Ask, Throws>().MapCommand<Ask, Answers<'B'>>(); });
    Send(root);
    EXPECT_THAT(heard, ElementsAre("progress 1.0000", "result true B"));
    EXPECT_THAT(Lines(LogType::Error),
                ElementsAre("Unable to run command - boom\n   at " + TypeName(typeid(Throws))));
}

// An exception from the responder is caught and logged, and the command still goes on to End. The
// failure path logs under InvokeResult() too, so the log line alone does not tell a result from a
// fault.
TEST_F(CommandTest, ThrowingResponderIsLoggedAndTheCommandStillEnds) {
    TestContext& root = RootMapping([](TestContext& self) { self.MapCommand<Ask, Reports>(); });
    Reports::report = [](Reports& c) { c.Result(); };
    Send(root, std::make_shared<CommandResponder>(
                   [](const CommandResponsePtr&) { throw std::logic_error("bad"); }, nullptr));
    Reports::report = [](Reports& c) { c.Failure(); };
    Send(root, std::make_shared<CommandResponder>(
                   nullptr, [](const CommandResponsePtr&) { throw std::logic_error("worse"); }));
    std::string name = TypeName(typeid(Reports));
    EXPECT_THAT(heard, ElementsAre("end", "end"));
    EXPECT_THAT(Lines(LogType::Error),
                ElementsAre("[" + name + "] InvokeResult() Exception=std.logic_error: bad",
                            "[" + name + "] InvokeResult() Exception=std.logic_error: worse"));
}

// The command is found as a component right after the send, while it waits. One frame later it has
// answered and has been taken off the object.
TEST_F(CommandTest, ComponentCommandLivesOnTheContextObjectUntilItEnds) {
    TestContext& root = RootMapping([](TestContext& self) { self.MapCommand<Ask, Waits>(); });
    Send(root);
    EXPECT_NE(root.GetComponent<Waits>(), nullptr);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_THAT(heard, ElementsAre("progress 1.0000", "result true waited"));
    EXPECT_EQ(root.GetComponent<Waits>(), nullptr);
}

TEST_F(CommandTest, PlainCommandStaysAliveUntilItAnswers) {
    TestContext& root = RootMapping([](TestContext& self) { self.MapCommand<Ask, AnswersLater>(); });
    // Execute has returned and two frames go by, so something other than the call stack has to
    // hold the command until it reports.
    Send(root);
    Frames(2);
    pendingAnswer();
    // The stored lambda points to a command that has now ended, so it is dropped and cannot be
    // called again by another test.
    pendingAnswer = nullptr;
    EXPECT_THAT(heard, ElementsAre("progress 1.0000", "result true later"));
}

TEST_F(CommandTest, ACallbackHandedOutByACommandIsSafeAfterTheCommandEnds) {
    struct Case {
        const char* name;
        std::function<void(TestContext&)> map;
        std::vector<std::string> heard;
    } cases[] = {
        {"answered twice, the second a frame later",
         [](TestContext& self) {
             // Relayed has two commands. A answers during the send, which ends the relay, and the
             // second answer comes frames later; it must still be passed on to the first sender.
             self.MapCommand<Ask, Relay>()
                 .MapCommand<Relayed, Answers<'A'>>()
                 .MapCommand<Relayed, AnswersLater>();
         },
         {"progress 1.0000", "result true relayed A", "progress 1.0000", "result true relayed later"}},
        {"the command threw after handing it out",
         [](TestContext& self) { self.MapCommand<Ask, ThrowsAfter>().MapCommand<Relayed, AnswersLater>(); },
         {"progress 1.0000", "result true relayed later"}},
        {"the component command is gone",
         [](TestContext& self) {
             // Here the component is gone when the answer comes, so the wrapped callback must do
             // nothing and the journal stays empty.
             self.MapCommand<Ask, RelayComponent>().MapCommand<Relayed, AnswersLater>();
         },
         {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        TestContext& root = RootMapping(c.map);
        Send(root);
        Frames(2); // the framework's own hold on an ended plain command is released by now
        // Checks that the sub-request reached the later command; without a stored answer the case
        // would test nothing.
        ASSERT_TRUE(pendingAnswer) << c.name;
        pendingAnswer();
        pendingAnswer = nullptr;
        EXPECT_EQ(heard, c.heard) << c.name;
        // Each case builds its own root, so this one is removed together with its mappings before
        // the next begins.
        engine::Object::DestroyImmediate(&root.gameObject());
    }
}

} // namespace
} // namespace frameworktest
