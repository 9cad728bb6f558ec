/*
 * Builds action records and turns them into compact JSON text and back. A record gets its time
 * from the server clock when it is made from arguments, or takes every field from a JSON tree.
 * Both the finished record and the builder write through the static ToText, so they share one set
 * of keys and one key order.
 */
#include "battle/NetworkData.h"

#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {
// A text argument as written (an empty one included); "null" when the key is missing.
std::string TextOf(const JsonNode& node) { return node.IsNull() ? std::string("null") : std::string(node.Text()); }
}  // namespace

NetworkData::NetworkData(const JsonNode& js)
    : time(ExtensionMethods::GetJsonValue(js["time"], int32_t{0})),
      id(ExtensionMethods::GetJsonValue(js["id"], int32_t{-1})),
      data(TextOf(js["data"])),
      value(TextOf(js["value"])),
      content(TextOf(js["content"])) {
    // The kind is matched by member name, and a failed match throws from the constructor, so no
    // record exists with a default kind in place of an unknown one.
    const JsonNode type = js["TaskType"];
    if (type.IsNull()) throw DataError("action record without \"TaskType\"");
    const std::optional<TaskNwtworkType> member = EnumText::FindMember<TaskNwtworkType>(type.Text());
    if (!member) throw DataError("action record with TaskType \"" + std::string(type.Text()) + "\"");
    TaskType = *member;
}

NetworkData::NetworkData(int32_t id_, TaskNwtworkType type, Text data_, Text value_, Text content_)
    : TaskType(type), id(id_), data(std::move(data_)), value(std::move(value_)), content(std::move(content_)) {
    time = NowUnix();
}

int32_t NetworkData::NowUnix() {
    if (!unixTimeCtrl) unixTimeCtrl = UnixTimeCtrl::ins;
    // Without a clock the stamp is 0, the same value a record read without "time" gets.
    return unixTimeCtrl ? unixTimeCtrl->Now_unix : 0;
}

engine::Json NetworkData::GetData(TaskNwtworkType type, Text data_, Text value_, Text content_) {
    time = NowUnix();
    // The counter rises before the text is written, so the first record after Reset carries id 1.
    ++id;
    // Read back from the text, as a record that travelled would be.
    std::optional<engine::Json> tree = engine::Json::Parse(ToText(time, id, type, data_, value_, content_));
    return tree ? std::move(*tree) : engine::Json();
}

NetworkData NetworkData::GetData(int32_t id, TaskNwtworkType type, Text data, Text value, Text content) {
    return NetworkData(id, type, std::move(data), std::move(value), std::move(content));
}

std::string NetworkData::ToText() const { return ToText(time, id, TaskType, data, value, content); }

std::string NetworkData::ToText(int32_t time, int32_t id, TaskNwtworkType type, const Text& data, const Text& value,
                                const Text& content) {
    engine::Json out = engine::Json::MakeObject();
    out.Set("time", time).Set("id", id).Set("TaskType", EnumText::Name(type));
    out.Set("data", data.value_or(std::string())).Set("value", value.value_or(std::string()));
    // Null and empty content look the same in the text; reading it back gives the text "null" for
    // both.
    if (content && !content->empty()) out.Set("content", *content);
    return out.Dump();
}

}  // namespace game
