/*
 * Declares the art and the logic of the two windows around a change of world. Each window owns one
 * art component, whose Describe ties the handles to named fields of the template, and the window's
 * overrides fill and wire those handles. The art structs hold no logic of their own.
 */
#pragma once

#include <string>

#include "shell/ui/BaseWindow.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace MVArt {

struct ZumEnterNewFactoryArtWin : engine::Component {
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Button> btnEnter;
    // Optional in the template, so test it before use.
    engine::Handle<engine::Label> txtCost;
    // The text before translation, where {0} takes the current world's highest station level. A
    // template may set its own.
    std::string hintFormat = "Upgrade all stations to Level {0} first!";
    engine::Handle<engine::Label> txtHint;
    // Optional too; it is filled once per opening, since the next world does not depend on the
    // coins.
    engine::Handle<engine::Image> mImgNext;

    static void Describe(engine::Fields<ZumEnterNewFactoryArtWin>& fields);
};

struct ZumHintNewFactoryArtWin : engine::Component {
    engine::Handle<engine::Label> txtName;
    engine::Handle<engine::Image> mImgCurWorld;
    engine::Handle<engine::Button> btnEnter;

    static void Describe(engine::Fields<ZumHintNewFactoryArtWin>& fields);
};

}  // namespace MVArt

namespace K417Hospital {

/// Shows the next world and what it takes to get there, and moves the player on.
class EnterNewFactoryWindow : public BaseWindowWrapper<EnterNewFactoryWindow> {
public:
    static void Describe(engine::Fields<EnterNewFactoryWindow>& fields) {
        fields.Own("mZumEnterNewFactoryArtWin", &EnterNewFactoryWindow::mZumEnterNewFactoryArtWin);
    }

private:
    void OnPreOpen() override;
    void InitMsg() override;

    // Runs at each opening and after coin changes, so it must be fit to run again and again.
    void Refresh();
    void OnBtnEnter();

    engine::Handle<MVArt::ZumEnterNewFactoryArtWin> mZumEnterNewFactoryArtWin;
};

/// Welcomes the player to the current world, with its name and picture.
class HintNewFactoryWindow : public BaseWindowWrapper<HintNewFactoryWindow> {
public:
    static void Describe(engine::Fields<HintNewFactoryWindow>& fields) {
        fields.Own("mZumHintNewFactoryArtWin", &HintNewFactoryWindow::mZumHintNewFactoryArtWin);
    }

private:
    void OnPreOpen() override;
    void InitMsg() override;

    engine::Handle<MVArt::ZumHintNewFactoryArtWin> mZumHintNewFactoryArtWin;
};

}  // namespace K417Hospital
