/*
 * Lists a renderer in its scene's RenderList when enabled and takes it out when disabled or
 * destroyed.
 */
#include "engine/Renderer.h"

#include "engine/GameObject.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"

namespace engine {

void Renderer::OnEnable() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<RenderList>().Add(this);
}

void Renderer::OnDisable() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<RenderList>().Remove(this);
}

// The qualified name bypasses virtual dispatch, so a subclass's OnDisable is not run from here.
void Renderer::OnDestroy() { Renderer::OnDisable(); }

}  // namespace engine
