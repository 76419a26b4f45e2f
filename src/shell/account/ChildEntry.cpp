/*
 * Checks what was entered for a child and copies it into the account record. `looksComplete` and
 * `monthIsWrong` are lighter tests that guide the form, while `applyTo` goes through every check
 * before its first write, so a refused entry leaves the record as it was.
 */
#include "shell/account/ChildEntry.h"

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace rz {
namespace {

// Text that is no number counts as outside the range, so after a true result `parseInt` can be
// dereferenced.
bool isWithin(const std::string& number, int low, int high) {
    const auto value = parseInt(number);
    return value && *value >= low && *value <= high;
}

}  // namespace

bool ChildEntry::looksComplete() const {
    return characterCount(name) >= shortestName && !year.empty() && isWithin(month, 1, 12);
}

bool ChildEntry::monthIsWrong() const { return !month.empty() && !isWithin(month, 1, 12); }

std::optional<std::string> ChildEntry::applyTo(RegisteredClass& record, int currentYear) const {
    constexpr int earliestYear = 1900;
    if (name.empty()) return "Username tidak boleh kosong";
    if (day.empty() || month.empty() || year.empty()) return "tanggal tidak boleh kosong";
    if (!referralCode.empty() && characterCount(referralCode) != referralCodeLength) return "kode referral salah";
    if (!isWithin(day, 1, 31) || !isWithin(month, 1, 12) || !isWithin(year, earliestYear, currentYear))
        return "Tanggal yang dimasukkan salah";
    if (province.empty()) return "Masukkan provinsi";

    record.ChildUserName = name;
    // Also when empty: a code that the backend refused must not be sent again after the family has erased it.
    record.upline_code = referralCode;
    // With nothing chosen, the record keeps the gender it had.
    if (!gender.empty()) record.gender = gender;
    // Numbers are written without padding: 2015, 03 and 07 become "2015-3-7".
    record.birthday = fmt::format("{}-{}-{}", *parseInt(year), *parseInt(month), *parseInt(day));
    record.provinsi = province;
    return std::nullopt;
}

}  // namespace rz
