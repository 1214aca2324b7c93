#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "desktop/Screenshot.h"
#include "engine/core/Math.h"

/// Owners of OpenGL ES objects. Each must be made, used and destroyed while its context is current.
namespace desktop::gl {

/// One object of a kind that GL makes and deletes by a pair of functions.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &mName); }
    Object(Object&& other) noexcept : mName(std::exchange(other.mName, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(mName, other.mName);
        return *this;
    }
    ~Object() { Delete(1, &mName); }

    operator GLuint() const { return mName; }

private:
    GLuint mName = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Query = Object<glGenQueries, glDeleteQueries>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// A rectangle of pixels.
struct Area {
    engine::IVec2 min{}, max{};

    engine::IVec2 Size() const { return max - min; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

/// The pixels that a rectangle of clip space touches in a viewport of that size.
Area Covered(const engine::Rect& clipSpace, engine::IVec2 viewport);

bool IsSoftware();
/// Whether the current context offers the extension of that name.
bool HasExtension(std::string_view name);
int Integer(GLenum name);
void Scissor(const Area& area);
void Clear(engine::Color color, GLbitfield buffers);
/// Copies an area to the same place in another framebuffer, and resolves its samples.
void Blit(GLuint from, GLuint to, const Area& area);

/// Bilinear and clamped.
class Texture : public Object<glGenTextures, glDeleteTextures> {
public:
    Texture(GLenum format, engine::IVec2 size);
};

/// A texture to draw into, with a depth buffer if asked for.
struct Target {
    static constexpr bool kWithDepth = true;

    Target(GLenum format, engine::IVec2 pixels, bool withDepth = false);

    engine::IVec2 size;
    Texture texture;
    Renderbuffer depth;
    Framebuffer framebuffer;
};

/// Colour and depth with four samples a pixel.
struct MultisampledTarget {
    explicit MultisampledTarget(engine::IVec2 pixels);

    Renderbuffer color, depth;
    Framebuffer framebuffer;
};

class Program {
public:
    /// Both sources start with the language's version and then `prelude`. Throws with the compiler's words.
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(mName); }

    void Use() const { glUseProgram(mName); }
    /// These set a uniform of the program in use.
    void Set(const char* name, float value) const;
    void Set(const char* name, engine::Vec3 value) const;
    void Set(const char* name, engine::Color value) const { Set(name, engine::Vec3(value.r, value.g, value.b)); }
    void Set(const char* name, const engine::Mat4& value) const;

private:
    GLuint mName;
};

/// Vertices and the indices of their triangles.
class Geometry {
public:
    /// Its place in the list is its location in the shader. Bytes are read as shares of 255.
    struct Attribute {
        int components;
        GLenum type;
        std::size_t offset;
    };
    using Triangle = std::array<std::uint32_t, 3>;

    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    void SetVertices(std::span<const std::byte> vertices);
    void Draw(std::span<const Triangle> triangles, DrawStats& stats);

private:
    VertexArray mArray;
    Buffer mVertices, mIndices;
};

}  // namespace desktop::gl
