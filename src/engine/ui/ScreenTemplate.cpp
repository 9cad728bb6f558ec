/*
 * Records how a screen is declared and later builds it onto a root object. The chained setters
 * only store; BuildOnto replays the record in a fixed order: widget tree, root components,
 * bindings, close control, hooks. Building goes on past a problem and appends it to the caller's
 * list, so one pass reports as many as it can. Verify reads a built instance afterwards through
 * each binding's own check.
 */
#include "engine/ui/ScreenTemplate.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/WidgetBuilder.h"

namespace engine::ui {

ScreenTemplate::ScreenTemplate(std::string name, Kind kind, WidgetDecl tree)
    : name_(std::move(name)), kind_(kind), tree_(std::move(tree)), covers_(kind == Kind::Screen) {}

ScreenTemplate& ScreenTemplate::Close(std::string path) {
    close_ = std::move(path);
    // The flag tells a missing close control from an empty path, which means the root itself.
    hasClose_ = true;
    return *this;
}

ScreenTemplate& ScreenTemplate::Layer(std::string name) {
    layer_ = std::move(name);
    return *this;
}

ScreenTemplate& ScreenTemplate::Covers(bool on) {
    covers_ = on;
    return *this;
}

ScreenTemplate& ScreenTemplate::OnBuilt(Hook hook) {
    // An empty hook is dropped here, as calling one during a build would throw.
    if (hook) hooks_.push_back(std::move(hook));
    return *this;
}

ScreenTemplate& ScreenTemplate::Stage(StageFn stage) {
    stage_ = std::move(stage);
    return *this;
}

std::vector<std::string> ScreenTemplate::boundPaths() const {
    std::vector<std::string> out;
    for (const Binding& b : bindings_) out.push_back(b.path);
    return out;
}

void ScreenTemplate::BuildOnto(GameObject& root, std::vector<std::string>& errors) const {
    WidgetBuilder::BuildOnto(tree_, root, name_, errors);
    // Components come after the tree and before the bindings, because a binding looks up both its
    // owner component and the part to put in it.
    for (const auto& add : components_) add(root);
    for (const Binding& b : bindings_) b.bind(root, name_, errors);
    if (hasClose_) {
        GameObject* part = FindPart(root, close_);
        Button* button = part ? part->GetComponent<Button>() : nullptr;
        if (!part) {
            errors.push_back(Problem(close_, "missing (the close control)"));
        } else if (!button) {
            errors.push_back(Problem(close_, "has no engine::ui::Button (the close control)"));
        } else {
            // The click may come long after the build, so the listener keeps a Ref and checks that
            // the page still exists and is in a scene before closing it.
            button->onClick.AddListener([page = Ref<GameObject>(&root)] {
                GameObject* r = page.get();
                if (r && r->scene()) PageStack::Of(*r->scene()).Close(r);
            });
        }
    }
    // Each hook runs in its own SafeCall, so a failed one adds an error and the next still runs.
    for (const Hook& h : hooks_)
        if (!Scene::SafeCall("screen hook", nullptr, [&] { h(root); }))
            errors.push_back("screen \"" + name_ + "\": a hook after binding failed");
}

std::vector<std::string> ScreenTemplate::Verify(const GameObject& root) const {
    std::vector<std::string> out;
    for (const Binding& b : bindings_)
        if (std::string why = b.check(root); !why.empty()) out.push_back(Problem(b.path, why));
    return out;
}

std::string ScreenTemplate::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. When demangling
    // fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

void ScreenTemplate::Report(std::vector<std::string>& errors, const std::string& screen, const std::string& path,
                            const std::string& what) {
    errors.push_back(WidgetBuilder::Problem(screen, path, what));
}

GameObject* ScreenTemplate::FindPart(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform().Find(path);
    return t ? t->gameObject() : nullptr;
}

// The root counts as within itself, since an empty path binds the root; a null part does not.
bool ScreenTemplate::Within(const GameObject* part, const GameObject& root) {
    return part && (part == &root || part->transform().IsChildOf(&root.transform()));
}

std::string ScreenTemplate::Problem(const std::string& path, const std::string& what) const {
    return WidgetBuilder::Problem(name_, path, what);
}

}  // namespace engine::ui
