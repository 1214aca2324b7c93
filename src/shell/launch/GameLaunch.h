#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "shell/launch/Launch.h"

namespace K417Hospital {
class GameLaunch;
}
extern template class Launch<K417Hospital::GameLaunch>;

namespace K417Hospital {

using TaskType2SpriteDict = engine::OrderedMap<TaskType, engine::Asset<engine::Sprite>>;
using ProduceType2SpriteDict = engine::OrderedMap<ProducerType, engine::Asset<engine::Sprite>>;
using Name2Sprite = engine::OrderedMap<std::string, engine::Asset<engine::Sprite>>;

/// The hospital's launcher: its modules, tables, managers and permanent windows, and the designer's tuning numbers.
/// It stands above the world and the economy, which include it only from their .cpp files.
class GameLaunch : public Launch<GameLaunch> {
public:
    static void Describe(engine::Fields<GameLaunch>& fields);

    engine::Asset<engine::Sprite> SpriteOfTaskType(TaskType type) const;
    engine::Asset<engine::Sprite> SpriteOfProduceType(ProducerType type) const;
    void TempHide() const;

    /// These add a box's items to the wardrobe and show them.
    static void SmallBox();
    static void FixedSmallBox();

    float mCustomerSpeed = 1.5f;  ///< World units a second, for patients and the investor.
    float mCashierSpeed = 0.75f;
    int mUnlockSecondLv = 10;     ///< The department level that adds its second station.
    float mQuerySecs = 3;         ///< How long staff question a patient.
    float mQuerySecsByLV = 0.4f;  ///< Saved by each staff-speed upgrade.
    std::vector<std::string> mCustomers{"Customer"};
    std::vector<std::string> mCashiers{"Cashier"};
    engine::Asset<engine::Sprite> mDefaultSprite;
    TaskType2SpriteDict mTaskType2SpriteDict;
    ProduceType2SpriteDict mProduceType2SpriteDict;
    std::vector<engine::Handle<engine::SceneObject>> mScene2Image;  ///< Backgrounds of the first worlds, in order.
    std::vector<engine::Handle<engine::SceneObject>> mTempHide;

private:
    void OnPreInit() override;
    void OnProcessRefDatas(Loaders& loaders) override;
    void OnInitLogic() override;
    std::optional<std::string> OnCheckPlayable() override;
    void OnLogicUpdate() override;
};

}  // namespace K417Hospital
