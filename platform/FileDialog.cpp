/*
 * Runs a file dialog with an overwrite question for saving, translates bar-separated filter
 * strings into Qt's name filters, and tests files for being read-only.
 */
#include "FileDialog.h"
#include "Seams.h"

#include <QFile>
#include <QFileInfo>

namespace vek
{

bool FileDialog::execute(QWidget* parent)
{
    for (;;) {
        // FileName is read only after the dialog was accepted; cancelling ends the loop with
        // false. Refusing to overwrite opens the dialog again.
        if (!seam::runFileDialog(*this, parent)) return false;
        const QFileInfo chosen(FileName);
        if (kind != Save || !OverwritePrompt || !chosen.exists() || chosen.isDir()) return true;
        if (seam::okCancelBox(Title,
                              chosen.fileName() +
                                  QStringLiteral(" already exists.\nDo you want to replace it?"),
                              seam::BoxIcon::Warning) == mrOk)
            return true;
    }
}

QStringList FileDialog::nameFilters() const
{
    QStringList out;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    // Steps by pairs, so a last part without a partner is dropped and an empty Filter gives an
    // empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts.at(i).trimmed();
        const QString pattern = parts.at(i + 1).trimmed();
        const QString inParens = QLatin1Char('(') + pattern + QLatin1Char(')');
        // "All (*.*)" means every file here, with or without a dot.
        // Qt separates patterns with blanks, the old filters with ";".
        QString qtPattern = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
        qtPattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "All (*.*)" becomes "All (*)". When the description shows its patterns differently, as
        // "(*.mid,*.wav)" beside "*.wav;*.mid", the translated "(*.wav *.mid)" is appended.
        if (desc.contains(inParens))
            out << QString(desc).replace(inParens, QLatin1Char('(') + qtPattern + QLatin1Char(')'));
        else
            out << desc + QStringLiteral(" (") + qtPattern + QLatin1Char(')');
    }
    return out;
}

bool isReadOnlyFile(const QString& path)
{
    const QFileInfo fi(path);
    // A missing path or a directory counts as not read-only.
    if (!fi.exists() || fi.isDir()) return false;
    return !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

} // namespace vek
