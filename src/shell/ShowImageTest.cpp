/*
 * Requests a picture on key input and tracks the objects made from the answers. Show only starts a
 * load; its callback creates the object later and adds it to the list that Clear destroys and
 * empties.
 */
#include "shell/ShowImageTest.h"

#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace game {

void ShowImageTest::Update() {
    // GetKey holds in every frame of the press, so half a second at 60 frames per second sends
    // about 30 requests, while GetKeyDown fires once per press.
    if (engine::Keyboard::GetKey('s')) Show();
    if (engine::Keyboard::GetKeyDown('d')) Clear();
}

void ShowImageTest::Show() {
    engine::Log::Debug("Show...");
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!loader) {
        engine::Log::Debug("fiald...");
        return;
    }
    loader->LoadSprite(address, [self = engine::Ref<ShowImageTest>(this)](engine::SpritePtr sprite) {
        ShowImageTest* test = self.get();
        engine::Scene* scene = engine::Scene::Current();
        // The answer may come after this component or the scene is gone; then no object is made,
        // as nothing would track it.
        if (!test || !scene) return;
        if (!sprite) {
            engine::Log::Debug("fiald...");
            return;
        }
        engine::GameObject* o = scene->CreateObject("ShowImage");
        o->AddComponent<engine::SpriteRenderer>()->SetSprite(std::move(sprite));
        o->transform().SetPosition({0, -2.8f, 0});
        test->objects.emplace_back(o);
    });
}

void ShowImageTest::Clear() {
    // An object already destroyed elsewhere gives null and is skipped.
    for (const auto& ref : objects)
        if (engine::GameObject* o = ref.get()) engine::Destroy(o);
    objects.clear();
}

}  // namespace game
