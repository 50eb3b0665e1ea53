// The module driven through its C interface as a host would, with a look inside at the root context:
// the fixture of the shell's host tests.
#pragma once

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/SessionModel.h"
#include "shell/ApplicationContext.h"
#include "shell/ShellScenes.h"
#include "shell/common/ApplicationStateModel.h"
#include "support/LogCapture.h"
#include "timing/host.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shelltest {

using namespace Korvane;

// Each test gets its own module on a simulated clock, and what the module tells its host is
// recorded as text in two lists. A test drives the module through the C interface with Run and
// Call, or puts a message on the root context's dispatcher with Send, then checks the recorded
// calls, the log and the models. State, Session and Send go through the root context, so the
// module has to have run long enough to have one.
class ShellHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(timing_create(1280, 720, TIMING_CLOCK_SIMULATED, &ShellHostTest::Record, this, &module),
                  TIMING_OK);
    }
    void TearDown() override { EXPECT_EQ(timing_destroy(module), TIMING_OK); }

    // Analytics (the loading page reports its progress) are kept apart from the other calls.
    static void Record(void* self, const char* method, const char* argument) {
        auto& calls = std::string(method) == "logAnalytics" ? static_cast<ShellHostTest*>(self)->analyticsCalls
                                                             : static_cast<ShellHostTest*>(self)->hostCalls;
        // An argument makes the entry "method(argument)" and a null one leaves the bare name.
        // Count compares whole entries, so it finds a call by its name only if it came without an
        // argument.
        calls.push_back(
            std::string(method) + (argument ? std::string("(") + argument + ")" : ""));
    }
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    void Run(double seconds) { ASSERT_EQ(timing_run_for(module, seconds), TIMING_OK); }
    timing_status Call(const char* method, const std::string& argument) {
        return timing_call(module, method, argument.c_str());
    }
    ApplicationContext& Context() { return *ShellScenes::Context(); }
    ApplicationState State() { return Context().Get<ApplicationStateModel>()->State(); }
    std::shared_ptr<SessionModel> Session() { return Context().Get<SessionModel>(); }
    int Count(const std::string& method) const {
        return static_cast<int>(std::count(hostCalls.begin(), hostCalls.end(), method));
    }
    // Counts lines, not occurrences: a line that holds the part twice adds one.
    int Logged(const std::string& part) const {
        int count = 0;
        for (const auto& line : log.lines)
            count += line.text.find(part) != std::string::npos;
        return count;
    }
    void Send(const Messaging::MessagePtr& message) {
        Messaging::SendUsing(message, Context().GetMessageDispatcher());
    }

    // As a member it is built before SetUp creates the module and goes only after TearDown has
    // destroyed it.
    testsupport::LogCapture log;
    timing_module* module = nullptr;
    std::vector<std::string> hostCalls;
    std::vector<std::string> analyticsCalls;
};

} // namespace shelltest
