/*
 * Reads a script line by line, finds each command by its name and number of words, and carries it
 * out on the driver, the autoplayer or the monkey. The words are views into the line being read,
 * so they hold only until the next one. `Commands::Run` checks their count before a method indexes
 * them, and the methods rely on that. Whatever fails comes back to `RunScript`, which puts the
 * line number in front and ends the script.
 */
#include "playtest/Script.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <span>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/locale/Localization.h"
#include "framework/util/Numbers.h"
#include "playtest/Autoplayer.h"
#include "playtest/Monkey.h"
#include "shell/DataMgr.h"

namespace playtest {
namespace {

using namespace engine;
using Words = std::span<const std::string_view>;

double Number(std::string_view word) {
    // Some three hundred years: any more would run the wall clock out of range.
    constexpr double kLargest = 1e10;
    const auto number = Util::ParseDouble(word);
    // Written as a negated `<=` so that NaN fails too, since any comparison with it is false.
    // Negative numbers pass, as coordinates and clock shifts may need them.
    if (!number || !(std::abs(*number) <= kLargest)) throw Failure(fmt::format("\"{}\" is not a usable number", word));
    return *number;
}

// For times that are played through. `Away` and `Restart` take a plain `Number` instead, so a
// script can put the clock back with them.
Duration Span(std::string_view word) {
    const double seconds = Number(word);
    if (seconds < 0) throw Failure("time cannot run backwards");
    return Duration(seconds);
}

std::uint64_t Seed(std::string_view word) {
    const auto seed = Util::ParseLong(word);
    if (!seed) throw Failure(fmt::format("\"{}\" is not a whole number", word));
    // A negative number wraps round to a large one, which is as repeatable a seed as any other.
    return static_cast<std::uint64_t>(*seed);
}

// Reads the first two words and ignores the rest, so the caller must pass at least two.
Vec2 Point(Words words) {
    return Vec2(Number(words[0]), Number(words[1]));
}

/// The commands. One that prints returns its JSON.
class Commands {
public:
    explicit Commands(Driver& driver) : mDriver(driver) {}

    // A name may stand in the table more than once, told apart by the number of words: `tap` with
    // one word takes a target, with two a point. If no count fits, the error lists each form, as
    // in "expected tap TARGET or tap X Y".
    std::string Run(std::string_view name, Words words) {
        std::vector<std::string> usages;
        for (const Command& command : kCommands) {
            if (command.name != name) continue;
            if (Split(command.arguments, " ", EmptyParts::Drop).size() == words.size()) {
                return Carry(command.action, words);
            }
            // Trimmed because a command without arguments would end in a blank.
            usages.emplace_back(Trim(fmt::format("{} {}", name, command.arguments)));
        }
        // Empty only if no entry had the name, as a wrong count leaves a usage behind.
        if (usages.empty()) throw Failure(fmt::format("there is no command {}", name));
        throw Failure(fmt::format("expected {}", fmt::join(usages, " or ")));
    }

private:
    using Silent = void (Commands::*)(Words);
    using Printing = std::string (Commands::*)(Words);
    using Action = std::variant<Silent, Printing>;

    struct Command {
        std::string_view name;
        // Shown in the usage and also counted: its parts between blanks are the number of words
        // the action gets.
        std::string_view arguments;
        Action action;
    };

    std::string Carry(Action action, Words words) {
        // A silent command gives an empty string, which `RunScript` takes as nothing to print.
        if (const auto* printing = std::get_if<Printing>(&action)) return (this->**printing)(words);
        (this->*std::get<Silent>(action))(words);
        return {};
    }

    void Wait(Words words) { mDriver.Wait(Span(words[0])); }
    void TapTarget(Words words) { mDriver.Tap(words[0]); }
    void TapPoint(Words words) { mDriver.Tap(Point(words)); }
    // The first point reads X1 and Y1, and dropping two words leaves X2 and Y2 for the second.
    void Drag(Words words) { mDriver.Drag(Point(words), Point(words.subspan(2))); }
    void Open(Words words) { mDriver.Open(words[0]); }
    void Away(Words words) { mDriver.Away(Duration(Number(words[0]))); }
    void Restart(Words words) { mDriver.Restart(Duration(Number(words[0]))); }
    void PlayMonkey(Words words) { Monkey::PlayFor(mDriver, Span(words[0]), Seed(words[1])); }
    void Shot(Words words) { mDriver.Shot(words[0]); }

    void Language(Words words) {
        // The setting is read from the save as the game starts.
        if (!mDriver.IsPlayable()) throw Failure("the game has not started");
        if (std::ranges::count(Localization::Languages(), words[0]) == 0) {
            throw Failure(fmt::format("the languages are {}", fmt::join(Localization::Languages(), ", ")));
        }
        DataMgr::Instance().SetLaungue(std::string(words[0]));
    }

    std::string Show(Words words) {
        // A target that is not there at the moment prints as inactive with no other member,
        // whereas tapping it would fail.
        const Appearance look = mDriver.Show(words[0]);
        Json::Object json;
        json.Add("active", look.active);
        if (look.text) json.Add("text", *look.text);
        if (look.interactable) json.Add("interactable", *look.interactable);
        if (look.fill) json.Add("fill", *look.fill);
        return json.Text();
    }

    std::string Pref(Words words) {
        const auto value = mDriver.Pref(words[0]);
        // A key without a value prints a bare `null`, and a held value is written as JSON by its
        // own type.
        return value ? std::visit([](const auto& held) { return Json::Of(held); }, *value) : "null";
    }

    std::string Windows(Words) {
        std::vector<std::string> names = mDriver.Windows();
        // Each name is turned into its quoted JSON form in place, so the join below gives a valid
        // array, `[]` when no window is open.
        for (std::string& name : names) name = Json::Of(name);
        return fmt::format("[{}]", fmt::join(names, ", "));
    }

    std::string Autoplay(Words words) {
        // Any word but the two names is read as seconds, so a misspelt one fails in `Number`.
        const AutoplayReport report = words[0] == "next"    ? Autoplayer::PlayToNextWorld(mDriver)
                                      : words[0] == "built" ? Autoplayer::PlayUntilBuilt(mDriver)
                                                            : Autoplayer::PlayFor(mDriver, Span(words[0]));
        return Json::Object()
            .Add("world", report.world)
            .Add("seconds", report.seconds)
            .Add("longestWait", report.longestWait)
            .Text();
    }

    std::string Statistics(Words) {
        const Stats stats = mDriver.Statistics();
        return Json::Object()
            .Add("frames", stats.frames)
            .Add("gameSeconds", stats.gameSeconds)
            .Add("objects", stats.objects)
            .Add("errors", stats.errors)
            .Add("drawCalls", stats.lastShot.drawCalls)
            .Add("triangles", stats.lastShot.triangles)
            .Text();
    }

    // An entry's argument text must have as many words as its method indexes. "SECS|next|built"
    // has no blanks and so counts as one.
    static constexpr Command kCommands[] = {
        {"wait", "SECS", &Commands::Wait},
        {"tap", "TARGET", &Commands::TapTarget},
        {"tap", "X Y", &Commands::TapPoint},
        {"drag", "X1 Y1 X2 Y2", &Commands::Drag},
        {"show", "TARGET", &Commands::Show},
        {"pref", "KEY", &Commands::Pref},
        {"windows", "", &Commands::Windows},
        {"open", "CLASS", &Commands::Open},
        {"away", "SECS", &Commands::Away},
        {"restart", "SECS", &Commands::Restart},
        {"language", "NAME", &Commands::Language},
        {"shot", "FILE.png", &Commands::Shot},
        {"stats", "", &Commands::Statistics},
        {"autoplay", "SECS|next|built", &Commands::Autoplay},
        {"monkey", "SECS SEED", &Commands::PlayMonkey},
    };

    Driver& mDriver;
};

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    Commands commands(driver);
    std::string line;
    // Blank lines and comments count too, so the number in an error is the line's place in the
    // script.
    for (int number = 1; std::getline(script, line); ++number) {
        // The split below knows only blanks.
        std::ranges::replace(line, '\t', ' ');
        // Without a `#`, `find` gives `npos` and the whole line is kept. A `#` starts a comment
        // even inside a word, so no argument can contain one.
        const auto words = Split(Trim(std::string_view(line).substr(0, line.find('#'))), " ", EmptyParts::Drop);
        if (words.empty()) continue;
        try {
            const std::string printed = commands.Run(words[0], Words(words).subspan(1));
            // `endl` flushes, so a program reading the output gets each answer before the next
            // command runs.
            if (!printed.empty()) output << printed << std::endl;
        } catch (const std::exception& failure) {
            // Takes in every standard exception, so errors from the game or the library get a line
            // number as well.
            throw Failure(fmt::format("line {}: {}", number, failure.what()));
        }
    }
}

}  // namespace playtest
