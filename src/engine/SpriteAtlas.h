#pragma once
// A named set of sprites answered by name. An atlas on disk is the folder sprites/<name>/: every
// PNG in it is a sprite named after its file stem, and an optional "atlas.json" adds regions of
// sheet pictures and names that stand as placeholders until their art exists:
//   {"sprites": [{"name": "gold", "file": "sheet.png", "rect": [x, y, w, h],
//                 "pixelsPerUnit": 100, "pivot": [0.5, 0.5]}],
//    "placeholders": ["Background", "Evryone"]}
// (rect in pixels from the sheet's top-left corner).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name = "") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Adds a sprite, replacing one of the same name.
    void Add(SpritePtr sprite);
    // Null when the atlas has no sprite of that name.
    SpritePtr GetSprite(std::string_view name) const;
    // The sprite, or a placeholder for the name when the atlas has none.
    SpritePtr GetSpriteOrPlaceholder(std::string_view name) const;
    const std::vector<SpritePtr>& sprites() const { return sprites_; }
    size_t spriteCount() const { return sprites_.size(); }

    // Reads the atlas folder sprites/<name>/ (a group path like "UI/Cards" is allowed). A missing
    // folder gives an empty atlas; a malformed atlas.json or entry is reported and skipped.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view name);

private:
    std::string name_;
    std::vector<SpritePtr> sprites_;
};

}  // namespace engine
