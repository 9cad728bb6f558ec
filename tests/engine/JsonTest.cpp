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
    EXPECT_FALSE((*j)["f"].AsInt64().has_value());
    EXPECT_EQ(j->Dump(), R"({"a":0.1,"b":2.5,"c":7,"d":0,"e":1e3,"f":12345678901234567890123})");
}

TEST(Json, ObjectsKeepInsertionOrderAndSetKeepsPlace) {
    Json body;
    body["zeta"] = 1;
    body["alpha"] = "x";
    body.Set("api_token", "t");
    body.Set("zeta", 2);
    EXPECT_EQ(body.Dump(), R"({"zeta":2,"alpha":"x","api_token":"t"})");
    EXPECT_TRUE(body.erase("alpha"));
    EXPECT_FALSE(body.erase("alpha"));
    EXPECT_EQ(body.keys().size(), 2u);
}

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

TEST(Json, VeryDeepNestingIsRefusedAndModestNestingReads) {
    std::string err;
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(Json::Parse(deep, &err));
    EXPECT_NE(err.find("nested"), std::string::npos) << err;
    const std::string modest = std::string(100, '[') + "1" + std::string(100, ']');
    auto j = Json::Parse(modest);
    ASSERT_TRUE(j);
    const Json* inner = &*j;
    for (int i = 0; i < 100; ++i) inner = &(*inner)[0];
    EXPECT_EQ(inner->Text(), "1");
}

TEST(Json, BrokenUtf8IsWrittenAsReplacementSoTheDocumentStaysReadable) {
    struct Case {
        std::string in, back;
    };
    const std::string fffd = "\xEF\xBF\xBD";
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
    j["name"] = "a\"b\\c\n\x01 سلام";
    auto back = Json::Parse(j.Dump());
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["name"].Text(), "a\"b\\c\n\x01 سلام");
    EXPECT_EQ(j, *back);
}

TEST(Json, DoublesWriteShortestWithFraction) {
    EXPECT_EQ(Json(5.0).Dump(), "5.0");
    EXPECT_EQ(Json(0.1).Dump(), "0.1");
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_TRUE(Json(1.0 / 0.0).IsNull());
    EXPECT_TRUE(Json::FromNumberText("1.").IsNull());
    EXPECT_EQ(Json::FromNumberText("-1.50").Text(), "-1.50");
}

TEST(Json, PrettyPrint) {
    Json j;
    j["a"] = Json::MakeArray({1, 2});
    EXPECT_EQ(j.Dump(2), "{\n  \"a\": [\n    1,\n    2\n  ]\n}");
    EXPECT_EQ(Json::MakeObject().Dump(2), "{}");
}
