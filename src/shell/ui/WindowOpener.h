#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Makes the button on its object open a window: `WindowOpener: {window: SettingsWindow}`.
class WindowOpener : public engine::Component {
public:
    static void Describe(engine::Fields<WindowOpener>& fields) { fields.Required("window", &WindowOpener::mWindow); }

private:
    void Awake() override;
    void Start() override;
    void Open() const;

    std::string mWindow;
};
