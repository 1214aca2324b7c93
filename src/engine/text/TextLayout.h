#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// What a text has to fit into. A side of the box may be infinite.
struct TextFrame {
    Vec2 box{};
    float size = 0;
    float minSize = 0;
    float lineSpacing = 1;  ///< From baseline to baseline, in font sizes.
    float align = 0;        ///< Of the lines among each other: 0 is left, 1 right.
    bool wrap = true;
    bool bold = false;  ///< Each letter takes more room.

    bool operator==(const TextFrame&) const = default;
};

/// A UTF-8 text broken into lines, at the largest size at which it fits its frame.
struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 pen;  ///< On the baseline, from the block's top left corner.
    };

    static TextLayout Of(std::string_view text, const TextFrame& frame);

    std::vector<Letter> letters;  ///< Without the blanks.
    Vec2 extent{};
    float size = 0;
    int lineCount = 0;
    bool overflows = false;  ///< Even at the least size it is too large, or a word had to be cut.
};

}  // namespace engine
