#include "cli/PictureFiles.h"

#include <QFileInfo>

#include "kit/FormatCodes.h"

namespace cli {

std::optional<QString> RefuseOutput(const QString& output, const QStringList& inputs) {
    if (kit::FormatFromPath(output.toStdString()) == kit::kFormatUnknown) {
        return QStringLiteral("%1: the name has no picture file extension").arg(output);
    }
    const QFileInfo target(output);
    for (const QString& input : inputs) {
        const QFileInfo source(input);
        if (target.exists() && source.exists() && target.canonicalFilePath() == source.canonicalFilePath()) {
            return QStringLiteral("%1: the output would replace the input").arg(output);
        }
    }
    return std::nullopt;
}

}  // namespace cli
