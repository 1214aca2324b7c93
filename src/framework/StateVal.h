#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace Veltrix {

class Observer : public virtual engine::Tracked {
public:
    virtual void ReCompute() = 0;
};

/// Tells its observers, in the order they registered, to compute again. An observer that is gone is skipped.
class Subject : public virtual engine::Tracked {
public:
    void Register(Observer& observer);
    /// Undoes one registration.
    void UnRegister(const Observer& observer);
    void Notify();

private:
    std::vector<engine::Handle<Observer>> mObservers;
};

/// The inputs of a `StateVal`, whatever its type.
class StateValBase : public Subject, public Observer {
public:
    /// Stops observing. Its own observers stay.
    virtual void Dispose();

protected:
    void AddInput(Subject& subject);
    void AddInput(engine::Signal<>& changeEvent);

private:
    std::vector<engine::Handle<Subject>> mSubjects;
    engine::Subscriptions mEvents;
    int mEventCount = 0;
};

/// A computed value that is brought up to date when an input changes, rather than at every read.
template <class T>
class StateVal : public StateValBase {
public:
    /// With `forceCompute` every read computes afresh, and tells nobody.
    explicit StateVal(bool forceCompute = false) : mForceCompute(forceCompute) {}

    StateVal& BindExpr(std::function<T()> expr) {
        mComputer = std::move(expr);
        return *this;
    }

    /// Runs once, after the first read has computed the value.
    StateVal& BindInted(std::function<void()> action) {
        mOnInited = std::move(action);
        return *this;
    }

    /// A `Subject`, or the `OnChange0` of a saved key.
    template <class Input>
    StateVal& Observe(Input& input) {
        AddInput(input);
        return *this;
    }

    T Val() {
        if (!mInited) Initialise();
        if (mForceCompute) mVal = ComputeVal();
        return mVal;
    }

    /// Notifies even when nothing changed.
    void SetVal(T value) {
        mVal = std::move(value);
        Notify();
    }

    void ReCompute() override { SetVal(ComputeVal()); }
    virtual T ComputeVal() { return mComputer ? mComputer() : T{}; }

private:
    void Initialise() {
        // Set first, or an observer that reads this value while being notified would start all over again.
        mInited = true;
        try {
            ReCompute();
        } catch (...) {
            mInited = false;
            throw;
        }
        if (mOnInited) mOnInited();
    }

    T mVal{};
    std::function<T()> mComputer;
    std::function<void()> mOnInited;
    bool mInited = false;
    bool mForceCompute;
};

/// Looks an object up on first use and keeps it. A null result is not kept.
template <class T>
class CachedVal {
public:
    explicit CachedVal(std::function<T*()> expr) : mExpr(std::move(expr)) {}

    T* Val() {
        if (!mVal && mExpr) mVal = mExpr();
        return mVal;
    }

    void Dispose() {
        mExpr = nullptr;
        mVal = nullptr;
    }

private:
    std::function<T*()> mExpr;
    T* mVal = nullptr;
};

}  // namespace Veltrix
