// The localised view base: its bundle use is counted while it is begun, a locale change has it commit
// its texts again, and a missing bundle name only logs.
#include "framework/ContextTestSupport.h"
#include "framework/messages/MessageQueue.h"
#include "ui/component/UILocalisedComponent.h"
#include "ui/localisation/LocalisationController.h"
#include "ui/localisation/LocalisationModel.h"

namespace {

using namespace frameworktest;
using namespace Quillory::Sprigo;

// Checks that a localised view has its resource bundle counted in the model while it lives and
// that it commits again when the locale changes. The fixture builds a context with a queue, the
// model and the controller, and creates the caption below it. The tests read the counts from the
// model they share with that context.
class Caption : public UI::Component::UILocalisedComponent {
public:
    // The name is set during construction, so it is there before the component begins and
    // registers its bundle.
    explicit Caption(std::string bundle) { resourceBundle_ = std::move(bundle); }
    int commits = 0;

protected:
    void CommitProperties() override {
        ++commits;
        UILocalisedComponent::CommitProperties();
    }
};

class UILocalisedComponentTest : public FrameworkTest {
protected:
    std::shared_ptr<Localisation::LocalisationModel> model = std::make_shared<Localisation::LocalisationModel>();

    Caption& MakeCaption(std::string bundle) {
        auto& context = MakeContext("Application", nullptr, [&](TestContext& c) {
            c.singletons = [&](TestContext& t) {
                t.MapSingleton<MessageQueue>();
                t.MapSingleton<Localisation::LocalisationModel>(model);
                t.MapSingleton<Localisation::LocalisationController>();
            };
        });
        // The context gets a frame to itself before a caption is created below it.
        Frames(1);
        return engine::GameObject::Create("Caption", &context.gameObject()).AddComponent<Caption>(std::move(bundle));
    }
};

} // namespace

TEST_F(UILocalisedComponentTest, CountsItsBundleWhileBegunAndCommitsAgainOnALocaleChange) {
    Caption* caption = &MakeCaption("Components");
    Frames(1);
    EXPECT_EQ(model->ResourceBundleRegistrations().at("Components"), 1);
    // Drops the commits of the start, so the 1 below belongs to the locale change.
    caption->commits = 0;

    model->OnLocaleChanged.Invoke();
    Frames(1);
    EXPECT_EQ(caption->commits, 1);

    engine::Object::Destroy(caption->gameObject());
    Frames(1);
    // A removed entry and an entry of 0 both mean no use; the count is asked first because at
    // throws on a missing name.
    EXPECT_EQ(model->ResourceBundleRegistrations().count("Components") ? model->ResourceBundleRegistrations().at("Components") : 0, 0);
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(UILocalisedComponentTest, AnEmptyBundleNameLogsWhenBegunAndWhenEndedAndNeverRegisters) {
    Caption* caption = &MakeCaption("");
    Frames(1);
    const char* error = "Error registering resource bundle usage";
    const int whenBegun = CountLogged(engine::LogType::Error, error);
    EXPECT_GE(whenBegun, 1);
    engine::Object::Destroy(caption->gameObject());
    Frames(1);
    // The end of the caption must log once more, so the total has to pass the one taken after the
    // start.
    EXPECT_GT(CountLogged(engine::LogType::Error, error), whenBegun);
    for (const auto& [name, count] : model->ResourceBundleRegistrations())
        EXPECT_NE(name, "");
}
