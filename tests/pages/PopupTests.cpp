// The settings pop-up host: its body comes and goes with the show and hide messages, one at a time,
// and goes with the host.
#include "engine/core/GameObject.h"
#include "framework/ContextTestSupport.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "views/kit/PopupComponent.h"

namespace {

using namespace frameworktest;
using Korvane::Common::UI::Components::Common::PopupBodyComponent;
using Korvane::Common::UI::Components::Common::PopupComponent;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;

// An empty marker: counting these components under the host counts the bodies, whatever else the
// host creates.
struct Body : engine::Component {};

class PopupTest : public FrameworkTest {
protected:
    TestContext* context = nullptr;
    PopupTest() {
        context = &MakeContext("Page");
        PrototypeRegistry::Register("Test.PopupBody", [](engine::GameObject& o) { o.AddComponent<Body>(); });
        Frames(1);
    }
    // The registry is shared beyond this fixture, so the entry has to be removed or it would stay
    // registered for later tests.
    ~PopupTest() override { PrototypeRegistry::Unregister("Test.PopupBody"); }
    // Sends through the page's own dispatcher and runs a frame, so the effect of the message can
    // be checked as soon as this returns.
    template <class M> void Send() {
        Messaging::SendUsing(std::make_shared<M>(), context->GetMessageDispatcher());
        Frames(1);
    }
    static int Bodies(engine::GameObject& object) {
        return static_cast<int>(object.GetComponentsInChildren<Body>(true).size());
    }
};

} // namespace

TEST_F(PopupTest, TheBodyFollowsTheShowAndHideMessagesOneAtATime) {
    engine::GameObject& object = engine::GameObject::Create("Popup", &context->gameObject());
    auto& popup = object.AddComponent<PopupComponent>();
    popup.bodyPrototype = "Test.PopupBody";
    // The host needs its first frame before the messages start.
    Frames(1);
    // Per message: the bodies under the host afterwards.
    struct Step {
        bool show;
        int bodies;
    } steps[] = {{true, 1}, {true, 1}, {false, 0}, {false, 0}, {true, 1}};
    // The steps build on each other, so their order matters: a second show must not add a second
    // body, a second hide must do no harm, and a show after a hide must make a body again.
    for (const Step& step : steps) {
        if (step.show) {
            Send<Korvane::ShowSettingsScreenPopupMessage>();
        } else {
            Send<Korvane::HideSettingsScreenPopupMessage>();
        }
        EXPECT_EQ(Bodies(object), step.bodies) << (step.show ? "show" : "hide");
    }
    // The Ref does not keep the body alive; it turns false once the object is destroyed.
    // Destroying the host must therefore take the body with it at once, with no frame in between.
    engine::Ref<engine::GameObject> body = popup.BodyPrototypeInstance();
    ASSERT_TRUE(body);
    engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(body);
}

TEST_F(PopupTest, APopupBodyFillsItsContainerWhenItStarts) {
    engine::GameObject& object = engine::GameObject::Create("Body", &context->gameObject());
    engine::GameObject& container = engine::GameObject::Create("Container", &object);
    auto& body = object.AddComponent<PopupBodyComponent>();
    body.bodyPrototype = "Test.PopupBody";
    // Set before the first frame, because the body is created at the start and placed under the
    // container given by then.
    body.bodyContainer = &container;
    Frames(1);
    ASSERT_NE(body.BodyPrototypeInstance(), nullptr);
    EXPECT_EQ(body.BodyPrototypeInstance()->parent(), &container);
}
