#pragma once
// Fonts and text textures of the window face: renders a line of text in white at a pixel height
// (the caller tints it), with Noto Sans for Latin text and Noto Sans Arabic, right to left, for
// text with Arabic-script letters. Fonts are looked up in the assets' "fonts" folder, then in the
// system's Noto folder; without a font, text is simply not drawn. Textures are cached per text
// and size and belong to one SDL renderer.
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlText {
public:
    SdlText();
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // True when a font could be opened.
    bool available();
    // A white texture of the text (tags are not interpreted) and its size; null for empty text
    // or without a font. The texture stays valid until ClearTextures or the next frame's trim.
    SDL_Texture* Texture(SDL_Renderer* renderer, const std::string& utf8, int pixelHeight, int* width, int* height);
    // The same as a new RGBA surface (the caller frees it), or null.
    SDL_Surface* RenderSurface(const std::string& utf8, int pixelHeight);
    // Drops cached textures not used for a while (call once per frame).
    void Trim();
    void ClearTextures();

    // True when the text holds letters of the Arabic script.
    static bool HasArabicScript(const std::string& utf8);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
