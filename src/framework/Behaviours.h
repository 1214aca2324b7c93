#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A component that sets itself up once: at its first frame, or earlier when its owner needs it.
class InitBehaviour : public engine::Component {
public:
    void CallInit();
    bool mIsInit() const { return mInitialised; }

protected:
    virtual void OnInit() {}
    void Start() override { CallInit(); }

private:
    bool mInitialised = false;
};

/// A component that starts hidden and hears when it is shown or hidden.
class LifeCycleBehaviour : public InitBehaviour {
public:
    void Show();
    void Hide();
    bool mIsShow() const { return mShown; }

protected:
    void OnInit() override { Hide(); }
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    bool mShown = false;
};

/// A component that offers actions for tools to show as buttons.
class EditorButtonBehaviour : public engine::Component {
public:
    struct Act {
        std::string caption;
        std::function<void()> action;
    };

    virtual std::optional<Act> mEditorAct() const { return mAct; }
    virtual std::vector<Act> mEditorActs() const { return mActs; }

protected:
    std::optional<Act> mAct;
    std::vector<Act> mActs;
};
