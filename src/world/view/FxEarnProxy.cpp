/*
 * Shows an amount for a fixed time, then gives its object back to the pool. The short SetData
 * calls the long one, which writes the text and starts a timer routine that ends in ClearData.
 * ClearData may also be called earlier; it stops the timer and tells the parent, which may be
 * null, that the text is gone.
 */
#include "world/view/FxEarnProxy.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ObjectPool.h"
#include "framework/util/Numbers.h"
#include "shell/DataMgr.h"

using namespace engine;

namespace {

constexpr float kLifeSecs = 2;

}  // namespace

void FxEarnProxy::Describe(Fields<FxEarnProxy>& fields) {
    fields.Optional("mPreStr", &FxEarnProxy::mPreStr);
    fields.Optional("mImg", &FxEarnProxy::mImg);
    fields.Optional("txtEarn", &FxEarnProxy::txtEarn);
}

void FxEarnProxy::Awake() {
    if (!txtEarn) txtEarn = Object().GetInChildren<Label>(Inactive::Include);
}

void FxEarnProxy::SetData(double gain, IFlyTxtParent* parent) {
    SetData(gain, parent, FxEarnType::Default, DataMgr::Instance().mShowDecimal);
}

void FxEarnProxy::SetData(double gain, IFlyTxtParent* parent, FxEarnType type, bool showDecimal) {
    Object().SetActive(true);
    Fill(gain, type, showDecimal);
    OnClear = parent;
    // A text that is set again while still on screen would otherwise keep its earlier timer, which
    // would clear the new amount too soon.
    mRoutine.Stop();
    mRoutine = StartRoutine(ClearLater());
}

void FxEarnProxy::ClearData() {
    mRoutine.Stop();
    ObjectPool::Instance().Recycle(Object());
    // The pointer is emptied before the call, so the parent hears of one showing once at most,
    // even if HideEarn leads back here.
    if (IFlyTxtParent* parent = std::exchange(OnClear, nullptr)) parent->HideEarn(*this);
}

void FxEarnProxy::Fill(double gain, FxEarnType type, bool showDecimal) {
    const auto write = [&](const std::string& prefix, bool decimals) {
        txtEarn->SetText(prefix + Util::ShortStr(gain, decimals, false));
    };
    switch (type) {
        case FxEarnType::Default: return write(mPreStr, showDecimal);
        case FxEarnType::Gold: ShowIcon(DataMgr::Instance().Sprite_Coin()); return write(mPreStr, showDecimal);
        case FxEarnType::Silver: ShowIcon(DataMgr::Instance().Sprite_Silver()); return write(mPreStr, showDecimal);
        case FxEarnType::Damage: ShowIcon(nullptr); return write("-", showDecimal);
        // Damage and HP bring their own sign in place of `mPreStr`, and HP passes true for
        // decimals whatever the caller asked for.
        case FxEarnType::HP: ShowIcon(nullptr); return write("+", true);
    }
}

void FxEarnProxy::ShowIcon(const Asset<Sprite>& sprite) {
    if (!mImg) return;
    mImg->Object().SetActive(sprite != nullptr);
    mImg->SetSprite(sprite);
}

Routine FxEarnProxy::ClearLater() {
    co_await Seconds(kLifeSecs);
    ClearData();
}
