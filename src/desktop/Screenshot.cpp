#include "desktop/Screenshot.h"

#include <stdexcept>

namespace desktop {

struct Screenshot::Surface {};

Screenshot::Screenshot() = default;
Screenshot::~Screenshot() = default;

DrawStats Screenshot::Save(const std::filesystem::path&) {
    throw std::runtime_error("there is no renderer yet");
}

}  // namespace desktop
