// Sprite atlases as found on disk: the input's first part is the atlas's "atlas.json", the second
// (when present) a picture file beside the sheet. Loading never faults; every sprite it gives has a
// positive size, a region inside its picture, a positive finite scale and a finite pivot.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Paths.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteLibrary.h"

using namespace engine;

MD_FUZZ_TARGET(Atlas) {
    static const bool ready = [] {
        fuzz::QuietLogs();
        std::ifstream in(Paths::Join(SpriteLibrary::SpritesFolder(), "Battle/Board/Cell.png"), std::ios::binary);
        std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Paths::SetAssetsFolder(fuzz::Sandbox() + "/assets");
        std::string path = fuzz::WriteSandboxFile("assets/sprites/Fuzz/sheet.png", png);
        if (!SpriteLibrary::FromPng(path, "sheet", "Fuzz[sheet]"))
            fuzz::Fail("the sheet picture could not be read", __FILE__, __LINE__);
        return true;
    }();
    (void)ready;
    std::vector<std::string_view> parts = fuzz::Parts(fuzz::Text(data, size));
    fuzz::WriteSandboxFile("assets/sprites/Fuzz/atlas.json", parts[0]);
    const std::string extra = fuzz::Sandbox() + "/assets/sprites/Fuzz/extra.png";
    if (parts.size() > 1) {
        fuzz::WriteSandboxFile("assets/sprites/Fuzz/extra.png", parts[1]);
    } else {
        std::error_code ec;
        std::filesystem::remove(extra, ec);
    }

    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("Fuzz");
    FUZZ_CHECK(atlas != nullptr);
    for (const std::string name : {"sheet", "extra", "gold", "Background"}) {
        SpritePtr s = atlas->GetSpriteOrPlaceholder(name);
        FUZZ_CHECK(s != nullptr);
    }
    for (size_t i = 0; i < atlas->spriteCount(); ++i) {
        const SpritePtr& s = atlas->sprites()[i];
        FUZZ_CHECK(s->width >= 1 && s->height >= 1);
        FUZZ_CHECK(std::isfinite(s->pixelsPerUnit) && s->pixelsPerUnit > 0);
        FUZZ_CHECK(std::isfinite(s->pivot.x) && std::isfinite(s->pivot.y));
        if (s->placeholder) continue;
        SpritePtr whole = SpriteLibrary::FromPng(s->texturePath, "whole", "whole");
        FUZZ_CHECK(whole != nullptr);
        FUZZ_CHECK(s->regionX >= 0 && s->regionY >= 0);
        FUZZ_CHECK(s->regionX + s->width <= whole->width && s->regionY + s->height <= whole->height);
    }
    SpriteLibrary::ClearCache();
    return 0;
}
