/*
 * Supplies the small world that the agent tests play in, and the short cuts that drive it.
 * Clinic() puts the tables and templates below into a GameSetup under the content paths where the
 * game looks for them, and a WorldGame is then built from it. Templates refer to their parts by
 * object name, so a renamed child needs the same change in the component that names it. The
 * WorldGame methods work on the current world's model and let the frames show the result.
 */
#include "world/agents/Clinic.h"

using namespace K417Hospital;

namespace {

constexpr auto kWorlds =
    "Worlds\nIndex\tName\tTemplateName\tProducerTypes\tFactoryType\tMaxBlockLV\tUnlockCost\tThumbnail\n"
    "1\tFirst\tClinic\tA,B,C,D,E,F\tA\t12\t100\tworld-a\n"
    "2\tSecond\tClinic\tA,B,C,D,E,F\tA\t12\t100\tworld-b\n";

// All six types share one station template, so whatever differs between departments in a test
// comes from the type and not from the layout.
constexpr auto kStationTypes =
    "Stations\nProducerType\tName\tProducerTemplate\tProductTemplate\n"
    "A\tPharmacy\tCot\t-\nB\tWard\tCot\t-\nC\tUltrasound\tCot\t-\n"
    "D\tDentist\tCot\t-\nE\tScanner\tCot\t-\nF\tSurgery\tCot\t-\n";

// The text opens with a line break, so Factory is on its second row and the counter on its
// eighteenth. AgentsTest.cpp expects errors at such places and finds its anchors in this text, so
// adding a row or rewording an entry here means changing that test too.
constexpr auto kWorld = R"(
Factory:
  {mCustomerBornPos: Born, mCustomerLeavePos: Leave, mCashierBornPos: Hired, mCashierWaitPoint: Spots, mGatePos: Gate,
   mChairPoint: Chairs, mDoor: Door, mInvestor: Investor, mInvestorMoveTarget: Lobby,
   mCarRoadPosA: RoadA, mCarRoadPosB: RoadB}
NavSurface: {size: [8, 14]}
children:
  - {name: Born, position: [0, 0, -5]}
  - {name: Leave, position: [1, 0, -5]}
  - {name: Gate, position: [0, 0, -3.2]}
  - {name: Hired, position: [2, 0, -1]}
  - {name: Lobby, position: [1, 0, -1.5]}
  - {name: RoadA, position: [5, 0, 2]}
  - {name: RoadB, position: [5, 0, -2]}
  - {name: Spots, children: [{position: [-1, 0, -0.4]}, {position: [1, 0, -0.4]}]}
  - name: Chairs
    children: [{position: [-2, 0, -1], children: [{}, {position: [0.3, 0, 0]}, {position: [1, 0, 0]}]}]
  - Counter: {mCashierPos: Staff, mCustomerPos: Head}
    children: [{name: Staff, position: [0, 0, -0.5]}, {name: Head, position: [0, 0, -1.2]}]
  - name: Door
    position: [0, 0, -4]
    BoxCollider: {size: 0.2}
    ClipPlayer: {playOnEnable: false, clips: {slide: {length: 1.5, tracks: {Leaf: {x: {0: 0, .5: 1, 1.5: 0}}}}}}
    Door: {mCheckCube: ., mAnim: .}
    children: [{name: Leaf}]
  - position: [-1, 0, -5]
    children:
      - name: Investor
        layer: 8
        BoxCollider: {size: 0.4}
        Animator: {controller: {}}
        Investor: {mAnimator: ., mFlashVfxGo: Sparkle}
        children: [{include: Hospital/World/Sparkle}]
  - include: Hospital/World/Department
    with: {width: 1.4, depth: 0.8}
    each:
      - {position: [-1, 0, 0.6], with: {type: A}}
      - {position: [1, 0, 0.6], with: {type: B}}
      - {position: [-1, 0, 2], with: {type: C}}
      - {position: [1, 0, 2], with: {type: D}}
      - {position: [-1, 0, 3.4], with: {type: E}}
      - {position: [1, 0, 3.4], with: {type: F}}
)";

// Bed is the serving spot, the fetching spot, the bed model and its animator in one, so a test
// that moves Bed moves the place where the patient lies.
constexpr auto kStation = R"(
Producer:
  {mCustomerWalkPos: Foot, mCustomerServePos: Bed, mCashierWalkPos: Side, mCashierServePos: Shelf, mBedModel: Bed,
   mCashierSubmitPos: Side, mCashierFetchPos: Bed, mTipContainer: Tips, mBedAni: Bed}
children:
  - {name: Foot, position: [0, 0, -0.4]}
  - {name: Bed, position: [0, 0.3, 0], Animator: {controller: {}}}
  - {name: Side, position: [0.3, 0, -0.2]}
  - {name: Shelf, position: [0.3, 0, 0.1]}
  - {name: Tips, position: [-0.3, 0, 0]}
)";

constexpr auto kParcel = R"(
layer: 6
Producer: {mFinger: Finger}
BoxCollider: {size: 0.3}
children: [{include: Hospital/World/Finger}]
)";

// The controller is empty, but the flags that the code sets on the animator can still be read,
// which is how the tests see a pose.
constexpr auto kPatient = R"(
layer: 9
BoxCollider: {size: 0.2}
Animator: {controller: {}}
Customer:
  {mAnimator: ., mUIContainer: HeadUp, mProduceTypeImg: Need, mProduceTypeBgImg: Bubble, mProgress: Fill, mProgressBg: Bar}
children:
  - name: HeadUp
    include: Hospital/World/Sign
    children: [{Image: {}, each: [{name: Bubble}, {name: Need}, {name: Bar}, {name: Fill}]}]
)";

// Hats holds ten children, of which only the first starts active, so an active hat at index 8
// shows that the crown was put on.
constexpr auto kStaff = R"(
Animator: {controller: {}}
Cashier: {mAnimator: ., mHats: Hats, mShowItemInWorking: [A, B, C, D], mLongIdleShow: Sleep, mUIContainer: HeadUp, mProgress: Fill}
children:
  - {each: [{name: A}, {name: B}, {name: C}, {name: D}, {name: Sleep}]}
  - {name: Hats, children: [{}, {active: false, each: [{}, {}, {}, {}, {}, {}, {}, {}, {}]}]}
  - {name: HeadUp, include: Hospital/World/Sign, children: [{name: Fill, Image: {}}]}
)";

}  // namespace

GameSetup Clinic(engine::PrefMap save, bool withAds) {
    GameSetup setup{.save = std::move(save)};
    // Tests append further overrides to this list after the call.
    if (!withAds) setup.overrides = {"LocalServices.ads=no-fill"};
    setup.files = {
        {"Hospital/Refdata/Factory.tsv", kWorlds},
        {"Hospital/Refdata/Producer.tsv", kStationTypes},
        {"Hospital/Factory/Clinic.yaml", kWorld},
        {"Hospital/Producer/Cot.yaml", kStation},
        {"Hospital/Producer/LockedProducer.yaml", kParcel},
        {"Hospital/Agent/Customer.yaml", kPatient},
        {"Hospital/Agent/Cashier.yaml", kStaff},
    };
    // The five car templates are empty objects, so traffic has something to load but nothing to
    // show.
    for (int car = 1; car <= 5; ++car) setup.files.emplace_back(fmt::format("Hospital/Car/Car_{}.yaml", car), "{}");
    return setup;
}

// The condition is tried before the first frame, so one that holds already costs no time and gives
// 0. It is also tried before the limit, so success in the very frame that passes the limit still
// counts. Time moves in whole frames, and the result can be late by up to one.
double WorldGame::Until(const std::function<bool()>& done, playtest::Duration limit) {
    const double start = engine::Time::Now();
    while (!done()) {
        if (engine::Time::Now() - start > limit.count()) throw playtest::Failure("waited in vain");
        Frame();
    }
    return engine::Time::Now() - start;
}

// The order matters: unlocking the block adds its station at the end of the list, and that last
// entry is the one opened next.
void WorldGame::OpenDepartment(ProducerType type) {
    Model().BlockOfType(type).OnUnlock();
    Model().mProducers().back()->Unlock();
}

// Added staff are in the scene right after the call, while patients still come in one a second.
void WorldGame::Add(RobotType type, int count) {
    for (int i = 0; i < count; ++i) Model().OnSuccessGenRobot(type, true);
}

// Levels and coins come first, since moving on depends on both; twice the cost is enough whatever
// the balance was. View() and Model() look up the current world at each call, so references taken
// from them earlier still mean the old one.
void WorldGame::MoveOn() {
    auto& worlds = FactoryDataMgr::Instance();
    for (const auto& [type, block] : Model().mProducerBlocks()) block->SetLevel(Model().mMaxBlockLV());
    CoinMgr::Instance().AddCoin(2 * worlds.UnlockCostOfNext());
    worlds.UnlockNextAndEnter();
}
