/*
 * Builds an atlas from a folder in three passes: the single PNG files, then the sheet entries of
 * atlas.json, then its placeholder names. The order matters because Add replaces a sprite of the
 * same name: a sheet entry overrides a file, while a placeholder is added only for a name still
 * free. A bad file or entry is logged and passed over, so Load hands back an atlas in every case,
 * perhaps an empty one.
 */
#include "engine/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PictureAddress.h"
#include "engine/SpriteLibrary.h"

namespace engine {

namespace {
// On failure `out` is left untouched, so a caller's default survives.
bool ReadNumber(const Json& j, float& out) {
    if (!j.IsNumber()) return false;
    double d = j.AsDouble();
    // Also out of float range: converting such a double to float is undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// Each failed check returns before the final Add, so a rejected entry never leaves a half-filled
// sprite in the atlas.
void AddSheetEntry(SpriteAtlas& atlas, const std::string& folder, const Json& e, size_t index) {
    auto warn = [&](const std::string& why) {
        Log::Warning("atlas \"" + atlas.name() + "\" entry " + std::to_string(index) + ": " + why + "; skipped");
    };
    if (!e.IsObject()) return warn("not an object");
    const std::string& name = e["name"].Text();
    const std::string& file = e["file"].Text();
    if (!e["name"].IsString() || name.empty()) return warn("no name");
    if (!e["file"].IsString() || !PictureAddress::IsSafeComponent(file)) return warn("no plain file name");
    std::string why;
    SpritePtr whole = SpriteLibrary::FromPng(Paths::Join(folder, file), name, atlas.name() + "[" + name + "]", &why);
    if (!whole) return warn("sheet \"" + file + "\": " + why);
    // SpritePtr points to a const Sprite, so the region is set on a copy. The copy keeps the
    // sheet's texturePath and textureKey, which lets all regions of one sheet share a texture.
    auto s = std::make_shared<Sprite>(*whole);
    if (const Json* rect = e.find("rect")) {
        float r[4];
        if (!rect->IsArray() || rect->size() != 4) return warn("rect must be [x, y, w, h]");
        for (size_t i = 0; i < 4; ++i)
            if (!ReadNumber((*rect)[i], r[i])) return warn("rect must hold numbers");
        // Range-check as floats first: a huge number must not reach the int conversion.
        float sheetW = static_cast<float>(whole->width), sheetH = static_cast<float>(whole->height);
        if (!(r[0] >= 0 && r[1] >= 0 && r[2] >= 1 && r[3] >= 1 && r[0] <= sheetW && r[1] <= sheetH && r[2] <= sheetW &&
              r[3] <= sheetH))
            return warn("rect lies outside the sheet");
        // The casts drop fractions, so 10.9 becomes 10. The sums are checked afterwards because
        // each number can fit alone while the region does not: x 60 with w 50 passes the single
        // checks on a sheet 100 wide, but 110 is rejected.
        int x = static_cast<int>(r[0]), y = static_cast<int>(r[1]), w = static_cast<int>(r[2]), h = static_cast<int>(r[3]);
        if (x + w > whole->width || y + h > whole->height) return warn("rect lies outside the sheet");
        s->regionX = x;
        s->regionY = y;
        s->width = w;
        s->height = h;
    }
    float ppu = 0;
    // A missing, non-numeric or non-positive value keeps the default that FromPng set.
    if (ReadNumber(e["pixelsPerUnit"], ppu) && ppu > 0) s->pixelsPerUnit = ppu;
    if (const Json* pivot = e.find("pivot"); pivot && pivot->IsArray() && pivot->size() == 2) {
        float px = 0.5f, py = 0.5f;
        // Both numbers must be readable before the pivot is replaced; one bad number keeps the
        // sprite's own pivot, without a warning.
        if (ReadNumber((*pivot)[size_t{0}], px) && ReadNumber((*pivot)[1], py)) s->pivot = {px, py};
    }
    atlas.Add(std::move(s));
}
}  // namespace

void SpriteAtlas::Add(SpritePtr sprite) {
    if (!sprite) return;
    for (auto& s : sprites_)
        if (s->name == sprite->name) {
            // The replacement takes over the old sprite's position, so the order of the list does
            // not change.
            s = std::move(sprite);
            return;
        }
    sprites_.push_back(std::move(sprite));
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s->name == name) return s;
    return nullptr;
}

SpritePtr SpriteAtlas::GetSpriteOrPlaceholder(std::string_view name) const {
    if (SpritePtr s = GetSprite(name)) return s;
    // The placeholder is not added to the atlas: GetSprite still answers null for this name and
    // spriteCount stays the same.
    return SpriteLibrary::Placeholder(name, name_ + "[" + std::string(name) + "]");
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
    auto atlas = std::make_shared<SpriteAtlas>(std::string(name));
    if (!PictureAddress::IsSafePath(name)) {
        Log::Warning("sprite atlas name \"" + std::string(name) + "\" is not a plain path; the atlas is empty");
        return atlas;
    }
    std::string folder = Paths::Join(SpriteLibrary::SpritesFolder(), std::string(name));
    std::error_code ec;
    // A folder that is missing or cannot be examined gives an empty atlas without a warning.
    if (!std::filesystem::is_directory(folder, ec)) return atlas;

    std::vector<std::filesystem::path> pngs;
    // Only the folder itself is listed, not its subfolders. Passing the error code makes a failing
    // listing end the loop instead of throwing, and the files found so far are kept.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".png") pngs.push_back(it->path());
    // Directory listing order is unspecified; sorting gives the sprites a repeatable order.
    std::sort(pngs.begin(), pngs.end());
    for (const auto& p : pngs) {
        std::string stem = p.stem().string();
        std::string why;
        if (SpritePtr s = SpriteLibrary::FromPng(p.string(), stem, atlas->name() + "[" + stem + "]", &why))
            atlas->Add(std::move(s));
        else
            Log::Warning("atlas \"" + atlas->name() + "\": \"" + p.filename().string() + "\" skipped (" + why + ")");
    }

    std::string jsonPath = Paths::Join(folder, "atlas.json");
    if (!std::filesystem::is_regular_file(jsonPath, ec)) return atlas;
    std::string error;
    auto text = FileIO::ReadFile(jsonPath, &error);
    std::optional<Json> doc = text ? Json::Parse(*text, &error) : std::nullopt;
    if (!doc || !doc->IsObject()) {
        // `error` is still empty when the text parsed well but its top level is not an object.
        Log::Warning("atlas \"" + atlas->name() + "\": atlas.json is unusable (" + (error.empty() ? "not an object" : error) + ")");
        return atlas;
    }
    const Json& sheet = (*doc)["sprites"];
    for (size_t i = 0; i < sheet.size(); ++i) AddSheetEntry(*atlas, folder, sheet[i], i);
    const Json& placeholders = (*doc)["placeholders"];
    for (size_t i = 0; i < placeholders.size(); ++i) {
        const Json& n = placeholders[i];
        // Without the GetSprite test, Add would replace real art loaded above with a placeholder.
        if (n.IsString() && !n.Text().empty() && !atlas->GetSprite(n.Text()))
            atlas->Add(SpriteLibrary::Placeholder(n.Text(), atlas->name() + "[" + n.Text() + "]"));
    }
    return atlas;
}

}  // namespace engine
