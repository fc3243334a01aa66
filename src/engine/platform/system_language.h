#pragma once
/// The player's language as the system's locale gives it.

#include "engine/platform/environment.h"

#include <string>

namespace engine {

/// The language of the locale in `LC_ALL`, else `LC_MESSAGES`, else `LANG` (the first that is set), by
/// its English name: "Swedish", "English", "German", "Spanish", "French", "Italian", "Portuguese",
/// "Russian", "Korean", "Japanese" or "Chinese". Any other language, the "C" locale and no locale at all
/// read as "English".
///
///     LANG=pt_BR.UTF-8   -> "Portuguese"
///     LC_ALL=C LANG=de   -> "English"
std::string SystemLanguage(const Environment& environment = Environment::System());

} // namespace engine
