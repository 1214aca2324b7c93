#include "services/local/Replies.h"

namespace services {

using namespace engine;

void Replies::After(double seconds, std::function<void()> reply) {
    RunLocal<Replies>().mByDueTime.emplace(Time::UnscaledNow() + seconds, std::move(reply));
}

void Replies::Tick() {
    // Strictly earlier, so that whatever a reply asks for waits for the next frame.
    while (!mByDueTime.empty() && mByDueTime.begin()->first < Time::UnscaledNow()) {
        Guarded("a service's answer", mByDueTime.extract(mByDueTime.begin()).mapped());
    }
}

}  // namespace services
