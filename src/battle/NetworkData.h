#pragma once
// One action of the opponent side: when it was built (server unix time), its running number in
// the match, its kind and up to three text arguments. Records are handed over in memory; the same
// record has a compact JSON text form (written by the JSON library, keys in a fixed order) and a
// reader of that form. An instance also serves as a side's record builder: its id is the counter.
#include <cstdint>
#include <optional>
#include <string>

#include "battle/TaskNwtworkType.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Object.h"

namespace game {

class UnixTimeCtrl;

class NetworkData {
public:
    // A text argument; no value is a null text (written as "").
    using Text = std::optional<std::string>;

    // id 0, time 0, null texts.
    NetworkData() = default;
    // Reads the text form: "time" (0 when missing), "id" (-1 when missing), "TaskType" (a member
    // name; DataError when missing or no member), "data", "value", "content" (the text "null"
    // each when missing).
    explicit NetworkData(const JsonNode& js);
    // Stamped with the server clock's current unix time.
    NetworkData(int32_t id, TaskNwtworkType type, Text data, Text value, Text content);

    int32_t Time() const { return time; }
    int32_t Id() const { return id; }
    const Text& Data() const { return data; }
    const Text& Value() const { return value; }
    const Text& Content() const { return content; }

    // ---- Building records ------------------------------------------------------------------------
    // The builder's next record: time stamped now, id + 1, returned as the tree read back from its
    // text form.
    engine::Json GetData(TaskNwtworkType type, Text data, Text value, Text content);
    engine::Json GetData(TaskNwtworkType type, Text data, Text value) {
        return GetData(type, std::move(data), std::move(value), std::string());
    }
    engine::Json GetData(TaskNwtworkType type) { return GetData(type, std::string(), std::string(), std::string()); }
    // A new record with the caller's own running id (the bot's).
    static NetworkData GetData(int32_t id, TaskNwtworkType type, Text data, Text value, Text content);
    static NetworkData GetData(int32_t id, TaskNwtworkType type, Text data, Text value) {
        return GetData(id, type, std::move(data), std::move(value), std::string());
    }
    // The builder's counter back to 0.
    void Reset() { id = 0; }

    // ---- Text form -------------------------------------------------------------------------------
    // {"time":T,"id":N,"TaskType":"...","data":"...","value":"..."} with no white space, and
    // ,"content":"..." before the brace only when the content is neither null nor empty.
    std::string ToText() const;
    static std::string ToText(int32_t time, int32_t id, TaskNwtworkType type, const Text& data, const Text& value,
                              const Text& content);

    TaskNwtworkType TaskType = TaskNwtworkType::UnitSpawn;

private:
    int32_t NowUnix();

    int32_t time = 0;
    int32_t id = 0;
    Text data;
    Text value;
    Text content;
    engine::Ref<UnixTimeCtrl> unixTimeCtrl;
};

}  // namespace game
