/*
 * Holds the saved type and unlocked flag of one robot, and picks a template to match the type.
 */
#include "world/model/RobotInfo.h"

#include "framework/util/Random.h"
#include "shell/launch/GameLaunch.h"
#include "world/model/FactoryInfo.h"
#include "world/model/WorldKey.h"

using namespace engine;

namespace K417Hospital {

// mType is parsed from mKeyRobotType, so the class must declare the key first. An empty or unknown
// name gives Customer.
RobotInfo::RobotInfo(FactoryInfo& factory, int robotID)
    : mFactory(factory),
      mID(robotID),
      mKeyUnlocked(WorldKey::Name(factory.mRefFactoryID(), "Robot", mID, "Unlocked"), false),
      mKeyRobotType(WorldKey::Name(factory.mRefFactoryID(), "Robot", mID, "Type"), ""),
      mType(ParseEnum<RobotType>(mKeyRobotType.Val(), LetterCase::Ignore).value_or(RobotType::Customer)) {}

void RobotInfo::SetRobotType(RobotType type) {
    mType = type;
    mKeyRobotType.SetVal(EnumName(type));
}

std::string RobotInfo::Template() const {
    const GameLaunch& launch = GameLaunch::Instance();
    // Picked anew on each call, so a caller that needs a steady look must keep the result.
    return Util::RandomPick(mType == RobotType::Customer ? launch.mCustomers : launch.mCashiers);
}

void RobotInfo::ClearData() {
    mKeyUnlocked.ClearData();
    mKeyRobotType.ClearData();
    Dispose();
}

void RobotInfo::Dispose() {
    Log::Info("Dispose RobotInfo {}", mID);
}

}  // namespace K417Hospital
