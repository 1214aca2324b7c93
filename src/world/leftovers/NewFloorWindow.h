/*
 * Declares two windows on one template, which takes the window's own type and the type of its art
 * component. The template owns the model's view and the OK button's behaviour; the second window
 * adds a price and an ad button. Each public OpenWindow passes its model on to Present.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"
#include "world/leftovers/ModelShowView.h"

namespace MVArt {

// The template reaches btnOK and mModelShowView by name, so every art type given to it must have
// both.
struct NewFloorArtWin : engine::Component {
    engine::Handle<engine::Button> btnOK;
    engine::Handle<ModelShowArtView> mModelShowView;

    static void Describe(engine::Fields<NewFloorArtWin>& fields) {
        fields.Required("btnOK", &NewFloorArtWin::btnOK);
        fields.Required("mModelShowView", &NewFloorArtWin::mModelShowView);
    }
};

struct NewFloorGetMoreArtWin : engine::Component {
    engine::Handle<ModelShowArtView> mModelShowView;
    engine::Handle<engine::Label> mPrice;
    engine::Handle<engine::Button> btnMore;
    engine::Handle<engine::Button> btnOK;

    static void Describe(engine::Fields<NewFloorGetMoreArtWin>& fields) {
        fields.Required("mModelShowView", &NewFloorGetMoreArtWin::mModelShowView);
        fields.Required("mPrice", &NewFloorGetMoreArtWin::mPrice);
        fields.Required("btnMore", &NewFloorGetMoreArtWin::btnMore);
        fields.Required("btnOK", &NewFloorGetMoreArtWin::btnOK);
    }
};

}  // namespace MVArt

/// What the two windows below share: a new model on show, and an interstitial that may follow its OK.
template <class T, class Art>
class NewModelWindow : public BaseWindowWrapper<T> {
public:
    static void Describe(engine::Fields<NewModelWindow>& fields) {
        // Each window's art is bound under this same name, whatever its type.
        fields.Own("mNewFloorArtWin", &NewModelWindow::mNewFloorArtWin);
    }

protected:
    void InitCtrl() override;
    void InitMsg() override;

    // Needs InitCtrl to have run, since it fills the view that is made there.
    void Present(std::string_view templatePath, bool showAD);
    // Gives the model back to the pool and closes the window. Both buttons end here.
    void Dismiss();

    engine::Handle<Art> mNewFloorArtWin;

private:
    // Optional because a ModelShowView cannot be built without its art, which InitCtrl passes in;
    // value() throws if it is used earlier.
    std::optional<ModelShowView> mModelShowView;
    // Set anew by each Present and read when OK is tapped.
    bool mShowAD = false;
};

/// Presents the model that a new floor brings.
class NewFloorWindow : public NewModelWindow<NewFloorWindow, MVArt::NewFloorArtWin> {
public:
    using BaseWindowWrapper::OpenWindow;
    void OpenWindow(std::string_view templatePath, bool showAD) { Present(templatePath, showAD); }
};

/// The same with its price, and one more of it for an ad.
class NewFloorGetMoreWindow : public NewModelWindow<NewFloorGetMoreWindow, MVArt::NewFloorGetMoreArtWin> {
public:
    using BaseWindowWrapper::OpenWindow;
    // The price is shortened for display and shown with a plus sign; the level is kept for the ad
    // button.
    void OpenWindow(int level, std::string_view templatePath, double unitPrice, bool showAD);

private:
    void InitMsg() override;
    void OnMore();

    // The level that the broadcast carries once the ad's callback runs.
    int mHeroLV = 0;
};
