#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace K417Hospital {

class Cashier;
class Customer;

/// A reception desk: a queue of patients, and the staff member who has claimed the one at its head.
class Counter : public engine::Component {
public:
    struct QueuePlace {
        int index;
        engine::Vec3 position;
    };

    static void Describe(engine::Fields<Counter>& fields);

    bool mIsQueueFull() const { return std::ssize(mCustomers) >= mMaxQueueNum; }
    /// The head of the queue stands waiting, and nobody is on the way to them.
    bool mIsWaitingQuery() const;

    void AppendCustomer(Customer& customer);
    void RemoveCustomer(const Customer& customer);
    /// The head of the queue. Throws when the queue is empty.
    Customer& GetCustomer() const { return *mCustomers.at(0); }
    /// A patient who is not in the queue gets the head's place.
    QueuePlace PosOfQueue(const Customer& customer) const;
    engine::Vec3 QueueFinal() const { return mCustomerPos->Position() - mSpace; }

    /// A claim on a counter that is claimed already is ignored.
    void AppendCashier(Cashier& cashier);
    void RemoveCashier() { mCashier = nullptr; }
    bool IsClaimed() const { return static_cast<bool>(mCashier); }

    void ClearData();

    engine::Handle<engine::SceneObject> mCashierPos;
    engine::Handle<engine::SceneObject> mCustomerPos;  ///< The head of the queue.
    engine::Vec3 mSpace{0, 0, -0.5f};                  ///< From one place to the next, in world space.
    int mMaxQueueNum = 4;

private:
    std::vector<engine::Handle<Customer>> mCustomers;
    engine::Handle<Cashier> mCashier;
};

}  // namespace K417Hospital
