#include "framework/Components.h"

#include "framework/ObjectPool.h"
#include "framework/engine/CameraMgr.h"
#include "framework/engine/DebugMgr.h"

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Add<DelayClearModel>();
    registry.Add<Veltrix::DebugMgr>();
    registry.Add<Veltrix::CameraMgr>();
}
