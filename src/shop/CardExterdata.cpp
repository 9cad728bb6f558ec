/*
 * Keeps a text with a list of counts, built from a JSON array or restored from the stored form.
 */
#include "shop/CardExterdata.h"

#include "data/ExtensionMethods.h"
#include "data/StoredForm.h"

namespace game {

CardExterdata::CardExterdata(const JsonNode& _count, std::string _data) : data(std::move(_data)) {
    if (!_count.IsArray()) return;
    // An element that is not an integer becomes 0 instead of being skipped, so the others keep
    // their positions.
    for (size_t i = 0; i < _count.Count(); ++i) count.push_back(ExtensionMethods::ParseInt(_count[i].Text()).value_or(0));
}

int32_t CardExterdata::Count() const { return count.empty() ? 0 : ExtensionMethods::Pick(count); }

engine::Json CardExterdata::ToStored() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("data", StoredForm<std::string>::Write(data));
    o.Set("count", StoredForm<std::vector<int32_t>>::Write(count));
    return o;
}

void CardExterdata::FromStored(const JsonNode& js) {
    // The keys must match those ToStored writes.
    StoredForm<std::string>::Read(js["data"], data);
    StoredForm<std::vector<int32_t>>::Read(js["count"], count);
}

}  // namespace game
