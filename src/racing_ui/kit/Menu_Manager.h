#pragma once

#include <map>

#include "engine/ui/Widget.h"

namespace rz::racing {

/// Holds numbered pages and shows one of them at a time.
class Menu_Manager : public Widget {
public:
    static constexpr int noPage = -1;

    /// A page fills the manager, and is hidden until it is gone to.
    template <class Page, class... Args>
    Page& addPage(int number, std::string name, Args&&... args) {
        Page& page = add<Page>(std::move(name), fill(), std::forward<Args>(args)...);
        page.hide();
        List_GroupCanvas[number] = page;
        return page;
    }

    int CurrentPage() const { return currentPage_; }
    /// A number that no page has changes nothing.
    void GoToOtherPageWithHisNumber(int page);
    void GoToOtherPage(const Widget& page);
    /// What a button does to go there.
    std::function<void()> wayTo(int page) {
        return [this, page] { GoToOtherPageWithHisNumber(page); };
    }

private:
    std::map<int, Ref<Widget>> List_GroupCanvas;
    int currentPage_ = noPage;
};

}  // namespace rz::racing
