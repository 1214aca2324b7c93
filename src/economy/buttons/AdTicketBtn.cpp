/*
 * Shows either the ticket count or the ad badge, depending on the tickets left in the last
 * refresh. The same number decides what a press does, so the owner must refresh after each change.
 */
#include "economy/buttons/AdTicketBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using namespace engine;
using MVArt::AdTicketBtnArtView;

void AdTicketBtnArtView::Describe(Fields<AdTicketBtnArtView>& fields) {
    fields.Required("mBtnMain", &AdTicketBtnArtView::mBtnMain);
    fields.Required("mGoADInfo", &AdTicketBtnArtView::mGoADInfo);
    fields.Required("mGoTicketInfo", &AdTicketBtnArtView::mGoTicketInfo);
    fields.Required("mTxtTicket", &AdTicketBtnArtView::mTxtTicket);
}

AdTicketBtn::AdTicketBtn(AdTicketBtnArtView& artView) : AdButton(artView.mBtnMain.Get()), mArtView(&artView) {}

void AdTicketBtn::RefreshAD(int leftCount, const AdPlacement& adType) {
    // Stored first, because NeedsAd reads it for the lines below.
    mLeftNum = leftCount;
    mAdType = adType;
    mArtView->mGoADInfo->SetActive(NeedsAd());
    mArtView->mGoTicketInfo->SetActive(!NeedsAd());
    if (!NeedsAd()) mArtView->mTxtTicket->SetText(fmt::format("{}/1", leftCount));
}
