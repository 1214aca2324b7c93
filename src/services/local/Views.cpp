#include "services/local/Views.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace services {

using namespace engine;

void Takeover::OnEnable() {
    Input::Current().RaiseShield();
}

void Takeover::OnDisable() {
    Input::Current().LowerShield();
}

void Takeover::Close(bool outcome) {
    Object().Destroy();
    // The callback is taken out before it is called, so a second click, or an Update before the
    // object is gone, finds nothing to call.
    if (const auto closed = std::exchange(mClosed, {})) closed(outcome);
}

void AdCard::Describe(Fields<AdCard>& fields) {
    fields.Required("mBtnSkip", &AdCard::mBtnSkip);
    fields.Required("mRewardNote", &AdCard::mRewardNote);
    fields.Required("mTxtSeconds", &AdCard::mTxtSeconds);
    fields.Required("mImgProgress", &AdCard::mImgProgress);
}

// Has to come before the first Update: with mEnd still 0 the card would close at once.
void AdCard::Play(double seconds, bool rewarded, Outcome closed) {
    mLength = seconds;
    mEnd = Time::UnscaledNow() + seconds;
    mClosed = std::move(closed);
    mRewardNote->SetActive(rewarded);
    mBtnSkip->Object().SetActive(rewarded);
    mBtnSkip->OnClick.Add(this, [this] { Close(false); });
    ShowTimeLeft(seconds);
}

void AdCard::Update() {
    const double left = mEnd - Time::UnscaledNow();
    if (left > 0) {
        ShowTimeLeft(left);
    } else {
        Close(true);
    }
}

void AdCard::ShowTimeLeft(double left) {
    // Rounds up, so the count ends on 1: 4.2 seconds left show as 5, and 0.3 as 1.
    mTxtSeconds->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    mImgProgress->SetFillAmount(static_cast<float>(1 - left / mLength));
}

void ConsentForm::Describe(Fields<ConsentForm>& fields) {
    fields.Required("mBtnAccept", &ConsentForm::mBtnAccept);
    fields.Required("mBtnDecline", &ConsentForm::mBtnDecline);
}

void ConsentForm::Ask(Outcome answered) {
    mClosed = std::move(answered);
    mBtnAccept->OnClick.Add(this, [this] { Close(true); });
    mBtnDecline->OnClick.Add(this, [this] { Close(false); });
}

void AdBanner::Describe(Fields<AdBanner>& fields) {
    fields.Required("mImgBackground", &AdBanner::mImgBackground);
}

void AdBanner::SetBackground(Color color) {
    mImgBackground->SetColor(color);
}

void AdBanner::OnEnable() {
    Object().Require<LayoutRect>().SetHeight(kHeight);
    ReserveRoom(kHeight);
}

void AdBanner::ReserveRoom(float height) {
    // Inactive canvases count too, so one shown later already ends above the banner.
    for (Canvas* canvas : Scene::Current().Root().GetAllInChildren<Canvas>(Inactive::Include)) {
        // A canvas that holds the banner is left alone, or the banner's own space would shrink
        // with it.
        if (!Object().IsUnder(canvas->Object())) canvas->SetInsets({.bottom = height});
    }
}

void RateThanks::Awake() {
    constexpr float kSecondsShown = 3;
    CallAfter(kSecondsShown, [this] { Object().Destroy(); });
}

}  // namespace services
