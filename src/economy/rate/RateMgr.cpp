/*
 * Opens the rating prompt once unless forced; the opening counts, so a refusal also stops later
 * unforced prompts.
 */
#include "economy/rate/RateMgr.h"

#include "economy/rate/RateWindow.h"
#include "services/RateDialog.h"

void RateMgr::TryShowRateWindow(bool force) {
    if (!force && mIsShowRateWindow()) return;
    mKeyIsShowRateWindow.SetVal(true);
    WindowMgr::Instance().OpenWindow<RateWindow>();
}

void RateMgr::ShowRate() const {
    services::Use<services::RateDialog>().ShowRate();
}
