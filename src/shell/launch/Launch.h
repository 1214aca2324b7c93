#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CfgKey.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/Singleton.h"
#include "framework/Tick.h"

/// Ticks one manager. A failure is logged once, and the managers after it still run in that frame.
template <class Manager>
void TickManager() {
    TickGuarded([]() -> Manager& { return Manager::Instance(); });
}

/// The folder of the game's own content, as the scene names it, and where it does so for messages.
struct ProjectFolderName {
    std::string name;
    std::string where;  ///< "Scene.yaml:69"

    static ProjectFolderName FromNode(const engine::Node& node) { return {std::string(node.Text()), node.Where()}; }
};

/// Starts the game, creates the managers that any game has in their fixed order, and ticks them once a frame.
/// `T` is the game's own launcher, which fills in the hooks; Launch.cpp instantiates this for it.
template <class T>
class Launch : public MVSingletonComponent<T> {
public:
    static void Describe(engine::Fields<Launch>& fields);

    std::string ProjectResPath(std::string_view path) const;
    engine::Asset<engine::Sprite> ProjectRefTexture(std::string_view icon) const;
    /// Asks for the saved values to be flushed to disk.
    void SaveData() const;
    /// Start-up has finished.
    bool Inited() const { return inited; }
    /// The game is not to start, for this reason, which the splash gives instead. Only before the first frame.
    void RefuseStart(std::string reason) { mRefusal = std::move(reason); }

    ProjectFolderName mProjectShortName;
    std::vector<engine::Asset<engine::Template>> mUITemplates;
    /// The version that last ran on this save; read on the first frame, written once start-up has finished.
    std::optional<Veltrix::StringCfgKey> mGameVersion;
    bool mIsUpdateDataMgr = true;
    bool mIsUpdateOtherMgr = true;  ///< The scheduler, the logic managers and the windows.
    bool mIsUpdateCameraMgr = true;
    bool mIsUpdateGameLogic = true;
    bool mIsUpdateFactoryDataMgr = true;
    bool mIsUpdateFactoryViewMgr = true;

protected:
    /// Routines that load one design table each. They run one after another.
    using Loaders = std::vector<engine::Routine>;

    void InitSingleton() override;

    /// The first start on this save.
    virtual void OnVersionInit(const std::string& /*ver*/) {}
    virtual void OnVersionUpgrade(const std::string& /*oldVer*/, const std::string& /*newVer*/) {}
    /// Before any table is loaded: the place to switch modules on.
    virtual void OnPreInit() {}
    virtual void OnProcessRefDatas(Loaders& /*loaders*/) {}
    /// After the shared managers are created. To give up, throw: the player is shown the reason.
    virtual void OnInitLogic() {}
    /// Once the game stands: why there is nothing to play, which the splash then says; nothing when there is.
    virtual std::optional<std::string> OnCheckPlayable() { return std::nullopt; }
    virtual void OnLogicUpdate() {}

private:
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    engine::Routine RunClient();
    engine::Routine LoadTables();
    void InitLogic();
    void CheckVersion();

    bool inited = false;
    std::optional<std::string> mRefusal;
};
