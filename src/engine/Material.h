#pragma once
// How a renderer draws its pixels: the normal look, or greyed (desaturated), which the battle
// uses for units that cannot take a dragged unit. Materials are shared and compared by identity.
#include <memory>
#include <string>

namespace engine {

class Material {
public:
    Material(std::string name, bool greyscale) : name_(std::move(name)), greyscale_(greyscale) {}

    const std::string& name() const { return name_; }
    bool greyscale() const { return greyscale_; }

    // The shared normal and greyed materials.
    static const std::shared_ptr<const Material>& Default();
    static const std::shared_ptr<const Material>& Greyscale();

private:
    std::string name_;
    bool greyscale_;
};

using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace engine
