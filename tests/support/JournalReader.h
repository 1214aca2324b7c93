#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

/// Follows the analytics journal of a save folder. Each call takes what has been added since the last.
class JournalReader {
public:
    explicit JournalReader(const std::filesystem::path& folder) : mFile(folder / "events.jsonl") {}

    std::vector<std::string> TakeLines() {
        std::ifstream file(mFile);
        std::vector<std::string> lines;
        std::size_t count = 0;
        for (std::string line; std::getline(file, line); ++count) {
            if (count >= mTaken) lines.push_back(line);
        }
        mTaken = count;
        return lines;
    }

    /// Those that contain `text`, each as "service event".
    std::vector<std::string> TakeEvents(std::string_view text = {}) {
        std::vector<std::string> events;
        for (const std::string& line : TakeLines()) {
            const std::string event = Member(line, "service") + " " + Member(line, "event");
            if (event.find(text) != std::string::npos) events.push_back(event);
        }
        return events;
    }

private:
    static std::string Member(const std::string& line, const std::string& name) {
        const std::string opening = '"' + name + "\": \"";
        const auto start = line.find(opening) + opening.size();
        return line.substr(start, line.find('"', start) - start);
    }

    std::filesystem::path mFile;
    std::size_t mTaken = 0;
};
