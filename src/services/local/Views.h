#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

/// What the stand-ins show.
namespace services {

/// Covers the game until it has an outcome, and keeps all input from it meanwhile.
class Takeover : public engine::Component {
public:
    using Outcome = std::function<void(bool)>;

protected:
    /// Only the first call counts.
    void Close(bool outcome);

    Outcome mClosed;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The placeholder for a full-screen ad.
class AdCard : public Takeover {
public:
    static void Describe(engine::Fields<AdCard>& fields);

    /// Only a rewarded ad can be skipped. `closed` learns whether the card ran to its end.
    void Play(double seconds, bool rewarded, Outcome closed);

private:
    void Update() override;
    void ShowTimeLeft(double left);

    engine::Handle<engine::Button> mBtnSkip;
    engine::Handle<engine::SceneObject> mRewardNote;
    engine::Handle<engine::Label> mTxtSeconds;
    engine::Handle<engine::Image> mImgProgress;

    double mLength = 0;
    double mEnd = 0;  ///< In unscaled time.
};

class ConsentForm : public Takeover {
public:
    static void Describe(engine::Fields<ConsentForm>& fields);

    /// `answered` learns whether the player agreed.
    void Ask(Outcome answered);

private:
    engine::Handle<engine::Button> mBtnAccept;
    engine::Handle<engine::Button> mBtnDecline;
};

/// The placeholder for a banner. While it shows, the game's screen canvases end above it.
class AdBanner : public engine::Component {
public:
    static constexpr float kHeight = 110;  ///< Interface units.

    static void Describe(engine::Fields<AdBanner>& fields);

    void SetBackground(engine::Color color);

private:
    void OnEnable() override;
    void OnDisable() override { ReserveRoom(0); }
    void ReserveRoom(float height);

    engine::Handle<engine::Image> mImgBackground;
};

/// A word of thanks in place of a store's rate dialog. It takes no input and goes by itself.
class RateThanks : public engine::Component {
private:
    void Awake() override;
};

}  // namespace services
