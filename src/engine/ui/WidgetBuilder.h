#pragma once
// Makes the objects of a declared widget tree (WidgetDecl): one object per declaration with its
// rectangle, the kind's widget as UiFactory makes it, the declared settings, layout and children.
// A setting the kind has no use for, or a toggle group that is not in the tree, is reported as
// `screen "NAME": part "PATH": ...` and the rest is still built.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;
struct WidgetDecl;

class WidgetBuilder {
public:
    // A new object tree under `parent` (a root object when null), named as declared.
    static GameObject* Build(const WidgetDecl& decl, RectTransform* parent, const std::string& screen,
                             std::vector<std::string>& errors);
    // The tree made on an object that exists already (an object template's root); the object keeps
    // its own name and parent.
    static void BuildOnto(const WidgetDecl& decl, GameObject& root, const std::string& screen,
                          std::vector<std::string>& errors);

    // "screen \"NAME\": part \"PATH\": what" (the root: "the root").
    static std::string Problem(const std::string& screen, const std::string& path, const std::string& what);
};

}  // namespace engine::ui
