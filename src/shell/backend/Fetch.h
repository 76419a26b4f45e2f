#pragma once

#include "engine/core/DateTime.h"
#include "engine/render/Picture.h"
#include "shell/backend/Addresses.h"
#include "shell/backend/Request.h"

// What the game asks for with a plain GET.
namespace rz::backend {

inline constexpr std::string_view serverTimePattern = "dd-MM-yyyy HH:mm:ss";

/// A `ServerStat`; the text is empty when there is no connection.
Task<Reply> fetchStatus();
/// Empty when there is no reply, or it is no date.
Task<std::optional<DateTime>> fetchServerTime();
/// Universal time, from the Date header of the probe address. Empty when there is none.
Task<std::optional<DateTime>> fetchWebTime();
/// Reads a header such as "Mon, 05 Jan 2026 09:00:00 GMT".
std::optional<DateTime> parseHttpDate(std::string_view header);
/// A PNG or JPEG, such as `address::banner("bannerZR.png")`. A failure is logged and gives no picture.
Task<PictureRef> fetchPicture(std::string url);

}  // namespace rz::backend
