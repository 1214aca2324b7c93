/*
 * Wires the two buttons of the rating prompt: yes calls RateMgr and then closes the window, no
 * only closes it.
 */
#include "economy/rate/RateWindow.h"

#include "economy/rate/RateMgr.h"

using namespace engine;
using namespace MVArt;

void RateArtWin::Describe(Fields<RateArtWin>& fields) {
    fields.Required("btnYes", &RateArtWin::btnYes);
    fields.Required("btnNo", &RateArtWin::btnNo);
}

void RateWindow::InitMsg() {
    OnClick(mRateArtWin->btnYes, &RateWindow::OnYesClick);
    // A refusal stores nothing here.
    CloseOnClick(mRateArtWin->btnNo);
}

void RateWindow::OnYesClick() {
    RateMgr::Instance().ShowRate();
    CloseWindow();
}
