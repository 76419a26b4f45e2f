/*
 * Plays the cable puzzle of the pit stop, from driving in to the verdict BERHASIL or GAGAL, by
 * mouse, by pad and with the hint. The fixture's helpers build on each other: a test enters the
 * race, drives into the pit, and can then drag pieces by the cells their own solutions name. The
 * tests therefore hold for whichever layout a stop happens to draw. Timing is checked by
 * bracketing, with a wait in which the verdict must not appear followed by a short span in which
 * it must.
 */
#include "engine/content/Table.h"
#include "engine/ui/Interface.h"
#include "racing_ui/TrackSceneTest.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/pit_stop/DragAndDrop_.h"
#include "support/BackButtonRoom.h"

namespace rz::racing {
namespace {

class PitStopTest : public TrackSceneTest {
protected:
    // The number of hints is static and would otherwise carry over into the next test.
    ~PitStopTest() override { UIScript::jumlahMama = 0; }

    // Needs a race that has been entered. It returns once the clock shows 01:00, which is when the
    // boards take pieces.
    void driveIntoPit() { play("drive-to-pit\ntap-when TutorialNext\ntap Main\nuntil BERSIAP\nuntil 01:00"); }
    static CableBoard& board(int index) { return *world().find<DragAndDrop_>()->boards[index]; }

    void lay(const piceseScript& piece, IVec2 slot) {
        // The text before "Piece" names the board, so KidPiece1 going to cell (0, 1) becomes a
        // drag to KidSlot01. The wait lets the piece settle before its slot is read.
        const std::string& name = piece.node().name;
        play(fmt::format("drag {} {}Slot{}{}\nwait 0.4", name, name.substr(0, name.find("Piece")), slot.x, slot.y));
    }
    void solve(const CableBoard& board) {
        // Pieces already in their cells are skipped, which lets a test lay some by hand first. An
        // unlaid piece has an empty slot, which never equals a cell.
        for (const auto& piece : board.pieces())
            if (piece->slot != piece->solved.cell) lay(*piece, piece->solved.cell);
    }
    // Finds, row by row, a slot that is neither occupied nor part of the solution. A piece laid
    // there is down but breaks the flow. The board must have such a slot, as nothing else ends the
    // loop.
    static IVec2 offRouteSlot(const CableBoard& board) {
        for (int i = 0;; ++i) {
            const IVec2 slot{i % boardSlots.x, i / boardSlots.x};
            const auto takes = [&](const auto& piece) { return piece->solved.cell == slot || piece->slot == slot; };
            if (std::ranges::none_of(board.pieces(), takes)) return slot;
        }
    }
};

TEST_F(PitStopTest, EveryLayoutCarriesTheFlowOnlyWhileItsOpeningsMatch) {
    enterRace();
    const auto routes = loadTable<CableRoutes>("racing/rules/cables");
    for (const auto& list : {routes.Kid, routes.Parent}) {
        EXPECT_GE(list.size(), 4);
        for (const CableRoute& route : list) {
            SCOPED_TRACE(route.steps);
            auto [start, end, cables] = route.layout();
            EXPECT_GE(cables.size(), 4) << "a hint places four";
            EXPECT_LE(cables.size(), 6) << "a tray holds six";
            // The end joins the list after the size checks, because it is neither in the tray nor
            // placed by the hint, yet a complete flow has to reach it.
            cables.push_back(end);
            EXPECT_EQ(followFlow(start, cables).size(), cables.size());
            // Turning the second cable's exit round still lets the flow in, so two cables are
            // counted, and then it meets no matching opening.
            cables[1].to = -cables[1].to;
            EXPECT_EQ(followFlow(start, cables).size(), 2);
        }
    }
}

TEST_F(PitStopTest, OneSolvedBoardFailsAndTheNextStopStartsCleanAndRepairs) {
    enterRace();
    driveIntoPit();
    play("key P\nexpect-no Istirahat");
    solve(board(0));
    solve(board(1));
    // The piece is moved to a wrong slot and not taken off, because the start button needs every
    // piece on both boards to be down.
    lay(*board(1).pieces()[0], offRouteSlot(board(1)));
    int points = store().jumlahPoint;
    play("tap Nyalakan!\nwait 10\nexpect-no GAGAL\nuntil GAGAL 1.5\nexpect 00:00\nwait 1.2");
    EXPECT_FALSE(racePaused());
    EXPECT_EQ(store().jumlahPoint, points);

    driveIntoPit();
    EXPECT_EQ(board(0).piecesLeft(), board(0).pieces().size());
    const piceseScript &first = *board(0).pieces()[0], &second = *board(0).pieces()[1];
    lay(first, first.solved.cell);
    // Three drops that must be refused: onto a taken slot, onto the other board, and clear of the
    // boards. The first piece returns to its cell and the second to the tray.
    play("drag KidPiece1 KidPiece0\nwait 0.4\ndrag KidPiece1 ParentSlot00\nwait 0.4\ndrag KidPiece0 640,20\nwait 0.4");
    EXPECT_EQ(first.slot, first.solved.cell);
    EXPECT_FALSE(second.slot);
    solve(board(0));
    play("expect-no Nyalakan!");
    solve(board(1));
    points = store().jumlahPoint;
    play("tap Nyalakan!\nuntil BERHASIL 7\nwait 1.2");
    EXPECT_FALSE(racePaused());
    EXPECT_EQ(store().jumlahPoint, points + 500);
}

TEST_F(PitStopTest, TheWayBackLeavesUnrepairedFromTheCountOfThreeOrTheBoards) {
    enterRace();
    // The first moment falls in the countdown, before the boards can be used, and the second comes
    // two seconds into the minute.
    for (const char* moment : {"until 2", "until 00:58"}) {
        SCOPED_TRACE(moment);
        play(fmt::format("drive-to-pit\ntap-when TutorialNext\ntap Main\n{}", moment));
        const int points = store().jumlahPoint;
        play("key Escape\nuntil GAGAL 0.2\nexpect-no MULAI!\nwait 1.2");
        EXPECT_FALSE(racePaused());
        EXPECT_EQ(store().jumlahPoint, points);
        play("wait 2\nexpect-no GAGAL");
    }
}

TEST_F(PitStopTest, APadLiftsCarriesAndDropsPieces) {
    enterRace();
    driveIntoPit();
    const piceseScript &first = *board(0).pieces()[0], &second = *board(0).pieces()[1];
    play("key pad:dpup");
    // Asserted because the keys that follow act on whichever piece has the focus.
    ASSERT_EQ(ui().focus.selected(), &first);
    play("key pad:a\nkey pad:dpleft\nkey pad:dpup\nkey pad:a\nwait 0.4");
    EXPECT_EQ(first.slot, IVec2(0, 1));

    ui().focus.select(board(0).pieces()[1].get());
    // One step up leads to the slot the first piece has just taken, so the drop is refused and the
    // piece goes back to its place in the tray.
    play("key pad:a\nkey pad:dpup\nkey pad:a\nwait 0.4");
    EXPECT_FALSE(second.slot) << "that slot is taken";
    EXPECT_EQ(second.node().localPosition, Vec3());
}

TEST_F(PitStopTest, TheHintNeverUndoesASolvedBoard) {
    UIScript::jumlahMama = 1;
    enterRace();
    driveIntoPit();
    for (const int index : {0, 1}) {
        // Pieces that are alike take each other's slots, which solves a board just as well.
        auto unlaid = board(index).pieces();
        for (const auto& owner : board(index).pieces()) {
            const auto alike = [&](const auto& p) {
                return p->solved.opens(owner->solved.from) && p->solved.opens(owner->solved.to);
            };
            // Searching from the back swaps pieces that are alike. If the first and third match,
            // the third goes to the first one's cell and the first to the third's, so the board is
            // solved although neither is in its own cell.
            const auto piece = *std::find_if(unlaid.rbegin(), unlaid.rend(), alike);
            lay(*piece, owner->solved.cell);
            std::erase_if(unlaid, [&](const auto& p) { return p.get() == piece.get(); });
        }
    }
    play("tap \"Bantuan Mama\"\nwait 0.5\ntap Nyalakan!\nuntil BERHASIL 8");
}

TEST_F(PitStopTest, TheHintMovesAsideWhatIsInItsWayAndTheClockStillRunsOut) {
    UIScript::jumlahMama = 1;
    enterRace();
    driveIntoPit();
    const piceseScript &hinted = *board(1).pieces()[0], &inTheWay = *board(1).pieces()[1];
    lay(inTheWay, hinted.solved.cell);
    play("tap \"Bantuan Mama\"\nexpect-no \"Bantuan Mama\"");
    EXPECT_EQ(hinted.slot, hinted.solved.cell);
    EXPECT_NE(inTheWay.slot, hinted.slot);
    // The hint fills four cells on each board. The piece that was in the way may be one of the
    // four, so it is checked above just for having left the slot.
    for (const int index : {0, 1})
        EXPECT_EQ(std::ranges::count_if(board(index).pieces(), [](auto& p) { return p->slot == p->solved.cell; }), 4);

    // Brackets the end of the time: the verdict has to come between 1.8 and 2.2 s after the clock
    // first shows 00:01.
    play("until 00:01 60\nwait 1.8\nexpect-no GAGAL\nuntil GAGAL 0.4\nwait 1.2");
    EXPECT_FALSE(racePaused());
}

TEST(PitStopLayout, TheBackButtonHasRoomAboveTheBoards) {
    expectRoomAroundTheBackButton(
        "scene dinoTrack0\ninclude steps/start_race.play\ndrive-to-pit\ntap-when TutorialNext\ntap Main",
        {"KidBoard", "ParentBoard"});
}

}  // namespace
}  // namespace rz::racing
