#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"

class BaseWindow;

/// Tells of a button in an open window that no tap can reach: one whose middle lies off the screen, one that another
/// part of its own window covers, and one of which nothing takes a tap, where it stands so at two looks. Each is a
/// slip of layout in the files that made it, a size or a line left out, which would otherwise leave the player
/// without, say, the way on to the next hospital, and without a word. Each button is told once a run, in the log by
/// the files that made it; the player is told once for each window, by the window's file.
class ReachWatch {
public:
    /// Looks at the buttons of a window that is open and still, but for those that a tap reached where they stand.
    /// `file` is the window's template, which names what code made. Returns whether one of them cannot be reached.
    bool Look(const BaseWindow& window, std::string_view file);

private:
    /// Why a tap cannot reach the button, and what covers it if anything; empty when one can, or when another window
    /// is in the way for now.
    std::string Unreachable(const engine::SceneObject& button, const engine::Rect& rect,
                            const engine::SceneObject& window, const engine::SceneObject*& cover);

    /// What a tap has reached, which is looked at again only once it has moved.
    struct Reached {
        engine::Handle<const engine::SceneObject> button;
        engine::Rect where;
    };
    std::unordered_map<const engine::SceneObject*, Reached> mReached;
    /// What a look found out of reach, which is told only when the next finds it so, where it stood.
    struct Suspect {
        engine::Rect where;
        std::string why;
    };
    std::map<std::string, Suspect, std::less<>> mSuspects;
    std::set<std::string, std::less<>> mTold;
};
