/*
 * Keeps the subscribers of a data value and carries changes to them. A set of the right type goes
 * through `Store`, and if the value differs, on to `Trigger`, which calls the immediate
 * subscribers inside the setter and schedules the deferred ones with `Simulation`. Operators use
 * the same path: they listen as immediate subscribers and write back through `SetValue`.
 */
#include "framework/Data.h"

#include <optional>
#include <stdexcept>

#include "framework/Simulation.h"

namespace Veltrix {

GenericData::Subscriber GenericData::SubscribeImmediate(const Action& action, bool invokeActionOnSubscribe) {
    return Add(mImmediate, action, invokeActionOnSubscribe);
}

GenericData::Subscriber GenericData::Subscribe(const Action& action, bool invokeActionOnSubscribe) {
    return Add(mDeferred, action, invokeActionOnSubscribe);
}

void GenericData::Unsubscribe(Subscriber subscriber) {
    mImmediate = Without(std::move(mImmediate), subscriber);
    mDeferred = Without(std::move(mDeferred), subscriber);
}

void GenericData::SetValueSilent(const std::any& value, Subscriber silentSubscriber) {
    if (!value.has_value()) throw std::invalid_argument("a data asset cannot be set to nothing");
    // The type must match exactly, so a `double` in the `std::any` does not set a `FloatData`. The
    // check comes first because `Store` casts without converting, and a wrong type would throw
    // there.
    if (GetValueType() == value.type() && Store(value)) Trigger(value, silentSubscriber);
}

void GenericData::AddOperator(const std::shared_ptr<DataOperator>& dataOperator) {
    const std::type_index type = GetValueType();
    SubscribeImmediate([dataOperator, type](const std::any& value) { dataOperator->OnValueUpdate(value, type); }, true);
    dataOperator->valueOperation = [data = engine::Handle(this)](const std::any& value) { data->SetValue(value); };
    dataOperator->Init(type);
    mOperators.push_back(dataOperator);
}

GenericData::Subscriber GenericData::Add(List& list, const Action& action, bool invokeNow) {
    // Counting up before use makes the first id 1, so no early id equals `None`, which is 0.
    const Subscriber id{++mLastSubscriber};
    list.push_back({id, action});
    if (invokeNow) action(GetValue());
    return id;
}

void GenericData::Trigger(const std::any& value, Subscriber silentSubscriber) {
    Deliver(Without(mImmediate, silentSubscriber), value);
    // A change that skips a current subscriber goes to the subscribers of this moment; any other also to those who
    // join before it is delivered.
    std::optional<List> chosen;
    if (IsSubscribed(silentSubscriber)) chosen = Without(mDeferred, silentSubscriber);
    // The value is captured by copy, so deferred subscribers hear the value of this change even if
    // another has followed. The handle is tested because the data may be gone by then.
    Simulation::ScheduleCall(0, [data = engine::Handle(this), value, chosen] {
        if (data) Deliver(chosen.value_or(data->mDeferred), value);
    });
}

bool GenericData::IsSubscribed(Subscriber subscriber) const {
    const auto named = [subscriber](const List& list) {
        return std::ranges::find(list, subscriber, &Subscription::id) != list.end();
    };
    return subscriber != Subscriber::None && (named(mImmediate) || named(mDeferred));
}

GenericData::List GenericData::Without(List list, Subscriber subscriber) {
    std::erase_if(list, [&](const Subscription& subscription) { return subscription.id == subscriber; });
    return list;
}

void GenericData::Deliver(const List& list, const std::any& value) {
    // A copy, since a subscriber may change the list.
    for (const Subscription& subscription : List(list)) subscription.action(value);
}

}  // namespace Veltrix
