#pragma once
// The scene's UI service: lays out the canvases marked as changed, routes pointer events
// to the front-most widget under the pointer (press, release, click, drag, wheel), keeps the
// focused widget for typing, and builds the frame's draw list. It is the UI handler of
// engine::Input, so Input::SetUiEnabled(false) turns UI input off while world drags go on.
#include <map>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/SceneSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiKey.h"

namespace engine {
class Scene;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class Selectable;

class UiSystem : public SceneSystem {
public:
    // The scene's UI system, created and made the input's UI handler on first use.
    static UiSystem& Of(Scene& scene);
    // The current scene's, or null without a scene.
    static UiSystem* Current();
    Scene* scene() const { return scene_; }

    // Lays out the root canvases marked since the last time (every one after a change with no
    // object to mark, a change of screen size, or with force). Nothing is walked when none is.
    void UpdateLayout(bool force = false);
    // The canvases that are enabled on active objects (kept by the canvases themselves).
    void AddCanvas(Canvas* c);
    void RemoveCanvas(const Canvas* c);

    // One pointer event (screen pixels, y up); true when the UI took it.
    bool HandlePointer(const PointerEvent& e);
    // Pixels a press must move before it becomes a drag.
    float dragThreshold = 10;
    // The object of the front-most graphic that catches the pointer at the point, or null.
    GameObject* Raycast(Vector2 screen);
    // Every graphic that catches the pointer there, front to back.
    std::vector<Graphic*> RaycastAll(Vector2 screen);

    // The widget that has the focus (an input field being typed into), or null.
    Selectable* selected() const;
    void SetSelected(Selectable* s);
    // Typing and editing keys from the window, for the current scene's focused widget.
    static void SendText(std::string_view utf8);
    static void SendKey(UiKey key);
    bool TypeText(std::string_view utf8);
    bool PressKey(UiKey key);

    // Lays out, then lists what every visible graphic draws, back to front. A graphic whose
    // drawing lies wholly outside its masks is left out, as is each glyph of a label that does.
    const UiDrawList& BuildDrawList();
    const UiDrawList& drawList() const { return drawList_; }
    // Canvases that start a draw batch, in draw order.
    std::vector<Canvas*> SortedBatches() const;
    // True when the graphic would be drawn this frame (active, enabled, not fully transparent
    // and not cut away by masks).
    bool IsDrawn(const Graphic* g);

    void OnLateUpdate() override { UpdateLayout(); }
    void OnSceneCleared() override;

private:
    struct Item {
        Graphic* graphic;
        UiClip clip;
        float alpha;
        bool blocksRaycasts;
    };
    struct Context {
        UiClip clip;
        bool hasMask = false;
        UiClip outsideMask;  // the clip outside the innermost mask
        Rect maskRect;
        float alpha = 1;
        bool blocks = true;
    };
    // Every graphic that may draw, back to front.
    void CollectItems(std::vector<Item>& out);
    void Visit(GameObject* o, Context ctx, bool batchRoot, std::vector<Item>& out);
    void CollectBatches(std::vector<Canvas*>& out) const;
    void CollectRoots(std::vector<Canvas*>& out) const;
    void LayOut(Canvas* root);

    Scene* scene_ = nullptr;
    std::map<int, PointerEventData> pointers_;
    Ref<Selectable> selected_;
    UiDrawList drawList_;
    std::vector<Ref<Canvas>> canvases_;
    uint64_t lastVersion_ = 0;
    int lastWidth_ = 0, lastHeight_ = 0;
    bool laidOut_ = false;
    // Kept between frames so that a frame does not allocate.
    std::vector<Item> items_;  // the draw list's
    std::vector<Canvas*> roots_, batches_;
    std::vector<Transform*> stack_;
};

}  // namespace engine::ui
