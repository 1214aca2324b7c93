/*
 * Adds the frame rate overlay and the bundle's bootstrap to the engine's component registry.
 */
#include "sdk/Components.h"

#include "sdk/FpsOverlay.h"
#include "sdk/TQSDKBundleBehaviour.h"

void RegisterSdkComponents(engine::ComponentRegistry& registry) {
    registry.Add<Tequora::Bundles::Internal::FpsOverlay>();
    registry.Add<Tequora::Bundles::Internal::TQSDKBundleBehaviour>();
}
