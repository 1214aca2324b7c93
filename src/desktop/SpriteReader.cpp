/*
 * Turns a sprite's SVG text into pixels by talking over a socket pair to a child process that runs
 * this same executable. Both sides live here: `Start` spawns the child, whose constructor function
 * enters `Serve`, and `Rasterise` sends a `Request` and the SVG, then reads a `Reply` and either
 * pixels or a reason. The stream has no markers, so both sides must read and write exactly the
 * lengths announced. After an answer that is late, cut short or of the wrong length, the child is
 * killed rather than reused, since the next read could start in the middle of old data.
 */
#include "desktop/SpriteReader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <cairo.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/Sprite.h"

using namespace engine;

namespace desktop {

namespace {

constexpr const char* kLibrary = "librsvg-2.so.2";
/// Set in the environment of a program that is started to be a reader, which then answers on `kReaderSocket`.
constexpr const char* kReaderVariable = "BEDSIDE_SPRITE_READER";
// The first number after the three standard streams. `Start` puts the child's end of the socket
// here, and the child closes every descriptor above it.
constexpr int kReaderSocket = 3;
// Thirty seconds for each wait on the socket, not for a whole picture: the count starts again
// whenever some bytes arrive.
constexpr int kPatienceMs = 30000;
// Both sides keep to this: `Serve` cuts a reason down to it, and `Rasterise` takes a longer one
// for a garbled answer.
constexpr std::size_t kLongestReason = 4096;

// Travels as raw bytes, which works because both ends are the same executable and so agree on
// layout and byte order. `length` bytes of SVG follow it.
struct Request {
    std::uint64_t length;
    std::int32_t width, height;
};

// `length` bytes follow: the pixels when `drawn` is not 0, otherwise the text of the reason.
struct Reply {
    std::int32_t drawn;
    std::uint64_t length;
};

// False means that the other end is gone or the socket failed, perhaps with part of the data
// already sent.
bool SendAll(int socket, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // Without MSG_NOSIGNAL, writing to a reader that has died would raise SIGPIPE and end the
        // game instead of returning an error. A call may also take only part: of 10000 bytes it
        // might take 4096, and the loop goes on with the other 5904.
        const ssize_t sent = send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

/// Waits at most `patienceMs` for each piece to arrive, or for ever when it is negative.
bool ReceiveAll(int socket, void* data, std::size_t size, int patienceMs) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        pollfd ready{socket, POLLIN, 0};
        const int polled = poll(&ready, 1, patienceMs);
        if (polled < 0 && errno == EINTR) continue;
        // 0 is a wait that ran out, and a negative result other than an interruption is an error.
        if (polled <= 0) return false;
        const ssize_t received = recv(socket, bytes, size, 0);
        if (received < 0 && errno == EINTR) continue;
        // 0 means that the other end has closed; this is how `Serve` learns that it should finish.
        if (received <= 0) return false;
        bytes += received;
        size -= static_cast<std::size_t>(received);
    }
    return true;
}

/// Each function of the reader that the child calls: the name it goes by here, and its own.
#define BEDSIDE_READER_FUNCTIONS(X)                  \
    X(newFromData, rsvg_handle_new_from_data)        \
    X(renderDocument, rsvg_handle_render_document)   \
    X(unref, g_object_unref)                         \
    X(freeError, g_error_free)                       \
    X(createSurface, cairo_image_surface_create)     \
    X(destroySurface, cairo_surface_destroy)         \
    X(flushSurface, cairo_surface_flush)             \
    X(surfaceData, cairo_image_surface_get_data)     \
    X(surfaceStride, cairo_image_surface_get_stride) \
    X(createPainter, cairo_create)                   \
    X(destroyPainter, cairo_destroy)                 \
    X(status, cairo_status)                          \
    X(statusText, cairo_status_to_string)

/// The reader's functions, found at run time so that only the child ever loads them.
struct Library {
// `decltype` uses the symbol for its type alone, so the pointers match the headers without the
// program linking to the library.
#define BEDSIDE_DECLARE(member, symbol) decltype(&symbol) member = nullptr;
    BEDSIDE_READER_FUNCTIONS(BEDSIDE_DECLARE)
#undef BEDSIDE_DECLARE

    /// With every function found, or none and why not.
    static std::optional<Library> Load(std::string& why) {
        // One handle serves for the cairo and GObject functions too, because `dlsym` also searches
        // the libraries that this one depends on. It is never closed, so the pointers stay valid
        // for the rest of the process.
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            why = fmt::format("the SVG reader cannot be loaded: {}", dlerror());
            return std::nullopt;
        }
        Library found;
        // A missing function does not end the search; `why` then names the last one missing, and
        // being filled is what makes `Load` return nothing.
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (!function) why = fmt::format("the SVG reader has no {}", name);
        };
#define BEDSIDE_FIND(member, symbol) find(found.member, #symbol);
        BEDSIDE_READER_FUNCTIONS(BEDSIDE_FIND)
#undef BEDSIDE_FIND
        if (!why.empty()) return std::nullopt;
        return found;
    }
};
#undef BEDSIDE_READER_FUNCTIONS

// An empty `error` is the mark of success, so each failure must come with some text.
struct Outcome {
    std::string error;
    std::vector<PackedColor> pixels;
};

// Runs in the child. The smart pointers release the document, surface and painter on each way out.
Outcome Draw(const Library& reader, std::string_view svg, IVec2 size) {
    const auto failWith = [&](GError* error) {
        // The message is copied before the error that owns it is freed.
        Outcome outcome{error ? error->message : "the reader gave no reason", {}};
        if (error) reader.freeError(error);
        return outcome;
    };
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> document(
        reader.newFromData(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), reader.unref);
    if (!document) return failWith(error);

    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        reader.createSurface(CAIRO_FORMAT_ARGB32, size.x, size.y), reader.destroySurface);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> painter(reader.createPainter(surface.get()),
                                                               reader.destroyPainter);
    // One check covers both objects: `cairo_create` returns a painter even for a failed surface,
    // and that painter carries the surface's error.
    if (reader.status(painter.get()) != CAIRO_STATUS_SUCCESS) {
        return {reader.statusText(reader.status(painter.get())), {}};
    }
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    if (!reader.renderDocument(document.get(), painter.get(), &viewport, &error)) return failWith(error);
    // Cairo may hold back drawing; it must be flushed before the pixels are read directly.
    reader.flushSurface(surface.get());

    // Each pixel is one native 32-bit word, alpha in the top byte, and already premultiplied.
    const auto* rows = reader.surfaceData(surface.get());
    // The distance between rows in bytes, which may exceed the width times four, so rows are found
    // by it and not by the width.
    const int stride = reader.surfaceStride(surface.get());
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < size.x; ++x) {
            const std::uint32_t word = row[x];
            const auto channel = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
            // Cairo's first row is the top one and is stored as the last: of 4 rows, row 0 goes to
            // row 3. A word of 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha 0x80.
            image.At(x, size.y - 1 - y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return {{}, std::move(image.pixels)};
}

/// The child's whole life: it answers each request on `socket` until the game closes it.
[[noreturn]] void Serve(int socket) {
    std::string unusable;
    // Loaded before the first request is awaited, so a reader started early is warming up
    // meanwhile. A failure does not end the child: it is kept and sent as the answer to each
    // request, so the game can say what went wrong.
    const std::optional<Library> reader = Library::Load(unusable);
    for (Request request{}; ReceiveAll(socket, &request, sizeof request, -1);) {
        std::string svg(request.length, '\0');
        // The SVG is read even when the library is unusable, or its bytes would be taken for the
        // next request.
        if (!ReceiveAll(socket, svg.data(), svg.size(), -1)) break;
        const Outcome outcome = reader ? Draw(*reader, svg, {request.width, request.height}) : Outcome{unusable, {}};
        const bool drawn = outcome.error.empty();
        const std::string reason = outcome.error.substr(0, kLongestReason);
        const Reply reply{drawn, drawn ? outcome.pixels.size() * sizeof(PackedColor) : reason.size()};
        if (!SendAll(socket, &reply, sizeof reply) ||
            !SendAll(socket, drawn ? static_cast<const void*>(outcome.pixels.data()) : reason.data(), reply.length)) {
            break;
        }
    }
    // Leaves at once, without running exit handlers or static destructors, in a process that never
    // reached `main`.
    _exit(EXIT_SUCCESS);
}

/// A reader is this very program started anew, so that it shares no lock or thread with the game it serves. It
/// becomes a reader before anything else of the program runs.
[[gnu::constructor]] void ServeWhenStartedAsAReader() {
    // In an ordinary start the variable is absent and the program goes on to `main`.
    if (!std::getenv(kReaderVariable)) return;
    // Whatever else the game left open is not the reader's to hold.
    close_range(kReaderSocket + 1, ~0U, 0);
    Serve(kReaderSocket);
}

}  // namespace

Image SpriteReader::Rasterise(const Sprite& sprite, int width) {
    const auto fail = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("{}.svg cannot be drawn: {}", sprite.path, reason));
    };
    // The reader never frees what an entity declaration makes, and a sprite has no use for one.
    if (sprite.svg.find("<!ENTITY") != std::string::npos) throw fail("it declares an entity");
    if (!Running()) {
        if (const std::string why = Start(); !why.empty()) throw fail(why);
    }
    mLastUse = Clock::now();

    // Keeps the sprite's shape: a 200 by 50 sprite at width 100 gets 25 rows. A very flat one
    // still gets 1.
    const int height = std::max(static_cast<int>(std::lround(width * sprite.size.y / sprite.size.x)), 1);
    const Request request{sprite.svg.size(), width, height};
    Reply reply{};
    if (!SendAll(mSocket, &request, sizeof request) || !SendAll(mSocket, sprite.svg.data(), sprite.svg.size()) ||
        !ReceiveAll(mSocket, &reply, sizeof reply, kPatienceMs)) {
        Abandon();
        throw fail("the reader stopped without an answer");
    }
    // Widened before multiplying, so that a large picture does not overflow an `int`.
    const std::uint64_t pixelBytes = static_cast<std::uint64_t>(width) * height * sizeof(PackedColor);
    // Checked before any buffer is sized by it or filled from it: pixels must match the picture
    // asked for exactly, and a reason must be within its limit.
    if (reply.drawn ? reply.length != pixelBytes : reply.length > kLongestReason) {
        Abandon();
        throw fail("the reader gave a garbled answer");
    }
    if (!reply.drawn) {
        std::string reason(reply.length, '\0');
        if (!ReceiveAll(mSocket, reason.data(), reason.size(), kPatienceMs)) Abandon();
        // A sprite that merely failed to draw leaves the reader running; its reason has been read
        // to the end, so the next request starts clean on the stream.
        throw fail(reason);
    }
    Image image({width, height});
    if (!ReceiveAll(mSocket, image.pixels.data(), pixelBytes, kPatienceMs)) {
        Abandon();
        throw fail("the reader stopped without an answer");
    }
    return image;
}

// Made at the first call and destroyed when the program exits, which closes a reader still
// running.
SpriteReader& SpriteReader::Shared() {
    static SpriteReader reader;
    return reader;
}

void SpriteReader::Open() {
    // The time is set here because `EndFrame` would otherwise measure from the clock's epoch and
    // could end the reader before its first picture. The reason for a failed start is dropped, as
    // `Rasterise` tries again and reports it.
    if (!Running() && Start().empty()) mLastUse = Clock::now();
}

void SpriteReader::EndFrame(Clock::time_point now) {
    if (Running() && now - mLastUse >= std::chrono::seconds(1)) Close();
}

std::string SpriteReader::Start() {
    int ends[2];
    // Both ends close themselves when a program is started; the copy that `adddup2` makes on
    // `kReaderSocket` does not inherit that, so it alone reaches the child.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return fmt::format("the reader cannot start: {}", std::strerror(errno));
    }
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    std::string asReader = fmt::format("{}=1", kReaderVariable);
    // The list holds pointers and no copies, so `asReader` must outlive the spawn. The null after
    // it ends the list.
    environment.push_back(asReader.data());
    environment.push_back(nullptr);
    char name[] = "bedside-sprite-reader";
    char* arguments[] = {name, nullptr};

    // Only its end of the socket is passed on: with every other descriptor closed on starting, no reader keeps
    // another's socket open.
    posix_spawn_file_actions_t passed;
    posix_spawn_file_actions_init(&passed);
    posix_spawn_file_actions_adddup2(&passed, ends[1], kReaderSocket);
    pid_t child = -1;
    const int error = posix_spawn(&child, "/proc/self/exe", &passed, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&passed);
    // The game must not keep the child's end: with it open here, the death of the reader would not
    // show as a closed socket, and each read would wait out its full patience.
    close(ends[1]);
    // `posix_spawn` returns its error number instead of leaving it in `errno`.
    if (error != 0) {
        close(ends[0]);
        return fmt::format("the reader cannot start: {}", std::strerror(error));
    }
    // Set only on success, so `Running()` implies an open socket.
    mChild = child;
    mSocket = ends[0];
    return {};
}

void SpriteReader::Abandon() {
    // Killed first, because a reader stuck in a drawing would not notice the closed socket, and
    // `Close` would wait for it without end.
    if (Running()) kill(mChild, SIGKILL);
    Close();
}

void SpriteReader::Close() {
    // The socket must close before the wait below: its closing is what makes `Serve` return from
    // its read and exit. Setting it to -1 makes a second `Close` do nothing.
    if (mSocket >= 0) close(std::exchange(mSocket, -1));
    if (Running()) {
        // Waiting collects the ended child, which would otherwise stay behind as a zombie; a
        // signal only interrupts the wait.
        while (waitpid(mChild, nullptr, 0) < 0 && errno == EINTR) {
        }
        mChild = -1;
    }
}

}  // namespace desktop
