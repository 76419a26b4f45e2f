/*
 * Puts the choice of shop and one code form per shop on the same screen and shows one of them at a
 * time. The forms share a single redeeming script and its pop-up, so these are made before the
 * loop that builds the forms. openInput() does all the switching, for the shop buttons, the back
 * button and the first display alike.
 */
#include "castle/codes/kodeUnikManager.h"

#include "castle/hall/HallMenu.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

// The order is the numbering: a shop's place here is its place in forms_ and the number
// openInput() takes.
constexpr Shop shops[]{{"Warungo", "castle/codes/warungo", false}, {"Belanji", "castle/codes/belanji", true}};
constexpr int noShop = -1;

}  // namespace

kodeUnikManager::kodeUnikManager(Node& scene) {
    addBackdrop(*this, "castle/codes/street");
    sway(addPicture(*this, centered({500, 270}, {170, 170}), "prop/cloud"), {.drift = 40, .period = 14});
    pilihToko_ = addGroup("pilihToko");
    addRibbon(*pilihToko_, centered({0, 286}, {620, 88}), "Struk dari toko mana?");
    sway(addPicture(*pilihToko_, centered({0, -226}, {220, 220}), "castle/cast/luna/wave"), {.bob = 4, .rock = 3});
    codes_ = scene.make<KodeUnikScript>("KodeUnikScript", add<CodeResult>("popUpresult", fill()));

    for (int number = 0; const Shop& shop : shops) {
        // `number` is captured by value because the loop goes on counting; each button must keep
        // its own shop. Only two places exist, so a third shop would land on the second.
        auto& front = pilihToko_->add<Button>(shop.name, centered({number == 0 ? -320 : 320, -24}, {440, 460}),
                                              [this, number] { openInput(number); });
        addPicture(front, fill(), shop.picture);
        addLabel(front, at(Anchor::Top, {0, -52}, {250, 64}), shop.name, outlinedText(50));
        forms_.emplace_back(add<CodeForm>(fmt::format("input{}", shop.name), fill(), shop, *codes_));
        ++number;
    }
    addBackButton(*this, [this] { goBack(); });
    openInput(noShop);
}

void kodeUnikManager::openInput(int shop) {
    for (int number = 0; const Ref<CodeForm>& form : forms_) form->show(number++ == shop);
    // The choice shows exactly when no form matched: with two forms, -1 and 2 both bring it back.
    pilihToko_->show(shop < 0 || shop >= std::ssize(forms_));
}

void kodeUnikManager::goBack() {
    // Steps back one level at a time: from a form to the choice of shop, and from there to the
    // hall.
    if (pilihToko_->shown())
        HallMenu::open(HallPanel::Main);
    else
        openInput(noShop);
}

}  // namespace rz::castle
