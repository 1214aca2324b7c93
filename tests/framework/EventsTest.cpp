/*
 * Runs the event manager, typed messages and observable values through short histories of changes
 * and checks what reached each listener. Listeners add up or record what they hear, with amounts
 * chosen so that a lost, doubled or stray delivery alters the result. Till serves both the event
 * and the message tests, while the value tests use lambdas over local variables. Deferred data
 * deliveries need Simulation::Tick before they can be checked.
 */
#include "framework/Data.h"
#include "framework/EventManager.h"
#include "framework/Send.h"
#include "framework/Simulation.h"
#include "framework/StateVal.h"
#include "support/Sandbox.h"

using namespace engine;
using namespace Veltrix;
using testing::ElementsAre;

namespace {

struct Paid : GameEvent {
    int coins = 0;
};
struct Tipped : Paid {};

struct Till : Tracked {
    void OnPaid(const Paid& paid) { total += paid.coins; }
    void OnMessage(const SendArgs& args) {
        total += std::any_cast<int>(args.at(0));
        // Removing itself during the dispatch means that a later message adds nothing: after 3, a
        // message with 20 leaves the total at 3.
        Send::UnregisterMsg(SendType::LoadingProgress, this, &Till::OnMessage);
    }
    int total = 0;
};

TEST(EventManager, AListenerHearsItsExactTypeOnceUntilItIsRemoved) {
    Sandbox box;
    Till till;
    EventManager::AddListener<Paid>(&till, &Till::OnPaid);
    // The repeated registration must count once: one broadcast of 5 gives 5, not 10.
    EventManager::AddListener<Paid>(&till, &Till::OnPaid);
    EventManager::Broadcast(Paid{.coins = 5});
    EventManager::Broadcast(Tipped{{.coins = 100}});
    EXPECT_EQ(till.total, 5);

    EventManager::RemoveListener<Paid>(&till, &Till::OnPaid);
    EventManager::Broadcast(Paid{.coins = 5});
    EventManager::AddListener<Paid>(&till, &Till::OnPaid);
    EventManager::Clear();
    EventManager::Broadcast(Paid{.coins = 5});
    EXPECT_EQ(till.total, 5);
}

TEST(EventManager, AChangeDuringABroadcastCountsFromTheNext) {
    Sandbox box;
    Till manager, leaving, joining;
    // The lambda runs in both broadcasts. In the first, leaving still hears 1 and joining hears
    // nothing; in the second, the repeated removal and registration change nothing, so joining
    // ends at 10.
    EventManager::AddListener<Paid>(&manager, [&] {
        EventManager::RemoveListener<Paid>(&leaving, &Till::OnPaid);
        EventManager::AddListener<Paid>(&joining, &Till::OnPaid);
    });
    EventManager::AddListener<Paid>(&leaving, &Till::OnPaid);
    EventManager::Broadcast(Paid{.coins = 1});
    EventManager::Broadcast(Paid{.coins = 10});
    EXPECT_EQ(leaving.total, 1);
    EXPECT_EQ(joining.total, 10);
}

TEST(Send, ACallbackGetsItsOwnTypeAndMayUnregisterItself) {
    Sandbox box;
    Till first, second;
    Send::RegisterMsg(SendType::LoadingProgress, &first, &Till::OnMessage);
    Send::RegisterMsg(SendType::LoadingProgress, &second, &Till::OnMessage);
    Send::SendMsg(SendType::FactoryChange, {100});
    Send::SendMsg(SendType::LoadingProgress, {3});
    Send::SendMsg(SendType::LoadingProgress, {20});
    EXPECT_EQ(first.total, 3);
    EXPECT_EQ(second.total, 3);
}

TEST(StateVal, AChainIsFreshWhenAnInputHasFiredAndOnlyThen) {
    Sandbox box;
    int level = 1;
    Signal<> levelChanged;
    Subject buffs;
    StateVal<double> price, income;
    // BindInted's callback attaches the inputs at the first read, so a notification before that
    // read would not reach price.
    price.BindExpr([&] { return level * 10; }).BindInted([&] { price.Observe(levelChanged).Observe(buffs); });
    income.BindExpr([&] { return price.Val() / 2; }).Observe(price);
    EXPECT_EQ(price.Val(), 10);
    EXPECT_EQ(income.Val(), 5);

    level = 2;
    // Changing a captured variable notifies nobody, so the stored 5 stays until levelChanged fires
    // and gives 2 * 10 / 2 = 10.
    EXPECT_EQ(income.Val(), 5);
    levelChanged.Invoke();
    EXPECT_EQ(income.Val(), 10);
    level = 3;
    buffs.Notify();
    EXPECT_EQ(income.Val(), 15);

    price.Dispose();
    EXPECT_EQ(box.log.Count("Dispose StateVal mObserveredSubjects:1,mObserveredEvents:1"), 1);
    // price no longer hears its inputs, so income keeps 3 * 10 / 2 = 15, yet a value set by hand
    // still reaches it: 8 / 2 = 4.
    level = 4;
    levelChanged.Invoke();
    buffs.Notify();
    EXPECT_EQ(income.Val(), 15);
    price.SetVal(8);
    EXPECT_EQ(income.Val(), 4);
}

TEST(StateVal, TheFirstReadInitialisesEvenAfterARecomputation) {
    int computed = 0, inited = 0;
    Subject input;
    StateVal<int> value;
    value.BindExpr([&] { return ++computed; }).BindInted([&] { ++inited; }).Observe(input);
    StateVal<int>().Observe(input);  // Gone at once, and must be skipped.
    // The notification computes 1 without initialising, the first read initialises and computes 2,
    // and the second read returns the stored 2.
    input.Notify();
    EXPECT_EQ(value.Val(), 2);
    EXPECT_EQ(value.Val(), 2);
    EXPECT_EQ(inited, 1);
}

TEST(StateVal, AForcedValueIsComputedAtEveryReadAndTellsNobody) {
    int source = 1, heard = 0;
    StateVal<int> forced(true), watcher;
    forced.BindExpr([&] { return source; }).Val();
    watcher.BindExpr([&] { return ++heard; }).Observe(forced);
    source = 7;
    EXPECT_EQ(forced.Val(), 7);
    EXPECT_EQ(heard, 0);
}

TEST(CachedVal, KeepsTheFirstResultThatIsNotNull) {
    int first = 0, second = 0;
    int* source = nullptr;
    // A null result is not kept, so the function is asked again; once it has returned &first, the
    // later &second is ignored.
    CachedVal<int> cached([&] { return source; });
    EXPECT_EQ(cached.Val(), nullptr);
    for (int* next : {&first, &second}) {
        source = next;
        EXPECT_EQ(cached.Val(), &first);
    }
}

TEST(Data, SubscribersHearEachChangeAtOnceOrAtTheNextStep) {
    Sandbox box;
    IntData data(3);
    std::vector<int> now, later, quiet;
    data.SubscribeImmediate([&](int value) { now.push_back(value); }, true);
    const auto deferred = data.Subscribe([&](int value) { later.push_back(value); });
    const auto silent = data.Subscribe([&](int value) { quiet.push_back(value); });

    // The leading 3 in now comes from the true passed above. Neither an equal value nor a float
    // changes this IntData, so the next value heard is 4.
    data.SetValue(3);
    data.SetValue(9.5f);
    data.SetValue(4);
    // Leaves out silent alone: after the tick quiet holds 4, while later holds 4 and 5.
    data.SetValueSilent(5, silent);
    EXPECT_THROW(data.SetValue({}), std::invalid_argument);
    EXPECT_THAT(now, ElementsAre(3, 4, 5));
    EXPECT_THAT(later, ElementsAre());
    Simulation::Tick();

    data.Unsubscribe(deferred);
    data.SetDefaultValueAsValue();
    data.TriggerUpdate();
    Simulation::Tick();
    EXPECT_THAT(later, ElementsAre(4, 5));
    EXPECT_THAT(quiet, ElementsAre(4, 3));
}

TEST(Data, ALateSubscriberHearsAPendingChangeUnlessItSkipsACurrentSubscriber) {
    Sandbox box;
    IntData data;
    std::vector<int> heard;
    const auto gone = data.Subscribe([](int) {});
    // The skipped subscriber of 1 is still subscribed, and the late one misses that value. 3 and 4
    // name subscribers that are gone or were not made here, so they are delivered just like 2.
    data.SetValue(1, data.Subscribe([](int) {}));
    data.Unsubscribe(gone);
    data.SetValue(2);
    data.SetValue(3, gone);
    data.SetValue(4, GenericData::Subscriber{99});
    data.Subscribe([&](int value) { heard.push_back(value); });
    Simulation::Tick();
    // Deliveries due at the same time come in the scheduler's order, which is not theirs.
    EXPECT_THAT(heard, testing::UnorderedElementsAre(2, 3, 4));
}

TEST(Data, AnOperatorHearsTheValueBeforeItsSetUpAndMaySetIt) {
    struct Cap : DataOperator {
        void Init(std::type_index) override { calls += "init "; }
        void OnValueUpdate(const std::any& value, std::type_index) override {
            calls += fmt::format("{} ", std::any_cast<int>(value));
            // Setting the value from inside the update calls this method again with 10, which is
            // not above 10 and ends the recursion; 50 is recorded before it.
            if (std::any_cast<int>(value) > 10) valueOperation(10);
        }
        std::string calls;
    };
    Sandbox box;
    IntData data(1);
    const auto cap = std::make_shared<Cap>();
    data.AddOperator(cap);
    data.SetValue(50);
    EXPECT_EQ(data.Value(), 10);
    EXPECT_EQ(cap->calls, "1 init 50 10 ");
    EXPECT_THAT(data.Operators(), ElementsAre(cap));
}

TEST(Data, AnAssetIsSharedWithinARunAndStartsTheNextFromItsDefault) {
    Sandbox box;
    box.content.Write("Speed.yaml", "defaultValue: 1.5");
    FloatData::Find("Speed")->SetValue(4.0f);
    EXPECT_EQ(FloatData::Find("Speed")->Value(), 4);
    FloatData::Find("Speed")->Value(2.5);
    EXPECT_EQ(FloatData::Find("Speed")->Value(), 2.5);
    box.Restart();
    EXPECT_EQ(FloatData::Find("Speed")->Value(), 1.5);
}

}  // namespace
