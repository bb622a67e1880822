// The string table: every numbered text of the program, and the fixed English message texts.
#pragma once

#include <QString>

namespace res {

// The text of string `id`; an empty string when the table has no such number.
QString LoadString(int id);
bool HasString(int id);

}  // namespace res
