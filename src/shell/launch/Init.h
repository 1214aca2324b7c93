#pragma once

/// What has to happen in a run before its scene loads.
struct Init {
    /// Seeds the game's random stream, so that every run draws the same sequence.
    static void BeforeSceneLoad();
};
