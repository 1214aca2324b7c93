/*
 * Binds the widgets of a skin cell and copies an item's table row into them: background, picture
 * and grade, plus a mark for worn items.
 */
#include "economy/skins/SkinCell.h"

#include "economy/skins/SkinInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace MVArt;

void ZumSkinGridItemArtView::Describe(Fields<ZumSkinGridItemArtView>& fields) {
    fields.Required("mBtnMain", &ZumSkinGridItemArtView::mBtnMain);
    fields.Required("mGOEquipedHint", &ZumSkinGridItemArtView::mGOEquipedHint);
    fields.Required("mImgBG", &ZumSkinGridItemArtView::mImgBG);
    fields.Required("mImgContent", &ZumSkinGridItemArtView::mImgContent);
    fields.Required("mTxtGrade", &ZumSkinGridItemArtView::mTxtGrade);
}

// The caller decides on the worn mark; the item is not asked whether it is equipped. The item must
// still have its table row, because mRefSkin throws without one.
void SetItemView(const ZumSkinGridItemArtView& cell, const SkinInfo& item, bool markAsWorn) {
    const K417Hospital::RefSkin& row = item.mRefSkin();
    cell.mGOEquipedHint->SetActive(markAsWorn);
    cell.mImgBG->SetSprite(row.BGSprite());
    cell.mImgContent->SetSprite(row.IconSprite());
    cell.mTxtGrade->SetTerm(EnumName(row.SkinGrade));
}
