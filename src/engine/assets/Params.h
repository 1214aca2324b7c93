#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Node.h"
#include "engine/assets/Resources.h"
#include "engine/core/OrderedMap.h"

namespace engine {

/// A YAML file as it was written, parsed once a run.
struct Document {
    static constexpr std::string_view kExtension = ".yaml";
    static Asset<Document> Load(const ResourceFile& file) { return std::make_shared<Document>(Document{file.Yaml()}); }

    Node root;
};

/// The values that `$name` and `=arithmetic` stand for in one use of a file: its params, then the shared constants.
class Params {
public:
    /// `declared` maps names to defaults, and `given` maps some of those names to other values.
    explicit Params(const Node& declared = {}, const Node& given = {});

    /// The node with every such scalar in it replaced.
    Node Fill(const Node& node) const;

private:
    class Arithmetic;

    Node FillScalar(const Node& scalar) const;
    Node ValueOf(std::string_view name, const Node& use) const;

    Node mDeclared;
    /// How many of the declared params have been filled in.
    std::size_t mSeen = 0;
    /// The given values, and the defaults that others changed.
    OrderedMap<std::string, Node> mValues;
    bool mConstantsLost = false;
    Asset<Document> mConstants;
};

}  // namespace engine
