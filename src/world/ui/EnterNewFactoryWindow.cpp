/*
 * Runs two windows around a change of world. The first checks whether the next world may be
 * entered, shows its price and what still stands in the way, and unlocks it on a click; the second
 * greets the player with the current world's name and picture. Both leave through one helper,
 * which closes the window, plays the unlock effect and asks for an ad. A coin change runs the
 * check again, so the enter button follows the player's balance.
 */
#include "world/ui/EnterNewFactoryWindow.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/Format.h"
#include "framework/util/Numbers.h"
#include "shell/DataMgr.h"
#include "world/model/FactoryDataMgr.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"

using namespace engine;
using namespace MVArt;

void ZumEnterNewFactoryArtWin::Describe(Fields<ZumEnterNewFactoryArtWin>& fields) {
    fields.Required("btnClose", &ZumEnterNewFactoryArtWin::btnClose);
    fields.Required("btnEnter", &ZumEnterNewFactoryArtWin::btnEnter);
    fields.Optional("txtCost", &ZumEnterNewFactoryArtWin::txtCost);
    fields.Optional("hintFormat", &ZumEnterNewFactoryArtWin::hintFormat);
    fields.Required("txtHint", &ZumEnterNewFactoryArtWin::txtHint);
    fields.Optional("mImgNext", &ZumEnterNewFactoryArtWin::mImgNext);
}

void ZumHintNewFactoryArtWin::Describe(Fields<ZumHintNewFactoryArtWin>& fields) {
    fields.Required("txtName", &ZumHintNewFactoryArtWin::txtName);
    fields.Required("mImgCurWorld", &ZumHintNewFactoryArtWin::mImgCurWorld);
    fields.Required("btnEnter", &ZumHintNewFactoryArtWin::btnEnter);
}

namespace K417Hospital {
namespace {

// The view is looked up only at the call, after any switch of world. Without a view the effect is
// skipped, but the ad is still asked for.
void CloseOntoWorld(BaseWindow& window) {
    window.CloseWindow();
    if (const Handle<Factory>& view = GameViewMgr::Instance().mCurFacView) view->PlayUnlockEffect();
    DataMgr::Instance().ShowIntertitialAd();
}

}  // namespace

void EnterNewFactoryWindow::InitMsg() {
    CloseOnClick(mZumEnterNewFactoryArtWin->btnClose);
    OnClick(mZumEnterNewFactoryArtWin->btnEnter, &EnterNewFactoryWindow::OnBtnEnter);
    Listen<LGCoinOptChange>(&EnterNewFactoryWindow::Refresh);
}

void EnterNewFactoryWindow::OnPreOpen() {
    const FactoryInfo* next = FactoryDataMgr::Instance().NextFactoryInfo();
    // With no next world, or no picture in the art, the image is left alone, and Refresh still
    // sets the button and texts.
    if (next && mZumEnterNewFactoryArtWin->mImgNext)
        mZumEnterNewFactoryArtWin->mImgNext->SetSprite(next->mRefFactory().ThumbnailSprite());
    Refresh();
}

void EnterNewFactoryWindow::Refresh() {
    const ZumEnterNewFactoryArtWin& art = *mZumEnterNewFactoryArtWin;
    const FactoryDataMgr& worlds = FactoryDataMgr::Instance();
    const CheckResult check = worlds.CanEnterNextWorld();
    Log::Info("checkResult:{}", check.ToString());
    art.btnEnter->SetInteractable(check.mSuccess);
    if (art.txtCost) art.txtCost->SetText(Util::ShortStr(worlds.UnlockCostOfNext(), false, false));

    // A next world that cannot be shown keeps the player here, and says why.
    const FactoryInfo& world = worlds.CurFactoryInfo();
    // The reason is asked for only once the current world is completed. Until then the hint is
    // about station levels.
    const std::optional<std::string> stuck =
        world.mIsCompleted() ? worlds.WhyNextNotShown() : std::optional<std::string>();
    // An uncompleted world shows the level to reach, a completed one shows the hint only if
    // something keeps the next world shut. With a mMaxBlockLV of 50, the default format
    // untranslated reads "Upgrade all stations to Level 50 first!".
    art.txtHint->Object().SetActive(!world.mIsCompleted() || stuck);
    art.txtHint->SetText(stuck ? Util::Format(Translate("The next hospital cannot open: {0}"), *stuck)
                               : Util::Format(Translate(art.hintFormat), world.mMaxBlockLV()));
}

void EnterNewFactoryWindow::OnBtnEnter() {
    FactoryDataMgr::Instance().UnlockNextAndEnter();
    CloseOntoWorld(*this);
}

void HintNewFactoryWindow::InitMsg() {
    OnClick(mZumHintNewFactoryArtWin->btnEnter, [this] { CloseOntoWorld(*this); });
}

// Reads the current world, so the switch must be done before this window opens.
void HintNewFactoryWindow::OnPreOpen() {
    const RefFactory& world = FactoryDataMgr::Instance().CurFactoryInfo().mRefFactory();
    mZumHintNewFactoryArtWin->txtName->SetText(world.Name);
    mZumHintNewFactoryArtWin->mImgCurWorld->SetSprite(world.ThumbnailSprite());
}

}  // namespace K417Hospital
