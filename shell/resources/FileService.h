// Loads a list of file entries one after the other: a local entry by its File, any other from the asset
// server (AssetsURL followed by File). Answers with the entries that loaded, unchanged.
#pragma once

#include "framework/Framework.h"
#include "framework/services/resource/MultipleCoLocatedResourceService.h"
#include "shell/common/ApplicationConfigModel.h"
#include "shell/common/FileVO.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane {

template <class T>
class FileService : public Framework::Services::Resource::MultipleCoLocatedResourceService<T> {
    using Base = Framework::Services::Resource::MultipleCoLocatedResourceService<T>;

public:
    // None for a missing entry or an empty File.
    std::optional<std::string> PathOf(const FileVO* file) const {
        if (!file || file->File.empty()) return std::nullopt;
        if (file->Local) return file->File;
        const auto config = std::dynamic_pointer_cast<ApplicationConfigModel>(this->ApplicationConfigModel);
        const std::string assets = config && config->Data() ? config->Data()->AssetsURL() : std::string();
        return assets + file->File;
    }

protected:
    std::optional<std::string> GetNextAsset() override {
        Base::GetNextAsset();
        return PathOf(dynamic_cast<const FileVO*>(std::to_address(this->assetLoading)));
    }

    T SaveAsset(const typename Base::LoaderPtr&, const T& asset) override { return asset; }
};

} // namespace Korvane
