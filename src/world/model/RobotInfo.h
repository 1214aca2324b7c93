#pragma once

#include <string>

#include "data/CfgKey.h"
#include "engine/core/Enum.h"

namespace K417Hospital {

class FactoryInfo;

NAMED_ENUM(RobotType, Cashier, Customer);

/// An agent slot of a world: a staff member, or room for one patient at a time.
class RobotInfo : public engine::Tracked {
public:
    RobotInfo(FactoryInfo& factory, int robotID);

    FactoryInfo& mFacInfo() const { return mFactory; }
    int mRobotID() const { return mID; }

    bool mIsUnlocked() const { return mKeyUnlocked.Val(); }
    void SetIsUnlocked(bool unlocked) { mKeyUnlocked.SetVal(unlocked); }
    /// `Customer` when the save names no type.
    RobotType mRobotType() const { return mType; }
    void SetRobotType(RobotType type);

    /// One of the launcher's looks for this kind of agent, drawn anew at every call.
    std::string Template() const;

    /// Deletes its saved entries.
    void ClearData();
    void Dispose();

    bool mIsFirstCashier = false;  ///< The player's own character, who wears the wardrobe's items.

private:
    FactoryInfo& mFactory;
    int mID;
    Veltrix::BoolCfgKey mKeyUnlocked;
    Veltrix::StringCfgKey mKeyRobotType;
    RobotType mType;
};

}  // namespace K417Hospital
