#include "framework/Data.h"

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
    for (List* list : {&mImmediate, &mDeferred}) {
        std::erase_if(*list, [&](const Subscription& subscription) { return subscription.id == subscriber; });
    }
}

void GenericData::SetValueSilent(const std::any& value, Subscriber silentSubscriber) {
    if (!value.has_value()) throw std::invalid_argument("a data asset cannot be set to nothing");
    if (GetValueType() == value.type() && Store(value)) Trigger(silentSubscriber);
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

void GenericData::Trigger(Subscriber silentSubscriber) {
    const std::any value = GetValue();
    Deliver(mImmediate, value, silentSubscriber);
    Simulation::ScheduleCall(0, [data = engine::Handle(this), value, silentSubscriber] {
        if (data) Deliver(data->mDeferred, value, silentSubscriber);
    });
}

void GenericData::Deliver(List list, const std::any& value, Subscriber silentSubscriber) {
    for (const Subscription& subscription : list) {
        if (subscription.id != silentSubscriber) subscription.action(value);
    }
}

}  // namespace Veltrix
