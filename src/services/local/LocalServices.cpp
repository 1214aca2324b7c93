#include "services/local/LocalServices.h"

#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "services/InstallSource.h"
#include "services/RateDialog.h"
#include "services/local/Views.h"

namespace services {

using namespace engine;

namespace {

class LocalInstallSource final : public InstallSource {
public:
    explicit LocalInstallSource(std::string installer) : mInstaller(std::move(installer)) {}

    std::string GetPackageInstallerName() const override { return mInstaller; }

private:
    std::string mInstaller;
};

class LocalRateDialog final : public RateDialog {
public:
    explicit LocalRateDialog(Stage stage) : mStage(std::move(stage)) {}

    // The result can be ignored: a failed Open has been logged by Stage, and the view removes
    // itself.
    void ShowRate() override { mStage.Open<RateThanks>(); }

private:
    Stage mStage;
};

// Puts a hyphen before each capital but a leading one, then lowers the whole: `FailToShow` becomes
// `fail-to-show`.
std::string Hyphenated(std::string_view name) {
    std::string text;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z' && !text.empty()) text += '-';
        text += c;
    }
    return ToLower(text);
}

}  // namespace

int ReadHyphenated(const EnumTable& table, const Node& node) {
    std::vector<std::string> names;
    for (const auto& member : table.Members()) {
        // The names are gathered during the search, so that the message can list them all when
        // none matches.
        if (names.emplace_back(Hyphenated(member.name)) == node.Text()) return member.value;
    }
    // Fail must not return, since no value follows it.
    node.Fail(fmt::format("'{}' is not one of {}", node.Text(), fmt::join(names, ", ")));
}

void LocalServices::Describe(Fields<LocalServices>& fields) {
    fields.Optional("ads", &LocalServices::mAds);
    fields.Optional("consent", &LocalServices::mConsent);
    fields.Optional("installer", &LocalServices::mInstaller);
    fields.Optional("analytics", &LocalServices::mAnalytics);
    fields.Optional("social", &LocalServices::mSocial);
}

void LocalServices::Awake() {
    const Stage stage(Object());
    Provide<AdNetwork>(std::make_shared<LocalAdNetwork>(stage, mAds.value));
    Provide<Consent>(std::make_shared<LocalConsent>(stage, mConsent.value));
    Provide<RateDialog>(std::make_shared<LocalRateDialog>(stage));
    Provide<InstallSource>(std::make_shared<LocalInstallSource>(mInstaller));

    // Only into the save folder that this game holds now: a game refused its folder writes nothing there.
    const auto journal = std::make_shared<Journal>(Prefs::Current().Folder());
    Provide<GameAnalytics>(std::make_shared<LocalGameAnalytics>(journal));
    Provide<AppAnalytics>(std::make_shared<LocalAppAnalytics>(journal, mAnalytics.value));
    Provide<Social>(std::make_shared<LocalSocial>(journal, mSocial.value));
    Provide<Attribution>(std::make_shared<LocalAttribution>(journal));
}

}  // namespace services
