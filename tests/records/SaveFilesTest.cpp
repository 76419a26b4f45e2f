/*
 * Puts save files together byte by byte and holds the encoder, the decoder and the file functions
 * against them. The small helpers at the top each write one kind of record, and `stream` wraps
 * them between header and end mark. The tests go from exact output, through a layout the encoder
 * does not make, to false counts, cut or changed bytes and failing file operations. Files lie
 * under `profile`, and the fault hook is global, so a test that sets it has to clear it before it
 * reads back.
 */
#include <gmock/gmock.h>

#include "engine/storage/Folders.h"
#include "engine/storage/Prefs.h"
#include "records/CastleDefaults.h"
#include "records/SaveFiles.h"
#include "records/nrbf/Decode.h"
#include "records/nrbf/Encode.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;

// Streams are put together here from the format's own numbers, with nothing borrowed from the code under test.
template <class... Numbers>
Bytes u8(Numbers... numbers) {
    // The cast keeps the low byte, which lets callers pass lengths and shifted numbers: u8(300) is
    // the one byte 44. Without it the braces would reject the narrowing.
    return {char(numbers)...};
}
template <class... Numbers>
Bytes i32(Numbers... numbers) {
    // Lowest byte first, and the fold joins the numbers in order: i32(1, 4) is 01 00 00 00 04 00
    // 00 00. An empty call does not compile, since a fold over + needs a value.
    return (u8(numbers, numbers >> 8, numbers >> 16, numbers >> 24) + ...);
}
// The length goes first, in bytes and seven bits at a time, with the top bit saying that more
// follows: 16,000 becomes 80 7d. Two length bytes are the most this writes, so a text must stay
// below 16,384 bytes.
Bytes text(const std::string& s) { return (s.size() < 128 ? u8(s.size()) : u8(s.size() | 128, s.size() >> 7)) + s; }
Bytes names(std::initializer_list<std::string> list) {
    Bytes bytes = i32(int(list.size()));
    for (const std::string& name : list) bytes += text(name);
    return bytes;
}
// Record 0 opens the stream with the root's id, a header id of -1 and version 1.0; record 11
// closes it. `root` has to match the id of a record inside.
Bytes stream(int root, const Bytes& records) { return u8(0) + i32(root, -1, 1, 0) + records + u8(11); }
Bytes textObject(int id, const std::string& s) { return u8(6) + i32(id) + text(s); }
// The id may belong to a record that comes later in the stream, as the arrays of the lists do
// here.
Bytes reference(int id) { return u8(9) + i32(id); }
const Bytes null = u8(10);
// `_items` refers to the array, `_size` says how many of its entries count. Where member types are
// given, 6, 0, 0 mean an array of texts and two primitives, and 8, 8 make those primitives 32-bit
// numbers.
const Bytes listMembers = names({"_items", "_size", "_version"});
const std::string listOfTexts =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

/// An account with only a `list_downline`, whose array is object 3.
Bytes accountWithList(int size, const Bytes& array) {
    // The list, object 2, stands inline as the root's only value. `size` goes into `_size`
    // whatever the array's own length is, so a caller can make the two disagree.
    return stream(1, u8(5) + i32(1) + text("RegisteredClass") + names({"list_downline"}) + u8(2) + i32(9) +  //
                         u8(4) + i32(2) + text(listOfTexts) + listMembers + u8(6, 0, 0, 8, 8) + reference(3) +
                         i32(size, 0) + array);
}

VrumboPlayerData racingRecord() {
    return {.carList = {"Rexo_Dino", "Kilat_Now"},
            .powerupList = {3, 13},
            .bintangDinoEra = {1, 2, 3, 0, 0},
            .totalLaps = 12,
            .dinoIsUnlock = true,
            .badgesList = {{true, 4}, {false, 1}},
            .statCar = {{"Rexo_Dino", 2, 812.5f, 3.1f, 1.3f, 1.6f}, {"Kilat_Now"}},
            .statSpesials = {{"SUPER_PAPA_rare", *DateTime::from({2026, 1, 5}), 2}},
            .lastDateClaimed = "2026-01-05",
            .newSaveGame = true};
}

using SaveFiles = EngineTest;

// Ids follow the order in which the values are met: root 1, the two texts 2 and 3, list 4, array
// 5, "ani" 6. The library gets 7, though its record has to come first. In the row of member types,
// 1 is a text, 0 a primitive and 3 a system class; the three 1s after it make each primitive a
// bool.
TEST_F(SaveFiles, TheAccountFileIsWrittenAsTheFormatSays) {
    saveAccountFile({.ParentUserName = "", .QVDownloaded = true, .ChildUserName = "Zoë", .list_downline = {"ani"}});
    EXPECT_EQ(readFile(profile / accountFileName),
              stream(1, u8(12) + i32(7) + text(std::string(nrbf::gameLibrary)) +  //
                            u8(5) + i32(1) + text("RegisteredClass") +
                            names({"ParentUserName", "AlreadyRegistered", "QVDownloaded", "PrincessDownloaded",
                                   "ChildUserName", "birthday", "gender", "upline_code", "list_downline", "provinsi"}) +
                            u8(1, 0, 0, 0, 1, 1, 1, 1, 3, 1) + u8(1, 1, 1) + text(listOfTexts) + i32(7) +  //
                            textObject(2, "") + u8(0, 1, 0) + textObject(3, "Zoë") + null + null + null + reference(4) +
                            null +  //
                            u8(4) + i32(4) + text(listOfTexts) + listMembers + u8(6, 0, 0, 8, 8) + reference(5) +
                            i32(1, 1) +  //
                            u8(17) + i32(5, 1) + textObject(6, "ani")));
    EXPECT_EQ(loadAccountFile()->ParentUserName, "");

    // An empty name and no name are different states, and each must survive the trip through the
    // file.
    saveAccountFile({});
    EXPECT_EQ(loadAccountFile()->ParentUserName, std::nullopt);
}

TEST_F(SaveFiles, TheCastleFileIsOneTextThatHoldsTheJson) {
    LumoraCastlePlayerData record = defaultCastleRecord();
    // Set only to show that loading does not bring it back: the last check expects a default
    // DateTime.
    record.LastUserLogIn = wallClock().now();
    saveCastleFile(record);
    const std::string json = toJson(record).dump();
    EXPECT_EQ(readFile(profile / castleFileName), stream(1, textObject(1, json)));
    EXPECT_EQ(toJson(*loadCastleFile()).dump(), json);
    EXPECT_EQ(loadCastleFile()->LastUserLogIn, DateTime{});
}

TEST_F(SaveFiles, TheRacingFileKeepsEverythingAndASpecialsDayToo) {
    saveRacingFile(racingRecord());
    const VrumboPlayerData loaded = *loadRacingFile();
    const std::string json = toJson(loaded).dump();
    EXPECT_EQ(json, toJson(racingRecord()).dump());
    // `waktuScan` does not appear in the JSON, so comparing the JSON texts alone would miss a lost
    // day.
    EXPECT_EQ(loaded.statSpesials.at(0).waktuScan, DateTime::from({2026, 1, 5}));
    EXPECT_THAT(json, testing::HasSubstr(R"("statSpesials":[{"SpecialName":"SUPER_PAPA_rare","jumlah":2}])"));
    EXPECT_THAT(json, testing::HasSubstr(R"("datapng":[])"));
}

TEST_F(SaveFiles, ReadsWhatAnotherWriterMakes) {
    // Belongs to an entry without member types, so the reader must know by itself that `waktuScan`
    // takes eight bytes and `jumlah` four.
    const Bytes newYear2000 = u8(0x00, 0x40, 0xe4, 0x47, 0x02, 0x22, 0xc1, 0x88);
    // The root's values follow the order of its names: badges 51, the unknown `extra`, a boxed 12,
    // list 52, one run of two nulls for `eraList` and `datapng`, list 54 and array 56. `extra` is
    // one character of two bytes; a reader that skips a single byte gets everything after it
    // wrong.
    const Bytes records =
        textObject(70, "Rexo") + u8(12) + i32(40) + text("Other") +
        // The root is not first, has its members in another order, lacks most and has one that we do not know.
        u8(5) + i32(50) + text("Game.VrumboPlayerData") +
        names({"badgesList", "extra", "totalLaps", "carList", "eraList", "datapng", "statSpesials", "bintangNowEra"}) +
        u8(4, 0, 2, 3, 3, 7, 2, 7) + text("BadgeList[]") + i32(40) + u8(3) + text(listOfTexts) + text(listOfTexts) +
        u8(2, 8) + i32(40) +  //
        reference(51) + "é" + u8(8, 8) + i32(12) + reference(52) + u8(13, 2) + reference(54) + reference(56) +
        // Badges that lie inside their array, share one description and have a run of nulls between them.
        u8(7) + i32(51) + u8(0) + i32(1, 4) + u8(4) + text("BadgeList") + i32(40) +  //
        u8(12) + i32(41) + text("Third") + u8(5) + i32(-7) + text("Store+BadgeList") +
        names({"badgeClaim", "badgeProgress"}) + u8(0, 0, 1, 8) + i32(41) + u8(1) + i32(5) +  //
        u8(13, 2) + u8(1) + i32(-8, -7) + u8(0) + i32(9) +
        // A list with spare capacity and no member types.
        u8(2) + i32(52) + text(listOfTexts) + listMembers + reference(53) + i32(2, 77) +  //
        u8(17) + i32(53, 512) + reference(70) + reference(70) + u8(14) + i32(510) +
        // An entry with no member types, in an array of objects.
        u8(1) + i32(54, 52) + u8(16) + i32(55, 1) + u8(3) + i32(57) + text("StatusSpesial") +
        names({"waktuScan", "jumlah"}) + i32(40) + newYear2000 + i32(3) + i32(1, 1) +  //
        u8(15) + i32(56, 2) + u8(8) + i32(3, 1);

    const auto record = nrbf::decode<VrumboPlayerData>(stream(50, records));
    EXPECT_EQ(record.totalLaps, 12);
    // The array has 512 places, two references and a run of 510 nulls, but `_size` is 2 and only
    // that many count.
    EXPECT_THAT(record.carList, ElementsAre("Rexo", "Rexo"));
    EXPECT_THAT(record.bintangNowEra, ElementsAre(3, 1));
    // The stream has no such member, so the default with its five entries must remain.
    EXPECT_EQ(record.bintangDinoEra.size(), 5);
    // One badge, a run of two nulls and a second badge fill the four places, which puts the second
    // one at index 3.
    ASSERT_EQ(record.badgesList.size(), 4);
    EXPECT_TRUE(record.badgesList[0].badgeClaim);
    EXPECT_EQ(record.badgesList[3].badgeProgress, 9);
    EXPECT_EQ(record.statSpesials.at(0).waktuScan, DateTime::from({2000, 1, 1}));
    EXPECT_EQ(record.statSpesials.at(0).jumlah, 3);

    // The castle's one text, under another id and after a library that nothing uses.
    EXPECT_EQ(nrbf::decode<std::string>(stream(9, u8(12) + i32(3) + text("Other") + textObject(9, "{}"))), "{}");
}

TEST_F(SaveFiles, AFileThatLiesIsSetAsideAndCountsAsMissing) {
    // The largest 32-bit count. The huge text below spells the same number in its length bytes:
    // four times seven set bits, then 7 << 28.
    constexpr int huge = 0x7fffffff;
    Bytes deep, repeated;
    // Each array's only entry is the next array, 49,999 deep, which would exhaust the stack of a
    // reader that recurses without a limit.
    for (int id = 1; id < 50'000; ++id) deep += u8(16) + i32(id, 1);
    // 5,000 references of five bytes to one text of 16,000 bytes: about 41 KB of file would unfold
    // to 80 MB.
    for (int i = 0; i < 5'000; ++i) repeated += reference(4);
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", ""},
        {"a text as the root", stream(1, textObject(1, "x"))},
        {"a foreign class", stream(1, u8(4) + i32(1) + text("NotRegisteredClass") + names({}))},
        {"a huge text", stream(1, u8(6) + i32(1) + u8(255, 255, 255, 255, 7))},
        {"a huge member count", stream(1, u8(4) + i32(1) + text("RegisteredClass") + i32(huge))},
        {"a huge run of nulls", accountWithList(0, u8(17) + i32(3, huge) + u8(14) + i32(huge))},
        {"a run past its array", accountWithList(0, u8(17) + i32(3, 1) + u8(13, 2))},
        {"a size past its array", accountWithList(2, u8(17) + i32(3, 1) + null)},
        {"a negative size", accountWithList(-1, u8(17) + i32(3, 0))},
        {"a reference to nothing", accountWithList(1, u8(17) + i32(3, 1) + reference(99))},
        {"a list inside itself", accountWithList(1, u8(17) + i32(3, 1) + reference(2))},
        {"endless nesting", stream(1, deep)},
        {"one text many times",
         accountWithList(5'000, u8(17) + i32(3, 5'000) + repeated + textObject(4, std::string(16'000, 'x')))},
    };
    // The same helper with an honest size decodes, so the cases built on it fail by their lie and
    // not by their frame.
    ASSERT_NO_THROW(nrbf::decode<RegisteredClass>(accountWithList(1, u8(17) + i32(3, 1) + null)));
    for (const auto& [what, bytes] : cases) {
        replaceFile(profile / accountFileName, bytes);
        EXPECT_FALSE(loadAccountFile()) << what;
        EXPECT_FALSE(std::filesystem::exists(profile / accountFileName)) << what;
    }
    // The second bad file still has its own bytes after eleven more were set aside, so later ones
    // do not overwrite it.
    EXPECT_EQ(readFile(profile / "Register.dat.unreadable-2"), cases[1].second);
}

// Every shorter beginning must throw, even the one that lacks just the end mark. A changed byte
// may still give a readable record, say with another letter in a name, so there a read may succeed
// or throw a runtime_error, but nothing else. The result is also dumped, because odd values must
// not break the JSON either.
TEST_F(SaveFiles, NoCutOrChangedByteDoesWorseThanFailTheRead) {
    const Bytes whole = nrbf::encode(racingRecord());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(nrbf::decode<VrumboPlayerData>(whole.substr(0, at)), std::runtime_error) << at;
        for (const char flip : {'\x01', '\xff'}) {
            Bytes changed = whole;
            changed[at] ^= flip;
            try {
                toJson(nrbf::decode<VrumboPlayerData>(changed)).dump();
            } catch (const std::runtime_error&) {
            }
        }
    }
}

TEST_F(SaveFiles, WhicheverFileOperationFailsTheOldOrTheNewFileIsThereWhole) {
    // `save` writes a number and tells whether that worked; `load` reads the number back from
    // disk.
    const struct {
        bool (*save)(int version);
        int (*load)();
    } files[] = {
        {[](int n) { return saveAccountFile({.gender = std::to_string(n)}).get(); },
         [] { return std::stoi(loadAccountFile().value().gender); }},
        {[](int n) { return saveCastleFile({.GameID = n}).get(); }, [] { return loadCastleFile().value().GameID; }},
        {[](int n) { return saveRacingFile({.totalLaps = n}).get(); },
         [] { return loadRacingFile().value().totalLaps; }},
        {[](int n) {
             // The live preferences would show `n` even if nothing reached the disk, so success is
             // judged by a second object that reads the file.
             prefs().setInt("skipGoogle", n);
             prefs().flush();
             return Prefs(folders().data / "prefs.json").getInt("skipGoogle") == n;
         },
         [] { return Prefs(folders().data / "prefs.json").getInt("skipGoogle"); }},
    };
    for (const auto& file : files) {
        int failing = 0;
        // Each round first saves 1 undisturbed, since the round before may have left a 2. Then it
        // saves 2 while exactly one file operation fails: the first, the second and so on, until a
        // save succeeds in spite of the hook.
        for (bool saved = false; !saved; ++failing) {
            ASSERT_TRUE(file.save(1));
            injectFileFault = [failing, step = 0]() mutable { return step++ == failing; };
            saved = file.save(2);
            injectFileFault = nullptr;
            // After a successful save only 2 will do. After a failed one either number is right,
            // because the fault may strike when the new file is already in place.
            EXPECT_THAT(file.load(), testing::AnyOf(saved ? 2 : 1, 2)) << "operation " << failing;
        }
        // The count goes up once more after the successful round, so this asks for at least four
        // operations whose failure made the save fail.
        EXPECT_GT(failing, 4);
    }
}

}  // namespace
}  // namespace rz
