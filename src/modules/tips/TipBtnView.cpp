/*
 * Binds a button to one tip: Show stores the tip and reveals the button, and a click offers the
 * tip to four window types and hides the button.
 */
#include "modules/tips/TipBtnView.h"

#include "engine/ui/Image.h"
#include "modules/tips/TipWindows.h"

using namespace engine;
using MVArt::TipBtnArtView;

namespace {

template <class Window>
void OpenIfSuited(TipInfo& tip) {
    if (Window* window = Window::Suits(tip) ? Window::Find() : nullptr) window->OpenWindow(tip);
}

}  // namespace

void TipBtnArtView::Describe(Fields<TipBtnArtView>& fields) {
    fields.Required("btnTip", &TipBtnArtView::btnTip);
    fields.Required("imgIcon", &TipBtnArtView::imgIcon);
}

TipBtnView::TipBtnView(TipBtnArtView& artView) : mTipBtnArtView(&artView) {
    artView.btnTip->OnClick.Add(this, &TipBtnView::OnClick);
}

void TipBtnView::Show(TipInfo& tip) {
    mTipInfo = &tip;
    mTipBtnArtView->imgIcon->SetSprite(tip.TipSprite);
    mTipBtnArtView->Object().SetAsLastSibling();
    mTipBtnArtView->Object().SetActive(true);
}

void TipBtnView::OnClick() {
    // The handle is cleared before a window opens, so a tip is used at most once per Show. A click
    // without a tip just hides the button.
    if (TipInfo* tip = std::exchange(mTipInfo, nullptr).Get()) {
        OpenIfSuited<TipGiftWindow>(*tip);
        OpenIfSuited<TipGoldItemWindow>(*tip);
        OpenIfSuited<TipGuideWindow>(*tip);
        OpenIfSuited<TipNewsWindow>(*tip);
    }
    mTipBtnArtView->Object().SetActive(false);
}
