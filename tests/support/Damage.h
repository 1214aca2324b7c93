#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Random.h"

/// The slips of an editor, a disk or a download, drawn from a random stream: what the content trials do to a file.
class Damage {
public:
    explicit Damage(engine::Random& random) : mRandom(random) {}

    /// One slip: a cut, a lost or doubled line, a stray byte, an odd word or an odd number.
    std::string Once(std::string text) {
        constexpr const char* kWords[] = {"", "nan", "[]", "{}", "~", "$none", "=1/0", "*a", "{0", "\t", "\xFF", ".."};
        const std::size_t at = Below(text.size());
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        const std::size_t lineLength = text.find('\n', lineStart) + 1 - lineStart;
        switch (Below(10)) {
            case 0: return text.substr(0, at);
            case 1: return text.erase(lineStart, lineLength);
            case 2: return text.insert(lineStart, text.substr(lineStart, lineLength));
            case 3: return text.replace(at, 1, 1, static_cast<char>(Below(256)));
            case 4:
            case 5: return text.replace(at, text.find_first_of(" ,]}\t\n", at) - at, OneOf(kWords));
            default: return WithOddNumber(std::move(text));
        }
    }

    /// A number somewhere in the text becomes one at an edge of what numbers may be.
    std::string WithOddNumber(std::string text) {
        constexpr const char* kNumbers[] = {"0",     "-1",         "0.00001",     "1e-40",
                                            "99999", "2147483647", "-2147483648", "3e38"};
        const std::size_t start = text.find_first_of("0123456789", Below(text.size()));
        if (start == std::string::npos) return text;
        return text.replace(start, text.find_first_not_of("0123456789.", start) - start, OneOf(kNumbers));
    }

private:
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(mRandom.Range(0, static_cast<int>(count))); }

    template <std::size_t N>
    const char* OneOf(const char* const (&choices)[N]) {
        return choices[Below(N)];
    }

    engine::Random& mRandom;
};
