/*
 * Follows a localised component through its ties to the localisation controller and model of its
 * context. One fake writes bundle registrations to a journal as plus or minus the name, the other
 * supplies the locale event. Tests create a root with a context, put a label below it, step the
 * loop and compare the journal, the subscriber count and the commits. The fakes are statics of the
 * context class because AddComponent passes it no arguments, so SetUp has to fill them before a
 * context is created.
 */
#include "UtilsLogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "framework/Framework.h"
#include "framework/components/LocalisedBehaviour.h"
#include "framework/contexts/Context.h"
#include "framework/messages/MessageQueue.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Common::Localisation;
using Contexts::Context;

namespace localised_tests {

struct Uses : ILocalisationController {
    void RegisterResourceBundleUse(const std::string& name) override { journal.push_back("+" + name); }
    void UnRegisterResourceBundleUse(const std::string& name) override { journal.push_back("-" + name); }
    std::vector<std::string> journal;
};

struct Locale : ILocalisationModel {};

class LocalisationContext : public Context {
public:
    static inline std::shared_ptr<Uses> uses;
    static inline std::shared_ptr<Locale> locale;

    // Maps the instances held in the statics, so a test can inspect the very objects the label
    // works with.
    Context& MapSingletons() override {
        Context::MapSingletons();
        MapSingleton<Messaging::MessageQueue>();
        MapSingleton<ILocalisationController>(uses);
        MapSingleton<ILocalisationModel>(locale);
        return *this;
    }
};

class Label : public LocalisedBehaviour {
public:
    int commits = 0;

protected:
    void CommitProperties() override {
        ++commits;
        LocalisedBehaviour::CommitProperties();
    }
};

} // namespace localised_tests

using namespace localised_tests;

namespace {

class InvalidatingLocalisedTests : public UtilsLogCapture {
protected:
    void SetUp() override {
        UtilsLogCapture::SetUp();
        LocalisationContext::uses = std::make_shared<Uses>();
        LocalisationContext::locale = std::make_shared<Locale>();
    }
    // The loop is dropped first, while the statics still hold the fakes and the log capture is
    // still set up. It sits in an optional so that this can happen here and not when the fixture
    // is destroyed.
    void TearDown() override {
        loop.reset();
        LocalisationContext::uses.reset();
        LocalisationContext::locale.reset();
        UtilsLogCapture::TearDown();
    }
    Label& MakeLabel() {
        auto& root = engine::GameObject::Create("Root");
        // The context has to be on the root before the label is created, because the label begins
        // and registers its bundle through it.
        root.AddComponent<LocalisationContext>();
        Label& label = engine::GameObject::Create("Label", &root).AddComponent<Label>();
        // Lets the validation caused by creation pass, so that commits counts from zero only what
        // the test triggers.
        loop->Step(1.0 / 30);
        label.commits = 0;
        return label;
    }
    std::vector<std::string>& Journal() { return LocalisationContext::uses->journal; }

    std::optional<engine::PlayerLoop> loop{std::in_place, engine::PlayerLoop::Mode::Test};
};

} // namespace

TEST_F(InvalidatingLocalisedTests, BeginRegistersTheBundleAndLocaleChangesInvalidateOnce) {
    Label& label = MakeLabel();
    EXPECT_EQ(label.ResourceBundle(), "Application");
    EXPECT_EQ(Journal(), std::vector<std::string>{"+Application"});
    EXPECT_EQ(LocalisationContext::locale->OnLocaleChanged.Count(), 1u);

    LocalisationContext::locale->OnLocaleChanged.Invoke();
    loop->Step(1.0 / 30);
    EXPECT_EQ(label.commits, 1);
    for (std::size_t i = 0; i < log.lines.size(); ++i)
        EXPECT_NE(log.lines[i].type, engine::LogType::Error) << log.lines[i].text;
}

TEST_F(InvalidatingLocalisedTests, SettingTheSameBundleStillMovesItsUseAndInvalidates) {
    Label& label = MakeLabel();
    label.SetResourceBundle("Application");
    // Each call gives up the old use before it registers the new one, even when the name is
    // unchanged. The two calls share one frame and therefore one commit.
    label.SetResourceBundle("Timing");
    loop->Step(1.0 / 30);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"+Application", "-Application", "+Application",
                                                   "-Application", "+Timing"}));
    EXPECT_EQ(label.commits, 1);

    // Ending by hand gives back the last bundle and drops the subscription to the locale event.
    label.End();
    EXPECT_EQ(Journal().back(), "-Timing");
    EXPECT_EQ(LocalisationContext::locale->OnLocaleChanged.Count(), 0u);
}

TEST_F(InvalidatingLocalisedTests, WithoutAControllerTheBundleRegistrationLogsAnError) {
    auto& root = engine::GameObject::Create("Root");
    // A plain Context is used because it maps no controller. The error is logged during creation,
    // so no frame is stepped.
    root.AddComponent<Context>();
    engine::GameObject::Create("Label", &root).AddComponent<Label>();
    bool logged = false;
    for (const auto& line : log.lines)
        logged = logged || line.text ==
                               "Error registering resource bundle usage, either 'Main' doesn't have a "
                               "LocalisationController or a scene other than Main was run";
    EXPECT_TRUE(logged);
}
