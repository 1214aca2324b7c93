#pragma once

#include "engine/core/Runtime.h"

struct _XDisplay;

namespace desktop {

/// The exit status when the display went away and what was played was saved first. A save that failed exits 1.
inline constexpr int kDisplayLost = 69;

/// While it lives, the display going away saves the run, says so on standard error and ends the process: the display's
/// library never returns from that loss, and nothing may touch the display again.
class SaveAsTheDisplayGoes {
public:
    explicit SaveAsTheDisplayGoes(engine::Runtime& run);
    SaveAsTheDisplayGoes(const SaveAsTheDisplayGoes&) = delete;
    SaveAsTheDisplayGoes& operator=(const SaveAsTheDisplayGoes&) = delete;
    ~SaveAsTheDisplayGoes();

private:
    using Handler = int (*)(::_XDisplay*);

    Handler mEarlier;
};

}  // namespace desktop
