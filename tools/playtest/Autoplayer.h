#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/Driver.h"

struct LGCoinChange;

namespace K417Hospital {
class ProducerBlockInfo;
class ProducerInfo;
}  // namespace K417Hospital

namespace playtest {

struct AutoplayReport {
    int world = 0;           ///< Where it is now.
    double seconds = 0;      ///< Game time taken.
    double longestWait = 0;  ///< Between two purchases.
};

/// Plays as a plain player does, by taps and drags: it opens closed stations, buys the cheapest thing, closes pop-ups
/// and moves on as soon as it may. It takes no rewarded ad and uses no shop, wheel, vault or wardrobe.
class Autoplayer : public engine::Tracked {
public:
    static AutoplayReport PlayFor(Driver& driver, Duration time);
    /// Throws `Failure` when an hour of game time goes by without a purchase.
    static AutoplayReport PlayToNextWorld(Driver& driver);
    /// The same, but stops as soon as it could move on.
    static AutoplayReport PlayUntilBuilt(Driver& driver);

private:
    explicit Autoplayer(Driver& driver);

    /// Each step looks at the game afresh and makes at most one move, so nothing that gets in between derails it.
    void Step();
    AutoplayReport PlayUntil(const std::function<bool()>& done);
    AutoplayReport Finish();

    void ClosePopups();
    /// Closes the topmost pop-up unless that is `wanted`. False when none is in the way.
    bool ClosePopup(std::string_view wanted = {});
    void OpenStation(const K417Hospital::ProducerInfo& station);
    void BuyInDepartment(const K417Hospital::ProducerBlockInfo& department);
    void BuyUpgrade();
    void MoveOn();

    bool TryTap(const engine::SceneObject* object);
    void TapOrPanTo(const engine::SceneObject& object);
    void OnCoinChange(const LGCoinChange& change);

    Driver& mDriver;
    double mStart;
    std::optional<double> mLastPurchase;
    double mLongestWait = 0;
    std::string mObstacle;  ///< What last got in the way.
};

}  // namespace playtest
