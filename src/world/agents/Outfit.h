#pragma once

/// What the player's hat and cloth do for the staff member who wears them: a world's first.
namespace K417Hospital::Outfit {

/// How long one service takes, fetching or treating, when it plainly takes `plainSecs`. It may be skipped by chance.
float ServiceSecs(float plainSecs, bool isWorn);

/// A factor on the walking speed.
float Pace(bool isWorn);

}  // namespace K417Hospital::Outfit
