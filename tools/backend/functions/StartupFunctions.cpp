// Start-up: the configuration, the profile with the server time and season, the display name,
// A/B-test groups, segments, the attribution ids and the analytics event log.
#include "../AuthoredData.h"
#include "../StateFile.h"
#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

// The number of characters of a UTF-8 text; -1 when it holds a control character or is not UTF-8.
int64_t Characters(const std::string& text) {
    int64_t count = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes, and 0xE2
        // >> 4 is 14, so three. A stray continuation byte such as 0x80 matches no case and gets 0.
        size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The bounds test must come before the inner loop, which reads text[i + k] up to the full
        // length.
        if (length == 0 || i + length > text.size() || (length == 1 && (c < 0x20 || c == 0x7f))) return -1;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return -1;
        i += length;
        ++count;
    }
    return count;
}

// Counts from zero: 0 is "A", 25 is "Z", 26 is "G27". The digits keep the later names apart from
// the plain letter "G".
std::string GroupName(int64_t n) {
    if (n < 26) return std::string(1, static_cast<char>('A' + n));
    return "G" + std::to_string(n + 1);
}

Reply GetRemoteConfig(Backend& backend, Call&) { return Reply{200, backend.config().Text(), "application/json"}; }

Reply GetUserProfile(Backend& backend, Call& call) {
    Player me = call.me();
    Json& profile = me.profile();
    Json& meta = profile["meta"];
    meta["login"] = Int(meta, "login") + 1;
    // Milliseconds as a string, while call.now is in seconds: 1700000000 is stored as
    // "1700000000000".
    meta["lastLogin"] = std::to_string(call.now * 1000);
    if (!Str(call.body, "notifId").empty()) profile["notifId"] = Str(call.body, "notifId");
    Json season = rules::SeasonForClient(me, backend.store(), call.config, call.now);
    call.changed = true;
    // The profile is a reference, so the reply already carries the new login count. now_second is
    // the time since the day began: with now 1700000000 and a day key of 19675 it is 1700000000 -
    // 1699920000 = 80000. A null season goes out as an empty string.
    return Reply::Of({{"timedata", {{"now_unix", call.now}, {"now_second", call.now - rules::DayKey(call.now) * 86400}}},
                      {"profile", profile},
                      {"KZD_KillLeaderBoard", Int(me.server(), "kills")},
                      {"amatureTotalsPoint", rules::Cups(me)},
                      {"seasion", season.is_null() ? Json("") : season}});
}

Reply SetNam(Backend& backend, Call& call) {
    std::string name = Str(call.body, "nam");
    int64_t length = Characters(name);
    // Characters gives -1 for malformed text, which falls under the lower limit and so gets the
    // same answer as a name that is too short.
    if (length < 3 || length > 16 || authored::IsReservedName(name)) return Reply::Word("notTy");
    int64_t index = 0;
    // A name that others hold is still accepted; index only reports how many others have exactly
    // the same bytes. The caller is skipped, so sending one's own name again does not count.
    for (Player other : backend.store().Players())
        if (other.id != call.me().id && Str(other.profile(), "nam") == name) ++index;
    call.me().profile()["nam"] = name;
    call.changed = true;
    return Reply::Of({{"index", index}});
}

Reply SetABTestGroup(Backend& backend, Call& call) {
    std::string test = Str(call.body, "testName");
    int64_t groups = Int(call.body, "groupCount"), max = Int(call.body, "max");
    if (test.empty()) return BadBody("no testName");
    if (groups < 1) return BadBody("groupCount must be at least 1");
    Json& mine = call.me().server()["abTests"];
    if (!mine.is_object()) mine = Json::object();
    // Looked up before the max test, so a player keeps the first group even when the test has
    // filled up or groupCount has changed since.
    if (mine.contains(test)) return Reply::Of({{"testGroup", Str(mine, test)}});
    Json& tally = backend.store().Root()["abTests"][test];
    int64_t joined = Int(tally, "joined");
    // max limits the players of the whole test, not of one group.
    if (joined >= max) return Reply::Word("full");
    // Players are dealt out in turn, using the tally before it is raised: with three groups the
    // first four get A, B, C, A.
    std::string group = GroupName(joined % groups);
    tally["joined"] = joined + 1;
    mine[test] = group;
    call.changed = true;
    return Reply::Of({{"testGroup", group}});
}

Reply UpdateSegDb(Backend&, Call& call) {
    // The new list replaces the stored one whole, and entries that are not strings are dropped:
    // ["a", 3, "b"] is kept as ["a", "b"].
    Json segments = Json::array();
    for (const Json& s : Arr(call.body, "all_seg"))
        if (s.is_string()) segments.push_back(s);
    call.me().server()["segments"] = segments;
    call.changed = true;
    return Reply::Ok();
}

Reply SetAcquisitionChanell(Backend&, Call& call) {
    // An empty value leaves the stored one alone. The two ids live apart: this one in the server
    // part, metrixUserId in the profile that GetUserProfile sends back.
    if (!Str(call.body, "acquisitionAd").empty()) call.me().server()["acquisitionAd"] = Str(call.body, "acquisitionAd");
    if (!Str(call.body, "metrixUserId").empty()) call.me().profile()["metrixUserId"] = Str(call.body, "metrixUserId");
    call.changed = true;
    return Reply::Ok();
}

// One line per event; the device id only as its digest.
Reply SendAnalyticEvent(Backend& backend, Call& call) {
    const std::string& path = backend.options().eventsPath;
    if (path.empty()) return Reply::Ok();
    // Works on a copy, because the digest below still needs the id from call.body after it is
    // erased here.
    Json event = call.body;
    event.erase("imei");
    if (!Str(call.body, "imei").empty()) event["imeiDigest"] = backend.store().DeviceDigest(Str(call.body, "imei"));
    // Set last, so a field of the same name sent by the client is overwritten.
    event["receivedUnix"] = call.now;
    std::string error;
    // dump() without an indent escapes line breaks inside strings, which keeps each event on one
    // line.
    if (!StateFile::AppendLine(path, event.dump(), &error)) {
        backend.Log("analytics event not kept: " + error);
        return Reply::Error(500, "the event could not be kept");
    }
    return Reply::Ok();
}

}  // namespace

// The strings are the names requests are matched by and need not equal the C++ names, as with
// "Set_ABTestGroup", so renaming a handler must leave its string as it is.
void AddStartupFunctions(Backend& backend) {
    backend.AddFunction("getRemoteConfig", GetRemoteConfig);
    backend.AddFunction("getUserProfile", GetUserProfile);
    backend.AddFunction("SetNam", SetNam);
    backend.AddFunction("Set_ABTestGroup", SetABTestGroup);
    backend.AddFunction("Update_Seg_DB", UpdateSegDb);
    backend.AddFunction("SetAcquisitionChanell", SetAcquisitionChanell);
    backend.AddFixedPath("SendAnalyticEvent", SendAnalyticEvent);
}

}  // namespace standin::functions
