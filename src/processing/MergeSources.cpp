/*
 * Converts between a list of file paths and the rows of a list control that may also hold a "None"
 * row; ChosenSource needs the same candidates and placement that FillSourceList was given.
 */
#include "processing/MergeSources.h"

#include "platform/ListControl.h"
#include "platform/Prompts.h"
#include "res/StringIds.h"
#include "res/Strings.h"

namespace processing {

QString SourceEntryText(const QString& path) {
    // Without a '/' lastIndexOf gives -1, so the text starts at 0 and the whole name is used.
    return path.mid(path.lastIndexOf(u'/') + 1).left(18);
}

void FillSourceList(platform::ListControl& list, const QStringList& candidates, NoneEntry none,
                    const QString& remembered, int fallback) {
    list.ResetContent();
    // A leading "None" pushes candidate 0 to row 1.
    const int offset = none == NoneEntry::kFirst ? 1 : 0;
    if (none == NoneEntry::kFirst) {
        list.AddString(res::LoadString(res::kStrNone));
    }
    for (const QString& path : candidates) {
        list.AddString(SourceEntryText(path));
    }
    if (none == NoneEntry::kLast) {
        list.AddString(res::LoadString(res::kStrNone));
    }
    const qsizetype found = remembered.isEmpty() ? -1 : candidates.indexOf(remembered);
    list.SetCurSel(found >= 0 ? static_cast<int>(found) + offset : fallback);
}

QString ChosenSource(const platform::ListControl& list, const QStringList& candidates, NoneEntry none) {
    const int index = list.GetCurSel() - (none == NoneEntry::kFirst ? 1 : 0);
    // Either "None" row falls outside the candidates: -1 when first, size() when last.
    return index >= 0 && index < candidates.size() ? candidates[index] : QString();
}

void ReportFailure(QWidget* owner, int stringId, const QString& reason) {
    platform::Prompts().MessageBox(res::LoadString(stringId) + u'\n' + reason, platform::MB_OK, owner);
}

}  // namespace processing
