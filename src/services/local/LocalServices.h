#pragma once

#include <string>

#include "services/local/LocalAdNetwork.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalConsent.h"

namespace services {

/// Reads a member written in lower case with hyphens, as "no-fill" for `NoFill`.
int ReadHyphenated(const engine::EnumTable& table, const engine::Node& node);

/// Provides an on-device stand-in for every outside service, so nothing leaves the machine. It has to wake before
/// whatever uses one. What the stand-ins show is put below its object, which should be a screen canvas above all
/// others.
class LocalServices : public engine::Component {
public:
    static void Describe(engine::Fields<LocalServices>& fields);

private:
    template <engine::NamedEnum E>
    struct Choice {
        static Choice FromNode(const engine::Node& node) {
            return {static_cast<E>(ReadHyphenated(engine::TableOf<E>(), node))};
        }

        E value;
    };

    void Awake() override;

    Choice<AdSupply> mAds{AdSupply::Fill};
    Choice<ConsentPolicy> mConsent{ConsentPolicy::NotRequired};
    std::string mInstaller;
    Choice<Health> mAnalytics{Health::Available};
    Choice<Health> mSocial{Health::Available};
};

}  // namespace services
