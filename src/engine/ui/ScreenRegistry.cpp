/*
 * Keeps screen templates in one map by name and builds instances from them. Build, AsPrefab and
 * Preview look the name up through FindOrLog, so an unknown one is logged with the caller's name.
 * Building is left to ScreenTemplate::BuildOnto, which only collects problems; the callers here
 * log them. A template has to be registered before it is asked for.
 */
#include "engine/ui/ScreenRegistry.h"

#include <map>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine::ui {

namespace {

// Created on first use, so registration works even during static initialisation. The transparent
// comparison lets a string_view be looked up without making a string.
std::map<std::string, ScreenTemplate, std::less<>>& Registry() {
    static std::map<std::string, ScreenTemplate, std::less<>> r;
    return r;
}

const ScreenTemplate* FindOrLog(std::string_view name, const char* who) {
    const ScreenTemplate* t = ScreenRegistry::Find(name);
    if (!t) Log::Error(std::string(who) + ": no screen template \"" + std::string(name) + "\"");
    return t;
}

}  // namespace

void ScreenRegistry::Register(ScreenTemplate screen) {
    std::string key = screen.name();
    Registry()[key] = std::move(screen);
}

// The pointer survives other registrations, as map nodes stay put; registering the same name
// overwrites what it points to, and Clear ends it.
const ScreenTemplate* ScreenRegistry::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> ScreenRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, t] : Registry()) out.push_back(name);
    return out;
}

void ScreenRegistry::Clear() { Registry().clear(); }

ScreenInstance ScreenRegistry::Build(std::string_view name, RectTransform* parent) {
    ScreenInstance out;
    const ScreenTemplate* t = FindOrLog(name, "ScreenRegistry::Build");
    Scene* scene = Scene::Current();
    if (!t) return out;
    if (!scene) {
        Log::Error("ScreenRegistry::Build: no scene for \"" + std::string(name) + "\"");
        return out;
    }
    {
        // The root's components wake once the parts are bound.
        Scene::ConstructionScope scope(*scene);
        GameObject* root = scene->CreateObject(t->tree().name, parent ? &parent->transform() : nullptr);
        // Set before building, so a screen with problems still hands back its root.
        out.root = root;
        t->BuildOnto(*root, out.errors);
    }
    for (const std::string& e : out.errors) Log::Error(e);
    return out;
}

Prefab ScreenRegistry::AsPrefab(std::string_view name) {
    const ScreenTemplate* t = FindOrLog(name, "ScreenRegistry::AsPrefab");
    if (!t) return {};
    // The copy function holds the name, not the template pointer, and looks it up again for each
    // copy, so replacing or clearing templates in between is harmless to it.
    return Prefab(t->tree().name, [key = std::string(name)](GameObject& root) {
        const ScreenTemplate* now = FindOrLog(key, "ScreenRegistry::AsPrefab");
        if (!now) return;
        std::vector<std::string> errors;
        now->BuildOnto(root, errors);
        for (const std::string& e : errors) Log::Error(e);
    });
}

bool ScreenRegistry::Preview(Scene& scene, std::string_view name) {
    const ScreenTemplate* t = FindOrLog(name, "ScreenRegistry::Preview");
    if (!t) return false;
    // The stage runs first because the build may need what it sets up.
    if (t->stage()) t->stage()(scene);
    if (t->kind() == ScreenTemplate::Kind::Row) {
        Canvas* canvas = UiFactory::CreateCanvas("Preview");
        UiFactory::CreatePanel("Background", canvas->rectTransform(), {0.12f, 0.14f, 0.2f, 1});
        // A row built hidden (shown by its list when it is needed) is shown here.
        ScreenInstance row = Build(name, canvas->rectTransform());
        if (GameObject* r = row.root.get()) r->SetActive(true);
    } else {
        PageStack::Of(scene).Push(std::string(name));
    }
    return true;
}

}  // namespace engine::ui
