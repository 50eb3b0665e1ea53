/*
 * Exercises resource loading from a single loader up to services that fall back to a local copy or
 * load a list. The fixture writes a served folder and a content folder under one temporary root,
 * runs a local HTTP server on the first and points the application's content path at the second.
 * Tests start a load and step frames until an Answers object has collected a result or a fault
 * through its responder. Results carry the loader or the converted assets, and faults carry a
 * reason and the source that failed.
 */
#include "ContextTestSupport.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Application.h"
#include "framework/Framework.h"
#include "framework/network/Loader.h"
#include "framework/services/resource/ApplicationDataServiceFault.h"
#include "framework/services/resource/GenericResourceLoaderService.h"
#include "framework/services/resource/MultipleCoLocatedResourceService.h"
#include "tests/support/LocalHttpServer.h"

#include <filesystem>
#include <fstream>

namespace frameworktest {
namespace {

using Common::Network::ILoader;
using Common::Network::Loader;
using engine::LogType;
using Quillory::Sprigo::Network::Responder;
using namespace Framework::Services::Resource;
namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    // The output stream does not create missing directories, so they must exist before it opens
    // the file.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Answers of one responder, in order.
struct Answers {
    std::vector<std::any> results;
    std::vector<std::any> faults;
    // Both handlers capture this, so an Answers object must not be copied or moved and must
    // outlive the requests it was passed to.
    std::shared_ptr<Responder> responder =
        Responder::InstanceOf([this](const std::any& r) { results.push_back(r); },
                              [this](const std::any& f) { faults.push_back(f); });
    // Counts either outcome, so that a wait also ends when the load fails.
    std::size_t count() const { return results.size() + faults.size(); }
};

std::string TextOf(const std::any& result) {
    // The cast throws if the result holds anything but a LoaderPtr, which fails the test at once.
    return std::any_cast<ResourceService::LoaderPtr>(result)->GetText().value_or("<none>");
}

std::shared_ptr<ApplicationDataServiceFault> FaultOf(const std::any& fault) {
    return std::any_cast<std::shared_ptr<ApplicationDataServiceFault>>(fault);
}

// Gives its remote base address as the part a local copy drops.
class BaseStripper : public ILocalDataPath {
public:
    explicit BaseStripper(std::string base)
        : base(std::move(base)) {}
    std::string GetLocalPath(const std::string& path) const override {
        // Strips the base only where the path starts with it: with base "abc/", "abc/data/x.txt"
        // becomes "data/x.txt" and other paths come back unchanged.
        return path.rfind(base, 0) == 0 ? path.substr(base.size()) : path;
    }
    std::string base;
};

class TextFiles : public MultipleCoLocatedResourceService<std::string> {
protected:
    // Turns one finished loader into one element of the list the service answers with; a loader
    // without text gives an empty string.
    std::string SaveAsset(const LoaderPtr& loader, const std::string&) override {
        return loader->GetText().value_or("");
    }
};

class ResourceServiceTest : public FrameworkTest {
protected:
    void SetUp() override {
        // Saved before it is overwritten, so that TearDown can restore it and later tests do not
        // point at a deleted folder.
        previousContent = engine::Application::streamingAssetsPath();
        engine::Application::SetStreamingAssetsPath(content.string());
        Write(served / "data/remote.txt", "from the server");
        Write(served / "data/second.txt", "second");
        Write(content / "data/local.txt", "from the content folder");
        // Same path as the served file but different text, so a test can tell which copy was read.
        Write(content / "data/remote.txt", "local copy");
    }
    void TearDown() override {
        engine::Application::SetStreamingAssetsPath(previousContent);
        FrameworkTest::TearDown();
        fs::remove_all(root);
    }

    template <class Service> std::shared_ptr<Service> Mapped(std::shared_ptr<Service> service) {
        // Injected as a prototype would be: the context does not hold it.
        MakeContext("Root").ConfigureInstance(service);
        return service;
    }

    // The order of these members matters: content and served are built from root, and server from
    // served. The process id keeps test processes that run at the same time out of each other's
    // folders.
    fs::path root = fs::temp_directory_path() / ("resource-tests-" + std::to_string(::getpid()));
    fs::path content = root / "content";
    fs::path served = root / "served";
    std::string previousContent;
    testsupport::LocalHttpServer server{served};
};

// Exposes the request so a test can report progress as the client would.
class ProbedLoader : public Loader {
public:
    // Needs a live request, so LoadRemote has to be called first.
    void Report(std::int64_t received, std::int64_t total) { WebRequest()->onProgress(received, total); }
};

TEST_F(ResourceServiceTest, LoaderWithoutRequestIsDoneWithError) {
    Loader fresh;
    // -1 means there is no request, as distinct from 0 for a request that has made no progress.
    EXPECT_EQ(fresh.Progress(), -1.0f);
    EXPECT_TRUE(fresh.IsDone());
    EXPECT_TRUE(fresh.HasError());
    // Without a request the error is the bool false, while a failed request gives a string, so
    // code that reads Error must know which case it has.
    EXPECT_FALSE(std::any_cast<bool>(fresh.Error()));
    EXPECT_FALSE(fresh.GetText().has_value());

    // Requests that are refused before anything is sent leave the loader in the same state.
    const struct {
        const char* remote;
        const char* local;
    } refused[] = {{"file:///etc/passwd", "../outside.txt"}, {"ftp://127.0.0.1/x", "/etc/passwd"}, {"", ""}};
    for (const auto& row : refused) {
        Loader remote, local;
        remote.LoadRemote(row.remote);
        local.LoadLocal(row.local);
        EXPECT_FALSE(remote.HasWebRequest()) << row.remote;
        EXPECT_FALSE(local.HasUWebRequest()) << row.local;
        EXPECT_TRUE(remote.IsDone() && remote.HasError()) << row.remote;
        EXPECT_TRUE(local.IsDone() && local.HasError()) << row.local;
    }
    // One line for each refused remote address; the refused local paths are not counted by this
    // text.
    EXPECT_EQ(CountLogged(LogType::Log, "Failed to create LoadRemote"), 3);
}

TEST_F(ResourceServiceTest, LoaderReadsRemoteAndLocalFilesAndReportsFailures) {
    Loader remote, missing, local;
    remote.LoadRemote(server.Url("data/remote.txt"));
    missing.LoadRemote(server.Url("data/none.txt"));
    local.LoadLocal("data/local.txt");
    // The three loads run side by side, and the checks below mean nothing until each has finished.
    ASSERT_TRUE(RunUntil([&] { return remote.IsDone() && missing.IsDone() && local.IsDone(); }));

    EXPECT_FALSE(remote.HasError());
    EXPECT_EQ(remote.GetText(), "from the server");
    EXPECT_EQ(remote.Progress(), 1.0f);
    EXPECT_EQ(std::any_cast<std::string>(missing.Error()), "Error");
    EXPECT_FALSE(local.HasError());
    EXPECT_EQ(local.GetBytes(), "from the content folder");
    EXPECT_EQ(local.GetTexture(), nullptr);
    EXPECT_EQ(CountLogged(LogType::Log, "Loading local file://"), 1);
    // Text is no image: the failed decode is logged and no texture comes back.
    EXPECT_EQ(remote.GetTexture(), nullptr);
}

TEST_F(ResourceServiceTest, LoaderProgressIsTheDownloadedFraction) {
    ProbedLoader loader;
    // The stalled answer keeps the request open, so only the reported numbers move the progress:
    // 250 of 1000 gives 0.25.
    server.StallOn("slow");
    loader.LoadRemote(server.Url("slow.txt"));
    loader.Report(250, 1000);
    EXPECT_FLOAT_EQ(loader.Progress(), 0.25f);
    // A total of 0 must give 0 and not a division by zero.
    loader.Report(250, 0);
    EXPECT_EQ(loader.Progress(), 0.0f);
    EXPECT_FALSE(loader.IsDone());
    loader.Dispose();
    EXPECT_FALSE(loader.HasWebRequest());
}

TEST_F(ResourceServiceTest, GenericLoaderAnswersOnceWithTheLoaderOrAFaultNamingTheAddress) {
    auto service = Mapped(std::make_shared<GenericResourceLoaderService>());
    Answers loaded, unreachable;
    // Relies on nothing listening on this port, so that the connection itself fails, unlike a
    // missing file on the running server.
    const std::string nowhere = "http://127.0.0.1:1/data.txt";
    service->LoadRemote(server.Url("data/remote.txt"), loaded.responder);
    service->LoadRemote(nowhere, unreachable.responder);
    ASSERT_TRUE(RunUntil([&] { return loaded.count() && unreachable.count(); }));
    // Leaves time for a second answer to turn up, which the size checks below would catch.
    Frames(5);

    ASSERT_EQ(loaded.results.size(), 1u);
    EXPECT_TRUE(loaded.faults.empty());
    EXPECT_EQ(TextOf(loaded.results[0]), "from the server");
    ASSERT_EQ(unreachable.faults.size(), 1u);
    EXPECT_EQ(FaultOf(unreachable.faults[0])->Reason, "FailedToLoadResource");
    EXPECT_EQ(FaultOf(unreachable.faults[0])->Source, nowhere);
}

TEST_F(ResourceServiceTest, AnswerComesOneFrameAfterTheLoaderIsDone) {
    auto service = Mapped(std::make_shared<GenericResourceLoaderService>());
    Answers answers;
    service->LoadLocal("data/local.txt", answers.responder);
    int frames = 0;
    // The predicate counts its own calls, so frames is the number of checks made until the answer
    // was there.
    ASSERT_TRUE(RunUntil([&] { return ++frames, answers.count() > 0; }));
    // Frame 1 sends the file request, a later frame completes it, the next answers.
    EXPECT_GE(frames, 3);
    EXPECT_EQ(TextOf(answers.results.at(0)), "from the content folder");
}

TEST_F(ResourceServiceTest, DestroyedServiceNeverAnswers) {
    auto service = Mapped(std::make_shared<GenericResourceLoaderService>());
    Answers answers;
    service->LoadLocal("data/local.txt", answers.responder);
    // Drops the last owner, because the context does not keep the service. The responder is still
    // alive, so the silence comes from the service being gone.
    service.reset();
    Frames(30);
    EXPECT_EQ(answers.count(), 0u);
}

TEST_F(ResourceServiceTest, CoLocatedFallsBackToTheLocalCopyOfTheSamePath) {
    auto service = Mapped(std::make_shared<CoLocatedResourceService>());
    // Must be set before Load: it turns the full address into "data/remote.txt", the path then
    // looked up in the content folder.
    service->ApplicationConfigModel = std::make_shared<BaseStripper>(server.Url(""));
    Answers fallback, neither;
    // Removing the served copy makes the remote attempt fail and leaves the content copy to
    // answer.
    fs::remove(served / "data/remote.txt");
    service->Load(server.Url("data/remote.txt"), fallback.responder);
    service->Load(server.Url("data/absent.txt"), neither.responder);
    ASSERT_TRUE(RunUntil([&] { return fallback.count() && neither.count(); }));

    ASSERT_EQ(fallback.results.size(), 1u);
    EXPECT_EQ(TextOf(fallback.results[0]), "local copy");
    ASSERT_EQ(neither.faults.size(), 1u);
    // The local attempt is the last to fail, so the fault names the stripped path and not the
    // address that was asked for.
    EXPECT_EQ(FaultOf(neither.faults[0])->Source, "data/absent.txt");
}

TEST_F(ResourceServiceTest, MultipleLoadsInTurnAndStopsAtTheFirstFailure) {
    auto service = Mapped(std::make_shared<TextFiles>());
    Answers all, stopped, empty;
    service->Load(std::vector<std::string>{server.Url("data/remote.txt"), server.Url("data/second.txt")},
                  all.responder);
    ASSERT_TRUE(RunUntil([&] { return all.count() > 0; }));
    ASSERT_EQ(all.results.size(), 1u);
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(all.results[0]),
              (std::vector<std::string>{"from the server", "second"}));

    const int before = server.requests();
    service->Load(std::vector<std::string>{server.Url("data/remote.txt"), server.Url("data/gone.txt"),
                                           server.Url("data/second.txt")},
                  stopped.responder);
    ASSERT_TRUE(RunUntil([&] { return stopped.count() > 0; }));
    // Extra frames give a wrongly continued list time to request its third file or to answer
    // again.
    Frames(10);
    EXPECT_EQ(stopped.faults.size(), 1u);
    EXPECT_TRUE(stopped.results.empty());
    EXPECT_EQ(server.requests() - before, 2); // the third is never asked for

    service->Load(std::vector<std::string>{}, empty.responder);
    // Checked without running a frame: an empty list is answered inside Load, with an empty
    // result.
    ASSERT_EQ(empty.results.size(), 1u);
    EXPECT_TRUE(std::any_cast<std::vector<std::string>>(empty.results[0]).empty());
}

} // namespace
} // namespace frameworktest
