#pragma once

#include <string_view>

/// Names the members of a record once, for every form it is read from or written to:
///
///     struct Tip { std::string judul, isi; RZ_FIELDS(judul, isi) };
///
/// `record.forEachField(visit)` then calls `visit(name, member)` for each, in this order.
#define RZ_FIELDS(...)                                                                                   \
    void forEachField(auto&& rzVisit) { ::rz::detail::visitFields(rzVisit, #__VA_ARGS__, __VA_ARGS__); } \
    void forEachField(auto&& rzVisit) const { ::rz::detail::visitFields(rzVisit, #__VA_ARGS__, __VA_ARGS__); }

namespace rz {

template <class T>
concept Record = requires(T& record) {
    record.forEachField([](std::string_view, auto&) {});
};

namespace detail {

inline std::string_view takeFieldName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

void visitFields(auto& visit, std::string_view names, auto&... members) { (visit(takeFieldName(names), members), ...); }

}  // namespace detail
}  // namespace rz
