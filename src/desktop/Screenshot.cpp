/*
 * Renders the current run into an offscreen texture and reads it back as an image, which `Save`
 * writes to a file. The context, renderer and target are kept between calls. GL acts on whichever
 * context is current, so `Take` and the destructor select their own before they touch GL objects.
 */
#include "desktop/Screenshot.h"

#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "desktop/Renderer.h"
#include "engine/core/Device.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace desktop {

namespace {

/// An OpenGL ES 3 context that belongs to no window.
class HeadlessContext {
public:
    HeadlessContext() : mDisplay(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(mDisplay, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            mContext = eglCreateContext(mDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
        }
        // A failure in any step above leaves `mContext` at its initial EGL_NO_CONTEXT, so one
        // check covers them all.
        if (mContext == EGL_NO_CONTEXT || !MakeCurrent()) {
            throw std::runtime_error("there is no OpenGL ES 3 driver that draws without a display");
        }
    }
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;
    ~HeadlessContext() {
        // EGL puts off destroying a context for as long as it is current, so it is released first.
        eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(mDisplay, mContext);
    }

    bool MakeCurrent() const { return eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext); }

private:
    EGLDisplay mDisplay;
    EGLContext mContext = EGL_NO_CONTEXT;
};

}  // namespace

// The order of members matters: the context is current before the renderer builds its programs,
// and it is destroyed last, after the objects that live in it.
struct Screenshot::Surface {
    HeadlessContext context;
    Renderer renderer{Finish::Fine};
    std::optional<gl::Target> target;
};

Screenshot::Screenshot() : mSurface(std::make_unique<Surface>()) {}

Screenshot::~Screenshot() {
    // The members are destroyed after this body, and their GL objects can only be deleted in their
    // own context.
    mSurface->context.MakeCurrent();
}

DrawStats Screenshot::Save(const std::filesystem::path& file) {
    Take().SavePng(file);
    return mStats;
}

Image Screenshot::Take() {
    mSurface->context.MakeCurrent();
    std::optional<gl::Target>& target = mSurface->target;
    const IVec2 size = Device::Current().screen;
    if (!target || target->size != size) target.emplace(GL_RGBA8, size);
    Runtime::Current().Present([&] { mStats = mSurface->renderer.Render({target->framebuffer, {}, size}); });

    Image image(size);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    // At four bytes a pixel, rows fit the default pack alignment of 4 at any width. The bottom row
    // comes first.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL holds an error until it is asked for, so this also catches one raised while rendering.
    if (const GLenum error = glGetError())
        throw std::runtime_error(fmt::format("drawing failed with GL error {:#x}", error));
    return image;
}

}  // namespace desktop
