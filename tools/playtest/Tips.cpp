#include "playtest/Tips.h"

#include "modules/tips/TipWindows.h"

namespace playtest {
namespace {

/// Every other draw of a cash gift comes to nothing.
constexpr int kMostDraws = 64;

template <class Window>
TipInfo* OldestFor(const TipMgr& tips) {
    for (const auto& tip : tips.mShowInfos()) {
        if (Window::Suits(*tip)) return tip.get();
    }
    return nullptr;
}

template <class Window>
bool OpenIfNamed(std::string_view windowClass, void (TipMgr::*draw)()) {
    if (windowClass != engine::TypeName<Window>() || !TipMgr::HasInstance()) return false;
    TipMgr& tips = TipMgr::Instance();
    for (int draws = 0; draws < kMostDraws && !OldestFor<Window>(tips); ++draws) (tips.*draw)();

    // A window that cannot be made is left to be opened as any other, which says so.
    TipInfo* tip = OldestFor<Window>(tips);
    Window* window = tip ? Window::Find() : nullptr;
    if (window) window->OpenWindow(*tip);
    return window != nullptr;
}

}  // namespace

bool OpenOnTip(std::string_view windowClass) {
    return OpenIfNamed<TipGiftWindow>(windowClass, &TipMgr::RandomGift) ||
           OpenIfNamed<TipGoldItemWindow>(windowClass, &TipMgr::RandomGold) ||
           OpenIfNamed<TipGuideWindow>(windowClass, &TipMgr::RandomGuide) ||
           OpenIfNamed<TipNewsWindow>(windowClass, &TipMgr::RandomNews);
}

}  // namespace playtest
