#pragma once

#include <memory>

#include "engine/render/Projector.h"
#include "framework/Singleton.h"

namespace Veltrix {

/// Marks the models on and below its object as casters for `ProjectorShadow`'s command list.
class RenderVis : public engine::Component {
public:
    static void Describe(engine::Fields<RenderVis>& fields);

    /// Whether some camera sees this object's own model.
    bool IsVisible() const;

    int mSubmeshIndex = 0;
};

/// Renders casters, as the projector on its object sees them, into the shadow texture that this projector casts.
class ProjectorShadow : public MVSingletonComponent<ProjectorShadow> {
public:
    static void Describe(engine::Fields<ProjectorShadow>& fields);

    bool UseShadow = true;
    float ProjectorSize = 23;
    /// The casters are the models marked below `mRenderTarget`, instead of those on the layers of `mLayerCaster`.
    bool UseCommandBuf = true;
    engine::Handle<engine::SceneObject> mRenderTarget;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ApplyMode();
    void FillCommandList();

    int mRenderTexSize = 2048;
    engine::LayerMask mLayerCaster;
    engine::LayerMask mLayerIgnoreReceiver;
    engine::CasterShader replaceshader;

    bool mUseCommandBuf = true;
    engine::Handle<engine::Projector> mProjector;
    engine::Handle<engine::ShadowCamera> mShadowCam;
    std::shared_ptr<engine::CommandList> mCommandBuf;
};

}  // namespace Veltrix
