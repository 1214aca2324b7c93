#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

/// The values that a number's use allows, both ends included. Content that gives a value outside it is named as an
/// error where it stands, and the field keeps its default. A vector or list is checked item by item.
struct Range {
    double least = std::numeric_limits<double>::lowest();
    double most = std::numeric_limits<double>::max();

    bool Holds(double value) const { return value >= least && value <= most; }
    /// Whether either end bounds it: `Range{}` allows any number.
    bool IsBounded() const {
        return least > std::numeric_limits<double>::lowest() || most < std::numeric_limits<double>::max();
    }
    /// A float keeps only about seven digits of what content wrote, so it is held to the bounds as they read as
    /// floats: the 0.01 of a template then lies within `AtLeast(0.01)`, though as a float it is a little less.
    bool HoldsFloat(float value) const { return value >= AsFloat(least) && value <= AsFloat(most); }
    /// "0 to 100", "at least 1".
    std::string Text() const;

private:
    /// An infinite bound stays infinite; a finite one beyond the floats becomes the largest float.
    static float AsFloat(double bound) {
        constexpr double kLargest = std::numeric_limits<float>::max();
        return static_cast<float>(std::isinf(bound) ? bound : std::clamp(bound, -kLargest, kLargest));
    }
};

constexpr Range AtLeast(double least) {
    return {least};
}

constexpr Range Between(double least, double most) {
    return {least, most};
}

}  // namespace engine
