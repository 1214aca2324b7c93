#pragma once

#include "modules/tips/TipMgr.h"
#include "shell/ui/BaseWindow.h"

/// Base of the window `T` that shows one kind of tip, and releases the tip when it closes.
/// `T` names its kind in `static bool Suits(const TipInfo&)`.
///
/// Opened without a tip, it takes the oldest that suits it, and stays closed when there is none.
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
    static TipInfo* OldestWaiting() {
        if (!TipMgr::HasInstance()) return nullptr;
        for (const auto& tip : TipMgr::Instance().mShowInfos()) {
            if (T::Suits(*tip)) return tip.get();
        }
        return nullptr;
    }

    void OnPreOpen() final {
        if (!mTipInfo) mTipInfo = OldestWaiting();
        mTipInfo ? ShowTip(*mTipInfo) : this->CloseWindow();
    }

    void OnPreClose() final {
        if (mTipInfo) TipMgr::Instance().ReleaseTipInfo(*mTipInfo);
    }
};
