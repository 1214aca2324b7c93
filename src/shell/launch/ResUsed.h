#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"

/// The window and effect templates that the launcher registers before anything else.
struct ResUsed : engine::DataAsset<ResUsed> {
    std::vector<engine::Asset<engine::Template>> mUITemplates;
    std::vector<engine::Asset<engine::Template>> mParticles;

    static void Describe(engine::Fields<ResUsed>& fields) {
        fields.Optional("mUITemplates", &ResUsed::mUITemplates);
        fields.Optional("mParticles", &ResUsed::mParticles);
    }
};
