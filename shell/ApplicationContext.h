// The root context of the scene "Application": maps every application-wide singleton and
// request-to-command pair, and 0.1 s after it begins sends the start message with the configuration.
// Its object survives every later scene load.
#pragma once

#include "framework/Framework.h"
#include "framework/contexts/Context.h"
#include "shell/common/ApplicationConfigData.h"

#include <memory>

namespace Korvane {

class ApplicationContext : public Contexts::Context {
public:
    // The catalogue key of the configuration used when none was set on the scene.
    static constexpr const char* ConfigurationKey = "ApplicationConfig";

    Context& MapSingletons() override;
    Context& MapPrototypes() override;
    Context& MapCommands() override;
    void Begin() override;

    // Found by type in the context's pool (nullptr when not mapped).
    template <class T> std::shared_ptr<T> Get() const;

    std::shared_ptr<ApplicationConfigData> Configuration;

private:
    engine::Routine StartUp();

    bool init = false;
};

template <class T> std::shared_ptr<T> ApplicationContext::Get() const {
    const auto* dependency = GetDependency(typeid(T));
    const auto* singleton = dynamic_cast<const Contexts::SingletonDependency*>(dependency);
    if (!singleton) return nullptr;
    return std::shared_ptr<T>(singleton->Instance().Shared, static_cast<T*>(singleton->Instance().View));
}

} // namespace Korvane
