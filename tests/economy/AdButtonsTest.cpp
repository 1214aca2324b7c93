/*
 * Drives three button controllers that all paint the same button, label and ad mark, then reads
 * the result back as a short text such as "1.5K ad". A test refreshes a controller with a check's
 * status, a price and a placement, and may press the button and wait for the outcome. Because the
 * widgets are shared, the look belongs to whichever controller was refreshed last.
 */
#include "economy/ads/NoAdMgr.h"
#include "economy/buttons/AdTicketBtn.h"
#include "economy/buttons/ConditionBtn.h"
#include "economy/buttons/FreeBtn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/DataMgr.h"
#include "support/Game.h"

using namespace engine;
using enum CheckStatus;
using testing::ElementsAre;

namespace {

constexpr auto kPlacement = CommonAdType::CommonAD_MissionSkip;

CheckResult Check(CheckStatus status) {
    return {status == Success, status};
}

/// One button with the holders of all three controllers on it, in a game that has an ad ready.
struct AdButtons : testing::Test, Tracked {
    AdButtons() {
        freeArt.btnMain = conditionArt.btnMain = ticketArt.mBtnMain = &button;
        freeArt.txtCost = conditionArt.txtReward = ticketArt.mTxtTicket = &label;
        freeArt.goADInfo = conditionArt.goADInfo = ticketArt.mGoADInfo = &adMark;
        conditionArt.imgRewardType = &SceneObject::Create("Icon").Add<Image>();
        ticketArt.mGoTicketInfo = &label.Object();
        game.Wait(2s);
    }

    void Hear(AdButton& controller) {
        controller.mCommonEvent.Add(this, [this](bool byAd) { outcomes.push_back(byAd); });
    }

    // Grey is tested before the ad mark, so a button that takes no press reads as grey even if its
    // mark is on.
    std::string Look() const {
        if (!root.ActiveSelf()) return "hidden";
        return fmt::format("{} {}", label.Text(),
                           !button.Interactable() ? "grey"
                           : adMark.ActiveSelf()  ? "ad"
                                                  : "plain");
    }

    // Members are built in this order: the game must stand before objects are created, and the
    // root before its children and holders.
    Game game;
    SceneObject& root = SceneObject::Create("Button");
    SceneObject& adMark = SceneObject::Create("Ad", &root);
    Button& button = root.Add<Button>();
    Label& label = SceneObject::Create("Text", &root).Add<Label>();
    MVArt::FreeBtnArtView& freeArt = root.Add<MVArt::FreeBtnArtView>();
    MVArt::ConditionBtnArtView& conditionArt = root.Add<MVArt::ConditionBtnArtView>();
    MVArt::AdTicketBtnArtView& ticketArt = root.Add<MVArt::AdTicketBtnArtView>();
    std::vector<bool> outcomes;
};

TEST_F(AdButtons, OfferAnAdOnlyWhereItHelps) {
    FreeBtn buy(freeArt);
    ConditionBtn claim(conditionArt);
    buy.RefreshAD(Check(Fail_CoinNotEnough), 1500, false, kPlacement);
    EXPECT_EQ(Look(), "1.5K grey") << "in the first minutes of the first run";
    game.Wait(180s);

    // The two controllers part on the last rows: an unmet condition or a maximum leaves the
    // purchase grey, while the claim offers an ad for it.
    const std::tuple<CheckStatus, bool, const char*, const char*> cases[] = {
        {Success, false, "1.5K plain", "1.5K plain"},           {Fail_Locked, false, "hidden", "hidden"},
        {Fail_CoinNotEnough, false, "1.5K ad", "1.5K ad"},      {Fail_CoinNotEnough, true, "1.5K grey", "1.5K grey"},
        {Fail_InvalidCondition, false, "1.5K grey", "1.5K ad"}, {Fail_MAX, false, "Max grey", "1.5K ad"},
    };
    for (const auto& [status, noAd, buyLook, claimLook] : cases) {
        buy.RefreshAD(Check(status), 1500, noAd, kPlacement);
        EXPECT_EQ(Look(), buyLook) << EnumName(status);
        claim.RefreshAD(Check(status), 1500, noAd, kPlacement);
        EXPECT_EQ(Look(), claimLook) << EnumName(status);
    }
}

TEST_F(AdButtons, TheDelayedOfferComesAfterASecondUnlessTheCoinsDo) {
    FreeBtn buy(freeArt);
    game.Wait(180s);
    for (const auto& [later, look] : {std::pair{Success, "7 plain"}, {Fail_CoinNotEnough, "7 ad"}}) {
        // Without the noAd argument the offer is delayed. The second refresh at 0.9 s must not
        // start the second anew: the ad is due at 1.1 s, only 0.2 s after it.
        buy.RefreshAD(Check(Fail_CoinNotEnough), 7, kPlacement);
        game.Wait(0.9s);
        EXPECT_EQ(Look(), "7 grey");
        buy.RefreshAD(Check(later), 7, kPlacement);
        game.Wait(0.2s);
        EXPECT_EQ(Look(), look);
    }
}

TEST_F(AdButtons, ATicketComesBeforeTheAd) {
    AdTicketBtn spin(ticketArt);
    Hear(spin);
    spin.RefreshAD(1, kPlacement);
    EXPECT_EQ(Look(), "1/1 plain");
    button.OnClick.Invoke();
    spin.RefreshAD(0, kPlacement);
    EXPECT_TRUE(adMark.ActiveSelf());
    button.OnClick.Invoke();
    // A ticket reports false within the click itself, whereas the ad's true comes only after the
    // wait below.
    EXPECT_THAT(outcomes, ElementsAre(false));
    game.Wait(6s);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(AdButtons, WithoutAdsGrantsComeAtOnceUpToTheDailyCap) {
    ConditionBtn claim(conditionArt);
    Hear(claim);
    NoAdMgr::Instance().NoAd();
    // From a count of 2, two claims go through and the third refresh is grey. No wait follows the
    // clicks, so each grant must come within its own.
    DataMgr::Instance().mCommonAd2CountDict[kPlacement] = 2;
    for (const char* look : {"3 ad", "3 ad", "3 grey"}) {
        claim.RefreshAD(Check(Fail_InvalidCondition), RewardType::Coin, 3, kPlacement);
        EXPECT_EQ(Look(), look);
        if (button.Interactable()) button.OnClick.Invoke();
    }
    EXPECT_THAT(outcomes, ElementsAre(true, true));
}

}  // namespace
