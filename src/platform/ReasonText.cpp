#include "platform/ReasonText.h"

#include <QCoreApplication>
#include <QStringList>

namespace platform {
namespace {

const QString kJoint = QStringLiteral(": ");

// The reason's sentences: split at each ": " that stands outside double quotes (a name may hold one).
QStringList Sentences(const QString& reason) {
    QStringList sentences;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < reason.size(); ++i) {
        if (reason.at(i) == u'"') {
            quoted = !quoted;
        } else if (!quoted && reason.mid(i, kJoint.size()) == kJoint) {
            sentences << reason.mid(start, i - start);
            start = i + kJoint.size();
            i = start - 1;
        }
    }
    sentences << reason.mid(start);
    return sentences;
}

// One sentence in the interface language: looked up with its first quoted name as %1.
QString TranslatedSentence(const QString& sentence) {
    QString key = sentence;
    QString name;
    const qsizetype open = sentence.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : sentence.indexOf(u'"', open + 1);
    if (close > open) {
        name = sentence.mid(open, close - open + 1);
        key.replace(open, name.size(), QStringLiteral("%1"));
    }
    const QByteArray source = key.toUtf8();
    const QString translated = QCoreApplication::translate("reasons", source.constData());
    if (translated == key) {
        return sentence;  // not ours, or English
    }
    return name.isEmpty() ? translated : translated.arg(name);
}

}  // namespace

QString ReasonText(const std::string& reason) {
    const QStringList sentences = Sentences(QString::fromStdString(reason));
    QString text = TranslatedSentence(sentences.front());
    for (qsizetype i = 1; i < sentences.size(); ++i) {
        text =
            QCoreApplication::translate("reasons", "%1: %2").arg(text, TranslatedSentence(sentences.at(i)));
    }
    return text;
}

}  // namespace platform
