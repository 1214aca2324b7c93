/*
 * Plays a small hospital in simulated time and checks how patients, staff and the investor queue,
 * serve, pay and idle. A test makes its own WorldGame on the world of Clinic(), or one per case,
 * opens departments, and runs frames until an agent reaches a state; the seconds that took are
 * often the value under test. Positions, poses and coins are read straight from the running
 * objects. Managers such as BufferMgr and SkinLogic are singletons, which the tests touch only
 * after making the game. The balance starts at 5 coins, so an expected total is 5 plus what was
 * paid.
 */
#include "economy/buffs/BufferMgr.h"
#include "economy/skins/SkinLogic.h"
#include "engine/ui/Image.h"
#include "world/agents/Cashier.h"
#include "world/agents/Clinic.h"
#include "world/agents/Customer.h"
#include "world/agents/Investor.h"
#include "world/agents/Outfit.h"
#include "world/view/Producer.h"

using namespace engine;
using namespace K417Hospital;
using testing::AllOf, testing::AnyOf, testing::ElementsAre, testing::FloatEq, testing::FloatNear, testing::Ge,
    testing::Le;
using enum ProducerType;

namespace {

constexpr double kFrames = 0.06;  ///< The seconds that handing over between agents may add.

// Used both as the skin's reference id in Wear and as the child index under mHats, so the staff
// template needs at least nine hats.
constexpr int kCrown = 8;
constexpr int kRoyalRobe = 17;

// The buff is written over whatever AddItem gave the item, so the test decides what the outfit
// does. Calling this again for the same skin is how a test swaps one effect for another.
void Wear(int skin, SkinBuffType buff) {
    SkinInfo& item = SkinLogic::Instance().AddItem(*RefSkin::GetRef(skin));
    item.mSkinBuffType = buff;
    item.Wear();
}

// The names come out in the order of this list, which ElementsAre and the pose tables rely on. A
// flag that is not listed here goes unnoticed.
std::vector<std::string> TrueBools(const Animator& animator) {
    std::vector<std::string> names;
    for (const char* name : {"walk", "sit", "carry", "serve1", "serve2", "serve3", "serve4", "serve5"}) {
        if (animator.GetBool(name)) names.emplace_back(name);
    }
    return names;
}

// Names of all the active items are joined, so two items shown at once give "AB" and fail a
// comparison with "A".
std::string HeldItem(const Cashier& staff) {
    std::string names;
    for (const auto& item : staff.mShowItemInWorking) names += item->ActiveSelf() ? item->Name() : "";
    return names;
}

float SpeedOf(WorldGame& game, const Component& walker) {
    game.Wait(0.1s);
    const Vec3 from = walker.Object().Position();
    game.Wait(0.2s);
    return Distance(from, walker.Object().Position()) / 0.2f;
}

TEST(Queue, PatientsComeOneASecondAndFourFitInLine) {
    WorldGame game(Clinic());
    game.Add(RobotType::Customer, 3);
    game.Until([&] { return !game.All<Customer>().empty(); });
    // The clinic lets in two patients by itself, and three were added. The clock starts at the
    // first, so the other four take 4 s.
    EXPECT_NEAR(game.Until([&] { return game.All<Customer>().size() == 5; }), 4, 0.1);

    game.Wait(15s);
    // This list is kept until the end of the test, so an index goes on meaning the same patient
    // after the queue has moved.
    const auto patients = game.All<Customer>();
    ASSERT_EQ(patients.size(), 5u);
    // The first place is the counter's Head spot, and each further one lies 0.5 behind it.
    const float places[] = {-1.2f, -1.7f, -2.2f, -2.7f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Distance(patients[i]->Object().Position(), Vec3(0, 0, places[i])), 0, 1e-4);
    EXPECT_EQ(patients[4]->RecordedState(), CustomerState::Search);

    // With no station open the head of the queue is kept at the counter, asking for the pharmacy.
    EXPECT_EQ(patients[0]->RecordedState(), CustomerState::Query);
    EXPECT_EQ(patients[0]->mProduceTypeImg->GetSprite()->path, "Hospital/RefTextures/pharmacy");
    EXPECT_FALSE(game.Shows("Cashier.mUIContainer"));

    // Now the head can be sent on and the others move up by one: the second goes from -1.7 to
    // -1.2, and the fifth, who had no place so far, gets the last one at -2.7.
    game.OpenDepartment(A);
    game.Wait(5s);
    EXPECT_FLOAT_EQ(patients[1]->Object().Position().z, -1.2f);
    EXPECT_FLOAT_EQ(patients[4]->Object().Position().z, -2.7f);
}

TEST(Queue, QuestioningFollowsUpgradesPerkAndBoost) {
    // Two upgrades bring the 3 s down to 2.2 s, and the boost halves that to 1.1 s. The perk is
    // tried without either.
    const struct {
        int upgrades;
        bool perk, boost;
        double seconds;
    } cases[] = {{0, false, false, 3}, {2, false, false, 2.2}, {2, false, true, 1.1}, {0, true, false, 1.25}};
    for (const auto& [upgrades, perk, boost, seconds] : cases) {
        WorldGame game(Clinic({{"Vault_SpeedUpOrderTime_Unlocked", perk}}));
        game.OpenDepartment(A);
        game.Model().SetCashierSpeedLevel(upgrades);
        if (boost) BufferMgr::Instance().OpenBoost();
        // UntilIn stops at the first frame that shows the state, so the wait after it measures the
        // whole questioning.
        const auto& staff = game.UntilIn<Cashier>(CashierState::Query);
        EXPECT_NEAR(game.Until([&] { return staff.RecordedState() != CashierState::Query; }), seconds, 0.03);
    }
}

TEST(Pharmacy, StaffFetchCarryAndArePaidOnHandingOver) {
    WorldGame game(Clinic());
    game.OpenDepartment(A);
    const auto& staff = game.UntilIn<Cashier>(CashierState::Fetch);
    game.Wait(2s);
    const auto& patient = game.UntilIn<Customer>(CustomerState::WaitProduct);
    EXPECT_THAT(TrueBools(*staff.mAnimator), ElementsAre("serve1"));
    // A bar at 0.4 after 2 s means a fetch of 5 s, which leaves the 3 s expected next.
    EXPECT_NEAR(*game.Show("Cashier.mProgress").fill, 0.4, 0.01);

    EXPECT_NEAR(game.Until([&] { return HeldItem(staff) == "A"; }), 3, kFrames);
    EXPECT_THAT(TrueBools(*staff.mAnimator), ElementsAre("carry"));
    // Fetching and carrying earn nothing; the 10 coins come only when the item changes hands.
    EXPECT_EQ(game.Coins(), 5);

    game.Until([&] { return game.Coins() > 5; });
    EXPECT_EQ(game.Coins(), 15);
    EXPECT_EQ(game.Text("FxEarnProxy.txtEarn"), "+10");
    EXPECT_EQ(HeldItem(staff), "");
    EXPECT_TRUE(game.First<Producer>().CanUsed());
    EXPECT_EQ(patient.RecordedState(), CustomerState::Move);

    // The slot is filled again while the leaver is still on the way out.
    game.Wait(1.1s);
    // The leaver, the patient who was next, and the newcomer let in within the second make three.
    EXPECT_EQ(game.All<Customer>().size(), 3u);
    game.Until([&] { return !patient.IsActive(); });
    EXPECT_NEAR(Distance(patient.Object().Position(), Vec3(1, 0, -5)), 0, 0.02);
    EXPECT_FALSE(game.Shows("FxEarnProxy"));
}

TEST(Treatment, EachTypeHasItsPosesTimeAndPrice) {
    // Each price is 40 times the one before. Poses are listed in the order of TrueBools, and an
    // empty item means that the staff member's hands stay free.
    const struct {
        ProducerType type;
        std::vector<std::string> patientPose, staffPose;
        std::string item;
        double seconds, price;
    } cases[] = {
        {B, {"serve2"}, {"serve2"}, "B", 10, 400},
        {C, {"serve3"}, {"serve3"}, "C", 15, 16'000},
        {D, {"serve4"}, {"serve4"}, "D", 20, 640'000},
        {E, {"serve3"}, {"walk", "serve5"}, "", 25, 25'600'000},
        {F, {}, {}, "", 30, 1'024'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        WorldGame game(Clinic());
        game.OpenDepartment(c.type);
        const auto& patient = game.UntilIn<Customer>(CustomerState::Serve);
        const auto& station = game.First<Producer>();
        const auto& staff = game.First<Cashier>();

        // The patient is the faster, and the clock waits for the staff member.
        game.Until([&] { return patient.mIsResting(); });
        // Were the staff member serving already, the next wait could not show that the bar starts
        // only with both in place.
        ASSERT_NE(staff.RecordedState(), CashierState::Serve);
        game.Until([&] { return patient.mProgress->IsActive(); });
        EXPECT_EQ(staff.RecordedState(), CashierState::Serve);

        // Stopping at three quarters lets the bar and poses be checked in mid-treatment, and the
        // rest be timed: type B runs 7.5 of its 10 s here and pays 2.5 s later.
        game.Wait(playtest::Duration(c.seconds * 0.75));
        EXPECT_NEAR(patient.mProgress->FillAmount(), 0.75, 0.01);
        EXPECT_NEAR(Distance(patient.Object().Position(), station.mCustomerServePos->Position()), 0, 1e-4);
        EXPECT_EQ(TrueBools(*patient.mAnimator), c.patientPose);
        EXPECT_EQ(TrueBools(*staff.mAnimator), c.staffPose);
        EXPECT_EQ(HeldItem(staff), c.item);
        if (c.type == D) {
            // Compared as a difference of angles, since a heading just below 360 degrees is as
            // good as 0.
            EXPECT_NEAR(DeltaAngle(patient.Object().Euler().y, 0), 0, 0.01);
            EXPECT_NEAR(staff.Object().Euler().y, 90, 0.01);
            EXPECT_EQ(patient.mUIContainer->LocalPosition(), Vec3(0.25f, 1, -0.13f));
        }

        EXPECT_NEAR(game.Until([&] { return game.Coins() > 5; }), c.seconds * 0.25, kFrames);
        // After paying, the patient takes half a second to get from the serving spot back to the
        // walking spot, and only then moves off.
        EXPECT_NEAR(game.Until([&] { return patient.RecordedState() == CustomerState::Move; }), 0.5, kFrames);
        EXPECT_NEAR(Distance(patient.Object().Position(), station.mCustomerWalkPos->Position()), 0, 0.02);
        EXPECT_EQ(game.Coins(), 5 + c.price);
        EXPECT_TRUE(station.CanUsed());
        EXPECT_EQ(HeldItem(staff), "");
    }
}

TEST(Treatment, AScannersPatientRidesTheBedWhichStopsTwoSecondsEarly) {
    WorldGame game(Clinic());
    game.OpenDepartment(E);
    const auto& patient = game.UntilIn<Customer>(CustomerState::Serve);
    const auto& station = game.First<Producer>();
    game.Until([&] { return station.mBedAni->GetBool("work"); });

    game.Wait(2s);
    const Vec3 before = patient.Object().Position();
    // The bed's animator has an empty controller in this template, so the test slides the bed
    // itself and sees whether the patient goes along.
    station.mBedModel->SetLocalPosition(station.mBedModel->LocalPosition() + kForward);
    game.Frame();
    EXPECT_NEAR(Distance(patient.Object().Position(), before + kForward), 0, 1e-4);
    EXPECT_NEAR(patient.Object().LocalEuler().y, 120, 0.01);

    // The flag drops about 23 s into the 25 s scan, and payment follows at its end.
    game.Until([&] { return !station.mBedAni->GetBool("work"); });
    EXPECT_NEAR(game.Until([&] { return game.Coins() > 5; }), 2, kFrames);
    // The patient must be back under the spawn point by then, or would go on moving with the bed.
    EXPECT_EQ(patient.Object().Parent(), game.View().mCustomerBornPos.Get());
}

TEST(Treatment, APatientPaysOnceHoweverLongTheFrames) {
    for (const ProducerType type : {B, E}) {
        WorldGame game(Clinic());
        game.OpenDepartment(type);
        BufferMgr::Instance().OpenBoost();
        const auto& patient = game.UntilIn<Customer>(CustomerState::Serve);
        auto& station = game.First<Producer>();
        // A transition much shorter than one 0.33 s frame makes several steps fall due in the same
        // frame, where a payment could be made twice.
        station.mTransitionTime = 0.01f;
        // The count ends the loop after 33 s of game time even if the patient never leaves the
        // state.
        for (int frame = 0; frame < 100 && patient.RecordedState() == CustomerState::Serve; ++frame) game.Frame(0.33s);

        EXPECT_EQ(game.Coins(), type == B ? 405 : 25'600'005);
        EXPECT_TRUE(station.CanUsed());
        EXPECT_FALSE(station.mBedAni->GetBool("work"));
        EXPECT_EQ(patient.Object().Parent(), game.View().mCustomerBornPos.Get());
    }
}

TEST(Treatment, StaffLeaveAStationWhosePatientIsLongGone) {
    GameSetup setup = Clinic();
    // Fast patients, slow staff and a quick station let a whole treatment end while the staff
    // member is still walking.
    setup.overrides.emplace_back("GameLaunch.mCustomerSpeed=30");
    setup.overrides.emplace_back("GameLaunch.mCashierSpeed=0.2");
    WorldGame game(setup);
    game.OpenDepartment(B);
    game.Model().BlockOfType(B).SetSpeedMultiLevel(30);

    // By the time the staff member arrives, the same object is back in the queue as another patient.
    game.UntilIn<Cashier>(CashierState::ReadyServe);
    // The first patient has paid 400 before the staff member even arrives.
    EXPECT_EQ(game.Coins(), 405);
    game.Frame();
    EXPECT_TRUE(game.First<Producer>().CanUsed());
    // The station has to take the next patient as usual, who pays another 400.
    game.Until([&] { return game.Coins() == 805; });
}

TEST(Outfit, ItsBuffsAddUpAndHelpOnlyTheFirstStaffMember) {
    WorldGame game(Clinic());
    Wear(kCrown, SkinBuffType::ProducerFaster);
    Wear(kRoyalRobe, SkinBuffType::ProducerFaster);
    // The two buffs together take 10 s down to 2 s. The flag says whether the first staff member
    // serves; for others the time comes back unchanged.
    EXPECT_NEAR(Outfit::ServiceSecs(10, true), 2, 1e-5);
    EXPECT_EQ(Outfit::ServiceSecs(10, false), 10);

    Wear(kCrown, SkinBuffType::Goldfinger);
    Wear(kRoyalRobe, SkinBuffType::Goldfinger);
    int skipped = 0;
    // Two such buffs skip about 600 of 1000 services. For independent draws the standard deviation
    // is about 15.5, so a margin of 50 rarely fails by chance.
    for (int i = 0; i < 1000; ++i) skipped += Outfit::ServiceSecs(10, true) == 0;
    EXPECT_NEAR(skipped, 600, 50);

    Wear(kCrown, SkinBuffType::MoveFaster);
    game.Add(RobotType::Cashier);
    const auto staff = game.All<Cashier>();
    EXPECT_TRUE(staff[0]->mHats->Child(kCrown).ActiveSelf());
    EXPECT_FALSE(staff[1]->mHats->Child(kCrown).ActiveSelf());
    // The crown multiplies the walking speed of 0.75 by 1.75. The second staff member, measured on
    // the move, keeps 0.75.
    EXPECT_FLOAT_EQ(staff[0]->GetMoveSpeed(), 1.3125f);
    EXPECT_NEAR(SpeedOf(game, *staff[1]), 0.75, 0.01);
}

TEST(Outfit, ASkippedFetchShowsNoBar) {
    WorldGame game(Clinic());
    game.OpenDepartment(A);
    Wear(kCrown, SkinBuffType::Goldfinger);
    Wear(kRoyalRobe, SkinBuffType::Goldfinger);
    bool skipped = false;
    // With a chance of about 0.6 at each fetch, twenty fetches without a skip are next to
    // impossible.
    for (int fetch = 0; fetch < 20 && !skipped; ++fetch) {
        const auto& staff = game.UntilIn<Cashier>(CashierState::Fetch);
        // No time passes in this frame, so only a fetch that takes no time at all can end in it.
        game.Frame(0s);
        skipped = staff.RecordedState() != CashierState::Fetch;
        EXPECT_FALSE(staff.mUIContainer->ActiveSelf());
        // Back at the counter first, or the next round would look at the same fetch again.
        game.UntilIn<Cashier>(CashierState::Query);
    }
    EXPECT_TRUE(skipped);
}

TEST(Staff, EachIdlesAtASpotOfTheirOwnAndOnlyOneTakesTheCounter) {
    WorldGame game(Clinic());
    game.Add(RobotType::Cashier, 2);
    game.Wait(20s);

    std::vector<float> idlingAt;
    for (const Cashier* staff : game.All<Cashier>()) {
        if (staff->RecordedState() == CashierState::Query) continue;
        const float x = staff->Object().Position().x;
        idlingAt.push_back(x);
        // The two standing spots lie at x -1 and 1, and the chair at -2, where staff sit.
        EXPECT_THAT(x, AnyOf(FloatEq(-1), FloatEq(1), FloatNear(-2, 0.011f)));
        EXPECT_EQ(staff->mAnimator->GetBool("sit"), x < -1.5f);
        EXPECT_TRUE(staff->mLongIdleShow->ActiveSelf());
    }
    // This has to stop the test when it fails, since both entries are read below.
    ASSERT_EQ(idlingAt.size(), 2u);
    EXPECT_NE(idlingAt[0], idlingAt[1]);

    // Spots that were left for the counter come free again, however often that happens.
    game.OpenDepartment(A);
    // Long enough for many trips to the counter. If a spot stayed taken after its holder left,
    // none would remain to be handed out.
    game.Wait(90s);
    EXPECT_NE(game.View().GetCashierIdlePos(), nullptr);
}

TEST(Investor, ComesOnlyToAHospitalThatEarnsAndWaitsWhileTheGiftIsOpen) {
    WorldGame game(Clinic({}, true));
    const auto& investor = game.First<Investor>();
    // Longer than the longest pause between visits, which is 90 s, so only the lack of a
    // department can be holding the investor back.
    game.Wait(95s);
    EXPECT_EQ(investor.RecordedState(), InvestorState::Idle);

    game.OpenDepartment(B);
    EXPECT_LT(game.Until([&] { return investor.mFlashVfxGo->IsActive(); }), 4);
    game.Tap("Investor");
    // An offer left alone ends after 15 s, so 20 s show that the open window stops that clock.
    game.Wait(20s);
    EXPECT_EQ(game.Text("ZumInvestorArtWin.mPrice"), "630");
    EXPECT_EQ(investor.RecordedState(), InvestorState::Wait);

    game.Tap("ZumInvestorArtWin.mBtnClose");
    game.Frame();
    EXPECT_EQ(investor.RecordedState(), InvestorState::Move);
    game.UntilIn<Investor>(InvestorState::Idle);
    EXPECT_THAT(game.Until([&] { return investor.RecordedState() == InvestorState::Move; }), AllOf(Ge(60), Le(90.1)));
    game.UntilIn<Investor>(InvestorState::Wait);
    EXPECT_NEAR(game.Until([&] { return investor.RecordedState() == InvestorState::Move; }), 15, kFrames);
}

TEST(Investor, TheGiftIsPaidAfterItsAd) {
    WorldGame game(Clinic({{"Vault_GiftValueMulti_Unlocked", 1}, {"Vault_GiftValueMulti_Level", 9}}, true));
    game.Wait(2s);
    game.OpenDepartment(B);
    auto& investor = game.First<Investor>();
    // Sends the investor off at once instead of sitting out the pause between visits.
    investor.GoToTarget();
    game.UntilIn<Investor>(InvestorState::Wait);
    game.Tap("Investor");
    game.Wait(0.5s);
    game.Tap("ZumInvestorArtWin.mBtnOk");
    // The button only starts the ad, so nothing has been paid yet.
    EXPECT_EQ(game.Coins(), 5);

    game.Until([&] { return !game.IsOpen("InvestorWindow"); });
    // The gift is 1260, twice the 630 offered without the perk.
    EXPECT_NEAR(game.Coins(), 1265, 0.01);
    EXPECT_EQ(investor.RecordedState(), InvestorState::Idle);
    EXPECT_EQ(investor.Object().Position(), Vec3(-1, 0, -5));
}

TEST(ContentNumbers, OutsideWhatTheirUseAllowsAreNamedWhereTheyStandAndTheWorldRunsOnTheDefaults) {
    GameSetup setup = Clinic();
    // Each edit goes right behind the first match of its anchor, without a line break, so the
    // places named in the errors stay put. File and anchor must both exist in the templates of
    // Clinic().
    const struct {
        std::string_view file, after, wild;
    } edits[] = {
        {"Hospital/Factory/Clinic.yaml", "mCustomerPos: Head", ", mMaxQueueNum: 0"},
        {"Hospital/Factory/Clinic.yaml", "mAnim: .", ", mOpenMaxTime: -0.5, mEndTime: -1e6"},
        {"Hospital/Factory/Clinic.yaml", "mFlashVfxGo: Sparkle", ", mRotationTime: -1"},
        {"Hospital/Producer/Cot.yaml", "mBedAni: Bed", ", mTransitionTime: -2"},
        {"Hospital/Agent/Cashier.yaml", "mProgress: Fill", ", mLongIdleTime: -10"},
    };
    for (const auto& [file, after, wild] : edits) {
        std::string& text = std::ranges::find(setup.files, file, [](const auto& entry) { return entry.first; })->second;
        text.insert(text.find(after) + after.size(), wild);
    }
    setup.overrides.push_back("GameLaunch.mQuerySecs=-3");
    setup.overrides.push_back("GameLaunch.mCashierSpeed=0");
    // 1e40 is more than a float can hold, so the range has to be checked before the number is
    // narrowed.
    setup.overrides.push_back("GameLaunch.mCustomerSpeed=1e40");
    WorldGame game(setup);

    // Four wait in line, as by default; with no room at all nobody would ever be seen.
    game.Add(RobotType::Customer, 3);
    game.Until([&] { return game.All<Customer>().size() == 5; });
    game.Wait(15s);
    EXPECT_EQ(game.All<Customer>()[4]->RecordedState(), CustomerState::Search);

    game.OpenDepartment(A);
    game.Until([&] { return game.Coins() > 5; });
    EXPECT_EQ(game.Coins(), 15);
    const auto& staff = game.First<Cashier>();
    // The questioning under way may be partly over, so the test waits for the next one and times
    // it from its start.
    game.Until([&] { return staff.RecordedState() != CashierState::Query; });
    game.UntilIn<Cashier>(CashierState::Query);
    EXPECT_NEAR(game.Until([&] { return staff.RecordedState() != CashierState::Query; }), 3, 0.03);

    // A station's template is read when the first one opens.
    EXPECT_THAT(
        game.log.TakeErrors(),
        ElementsAre(
            "GameLaunch.mQuerySecs:1: mQuerySecs is -3, but it must be at least 0; the default is used",
            "GameLaunch.mCashierSpeed:1: mCashierSpeed is 0, but it must be at least 0.01; the default is used",
            "GameLaunch.mCustomerSpeed:1: mCustomerSpeed is 1e40, but it must be 0.01 to 1000000; the default is used",
            "Hospital/Factory/Clinic.yaml:18: mMaxQueueNum is 0, but it must be at least 1; the default is used",
            "Hospital/Factory/Clinic.yaml:24: mOpenMaxTime is -0.5, but it must be at least 0; the default is used",
            "Hospital/Factory/Clinic.yaml:24: mEndTime is -1e6, but it must be at least 0; the default is used",
            "Hospital/Factory/Clinic.yaml:32: mRotationTime is -1, but it must be at least 0; the default is used",
            "Hospital/Agent/Cashier.yaml:3: mLongIdleTime is -10, but it must be at least 0; the default is used",
            "Hospital/Producer/Cot.yaml:4: mTransitionTime is -2, but it must be at least 0; the default is used"));
}

}  // namespace
