/*
 * Stands between callers and the injected model: each public method checks that the model is
 * there, logs an error if it is not, and otherwise passes the call on.
 */
#include "ui/localisation/LocalisationController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Quillory::Sprigo::Localisation {

std::string LocalisationController::LocaliseString(const std::string& key,
                                                   const std::string& resourceBundleName) const {
    if (!LocalisationModel) {
        LogMissingModel("LocaliseString");
        return key;
    }
    if (key.empty()) return key;
    // A key the model cannot find comes back as empty text here, not as the key.
    return LocalisationModel->LocaliseString(key, resourceBundleName);
}

void LocalisationController::RegisterResourceBundleUse(const std::string& resourceBundleName) {
    if (!LocalisationModel) return LogMissingModel("RegisterResourceBundleUse");
    LocalisationModel->RegisterResourceBundleUse(resourceBundleName);
}

void LocalisationController::UnRegisterResourceBundleUse(const std::string& resourceBundleName) {
    if (!LocalisationModel) return LogMissingModel("UnRegisterResourceBundleUse");
    LocalisationModel->UnRegisterResourceBundleUse(resourceBundleName);
}

void LocalisationController::LogMissingModel(const char* method) const {
    // The message is built first and then wrapped whole in a red colour tag, whose format takes
    // the text as argument 0 and the colour as argument 1.
    const std::string line =
        engine::Format("[{0}] {1}() called before LocalisationModel set. Race condition or missing Inject?",
                       ToString(), method);
    engine::Log::Error(engine::Format("<color={1}>{0}</color>", line, "red"));
}

} // namespace Quillory::Sprigo::Localisation
