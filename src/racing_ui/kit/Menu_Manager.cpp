/*
 * Switches pages by number, hiding the current one before showing the next. Going to the page
 * already shown hides it and shows it again.
 */
#include "racing_ui/kit/Menu_Manager.h"

namespace rz::racing {

void Menu_Manager::GoToOtherPageWithHisNumber(int page) {
    if (!List_GroupCanvas.contains(page)) return log::warning("\"{}\" has no page {}", node().name, page);
    const int from = std::exchange(currentPage_, page);
    if (from != noPage) List_GroupCanvas[from]->hide();
    List_GroupCanvas[page]->show();
}

// An unlisted widget changes nothing and, unlike an unknown number, logs no warning.
void Menu_Manager::GoToOtherPage(const Widget& page) {
    for (const auto& [number, listed] : List_GroupCanvas)
        if (listed == &page) return GoToOtherPageWithHisNumber(number);
}

}  // namespace rz::racing
