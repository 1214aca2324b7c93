/*
 * Builds one task object per row of the task table, groups them by world in order of cost, and
 * applies a bought one to the current world. A purchase runs from DoAction, which checks and
 * charges, to OnSuccessAction, which marks the task finished, applies its effect and broadcasts
 * the event; free grants enter at the second step. The finished flag is the only state a task
 * saves itself, while the effects are kept by the world and its departments.
 */
#include "world/model/MainTaskMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "data/ProjectFolder.h"
#include "shell/events/WorldEvents.h"
#include "world/model/FactoryDataMgr.h"

using namespace engine;

namespace K417Hospital {
namespace {

/// The department that `type` names, when it is one of the five members from `forA` on.
std::optional<ProducerType> DepartmentOf(TaskType type, TaskType forA) {
    // The distance from `forA` is the department's number, so the upgrade types must list the
    // departments in the same order as ProducerType, without gaps. A type two places after `forA`
    // gives 2, the third department.
    const int offset = static_cast<int>(type) - static_cast<int>(forA);
    if (offset < 0 || offset > static_cast<int>(ProducerType::E)) return std::nullopt;
    return static_cast<ProducerType>(offset);
}

std::optional<ProducerType> DepartmentOf(TaskType type) {
    const auto faster = DepartmentOf(type, TaskType::UpSpeedA);
    return faster ? faster : DepartmentOf(type, TaskType::UpPriceA);
}

/// The multiplier stops at the largest float, which a save keeps, rather than at infinity, which it would drop.
template <class Priced>
void RaisePrices(Priced& priced, int factor) {
    priced.SetPriceMultiLevel(priced.mPriceMultiLevel() + 1);
    // Factors multiply up: 2 and then 3 make the price six times as high, while the level rises by
    // one for each upgrade.
    const float raised = priced.mPriceMultiVal() * static_cast<float>(factor);
    priced.SetPriceMultiVal(std::isinf(raised) ? std::copysign(std::numeric_limits<float>::max(), raised) : raised);
}

void Apply(const RefTask& row, FactoryInfo& world) {
    if (const auto faster = DepartmentOf(row.TaskType, TaskType::UpSpeedA)) {
        ProducerBlockInfo& block = world.BlockOfType(*faster);
        block.SetSpeedMultiLevel(block.mSpeedMultiLevel() + 1);
    } else if (const auto dearer = DepartmentOf(row.TaskType, TaskType::UpPriceA)) {
        RaisePrices(world.BlockOfType(*dearer), row.Val);
    } else if (row.TaskType == TaskType::UpTotalPrice) {
        RaisePrices(world, row.Val);
    } else if (row.TaskType == TaskType::UpCashierSpeed) {
        world.SetCashierSpeedLevel(world.mCashierSpeedLevel() + 1);
    } else if (row.TaskType == TaskType::AddCashier || row.TaskType == TaskType::AddCustomer) {
        const RobotType type = row.TaskType == TaskType::AddCashier ? RobotType::Cashier : RobotType::Customer;
        // A row worth 3 with room for 2 adds 2; with no room the loop does not run.
        const int added = std::min(row.Val, world.RoomForAgents());
        for (int i = 0; i < added; ++i) world.OnSuccessGenRobot(type, true);
    }
}

void ReportMissingDepartment(const RefTask& row) {
    const auto department = DepartmentOf(row.TaskType);
    const RefFactory* world = RefFactory::Find(row.FacID);
    // This only logs. The row still gets its task, which CanApply refuses for as long as the
    // current world has no such block.
    if (department && world && std::ranges::count(world->ProducerTypes, *department) == 0) {
        Log::Error("{}: upgrade {} is for department {}, which {} lacks", row.Where, row.Index, *department,
                   world->Name);
    }
}

}  // namespace

MainTaskInfo::MainTaskInfo(const RefTask& row)
    : mRow(row), mKeyFinished(fmt::format("Task_{}_Finished", row.Index), false) {}

bool MainTaskInfo::CanApply() const {
    const auto department = DepartmentOf(mRow.TaskType);
    // Upgrades without a department, such as those for cashiers or the total price, need only be
    // unfinished.
    return !mIsFinished() && (!department || FactoryDataMgr::Instance().CurFactoryInfo().HasBlock(*department));
}

double MainTaskInfo::Cost() const {
    return BaseMoney::Bounded(mRow.Cost);
}

CheckResult MainTaskInfo::CanUp() const {
    if (!CanApply()) return CheckResult::BuildFail(CheckStatus::Fail_InvalidCondition);
    return CoinMgr::Instance().CanAffordBesidesReserve(Cost());
}

void MainTaskInfo::DoAction() {
    if (!CanUp().mSuccess) return;
    CoinMgr::Instance().AddCoin(-Cost());
    OnSuccessAction();
}

void MainTaskInfo::OnSuccessAction() {
    // DoAction has checked this already, but free callers come straight here, and a second grant
    // must not raise the same multiplier twice.
    if (!CanApply()) return;
    // Set before the effect and the event, so a listener asking for the first unfinished task gets
    // the next one.
    SetIsFinished(true);
    Apply(mRow, FactoryDataMgr::Instance().CurFactoryInfo());
    Veltrix::EventManager::Broadcast(LGEventTaskFinish(mRow.FacID, mRow.Index));
}

void MainTaskMgr::Init() {
    for (const auto& [index, row] : RefTask::cacheMap()) {
        ReportMissingDepartment(row);
        // The task keeps a reference to its row, so the table must stay loaded for as long as the
        // tasks exist. Rows are appended, so this expects an empty map.
        mMainTaskInfos[row.FacID].push_back(std::make_unique<MainTaskInfo>(row));
    }
    for (auto& [facID, tasks] : mMainTaskInfos) {
        // FirstTaskOfFacID relies on this order to find the cheapest. Being stable, the sort
        // leaves tasks of equal cost in the order they were added.
        std::ranges::stable_sort(tasks, {}, &MainTaskInfo::Cost);
    }
}

std::span<const std::unique_ptr<MainTaskInfo>> MainTaskMgr::ListOf(int facID) const {
    const auto list = mMainTaskInfos.find(facID);
    // A world without tasks gives an empty span, so callers can loop over the result unchecked.
    if (list == mMainTaskInfos.end()) return {};
    return list->second;
}

void MainTaskMgr::Clear() {
    for (const auto& task : ListOf(FactoryDataMgr::Instance().mCurFacID())) task->SetIsFinished(false);
}

std::vector<MainTaskInfo*> MainTaskMgr::TasksOfFacID(int facID) const {
    std::vector<MainTaskInfo*> open;
    for (const auto& task : ListOf(facID)) {
        // The pointers are borrowed; mMainTaskInfos still owns the tasks.
        if (!task->mIsFinished()) open.push_back(task.get());
    }
    return open;
}

MainTaskInfo* MainTaskMgr::FirstTaskOfFacID(int facID) const {
    for (const auto& task : ListOf(facID)) {
        if (!task->mIsFinished()) return task.get();
    }
    return nullptr;
}

bool MainTaskMgr::IsFirstUnfinishedTask(int facID, int taskID) const {
    const MainTaskInfo* first = FirstTaskOfFacID(facID);
    return first && first->mRefTaskItem().Index == taskID;
}

}  // namespace K417Hospital
