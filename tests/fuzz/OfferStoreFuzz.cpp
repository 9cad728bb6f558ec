// The shop's stored offers on any document: the remote offers kept across a restart
// ("LocalOffers", the object serializer's form) read without a fault and write a form that reads
// back to the same offers; a catalogue element reads with its defaults and gives a discount; the
// day's stored card offers read and write back to the same tiles.
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "data/CollectionParametr.h"
#include "data/JsonNode.h"
#include "data/StoredForm.h"
#include "engine/Json.h"
#include "shop/BaseOfferDailyContent.h"
#include "shop/OfferData.h"

using namespace game;

namespace {

void CheckSameOffers(const CollectionParametr<OfferData>& a, const CollectionParametr<OfferData>& b) {
    FUZZ_CHECK(a.valueCollection.size() == b.valueCollection.size());
    for (size_t i = 0; i < a.valueCollection.size(); ++i) {
        const OfferData& x = a.valueCollection[i];
        const OfferData& y = b.valueCollection[i];
        FUZZ_CHECK(x.Id == y.Id && x.Name == y.Name && x.Price == y.Price && x.IsActive == y.IsActive);
        FUZZ_CHECK(x.Currency == y.Currency && x.LengthUnix == y.LengthUnix && x.EndUnix == y.EndUnix);
        FUZZ_CHECK(x.Buyed == y.Buyed && x.IgnoreCollection == y.IgnoreCollection);
    }
}

void CheckSameTiles(const std::vector<BaseOfferDailyContent>& a, const std::vector<BaseOfferDailyContent>& b) {
    FUZZ_CHECK(a.size() == b.size());
    for (size_t i = 0; i < a.size(); ++i)
        FUZZ_CHECK(a[i].Count == b[i].Count && a[i].Price == b[i].Price && a[i].Currency == b[i].Currency &&
                   a[i].Unit == b[i].Unit && a[i].IsBuy == b[i].IsBuy);
}

}  // namespace

MD_FUZZ_TARGET(OfferStore) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    const std::string text(fuzz::Text(data, size));

    CollectionParametr<OfferData> stored;
    if (FromStoredText(text, stored)) {
        CollectionParametr<OfferData> again;
        FUZZ_CHECK(FromStoredText(ToStoredText(stored), again));
        CheckSameOffers(stored, again);
    }

    const std::optional<engine::Json> parsed = engine::Json::Parse(text);
    if (!parsed) return 0;
    const JsonNode doc(*parsed);

    const OfferData element(doc);
    (void)element.Discount();

    const CollectionParametr<BaseOfferDailyContent> tiles(doc["data"]);
    engine::Json written = engine::Json::MakeArray();
    for (const BaseOfferDailyContent& tile : tiles.valueCollection) written.push_back(tile.ToJson());
    engine::Json wrapped = engine::Json::MakeObject();
    wrapped.Set("valueCollection", std::move(written));
    const CollectionParametr<BaseOfferDailyContent> back{JsonNode(wrapped)};
    CheckSameTiles(tiles.valueCollection, back.valueCollection);
    return 0;
}
