#include <map>

#include "engine/physics/BoxCollider.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "world/agents/Clinic.h"
#include "world/agents/Customer.h"
#include "world/agents/Investor.h"
#include "world/view/Door.h"

using namespace engine;
using namespace K417Hospital;
using testing::ElementsAre, testing::Ge, testing::IsEmpty;
using enum ProducerType;

namespace {

/// What the street and the investor did over a stretch of play, frame by frame.
struct Watch {
    int carFrames = 0;       ///< Frames in which a car was on the road since the frame before.
    int passerbyFrames = 0;  ///< The same for a passer-by on the pavement.
    int standingStill = 0;   ///< Frames in which one of them did not move.
    int investorVisits = 0;  ///< Times that the investor stood waiting.
    double longestWait = 0;  ///< Seconds, of the longest of those visits.
};

Watch Play(WorldGame& game, playtest::Duration stretch) {
    Watch watch;
    std::map<const SceneObject*, Vec3> last;
    const Investor& investor = game.First<Investor>();
    double waitStart = -1;
    const double end = Time::Now() + stretch.count();
    while (Time::Now() < end) {
        game.Frame();
        std::map<const SceneObject*, Vec3> now;
        for (const auto& child : game.View().Object().Children()) {
            if (!child->IsActive()) continue;
            const bool car = child->Name().starts_with("Car_"), passerby = child->Name().starts_with("Passerby_");
            if (!car && !passerby) continue;
            now[child.get()] = child->Position();
            const auto before = last.find(child.get());
            if (before == last.end()) continue;
            ++(car ? watch.carFrames : watch.passerbyFrames);
            if (before->second == child->Position()) ++watch.standingStill;
        }
        last = std::move(now);

        const bool waits = investor.RecordedState() == InvestorState::Wait;
        if (waits && waitStart < 0) {
            waitStart = Time::Now();
            ++watch.investorVisits;
        } else if (!waits && waitStart >= 0) {
            watch.longestWait = std::max(watch.longestWait, Time::Now() - waitStart);
            waitStart = -1;
        }
    }
    if (waitStart >= 0) watch.longestWait = std::max(watch.longestWait, Time::Now() - waitStart);
    return watch;
}

/// Active objects of that name, anywhere in the scene.
int CountActive(const SceneObject& object, std::string_view name) {
    if (!object.IsActive()) return 0;
    int count = object.Name() == name ? 1 : 0;
    for (const auto& child : object.Children()) count += CountActive(*child, name);
    return count;
}

std::string WithoutLine(std::string_view file, std::string_view line) {
    std::string text = ReadFile(ShippedContent() / file);
    const std::size_t at = text.find(line);
    return text.erase(at, text.find('\n', at) + 1 - at);
}

/// The shipped file without the lines that start so, indentation and all.
std::string WithoutLines(std::string_view file, std::initializer_list<std::string_view> lines) {
    std::string text = ReadFile(ShippedContent() / file);
    for (const std::string_view line : lines) {
        const std::size_t at = text.find(fmt::format("\n{}", line)) + 1;
        text.erase(at, text.find('\n', at) + 1 - at);
    }
    return text;
}

/// The display goes without a part that its template lost, and the player goes on buying.
TEST(Faults, TheHeadUpDisplayOpensWithoutAnOfferOrBarThatItsTemplatesLost) {
    std::string offer = ReadFile(ShippedContent() / "Hospital/UI/OfferButton.yaml");
    offer.replace(offer.find("TimeBtnArtView:"), 15, "TimeBtnArtVew:");
    std::string bar = ReadFile(ShippedContent() / "Kit/Bar.yaml");
    bar.replace(bar.find("children:"), 9, "cildren:");
    Game game({.files = {{"Hospital/UI/OfferButton.yaml", offer}, {"Kit/Bar.yaml", bar}}});
    EXPECT_TRUE(game.IsOpen("MainWindow"));
    EXPECT_THAT(game.log.TakeErrors(),
                testing::Contains(testing::StartsWith("Hospital/UI/OfferButton.yaml:6: TimeBtnArtVew is neither")));
    game.Tap("ProducerBlock");
    game.Tap("ZumBlockLockArtView.mUnlockedBtn");
    game.Wait(1s);
    EXPECT_TRUE(game.Shows("ZumMainArtWin.btnUpgrade"));
    game.log.TakeErrors();
}

/// Without the buttons that move on and sell upgrades, the player could not go on: that is told, by the file.
TEST(Faults, TheHeadUpDisplayWithoutTheButtonsThatThePlayerCannotDoWithoutSaysWhatItCost) {
    constexpr auto kHud = "Hospital/UI/Win_MainWindow.yaml";
    Game game({.files = {{kHud, WithoutLines(kHud, {"  btnNext:", "  btnUpgrade:"})}}});
    game.Wait(1s);
    EXPECT_TRUE(game.IsOpen("MainWindow"));
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("Hospital/UI/Win_MainWindow.yaml: the heads-up display has no btnNext, so the player "
                            "cannot move on",
                            "Hospital/UI/Win_MainWindow.yaml: the heads-up display has no btnUpgrade, so the player "
                            "cannot buy upgrades"));
}

/// Told where the fault stands, and then by what it costs.
TEST(Faults, AGiftWindowThatCannotBeMadeIsNamedByItsFileAndTheInvestorComesAndGoesAsIfItWereClosed) {
    constexpr auto kWindow = "Hospital/UI/Win_InvestorWindow.yaml";
    WorldGame game({.files = {{kWindow, WithoutLine(kWindow, "ZumInvestorArtWin:")}}});
    game.OpenDepartment(A);

    const Watch watch = Play(game, 300s);
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("Hospital/UI/Win_InvestorWindow.yaml:3: Win_InvestorWindow has no ZumInvestorArtWin; so "
                            "Win_InvestorWindow has no InvestorWindow",
                            "Hospital/UI/Win_InvestorWindow.yaml: the window InvestorWindow cannot be set up: "
                            "Interface/Normal/Win_InvestorWindow has no ZumInvestorArtWin"));
    // A visit lasts the 15 s that an unanswered offer stands.
    EXPECT_THAT(watch.investorVisits, Ge(2));
    EXPECT_NEAR(watch.longestWait, 15, 0.05);
    EXPECT_THAT(watch.carFrames, Ge(3000));
    EXPECT_THAT(watch.passerbyFrames, Ge(3000));
    EXPECT_EQ(watch.standingStill, 0);

    // Tapping the investor opens nothing, and says so.
    game.Open("InvestorWindow");
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("open window fail window is null InvestorWindow: Hospital/UI/Win_InvestorWindow.yaml"));
}

TEST(Faults, OneObjectThatFailsInEveryFrameIsNamedOnceAndTheRestOfTheWorldGoesOn) {
    WorldGame game(Clinic({}, true));
    game.OpenDepartment(A);
    game.OpenDepartment(B);
    // The door's sensor is lost, so each of its ticks fails on a handle that has gone; the failure names the file
    // that the door was made from.
    game.First<Door>().Object().Get<BoxCollider>()->Destroy();
    const double coins = game.Coins();

    const Watch watch = Play(game, 300s);
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre(testing::StartsWith("Exception in Door of Hospital/Factory/Clinic.yaml: ")));
    EXPECT_GT(game.Coins(), coins + 1000);
    EXPECT_THAT(watch.investorVisits, Ge(2));
    EXPECT_THAT(watch.carFrames, Ge(3000));
    EXPECT_EQ(watch.standingStill, 0);
}

/// What floats over heads, and the investor, are parts that a world can do without when their templates lose them.
TEST(Faults, AWorldServesWithoutTheSignsOverHeadsOrTheInvestorThatItsTemplatesLost) {
    constexpr auto kHeadUp = "Hospital/Figure/HeadUp.yaml";
    constexpr auto kInvestor = "Hospital/Agent/Investor.yaml";
    WorldGame game({.files = {{kHeadUp, "# emptied"}, {kInvestor, WithoutLine(kInvestor, "Investor:")}}});
    game.OpenDepartment(A);
    const double coins = game.Coins();

    game.Wait(300s);
    const std::vector<std::string> errors = game.log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains(testing::StartsWith("Hospital/Figure/HeadUp.yaml: the template is empty")));
    EXPECT_THAT(errors, testing::Contains(testing::EndsWith("/Investor has no Investor; the default is used")));
    EXPECT_GT(game.Coins(), coins + 100);
    EXPECT_FALSE(game.IsOpen("InvestorWindow"));
}

/// Patients and staff whose animator is gone walk, serve and pay without moving their limbs.
TEST(Faults, AWorldServesWithFiguresThatLostTheirAnimator) {
    GameSetup setup;
    for (const char* file : {"Hospital/Agent/Cashier.yaml", "Hospital/Agent/Customer.yaml"}) {
        std::string figure = ReadFile(ShippedContent() / file);
        figure.replace(figure.find("\nAnimator:"), 10, "\nAnimtor:");
        setup.files.emplace_back(file, figure);
    }
    WorldGame game(setup);
    game.OpenDepartment(A);
    const double coins = game.Coins();

    game.Wait(300s);
    const std::vector<std::string> errors = game.log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("Cashier.yaml:14: Animtor is neither a component class")));
    EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("Exception"))));
    EXPECT_GT(game.Coins(), coins + 100);
}

/// A station that lost the spots where staff and patients stand is served from the nearest spot that it kept, or
/// from where it stands itself.
TEST(Faults, AStationServesWithoutTheSpotsThatItsTemplatesLost) {
    constexpr auto kStation = "Hospital/Producer/Parts/Station.yaml";
    constexpr auto kPharmacy = "Hospital/Producer/Pharmacy.yaml";
    const std::string station =
        WithoutLines(kStation, {"  mCustomerWalkPos:", "  mCashierWalkPos:", "  mCashierServePos:"});
    std::string pharmacy = ReadFile(ShippedContent() / kPharmacy);
    pharmacy.replace(pharmacy.find("mCashierFetchPos: Shelf"), 23, "mCashierFetchPos: Shelff");
    WorldGame game({.files = {{kStation, station}, {kPharmacy, pharmacy}}});
    game.OpenDepartment(A);
    const double coins = game.Coins();

    game.Wait(300s);
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre("Hospital/Producer/Pharmacy.yaml:30: there is no object Shelff; the default is used"));
    EXPECT_GT(game.Coins(), coins + 100);
}

/// Signs, an ad's badge, a cost and a picture only show: the player opens, levels and moves on without them.
TEST(Faults, ADepartmentAndTheMoveOnWindowWorkWithoutTheSignsBadgeCostAndPictureThatTheirTemplatesLost) {
    constexpr auto kDepartment = "Hospital/World/Department.yaml";
    constexpr auto kFreeButton = "Kit/FreeButton.yaml";
    constexpr auto kMoveOn = "Hospital/UI/Win_EnterNewFactoryWindow.yaml";
    std::string badge = ReadFile(ShippedContent() / kFreeButton);
    badge.replace(badge.find("goADInfo: Ad"), 12, "goADInfo: Add");
    std::string moveOn = ReadFile(ShippedContent() / kMoveOn);
    moveOn.replace(moveOn.find(", txtCost: Enter/Cost"), 21, "");
    moveOn.replace(moveOn.find("mImgNext: Picture"), 17, "mImgNext: Pictur");
    WorldGame game({.files = {{kDepartment, WithoutLines(kDepartment, {"  mUnlockedHint:", "  mUpgradeHint:"})},
                              {kFreeButton, badge},
                              {kMoveOn, moveOn}}});
    game.Tap("ProducerBlock");
    game.Tap("ZumBlockLockArtView.mUnlockedBtn");
    game.Wait(1s);
    CoinMgr::Instance().AddCoin(1000);
    const int level = game.Model().BlockOfType(A).mLevel();
    game.Tap("ProducerBlock");
    game.Tap("ZumBlockUnlockArtView.mFreeUpgrade.btnMain");
    EXPECT_EQ(game.Model().BlockOfType(A).mLevel(), level + 1);

    for (const auto& [type, block] : game.Model().mProducerBlocks()) block->SetLevel(game.Model().mMaxBlockLV());
    CoinMgr::Instance().AddCoin(2 * FactoryDataMgr::Instance().UnlockCostOfNext());
    game.Tap("ZumMainArtWin.btnNext");
    game.Wait(1s);
    game.Tap("ZumEnterNewFactoryArtWin.btnEnter");
    game.Wait(2s);
    EXPECT_EQ(FactoryDataMgr::Instance().mCurFacID(), 2);
    EXPECT_THAT(game.log.TakeErrors(),
                testing::UnorderedElementsAre(
                    "Kit/FreeButton.yaml:6: there is no object Add; the default is used",
                    "Hospital/UI/Win_EnterNewFactoryWindow.yaml:4: there is no object Pictur; the default is used"));
}

TEST(Faults, AnAgentOrStationTemplateWithoutItsPartIsNamedOnceAndLeavesNothingBehind) {
    const std::tuple<const char*, const char*, const char*> templates[] = {{"Agent/Customer", "Customer", "patients"},
                                                                           {"Agent/Cashier", "Cashier", "staff"},
                                                                           {"Producer/Cot", "Producer", "station"}};
    for (const auto& [file, part, lacking] : templates) {
        SCOPED_TRACE(file);
        GameSetup setup = Clinic();
        std::ranges::find(setup.files, fmt::format("Hospital/{}.yaml", file), [](const auto& entry) {
            return entry.first;
        })->second = "{}";
        WorldGame game(setup);
        game.OpenDepartment(A);
        game.Add(RobotType::Cashier);

        // A patient is let in, or tried, once a second.
        const Watch watch = Play(game, 60s);
        // Then what it cost.
        const std::string fault = fmt::format("Hospital/{}.yaml has no {}", file, part);
        EXPECT_THAT(game.log.TakeErrors(),
                    testing::UnorderedElementsAre(
                        fault, fmt::format("Hospital/Factory/Clinic.yaml: no patient can be served in "
                                           "GameLaunch/World1/Clinic(Clone), since it has no {}: {}",
                                           lacking, fault)));
        const std::string made = std::string(file).substr(std::string_view(file).find('/') + 1) + "(Clone)";
        EXPECT_EQ(CountActive(Scene::Current().Root(), made), 0);
        EXPECT_THAT(watch.carFrames, Ge(600));
        EXPECT_EQ(watch.standingStill, 0);
    }
}

}  // namespace
