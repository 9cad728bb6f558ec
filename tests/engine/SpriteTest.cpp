// Sprites from picture addresses: PNG headers, address rules, placeholders and atlases.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PictureAddress.h"
#include "engine/PngHeader.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteLibrary.h"

using namespace engine;

namespace {

// The first bytes of a PNG file: signature and an IHDR chunk (CRC not checked by the reader).
std::string PngBytes(uint32_t w, uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    auto be32 = [&](uint32_t v) {
        // Highest byte first, as PNG stores integers: 300 becomes 00 00 01 2C.
        for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // Length of the IHDR data: 4 bytes of width, 4 of height and the 5 bytes added below.
    be32(13);
    s += "IHDR";
    be32(w);
    be32(h);
    // The explicit length keeps the zero bytes; a plain C string would end after the first two.
    s += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);  // CRC
    return s;
}

// Points the assets folder at a fresh temporary folder for one test.
class AssetsScope {
public:
    // The member dir is built before this body runs, so its path is ready. The cache is cleared
    // because answers are kept per address, and one from an earlier test would hide the files of
    // this one.
    AssetsScope() {
        Paths::SetAssetsFolder(dir.path());
        SpriteLibrary::ClearCache();
    }
    // Public so that tests can write pictures below the assets folder before they resolve them.
    test::TempDir dir;
};

}  // namespace

TEST(PngHeaderTest, ReadsSizeFromIhdr) {
    auto h = PngHeader::Parse(PngBytes(300, 17));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->width, 300);
    EXPECT_EQ(h->height, 17);
}

TEST(PngHeaderTest, RejectsMalformedHeaders) {
    // Each bad variant changes one thing in a valid header, so a refusal can only come from that
    // change. Offsets: the signature fills bytes 0 to 7, the chunk length 8 to 11, and the chunk
    // name starts at 12.
    std::string good = PngBytes(10, 10);
    std::string badSig = good;
    badSig[1] = 'Q';
    std::string badChunk = good;
    badChunk[12] = 'X';
    std::string badLength = good;
    // Lowest byte of the big-endian length, turning 13 into 12.
    badLength[11] = 12;
    // Cutting at 20 bytes keeps the width (16 to 19) but loses the height. The last two cases
    // bound the size from above: one past kMaxSide, and a value that would turn negative if stored
    // in a signed 32-bit int.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, 20)},
        {"signature", badSig},
        {"chunk name", badChunk},
        {"chunk length", badLength},
        {"zero width", PngBytes(0, 10)},
        {"zero height", PngBytes(10, 0)},
        {"huge", PngBytes(PngHeader::kMaxSide + 1, 10)},
        {"negative when signed", PngBytes(0x80000000u, 10)},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        // A refusal must also fill in the error text.
        EXPECT_FALSE(PngHeader::Parse(bytes, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(PictureAddressTest, ParsesTheGamesForms) {
    // The part before the bracket is the folder and the part inside is the file name; slashes in
    // the group stay as subfolders. Without brackets the whole text is the key, the group is empty
    // and the file has no folder in front.
    const struct {
        const char* text;
        const char* group;
        const char* key;
        const char* file;
    } cases[] = {
        {"Unit/Detail_Unit[Detail_Unit_Damage]", "Unit/Detail_Unit", "Detail_Unit_Damage", "Unit/Detail_Unit/Detail_Unit_Damage.png"},
        {"UIUnit[Frame-3]", "UIUnit", "Frame-3", "UIUnit/Frame-3.png"},
        {"Detail_Unit_Monk", "", "Detail_Unit_Monk", "Detail_Unit_Monk.png"},
        {"Offer[Card Pack]", "Offer", "Card Pack", "Offer/Card Pack.png"},
    };
    for (const auto& c : cases) {
        auto a = PictureAddress::Parse(c.text);
        ASSERT_TRUE(a) << c.text;
        EXPECT_EQ(a->group, c.group);
        EXPECT_EQ(a->key, c.key);
        EXPECT_EQ(a->RelativeFile(), c.file);
    }
}

TEST(PictureAddressTest, RefusesAddressesThatCouldLeaveTheSpritesFolder) {
    // Refused are dot-dot parts, a leading slash, empty path parts, separators, colons or control
    // characters in the key, an empty group or key before or inside brackets, and brackets that
    // are unclosed, misplaced or followed by text.
    const char* bad[] = {"",          "Unit[..]",        "../secret[x]",   "Unit/../..[passwd]", "/etc[passwd]",
                         "Unit[a/b]", "Unit[a\\b]",      "Unit[]",         "[Key]",              "Unit[Key]tail",
                         "Unit[Key",  "Unit]Key",        "Unit//X[Key]",   "..",                 "Unit[C:x]",
                         "Unit[\x01]"};
    for (const char* text : bad) EXPECT_FALSE(PictureAddress::Parse(text)) << text;
}

TEST(SpriteLibraryTest, PlaceholderLabelsAreShortInitials) {
    // Words split at underscores, hyphens and capitals, and each gives its first letter in upper
    // case, while a number stays whole: "BackLvl-12" gives B, L and 12. A single word gives its
    // first two letters, and a key with no letters or digits gives "?".
    const std::pair<const char*, const char*> cases[] = {
        {"Detail_Unit_Damage", "DUD"}, {"Frame-3", "F3"},        {"MonsterHealth", "MH"}, {"Coin", "Co"},
        {"x", "X"},                    {"BackLvl-12", "BL12"},   {"___", "?"},            {"HeroCardRandom", "HCR"},
        {"card_common_2", "CC2"},
    };
    for (const auto& [key, label] : cases) EXPECT_EQ(SpriteLibrary::PlaceholderLabel(key), label) << key;
    // Non-Latin keys keep whole characters.
    EXPECT_EQ(SpriteLibrary::PlaceholderLabel("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"), "\xd8\xb3\xd9\x84");
}

TEST(SpriteLibraryTest, PlaceholderColourIsStablePerKeyAndDiffersBetweenKeys) {
    EXPECT_EQ(SpriteLibrary::PlaceholderColor("Archer"), SpriteLibrary::PlaceholderColor("Archer"));
    EXPECT_NE(SpriteLibrary::PlaceholderColor("Archer"), SpriteLibrary::PlaceholderColor("Knight"));
    Color c = SpriteLibrary::PlaceholderColor("Archer");
    EXPECT_EQ(c.a, 1.0f);
    for (float ch : {c.r, c.g, c.b}) {
        EXPECT_GE(ch, 0.0f);
        EXPECT_LE(ch, 1.0f);
    }
}

TEST(SpriteLibraryTest, ResolvesAnExistingPngWithItsSize) {
    AssetsScope assets;
    std::string path = assets.dir.Write("sprites/Unit/Card/Archer.png", PngBytes(64, 96));
    // The address maps to sprites/Unit/Card/Archer.png below the assets folder, the file written
    // above.
    SpritePtr s = SpriteLibrary::Resolve("Unit/Card[Archer]");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->placeholder);
    EXPECT_EQ(s->name, "Archer");
    EXPECT_EQ(s->width, 64);
    EXPECT_EQ(s->height, 96);
    EXPECT_EQ(s->texturePath, path);
    // 96 pixels at the default 100 pixels per unit.
    EXPECT_FLOAT_EQ(s->worldSize().y, 0.96f);
    EXPECT_EQ(SpriteLibrary::Resolve("Unit/Card[Archer]"), s) << "answers are cached";
}

TEST(SpriteLibraryTest, MissingMalformedOrUnsafeAddressesGivePlaceholders) {
    AssetsScope assets;
    assets.dir.Write("sprites/Chest/Broken.png", "not a png at all");
    // A valid PNG just outside the sprites folder, exactly where "..[secret]" would lead. Its
    // placeholder below therefore comes from refusing the address, not from an absent file.
    assets.dir.Write("secret.png", PngBytes(8, 8));
    test::LogCapture log;

    SpritePtr missing = SpriteLibrary::Resolve("Chest[Coin]");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->placeholder);
    EXPECT_EQ(missing->placeholderLabel, "Co");
    EXPECT_EQ(missing->placeholderColor, SpriteLibrary::PlaceholderColor("Coin"));
    // A placeholder has a size of its own, though there is no picture to take one from.
    EXPECT_GT(missing->width, 0);

    SpritePtr broken = SpriteLibrary::Resolve("Chest[Broken]");
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->placeholder);

    SpritePtr escape = SpriteLibrary::Resolve("..[secret]");
    ASSERT_TRUE(escape);
    EXPECT_TRUE(escape->placeholder);
    EXPECT_TRUE(escape->texturePath.empty());
    EXPECT_EQ(log.Count(Log::Level::Warning), 2u) << "the broken file and the unsafe address are reported; a missing one is not";
}

TEST(SpriteAtlasTest, LoadsFolderPngsSheetRegionsAndPlaceholders) {
    AssetsScope assets;
    // PNG files in the folder become sprites without being listed, named after the file without
    // its extension.
    assets.dir.Write("sprites/NodeLeaderBord/gold.png", PngBytes(40, 40));
    assets.dir.Write("sprites/NodeLeaderBord/silver.png", PngBytes(30, 30));
    assets.dir.Write("sprites/NodeLeaderBord/sheet.png", PngBytes(256, 128));
    // Only "copper" fits the 256x128 sheet. "outside" ends at 250 + 32 = 282. "wraps" ends at
    // 4294966000, which wrapped to 32 bits would be -1296 and look inside the sheet. The two
    // exponent values do not fit an int, "escape" points out of the folder, and the last entry has
    // no name.
    assets.dir.Write("sprites/NodeLeaderBord/atlas.json", R"({
        "sprites": [{"name": "copper", "file": "sheet.png", "rect": [64, 0, 32, 48], "pixelsPerUnit": 50, "pivot": [0.5, 0]},
                    {"name": "outside", "file": "sheet.png", "rect": [250, 0, 32, 32]},
                    {"name": "huge", "file": "sheet.png", "rect": [1e30, 0, 32, 32]},
                    {"name": "wraps", "file": "sheet.png", "rect": [2147483000, 0, 2147483000, 32]},
                    {"name": "far", "file": "sheet.png", "rect": [1e300, 0, 32, 32]},
                    {"name": "escape", "file": "../x.png"},
                    {"file": "sheet.png"}],
        "placeholders": ["Background", "gold"]})");
    test::LogCapture log;
    auto atlas = SpriteAtlas::Load("NodeLeaderBord");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 5u);  // gold, sheet, silver, copper, Background
    ASSERT_TRUE(atlas->GetSprite("gold"));
    EXPECT_FALSE(atlas->GetSprite("gold")->placeholder) << "a listed placeholder never hides real art";
    SpritePtr copper = atlas->GetSprite("copper");
    ASSERT_TRUE(copper);
    EXPECT_EQ(copper->regionX, 64);
    EXPECT_EQ(copper->width, 32);
    EXPECT_EQ(copper->height, 48);
    EXPECT_FLOAT_EQ(copper->pixelsPerUnit, 50);
    EXPECT_EQ(copper->pivot, Vector2(0.5f, 0));
    ASSERT_TRUE(atlas->GetSprite("Background"));
    EXPECT_TRUE(atlas->GetSprite("Background")->placeholder);
    EXPECT_FALSE(atlas->GetSprite("outside"));
    EXPECT_FALSE(atlas->GetSprite("huge")) << "an out-of-range rect is refused, not converted";
    EXPECT_FALSE(atlas->GetSprite("wraps"));
    EXPECT_FALSE(atlas->GetSprite("far"));
    EXPECT_FALSE(atlas->GetSprite("Evryone"));
    EXPECT_TRUE(atlas->GetSpriteOrPlaceholder("Evryone")->placeholder);
    // Six are the entries from "outside" to the nameless one; neither the repeated "gold" nor the
    // unknown name adds a warning.
    EXPECT_EQ(log.Count(Log::Level::Warning), 6u) << "each bad entry is reported";
}

TEST(SpriteAtlasTest, MissingOrUnsafeAtlasIsEmpty) {
    AssetsScope assets;
    // Load gives an empty atlas rather than null, so the result is used without a check.
    EXPECT_EQ(SpriteAtlas::Load("Nothing")->spriteCount(), 0u);
    // Created after the first Load, so the single warning counted belongs to the refused "../..".
    test::LogCapture log;
    EXPECT_EQ(SpriteAtlas::Load("../..")->spriteCount(), 0u);
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
}
