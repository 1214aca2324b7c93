#pragma once

#include "economy/buttons/AdButton.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace MVArt {

struct AdTicketBtnArtView : engine::Component {
    engine::Handle<engine::Button> mBtnMain;
    engine::Handle<engine::SceneObject> mGoADInfo;
    engine::Handle<engine::SceneObject> mGoTicketInfo;
    engine::Handle<engine::Label> mTxtTicket;

    static void Describe(engine::Fields<AdTicketBtnArtView>& fields);
};

}  // namespace MVArt

/// A button that takes a free ticket while one is left, and then offers an ad. Its owner says whether it can be
/// pressed.
class AdTicketBtn : public AdButton {
public:
    explicit AdTicketBtn(MVArt::AdTicketBtnArtView& artView);

    void RefreshAD(int leftCount, const AdPlacement& adType);

private:
    bool NeedsAd() const override { return mLeftNum <= 0; }

    engine::Handle<MVArt::AdTicketBtnArtView> mArtView;
    int mLeftNum = 0;
};
