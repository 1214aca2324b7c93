#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"

namespace Veltrix {

/// Something attached to a data asset that hears its value and may set it.
class DataOperator {
public:
    using ValueOperation = std::function<void(const std::any&)>;

    virtual ~DataOperator() = default;

    /// Comes after the first `OnValueUpdate`, once `valueOperation` is set.
    virtual void Init(std::type_index type) = 0;
    virtual void OnValueUpdate(const std::any& value, std::type_index type) = 0;

    ValueOperation valueOperation;
};

/// A shared value with subscribers, seen without its type. They hear each change at once, or at the next step of
/// `Simulation`.
class GenericData : public engine::Tracked {
public:
    using Action = std::function<void(const std::any&)>;
    /// Names one subscription.
    enum class Subscriber { None };

    Subscriber SubscribeImmediate(const Action& action, bool invokeActionOnSubscribe = false);
    Subscriber Subscribe(const Action& action, bool invokeActionOnSubscribe = false);
    void Unsubscribe(Subscriber subscriber);

    virtual std::any GetValue() const = 0;
    virtual std::type_index GetValueType() const = 0;
    /// A value of any other type is ignored, and an empty one throws.
    void SetValue(const std::any& value) { SetValueSilent(value, Subscriber::None); }
    void SetValueSilent(const std::any& value, Subscriber silentSubscriber);

    virtual void SetCurrentValueAsDefault() = 0;
    /// Tells nobody.
    virtual void SetDefaultValueAsValue() = 0;

    void TriggerUpdate() { Trigger(GetValue(), Subscriber::None); }
    /// Tells the subscribers of `value`, which has to be of the right type, without storing it.
    void Trigger(const std::any& value, Subscriber silentSubscriber);
    void AddOperator(const std::shared_ptr<DataOperator>& dataOperator);
    /// In the order they were added.
    const std::vector<std::shared_ptr<DataOperator>>& Operators() const { return mOperators; }

protected:
    /// Stores a value of the right type, and says whether it differs from the old one.
    virtual bool Store(const std::any& value) = 0;

private:
    struct Subscription {
        Subscriber id;
        Action action;
    };
    using List = std::vector<Subscription>;

    Subscriber Add(List& list, const Action& action, bool invokeNow);
    bool IsSubscribed(Subscriber subscriber) const;
    static List Without(List list, Subscriber subscriber);
    /// Takes a copy of the list, so that a subscriber may change it.
    static void Deliver(const List& list, const std::any& value);

    List mImmediate;
    List mDeferred;
    int mLastSubscriber = 0;
    std::vector<std::shared_ptr<DataOperator>> mOperators;
};

/// The asset itself: a YAML file that gives `defaultValue`. Every run starts from that value.
template <class T>
class Data final : public GenericData {
public:
    static constexpr std::string_view kExtension = ".yaml";

    static void Describe(engine::Fields<Data>& fields) { fields.Optional("defaultValue", &Data::mDefault); }

    static engine::Asset<Data> Load(const engine::ResourceFile& file) {
        auto data = std::make_shared<Data>();
        engine::ReadFields(engine::FieldsOf(*data), file.Yaml(), engine::NoReferences());
        data->SetDefaultValueAsValue();
        return data;
    }

    /// The run's one instance of that asset, or null. Unlike other assets it is there to be changed.
    static std::shared_ptr<Data> Find(std::string_view path) {
        return std::const_pointer_cast<Data>(engine::Resources::Find<Data>(path));
    }

    explicit Data(T defaultValue = {}) : mDefault(defaultValue), mValue(std::move(defaultValue)) {}

    const T& Value() const { return mValue; }
    /// Takes anything that converts to T, as a double does to a float.
    void Value(const T& value) { SetValue(value, Subscriber::None); }

    using GenericData::SetValue;
    void SetValue(const T& value, Subscriber silentSubscriber) { SetValueSilent(value, silentSubscriber); }

    Subscriber SubscribeImmediate(std::function<void(const T&)> action, bool invokeActionOnSubscribe = false) {
        return GenericData::SubscribeImmediate(Untyped(std::move(action)), invokeActionOnSubscribe);
    }

    Subscriber Subscribe(std::function<void(const T&)> action, bool invokeActionOnSubscribe = false) {
        return GenericData::Subscribe(Untyped(std::move(action)), invokeActionOnSubscribe);
    }

    std::any GetValue() const override { return mValue; }
    std::type_index GetValueType() const override { return typeid(T); }
    void SetCurrentValueAsDefault() override { mDefault = mValue; }
    void SetDefaultValueAsValue() override { mValue = mDefault; }

private:
    static Action Untyped(std::function<void(const T&)> action) {
        return [action = std::move(action)](const std::any& value) { action(std::any_cast<const T&>(value)); };
    }

    bool Store(const std::any& value) override {
        const T old = std::exchange(mValue, std::any_cast<const T&>(value));
        return old != mValue;
    }

    T mDefault;
    T mValue;
};

using IntData = Data<int>;
using FloatData = Data<float>;

}  // namespace Veltrix
