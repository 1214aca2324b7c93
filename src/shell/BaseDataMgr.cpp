/*
 * Keeps the player's settings in saved keys and the game status in a stack whose last entry is the
 * current sub status. Init has to run before a setting is read or changed, because the settings
 * are made there and `value()` throws until then. A changed setting is broadcast with the name of
 * its key, while sound, music and vibration look up their setting at each call.
 */
#include "shell/BaseDataMgr.h"

#include "data/ProjectFolder.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/Prefs.h"
#include "framework/engine/SoundMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/ShellEvents.h"

using namespace engine;
using namespace Veltrix;

template <class T>
BaseDataMgr<T>::Settings::Settings() : mKeyLanguage("Global_Lauguage", Localization::Current().Language()) {}

template <class T>
void BaseDataMgr<T>::Init(const std::string& resDir) {
    ProjectFolder::Set(resDir);
    // The language key takes the language that is current at this moment as its default.
    mSettings.emplace();
}

template <class T>
void BaseDataMgr<T>::ClearData() {
    Prefs::Current().DeleteAll();
}

template <class T>
void BaseDataMgr<T>::Toggle(BoolCfgKey& key) {
    key.SetVal(!key.Val());
    EventManager::Broadcast(LGEventSettingChange(key.Key()));
}

template <class T>
void BaseDataMgr<T>::SetLaungue(const std::string& language) {
    StringCfgKey& key = mSettings.value().mKeyLanguage;
    key.SetVal(language);
    Localization::Current().SetLanguage(language);
    EventManager::Broadcast(LGEventSettingChange(key.Key()));
}

template <class T>
void BaseDataMgr<T>::PlaySound(std::string_view name) const {
    if (mSound()) SoundMgr::Instance().PlaySound(ProjectResPath(name));
}

template <class T>
void BaseDataMgr<T>::PlayMusic(std::string_view name) const {
    if (mMusic()) SoundMgr::Instance().PlayMusic(ProjectResPath(name));
}

template <class T>
void BaseDataMgr<T>::PlayVibrate(Haptic preset) const {
    if (mVibration()) Device::Current().haptics.Invoke(preset);
}

template <class T>
std::string BaseDataMgr<T>::ProjectResPath(std::string_view path) const {
    return ProjectFolder::ResPath(path);
}

template <class T>
Asset<Sprite> BaseDataMgr<T>::ProjectRefTexture(std::string_view icon) const {
    return ProjectFolder::RefTexture(icon);
}

template <class T>
Asset<Sprite> BaseDataMgr<T>::RefTexture(std::string_view icon) const {
    return Resources::Find<Sprite>(fmt::format("RefTextures/{}", icon));
}

template <class T>
void BaseDataMgr<T>::ChangeStatus(GameSubStatus sub) {
    constexpr std::size_t kMostRemembered = 20;
    // An empty stack counts as `Idle`, so asking for `Idle` then changes nothing.
    if (sub == mSubStatus()) return;

    const GameStatusData change{mGameStatus, GameStatusExtension::ToGameStatus(sub), sub};
    Log::Info("DataMgr ChangeStatus {}=>{} {}=>{}", change.OldStatus, change.NewStatus, mSubStatus(), sub);
    mGameStatus = change.NewStatus;
    // A 21st entry clears the 20 before it and stands alone, so popping it leads to `Ready`.
    if (mSubGameStatuses.size() == kMostRemembered) mSubGameStatuses.clear();
    mSubGameStatuses.push_back(sub);
    // Comes last, so a listener that asks for the status gets the new one.
    ActGameStatusChange.Invoke(change);
}

template <class T>
void BaseDataMgr<T>::PopStatus() {
    if (!mSubGameStatuses.empty()) mSubGameStatuses.pop_back();
    if (mSubGameStatuses.empty()) ChangeStatus(GameSubStatus::Ready);
}

// The bodies are in this source file, so another `T` would need its own line here to link.
template class BaseDataMgr<DataMgr>;
