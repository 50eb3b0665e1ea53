/*
 * Keeps the reported figures and derives the connection flag from the age of the last data. The
 * flag is stored, so it changes only when a setter or TestConnection runs.
 */
#include "shell/stats/StatsModel.h"

#include "engine/core/Time.h"

namespace Korvane {

float StatsModel::Now() const {
    return engine::Time::time();
}

void StatsModel::SetCountFrame(int value) {
    Change(_countFrame, value, OnCountFrameChanged);
}

void StatsModel::SetEstimateFps(float value) {
    Change(_estimateFps, value, OnEstimateFpsChanged);
}

void StatsModel::SetCountData(int value) {
    Change(_countData, value, OnCountDataChanged);
}

void StatsModel::SetLastDataTime(float value) {
    Change(_lastDataTime, value, OnLastDataTimeChanged);
}

void StatsModel::SetHasActiveDataConnection(bool value) {
    Change(_hasActiveDataConnection, value, OnHasActiveDataConnectionChanged);
}

void StatsModel::TestHasData(int count) {
    if (count > 0) SetLastDataTime(Now());
}

bool StatsModel::TestConnection() {
    // With last data at 100 s, a test at 129 s gives true and one at 130 s false.
    SetHasActiveDataConnection(HasRecentData());
    return _hasActiveDataConnection;
}

} // namespace Korvane
