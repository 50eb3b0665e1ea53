// Remote textures: an empty address, one download for every spelling of an address, a failure status
// that is not cached, other schemes, oversized and undecodable answers as faults, and a cache whose
// first entry stays.
#include "ResourceTestSupport.h"
#include "engine/render/Texture.h"
#include "shell/resources/RemoteTextureController.h"
#include "tests/support/LocalHttpServer.h"

using namespace Korvane;

namespace {

// Collects one answer. The outer optional says whether a fault came, and the value inside may
// itself be empty, so a fault without a reason still differs from no answer yet.
struct TextureAnswer {
    std::shared_ptr<engine::Texture> texture;
    std::optional<std::any> fault;
    bool answered() const { return texture || fault; }
    // Both functions write through this object's address, so it must stay where it is until the
    // answer has come.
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
        // The picture lies in the served folder before the server starts.
        CopyShipped("drivers/IVOKAR01.png", "images/a.png");
        server = std::make_unique<testsupport::LocalHttpServer>(Scratch());
    }
    void TearDown() override {
        // The server reads from the scratch folder, so it is stopped before the base tears its
        // part down.
        server.reset();
        ResourceTest::TearDown();
    }
    // Runs until a texture or a fault arrives, so callers can inspect the result straight away.
    TextureAnswer Get(const std::string& url) {
        TextureAnswer answer;
        textures->GetTexture(url, answer.responder());
        EXPECT_TRUE(RunUntil([&] { return answer.answered(); })) << url;
        return answer;
    }

    std::unique_ptr<testsupport::LocalHttpServer> server;
    // Googletest builds a new fixture for each test, so controllers are not shared between tests.
    std::shared_ptr<RemoteTextureController> textures = std::make_shared<RemoteTextureController>();
};

} // namespace

TEST_F(RemoteTextureTest, OneDownloadForEverySpellingOfAnAddress) {
    const auto first = Get(server->Url("images/a.png"));
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(server->requests(), 1);
    // The other spelling differs in two ways, a detour through the parent folder and a scheme in
    // capitals. Both must reduce to the same cache key, or the server would count a second
    // request.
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
    // The first check saw that a fault came; this one sees that it holds no value.
    EXPECT_FALSE(empty.fault->has_value()) << "an empty address faults with none";

    const auto missing = Get(server->Url("images/none.png"));
    ASSERT_TRUE(missing.fault.has_value());
    // For a refused download the fault is the status number as an int; the cast throws if it holds
    // another type.
    EXPECT_EQ(std::any_cast<int>(*missing.fault), 404);
    Get(server->Url("images/none.png"));
    EXPECT_EQ(server->requests(), 2) << "a failure is not cached";
}

TEST(RemoteTextureCache, TheFirstTextureOfAKeyStays) {
    RemoteTextureInMemoryCacheModel cache;
    auto first = engine::Texture::Create(1, 1);
    cache.AddTexture("k", first);
    // A different texture under the same key is dropped, so holders of the first keep sharing it
    // with later callers.
    cache.AddTexture("k", engine::Texture::Create(1, 1));
    EXPECT_EQ(cache.TryGetTexture("k"), first);
    EXPECT_EQ(cache.TryGetTexture("other"), nullptr);
}

TEST_F(RemoteTextureTest, OtherSchemesOversizedAndUndecodableAnswersAreFaultsNamingTheAddress) {
    WriteFile("images/not-an-image.png", "plain text, not a picture");
    // One byte over the limit is the smallest body that must be refused.
    WriteFile("images/huge.png", std::string(RemoteTextureController::MaxImageBytes + 1, 'x'));
    struct Case {
        const char* name;
        std::string url;
        std::string faultText; // in a text fault; empty: the fault carries no text
        int requests;          // made to the server by this case
    } cases[] = {
        {"file address refused unasked", "file:///etc/hostname", "", 0},
        {"an undecodable body", server->Url("images/not-an-image.png"), "not an image: " + server->Url("images/not-an-image.png"), 1},
        {"over the size cap", server->Url("images/huge.png"), "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server, so its count is compared with the value before the request.
        // The file address must leave it unchanged.
        const int before = server->requests();
        const auto answer = Get(c.url);
        ASSERT_TRUE(answer.fault.has_value());
        EXPECT_FALSE(answer.texture);
        EXPECT_EQ(server->requests() - before, c.requests);
        if (!c.faultText.empty()) {
            // The type is asserted before the cast, so a fault of another kind ends as a failed
            // check rather than an exception.
            ASSERT_EQ(answer.fault->type(), typeid(std::string));
            EXPECT_EQ(std::any_cast<std::string>(*answer.fault), c.faultText);
        }
    }
}
