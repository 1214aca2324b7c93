#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A tree of objects read from YAML that never wakes and is only copied. docs/content.md describes the format.
class Template {
public:
    static constexpr std::string_view kExtension = ".yaml";
    static Asset<Template> Load(const ResourceFile& file);

    Template(std::unique_ptr<SceneObject> root, std::string fileName)
        : mRoot(std::move(root)), mFileName(std::move(fileName)) {}

    /// The file's name, unless the template gives another.
    const std::string& Name() const { return mRoot->Name(); }
    /// The file it was read from, for messages.
    const std::string& FileName() const { return mFileName; }
    const SceneObject& Root() const { return *mRoot; }

    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return SceneObject::Instantiate(*mRoot, parent); }

private:
    std::unique_ptr<SceneObject> mRoot;
    std::string mFileName;
};

}  // namespace engine
