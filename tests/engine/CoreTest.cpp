/*
 * Checks small building blocks that need no scene: signals and their listeners, named enums,
 * random ranges and the smoothing of angles. The signal tests count calls to show when adding and
 * removing take effect.
 */
#include <set>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// Counting goes on from a given value, so Plum is 5, and 1 has no name and prints as a number.
NAMED_ENUM(Fruit, Apple, Pear = 4, Plum);

struct Counter : Tracked {
    void Count() { ++calls; }
    int calls = 0;
};

}  // namespace

TEST(Signal, AListenerIsKnownByItsObjectAndMethodAndEndsWithItsOwner) {
    Signal<int> signal;
    Counter kept;
    auto gone = std::make_unique<Counter>();
    signal.Add(&kept, &Counter::Count);
    // The same object and method again is no second listener, so one Invoke counts once.
    signal.Add(&kept, &Counter::Count);
    signal.Add(gone.get(), [] { FAIL() << "its owner is gone"; });
    gone.reset();

    signal.Invoke(1);
    signal.Remove(&kept, &Counter::Count);
    signal.Invoke(2);
    EXPECT_EQ(kept.calls, 1);
}

TEST(Signal, ChangesDuringACallCountFromTheNextOne) {
    Signal<> signal;
    Counter removed, added;
    Subscriptions subscriptions;
    subscriptions += signal.Add(&removed, [&] {
        // This clears the running listener and the next one, yet the next still runs in this call.
        // The one added here waits for the second Invoke.
        subscriptions.Clear();
        signal.Add(&added, &Counter::Count);
    });
    subscriptions += signal.Add(&removed, &Counter::Count);

    signal.Invoke();
    EXPECT_EQ(std::pair(removed.calls, added.calls), std::pair(1, 0));
    signal.Invoke();
    EXPECT_EQ(std::pair(removed.calls, added.calls), std::pair(1, 1));
}

TEST(NamedEnum, NamesAndValuesFollowTheDeclaration) {
    EXPECT_EQ(fmt::format("{} {}", Fruit{5}, Fruit{1}), "Plum 1");
    EXPECT_EQ(ParseEnum<Fruit>("pear"), std::nullopt);
    EXPECT_EQ(ParseEnum<Fruit>("pear", LetterCase::Ignore), Fruit{4});
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperEnd) {
    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(Smoothing, AnAngleTakesTheShortWayRoundAndNeverOvershoots) {
    // The short way from 350 to 10 leads up through 360, so the angle ends at 370.
    float angle = 350, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float next = SmoothDampAngle(angle, 10, velocity, 0.2f, 1 / 60.0f);
        ASSERT_TRUE(next >= angle && next <= 370.001f) << next;
        angle = next;
    }
    EXPECT_NEAR(angle, 370, 0.01f);
}
