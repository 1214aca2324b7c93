#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// A row of income slots, of which the one for the current source is lit.
class IncomePerSecs {
public:
    /// Each child of `row` is a slot: an image, with a label as its first child.
    explicit IncomePerSecs(const engine::SceneObject& row);

    /// Shows a slot for each of `ids`, as far as the row reaches, and lights those that equal `id`.
    void SetData(int id, std::vector<int> ids);

private:
    std::vector<engine::Handle<engine::Image>> mImages;
    std::vector<engine::Handle<engine::Label>> mTexts;
    std::vector<int> mIDs;
};
