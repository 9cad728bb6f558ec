#pragma once
// The picture cache of the pictures the client does not ship (the season banners): a picture is
// fetched by file name from the image host ("/kzd/NAME"), kept as a PNG file under the data
// folder ("IMG/NAME") and served from that file from then on. The scene's one instance is
// RecurceDownloadController::instance.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

namespace engine::ui {
class Image;
}

namespace game {

class RecurceDownloadController : public engine::Behaviour {
public:
    using Result = std::function<void(engine::SpritePtr)>;

    static inline RecurceDownloadController* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // The picture of that file name in the image, from the cache folder "IMG" (fetched and cached
    // when missing); a failure sets no sprite.
    void SetSprite(const std::string& name, engine::ui::Image* image);
    // Starts the fetch and returns; `result` gets the sprite, or null when the picture could not be
    // had. A picture already in the cache answers at once, inside this call. With `isCach` a
    // downloaded picture is written to Folder/patch under the data folder. A name or folder that is
    // not a plain file name is refused (null, logged, nothing read, fetched or written).
    void DownloadImage(const std::string& patch, const std::string& Folder, bool isCach, Result result);
    // Fetches "SeasonBaner.png" into the cache.
    void Init();
    void OnEnd() {}

    // A name of one file: not empty, not "." or "..", no "/" or "\\", no control character.
    static bool IsPlainFileName(std::string_view name);
    // The image host (the setting "imageHost"; the backend host when unset) + "/kzd/" + the
    // percent-encoded name.
    static std::string Address(std::string_view patch);
    // The cache file of a picture: data folder / Folder / patch.
    static std::string CachePath(const std::string& patch, const std::string& Folder);
    // A sprite of the whole picture, pivot at the bottom left, named `name`, holding the bytes; null
    // when the bytes are not a whole PNG file.
    static engine::SpritePtr MakeSprite(std::string bytes, const std::string& name);

    static constexpr const char* kFolder = "IMG";
    static constexpr const char* kHostSetting = "imageHost";

private:
    engine::Routine Fetch(std::string patch, std::string Folder, Result result, bool isCach);
};

}  // namespace game
