/*
 * Shows the championships three at a time and leads on to the first track of the one chosen.
 * currentstartValue, the index shown by the first card, ties the cards to the shared list:
 * moveWindow() fills the cards from it, and a press on a card adds the slot number to it. The
 * choice is kept in championshipM, where onEnable() finds it again on the next visit. An open
 * championship asks for a yes before the page changes, while a locked one names the one to win
 * first.
 */
#include "racing_ui/kit/menu/v2_Championship.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Interface.h"
#include "racing/championship/championshipM.h"
#include "racing_ui/kit/menu/KitMenu.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

const std::vector<_Championship>& championships() { return championshipM::instance->champInventory.listOfChampionship; }

}  // namespace

v2_Championship::v2_Championship(KitMenu& menu) : arrows_(node().add<VKT_ButtonTasks>()) {
    addHeader("Kejuaraan", menu.wayTo(menu_page::cars));
    Grid& row = addGrid(*this, centered({0, -56}, {}), Grid::oneRow, {330, 410}, {30, 0});
    for (int slot = 0; slot < slotCount; ++slot) slots_[slot] = addSlot(row, slot);
    lastChampionship = addIconButton(*this, "LastChamp", centered({-584, -56}, {84, 90}), "ui/icon/back",
                                     palette::orange, [this] { LastChamp(); });
    nextChampionship = addIconButton(*this, "NextChamp", centered({584, -56}, {84, 90}), "ui/icon/next",
                                     palette::orange, [this] { NextChamp(); });

    Grp_YesNo_Start = addNotice(*this, "Grp_YesNo_Start", "Kejuaraan", {},
                                "Kumpulkan poin terbanyak di semua lintasan untuk merebut piala. Siap?");
    // firstFocus is read when a notice is answered, not here, so the focus goes to whichever card
    // it names by then.
    const auto VKT_SelectLastChampionship = [this] { ui().focus.select(firstFocus.get()); };
    Grp_YesNo_Start->addChoice({"Nanti", "ui/icon/close", palette::blue}, VKT_SelectLastChampionship).answersBack =
        true;
    btn_Validate = Grp_YesNo_Start->addChoice({"Siap!", "ui/icon/check"}, menu.wayTo(menu_page::firstTrack));
    locked_ = addNotice(*this, "lockedChampionship", "Masih Terkunci", "prop/locked", "");
    locked_->addChoice({"Oke", "ui/icon/check"}, VKT_SelectLastChampionship).answersBack = true;
}

v2_Championship::Slot v2_Championship::addSlot(Widget& row, int slot) {
    // The card remembers its slot, not a championship, because the same card shows another one
    // once the window has moved.
    Button& card = addCardButton(row, centered({}, {330, 410}), {}, [this, slot] { SelectANewChampionship(slot); });
    card.node().name = fmt::format("Championship{}", slot);
    // SelectANewChampionship() plays a sound of its own, which differs for open and locked cards.
    card.sound.clear();
    arrows_.add(card, sway(addPicture(card, at(Anchor::Top, {10, 74}, {68, 68}), "racing/kit/pointer"),
                           {.bob = 6, .period = 0.9f}));
    return {card, addLabel(card, band(Anchor::Bottom, 28, 42, 30), "", outlinedText(28)),
            addPicture(card, centered({0, 40}, {130, 130}), "prop/locked")};
}

void v2_Championship::onEnable() {
    const int selected = championshipM::instance->currentSelectedChampionship;
    // Puts the selected championship in view, in the last slot if it lies beyond the first three:
    // index 4 gives a window from 2 and the focus on slot 2, while index 1 gives a window from 0
    // and slot 1.
    moveWindow(std::max(0, selected - (slotCount - 1)));
    firstFocus = slots_[selected - currentstartValue].card;
    KitPage::onEnable();
}

void v2_Championship::moveWindow(int first) {
    currentstartValue = first;
    // The index advances only for a card that is shown. Once it is past the end of the list it
    // stays there, so the remaining cards are hidden too.
    for (int index = first; const Slot& slot : slots_) {
        slot.card->show(index < std::ssize(championships()));
        if (!slot.card->shown()) continue;
        const _Championship& championship = championships()[index];
        const bool isOpen = championshipM::instance->isOpen(index++);
        slot.card->label->setText(championship.championshipName);
        slot.card->icon->picture = championship.championshipIconOn;
        slot.card->icon->grey = !isOpen;
        slot.card->plate->style.color = isOpen ? championship.color : palette::slate;
        slot.trackCount->setText("{} lintasan", championship.scenesName.size());
        slot.padlock->show(!isOpen);
    }
    // LastChamp() and NextChamp() check no bounds, so hiding these buttons is what keeps the
    // window on the list. With five championships it starts at 0, 1 or 2.
    lastChampionship->show(first > 0);
    nextChampionship->show(first + slotCount < std::ssize(championships()));
}

void v2_Championship::SelectANewChampionship(int slot) {
    const int index = currentstartValue + slot;
    log::info("Championship {}", index);
    if (!championshipM::instance->isOpen(index)) {
        log::info("Championship can't be played");
        playSound("sound/locked");
        popIn(*slots_[slot].padlock);
        // The first championship has none before it for the notice to name.
        if (index == 0) return;
        locked_->text->setText("Menangkan {} untuk membuka {}.", championships()[index - 1].championshipName,
                               championships()[index].championshipName);
        return locked_->show();
    }
    log::info("Championship can be played");
    playSound("sound/select");
    // Stored before the question is answered, so "Nanti" keeps the new selection too.
    championshipM::instance->currentSelectedChampionship = index;
    firstFocus = slots_[slot].card;
    Grp_YesNo_Start->title->setText(championships()[index].championshipName);
    Grp_YesNo_Start->picture->picture = championships()[index].championshipIconOn;
    Grp_YesNo_Start->show();
    ui().focus.select(btn_Validate.get());
}

}  // namespace rz::racing
