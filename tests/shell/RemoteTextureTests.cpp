// Remote textures: an empty address, one download for every spelling of an address, a failure status
// that is not cached, and a cache whose first entry stays.
#include "ResourceTestSupport.h"
#include "engine/render/Texture.h"
#include "shell/resources/RemoteTextureController.h"
#include "tests/support/LocalHttpServer.h"

using namespace Korvane;

namespace {

struct TextureAnswer {
    std::shared_ptr<engine::Texture> texture;
    std::optional<std::any> fault;
    bool answered() const { return texture || fault; }
    std::shared_ptr<RemoteTextureController::TextureResponder> responder() {
        return RemoteTextureController::TextureResponder::InstanceOf(
            [this](const std::shared_ptr<engine::Texture>& t) { texture = t; },
            [this](const std::any& reason) { fault = reason; });
    }
};

class RemoteTextureTest : public shelltest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        CopyShipped("drivers/IVOKAR01.png", "images/a.png");
        server = std::make_unique<testsupport::LocalHttpServer>(Scratch());
    }
    void TearDown() override {
        server.reset();
        ResourceTest::TearDown();
    }
    TextureAnswer Get(const std::string& url) {
        TextureAnswer answer;
        textures->GetTexture(url, answer.responder());
        EXPECT_TRUE(RunUntil([&] { return answer.answered(); })) << url;
        return answer;
    }

    std::unique_ptr<testsupport::LocalHttpServer> server;
    std::shared_ptr<RemoteTextureController> textures = std::make_shared<RemoteTextureController>();
};

} // namespace

TEST_F(RemoteTextureTest, OneDownloadForEverySpellingOfAnAddress) {
    const auto first = Get(server->Url("images/a.png"));
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(server->requests(), 1);
    std::string other = server->Url("images/../images/a.png");
    other.replace(0, 4, "HTTP");
    TextureAnswer again;
    textures->GetTexture(other, again.responder());
    EXPECT_EQ(again.texture, first.texture) << "answered at once, inside the call";
    EXPECT_EQ(server->requests(), 1);
}

TEST_F(RemoteTextureTest, AnEmptyAddressAndAFailureStatusAreNotCached) {
    TextureAnswer empty;
    textures->GetTexture("", empty.responder());
    ASSERT_TRUE(empty.fault.has_value());
    EXPECT_FALSE(empty.fault->has_value()) << "an empty address faults with none";

    const auto missing = Get(server->Url("images/none.png"));
    ASSERT_TRUE(missing.fault.has_value());
    EXPECT_EQ(std::any_cast<int>(*missing.fault), 404);
    Get(server->Url("images/none.png"));
    EXPECT_EQ(server->requests(), 2) << "a failure is not cached";
}

TEST(RemoteTextureCache, TheFirstTextureOfAKeyStays) {
    RemoteTextureInMemoryCacheModel cache;
    auto first = engine::Texture::Create(1, 1);
    cache.AddTexture("k", first);
    cache.AddTexture("k", engine::Texture::Create(1, 1));
    EXPECT_EQ(cache.TryGetTexture("k"), first);
    EXPECT_EQ(cache.TryGetTexture("other"), nullptr);
}
