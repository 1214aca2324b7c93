/*
 * Registers the framework's component types with the registry that the caller passes in.
 */
#include "framework/Components.h"

#include "framework/ObjectPool.h"
#include "framework/engine/CameraMgr.h"
#include "framework/engine/DebugMenu.h"
#include "framework/engine/DebugMgr.h"
#include "framework/engine/DynamicFrameMgr.h"
#include "framework/engine/DynamicResolutionTest.h"
#include "framework/engine/ProjectorShadow.h"
#include "framework/engine/SafeAdapt.h"
#include "framework/engine/SoundMgr.h"
#include "framework/engine/TriangleLabels.h"
#include "framework/engine/VirtualJoystick.h"

// Nothing is kept here after the call. For this function to register another component, it needs
// an `Add` line below and the header that declares the type above. Types outside the `Veltrix`
// namespace are named without a prefix.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Add<DelayClearModel>();
    registry.Add<Veltrix::DebugMgr>();
    registry.Add<Veltrix::DynamicFrameMgr>();
    registry.Add<Veltrix::ProjectorShadow>();
    registry.Add<Veltrix::RenderVis>();
    registry.Add<DynamicResolutionTest>();
    registry.Add<SafeAdapt>();
    registry.Add<Veltrix::CameraMgr>();
    registry.Add<Veltrix::DebugMenu>();
    registry.Add<Veltrix::TriangleLabels>();
    registry.Add<Veltrix::SoundMgr>();
    registry.Add<VirtualJoystick>();
}
