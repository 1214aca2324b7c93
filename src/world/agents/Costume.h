#pragma once

#include <vector>

#include "engine/render/Model.h"

namespace K417Hospital {

/// Gives the parts of a figure their shapes whenever it is switched on, so that any number of looks share one set of
/// joints. The last one switched on is the one that shows.
class Costume : public engine::Component {
public:
    static void Describe(engine::Fields<Costume>& fields);

    void OnEnable() override;

private:
    struct Piece {
        static void Describe(engine::Fields<Piece>& fields);

        std::vector<engine::Handle<engine::Model>> mParts;
        engine::Shapes mShapes;
    };

    std::vector<Piece> mPieces;
};

}  // namespace K417Hospital
