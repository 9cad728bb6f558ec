#pragma once
// The configuration as one player sees it: a key is looked up as the client does, first with the
// prefix of each of the player's A/B-test groups ("test_group_key"), then of each of the player's
// segments ("segment_key"), then plain; the player's groups and segments are the "ABTest" and
// "Segment" arrays every public call carries.
#include <string>
#include <string_view>
#include <vector>

#include "JsonRead.h"

namespace standin {

class RemoteConfigFile;

class ConfigView {
public:
    // `body` is the call's body (its "ABTest" and "Segment"); it must outlive the view.
    ConfigView(const RemoteConfigFile& config, const Json& body);
    // A view with plain keys only.
    explicit ConfigView(const RemoteConfigFile& config);

    // The first present candidate's value, or null.
    const Json& Get(std::string_view key) const;
    int64_t Int(std::string_view key, int64_t fallback) const;
    // The first A/B candidate's array alone, else every segment candidate's array followed by
    // the plain key's.
    std::vector<int64_t> IntList(std::string_view key) const;

    // A shop entry: the configuration key named by the SKU ("gem1", "Legendary2").
    const Json& ShopEntry(std::string_view sku) const;
    // The entry of "RemoteOffer" for an "Offer<n>" SKU (element n - 1, clamped); null otherwise.
    const Json& RemoteOfferTile(std::string_view sku) const;

    // The entry at a 1-based position of a list, clamped to its ends; `fallback` for an empty list.
    static int64_t PickIndex(const std::vector<int64_t>& list, int64_t position, int64_t fallback = 0);

private:
    std::vector<std::string> Prefixes(bool abOnly) const;
    const RemoteConfigFile& config_;
    const Json* body_ = nullptr;
};

}  // namespace standin
