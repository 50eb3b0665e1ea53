// A data grid on a headless canvas of a page context, and the row builders of a race page with the
// columns of the grids shown on: what the grid tests and the grid benchmark drive.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/grid/DataCell.h"
#include "display/grid/DataGrid.h"
#include "display/grid/SecondaryDataGrid.h"
#include "display/grid/DataGridConfigurationExtensions.h"
#include "display/grid/GridConfigurations.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Display.h"
#include "framework/Framework.h"
#include "model/DriverDataModel.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/DriverBattleCommand.h"
#include "model/commands/DriverDataCommandRequest.h"
#include "model/commands/PhysicalDriverDataCommand.h"
#include "tests/framework/ContextTestSupport.h"
#include "ui/builder/Built.h"

#include <string>
#include <vector>

namespace gridtest {

using namespace Korvane;

// The row builders of a race page with the columns of the named grids on.
struct RacePage {
    std::shared_ptr<Timing::DriverDataModel> model = std::make_shared<Timing::DriverDataModel>();
    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<PlaybackModel> clock = std::make_shared<PlaybackModel>();

    explicit RacePage(const std::vector<std::string>& grids) {
        session->SetSessionType(StreamFeeds::SessionType::Race);
        std::vector<Timing::ColumnName> names;
        for (const auto& grid : grids)
            for (auto name : Display::DataGridConfigurationExtensions::GetAllColumnNames(
                     Display::GridConfigurations::Get(grid).get()))
                names.push_back(name);
        model->RegisterActiveColumns(this, names);
    }

    Timing::RowListPtr Build(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        Timing::BuildRaceDriverDataCommand command;
        command.DriverDataModel = model;
        command.SessionModel = session;
        command.PlaybackModel = clock;
        auto request = Timing::TabularDriverDataCommandRequest::InstanceOf();
        request->SetKeyframe(snapshot)->SetDriverData2(model->DriverData2());
        request->SetResponder(
            [this](const auto& r) {
                model->SetDriverData2(std::static_pointer_cast<Timing::DriverDataCommandResponse>(r)->DriverData2);
            },
            {});
        command.SetPayload(request);
        static_cast<Commands::ICommand&>(command).Execute();
        return model->DriverData2();
    }

    // What the driver tracker adds to the rows: the cars' telemetry at the clock's time, then the
    // comparison of the selected drivers.
    void BuildTracker(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        Timing::PhysicalDriverDataCommand physical;
        physical.DriverDataModel = model;
        physical.PlaybackModel = clock;
        auto request = Timing::PhysicalDriverDataCommandRequest::InstanceOf();
        request->SetKeyframe(snapshot)->SetDriverData2(model->DriverData2());
        physical.SetPayload(request);
        static_cast<Commands::ICommand&>(physical).Execute();
        Timing::DataCompareCommand compare;
        compare.DriverDataModel = model;
        compare.SetPayload(Timing::DriverBattleCommandRequest::InstanceOf());
        static_cast<Commands::ICommand&>(compare).Execute();
    }
};

// A grid filling a canvas of the given size under a page context, with the viewport the width
// filters judge. An auto-sizing grid shares the screen's height among its rows (as beside a circuit
// map); with a second grid, the two share the screen, the second auto-sizing below the first.
class GridScene {
public:
    enum class Form { Plain, AutoSize, WithSecondary };

    GridScene(frameworktest::FrameworkTest& test, engine::GameObject& context, int width, int height, float scale = 1,
              Form form = Form::Plain) {
        (void)test;
        Display::RegisterDisplayAssetTypes();
        auto& canvasObject = engine::GameObject::Create("Canvas", &context);
        canvasObject.AddComponent<engine::Canvas>();
        auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        scaler.scaleFactor = scale;
        filters = std::make_shared<Display::FilterContext>();
        filters->ViewportConfigModel = std::make_shared<ViewportConfigModel>();
        auto viewport = std::make_shared<ViewportConfig>();
        viewport->ViewportWidth = static_cast<float>(width) / scale;
        viewport->ViewportHeight = static_cast<float>(height) / scale;
        filters->ViewportConfigModel->SetViewportConfig(viewport);
        using Quillory::Sprigo::UI::Builder::Anchor;
        Quillory::Sprigo::UI::Builder::Built root(canvasObject);
        const float half = static_cast<float>(height) / scale / 2;
        auto place = [&](const char* name, Quillory::Sprigo::UI::Builder::Margins margins) {
            return root.Child(name, Anchor::Fill, 0, margins);
        };
        Display::DataGrid* grid = nullptr;
        if (form == Form::AutoSize) {
            grid = &place("Grid", {}).Add<Display::AutoSizeDataGrid>();
        } else if (form == Form::WithSecondary) {
            grid = &place("Grid", {.bottom = half}).Add<Display::DataGrid>();
            auto& second = place("SecondaryGrid", {.top = half}).Add<Display::SecondaryDataGrid>();
            second.ColumnFilterContext = filters;
            secondary_ = engine::Ref<Display::DataGrid>(&second);
        } else {
            grid = &place("Grid", {}).Add<Display::DataGrid>();
        }
        grid->ColumnFilterContext = filters;
        grid_ = engine::Ref<Display::DataGrid>(grid);
    }

    Display::DataGrid& Grid() const { return *grid_.Get(); }
    // The second grid of a scene made with one.
    Display::DataGrid& Secondary() const { return *secondary_.Get(); }

    // The text of column `column` of the configuration in that row; "(none)" without such a cell.
    static std::string Text(const Display::Row& row, const Display::ColumnConfiguration* column) {
        for (auto* cell : row.Container()->Cells())
            if (cell->ColumnId() == column)
                if (auto* data = dynamic_cast<Display::DataCell*>(cell)) return data->Shown();
        return "(none)";
    }

    std::shared_ptr<Display::FilterContext> filters;

private:
    engine::Ref<Display::DataGrid> grid_, secondary_;
};

} // namespace gridtest
