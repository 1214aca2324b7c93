/*
 * Checks how people look and lie in the running game. Bodies are compared by the address of their
 * mesh, so two people count as dressed alike when they share one mesh. The first test collects
 * such addresses from a crowd and from a cashier who tries on clothes; the second walks through
 * worlds 2 to 5, opens the departments before it adds people, and watches one station after
 * another until a patient lies down there.
 */
#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/render/Model.h"
#include "world/agents/Cashier.h"
#include "world/agents/Clinic.h"
#include "world/agents/Customer.h"
#include "world/view/Producer.h"

using namespace engine;
using namespace K417Hospital;

namespace {

const Mesh* Torso(const Component& person) {
    return &person.Object().Find("Body")->Require<Model>().LocalMesh();
}

TEST(Figures, PatientsVaryAndOnlyThePlayerWearsThePlayersClothes) {
    WorldGame game({.overrides = {"LocalServices.ads=no-fill"}});
    game.Add(RobotType::Cashier, 2);
    game.Add(RobotType::Customer, 60);
    game.Wait(65s);

    std::set<const Mesh*> looks;
    for (const Customer* patient : game.All<Customer>()) looks.insert(Torso(*patient));
    EXPECT_GE(looks.size(), 8u);

    const auto staff = game.All<Cashier>();
    Cashier& player = *staff.at(0);
    const Mesh* ownClothes = Torso(player);
    // Two cashiers' own bodies and nine choices make 11 entries only if no choice repeats another
    // or equals what either cashier wore at first.
    std::set<const Mesh*> clothes{ownClothes, Torso(*staff.at(1))};
    for (int cloth = 1; cloth <= 9; ++cloth) {
        player.SelectCloth(cloth);
        clothes.insert(Torso(player));
    }
    EXPECT_EQ(clothes.size(), 11u);
    player.SelectCloth(0);
    EXPECT_EQ(Torso(player), ownClothes);
    EXPECT_EQ(player.mHats->ChildCount(), 10);
}

// A patient's yaw follows from where the path ended and which way it led, so moved furniture can lay them crosswise.
TEST(Figures, PatientsLieAlongEveryShippedStation) {
    const std::map<ProducerType, std::pair<std::string_view, float>> poseAndYaw{
        {ProducerType::B, {"serve2", 180}}, {ProducerType::C, {"serve3", 180}},  {ProducerType::D, {"serve4", 0}},
        {ProducerType::E, {"serve3", 180}}, {ProducerType::F, {"operate", 180}},
    };
    WorldGame game({.overrides = {"LocalServices.ads=no-fill"}});
    for (int world = 2; world <= 5; ++world) {
        game.MoveOn();
        for (const auto& [type, block] : game.Model().mProducerBlocks()) {
            game.OpenDepartment(type);
            game.Model().OnSuccessUpSummon(type, true, false);
        }
        game.Add(RobotType::Cashier, 3);
        game.Add(RobotType::Customer, 4);
        for (const Producer* station : game.All<Producer>()) {
            // The table has no entry for A, and at() would throw for it.
            if (station->Type() == ProducerType::A) continue;
            SCOPED_TRACE(fmt::format("world {}, {}", world, station->Object().Path()));
            Customer* patient = nullptr;
            // A patient is picked while not yet resting, so the same poll cannot succeed with
            // them; a later poll has to find them resting. Someone who already lies there at the
            // first poll is not picked.
            const auto liesDown = [&] {
                game.Wait(0.1s);
                for (Customer* each : game.All<Customer>()) {
                    if (each->Needs(*station) && !each->mIsResting()) patient = each;
                }
                return patient && patient->mIsResting();
            };
            game.Until(liesDown, 60min);
            game.Wait(1.5s);
            const auto [pose, yaw] = poseAndYaw.at(station->Type());
            EXPECT_EQ(patient->Object().Require<Animator>().StateName(), pose);
            // The difference is taken around the circle: a yaw of -179 is one degree from 180 and
            // passes.
            EXPECT_NEAR(DeltaAngle(YawOf(patient->Object().Forward()), yaw), 0, 3);
        }
    }
}

}  // namespace
