#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace rz {

/// The family's account as this device knows it.
struct RegisteredClass {
    static constexpr std::string_view className = "RegisteredClass";

    /// Absent on a new install. An empty name still counts as a name.
    std::optional<std::string> ParentUserName;
    bool AlreadyRegistered = false;
    bool QVDownloaded = false;        ///< the racing world's content is complete on this device
    bool PrincessDownloaded = false;  ///< and the castle world's
    std::string ChildUserName;
    std::string birthday;     ///< without leading zeros: 2015-3-7
    std::string gender;       ///< "L" a boy, "P" a girl
    std::string upline_code;  ///< referral code of the family that invited this one
    std::vector<std::string> list_downline;
    std::string provinsi;

    RZ_FIELDS(ParentUserName, AlreadyRegistered, QVDownloaded, PrincessDownloaded, ChildUserName, birthday, gender,
              upline_code, list_downline, provinsi)
};

}  // namespace rz
