/*
 * Collects the image and label of each slot once, then shows as many slots as there are ids.
 */
#include "world/leftovers/IncomePerSecs.h"

#include "engine/core/Log.h"

using namespace engine;

IncomePerSecs::IncomePerSecs(const SceneObject& row) {
    for (const auto& slot : row.Children()) {
        mImages.emplace_back(&slot->Require<Image>());
        mTexts.emplace_back(slot->Child(0).Get<Label>());
    }
    Log::Info("IncomePerSecs mImages:{}, mTexts:{},", mImages.size(), mTexts.size());
}

void IncomePerSecs::SetData(int id, std::vector<int> ids) {
    mIDs = std::move(ids);
    for (std::size_t i = 0; i < mImages.size(); ++i) {
        const bool used = i < mIDs.size();
        mImages[i]->Object().SetActive(used);
        // With ids 4, 7, 9 and id 7, the first three slots are shown and only the second has its
        // image enabled.
        if (used) mImages[i]->SetEnabled(mIDs[i] == id);
    }
}
