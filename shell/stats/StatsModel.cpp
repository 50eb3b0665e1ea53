#include "shell/stats/StatsModel.h"

#include "engine/core/Time.h"

namespace Korvane {

namespace {

template <class T, class E> void Store(T& field, T value, E& changed) {
    if (field == value) return;
    field = value;
    changed.Invoke(value);
}

} // namespace

float StatsModel::Now() const {
    return engine::Time::time();
}

void StatsModel::SetCountFrame(int value) {
    Store(_countFrame, value, OnCountFrameChanged);
}

void StatsModel::SetEstimateFps(float value) {
    Store(_estimateFps, value, OnEstimateFpsChanged);
}

void StatsModel::SetCountData(int value) {
    Store(_countData, value, OnCountDataChanged);
}

void StatsModel::SetLastDataTime(float value) {
    Store(_lastDataTime, value, OnLastDataTimeChanged);
}

void StatsModel::SetHasActiveDataConnection(bool value) {
    Store(_hasActiveDataConnection, value, OnHasActiveDataConnectionChanged);
}

void StatsModel::TestHasData(int count) {
    if (count > 0) SetLastDataTime(Now());
}

bool StatsModel::TestConnection() {
    SetHasActiveDataConnection(HasRecentData());
    return _hasActiveDataConnection;
}

} // namespace Korvane
