#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "support/Game.h"

/// A test that draws all its chances from a seed, which is the last part of its name.
///
/// Trials are short, unless BEDSIDE_SOAK holds the first seed of the long form; scripts/soak sets it.
class Trial : public testing::TestWithParam<int> {
public:
    static bool IsLong() { return std::getenv("BEDSIDE_SOAK") != nullptr; }
    static std::vector<int> Seeds(int inShortForm, int inLongForm);

protected:
    /// For a monkey.
    std::uint64_t NewSeed() { return random.Range(0, 1'000'000'000); }
    int Below(std::size_t count) { return random.Range(0, static_cast<int>(count)); }

    template <class Items>
    const auto& OneOf(const Items& items) {
        return std::data(items)[Below(std::size(items))];
    }

    engine::Random random{static_cast<std::uint64_t>(GetParam())};
};

#define TRIAL_SEEDS(Suite, inShortForm, inLongForm)                                                   \
    INSTANTIATE_TEST_SUITE_P(Trials, Suite, testing::ValuesIn(Trial::Seeds(inShortForm, inLongForm)), \
                             testing::PrintToStringParamName())

/// Adds to a figure that scripts/soak reports.
void Tally(std::string_view figure, double amount = 1);

std::vector<app::Module> AllModules();

engine::PrefMap OnDisk(const std::filesystem::path& saveFolder);

/// What the save holds after a normal quit. The next run has begun, but has had no frame.
engine::PrefMap Saved(Game& game);

/// The save of a world in which every station is open and every post filled.
engine::PrefMap BusyWorld(int world);

/// Lets a monkey play, and expects every balance to be a number, and not below zero, all the while.
void ExpectSolventUnderMonkey(Game& game, playtest::Duration time, std::uint64_t seed);

/// Opens the stations if need be, and then expects coins to come in while nobody touches the game.
void ExpectPatientsPay(Game& game);
