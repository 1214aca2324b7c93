#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CfgKey.h"
#include "engine/core/Device.h"
#include "engine/render/Sprite.h"
#include "framework/Singleton.h"
#include "shell/GameStatus.h"

/// The part of the data manager that any game has: the player's settings, the game status and the project's resources.
/// BaseDataMgr.cpp instantiates it for `DataMgr`.
template <class T>
class BaseDataMgr : public MVSingletonComponent<T> {
public:
    virtual void Init(const std::string& resDir);
    /// Deletes every saved value.
    virtual void ClearData();
    virtual void LogicUpdate() {}

    bool mSound() const { return mSettings.value().mKeySound.Val(); }
    bool mMusic() const { return mSettings.value().mKeyMusic.Val(); }
    bool mVibration() const { return mSettings.value().mKeyVibration.Val(); }
    std::string mLaungue() const { return mSettings.value().mKeyLanguage.Val(); }
    void ToggleSound() { Toggle(mSettings.value().mKeySound); }
    void ToggleMusic() { Toggle(mSettings.value().mKeyMusic); }
    void ToggleVibration() { Toggle(mSettings.value().mKeyVibration); }
    void SetLaungue(const std::string& language);

    /// A clip of the project folder, and only while its setting is on.
    void PlaySound(std::string_view name) const;
    void PlayMusic(std::string_view name) const;

    /// Only while the vibration setting is on.
    void PlayVibrate(engine::Haptic preset) const;
    void LightImpact() const { PlayVibrate(engine::Haptic::LightImpact); }
    void MediumImpact() const { PlayVibrate(engine::Haptic::MediumImpact); }
    void HeavyImpact() const { PlayVibrate(engine::Haptic::HeavyImpact); }

    std::string ProjectResPath(std::string_view path) const;
    engine::Asset<engine::Sprite> ProjectRefTexture(std::string_view icon) const;
    /// From the folder that all projects share.
    engine::Asset<engine::Sprite> RefTexture(std::string_view icon) const;

    GameMainStatus mStatus() const { return mGameStatus; }
    GameSubStatus mSubStatus() const {
        return mSubGameStatuses.empty() ? GameSubStatus::Idle : mSubGameStatuses.back();
    }
    /// Does nothing when `sub` is the current sub status.
    void ChangeStatus(GameSubStatus sub);
    /// Uncovers the sub status before this one, and tells nobody; with none left, changes to `Ready`.
    void PopStatus();

    engine::Signal<const GameStatusData&> ActGameStatusChange;

private:
    struct Settings {
        Settings();

        Veltrix::BoolCfgKey mKeySound{"Global_Sound", true};
        Veltrix::BoolCfgKey mKeyMusic{"Global_Music", true};
        Veltrix::BoolCfgKey mKeyVibration{"Global_Vibration", true};
        Veltrix::StringCfgKey mKeyLanguage;
    };

    static void Toggle(Veltrix::BoolCfgKey& key);

    std::optional<Settings> mSettings;
    GameMainStatus mGameStatus = GameMainStatus::Idle;
    std::vector<GameSubStatus> mSubGameStatuses;
};
