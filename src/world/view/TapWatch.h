#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace engine {
class SceneObject;
}

namespace K417Hospital {

class Factory;

/// Tells of a department that no tap can reach: one that a sign or a hint of another department covers wherever the
/// department shows, as one whose canvas lost its scale does; and of a button of a sign that stands on no canvas, or
/// on a layer that is not the interface's, as one whose canvas lost that line does. Each is a slip in the files that
/// made the sign, which would otherwise leave the player unable to open or level a department, without a word. Each
/// is told once a run, in the log by the files that made the sign and its canvas, and to the player by the last of
/// those.
class TapWatch {
public:
    /// Looks at the next of the departments in turn, since a sign may be shown over one at any time: at the buttons
    /// of its signs, and, when its middle is on the screen, at what covers it. The middle of one is reached at the
    /// first try.
    void Look(const Factory& world);

private:
    void LookAtButtons(const engine::SceneObject& department);
    void LookAtCover(const engine::SceneObject& department);
    static void TellPlayer(const engine::SceneObject& sign);

    std::set<std::string, std::less<>> mTold;
    std::size_t mNext = 0;
};

}  // namespace K417Hospital
