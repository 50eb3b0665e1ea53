// The data-connection page's controller: progress messages write the page's model (size announced once,
// progress every time) and show the loading page; an error shows the error page; a year image that
// cannot be fetched is logged with its address.
#include "framework/ContextTestSupport.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "startpages/dataconnection/DataConnectionContext.h"

using namespace frameworktest;
using namespace Korvane;
using Messaging::SendUsing;

namespace {

// The page under test sits below a root context that supplies the session model and the resource
// loader.
class DataConnectionTest : public FrameworkTest {
protected:
    DataConnectionContext& Page() {
        root = &MakeContext("Application", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<SessionModel>(session);
                t.MapPrototype<Framework::Services::Resource::GenericResourceLoaderService>();
            };
        });
        // One frame runs after the root is made and another after the page is added, so each
        // context has had a frame before it is used.
        Frames(1);
        auto& page = engine::GameObject::Create("DataConnection", &root->gameObject()).AddComponent<DataConnectionContext>();
        Frames(1);
        return page;
    }
    // Gives null when the page has no such dependency or holds it as something other than a
    // singleton, since dynamic_cast of a null pointer is null. The static cast checks nothing at
    // run time and rests on the lookup by the same type.
    std::shared_ptr<DataConnectionViewModel> Model(DataConnectionContext& page) {
        auto* dependency = dynamic_cast<const Contexts::SingletonDependency*>(
            page.GetDependency(typeid(DataConnectionViewModel)));
        return dependency ? std::static_pointer_cast<DataConnectionViewModel>(dependency->Instance().Shared) : nullptr;
    }

    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    TestContext* root = nullptr;
};

} // namespace

TEST_F(DataConnectionTest, ProgressAndErrorsReachThePagesOwnModel) {
    // Set before the page is made, so the address is already in the session model when the page
    // starts.
    session->YearImageUrl = "http://127.0.0.1:1/years/2026.png";
    auto& page = Page();
    auto model = Model(page);
    ASSERT_TRUE(model);
    int sizes = 0, progresses = 0;
    std::vector<DataConnectionViewModel::Page> pages;
    // Listening starts after the page is built, so the counters hold only what happens from here
    // on.
    model->TotalDownloadSizeChanged.AddListener([&](int32_t) { ++sizes; });
    model->OnAssetProgressChanged.AddListener([&](float) { ++progresses; });
    model->OnCurrentPageChanged.AddListener([&](DataConnectionViewModel::Page p) { pages.push_back(p); });
    for (int i = 0; i < 2; ++i)
        SendUsing(ProgressDataConnectionMessage::InstanceOf()->SetTotalDownloadSize(1572864)->SetProgress(0.5f)->SetMessage(
                      "Downloading"),
                  page.GetMessageDispatcher());
    EXPECT_EQ(sizes, 1) << "the same size twice is announced once";
    EXPECT_EQ(progresses, 2) << "the same progress twice is announced twice";
    EXPECT_EQ(model->AssetJob(), "Downloading");
    SendUsing(ErrorDataConnectionMessage::InstanceOf()->SetMessage("refused"), page.GetMessageDispatcher());
    EXPECT_EQ(model->ErrorMessage(), "refused");
    // Both progress messages announce Loading, although the page did not change between them.
    EXPECT_EQ(pages, (std::vector<DataConnectionViewModel::Page>{DataConnectionViewModel::Page::Loading,
                                                                 DataConnectionViewModel::Page::Loading,
                                                                 DataConnectionViewModel::Page::Error}));
    // The failed fetch is reported some time later, so the test runs on until the line appears.
    // The wait matches only the start of the text; the next check wants the full address, exactly
    // once.
    ASSERT_TRUE(RunUntil([&] { return CountLogged(engine::LogType::Error, "Failed to download year image from") > 0; }));
    EXPECT_EQ(CountLogged(engine::LogType::Error, "Failed to download year image from http://127.0.0.1:1/years/2026.png."), 1);
}
