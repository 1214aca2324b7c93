#pragma once

#include "engine/scene/Component.h"

class SkinInfo;

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace MVArt {

struct ZumSkinGridItemArtView : engine::Component {
    engine::Handle<engine::Button> mBtnMain;
    engine::Handle<engine::SceneObject> mGOEquipedHint;
    engine::Handle<engine::Image> mImgBG;
    engine::Handle<engine::Image> mImgContent;
    engine::Handle<engine::Label> mTxtGrade;

    static void Describe(engine::Fields<ZumSkinGridItemArtView>& fields);
};

}  // namespace MVArt

/// Draws an item's picture and grade in a cell of the wardrobe or of a box's result.
void SetItemView(const MVArt::ZumSkinGridItemArtView& cell, const SkinInfo& item, bool markAsWorn);
