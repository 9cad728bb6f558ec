// The claimed-prize ledger and the refused-request limiter on any document: the ledger reads its
// stored form and its server array without a fault, and what it holds writes to a stored form that
// reads back to the same pairs; the limiter compares bodies as a sameness should (each body is its
// own match whatever the keys the request road adds, both ways round) and stops at its limit.
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "backend/RequestHandeler.h"
#include "backend/TakedPrizeController.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

using namespace game;

namespace {

void CheckSamePairs(const TakedPrizeController& a, const TakedPrizeController& b) {
    FUZZ_CHECK(a.ValueCollection.GetCount() == b.ValueCollection.GetCount());
    for (const auto& pair : a.ValueCollection.Pairs()) FUZZ_CHECK(b.IsTaked(pair.GetKey(), pair.GetData()));
}

}  // namespace

MD_FUZZ_TARGET(StoredForms) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    const std::optional<engine::Json> parsed = engine::Json::Parse(fuzz::Text(data, size));
    if (!parsed) return 0;
    const engine::Json& doc = *parsed;

    TakedPrizeController stored;
    stored.FromStored(JsonNode(doc));
    TakedPrizeController fromStored;
    fromStored.FromStored(JsonNode(stored.ToStored()));
    CheckSamePairs(stored, fromStored);

    TakedPrizeController served{JsonNode(doc)};
    for (const auto& pair : served.ValueCollection.Pairs()) FUZZ_CHECK(served.IsTaked(pair.GetKey(), pair.GetData()));
    TakedPrizeController viaInterface;
    viaInterface.Serialize(JsonNode(served.Deserialize()));
    CheckSamePairs(served, viaInterface);
    served.Take(7, 2);
    FUZZ_CHECK(served.IsTaked(7, 2) && !served.CanTake(7, 2));

    RequestHandeler limiter;
    RequestHandeler::ShowMessage = [](const std::string&, const std::string&) {};
    FUZZ_CHECK(RequestHandeler::SameContent(doc, doc));
    engine::Json sent = doc;
    if (sent.IsObject()) sent.Set("api_token", "token-of-this-run").Set("Segment", engine::Json::MakeArray());
    FUZZ_CHECK(limiter.CanRequest(sent));
    int shown = 0;
    limiter.AddBadRequest([&] { ++shown; }, sent);
    FUZZ_CHECK(!limiter.CanRequest(doc));
    FUZZ_CHECK(shown == 1);
    const engine::Json own = RequestHandeler::CallerKeys(sent);
    FUZZ_CHECK(RequestHandeler::SameContent(own, RequestHandeler::CallerKeys(own)));
    if (doc.IsObject())
        for (const engine::Json& member : doc.values()) {
            FUZZ_CHECK(RequestHandeler::SameContent(member, doc) == RequestHandeler::SameContent(doc, member));
            limiter.AddBadRequest(nullptr, member);
        }
    if (limiter.saveRequestCollection.size() >= static_cast<size_t>(limiter.countLimit))
        FUZZ_CHECK(!limiter.CanRequest(engine::Json::MakeObject()));
    return 0;
}
