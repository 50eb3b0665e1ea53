// The requests of the localisation start-up and of a locale change.
#pragma once

#include "engine/assets/Asset.h"
#include "framework/commands/CommandRequest.h"
#include "ui/localisation/LocaleCode.h"

#include <memory>
#include <vector>

namespace Quillory::Sprigo::Localisation {

using Velloch::Framework::Commands::CommandRequest;

class InitLocalisationCommandRequest : public CommandRequest {
public:
    static std::shared_ptr<InitLocalisationCommandRequest> InstanceOf() {
        return std::make_shared<InitLocalisationCommandRequest>();
    }
};

class PopulateLocalisationCommandRequest : public CommandRequest {
public:
    using AssetList = std::vector<std::shared_ptr<engine::Asset>>;
    static std::shared_ptr<PopulateLocalisationCommandRequest> InstanceOf() {
        return std::make_shared<PopulateLocalisationCommandRequest>();
    }
    std::shared_ptr<PopulateLocalisationCommandRequest> SetAssets(AssetList value) {
        if (value != Assets) Assets = std::move(value);
        return SharedFrom(this);
    }

    AssetList Assets;
};

class SelectInitialLocaleCommandRequest : public CommandRequest {
public:
    static std::shared_ptr<SelectInitialLocaleCommandRequest> InstanceOf() {
        return std::make_shared<SelectInitialLocaleCommandRequest>();
    }
};

class ChangeLocaleCommandRequest : public CommandRequest {
public:
    static std::shared_ptr<ChangeLocaleCommandRequest> InstanceOf() {
        return std::make_shared<ChangeLocaleCommandRequest>();
    }
    std::shared_ptr<ChangeLocaleCommandRequest> SetLocaleCode(Localisation::LocaleCode value) {
        LocaleCode = value;
        return SharedFrom(this);
    }

    Localisation::LocaleCode LocaleCode = Localisation::LocaleCode::NA;
};

} // namespace Quillory::Sprigo::Localisation
