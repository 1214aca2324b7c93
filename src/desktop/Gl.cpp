/*
 * Wraps the OpenGL ES calls that the renderer needs: textures, framebuffers, shader programs,
 * vertex data and a few pieces of global state. The functions change the context's bindings and do
 * not put them back, so a caller must bind what it needs after calling them. Targets and programs
 * throw when the driver refuses them, while the plain state calls report nothing.
 */
#include "desktop/Gl.h"

#include <stdexcept>

#include <fmt/format.h>

using namespace engine;

namespace desktop::gl {

namespace {

constexpr int kSamples = 4;

// Checks the framebuffer that is bound now, so it comes after the last attachment.
void RequireComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot make a picture of this size");
    }
}

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, IVec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

/// The shader lives for as long as it is attached.
GLuint AddShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // The version has to be the first line of the source, so the prelude can only follow it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; GL frees it once the program detaches it. A failed compilation is not
    // checked here, since it makes the link fail.
    glDeleteShader(shader);
    return shader;
}

}  // namespace

// Clamps to the viewport and rounds outward. In a viewport 200 wide, -0.5 to 0.255 becomes 50 to
// 125.5 and so covers pixels 50 to 126.
Area Covered(const Rect& clipSpace, IVec2 viewport) {
    const auto pixel = [&](Vec2 point) { return (glm::clamp(point, -1.0f, 1.0f) + 1.0f) * 0.5f * Vec2(viewport); };
    return {glm::floor(pixel(clipSpace.min)), glm::ceil(pixel(clipSpace.max))};
}

bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

bool HasExtension(std::string_view name) {
    for (int index = 0; index < Integer(GL_NUM_EXTENSIONS); ++index) {
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index))) == name) return true;
    }
    return false;
}

int Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void Scissor(const Area& area) {
    // GL rejects a negative size and would keep the previous scissor; a size of zero lets nothing
    // be drawn.
    const IVec2 size = glm::max(area.Size(), 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.min.x, area.min.y, size.x, size.y);
}

// The scissor limits this too, if it is enabled.
void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

void Blit(GLuint from, GLuint to, const Area& area) {
    if (area.Empty()) return;
    const auto [min, max] = area;
    // A blit obeys the scissor, which would cut the copy short. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Resolving samples requires the same rectangle on both sides, which is why the area cannot be
    // moved or scaled.
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Texture::Texture(GLenum format, IVec2 size) {
    glBindTexture(GL_TEXTURE_2D, *this);
    // This storage can never be resized, so a larger picture needs a new Texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Target::Target(GLenum format, IVec2 pixels, bool withDepth) : size(pixels), texture(format, pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The depth renderbuffer has a name either way, but storage only when asked for.
    if (withDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixels.x, pixels.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    RequireComplete();
}

// Its samples cannot be read as a texture; Blit resolves them into another framebuffer first.
MultisampledTarget::MultisampledTarget(IVec2 pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, pixels);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, pixels);
    RequireComplete();
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : mName(glCreateProgram()) {
    const std::array shaders{AddShader(mName, GL_VERTEX_SHADER, prelude, vertex),
                             AddShader(mName, GL_FRAGMENT_SHADER, prelude, fragment)};
    glLinkProgram(mName);
    // Releases the shaders, which the linked program no longer needs.
    for (const GLuint shader : shaders) glDetachShader(mName, shader);
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(mName, reason.size(), nullptr, reason.data());
    // The destructor does not run when a constructor throws, so the program is deleted here, after
    // its log has been read.
    glDeleteProgram(mName);
    throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", reason.data()));
}

void Program::Set(const char* name, float value) const {
    // A name that the linked program does not use has location -1, which GL ignores.
    glUniform1f(glGetUniformLocation(mName, name), value);
}

void Program::Set(const char* name, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(mName, name), 1, &value.x);
}

void Program::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(mName, name), 1, GL_FALSE, &value[0].x);
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(mArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    // The vertex array remembers this binding, and Draw relies on that when it fills the index
    // buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
        const auto* start = reinterpret_cast<const void*>(offset);
        // Bytes are normalised, so 255 arrives as 1.0; other types keep their values.
        glVertexAttribPointer(location++, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(vertexSize),
                              start);
    }
}

// Replaces all the vertices. The attributes stay valid, because they refer to the buffer and not
// to its storage.
void Geometry::SetVertices(std::span<const std::byte> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
}

// Uploads the indices anew for each call, so one set of vertices can serve several draws. The
// program, textures and framebuffer are the caller's to set beforehand.
void Geometry::Draw(std::span<const Triangle> triangles, DrawStats& stats) {
    if (triangles.empty()) return;
    const int count = static_cast<int>(triangles.size());
    glBindVertexArray(mArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 3 * count, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += count;
}

}  // namespace desktop::gl
