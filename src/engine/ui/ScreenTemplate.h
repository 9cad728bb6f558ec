#pragma once
// The template of one screen, popup or list row: its declared widget tree, the components its
// root carries (its controller), the parts bound into their fields, its close control, how it sits
// on the page stack, and what it needs around it to build on its own. ScreenRegistry keeps them
// by name; the guide to declaring one heads WidgetDecl.h.
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/WidgetDecl.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class ScreenTemplate {
public:
    // A screen covers the pages below it on the stack; a popup shows over them; a row is built
    // into lists and pools, never pushed.
    enum class Kind { Screen, Popup, Row };
    using Hook = std::function<void(GameObject& root)>;
    using StageFn = std::function<void(Scene&)>;

    ScreenTemplate() = default;
    ScreenTemplate(std::string name, Kind kind, WidgetDecl tree);

    // ---- Declaring ----
    // A component of the root (the controller, or one more), added before the parts are bound.
    template <class C>
    ScreenTemplate& Add() {
        static_assert(std::is_base_of_v<Behaviour, C>, "the root carries components");
        components_.push_back([](GameObject& root) { root.AddComponent<C>(); });
        return *this;
    }
    // Fills a field of a root component with the part at `path` below the root (empty: the root
    // itself): the part's component of the field's type, or the part's object for a
    // Ref<GameObject>.
    template <class C, class P>
    ScreenTemplate& Bind(Ref<P> C::*field, std::string path) {
        return BindAt(std::string(), field, std::move(path));
    }
    // The same for a component of the part at `ownerPath` (a panel's own controller); both paths
    // run from the screen's root.
    template <class C, class P>
    ScreenTemplate& BindAt(std::string ownerPath, Ref<P> C::*field, std::string path);
    // The close control: a button whose click closes the page (PageStack::Close).
    ScreenTemplate& Close(std::string path);
    // The layer the page goes under (PageStack::SetLayer); none: a canvas root stands alone, any
    // other root goes on the stack's own layer.
    ScreenTemplate& Layer(std::string name);
    // Whether the page hides the pages below it while it is on top (a screen's default).
    ScreenTemplate& Covers(bool on);
    // Runs after the parts are bound, before the root's components wake (publishing, wiring).
    ScreenTemplate& OnBuilt(Hook hook);
    // What the screen needs around it to build alone (a locale, a manager): run by previews and
    // by the test of every screen before the screen is built.
    ScreenTemplate& Stage(StageFn stage);

    // ---- Reading ----
    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    const WidgetDecl& tree() const { return tree_; }
    const std::string& closePath() const { return close_; }
    const std::string& layer() const { return layer_; }
    bool covers() const { return covers_; }
    const StageFn& stage() const { return stage_; }
    // The paths of the bound parts, in binding order.
    std::vector<std::string> boundPaths() const;

    // ---- Building ----
    // Makes the tree on `root`, adds the root's components, binds the parts, wires the close
    // control and runs the hooks; problems are appended to `errors` (nothing is logged here).
    void BuildOnto(GameObject& root, std::vector<std::string>& errors) const;
    // Problems of a built instance: a bound field that is empty or points out of the instance.
    std::vector<std::string> Verify(const GameObject& root) const;

    // A readable name of a type ("engine::ui::Button").
    static std::string TypeName(const std::type_info& type);

private:
    struct Binding {
        std::string path;
        std::function<void(GameObject& root, const std::string& screen, std::vector<std::string>& errors)> bind;
        std::function<std::string(const GameObject& root)> check;  // empty when fine
    };
    static void Report(std::vector<std::string>& errors, const std::string& screen, const std::string& path,
                       const std::string& what);
    static GameObject* FindPart(GameObject& root, const std::string& path);
    static bool Within(const GameObject* part, const GameObject& root);
    std::string Problem(const std::string& path, const std::string& what) const;

    std::string name_;
    Kind kind_ = Kind::Screen;
    WidgetDecl tree_;
    std::vector<std::function<void(GameObject&)>> components_;
    std::vector<Binding> bindings_;
    std::string close_;
    bool hasClose_ = false;
    std::string layer_;
    bool covers_ = true;
    std::vector<Hook> hooks_;
    StageFn stage_;
};

template <class C, class P>
ScreenTemplate& ScreenTemplate::BindAt(std::string ownerPath, Ref<P> C::*field, std::string path) {
    static_assert(std::is_base_of_v<Behaviour, C>, "parts are bound into components of the screen");
    Binding b;
    b.path = path;
    b.bind = [field, ownerPath, path](GameObject& root, const std::string& screen, std::vector<std::string>& errors) {
        auto problem = [&](const std::string& what) { Report(errors, screen, path, what); };
        GameObject* holder = FindPart(root, ownerPath);
        C* owner = holder ? holder->GetComponent<C>() : nullptr;
        if (!owner)
            return problem("no " + TypeName(typeid(C)) + " on " + (ownerPath.empty() ? "the root" : "\"" + ownerPath + "\"") +
                           " to bind it into");
        GameObject* part = FindPart(root, path);
        if (!part) return problem("missing (" + TypeName(typeid(C)) + " wants it)");
        if constexpr (std::is_same_v<P, GameObject>) {
            owner->*field = part;
        } else {
            P* component = part->GetComponent<P>();
            if (!component)
                return problem("has no " + TypeName(typeid(P)) + " (" + TypeName(typeid(C)) + " wants one)");
            owner->*field = component;
        }
    };
    b.check = [field, ownerPath](const GameObject& root) -> std::string {
        GameObject* holder = FindPart(const_cast<GameObject&>(root), ownerPath);
        C* owner = holder ? holder->GetComponent<C>() : nullptr;
        P* target = owner ? (owner->*field).get() : nullptr;
        if (!target) return "its field is empty";
        const GameObject* o;
        if constexpr (std::is_same_v<P, GameObject>) o = target;
        else o = target->gameObject();
        return Within(o, root) ? std::string() : std::string("its field points out of the screen");
    };
    bindings_.push_back(std::move(b));
    return *this;
}

}  // namespace engine::ui
