#pragma once

#include <set>
#include <string>

namespace K417Hospital {

class Factory;

/// Tells of a sign in the world that covers the whole screen, as one whose canvas lost its scale does: no tap then
/// reaches the world below it, and the player could neither open nor level a department, without a word. That is a
/// slip in the files that made the sign's canvas. Each is told once a run, in the log by those files, and to the
/// player by the last of them.
class TapWatch {
public:
    /// Taps the screen in nine places, as a look, without pressing anything.
    void Look(const Factory& world);

private:
    std::set<std::string, std::less<>> mTold;
};

}  // namespace K417Hospital
