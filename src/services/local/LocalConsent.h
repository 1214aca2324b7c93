#pragma once

#include "services/Consent.h"
#include "services/local/Stage.h"

namespace services {

NAMED_ENUM(ConsentPolicy, NotRequired, Required, Silent, Error);

/// The stand-in for consent management. It asks each player once; after a refusal consent stays required.
class LocalConsent final : public Consent {
public:
    LocalConsent(Stage stage, ConsentPolicy policy) : mStage(std::move(stage)), mPolicy(policy) {}

    void Start() override {}
    void SetPauseOnBackground(bool) override {}
    void Reset() override;
    ConsentStatus Status() const override;
    void UpdateInformation(const ConsentRequest& request, Done done) override;
    void ShowFormIfRequired(Done done) override;

private:
    Stage mStage;
    ConsentPolicy mPolicy;
};

}  // namespace services
