#pragma once

#include "engine/ui/RecycleList.h"

// An art view holds the references to the visual parts of a window or an item, and has no behaviour. Most stand
// beside the window that reads them; these are the shared ones.
namespace MVArt {

struct BaseArtWin : engine::Component {};
struct BaseArtView : engine::Component {};

/// Adds a window's `ListAdapter` to an object.
template <class Adapter>
Adapter* AddAdapter(engine::SceneObject& object, const engine::ListParams& params) {
    auto& adapter = object.Add<Adapter>();
    adapter.SetParams(params);
    return &adapter;
}

/// Marks the rectangle that a window fills with its list: `mAdapter = holder->Attach<TaskListAdapter>();`
struct RecycleListArtView : engine::Component {
    engine::ListParams mBaseParamsWithTemplate;

    template <class Adapter>
    Adapter* Attach() const {
        return AddAdapter<Adapter>(Object(), mBaseParamsWithTemplate);
    }

    static void Describe(engine::Fields<RecycleListArtView>& fields) {
        fields.Required("mBaseParamsWithTemplate", &RecycleListArtView::mBaseParamsWithTemplate);
    }
};

/// Marks the rectangle that a window fills with its grid.
struct RecycleGridArtView : engine::Component {
    engine::ListParams mGridParams;

    template <class Adapter>
    Adapter* Attach() const {
        return AddAdapter<Adapter>(Object(), mGridParams);
    }

    static void Describe(engine::Fields<RecycleGridArtView>& fields) {
        fields.Required("mGridParams", &RecycleGridArtView::mGridParams);
    }
};

}  // namespace MVArt
