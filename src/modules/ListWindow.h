#pragma once

#include "engine/core/Log.h"
#include "shell/ui/ArtViews.h"
#include "shell/ui/BaseWindow.h"

/// Base of the window `T` that lists what a module's `Manager` holds. It stays closed while that module is off.
template <class T, class Manager, class Adapter>
class ListWindow : public BaseWindowWrapper<T> {
protected:
    /// Gives the list its items, once it has started.
    virtual void ShowItems() = 0;

    /// Belongs in `InitCtrl`.
    void AttachList(const MVArt::RecycleListArtView& holder) {
        mAdapter = holder.Attach<Adapter>();
        mAdapter->Initialized.Add(this, &ListWindow::RefreshItems);
    }

    void RefreshItems() {
        if (mAdapter->IsInitialized()) {
            ShowItems();
        } else {
            engine::Log::Info("m{}.Data  is NULL", engine::TypeName<Adapter>());
        }
    }

    void RefreshRows() { mAdapter->RefreshVisible(); }

    void OnPreOpen() override {
        if (!Manager::HasInstance()) return this->CloseWindow();
        RefreshItems();
    }

    engine::Handle<Adapter> mAdapter;
};
