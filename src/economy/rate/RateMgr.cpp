#include "economy/rate/RateMgr.h"

#include "services/RateDialog.h"

void RateMgr::TryShowRateWindow(bool force) {
    if (!force && mIsShowRateWindow()) return;
    mKeyIsShowRateWindow.SetVal(true);
}

void RateMgr::ShowRate() const {
    services::Use<services::RateDialog>().ShowRate();
}
