/*
 * Keeps the player's consent in two preferences and works the status out from them on each call.
 * UpdateInformation stores whether consent is required, and ShowFormIfRequired then asks and
 * stores the answer, so the update has to come first. Answers go through Replies to a later frame.
 */
#include "services/local/LocalConsent.h"

#include "engine/prefs/Prefs.h"
#include "services/local/Replies.h"
#include "services/local/Views.h"

namespace services {

using namespace engine;

namespace {

constexpr std::string_view kRequiredKey = "LocalConsent_Required";
constexpr std::string_view kAgreedKey = "LocalConsent_Agreed";

void Answer(Consent::Done done, std::optional<std::string> error = {}) {
    Replies::NextFrame(std::bind_front(std::move(done), std::move(error)));
}

}  // namespace

void LocalConsent::Reset() {
    Prefs::Current().Delete(kRequiredKey);
    Prefs::Current().Delete(kAgreedKey);
}

ConsentStatus LocalConsent::Status() const {
    const auto required = Prefs::Current().FindInt(kRequiredKey);
    if (!required) return ConsentStatus::Unknown;
    if (*required == 0) return ConsentStatus::NotRequired;
    // A refusal is stored as 0 and so still reads as Required.
    return Prefs::Current().FindInt(kAgreedKey) == 1 ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsent::UpdateInformation(const ConsentRequest& request, Done done) {
    // Silent never calls `done`, like a service that does not respond.
    if (mPolicy == ConsentPolicy::Silent) return;
    if (mPolicy == ConsentPolicy::Error) return Answer(std::move(done), "The consent service cannot be reached");

    const bool required = mPolicy == ConsentPolicy::Required || request.debugGeographyEea;
    Replies::NextFrame([required, done = std::move(done)] {
        // Stored before the answer, so that Status is up to date inside `done`.
        Prefs::Current().SetInt(kRequiredKey, required);
        done(std::nullopt);
    });
}

void LocalConsent::ShowFormIfRequired(Done done) {
    // The agreed key exists after a refusal too, which keeps the form from being shown again until
    // Reset.
    if (Status() != ConsentStatus::Required || Prefs::Current().Has(kAgreedKey)) return Answer(std::move(done));

    auto* form = mStage.Open<ConsentForm>();
    if (!form) return Answer(std::move(done), "The consent form cannot be shown");
    form->Ask([done = std::move(done)](bool agreed) {
        Prefs::Current().SetInt(kAgreedKey, agreed);
        Answer(done);
    });
}

}  // namespace services
