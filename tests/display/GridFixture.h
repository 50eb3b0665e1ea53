// A data grid on a headless canvas of a page context, and the row builders of a race page with the
// columns of the grids shown on: what the grid tests and the grid benchmark drive.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/grid/DataCell.h"
#include "display/grid/DataGrid.h"
#include "display/grid/DataGridConfigurationExtensions.h"
#include "display/grid/GridConfigurations.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Display.h"
#include "framework/Framework.h"
#include "model/DriverDataModel.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/DriverDataCommandRequest.h"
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
};

// A grid filling a canvas of the given size under a page context, with the viewport the width
// filters judge.
class GridScene {
public:
    GridScene(frameworktest::FrameworkTest& test, engine::GameObject& context, int width, int height, float scale = 1) {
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
        Quillory::Sprigo::UI::Builder::Built root(canvasObject);
        auto& grid = root.Child("Grid", Quillory::Sprigo::UI::Builder::Anchor::Fill).Add<Display::DataGrid>();
        grid.ColumnFilterContext = filters;
        grid_ = engine::Ref<Display::DataGrid>(&grid);
    }

    Display::DataGrid& Grid() const { return *grid_.Get(); }

    // The text of column `column` of the configuration in that row; "(none)" without such a cell.
    static std::string Text(const Display::Row& row, const Display::ColumnConfiguration* column) {
        for (auto* cell : row.Container()->Cells())
            if (cell->ColumnId() == column)
                if (auto* data = dynamic_cast<Display::DataCell*>(cell)) return data->Shown();
        return "(none)";
    }

    std::shared_ptr<Display::FilterContext> filters;

private:
    engine::Ref<Display::DataGrid> grid_;
};

} // namespace gridtest
