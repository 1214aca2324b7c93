/*
 * Fills three labels each time the window opens: the profit bonus that SkinLogic adds up, then the
 * personal buffs of the worn hat and cloth.
 */
#include "economy/skins/SkinBuffDescWIndow.h"

#include "economy/skins/SkinLogic.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace MVArt;

void ZumSkinBuffDescArtWin::Describe(Fields<ZumSkinBuffDescArtWin>& fields) {
    fields.Required("mBtnClose", &ZumSkinBuffDescArtWin::mBtnClose);
    fields.Required("mTxtGlobalBuffDesc", &ZumSkinBuffDescArtWin::mTxtGlobalBuffDesc);
    fields.Required("mTxtBuffADesc", &ZumSkinBuffDescArtWin::mTxtBuffADesc);
    fields.Required("mTxtBuffBDesc", &ZumSkinBuffDescArtWin::mTxtBuffBDesc);
}

namespace {

// Gives an empty text both for an empty slot and for a common item, which has no personal buff.
std::string BuffDescOf(const SkinInfo* worn) {
    return worn ? worn->mSkinBuffDesc() : "";
}

}  // namespace

void SkinBuffDescWIndow::OnPreOpen() {
    const SkinLogic& skins = SkinLogic::Instance();
    std::string first = BuffDescOf(skins.mCurHat());
    std::string second = BuffDescOf(skins.mCurCloth());
    // A lone cloth buff moves to the first label, so that no gap precedes it.
    if (first.empty()) first.swap(second);
    mArtWin->mTxtGlobalBuffDesc->SetText(skins.mEffectDesc());
    mArtWin->mTxtBuffADesc->SetText(first);
    mArtWin->mTxtBuffBDesc->SetText(second);
}

void SkinBuffDescWIndow::InitMsg() {
    CloseOnClick(mArtWin->mBtnClose);
}
