/*
 * Builds each shared material on first use in a function-local static, so callers get the same
 * pointer and identity comparison holds.
 */
#include "engine/Material.h"

namespace engine {

const std::shared_ptr<const Material>& Material::Default() {
    static const std::shared_ptr<const Material> m = std::make_shared<Material>("Sprites-Default", false);
    return m;
}

const std::shared_ptr<const Material>& Material::Greyscale() {
    static const std::shared_ptr<const Material> m = std::make_shared<Material>("Sprites-Greyscale", true);
    return m;
}

}  // namespace engine
