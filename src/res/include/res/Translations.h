// The interface's language at run time: the translator of the chosen language, from the catalogues built
// into the program.
#pragma once

#include "platform/Language.h"

namespace res {

// Makes every text looked up from now on speak `language`; English is the source language and needs no
// catalogue. False when the catalogue of the language is missing (the texts then stay English).
bool InstallLanguage(platform::Language language);

// The language installed last (English before any).
platform::Language CurrentLanguage();

}  // namespace res
