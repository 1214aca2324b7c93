/*
 * Draws the casters into a texture with a shadow camera of its own, and has the projector on the
 * same object cast that texture. `Start` makes the texture and the camera, `Update` carries the
 * public settings over to camera and projector, and the camera's before-draw signal refills the
 * command list. Casters come either from that list or from the layer mask, and `ApplyMode` is
 * where one is swapped for the other.
 */
#include "framework/engine/ProjectorShadow.h"

#include "engine/render/Model.h"

using namespace engine;

namespace Veltrix {

void RenderVis::Describe(Fields<RenderVis>& fields) {
    fields.Optional("mSubmeshIndex", &RenderVis::mSubmeshIndex);
}

bool RenderVis::IsVisible() const {
    const Model* model = Object().Get<Model>();
    return model && model->IsVisible();
}

void ProjectorShadow::Describe(Fields<ProjectorShadow>& fields) {
    // On its own object, so that a template without one is named by its file as it loads.
    fields.Own("mProjector", &ProjectorShadow::mProjector);
    fields.Optional("UseShadow", &ProjectorShadow::UseShadow);
    fields.Optional("ProjectorSize", &ProjectorShadow::ProjectorSize, AtLeast(0.01));
    fields.Optional("UseCommandBuf", &ProjectorShadow::UseCommandBuf);
    fields.Optional("mRenderTarget", &ProjectorShadow::mRenderTarget);
    // Texels along a side of the shadow texture, of which the renderer keeps two.
    fields.Optional("mRenderTexSize", &ProjectorShadow::mRenderTexSize, Between(1, 4096));
    fields.Optional("mLayerCaster", &ProjectorShadow::mLayerCaster);
    fields.Optional("mLayerIgnoreReceiver", &ProjectorShadow::mLayerIgnoreReceiver);
    fields.Optional("replaceshader", &ProjectorShadow::replaceshader);
}

void ProjectorShadow::Start() {
    Log::Info("ProjectShadow Start");
    // Camera and projector share this one texture: the first draws into it and the second casts
    // it. Its size is read here alone.
    const auto texture = std::make_shared<const RenderTexture>(RenderTexture{"ShadowRT", mRenderTexSize});

    mProjector->mLens.size = ProjectorSize;
    mProjector->mIgnoredLayers = mLayerIgnoreReceiver;
    mProjector->mTextures[Projector::kShadowTexture] = texture;

    mShadowCam = &Object().Add<ShadowCamera>();
    mShadowCam->mLens = mProjector->mLens;
    mShadowCam->mOrder = -100;
    mShadowCam->mTarget = texture;
    mShadowCam->mShader = replaceshader;
    mShadowCam->mBeforeDraw.Add(this, &ProjectorShadow::FillCommandList);
    ApplyMode();
}

void ProjectorShadow::Update() {
    if (!mShadowCam) return;
    // Camera and projector go on and off together, so with shadows off nothing is drawn and no old
    // texture is cast.
    mShadowCam->SetEnabled(UseShadow);
    mProjector->SetEnabled(UseShadow);
    if (!UseShadow) return;
    // Both lenses must keep the same size, or the shadow would be cast at another scale than it
    // was drawn.
    mProjector->mLens.size = mShadowCam->mLens.size = ProjectorSize;
    if (UseCommandBuf != mUseCommandBuf) ApplyMode();
}

// Either handle can be empty here, as when `Start` never ran. Erasing the texture leaves the
// projector's other slots alone.
void ProjectorShadow::OnDestroy() {
    if (mShadowCam) mShadowCam->Destroy();
    if (mProjector) mProjector->mTextures.erase(Projector::kShadowTexture);
}

void ProjectorShadow::ApplyMode() {
    mUseCommandBuf = UseCommandBuf;
    mCommandBuf = mUseCommandBuf ? std::make_shared<CommandList>() : nullptr;
    // The camera holds the same list object, so what `FillCommandList` puts in later reaches it
    // without another assignment.
    mShadowCam->mCommands = mCommandBuf;
    mShadowCam->mLayers = mUseCommandBuf ? LayerMask{} : mLayerCaster;
}

void ProjectorShadow::FillCommandList() {
    if (!IsActive() || !mCommandBuf || !mRenderTarget) return;
    mCommandBuf->clear();
    // A model below two nested markers is listed once for each, with that marker's submesh index.
    for (const RenderVis* marker : mRenderTarget->GetAllInChildren<RenderVis>()) {
        for (Model* model : marker->Object().GetAllInChildren<Model>())
            mCommandBuf->push_back({model, marker->mSubmeshIndex});
    }
}

}  // namespace Veltrix
