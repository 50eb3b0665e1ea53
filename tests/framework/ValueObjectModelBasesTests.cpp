/*
 * These tests pin down the small base classes that models, records and services derive from.
 * Handles append to a shared journal as they are disposed, so comparing the journal shows both the
 * order and the number of disposals. The record test runs JSON through reflection into a derived
 * struct, and the service test sends results and faults to responders with and without callbacks.
 */
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/json/JsonMapping.h"
#include "framework/Framework.h"
#include "framework/components/AbstractService.h"
#include "framework/models/AbstractDTO.h"
#include "framework/models/DisposableAbstractModel.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Common;
using namespace Common::Model;

namespace model_bases_tests {

class ContentModel : public DisposableAbstractModel {};

// Writes its name to a shared journal when disposed; may be told to fail once.
struct Handle : IDisposable {
    // Keeps a reference to the journal, so the vector has to outlive the handle; the tests declare
    // it before the model for that reason.
    Handle(std::vector<std::string>& journal, std::string name)
        : journal(journal)
        , name(std::move(name)) {}
    void Dispose() override {
        // The flag is cleared before the throw, so only one call fails and a retry gets through.
        // The failing call leaves no entry in the journal.
        if (failNext) {
            failNext = false;
            throw std::runtime_error(name + " failed");
        }
        journal.push_back(name);
    }
    std::vector<std::string>& journal;
    std::string name;
    bool failNext = false;
};

// ID comes from the base, so the description must list the base as well as Name for both JSON keys
// to be mapped.
struct FileRecord : DTO::AbstractDTO {
    std::string Name;
    BOOST_DESCRIBE_CLASS(FileRecord, (DTO::AbstractDTO), (Name), (), ())
};

class EchoService : public Service::AbstractService {
public:
    using AbstractService::SendFault;
    using AbstractService::SendResult;
};

} // namespace model_bases_tests

using namespace model_bases_tests;

TEST(ValueObjectModelBasesTests, DisposesDependenciesInOrderOnceAndStaysUsable) {
    std::vector<std::string> journal;
    ContentModel model;
    model.Dispose(); // never had a dependency

    for (const char* name : {"A", "B", "C"})
        model.AddDependancy(std::make_shared<Handle>(journal, name));
    model.Dispose();
    // The first call has let go of the handles, so this one must add nothing; otherwise the
    // journal would hold each name twice.
    model.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));

    model.AddDependancy(std::make_shared<Handle>(journal, "D"));
    model.Dispose();
    EXPECT_EQ(journal.back(), "D");
}

TEST(ValueObjectModelBasesTests, FailingDependencyStopsTheLoopAndTheNextDisposeStartsAgain) {
    std::vector<std::string> journal;
    ContentModel model;
    auto failing = std::make_shared<Handle>(journal, "B");
    failing->failNext = true;
    model.AddDependancy(std::make_shared<Handle>(journal, "A"));
    model.AddDependancy(failing);
    model.AddDependancy(std::make_shared<Handle>(journal, "C"));

    EXPECT_THROW(model.Dispose(), std::runtime_error);
    EXPECT_EQ(journal, std::vector<std::string>{"A"});
    model.Dispose();
    // A was journaled before B threw and C was not reached. The list is kept whole after the
    // failure, so the second call begins at A again and A appears twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "A", "B", "C"}));
}

TEST(ValueObjectModelBasesTests, RecordsMapTheirIdentifierFromJson) {
    auto record = engine::json::Deserialize<FileRecord>(R"({"id":"pages-1","name":"Timing"})");
    EXPECT_EQ(record.ID, "pages-1");
    EXPECT_EQ(record.Name, "Timing");
}

TEST(ValueObjectModelBasesTests, ServiceAnswersOnlyThroughPresentCallbacks) {
    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
    auto& service = engine::GameObject::Create("Service").AddComponent<EchoService>();
    using Quillory::Sprigo::Network::Responder;

    // These four calls have no expectation of their own: they pass by not throwing, first without
    // a responder, then with one that has no callbacks.
    service.SendResult(nullptr, 1);
    service.SendFault(nullptr, 1);
    service.SendResult(std::make_shared<Responder>(), 1);
    service.SendFault(std::make_shared<Responder>(), 1);

    int result = 0;
    std::string fault;
    // any_cast needs the exact type held, which is why the fault is sent as a std::string and not
    // as a literal.
    auto responder = Responder::InstanceOf([&](const std::any& r) { result = std::any_cast<int>(r); },
                                           [&](const std::any& f) { fault = std::any_cast<std::string>(f); });
    service.SendResult(responder, 7);
    service.SendFault(responder, std::string("offline"));
    EXPECT_EQ(result, 7);
    EXPECT_EQ(fault, "offline");
}
