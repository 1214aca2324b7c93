#include "economy/Components.h"

#include "economy/buttons/AdTicketBtn.h"
#include "economy/buttons/ConditionBtn.h"
#include "economy/buttons/FreeBtn.h"

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    registry.Add<MVArt::AdTicketBtnArtView>();
    registry.Add<MVArt::ConditionBtnArtView>();
    registry.Add<MVArt::FreeBtnArtView>();
}
