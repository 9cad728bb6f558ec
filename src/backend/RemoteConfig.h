#pragma once
// The remote configuration of the game: one JSON object from the server, read by key. A key is
// looked up first with each running A/B test's prefix (test "_" group "_" key), then with each of
// the player's segments (segment "_" key), then as it is; the getters give a default when no form
// of the key is present.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/JsonNode.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Object.h"

namespace game {

class BaseTmpLocalConfig;

class RemoteConfig : public engine::Behaviour {
public:
    // The installed configuration.
    struct remoteConfig {
        engine::Json AllConfigJson;  // the whole configuration (null until one is set)
    };

    static RemoteConfig* ins;

    void Awake() override;
    void OnDestroy() override;

    // Installs a new configuration, replacing the previous one; in debug builds with
    // IsLocalConfig set, the local overrides then change it in order.
    void SetConfig(engine::Json json);

    // The node of the first present form of the key (a JSON null member counts as present);
    // an absent node when none is. The view stays valid until the next SetConfig.
    JsonNode FindConfigJson(std::string_view key) const;
    // The node's text (a string's characters, a number as written, "true"/"false", "null" for a
    // JSON null, "" for arrays and objects); "null" when no form is present.
    std::string FindConfigString(std::string_view key) const;
    bool FindConfigBool(std::string_view key) const { return FindConfigBool(key, false); }
    bool FindConfigBool(std::string_view key, bool _default) const;
    int32_t FindConfigInt(std::string_view key) const { return FindConfigInt(key, -1); }
    int32_t FindConfigInt(std::string_view key, int32_t _default) const;
    // Logs "Not Found " and the key when no form is present.
    float FindConfigFloat(std::string_view key) const { return FindConfigFloat(key, -1.0f); }
    float FindConfigFloat(std::string_view key, float _default) const;

    // Lists: the first present A/B form alone; otherwise the elements of every present segment
    // form, in segment order, followed by those of the plain key. Empty when nothing is present.
    std::vector<int32_t> FindConfig_intList(std::string_view key) const;
    std::vector<std::string> FindConfig_StringList(std::string_view key) const;
    std::vector<float> FindConfig_floatList(std::string_view key) const;

    // A delay that falls linearly with the level (1 to 12) from the "SRV" (isSrv) or "SPK" pair of
    // "RSVDelayV1", given in hundredths; 0 when the key is absent.
    float GetRSVDealy(bool isSrv, int level) const;

    // Conversions of one configuration value, as the getters read it.
    static bool ReadBool(const engine::Json& node);
    static int32_t ReadInt(const engine::Json& node);
    static float ReadFloat(const engine::Json& node);
    static std::string ReadText(const engine::Json& node);

    remoteConfig Configs;
    bool IsLocalConfig = false;
    std::vector<engine::Ref<BaseTmpLocalConfig>> baseTmpLocalConfigCollection;
    // The configuration's text after the local overrides; "" when none were applied.
    std::string valueConfig;

private:
    std::vector<std::string> ABTestKeys(std::string_view key) const;
    std::vector<std::string> SegmentKeys(std::string_view key) const;
    // The first present form of the key, or nullptr.
    const engine::Json* Resolve(std::string_view key) const;
    const engine::Json* Member(const std::string& key) const;
    template <class T, class Read>
    std::vector<T> ReadList(std::string_view key, Read read, bool logTries) const;
};

}  // namespace game
