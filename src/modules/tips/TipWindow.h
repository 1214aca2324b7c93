#pragma once

#include "modules/tips/TipMgr.h"
#include "shell/ui/BaseWindow.h"

/// Base of the window `T` that shows one kind of tip, and releases the tip when it closes.
/// `T` names its kind in `static bool Suits(const TipInfo&)`. Opened without a tip, it stays closed.
template <class T>
class TipWindow : public BaseWindowWrapper<T> {
public:
    /// A tip that is still being shown makes way.
    void OpenWindow(TipInfo& tip) {
        if (mTipInfo == &tip) return;
        if (this->HasOpen()) this->CloseWindow();
        mTipInfo = &tip;
        BaseWindowWrapper<T>::OpenWindow();
    }

protected:
    /// Before the window is seen.
    virtual void ShowTip(const TipInfo& tip) = 0;

    engine::Handle<TipInfo> mTipInfo;

private:
    void OnPreOpen() final {
        if (!mTipInfo) return this->CloseWindow();
        ShowTip(*mTipInfo);
    }

    void OnPreClose() final {
        if (mTipInfo) TipMgr::Instance().ReleaseTipInfo(*mTipInfo);
    }
};
