// Running statistics of the module: frames and feed updates in the last reported second, the estimated
// frame rate, when data last arrived (frame clock seconds) and whether the data connection counts as
// active (data within DATA_TIME_OUT seconds). Setters store a changed value and raise its event.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"

namespace Korvane {

class StatsModel : public Framework::Model {
public:
    static constexpr float DATA_TIME_OUT = 30;

    int CountFrame() const { return _countFrame; }
    float EstimateFps() const { return _estimateFps; }
    int CountData() const { return _countData; }
    float LastDataTime() const { return _lastDataTime; }
    bool HasActiveDataConnection() const { return _hasActiveDataConnection; }
    // The frame clock: seconds since the module started, at the start of the frame.
    float Now() const;
    float TimeSinceLastData() const { return Now() - _lastDataTime; }
    bool HasRecentData() const { return TimeSinceLastData() < DATA_TIME_OUT; }

    void SetCountFrame(int value);
    void SetEstimateFps(float value);
    void SetCountData(int value);
    void SetLastDataTime(float value);
    void SetHasActiveDataConnection(bool value);

    // With data in the report (count > 0), LastDataTime becomes Now.
    void TestHasData(int count);
    // HasActiveDataConnection = HasRecentData; returns it.
    bool TestConnection();

    engine::Event<int> OnCountFrameChanged;
    engine::Event<float> OnEstimateFpsChanged;
    engine::Event<int> OnCountDataChanged;
    engine::Event<float> OnLastDataTimeChanged;
    engine::Event<bool> OnHasActiveDataConnectionChanged;

private:
    int _countFrame = 0;
    float _estimateFps = 0;
    int _countData = 0;
    float _lastDataTime = 0;
    bool _hasActiveDataConnection = false;
};

} // namespace Korvane
