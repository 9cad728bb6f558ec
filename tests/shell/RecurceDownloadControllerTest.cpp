// The picture cache against the scripted HTTP client: the address and the cache file of a name,
// names that are not plain file names refused before anything is read, fetched or written, a
// cached picture served at once without a request, a torn or foreign cache file fetched again
// and replaced, an answer that is no PNG taken as a failure, and caching off.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Paths.h"
#include "engine/PngHeader.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "shell/RecurceDownloadController.h"
#include "support/FakeHttp.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using game::RecurceDownloadController;

namespace {

// A whole 1 x 1 PNG file.
std::string Png() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
        0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
        0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is passed because the data holds zero bytes; a string made from the pointer alone
    // would end at the first of them.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

class RecurceDownloadControllerTest : public ::testing::Test {
protected:
    // The host ends with a slash and the controller adds "kzd/" and the name to it. Only
    // SeasonBaner6.png has an answer from the start; tests add the others they need.
    void SetUp() override {
        engine::Settings::Set(RecurceDownloadController::kHostSetting, "http://pictures.test/");
        engine::Http::SetDefault(http);
        http->Answer("SeasonBaner6.png", 200, Png());
        cache = scene.CreateObject("RecurceDownloadController")->AddComponent<RecurceDownloadController>();
        image = engine::ui::UiFactory::CreateImage("Banner", engine::ui::UiFactory::CreateCanvas("Canvas")->rectTransform());
    }
    // Asks for a picture and steps until the answer; the sprite, or null.
    engine::SpritePtr Fetch(const std::string& name, bool isCach = true) {
        bool answered = false;
        engine::SpritePtr got;
        cache->DownloadImage(name, "IMG", isCach, [&](engine::SpritePtr s) {
            answered = true;
            got = std::move(s);
        });
        for (int i = 0; i < 10 && !answered; ++i) scene.Step(1.0f / 60);
        EXPECT_TRUE(answered) << name;
        return got;
    }
    std::string File(const std::string& name) { return RecurceDownloadController::CachePath(name, "IMG"); }

    // Declared before the scene, so the folder is destroyed after it and outlives the controller
    // that writes there.
    test::TempDir dir;
    std::shared_ptr<test::FakeHttp> http = std::make_shared<test::FakeHttp>();
    engine::Scene scene;
    RecurceDownloadController* cache = nullptr;
    engine::ui::Image* image = nullptr;
};

TEST_F(RecurceDownloadControllerTest, APictureIsFetchedOnceThenServedFromItsFileAtOnce) {
    engine::SpritePtr first = Fetch("SeasonBaner6.png");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(http->All().size(), 1u);
    EXPECT_EQ(http->All()[0].request.method, "GET");
    EXPECT_EQ(http->All()[0].request.url, "http://pictures.test/kzd/SeasonBaner6.png");
    EXPECT_EQ(first->name, "SeasonBaner6.png");
    EXPECT_EQ(first->width, 1);
    EXPECT_EQ(first->pivot.x, 0);
    EXPECT_EQ(first->pivot.y, 0);
    EXPECT_EQ(dir.Read("IMG/SeasonBaner6.png"), Png());
    EXPECT_EQ(File("SeasonBaner6.png"), engine::Paths::DataFolder() + "/IMG/SeasonBaner6.png");

    // From the file: inside the call, no request.
    engine::SpritePtr second;
    // No step follows this call, so the sprite can only be set if the callback ran before
    // DownloadImage returned.
    cache->DownloadImage("SeasonBaner6.png", "IMG", true, [&](engine::SpritePtr s) { second = std::move(s); });
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(*second->pngBytes, Png());
    EXPECT_EQ(http->All().size(), 1u);
}

TEST_F(RecurceDownloadControllerTest, WithoutCachingEveryRequestFetchesAndNothingIsWritten) {
    ASSERT_NE(Fetch("SeasonBaner6.png", false), nullptr);
    ASSERT_NE(Fetch("SeasonBaner6.png", false), nullptr);
    // With caching on, the second fetch would have been served from the file and the count would
    // be 1.
    EXPECT_EQ(http->All().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(File("SeasonBaner6.png")));
}

TEST_F(RecurceDownloadControllerTest, AnUnreadableCacheFileIsFetchedAgainAndReplaced) {
    // Forty bytes hold the PNG signature and the whole header chunk (8 + 25 = 33), so the
    // picture's size could still be read. Only a check of the file's end finds it torn.
    const std::string torn = Png().substr(0, 40);
    for (const std::string& bad : {torn, std::string("<html>not found</html>"), std::string()}) {
        SCOPED_TRACE(bad.size());
        // Forgets the requests of the round before, so exactly one is expected each time; the
        // scripted answer stays. The bad file is written anew because the previous round left a
        // good one in its place.
        http->Clear();
        dir.Write("IMG/SeasonBaner6.png", bad);
        ASSERT_NE(Fetch("SeasonBaner6.png"), nullptr);
        EXPECT_EQ(http->All().size(), 1u);
        EXPECT_EQ(dir.Read("IMG/SeasonBaner6.png"), Png());
    }
}

TEST_F(RecurceDownloadControllerTest, FailuresAnswerNoneAndWriteNothing) {
    test::LogCapture log(true);
    http->Answer("Missing.png", 404, "no such picture");
    http->Answer("Page.png", 200, "<html>a captive portal</html>");
    // Status 200 is not enough: this body begins as a real PNG and breaks off before the end
    // chunk, so it must not reach the cache, where later calls would find it.
    http->Answer("Cut.png", 200, Png().substr(0, 50));
    for (const char* name : {"Missing.png", "Page.png", "Cut.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Fetch(name), nullptr);
        EXPECT_FALSE(std::filesystem::exists(File(name)));
    }
    // The log gives the reason and the full address, and it keeps a bad status apart from a good
    // status with the wrong content.
    EXPECT_TRUE(log.Contains("HTTP 404/   http://pictures.test/kzd/Missing.png"));
    EXPECT_TRUE(log.Contains("not a PNG picture/   http://pictures.test/kzd/Page.png"));
}

TEST_F(RecurceDownloadControllerTest, NamesThatAreNotPlainFileNamesAreRefusedBeforeAnythingHappens) {
    // A whole picture lies one level above the cache folder, just where "../secret.png" leads from
    // IMG. A null answer therefore means that the name was refused, not that no file was found.
    dir.Write("secret.png", Png());
    for (const char* name : {"../secret.png", "..", ".", "", "IMG/../../secret.png", "a\\b.png", "a\nb.png",
                             "/etc/passwd"}) {
        SCOPED_TRACE(name);
        bool answered = false;
        // Starts as a real sprite, so the null expected below must have come from the callback.
        engine::SpritePtr got = std::make_shared<engine::Sprite>();
        cache->DownloadImage(name, "IMG", true, [&](engine::SpritePtr s) {
            answered = true;
            got = std::move(s);
        });
        // Checked without a step: a refusal is answered inside the call.
        EXPECT_TRUE(answered);
        EXPECT_EQ(got, nullptr);
    }
    bool answered = false;
    // The name is fine here and only the folder is bad. The flag turns true only if the callback
    // runs and brings no sprite.
    cache->DownloadImage("SeasonBaner6.png", "..", true, [&](engine::SpritePtr s) { answered = !s; });
    EXPECT_TRUE(answered) << "the folder is checked too";
    EXPECT_TRUE(http->All().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("IMG")));

    // A plain name travels percent-encoded.
    http->Answer("Baner%20%D9%81%D8%B5%D9%84.png", 404, "");
    // A space and letters outside ASCII are allowed in a name, unlike separators and line breaks.
    // The space becomes %20 and each Persian letter two escapes, one for each of its UTF-8 bytes.
    // The sprite is null because of the 404; the recorded request shows that the name was
    // accepted.
    EXPECT_EQ(Fetch("Baner فصل.png"), nullptr);
    ASSERT_EQ(http->All().size(), 1u);
    EXPECT_EQ(http->All()[0].request.url, "http://pictures.test/kzd/Baner%20%D9%81%D8%B5%D9%84.png");
}

TEST_F(RecurceDownloadControllerTest, SetSpriteShowsThePictureAndClearsTheImageOnAFailure) {
    cache->SetSprite("SeasonBaner6.png", image);
    for (int i = 0; i < 5; ++i) scene.Step(1.0f / 60);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "SeasonBaner6.png");

    http->Answer("Missing.png", 404, "");
    // The image still shows the first picture at this point, so the null below proves that a
    // failure clears it instead of leaving the old one.
    cache->SetSprite("Missing.png", image);
    for (int i = 0; i < 5; ++i) scene.Step(1.0f / 60);
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST(PngHeaderCompleteTest, AWholeFileEndsWithTheEndChunk) {
    EXPECT_TRUE(engine::PngHeader::IsComplete(Png()));
    EXPECT_FALSE(engine::PngHeader::IsComplete(Png().substr(0, Png().size() - 1)));
    // The first 33 bytes are the signature and the header chunk: enough to read a size, but no end
    // chunk follows.
    EXPECT_FALSE(engine::PngHeader::IsComplete(Png().substr(0, 33)));
    // The end chunk's name alone does not make a file complete, and neither short nor empty input
    // may be read past its end.
    EXPECT_FALSE(engine::PngHeader::IsComplete("IEND"));
    EXPECT_FALSE(engine::PngHeader::IsComplete(""));
}

}  // namespace
