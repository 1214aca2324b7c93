/*
 * Declares an ad network that keeps one small state per ad format and ignores unit ids when it
 * looks an ad up. Full-screen ads run from Load through Show to the card's end. The banner needs
 * both a wish to show it and a finished load, which may come in either order. Settings such as the
 * key or the age restriction have no effect.
 */
#pragma once

#include <array>
#include <string>

#include "services/AdNetwork.h"
#include "services/local/Stage.h"

namespace services {

class AdBanner;

// NoFill fails every load. FailToShow lets ads load but fails full-screen shows, while banners
// still appear.
NAMED_ENUM(AdSupply, Fill, NoFill, FailToShow);

/// The stand-in for ad mediation. Its ads are placeholder cards, and it has one unit of each format, whatever the id.
class LocalAdNetwork final : public AdNetwork {
public:
    LocalAdNetwork(Stage stage, AdSupply supply) : mStage(std::move(stage)), mSupply(supply) {}

    void SetKey(std::string_view) override {}
    void SetUserConsent(bool consented) override;
    void SetAgeRestricted(bool) override {}
    void SetDoNotSell(bool) override {}
    void Start() override;
    void ShowDebugger() override;
    void SetVerboseLogging(bool) override {}

    void Load(AdFormat format, std::string_view unitId) override;
    bool IsReady(AdFormat format, std::string_view) const override { return UnitOf(format).loaded; }
    void Show(AdFormat format, std::string_view unitId) override;

    void CreateBanner(std::string_view unitId) override { Load(AdFormat::Banner, unitId); }
    void ShowBanner(std::string_view) override;
    void HideBanner(std::string_view) override;
    void DestroyBanner(std::string_view) override;
    void SetBannerBackground(std::string_view, engine::Color color) override;
    float BannerHeight() const override;

private:
    struct Unit {
        std::string id;
        bool loading = false;
        bool loaded = false;
    };

    // Indexes by the enum's value, so mUnits needs an entry for each AdFormat.
    Unit& UnitOf(AdFormat format) { return mUnits[static_cast<std::size_t>(format)]; }
    const Unit& UnitOf(AdFormat format) const { return mUnits[static_cast<std::size_t>(format)]; }

    void FinishLoad(AdFormat format);
    bool PlayCard(AdFormat format);
    void FinishCard(AdFormat format, bool watched);
    void FailToDisplay(AdFormat format, AdError error);
    void Pay(AdFormat format);
    void RefreshBanner();

    Stage mStage;
    AdSupply mSupply;
    std::array<Unit, 3> mUnits;
    bool mCardShowing = false;
    bool mBannerWanted = false;
    // Remembered so that a banner opened later gets it too.
    engine::Color mBannerColor;
    engine::Handle<AdBanner> mBanner;
};

}  // namespace services
