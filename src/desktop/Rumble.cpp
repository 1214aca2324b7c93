#include "desktop/Rumble.h"

#include <array>

#include <SDL.h>

namespace desktop {

namespace {

struct Pulse {
    Uint16 lowMotor, highMotor;
    Uint32 milliseconds;
};

/// In the order of `Haptic`.
constexpr std::array<Pulse, 3> kPulses{{{0, 0x6000, 30}, {0x6000, 0x9000, 50}, {0xD000, 0xD000, 80}}};

}  // namespace

void Rumble(engine::Haptic haptic) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    const auto [low, high, milliseconds] = kPulses.at(static_cast<std::size_t>(haptic));
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // A device stays open until SDL ends, since closing it would cut the pulse short.
        SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!device) device = SDL_JoystickOpen(index);
        if (device) SDL_JoystickRumble(device, low, high, milliseconds);
    }
}

}  // namespace desktop
