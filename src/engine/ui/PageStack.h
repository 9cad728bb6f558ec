#pragma once
// The scene's stack of pages: screens and popups pushed and popped by name. Changes are queued
// and applied together at the end of the frame, so a page may close itself from its own button
// and the pages of a frame see one consistent stack. A page is built from its template on its
// first push and kept (hidden) when it leaves; a screen hides the pages below it while it is on
// top, a popup shows over them; components of a page's root that implement IStackPage hear when
// it is shown and hidden. The back key (Escape, a phone's back button) goes to one handler that
// the shell installs, called in the frame's update.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneSystem.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

class RectTransform;

class PageStack : public SceneSystem {
public:
    // The scene's page stack, created on first use.
    static PageStack& Of(Scene& scene);
    // The current scene's, or null without a scene.
    static PageStack* Current();

    // ---- Pages (queued; applied at the end of the frame, in call order) ----
    // Puts the page on top (built on its first push); a page already on the stack moves to the
    // top. An unknown name or a row is refused at once (logged).
    void Push(std::string name);
    // Takes the top page off.
    void Pop();
    // Takes the page off wherever it is on the stack; a page shown outside the stack is hidden.
    void Pop(std::string name);
    // Closes the page whose root this is: off the stack, or hidden when it is not on it.
    void Close(GameObject* root);

    // Builds the page now when it has no instance yet, hidden and off the stack, so code can hold
    // its parts before it is first shown; a later push shows this instance. Null for an unknown
    // name or a row (logged).
    GameObject* Prepare(std::string_view name);
    // The page's instance, or null before it is built.
    GameObject* Instance(std::string_view name) const;
    // The name of the page whose instance this root is; empty for an object that is not one.
    std::string NameOf(const GameObject* root) const;

    // The stack as last applied, bottom to top.
    const std::vector<std::string>& pages() const { return stack_; }
    // The top page's name; empty when the stack is empty.
    std::string Top() const { return stack_.empty() ? std::string() : stack_.back(); }
    bool Contains(std::string_view name) const;
    // True when the page is on the stack and not covered.
    bool IsShown(std::string_view name) const;

    // A parent for the pages whose template names this layer.
    void SetLayer(std::string name, RectTransform* parent);

    // ---- The back key ----
    // The shell's handler; an empty one leaves the key unanswered.
    void SetBackHandler(std::function<void()> handler) { back_ = std::move(handler); }
    // The back key was pressed: the handler runs in the next frame's update.
    void PressBack() { backPressed_ = true; }
    // The window's back key, for the current scene.
    static void SendBack();

    void OnUpdate() override;
    void OnEndOfFrame() override;
    void OnSceneCleared() override;

private:
    enum class OpKind { Push, Pop, PopTop, Close };
    struct Op {
        OpKind kind;
        std::string name;
        Ref<GameObject> root;
    };
    struct Page {
        Ref<GameObject> root;
        bool covers = false;
        bool shown = false;  // shown by the stack
    };

    void Apply(const Op& op);
    Page* Ensure(const std::string& name);
    RectTransform* ParentFor(const std::string& layer, bool canvasRoot);
    void Refresh();
    void Show(Page& page);
    void Hide(Page& page);
    void Remove(const std::string& name);
    Page* Find(std::string_view name);
    const Page* Find(std::string_view name) const;

    Scene* scene_ = nullptr;
    std::vector<Op> pending_;
    std::vector<std::string> stack_;
    std::map<std::string, Page, std::less<>> instances_;
    std::map<std::string, Ref<RectTransform>, std::less<>> layers_;
    Ref<RectTransform> ownLayer_;
    std::function<void()> back_;
    bool backPressed_ = false;
};

}  // namespace engine::ui
