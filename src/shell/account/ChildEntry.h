#pragma once

#include "records/RegisteredClass.h"

namespace rz {

/// What was typed and chosen on the child registration form.
struct ChildEntry {
    static constexpr int shortestName = 3, referralCodeLength = 6;

    std::string name, day, month, year, referralCode;
    std::string gender;  ///< "L", "P", or empty
    std::string province;

    /// Whether there is enough for the submit button to show.
    bool looksComplete() const;
    bool monthIsWrong() const;

    /// Checks the entry and writes it into the record. Gives the text of the first thing that is wrong, if any.
    std::optional<std::string> applyTo(RegisteredClass& record, int currentYear) const;
};

}  // namespace rz
