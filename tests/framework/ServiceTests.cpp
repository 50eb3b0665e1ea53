/*
 * Covers the basic behaviour of controllers, services and models. Two small subclasses open up
 * protected members: one the ways a service answers, the other the argument that Dispose passes
 * on. Only the injection test builds a context; the others use bare objects.
 */
#include "ContextTestSupport.h"
#include "framework/mvc/Model.h"
#include "framework/mvc/Service.h"

namespace frameworktest {
namespace {

using engine::LogType;
using Quillory::Sprigo::Network::Responder;

class Answering : public Service {
public:
    using Service::SendFault;
    using Service::SendResult;
};

class Disposing : public Model {
public:
    using Model::Dispose;
    bool disposing = false;

protected:
    void Dispose(bool value) override { disposing = value; }
};

using ServiceTest = FrameworkTest;

TEST_F(ServiceTest, ControllerEndLogsOncePerCall) {
    Controller controller;
    controller.End();
    controller.End();
    EXPECT_EQ(CountLogged(LogType::Log, TypeName(typeid(Controller)) + " ending..."), 2);
}

TEST_F(ServiceTest, ServiceAnswersOnlyThroughPresentHandlers) {
    Answering service;
    std::vector<std::string> heard;
    auto full = Responder::InstanceOf(
        [&](const std::any& result) { heard.push_back(std::any_cast<std::string>(result)); },
        [&](const std::any& fault) { heard.push_back(std::any_cast<std::string>(fault)); });
    auto empty = Responder::InstanceOf(nullptr, nullptr);
    service.SendResult(full, std::string("result"));
    service.SendFault(full, std::string("fault"));
    // This and the next two calls cover the silent cases: a responder without handlers, a null
    // responder, and a service with no responder of its own.
    service.SendResult(empty, std::string("dropped"));
    service.SendFault(nullptr, std::string("dropped"));
    service.SendResult(std::string("no own responder"));
    EXPECT_EQ(heard, (std::vector<std::string>{"result", "fault"}));
}

TEST_F(ServiceTest, ServiceIsInjectedButNeverBegun) {
    auto service = std::make_shared<Answering>();
    TestContext& root = MakeContext("Root", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& self) { self.MapSingleton<Answering>(service); };
    });
    // The cast makes both sides IRunner pointers, so that the same base part of the context is
    // compared.
    EXPECT_EQ(service->Runner.Get(), static_cast<IRunner*>(&root));
    EXPECT_NE(service->MessageQueue, nullptr);
    EXPECT_TRUE(service->Dispatcher);
}

TEST_F(ServiceTest, ModelDisposeDisposesWithTrue) {
    Disposing model;
    model.Dispose();
    EXPECT_TRUE(model.disposing);
}

} // namespace
} // namespace frameworktest
