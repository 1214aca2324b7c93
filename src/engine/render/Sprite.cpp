#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/sprite/Reader.h"
#include "engine/render/sprite/Values.h"
#include "engine/render/sprite/Weigher.h"
#include "engine/render/sprite/Writer.h"

namespace engine {
namespace {

/// A sprite that cannot be drawn keeps its own size when it gave one, and is otherwise this square.
constexpr Vec2 kBlankSize{64, 64};

/// Throws a `Fault` for what may not be drawn; `size` is the sprite's own as soon as it is read.
sprite::Tree Checked(std::string_view svg, Vec2& size) {
    if (svg.size() > Sprite::kLargestFile) {
        throw sprite::Fault{fmt::format("it is larger than {}", Resources::SizeText(Sprite::kLargestFile))};
    }
    if (svg.starts_with("\xFF\xFE") || svg.starts_with("\xFE\xFF")) {
        throw sprite::Fault{"it is UTF-16, and a sprite is UTF-8"};
    }
    // As in UTF-16 without its mark, where every other byte of plain text is zero.
    if (svg.find('\0') != std::string_view::npos) throw sprite::Fault{"it holds a zero byte, so it is not UTF-8 text"};
    return sprite::ReadTree(svg, size);
}

}  // namespace

Sprite Sprite::Read(std::string path, std::string_view text) {
    Vec2 size = kBlankSize;
    try {
        const sprite::Tree tree = Checked(text, size);
        std::string svg = sprite::Write(tree);
        const Weight weight = sprite::Weigh(tree);
        return {.path = std::move(path),
                .size = tree.size,
                .slice = tree.slice,
                .drawing = std::shared_ptr<const Drawing>(new Drawing(std::move(svg), weight))};
    } catch (const sprite::Fault& fault) {
        return {.path = std::move(path), .size = size, .fault = fault.reason};
    }
}

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    auto sprite = std::make_shared<Sprite>(Read(file.path, file.bytes));
    if (!sprite->fault.empty()) Log::Error("{} cannot be drawn: {}", file.fileName, sprite->fault);
    return sprite;
}

Asset<Sprite> Sprite::Unreadable(const ContentError& error) {
    Log::Error("{}", error.what());
    return std::make_shared<Sprite>(Sprite{.size = kBlankSize, .fault = error.what()});
}

}  // namespace engine
