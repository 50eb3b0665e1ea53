/*
 * Checks the localisation model, the command that switches its locale, the controller in front of
 * it and the shipped bundle files. The model tests build bundles and fallback chains in memory,
 * set them on a model and read texts or locale codes back. The command test maps one model as a
 * singleton in a context, so the request sent there and the listener in the test work on the same
 * object. The last test reads the JSON files under the streaming assets and compares their keys
 * across the locales.
 */
#include "engine/json/Json.h"
#include "engine/platform/Application.h"
#include "framework/ContextTestSupport.h"
#include "ui/localisation/LocalisationCommands.h"
#include "ui/localisation/LocalisationController.h"
#include "ui/localisation/LocalisationModel.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace frameworktest;
using namespace Quillory::Sprigo::Localisation;

// Name and items are taken by value and moved in, so a test can write them inline as braces. Every
// call makes a new bundle, which lets one test hold several with the same locale and name.
std::shared_ptr<ResourceBundle> Bundle(LocaleCode locale, std::string name, std::vector<ResourceItem> items) {
    auto bundle = std::make_shared<ResourceBundle>();
    bundle->Locale = locale;
    bundle->BundleName = std::move(name);
    bundle->Content = std::move(items);
    return bundle;
}

// The fallbacks are the locales to try after the chain's own one; the en_GB chain below lists en
// there.
std::shared_ptr<LocaleChain> Chain(LocaleCode locale, std::string language,
                                   std::vector<LocaleCode> fallbacks) {
    auto chain = std::make_shared<LocaleChain>();
    chain->Locale = locale;
    chain->SystemLanguage = std::move(language);
    chain->Chain = std::move(fallbacks);
    return chain;
}

LocalisationModel::ChainList Chains(std::vector<std::shared_ptr<LocaleChain>> chains) {
    return std::make_shared<std::vector<std::shared_ptr<LocaleChain>>>(std::move(chains));
}

// Key A exists only in en, so en_GB falls back to "a". Key B exists in both and the regional "bb"
// wins. The second en_GB bundle of the same name adds nothing, since the first one loaded for a
// locale and name counts. The German bundle is loaded too, but de is not in the chain.
TEST(LocalisationModelTest, RegionalBundleMergesOverItsLanguage) {
    LocalisationModel model;
    model.Chains = Chains({Chain(LocaleCode::en_GB, "", {LocaleCode::en})});
    model.LoadedResourceBundles = std::make_shared<std::vector<std::shared_ptr<ResourceBundle>>>(
        std::vector<std::shared_ptr<ResourceBundle>>{
            Bundle(LocaleCode::en, "Components", {{"A", "a"}, {"B", "b"}}),
            Bundle(LocaleCode::en_GB, "Components", {{"B", "bb"}}),
            Bundle(LocaleCode::en_GB, "Components", {{"B", "ignored duplicate"}}),
            Bundle(LocaleCode::en, "Application", {{"Title", "Timing"}}),
            Bundle(LocaleCode::de, "Components", {{"A", "nicht in der Kette"}}),
        });
    EXPECT_EQ(model.LocaliseString("A", "Components"), ""); // nothing before a locale is set
    int changes = 0;
    model.OnLocaleChanged.AddListener([&] { ++changes; });
    model.SetCurrent(LocaleCode::en_GB);
    // Setting the locale that is already current must not raise the event again, so two calls
    // leave the counter at 1.
    model.SetCurrent(LocaleCode::en_GB);
    EXPECT_EQ(changes, 1);

    struct Case {
        const char *key, *bundle, *text;
    };
    // Keys are matched with their case, so "a" does not find the entry "A". An unknown key or
    // bundle is a plain miss here and raises nothing.
    for (Case c : {Case{"A", "Components", "a"}, Case{"B", "Components", "bb"}, Case{"Title", "", "Timing"},
                   Case{"Missing", "Components", ""}, Case{"A", "Nowhere", ""}, Case{"", "Components", ""},
                   Case{"a", "Components", ""}}) {
        EXPECT_EQ(model.LocaliseString(c.key, c.bundle), c.text) << c.key << " in " << c.bundle;
    }
}

TEST(LocalisationModelTest, DeviceLanguageChoosesTheLocale) {
    LocalisationModel model;
    // Before there are any chains the answer is already en, so a caller gets a usable locale
    // however early it asks.
    EXPECT_EQ(model.GetLocaleCodeBySystemLanguage(engine::SystemLanguage::German), LocaleCode::en);
    auto chains =
        Chains({Chain(LocaleCode::en, "English", {}), Chain(LocaleCode::es, "Spanish", {LocaleCode::en}),
                Chain(LocaleCode::de, "German", {LocaleCode::en})});
    // The same list serves as the chains and as the available locales. French has no chain in it
    // and so ends at en, like German did before the list was set.
    model.Chains = chains;
    model.SetAvailable(chains);
    for (auto [language, locale] : std::vector<std::pair<engine::SystemLanguage, LocaleCode>>{
             {engine::SystemLanguage::German, LocaleCode::de},
             {engine::SystemLanguage::Spanish, LocaleCode::es},
             {engine::SystemLanguage::English, LocaleCode::en},
             {engine::SystemLanguage::French, LocaleCode::en}}) {
        EXPECT_EQ(model.GetLocaleCodeBySystemLanguage(language), locale) << engine::ToString(language);
    }
}

// Two registrations less one leave a count of 1. Dropping a bundle that was not registered must
// neither add an entry nor leave a negative count, which is why the whole map is compared and not
// one value.
TEST(LocalisationModelTest, BundleUseIsCounted) {
    LocalisationModel model;
    model.RegisterResourceBundleUse("Components");
    model.RegisterResourceBundleUse("Components");
    model.UnRegisterResourceBundleUse("Components");
    model.UnRegisterResourceBundleUse("Never");
    EXPECT_EQ(model.ResourceBundleRegistrations(), (std::map<std::string, int>{{"Components", 1}}));
}

class LocalisationCommandTest : public FrameworkTest {};

TEST_F(LocalisationCommandTest, ChangeLocaleRaisesOnLocaleChangedOnce) {
    auto model = std::make_shared<LocalisationModel>();
    auto& context = MakeContext("Application", nullptr, [&](TestContext& c) {
        // The model made above is mapped itself, not a new one, so the listener added below sees
        // what the command does.
        c.singletons = [&](TestContext& t) { t.MapSingleton<LocalisationModel>(model); };
        c.commands = [](TestContext& t) { t.MapCommand<ChangeLocaleCommandRequest, ChangeLocaleCommand>(); };
    });
    Frames(1);
    int changes = 0, results = 0;
    model->OnLocaleChanged.AddListener([&] { ++changes; });
    // Both rounds ask for the same locale. The second request still has to succeed, but it changes
    // nothing, so there are two good results and one change.
    for (int i = 0; i < 2; ++i) {
        auto request = ChangeLocaleCommandRequest::InstanceOf()->SetLocaleCode(LocaleCode::es);
        // Success() adds 1 for each good reply. No frame is stepped between sending and the
        // expectations, so both replies must arrive while SendUsing runs.
        request->SetResponder([&](const CommandResponsePtr& r) { results += r->Success(); }, nullptr);
        SendUsing(request, context.GetMessageDispatcher());
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(results, 2);
    EXPECT_EQ(model->Current(), LocaleCode::es);
}

// Without a model the key itself is returned, so something readable can be shown, and one error
// line is logged. Once a model is set, a key it cannot resolve no longer comes back as its own
// text.
TEST(LocalisationControllerTest, WithoutAModelTheKeyComesBackWithAnErrorLine) {
    testsupport::LogCapture log;
    LocalisationController controller;
    EXPECT_EQ(controller.LocaliseString("Components.X", "Components"), "Components.X");
    EXPECT_EQ(log.Count(engine::LogType::Error, "LocaliseString() called before LocalisationModel set"), 1);
    controller.LocalisationModel = std::make_shared<LocalisationModel>();
    EXPECT_EQ(controller.LocaliseString("", "Components"), "");
    EXPECT_EQ(controller.LocaliseString("Components.X", "Components"), "");
}

// The shipped bundles: every key the code uses, and every key of English, exists in all three locales.
std::map<std::string, std::set<std::string>> Keys(const std::string& locale) {
    std::map<std::string, std::set<std::string>> keys;
    const auto folder =
        std::filesystem::path(engine::Application::streamingAssetsPath()) / "localisation" / locale;
    // Each entry of the folder is read and parsed as a bundle, so nothing but bundle files belongs
    // there. Subfolders are not descended into.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // The object is held by value, so it does not depend on the parse result, a temporary that
        // is gone after this statement.
        const auto bundle = engine::json::Parse(text.str()).as_object();
        for (const auto& item : bundle.at("Content").as_array()) {
            // An empty text counts as a failure as well. EXPECT only records it, so the remaining
            // keys are still collected, and unlike ASSERT it may be used in a function that
            // returns a value.
            EXPECT_FALSE(item.at("Value").as_string().empty())
                << file.path() << " " << item.at("Name").as_string();
            // Files that share a BundleName are merged into one set, and a key given twice counts
            // once.
            keys[std::string(bundle.at("BundleName").as_string())].insert(
                std::string(item.at("Name").as_string()));
        }
    }
    return keys;
}

TEST(LocalisationContentTest, EveryKeyExistsInEveryLocale) {
    const auto english = Keys("en");
    const std::map<std::string, std::vector<std::string>> used{
        {"Components", {"Components.SessionInfo.Race.Lap.Value"}},
        {"Application",
         {"Error.Generic.Title", "Error.Generic.Message", "Application.Viewport.Auto",
          "Application.Viewport.Phone", "Application.Viewport.Tablet", "Application.Viewport.LargeTablet"}},
    };
    // count() comes before at(), so a bundle missing from English fails the expectation with its
    // name instead of throwing.
    for (const auto& [bundle, keys] : used)
        for (const auto& key : keys)
            EXPECT_TRUE(english.count(bundle) && english.at(bundle).count(key)) << bundle << " " << key;
    // The maps are compared whole, so a key that only es or de has fails just like one they lack.
    for (const char* locale : {"es", "de"})
        EXPECT_EQ(Keys(locale), english) << locale;
}

} // namespace
