/*
 * Keeps the line of patients at a desk and at most one staff claim, which together decide whether
 * a cashier is called.
 */
#include "world/agents/Counter.h"

#include <algorithm>

#include "world/agents/Cashier.h"
#include "world/agents/Customer.h"

using namespace engine;

namespace K417Hospital {

void Counter::Describe(Fields<Counter>& fields) {
    fields.Required("mCashierPos", &Counter::mCashierPos);
    fields.Required("mCustomerPos", &Counter::mCustomerPos);
    fields.Optional("mSpace", &Counter::mSpace);
    fields.Optional("mMaxQueueNum", &Counter::mMaxQueueNum, AtLeast(1));
}

bool Counter::mIsWaitingQuery() const {
    // The empty test must come first, as front() needs an element.
    return !mCustomers.empty() && !IsClaimed() && mCustomers.front()->mIsWaitingQuery();
}

void Counter::AppendCustomer(Customer& customer) {
    mCustomers.emplace_back(&customer);
}

void Counter::RemoveCustomer(const Customer& customer) {
    std::erase(mCustomers, &customer);
}

Counter::QueuePlace Counter::PosOfQueue(const Customer& customer) const {
    const auto found = std::find(mCustomers.begin(), mCustomers.end(), &customer);
    const int index = found == mCustomers.end() ? 0 : static_cast<int>(found - mCustomers.begin());
    // Places shift as soon as someone ahead is removed. With the default spacing, index 2 stands
    // at z - 1 from the head.
    return {index, mCustomerPos->Position() + mSpace * static_cast<float>(index)};
}

void Counter::AppendCashier(Cashier& cashier) {
    // The first claim holds until RemoveCashier or ClearData drops it.
    if (!IsClaimed()) mCashier = &cashier;
}

void Counter::ClearData() {
    mCustomers.clear();
    RemoveCashier();
}

}  // namespace K417Hospital
