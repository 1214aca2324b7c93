#include "framework/Data.h"

#include <optional>
#include <stdexcept>

#include "framework/Simulation.h"

namespace Veltrix {

GenericData::Subscriber GenericData::SubscribeImmediate(Action action, bool invokeActionOnSubscribe) {
    return Add(mImmediate, std::move(action), invokeActionOnSubscribe);
}

GenericData::Subscriber GenericData::Subscribe(Action action, bool invokeActionOnSubscribe) {
    return Add(mDeferred, std::move(action), invokeActionOnSubscribe);
}

void GenericData::Unsubscribe(Subscriber subscriber) {
    mImmediate = Without(std::move(mImmediate), subscriber);
    mDeferred = Without(std::move(mDeferred), subscriber);
}

void GenericData::SetValueSilent(const std::any& value, Subscriber silentSubscriber) {
    if (!value.has_value()) throw std::invalid_argument("a data asset cannot be set to nothing");
    if (GetValueType() == value.type() && Store(value)) Trigger(value, silentSubscriber);
}

void GenericData::AddOperator(std::shared_ptr<DataOperator> dataOperator) {
    const std::type_index type = GetValueType();
    SubscribeImmediate([dataOperator, type](const std::any& value) { dataOperator->OnValueUpdate(value, type); }, true);
    dataOperator->valueOperation = [data = engine::Handle(this)](const std::any& value) { data->SetValue(value); };
    dataOperator->Init(type);
}

GenericData::Subscriber GenericData::Add(List& list, Action action, bool invokeNow) {
    const Subscriber id{++mLastSubscriber};
    list.push_back({id, action});
    if (invokeNow) action(GetValue());
    return id;
}

void GenericData::Trigger(const std::any& value, Subscriber silentSubscriber) {
    Deliver(Without(mImmediate, silentSubscriber), value);
    // A silent change goes to the subscribers of this moment; any other also to those who join before it is delivered.
    std::optional<List> chosen;
    if (silentSubscriber != Subscriber::None) chosen = Without(mDeferred, silentSubscriber);
    Simulation::ScheduleCall(0, [data = engine::Handle(this), value, chosen] {
        if (data) Deliver(chosen.value_or(data->mDeferred), value);
    });
}

GenericData::List GenericData::Without(List list, Subscriber subscriber) {
    std::erase_if(list, [&](const Subscription& subscription) { return subscription.id == subscriber; });
    return list;
}

void GenericData::Deliver(List list, const std::any& value) {
    for (const Subscription& subscription : list) subscription.action(value);
}

}  // namespace Veltrix
