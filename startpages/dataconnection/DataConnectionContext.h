// The data-connection page's context: its own view model, written by its controller.
#pragma once

#include "framework/Framework.h"
#include "framework/contexts/Context.h"
#include "shell/common/DataConnectionViewModel.h"
#include "startpages/dataconnection/DataConnectionViewController.h"

namespace Korvane {

class DataConnectionContext : public Contexts::Context {
public:
    Context& MapSingletons() override {
        Context::MapSingletons();
        MapSingleton<DataConnectionViewModel>();
        MapSingleton<DataConnectionViewController>();
        return *this;
    }
};

} // namespace Korvane
