// The picture cache against the stand-in's picture folder over real HTTP: a season banner is
// fetched once from "/kzd/" and kept under "IMG" in the data folder, then read from that file with
// no request; with caching off it is fetched each time; a failed fetch clears the image.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ClientFixture.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "shell/RecurceDownloadController.h"

namespace standin_test {
namespace {

using game::RecurceDownloadController;

std::string ShippedPicture(const std::string& name) {
    std::ifstream in(std::filesystem::path(MD_SOURCE_DIR) / "tools" / "backend" / "pictures" / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ImageCacheClientTest : public ClientFixture {
protected:
    void SetUp() override {
        picturesDir = dir.File("pictures");
        banner = ShippedPicture("SeasonBaner6.png");
        ASSERT_FALSE(banner.empty());
        dir.Write("pictures/SeasonBaner6.png", banner);
        ClientFixture::SetUp();
        engine::Settings::Set(RecurceDownloadController::kHostSetting, server->Url());
        cache = RecurceDownloadController::instance;
        ASSERT_NE(cache, nullptr) << "the menu scene holds the picture cache";
        image = engine::ui::UiFactory::CreateImage("Banner", engine::ui::UiFactory::CreateCanvas("Canvas")->rectTransform());
    }
    // Shows the picture in the image and steps until every request is answered.
    void Show(const std::string& name) {
        cache->SetSprite(name, image);
        Settle();
    }
    size_t Requests() const { return counter->Completed(); }

    std::string banner;
    RecurceDownloadController* cache = nullptr;
    engine::ui::Image* image = nullptr;
};

TEST_F(ImageCacheClientTest, ABannerIsFetchedOnceThenReadFromItsFile) {
    const size_t before = Requests();
    Show("SeasonBaner6.png");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "SeasonBaner6.png");
    EXPECT_EQ(Requests(), before + 1);
    EXPECT_EQ(dir.Read("IMG/SeasonBaner6.png"), banner);

    image->SetSprite(nullptr);
    cache->SetSprite("SeasonBaner6.png", image);
    ASSERT_NE(image->sprite(), nullptr) << "from the file, at once";
    Settle();
    EXPECT_EQ(Requests(), before + 1) << "no second request";
    EXPECT_EQ(*image->sprite()->pngBytes, banner);
}

TEST_F(ImageCacheClientTest, WithCachingOffTheBannerIsFetchedEachTime) {
    const size_t before = Requests();
    for (int i = 1; i <= 2; ++i) {
        bool got = false;
        cache->DownloadImage("SeasonBaner6.png", RecurceDownloadController::kFolder, false,
                             [&](engine::SpritePtr s) { got = s != nullptr; });
        Settle();
        EXPECT_TRUE(got);
        EXPECT_EQ(Requests(), before + static_cast<size_t>(i));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("IMG/SeasonBaner6.png")));
}

TEST_F(ImageCacheClientTest, AFailedFetchClearsTheImage) {
    Show("SeasonBaner6.png");
    ASSERT_NE(image->sprite(), nullptr);
    Show("SeasonBaner99.png");
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.File("IMG/SeasonBaner99.png")));

    // The host unreachable: the same.
    Show("SeasonBaner6.png");
    ASSERT_NE(image->sprite(), nullptr);
    std::filesystem::remove(dir.File("IMG/SeasonBaner6.png"));
    StopServer();
    Show("SeasonBaner6.png");
    EXPECT_EQ(image->sprite(), nullptr);
}

}  // namespace
}  // namespace standin_test
