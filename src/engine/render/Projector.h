#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

class Model;

/// A square picture that the renderer keeps: one 8-bit channel, no depth, no anti-aliasing, bilinear and clamped.
struct RenderTexture {
    std::string name;
    int side = 0;  ///< Texels.
};

/// A square, orthographic view along an object's forward axis.
struct Lens {
    static void Describe(Fields<Lens>& fields);

    Mat4 ViewProjection(const SceneObject& object) const;

    float size = 10;  ///< Half of the side, in world units.
    float near = 0.1f;
    float far = 100;
};

/// Draws casters in place of their own colours: each texel gets the height of the highest caster over it, so that
/// only what lies lower is shaded.
struct CasterShader {
    static void Describe(Fields<CasterShader>& fields);

    float ceiling = 4;  ///< The greatest height that it can record. The lower, the finer.
};

/// One sub-mesh of a model, to be drawn.
struct DrawCommand {
    Handle<Model> model;
    int submesh = 0;
};
using CommandList = std::vector<DrawCommand>;

/// Clears a texture to black and draws casters into it: the opaque shapes on its layers, and its command list.
class ShadowCamera : public Component {
public:
    Lens mLens;
    int mOrder = 0;  ///< Shadow cameras draw in rising order, before all others.
    LayerMask mLayers;
    CasterShader mShader;
    std::shared_ptr<const RenderTexture> mTarget;
    std::shared_ptr<const CommandList> mCommands;
    /// Raised only in frames that are drawn: the time to refill the command list.
    Signal<> mBeforeDraw;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Casts the texture of a `ShadowCamera` onto the models in its view, while the device shows shadows. The first active
/// one counts.
class Projector : public Component {
public:
    static constexpr const char* kShadowTexture = "_ShadowTex";

    static void Describe(Fields<Projector>& fields);

    Lens mLens;
    LayerMask mIgnoredLayers;
    std::map<std::string, std::shared_ptr<const RenderTexture>> mTextures;  ///< Its material's, by name.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
