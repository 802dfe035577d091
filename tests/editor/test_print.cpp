// Printing a document: real output through the printer seam into a PDF, read back as text.

#include "common/Fixtures.h"
#include "common/SeamScript.h"
#include "editor/DocumentHost.h"
#include "editor/EditForm.h"
#include "platform/Memo.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vek;

namespace
{

using Host = test::FakeHost;

// Prints the window into a PDF and returns pdftotext's pages (form feeds split them).
QStringList printToPages(TEditForm& w, const QString& pdf)
{
    test::SeamScript script;
    script.install();
    bool asked = false;
    seam::setPrintDialogHandler([&](QPrinter& p, seam::PrintDialogKind kind) {
        asked = kind == seam::PrintDialogKind::Print;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    w.Print1Click();
    if (!asked) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

} // namespace

class PrintTest : public QObject
{
    Q_OBJECT
    Host host;
    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }
    void linesTabsAndCuts();
    void newPageWhenFull();
    void cancelPrintsNothing();
};

void PrintTest::linesTabsAndCuts()
{
    TEditForm w(&host);
    const QString longLine =
        QStringLiteral("START") + QString(3000, QLatin1Char('m')) + QStringLiteral("TAILMARK");
    w.Memo1->setText(QStringLiteral("<html>\nname\tvalue\n") + longLine +
                     QStringLiteral("\nlast line\n"));
    const QStringList pages = printToPages(w, dir.filePath(QStringLiteral("a.pdf")));
    QCOMPARE(pages.size(), 1);
    const QStringList lines = pages.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0).trimmed(), QStringLiteral("<html>"));
    // The tab leaves a gap: the two words are separate.
    QVERIFY2(lines.value(1).contains(QRegularExpression(QStringLiteral("name\\s+value"))),
             qPrintable(lines.value(1)));
    // The long line is cut at the page edge, not wrapped onto the next printed line.
    QVERIFY(lines.value(2).trimmed().startsWith(QStringLiteral("STARTmmm")));
    QVERIFY(!pages.first().contains(QStringLiteral("TAILMARK")));
    QCOMPARE(lines.value(3).trimmed(), QStringLiteral("last line"));
}

void PrintTest::newPageWhenFull()
{
    TEditForm w(&host);
    QStringList text;
    for (int i = 1; i <= 300; ++i)
        text << QStringLiteral("line %1").arg(i);
    w.Memo1->setText(text.join(QLatin1Char('\n')));
    const QStringList pages = printToPages(w, dir.filePath(QStringLiteral("b.pdf")));
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    // Every line is printed once and in order across the pages.
    QString all = pages.join(QLatin1Char('\n'));
    qsizetype at = 0;
    for (int i = 1; i <= 300; ++i) {
        const QRegularExpression re(QStringLiteral("\\bline %1\\b").arg(i));
        const auto m = re.match(all, at);
        QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("line %1 missing").arg(i)));
        at = m.capturedEnd();
    }
    // A page ends with a whole line; the next page starts with the following one.
    QVERIFY(pages.value(1).trimmed().startsWith(QStringLiteral("line ")));
}

void PrintTest::cancelPrintsNothing()
{
    TEditForm w(&host);
    const QString pdf = dir.filePath(QStringLiteral("c.pdf"));
    seam::setPrintDialogHandler([&](QPrinter& p, seam::PrintDialogKind) {
        p.setOutputFileName(pdf);
        return false;
    });
    w.Print1Click();
    QVERIFY(!QFile::exists(pdf));
    seam::resetAll();
}

QTEST_MAIN(PrintTest)
#include "test_print.moc"
