#pragma once

#include <string>

#include "shell/ui/BaseWindow.h"

namespace engine {
class Label;
}

class AchievementData;

namespace MVArt {

struct AchievementCompleteArtWin : engine::Component {
    engine::Handle<engine::Label> txtTip;
    std::string mTipFormat = "Reward: Factory {0} profit +{1}";  ///< A term that takes the world and the bonus.
    engine::Handle<engine::Button> btnOK;

    static void Describe(engine::Fields<AchievementCompleteArtWin>& fields);
};

}  // namespace MVArt

/// Announces the bonus of a goal that was just completed.
class AchievementCompleteWindow : public BaseWindowWrapper<AchievementCompleteWindow> {
public:
    static void Describe(engine::Fields<AchievementCompleteWindow>& fields) {
        fields.Own("mAchievementCompleteArtWin", &AchievementCompleteWindow::mAchievementCompleteArtWin);
    }

    void ShowComplete(const AchievementData& goal);

private:
    void InitMsg() override;

    void OnOKClick();

    engine::Handle<MVArt::AchievementCompleteArtWin> mAchievementCompleteArtWin;
};
