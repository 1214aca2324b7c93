#pragma once

#include <memory>

#include "data/Enums.h"
#include "framework/Behaviours.h"

namespace engine {
class ClipPlayer;
class ParticleEmitter;
}  // namespace engine

namespace MVArt {
struct ZumBlockLockArtView;
struct ZumBlockUnlockArtView;
}  // namespace MVArt

namespace K417Hospital {

class Factory;
class LockedUI;
class ProducerBlockInfo;
class ProducerInfo;
class UnlockedUI;

/// A department in the world. It shows as closed, open or not at all, holds the slots of its stations, and answers a
/// tap with the panel that unlocks it or the one that levels it up.
class ProducerBlock : public InitBehaviour {
public:
    static void Describe(engine::Fields<ProducerBlock>& fields);

    ProducerBlock();
    ~ProducerBlock() override;

    void SetData(Factory& factory);
    void LogicUpdate();

    ProducerBlockInfo& mProducerBlockInfo() const { return *mInfo; }
    /// Where that station stands; null when the template has no slot for it.
    engine::SceneObject* ProducerParent(const ProducerInfo& station) const;

    void OnClicked();
    void OnUpgradeBlock();
    /// Shows the tutorial's finger where the step wants it; `isAnyUIShow` tells whether a panel of the world is open.
    void RefreshFinger(bool isAnyUIShow);
    void RefreshViews();
    void RefreshHint();
    void RefreshShowedUI();
    void HideUI();
    void PlayUnlockEffect();
    bool mIsUIShow() const;

    ProducerType mProducerType{};
    engine::Handle<engine::SceneObject> mLocked;
    engine::Handle<engine::SceneObject> mUnlockedHint;
    engine::Handle<engine::ClipPlayer> mUnlockedHintAni;
    engine::Handle<MVArt::ZumBlockLockArtView> mZumBlockLockArtView;
    engine::Handle<engine::SceneObject> mUnlocked;
    engine::Handle<engine::SceneObject> mUpgradeHint;
    engine::Handle<engine::SceneObject> mProducers;
    engine::Handle<MVArt::ZumBlockUnlockArtView> mZumBlockUnlockArtView;
    engine::Handle<engine::ParticleEmitter> mParticleSystem;
    engine::Handle<engine::SceneObject> mFinger;

private:
    void OnInit() override;

    bool IsOffered() const;
    void ShowUI();

    engine::Handle<Factory> mBaseFactory;
    engine::Handle<ProducerBlockInfo> mInfo;
    std::unique_ptr<LockedUI> mLockedUI;
    std::unique_ptr<UnlockedUI> mUnlockedUI;
};

}  // namespace K417Hospital
