#pragma once
// A picture the renderers can show: its size in pixels, how many pixels make one world unit, its
// pivot, and where its pixels come from: a region of a PNG file under the assets folder, a whole
// PNG held in memory (a downloaded picture), or, where we have no art, a generated placeholder (a
// coloured shape with a short label).
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

struct Sprite {
    std::string name;           // the key ("Knight" of "Unit/Card[Knight]")
    std::string address;        // what it was resolved from
    int width = 0, height = 0;  // pixels
    int regionX = 0, regionY = 0;  // top-left corner of the region inside the PNG, pixels
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // 0..1 from the bottom left
    std::string texturePath;    // the PNG file; empty for a placeholder
    // The whole PNG file's bytes when the picture lives in memory (texturePath empty); the window
    // decodes them like a file.
    std::shared_ptr<const std::string> pngBytes;
    std::string textureKey;     // identifies the texture the window makes for it
    bool placeholder = false;
    Color placeholderColor = Color::grey();
    std::string placeholderLabel;

    // Size in world units at scale 1.
    Vector2 worldSize() const {
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        return {static_cast<float>(width) / ppu, static_cast<float>(height) / ppu};
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
