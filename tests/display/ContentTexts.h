// The authored content the display tests read directly: a content file as a value, and the English
// texts of the legend, the components and the grid as a localisation controller.
#pragma once

#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "ui/localisation/LocalisationAssets.h"
#include "ui/localisation/LocalisationController.h"
#include "ui/localisation/LocalisationModel.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace displaytests {

template <class T> std::shared_ptr<T> ReadContent(const std::string& file) {
    std::ifstream in(std::filesystem::path(TIMING_CONTENT_DIR) / file);
    std::stringstream text;
    text << in.rdbuf();
    auto value = std::make_shared<T>();
    engine::json::FromJson(engine::json::Parse(text.str()), *value);
    return value;
}

inline std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> EnglishTexts() {
    namespace L = Quillory::Sprigo::Localisation;
    auto model = std::make_shared<L::LocalisationModel>();
    model->LoadedResourceBundles = std::make_shared<std::vector<std::shared_ptr<L::ResourceBundle>>>();
    for (const char* bundle : {"Legend", "Components", "Grid"})
        model->LoadedResourceBundles->push_back(ReadContent<L::ResourceBundle>(std::string("localisation/en/") + bundle + ".json"));
    model->SetCurrent(L::LocaleCode::en);
    auto controller = std::make_shared<L::LocalisationController>();
    controller->LocalisationModel = model;
    return controller;
}

} // namespace displaytests
