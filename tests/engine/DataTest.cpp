/*
 * Checks the ways data is read, written and kept: records as JSON and as binary, times, UTF-8
 * text, and preferences on disk. The record tests share one small nested type and send it through
 * both formats. The preference tests open the same file again and again, since a new object sees
 * only what an earlier one has written.
 */
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/TempFolder.h"

namespace rz {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Sample {
    struct Row {
        int count = 3;
        float share = 0;
        RZ_FIELDS(count, share)
    };
    std::string name;
    std::vector<Row> rows;
    RZ_FIELDS(name, rows)
};

TEST(Json, ARecordKeepsItsOrderAndItsDefaults) {
    // The unknown key is dropped, the missing count takes its default of 3, and the output follows
    // the order of the fields, not that of the input.
    const auto sample = tryFromJson<Sample>(R"({"extra": 1, "rows": [{"share": 0.1}], "name": "Déwi"})");
    EXPECT_EQ(toJson(sample.value()).dump({.asciiOnly = true}),
              R"({"name":"D\u00e9wi","rows":[{"count":3,"share":0.1}]})");
}

TEST(Json, WhatDoesNotFitIsRefusedWithItsPlace) {
    // The count is above the largest int, 2147483647, and the share above the largest float, about
    // 3.4e38. The long run of brackets must be refused without using up the stack.
    for (const std::string& text : {std::string(), std::string("null"), std::string("[]"),
                                    std::string(R"({"name": 1})"), std::string(R"({"rows": [{"count": 3000000000}]})"),
                                    std::string(R"({"rows": [{"share": 1e300}]})"), std::string(100000, '[')})
        EXPECT_FALSE(tryFromJson<Sample>(text)) << text.substr(0, 40);
    EXPECT_THAT([] { fromJson<Sample>(Json::parse(R"({"rows": [{}, {"cuont": 1}]})"), UnknownKeys::Refuse); },
                ThrowsMessage<std::runtime_error>(HasSubstr("rows: 1: unknown key \"cuont\"")));
}

TEST(Binary, DataThatIsCutAnywhereThrows) {
    const Bytes whole = toBinary(Sample{"Dewi", {{1, 2}, {3, 4}}});
    EXPECT_EQ(fromBinary<Sample>(whole).rows.at(1).count, 3);
    // Every shorter length is tried, from nothing to one byte less than the whole.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(fromBinary<Sample>(whole.substr(0, length)), std::runtime_error);
}

TEST(DateTime, OnlyExactAndExistingTimesParse) {
    constexpr std::string_view pattern = "dd-MM-yyyy HH:mm:ss";
    EXPECT_EQ(DateTime::parse("29-02-2024 23:59:59", pattern)->plusSeconds(1).format(isoDateTime),
              "2024-03-01T00:00:00");
    // In turn: no leap year, hour 24, missing leading zeros, wrong separators, a sign in place of
    // a digit, and no text.
    for (const char* text : {"29-02-2026 00:00:00", "01-01-2026 24:00:00", "1-1-2026 00:00:00", "01/01/2026 00:00:00",
                             "+1-01-2026 00:00:00", ""})
        EXPECT_FALSE(DateTime::parse(text, pattern)) << text;
    EXPECT_EQ(DateTime{}.plusDays(-1), DateTime{});
}

TEST(Text, Utf8SurvivesAndBrokenBytesAreMarked) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé漢🦄")), "aé漢🦄");
    // The first two bytes of a three-byte character become one mark, and so does the stray
    // continuation byte. The literal is split because b would otherwise be read as another hex
    // digit.
    EXPECT_EQ(decodeUtf8("a\xe6\xbc"
                         "b\x80"),
              U"a\ufffdb\ufffd");
}

TEST(Prefs, ValuesLastAndADamagedFileIsSetAside) {
    const TempFolder folder;
    // The temporary ends with the statement, and the value must be on the disk by then.
    Prefs(folder / "prefs.json").setFloat("volume", 0.3f);
    EXPECT_EQ(Prefs(folder / "prefs.json").getFloat("volume"), 0.3f);
    EXPECT_EQ(Prefs(folder / "prefs.json").getText("volume", "another type"), "another type");

    replaceFile(folder / "prefs.json", "{\"volume\": 0.");
    EXPECT_FALSE(Prefs(folder / "prefs.json").has("volume"));
    EXPECT_EQ(readFile(folder / "prefs.json.unreadable"), "{\"volume\": 0.");
}

TEST(Prefs, AChangeThatCouldNotBeWrittenIsWrittenLater) {
    const TempFolder folder;
    const auto stored = [&] { return Prefs(folder / "prefs.json").getInt("register"); };
    // The fault makes the write fail, so the change has to stay pending in prefs.
    const auto failedFlush = [](Prefs& prefs) {
        injectFileFault = [] { return true; };
        prefs.flush();
        injectFileFault = nullptr;
    };
    // An optional lets the test choose the moment at which the destructor makes its last flush.
    auto prefs = std::make_optional<Prefs>(folder / "prefs.json");
    prefs->setInt("register", 1);
    failedFlush(*prefs);
    EXPECT_EQ(stored(), 0);
    // A flush made sooner would fall within the pause that follows a failure.
    std::this_thread::sleep_for(Prefs::retryAfter);
    prefs->flush();
    EXPECT_EQ(stored(), 1);

    // The last flush of a run does not wait for the pause after a failure.
    prefs->setInt("register", 2);
    failedFlush(*prefs);
    prefs.reset();
    EXPECT_EQ(stored(), 2);
}

}  // namespace
}  // namespace rz
