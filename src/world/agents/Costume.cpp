/*
 * Copies each piece's shapes onto its model parts when the component is enabled, and restores
 * nothing when disabled, so a look lasts until another overwrites the same parts.
 */
#include "world/agents/Costume.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace K417Hospital {

void Costume::Describe(Fields<Costume>& fields) {
    fields.Required("mPieces", &Costume::mPieces);
}

void Costume::Piece::Describe(Fields<Piece>& fields) {
    fields.Required("mParts", &Piece::mParts);
    fields.Required("mShapes", &Piece::mShapes);
}

void Costume::OnEnable() {
    for (const Piece& piece : mPieces) {
        for (const Handle<Model>& part : piece.mParts) part->mShapes = piece.mShapes;
    }
}

}  // namespace K417Hospital
