/*
 * Fills the slots with models, marks a default choice and lets the player confirm it or watch an
 * ad for another. The ad starts a roulette that LogicUpdate runs: it hops between slots at growing
 * intervals until its time is up. Each final choice goes through Choose, which stops the roulette
 * and unlocks the OK button; OnOK then broadcasts the index.
 */
#include "world/leftovers/HeroSelectWindow.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "shell/DataMgr.h"
#include "shell/events/WorldEvents.h"

using namespace engine;

void HeroSelectWindow::OpenWindow(int heroLV, const std::vector<std::string>& templates) {
    Log::Info("OpenWindow {}", mModelShowViews.size());
    mHeroLV = heroLV;
    // The shorter list sets the limit, so spare views or spare templates are passed over.
    for (std::size_t i = 0; i < std::min(mModelShowViews.size(), templates.size()); ++i) {
        Log::Info("HeroSelectWindow:{}=>{}", i, templates[i]);
        mModelShowViews[i]->SetData(templates[i], static_cast<int>(i));
    }
    // This must follow the loop, since SetData clears both marks of its slot.
    Choose(mHeroSelectArtWin->mDefaultIndex);
    OpenWindow();
}

void HeroSelectWindow::InitCtrl() {
    Log::Info("InitCtrl");
    for (const auto& art : mHeroSelectArtWin->mModelShowViews) {
        Log::Info("InitCtrl xx");
        mModelShowViews.push_back(std::make_unique<ModelShowView>(*art));
    }
}

void HeroSelectWindow::InitMsg() {
    OnClick(mHeroSelectArtWin->btnOK, &HeroSelectWindow::OnOK);
    OnClick(mHeroSelectArtWin->bntAD, [self = Handle(this)] {
        DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_HeroSelect, [self] { self->OnReselect(); });
    });
}

void HeroSelectWindow::LogicUpdate() {
    if (!mStartRandom) return;
    mPassTime += Time::Delta();
    mCurPassTime += Time::Delta();
    // The gap grows with time: at the default values it is 0.04 s at first, about 0.14 s after one
    // second and 0.24 s after two.
    mRandomInterval += mHeroSelectArtWin->mAccel * Time::Delta();
    if (mCurPassTime < mRandomInterval) return;

    // Subtracting the interval, not zeroing the clock, carries the overshoot into the next hop.
    mCurPassTime -= mRandomInterval;
    // The end is tested only when a hop is due, so the roulette stops on the first hop at or after
    // RANDOM_TIME.
    if (mPassTime >= mHeroSelectArtWin->RANDOM_TIME) return Choose(DrawAnother());
    const int index = Draw();
    Log::Info("randomIndex:{}", index);
    Select(index);
}

void HeroSelectWindow::OnReselect() {
    mHeroSelectArtWin->btnOK->SetInteractable(false);
    mStartRandom = true;
    mPassTime = mCurPassTime = 0;
    mRandomInterval = mHeroSelectArtWin->mBaseRandomInterval;
    // Only the marks are cleared. mSelecteIndex keeps the old choice, which DrawAnother needs in
    // order to avoid it.
    Select(kNone);
    FinalSelect(kNone);
}

void HeroSelectWindow::OnOK() {
    for (const auto& view : mModelShowViews) view->ClearData();
    Veltrix::EventManager::Broadcast(UIEventHeroSelected(mHeroLV, mSelecteIndex));
    CloseWindow();
}

int HeroSelectWindow::Draw() const {
    return Random::Game().Range(0, mHeroSelectArtWin->RANGE);
}

int HeroSelectWindow::DrawAnother() const {
    const int index = Draw();
    // A repeat moves on by one slot and wraps: with RANGE 3, drawing 2 when 2 was chosen gives 0.
    // With a RANGE of 1 the same slot comes back.
    return index == mSelecteIndex ? (index + 1) % std::max(mHeroSelectArtWin->RANGE, 1) : index;
}

void HeroSelectWindow::Select(int index) {
    Log::Info("OnSelected {}", index);
    for (int slot = 0; const auto& view : mModelShowViews) view->SetIsSelected(slot++ == index);
}

void HeroSelectWindow::FinalSelect(int index) {
    Log::Info("FinalSelectIndex {}", index);
    for (int slot = 0; const auto& view : mModelShowViews) view->SetIsFinalSelected(slot++ == index);
}

void HeroSelectWindow::Choose(int index) {
    Select(index);
    FinalSelect(index);
    mSelecteIndex = index;
    mStartRandom = false;
    mHeroSelectArtWin->btnOK->SetInteractable(true);
}
