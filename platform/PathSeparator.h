#pragma once

#include <QLatin1String>

namespace Paths {

// The separator of the paths the program builds.
inline constexpr QLatin1String kSlash("/");

} // namespace Paths
