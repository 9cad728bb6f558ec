// The JSON tree: number source text, member order, absent reads, malformed and deep input, UTF-8,
// escapes and printing.
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Json;

TEST(Json, KeepsNumberSourceText) {
    auto j = Json::Parse(R"({"a":0.1,"b":2.5,"c":7,"d":-0,"e":1e3,"f":12345678901234567890123})");
    ASSERT_TRUE(j);
    EXPECT_EQ((*j)["a"].Text(), "0.1");
    EXPECT_EQ((*j)["b"].Text(), "2.5");
    EXPECT_FALSE((*j)["b"].IsIntegerNumber());
    EXPECT_TRUE((*j)["c"].IsIntegerNumber());
    EXPECT_EQ((*j)["c"].AsInt64(), 7);
    EXPECT_EQ((*j)["e"].Text(), "1e3");
    EXPECT_EQ((*j)["f"].Text(), "12345678901234567890123");
    // The number has 23 digits and a 64-bit integer holds at most 19, so the conversion yields no
    // value while the source text stays complete.
    EXPECT_FALSE((*j)["f"].AsInt64().has_value());
    // Numbers are written back as they were read, 1e3 included; the exception is -0, which comes
    // out as 0.
    EXPECT_EQ(j->Dump(), R"({"a":0.1,"b":2.5,"c":7,"d":0,"e":1e3,"f":12345678901234567890123})");
}

TEST(Json, ObjectsKeepInsertionOrderAndSetKeepsPlace) {
    Json body;
    // A fresh Json is null and turns into an object when it is first indexed with a key for
    // writing.
    body["zeta"] = 1;
    body["alpha"] = "x";
    body.Set("api_token", "t");
    // Setting an existing key replaces the value where it stands, so zeta stays in front of the
    // members added after it.
    body.Set("zeta", 2);
    EXPECT_EQ(body.Dump(), R"({"zeta":2,"alpha":"x","api_token":"t"})");
    EXPECT_TRUE(body.erase("alpha"));
    EXPECT_FALSE(body.erase("alpha"));
    EXPECT_EQ(body.keys().size(), 2u);
}

// A read that finds nothing gives a null value and does not fail, so reads can be chained. This
// covers a missing key, an index past the end, and a key asked of a string or an array.
TEST(Json, AbsentAndWrongTypeReadsAreNull) {
    auto j = Json::Parse(R"({"arr":[1,2],"s":"hi"})");
    ASSERT_TRUE(j);
    EXPECT_TRUE((*j)["missing"].IsNull());
    EXPECT_TRUE((*j)["arr"][5].IsNull());
    EXPECT_TRUE((*j)["s"]["x"].IsNull());
    EXPECT_TRUE((*j)["arr"]["x"].IsNull());
    EXPECT_EQ((*j)["s"].AsDouble(), 0.0);
}

TEST(Json, MalformedInputReportsError) {
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"unterminated"}) {
        std::string err;
        EXPECT_FALSE(Json::Parse(bad, &err)) << bad;
        EXPECT_FALSE(err.empty()) << bad;
    }
}

TEST(Json, ANulByteAnywhereIsAnError) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes: "{}\0"s is three characters long, while a plain literal
    // would end at the first zero and pass as valid JSON.
    for (const std::string& bad : {"{}\0"s, "{}\0garbage"s, "[1]\0 [2]"s, "\"a\"\0"s, "1\0"s, "{\"a\":\"b\0c\"}"s,
                                   "\0{}"s, "{\"a\":1\0}"s}) {
        std::string err;
        // Prints the size because the text itself contains zero bytes.
        EXPECT_FALSE(Json::Parse(bad, &err)) << bad.size();
        EXPECT_NE(err.find("NUL"), std::string::npos) << err;
    }
    // White space may follow the document, but nothing else may.
    EXPECT_TRUE(Json::Parse("{} \n"));
    EXPECT_FALSE(Json::Parse("{} x"));
}

// Members "k0": 0, "k1": 1, ... in that order.
std::string ObjectOfMembers(size_t n) {
    std::string text = "{";
    for (size_t i = 0; i < n; ++i) {
        if (i) text += ',';
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i);
    }
    return text + "}";
}

TEST(Json, LargeObjectsKeepOrderAndFindEveryMember) {
    // Every member is looked up by name. With 100000 members, a scan from the front for each
    // lookup would need about five billion comparisons.
    for (size_t n : {size_t{4000}, size_t{100000}}) {
        const std::string text = ObjectOfMembers(n);
        auto j = Json::Parse(text);
        ASSERT_TRUE(j) << n;
        ASSERT_EQ(j->size(), n);
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(j->keys()[i], "k" + std::to_string(i));
            ASSERT_EQ((*j)["k" + std::to_string(i)].AsInt64(), static_cast<long long>(i));
        }
        EXPECT_FALSE(j->contains("k" + std::to_string(n)));
        // Each key begins with "k", so a lookup that matched prefixes would wrongly succeed here.
        EXPECT_FALSE(j->contains("k"));
        EXPECT_EQ(j->Dump(), text);
    }
}

TEST(Json, DuplicateKeysKeepTheFirstPlaceAndTheLastValue) {
    for (size_t n : {size_t{3}, size_t{1000}}) {
        std::string text = ObjectOfMembers(n);
        // Goes in just before the closing brace. For n = 3 the text ends in
        // "k2":2,"k1":"again","k0":"last"}, and the object still has three members, with k0 first.
        text.insert(text.size() - 1, R"(,"k1":"again","k0":"last")");
        auto j = Json::Parse(text);
        ASSERT_TRUE(j) << n;
        EXPECT_EQ(j->size(), n);
        EXPECT_EQ(j->keys()[0], "k0");
        EXPECT_EQ((*j)["k0"].Text(), "last");
        EXPECT_EQ(j->values()[1].Text(), "again");
    }
}

TEST(Json, EditsOfALargeObjectKeepLookupsRight) {
    Json obj;
    for (int i = 0; i < 1000; ++i) obj.Set("m" + std::to_string(i), i);
    // Removes 334 of the 1000 members from all over the object, so the positions of almost all the
    // others shift and a lookup that kept the old positions would return the wrong value.
    for (int i = 0; i < 1000; i += 3) ASSERT_TRUE(obj.erase("m" + std::to_string(i)));
    obj.Set("m0", "back");  // appended at the end
    obj.Set("m1", "kept");  // keeps its place
    Json copy = obj;
    // Changes the copy only; the lookups below show that neither object finds its members through
    // the other.
    copy.Set("only-in-copy", true);
    for (int i = 1; i < 1000; ++i) {
        const std::string key = "m" + std::to_string(i);
        if (i % 3 == 0) {
            EXPECT_FALSE(obj.contains(key)) << key;
        } else if (i > 1) {
            ASSERT_EQ(obj[key].AsInt64(), i) << key;
            ASSERT_EQ(copy[key].AsInt64(), i) << key;
        }
    }
    EXPECT_EQ(obj.keys().front(), "m1");
    EXPECT_EQ(obj["m1"].Text(), "kept");
    EXPECT_EQ(obj.keys().back(), "m0");
    EXPECT_EQ(obj["m0"].Text(), "back");
    EXPECT_FALSE(obj.contains("only-in-copy"));
    EXPECT_TRUE(copy.contains("only-in-copy"));
    // Shrinking below the indexed size and growing again.
    for (int i = 1; i < 1000; ++i) obj.erase("m" + std::to_string(i));
    // Keys that are multiples of three were already gone, and erasing them again does nothing, so
    // m0 is the one member left.
    EXPECT_EQ(obj.size(), 1u);
    EXPECT_EQ(obj["m0"].Text(), "back");
    for (int i = 0; i < 40; ++i) obj["n" + std::to_string(i)] = i;
    for (int i = 0; i < 40; ++i) EXPECT_EQ(obj["n" + std::to_string(i)].AsInt64(), i);
}

TEST(Json, VeryDeepNestingIsRefusedAndModestNestingReads) {
    std::string err;
    // The brackets balance, so depth is the only thing wrong. A parser that recursed once per
    // level without a limit could run out of stack here.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(Json::Parse(deep, &err));
    EXPECT_NE(err.find("nested"), std::string::npos) << err;
    const std::string modest = std::string(100, '[') + "1" + std::string(100, ']');
    auto j = Json::Parse(modest);
    ASSERT_TRUE(j);
    const Json* inner = &*j;
    // Each step enters one array, so 100 steps lead from the outermost bracket to the number.
    for (int i = 0; i < 100; ++i) inner = &(*inner)[0];
    EXPECT_EQ(inner->Text(), "1");
}

TEST(Json, BrokenUtf8IsWrittenAsReplacementSoTheDocumentStaysReadable) {
    struct Case {
        std::string in, back;
    };
    // The UTF-8 form of U+FFFD, the replacement character.
    const std::string fffd = "\xEF\xBF\xBD";
    // In the broken cases each bad byte becomes one replacement: the overlong form C0 AF gives two
    // and the encoded surrogate ED A0 80 gives three. Valid two-byte and four-byte characters pass
    // unchanged.
    for (const Case& c : std::vector<Case>{{"ok \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "ok \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"},
                                           {"cut \xD8", "cut " + fffd},
                                           {"\xFF\xFEx", fffd + fffd + "x"},
                                           {"over \xC0\xAF", "over " + fffd + fffd},
                                           {"sur \xED\xA0\x80", "sur " + fffd + fffd + fffd},
                                           {"emoji \xF0\x9F\x98\x80", "emoji \xF0\x9F\x98\x80"}}) {
        Json doc = Json::MakeObject();
        doc.Set("name", c.in).Set("other", 1);
        std::string err;
        auto back = Json::Parse(doc.Dump(), &err);
        ASSERT_TRUE(back) << err;
        EXPECT_EQ((*back)["name"].Text(), c.back);
        EXPECT_EQ((*back)["other"].AsInt64(), 1);
    }
}

TEST(Json, EscapesAndUnicodeRoundTrip) {
    Json j;
    // Mixes characters that JSON requires to be escaped, namely the quote, the backslash, the
    // newline and the control character 01, with letters outside ASCII.
    j["name"] = "a\"b\\c\n\x01 سلام";
    auto back = Json::Parse(j.Dump());
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["name"].Text(), "a\"b\\c\n\x01 سلام");
    EXPECT_EQ(j, *back);
}

TEST(Json, DoublesWriteShortestWithFraction) {
    // The fraction is kept so that the value still reads as a double and not as the integer 5.
    EXPECT_EQ(Json(5.0).Dump(), "5.0");
    EXPECT_EQ(Json(0.1).Dump(), "0.1");
    // Widened to double, 0.1f is 0.10000000149011612, so the shortest text has to be found at
    // float precision.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    // JSON has no way to write infinity, so it becomes null.
    EXPECT_TRUE(Json(1.0 / 0.0).IsNull());
    // A number needs a digit after its point, so this text is refused. The trailing zero of -1.50
    // below is valid and is kept.
    EXPECT_TRUE(Json::FromNumberText("1.").IsNull());
    EXPECT_EQ(Json::FromNumberText("-1.50").Text(), "-1.50");
}

TEST(Json, PrettyPrint) {
    Json j;
    j["a"] = Json::MakeArray({1, 2});
    EXPECT_EQ(j.Dump(2), "{\n  \"a\": [\n    1,\n    2\n  ]\n}");
    // An empty object stays on one line even when indentation is asked for.
    EXPECT_EQ(Json::MakeObject().Dump(2), "{}");
}
