// What the channel and exposure panels share: their source lists (filled from the strip's selection), and
// their failure messages.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {
class ListControl;
}

namespace processing {

// Where "None" stands in a source list.
enum class NoneEntry { kAbsent, kFirst, kLast };

// A file's name as a list shows it: the part after the last '/', cut to 18 characters.
QString SourceEntryText(const QString& path);
// Fills `list` with the candidates and "None" where asked, selecting `remembered` when it is there, else
// `fallback` (an index into the list).
void FillSourceList(platform::ListControl& list, const QStringList& candidates, NoneEntry none,
                    const QString& remembered, int fallback);
// The candidate a list shows, or empty for "None".
QString ChosenSource(const platform::ListControl& list, const QStringList& candidates, NoneEntry none);
// The panel's failure message (a string table number) with the reason below it, naming the file.
void ReportFailure(QWidget* owner, int stringId, const QString& reason);

}  // namespace processing
