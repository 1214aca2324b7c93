#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the command lines of the game and of playtest have in common.
namespace app::CommandLine {

/// For a check of `--save-dir`: an empty name would otherwise mean the default folder, without a word.
inline std::string NamesAFolder(const std::string& name) {
    return name.empty() ? "needs the name of a folder" : "";
}

/// The arguments in the order that CLI11 takes them, the last first. `--name=` gives the option an empty value, as
/// `--name ""` does, rather than the next argument.
inline std::vector<std::string> Arguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int index = argc - 1; index > 0; --index) {
        const std::string_view argument = argv[index];
        if (argument.starts_with("--") && argument.find('=') == argument.size() - 1) {
            arguments.emplace_back();
            arguments.emplace_back(argument.substr(0, argument.size() - 1));
        } else {
            arguments.emplace_back(argument);
        }
    }
    return arguments;
}

}  // namespace app::CommandLine
