// A session page on a headless screen, as the application hosts it: the application's models (with
// the authored page layout chain), the page scene of a session type, snapshots sent through the
// application's dispatcher, and a look at the page's rows and grid.
#pragma once

#include "../model/SnapshotFixture.h"
#include "GridLines.h"
#include "engine/assets/Addressables.h"
#include "engine/json/JsonMapping.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "feed/streaming/OmbrixModel.h"
#include "framework/ContextTestSupport.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "pages/SessionPageScenes.h"
#include "pages/layout/ViewSwitcherComponent.h"
#include "playback/clock/PlaybackModel.h"
#include "shell/common/ApplicationConfigData.h"
#include "shell/resources/circuits/CircuitsDataModel.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "ui/localisation/LocalisationController.h"
#include "ui/localisation/LocalisationModel.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/look/Theme.h"

namespace pagetest {

using namespace frameworktest;

class PageTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Application::SetStreamingAssetsPath(TIMING_CONTENT_DIR);
        engine::Addressables::Reset();
        Quillory::Sprigo::UI::Look::Theme::SetCurrent(nullptr);
        configs->SetViewSwitcherConfig(AuthoredChain());
        root = &MakeContext("Application", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                using namespace Quillory::Sprigo::Localisation;
                t.MapSingleton<Korvane::SessionModel>(session);
                t.MapSingleton<Korvane::PlaybackModel>();
                t.MapSingleton<StreamFeeds::OmbrixModel>();
                t.MapSingleton<Korvane::CircuitsDataModel>();
                t.MapSingleton<Korvane::ViewportConfigModel>(configs);
                t.MapSingleton<LocalisationModel>();
                t.MapSingleton<Quillory::Common::Localisation::ILocalisationModel, LocalisationModel>();
                t.MapSingleton<LocalisationController>();
                t.MapSingleton<Quillory::Common::Localisation::ILocalisationController, LocalisationController>();
                if (extraSingletons) extraSingletons(t);
            };
        });
        root->gameObject().DontDestroyOnLoad(); // the application outlives its scenes, as in the app
        Frames(1);
        Korvane::SessionPageScenes::Register();
    }
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        for (const auto& name : Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Names())
            Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Unregister(name);
        FrameworkTest::TearDown();
    }

    static std::shared_ptr<Korvane::ViewSwitcherConfig> AuthoredChain() {
        const auto file = engine::Addressables::ContentFile("config/ApplicationConfig.json");
        return engine::json::FromJson<Korvane::ApplicationConfigData>(engine::Addressables::ParseContentFile(file))
            .ViewSwitcherConfig;
    }

    // Opens a headless screen of that size and density and loads the page of the session's type.
    void Open(const char* scene, int width = 1280, int height = 720, float dpi = 96) {
        display.reset();
        display = engine::Display::Open({.headless = true, .width = width, .height = height});
        engine::Screen::SetDpi(dpi);
        const std::string name = scene;
        session->SetSessionType(name.starts_with("Race")         ? StreamFeeds::SessionType::Race
                                : name.starts_with("Qualifying") ? StreamFeeds::SessionType::Qualifying
                                                                 : StreamFeeds::SessionType::Practice);
        const auto* before = Korvane::SessionPageScenes::Context();
        engine::SceneManager::LoadScene(scene);
        FramesUntil([&] { return Korvane::SessionPageScenes::Context() != before && Grid() != nullptr; });
        Frames(2); // the tab's show runs at the end of its crossfade
    }
    // Frames until the condition holds, at most `limit`; true when it held.
    template <class Condition> bool FramesUntil(Condition condition, int limit = 60) {
        for (int i = 0; i < limit && !condition(); ++i) Frames(1);
        return condition();
    }
    void Send(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(snapshot),
                  root->GetMessageDispatcher());
        Frames(1);
    }
    template <class T> static std::shared_ptr<T> PageSingleton() {
        auto* context = Korvane::SessionPageScenes::Context();
        auto* dependency = context ? dynamic_cast<const SingletonDependency*>(context->GetDependency(typeid(T))) : nullptr;
        return dependency ? std::static_pointer_cast<T>(dependency->Instance().Shared) : nullptr;
    }
    std::shared_ptr<Korvane::Timing::DriverDataModel> Model() const {
        return PageSingleton<Korvane::Timing::DriverDataModel>();
    }
    // The grid on show: the one of the page's visible tab.
    Korvane::Display::DataGrid* Grid() const {
        auto* context = Korvane::SessionPageScenes::Context();
        return context ? context->gameObject().GetComponentInChildren<Korvane::Display::DataGrid>() : nullptr;
    }
    Korvane::ViewSwitcherComponent* Switcher() const {
        auto* context = Korvane::SessionPageScenes::Context();
        return context ? context->gameObject().GetComponentInChildren<Korvane::ViewSwitcherComponent>() : nullptr;
    }
    // The model's car rows, in order.
    std::vector<std::shared_ptr<Korvane::Timing::DriverDataVO>> Cars() const {
        std::vector<std::shared_ptr<Korvane::Timing::DriverDataVO>> cars;
        if (!Model() || !Model()->DriverData2()) return cars;
        for (const auto& holder : *Model()->DriverData2())
            if (auto car = std::dynamic_pointer_cast<Korvane::Timing::DriverDataVO>(holder->Value())) cars.push_back(car);
        return cars;
    }

    // More of the application's singletons, mapped after the fixture's.
    std::function<void(TestContext&)> extraSingletons;
    std::shared_ptr<Korvane::SessionModel> session = std::make_shared<Korvane::SessionModel>();
    std::shared_ptr<Korvane::ViewportConfigModel> configs = std::make_shared<Korvane::ViewportConfigModel>();
    std::unique_ptr<engine::Display> display;
    TestContext* root = nullptr;
};

} // namespace pagetest
