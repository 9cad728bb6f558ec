#include "shop/CardExterdata.h"

#include "data/ExtensionMethods.h"

namespace game {

CardExterdata::CardExterdata(const JsonNode& _count, std::string _data) : data(std::move(_data)) {
    if (!_count.IsArray()) return;
    for (size_t i = 0; i < _count.Count(); ++i) count.push_back(ExtensionMethods::ParseInt(_count[i].Text()).value_or(0));
}

int32_t CardExterdata::Count() const { return count.empty() ? 0 : ExtensionMethods::Pick(count); }

}  // namespace game
