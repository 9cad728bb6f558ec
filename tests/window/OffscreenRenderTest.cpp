// Renders scenes offscreen with the software renderer (no display needed) and checks the pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/RenderPass.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SdlRuntime.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const Color kBackground{0.0f, 0.2f, 0.4f, 1};

// Compares red, green and blue one by one and ignores alpha. The default tolerance of 0.05 is
// about 13 steps of 255, which leaves room for rounding and filtering.
bool Near(Color a, Color b, float tol = 0.05f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

std::string Describe(Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// Writes a solid-colour PNG through SDL_image.
void WritePng(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SdlRuntime sdl(false);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A fatal assertion in this helper returns from the helper only; the calling test carries on
    // and then fails at its own checks on the sprite.
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    // SDL_image does not create folders, and the tests write into nested sprite folders of a fresh
    // temporary directory.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// A camera over the reference screen: 100 pixels a unit, world (0, 0) at the screen's centre.
struct World {
    Scene scene;
    World() {
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        auto* c = cam->AddComponent<Camera>();
        // The size is half the view's height: 2 x 9.6 = 19.2 units, which at 100 pixels a unit
        // gives the 1920 rows that PixelOf assumes.
        c->SetOrthographicSize(9.6f);
        c->SetBackgroundColor(kBackground);
    }
    // Returns the renderer so that a test can go on to set a tint or material, or reach the
    // transform for scaling.
    SpriteRenderer* Sprite(const char* name, SpritePtr sprite, Vector3 at, int order = 0) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->SetSortingOrder(order);
        return r;
    }
};

// Pixel of the reference screen's world point (x, y) in a target of w x h drawn from 1080 x 1920.
std::pair<int, int> PixelOf(float x, float y, int w, int h) {
    // The smaller ratio makes the whole portrait area fit. A 270 x 480 target gives k = 0.25 and
    // no bars; 300 x 300 gives k = 0.15625, so the area is 168.75 wide with a bar of about 65.6 on
    // either side.
    float k = std::min(w / 1080.0f, h / 1920.0f);
    float ox = (w - 1080 * k) / 2, oy = (h - 1920 * k) / 2;
    // World y points up and pixel rows count down, hence the minus. At 270 x 480, world (-3, 4)
    // becomes ((540 - 300) x 0.25, (960 - 400) x 0.25) = (60, 140).
    return {static_cast<int>(ox + (540 + x * 100) * k), static_cast<int>(oy + (960 - y * 100) * k)};
}

// A pass that paints one flat colour over a known corner, so a single pixel there tells which pass
// drew last.
class FillPass : public RenderPass {
public:
    FillPass(int order, SDL_Color c) : order_(order), c_(c) {}
    int order() const override { return order_; }
    void Render(SDL_Renderer* r, const RenderContext& ctx) override {
        SDL_SetRenderDrawColor(r, c_.r, c_.g, c_.b, c_.a);
        SDL_FRect box{ctx.X(0), ctx.Y(0), ctx.width / 4 * ctx.scale, ctx.height / 4 * ctx.scale};  // the top-left quarter
        SDL_RenderFillRectF(r, &box);
    }

private:
    int order_;
    SDL_Color c_;
};

}  // namespace

TEST(OffscreenRenderTest, AFrameWithPlaceholdersAndPngsIsNotBlankAndLandsWhereTheCameraSays) {
    test::TempDir dir;
    Paths::SetAssetsFolder(dir.path());
    // Drops sprites resolved by earlier tests, so that the names below are looked up in the new
    // assets folder.
    SpriteLibrary::ClearCache();
    WritePng(dir.File("sprites/Unit/Card/Knight.png"), 100, 100, 250, 20, 30);

    World w;
    SpritePtr knight = SpriteLibrary::Resolve("Unit/Card[Knight]");
    // Only the knight's file was written, so it resolves to a real picture while the coin has to
    // fall back to a placeholder.
    ASSERT_FALSE(knight->placeholder);
    SpritePtr coin = SpriteLibrary::Resolve("Chest[Coin]");
    ASSERT_TRUE(coin->placeholder);
    w.Sprite("Knight", knight, {-3, 4, 0});
    w.Sprite("Coin", coin, {3, 4, 0});
    w.Sprite("GreyKnight", knight, {-3, -4, 0})->SetMaterial(Material::Greyscale());
    auto* label = w.scene.CreateObject("Label")->AddComponent<WorldText>();
    label->SetText("<size=150%>+12");
    label->SetFontSize(1.5f);
    w.scene.Step(1.0f / 60);

    OffscreenRenderer target(270, 480);
    ASSERT_TRUE(target.ok()) << target.error();
    ASSERT_TRUE(target.Render(w.scene));

    std::set<uint32_t> colours;
    // Every third pixel each way gives 90 x 160 = 14400 samples. Each is packed into 24 bits, and
    // the set keeps the distinct colours.
    for (int y = 0; y < 480; y += 3)
        for (int x = 0; x < 270; x += 3) {
            Color c = target.PixelAt(x, y);
            colours.insert((static_cast<uint32_t>(c.r * 255) << 16) | (static_cast<uint32_t>(c.g * 255) << 8) |
                           static_cast<uint32_t>(c.b * 255));
        }
    EXPECT_GT(colours.size(), 8u) << "the frame is not blank";

    // World (0, -8) is pixel (135, 440), away from the sprites and the label, so the camera's
    // background must show there.
    auto [bx, by] = PixelOf(0, -8, 270, 480);
    EXPECT_TRUE(Near(target.PixelAt(bx, by), kBackground)) << Describe(target.PixelAt(bx, by));
    auto [kx, ky] = PixelOf(-3, 4, 270, 480);
    EXPECT_TRUE(Near(target.PixelAt(kx, ky), {250 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1})) << Describe(target.PixelAt(kx, ky));
    // Inside the coin's tile, above its label: the placeholder's own colour.
    auto [cx, cy] = PixelOf(3, 4 + 0.45f, 270, 480);
    EXPECT_TRUE(Near(target.PixelAt(cx, cy), coin->placeholderColor, 0.08f)) << Describe(target.PixelAt(cx, cy));
    auto [gx, gy] = PixelOf(-3, -4, 270, 480);
    Color grey = target.PixelAt(gx, gy);
    // Equal channels mean grey. The knight's own red is far from that, so this fails if the
    // material is ignored.
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    EXPECT_FALSE(Near(grey, kBackground));

    std::string png = dir.File("frame.png");
    std::string error;
    ASSERT_TRUE(target.SavePng(png, &error)) << error;
    // Loading the file again shows that SavePng wrote a decodable picture of the target's size,
    // not just some bytes.
    SDL_Surface* back = IMG_Load(png.c_str());
    ASSERT_TRUE(back) << IMG_GetError();
    EXPECT_EQ(back->w, 270);
    EXPECT_EQ(back->h, 480);
    SDL_FreeSurface(back);

}

TEST(OffscreenRenderTest, SortingOrderDecidesWhatIsOnTop) {
    World w;
    auto red = SpriteLibrary::Placeholder("Red");
    // The front tile is created first and the back one second, so drawing in order of creation
    // would put green on top. Only the sorting orders 5 and 1 can make red win.
    w.Sprite("Front", SpriteLibrary::Placeholder("Front"), {0, 0, 0}, 5)->SetColor({1, 0, 0, 1});
    w.Sprite("Back", SpriteLibrary::Placeholder("Back"), {0.3f, 0, 0}, 1)->SetColor({0, 1, 0, 1});
    OffscreenRenderer target(270, 480);
    ASSERT_TRUE(target.ok()) << target.error();
    target.Render(w.scene);
    // Where the tiles overlap (left of centre, high in the tile, clear of the labels), the front one shows.
    auto [x, y] = PixelOf(-0.2f, 0.5f, 270, 480);
    Color c = target.PixelAt(x, y);
    EXPECT_GT(c.r, c.g) << Describe(c);
    (void)red;
}

TEST(OffscreenRenderTest, PassesDrawInOrderAndTheGameAreaIsLetterboxed) {
    World w;
    // A square target forces bars beside the portrait area, which the 270 x 480 targets of the
    // other tests do not have.
    OffscreenRenderer target(300, 300);
    ASSERT_TRUE(target.ok()) << target.error();
    auto ui = std::make_shared<FillPass>(100, SDL_Color{255, 255, 0, 255});
    target.frame()->AddPass(ui);
    // Added after the UI pass but with a lower order, so the yellow pixel expected below also
    // shows that passes are sorted by order and not by when they were added.
    target.frame()->AddPass(std::make_shared<FillPass>(-5, SDL_Color{255, 0, 255, 255}));
    w.Sprite("Covering", SpriteLibrary::Placeholder("Covering"), {-4, 8, 0});
    // The two passes added here plus the one the frame already had.
    EXPECT_EQ(target.frame()->passCount(), 3u);
    target.Render(w.scene);
    auto [x, y] = PixelOf(-5.2f, 9.4f, 300, 300);  // inside the top-left quarter of the game area
    EXPECT_TRUE(Near(target.PixelAt(x, y), {1, 1, 0, 1})) << "the UI pass draws over the world";
    // Column 2 lies well inside the left bar, which is about 65 pixels wide.
    EXPECT_TRUE(Near(target.PixelAt(2, 150), {0, 0, 0, 1})) << "bars beside the portrait game area";
    // Passes are removed by address, which is why the test keeps its own pointer to this one. The
    // second render must then show another colour at the same pixel.
    target.frame()->RemovePass(ui.get());
    target.Render(w.scene);
    EXPECT_FALSE(Near(target.PixelAt(x, y), {1, 1, 0, 1}));
}

TEST(OffscreenRenderTest, AnUndecodablePngShowsAPlaceholder) {
    test::TempDir dir;
    Paths::SetAssetsFolder(dir.path());
    SpriteLibrary::ClearCache();
    // A valid header with garbage after it: the headless side takes it, the decoder does not.
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed because the literal contains zero bytes, at which a plain
    // string conversion would stop. 21 is 4 bytes of length, 4 of chunk name and 13 of header
    // data.
    bytes += std::string("\0\0\0\x0d" "IHDR" "\0\0\0\x40" "\0\0\0\x40" "\x08\x06\0\0\0", 21);
    bytes += std::string(4, '\0');  // CRC
    bytes += "garbage garbage garbage";
    dir.Write("sprites/Hero/Broken.png", bytes);
    World w;
    SpritePtr s = SpriteLibrary::Resolve("Hero[Broken]");
    // Resolving accepts the file on its header, so the fallback under test can only happen later,
    // when the renderer tries to decode it.
    ASSERT_FALSE(s->placeholder);
    w.Sprite("Broken", s, {0, 0, 0});
    OffscreenRenderer target(270, 480);
    ASSERT_TRUE(target.ok()) << target.error();
    target.Render(w.scene);
    auto [x, y] = PixelOf(0, 0.25f, 270, 480);
    EXPECT_FALSE(Near(target.PixelAt(x, y), kBackground)) << "something is drawn in its place";
}

TEST(OffscreenRenderTest, ASpriteDrawnFromItsScaledTintedCopyLooksAsItDidScaledAndTintedOnTheFly) {
    // The first frame copies with scaling and colouring; from the second the copy made once is
    // drawn plainly. Both must give the same picture.
    World w;
    // The three sprites cover a tint, an uneven scale and a half-transparent tint. Each needs a
    // copy of its own, hence the count of 3 after the second render.
    SpriteRenderer* tinted = w.Sprite("Tinted", SpriteLibrary::Placeholder("Tinted"), {-2, 0, 0});
    tinted->SetColor({0.6f, 0.45f, 0.3f, 1});
    w.Sprite("Plain", SpriteLibrary::Placeholder("Plain"), {2, 0, 0})->transform().SetLocalScale({1.3f, 0.8f, 1});
    SpriteRenderer* fading = w.Sprite("Fading", SpriteLibrary::Placeholder("Fading"), {0, 3, 0});
    fading->SetColor({1, 0.5f, 0.5f, 0.5f});
    OffscreenRenderer target(270, 480);
    ASSERT_TRUE(target.ok()) << target.error();
    // Samples the target as it stands now, so it has to be called after one render and before the
    // next overwrites the pixels.
    auto picture = [&] {
        std::vector<Color> pixels;
        for (int y = 0; y < target.height(); y += 3)
            for (int x = 0; x < target.width(); x += 3) pixels.push_back(target.PixelAt(x, y));
        return pixels;
    };
    target.Render(w.scene);
    EXPECT_EQ(target.frame()->textures().scaledCount(), 0u) << "no copy for a size seen once";
    std::vector<Color> onTheFly = picture();
    // Nothing in the scene changes between the two renders, and the same target is used because
    // its frame holds the texture cache. Any difference therefore comes from drawing the copies.
    target.Render(w.scene);
    EXPECT_EQ(target.frame()->textures().scaledCount(), 3u);
    std::vector<Color> fromCopies = picture();
    ASSERT_EQ(onTheFly.size(), fromCopies.size());
    int different = 0;
    for (size_t i = 0; i < onTheFly.size(); ++i)
        if (!Near(onTheFly[i], fromCopies[i], 3 / 255.0f)) ++different;
    // With 14400 samples, at most 72 may differ by more than 3 steps of 255 in some channel.
    EXPECT_LE(different, static_cast<int>(onTheFly.size() / 200)) << "only edge pixels may differ by the filtering";
}
