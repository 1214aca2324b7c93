#include "engine/render/Sprite.h"

#include "engine/assets/Fields.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

/// The blank-separated numbers of an attribute of the root element; none when it is absent.
std::vector<float> Numbers(const ResourceFile& file, std::string_view attribute) {
    std::string_view root = file.bytes;
    root.remove_prefix(std::min(root.find("<svg"), root.size()));
    root = root.substr(0, root.find('>'));

    const std::string opening = fmt::format(" {}=\"", attribute);
    const auto start = root.find(opening);
    if (start == std::string_view::npos) return {};
    root.remove_prefix(start + opening.size());

    const Node place = Node::Parse("", file.fileName);
    std::vector<float> numbers;
    for (const std::string_view word : Split(root.substr(0, root.find('"')), " ", EmptyParts::Drop)) {
        numbers.push_back(Read<float>(place.WithText(std::string(word))));
    }
    return numbers;
}

}  // namespace

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    const auto width = Numbers(file, "width");
    const auto height = Numbers(file, "height");
    const auto isSide = [](const std::vector<float>& side) {
        return side.size() == 1 && side[0] >= 1 && side[0] <= 4096;
    };
    if (!isSide(width) || !isSide(height)) {
        throw ContentError(file.fileName + ": the <svg> element needs a width and a height, each from 1 to 4096");
    }
    auto slice = Numbers(file, "data-slice");
    if (slice.empty()) slice.resize(4);
    if (slice.size() != 4) throw ContentError(file.fileName + ": data-slice needs four numbers");

    return std::make_shared<Sprite>(
        Sprite{file.path, file.bytes, {width[0], height[0]}, {slice[0], slice[1], slice[2], slice[3]}});
}

}  // namespace engine
