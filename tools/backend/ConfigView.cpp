/*
 * Resolves configuration keys for one player by trying prefixed names before the plain one.
 * Prefixes builds the candidates from the call's body; Get takes the first key present, and the
 * typed readers build on it. IntList differs: it can join several lists. Results are references
 * into the loaded configuration, which must outlive the view and its answers.
 */
#include "ConfigView.h"

#include <algorithm>

#include "RemoteConfigFile.h"

namespace standin {

ConfigView::ConfigView(const RemoteConfigFile& config, const Json& body) : config_(config), body_(&body) {}

ConfigView::ConfigView(const RemoteConfigFile& config) : config_(config) {}

// For test "shop" in group "B" and segment "vip", the result is "shop_B_", "vip_", so "gem1" is
// tried as "shop_B_gem1", "vip_gem1", "gem1". A test without a group uses "notset". A/B prefixes
// must come first, because IntList counts on it.
std::vector<std::string> ConfigView::Prefixes(bool abOnly) const {
    std::vector<std::string> out;
    if (!body_) return out;
    for (const Json& test : Arr(*body_, "ABTest")) {
        std::string name = Str(test, "testName"), group = Str(test, "myTestGroup", "notset");
        if (!name.empty()) out.push_back(name + "_" + group + "_");
    }
    if (abOnly) return out;
    for (const Json& segment : Arr(*body_, "Segment"))
        if (segment.is_string() && !segment.get<std::string>().empty()) out.push_back(segment.get<std::string>() + "_");
    return out;
}

const Json& ConfigView::Get(std::string_view key) const {
    const Json& root = config_.Root();
    for (const std::string& prefix : Prefixes(false)) {
        auto it = root.find(prefix + std::string(key));
        if (it != root.end()) return *it;
    }
    return Member(root, key);
}

int64_t ConfigView::Int(std::string_view key, int64_t fallback) const {
    const Json& v = Get(key);
    return v.is_null() ? fallback : ToInt(v, fallback);
}

// With [1,2] under a segment key and [3] under the plain key the result is [1,2,3]. If an A/B key
// holds [9], the result is [9] alone.
std::vector<int64_t> ConfigView::IntList(std::string_view key) const {
    const Json& root = config_.Root();
    auto append = [](std::vector<int64_t>& out, const Json& array) {
        if (!array.is_array()) return;
        for (const Json& v : array) out.push_back(ToInt(v));
    };
    std::vector<int64_t> out;
    for (const std::string& prefix : Prefixes(true)) {
        auto it = root.find(prefix + std::string(key));
        if (it != root.end()) {
            append(out, *it);
            return out;
        }
    }
    std::vector<std::string> all = Prefixes(false);
    size_t abCount = Prefixes(true).size();
    // The full list starts with the A/B prefixes, already tried above, so skipping that many
    // leaves the segments.
    for (size_t i = abCount; i < all.size(); ++i) {
        auto it = root.find(all[i] + std::string(key));
        if (it != root.end()) append(out, *it);
    }
    append(out, Member(root, key));
    return out;
}

const Json& ConfigView::ShopEntry(std::string_view sku) const { return Get(sku); }

const Json& ConfigView::RemoteOfferTile(std::string_view sku) const {
    static const Json null;
    // The length is checked before sku[5] is read. "OfferSilver" passes here but is refused below,
    // as 'S' is no digit.
    if (sku.substr(0, 5) != "Offer" || sku.size() < 6) return null;
    int n = sku[5] - '0';
    const Json& list = Get("RemoteOffer");
    if (!list.is_array() || list.empty() || n < 1 || n > 9) return null;
    // With two entries, "Offer3" gives index min(2, 1) = 1, the last one.
    size_t index = std::min<size_t>(static_cast<size_t>(n - 1), list.size() - 1);
    return list[index];
}

// For [10,20,30], position 2 gives 20, position 0 gives 10 and position 7 gives 30.
int64_t ConfigView::PickIndex(const std::vector<int64_t>& list, int64_t position, int64_t fallback) {
    if (list.empty()) return fallback;
    int64_t i = std::clamp<int64_t>(position - 1, 0, static_cast<int64_t>(list.size()) - 1);
    return list[static_cast<size_t>(i)];
}

}  // namespace standin
