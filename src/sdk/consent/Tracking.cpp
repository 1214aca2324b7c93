#include "sdk/consent/Tracking.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/ParseNumber.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace {

int NumberOrZero(std::string_view text) {
    return engine::ParseNumber<int>(text).value_or(0);
}

template <class T>
int Compare(const T& a, const T& b) {
    return (a > b) - (a < b);
}

struct Version {
    explicit Version(std::string_view text) {
        constexpr std::string_view kBeta = "-beta";
        const auto suffix = text.find(kBeta);
        release = text.substr(0, suffix);
        if (suffix != std::string_view::npos) beta = NumberOrZero(text.substr(suffix + kBeta.size()));
        for (const auto piece : engine::Split(release, ".")) numbers.push_back(NumberOrZero(piece));
    }

    std::string_view release;
    std::optional<int> beta;
    std::vector<int> numbers;
};

}  // namespace

engine::Signal<>& Tracking::callBackEvent() {
    struct Answered : engine::Signal<> {};
    return engine::RunLocal<Answered>();
}

int Tracking::CompareVersions(std::string_view a, std::string_view b) {
    Version left(a), right(b);
    if (left.release == right.release) {
        return left.beta && right.beta ? Compare(*left.beta, *right.beta) : Compare(!left.beta, !right.beta);
    }
    const std::size_t pieces = std::max(left.numbers.size(), right.numbers.size());
    left.numbers.resize(pieces);
    right.numbers.resize(pieces);
    return Compare(left.numbers, right.numbers);
}
