#include "app/TimeGlobalDate.h"

#include "app/ZJHGLobalData.h"

TimeGlobalDate* TimeGlobalDate::GetInstance() {
    static TimeGlobalDate instance;
    return &instance;
}

TimeGlobalDate::TimeGlobalDate() : startSecond_(ZJHGLobalData::GetTickCountSec()) {}
