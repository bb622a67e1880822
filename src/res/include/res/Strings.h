// The string table: every numbered text of the program, and the fixed English message texts.
// Numbers are named in res/StringIds.h.
#pragma once

#include <QString>
#include <vector>

namespace res {

// The text of string `id` in the interface's language; an empty string when the table has no such number.
QString LoadString(int id);
bool HasString(int id);

// Every number the table holds, ascending.
std::vector<int> StringIds();

}  // namespace res
