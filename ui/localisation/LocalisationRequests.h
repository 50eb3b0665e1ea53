// The requests of the localisation start-up and of a locale change.
#pragma once

#include "engine/assets/Asset.h"
#include "framework/commands/CommandRequest.h"
#include "ui/localisation/LocaleCode.h"

#include <memory>
#include <vector>

namespace Quillory::Sprigo::Localisation {

using Velloch::Framework::Commands::CommandRequest;
using Velloch::Framework::Commands::RequestOf;

class InitLocalisationCommandRequest : public RequestOf<InitLocalisationCommandRequest> {};

// Holds the asset list by shared pointer, so the assets stay alive at least as long as the request
// does.
class PopulateLocalisationCommandRequest : public RequestOf<PopulateLocalisationCommandRequest> {
public:
    using AssetList = std::vector<std::shared_ptr<engine::Asset>>;
    // Takes the list by value and moves it on, so a caller can move its own list in.
    auto SetAssets(AssetList value) { return Set(Assets, std::move(value)); }

    AssetList Assets;
};

class SelectInitialLocaleCommandRequest : public RequestOf<SelectInitialLocaleCommandRequest> {};

class ChangeLocaleCommandRequest : public RequestOf<ChangeLocaleCommandRequest> {
public:
    // Inside this class LocaleCode names the field, so the enum has to be written with its
    // namespace.
    auto SetLocaleCode(Localisation::LocaleCode value) { return Set(LocaleCode, value); }

    // Stays NA until SetLocaleCode is called.
    Localisation::LocaleCode LocaleCode = Localisation::LocaleCode::NA;
};

} // namespace Quillory::Sprigo::Localisation
