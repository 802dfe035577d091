// Spelling in a real document window: only the misspelt words a reader sees are marked, each in
// its own language; an edit leaves the marks a fresh check would make; the pop-up menu's first
// suggestion replaces the word, "Add to dictionary" keeps it for the next run, "Ignore" for this
// one; the key goes from mark to mark.

#include "common/Fixtures.h"
#include "common/IdleWork.h"
#include "editor/EditForm.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "platform/Settings.h"
#include "spelling/DocumentSpelling.h"
#include "spelling/SpellChecker.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace vek;

namespace
{
// A page in English with a paragraph in Portuguese, one in German (no dictionary here), an alt,
// a comment and a script; five misspellings planted, the German words not checked.
const QString kPage = u"<html lang=\"en\">\n"
                      "<title>Hello wrold</title>\n"
                      "<body>\n"
                      "<p lang=\"pt-BR\">Olá mundu, caf&eacute; preto.</p>\n"
                      "<p>The <b>bl</b>ack cat caught the mouse. <img src=\"gato.gif\" "
                      "alt=\"black piture\">\n"
                      "<p lang=\"de\">Schwarze Katze</p>\n"
                      "<!-- a coment -->\n"
                      "<script>var wrnog = 1;</script>\n"
                      "<p>The <i>mou</i>sse page</p>\n"
                      "</body>\n"
                      "</html>\n"_qs;
} // namespace

class DocumentSpellingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void marksOnlyMisspeltWords();
    void editsLeaveTheMarksOfAFreshCheck_data();
    void editsLeaveTheMarksOfAFreshCheck();
    void popUpMenu();
    void offLeavesNoMarks();
    void squigglesUnderMarkedWords_data();
    void squigglesUnderMarkedWords();

private:
    TEditForm* open(const QString& text);
    static QStringList marks(TMemo* memo);

    QTemporaryDir config;
    test::FakeHost host;
    std::unique_ptr<TEditForm> form;
};

void DocumentSpellingTest::initTestCase()
{
    qputenv("VEK_CONFIG_DIR", config.path().toLocal8Bit());
    SpellingLanguage() = u"en"_qs;
    // The personal list lies beside vek.ini.
    QCOMPARE(SpellChecker::instance().wordsFile(), config.filePath(u"words"_qs));
    SpellChecker::instance().setFolders({QStringLiteral(VEK_TEST_DICTIONARIES)});
}

void DocumentSpellingTest::cleanup()
{
    if (form) form->Memo1->setModified(false);
    form.reset();
    seam::resetAll();
}

TEditForm* DocumentSpellingTest::open(const QString& text)
{
    const QString path = config.filePath(u"page.htm"_qs);
    test::writeAll(path, text.toUtf8());
    form = std::make_unique<TEditForm>(&host);
    form->resize(600, 400);
    form->show();
    form->setSpelling(true);
    form->Open(path);
    test::IdleWork idle;
    // Checked in idle time, and then nothing more runs.
    if (!QTest::qWaitFor([&] { return form->spelling()->done(); }, 20000) || !idle.ends())
        return nullptr;
    return form.get();
}

QStringList DocumentSpellingTest::marks(TMemo* memo)
{
    QStringList found;
    for (auto m = memo->nextSpellingMark(0); m.first >= 0; m = memo->nextSpellingMark(m.second))
        found << memo->textRange(m.first, m.second);
    return found;
}

void DocumentSpellingTest::marksOnlyMisspeltWords()
{
    TEditForm* w = open(kPage);
    QVERIFY(w);
    QCOMPARE(marks(w->Memo1),
             QStringList({u"wrold"_qs, u"mundu"_qs, u"piture"_qs, u"mou</i>sse"_qs}));
    // The language without a dictionary is said once a run.
    QVERIFY2(w->StatusBarPanel->text().contains(u"\"de\""_qs),
             qPrintable(w->StatusBarPanel->text()));
    TEditForm second(&host);
    second.setSpelling(true);
    QSignalSpy loaded(second.Memo1, &TMemo::linesChanged);
    second.Memo1->setText(u"<p lang=de>Katze wrold</p>"_qs);
    QTRY_COMPARE(loaded.count(), 1);
    QTRY_VERIFY(second.spelling()->done());
    QCOMPARE(marks(second.Memo1), QStringList());
    QVERIFY(!second.StatusBarPanel->text().contains(u"\"de\""_qs));

    // The key goes from mark to mark, and from the last to the first.
    w->Memo1->setCaret(0);
    QStringList visited;
    for (int i = 0; i < 5; ++i) {
        w->NextMisspelt1Click();
        visited << w->Memo1->selectedText();
    }
    QCOMPARE(visited,
             QStringList({u"wrold"_qs, u"mundu"_qs, u"piture"_qs, u"mou</i>sse"_qs, u"wrold"_qs}));
}

void DocumentSpellingTest::editsLeaveTheMarksOfAFreshCheck_data()
{
    QTest::addColumn<QString>("after");  // the edit goes after the first place of this text
    QTest::addColumn<QString>("insert"); // what is typed there
    QTest::addColumn<int>("removed");    // characters deleted there before
    QTest::newRow("a misspelling typed") << u"mouse."_qs << u" huose"_qs << 0;
    QTest::newRow("a misspelling mended") << u"Hello wr"_qs << u"o"_qs << 1;
    QTest::newRow("a comment opened hides what follows") << u"<body>\n"_qs << u"<!--"_qs << 0;
    QTest::newRow("lang changed") << u"<p lang=\""_qs << u"en"_qs << 5;
    QTest::newRow("lines joined") << u"preto.</p>"_qs << QString() << 1;
    QTest::newRow("lines added") << u"Olá "_qs << u"\nnovo\nlinhas\n"_qs << 0;
    QTest::newRow("a script opened") << u"Hello wrold</title>\n"_qs << u"<script>"_qs << 0;
}

void DocumentSpellingTest::editsLeaveTheMarksOfAFreshCheck()
{
    QFETCH(QString, after);
    QFETCH(QString, insert);
    QFETCH(int, removed);
    TEditForm* w = open(kPage);
    QVERIFY(w);
    const int at = int(kPage.indexOf(after) + after.size());
    QSignalSpy told(w->Memo1, &TMemo::linesChanged);
    w->Memo1->replace(at, at + removed, insert);
    QTRY_COMPARE(told.count(), 1);
    QTRY_VERIFY(w->spelling()->done());
    const QStringList edited = marks(w->Memo1);
    // A window that checks the edited text from scratch.
    TEditForm fresh(&host);
    fresh.setSpelling(true);
    QSignalSpy loaded(fresh.Memo1, &TMemo::linesChanged);
    fresh.Memo1->setText(w->Memo1->text());
    QTRY_COMPARE(loaded.count(), 1);
    QTRY_VERIFY(fresh.spelling()->done());
    QCOMPARE(edited, marks(fresh.Memo1));
}

void DocumentSpellingTest::popUpMenu()
{
    TEditForm* w = open(kPage);
    QVERIFY(w);
    const auto item = [&](const char* name) {
        return w->MemoPopUp->findChild<QAction*>(QLatin1String(name));
    };
    // The first suggestion replaces the word, and the page is saved so.
    w->SetSpellingItems(int(kPage.indexOf(u"wrold"_qs)) + 2);
    QVERIFY(item("Suggestion1"));
    QCOMPARE(item("Suggestion1")->text(), u"world"_qs);
    QVERIFY(w->MemoPopUp->actions().size() <= 7 + 4 + 5);
    item("Suggestion1")->trigger();
    QVERIFY(w->Save1Click());
    QString expected = kPage;
    expected.replace(u"wrold"_qs, u"world"_qs);
    QCOMPARE(test::readAll(w->FileName), expected.toUtf8());
    QTRY_VERIFY(!marks(w->Memo1).contains(u"wrold"_qs));

    // A word spelt right gets no spelling items.
    w->SetSpellingItems(int(kPage.indexOf(u"caught"_qs)));
    QVERIFY(!item("AddToDictionary2"));

    // Added: unmarked at once, in the list for the next run.
    w->SetSpellingItems(int(kPage.indexOf(u"mundu"_qs)));
    QVERIFY(item("AddToDictionary2"));
    item("AddToDictionary2")->trigger();
    QVERIFY(!marks(w->Memo1).contains(u"mundu"_qs));
    QCOMPARE(test::readAll(config.filePath(u"words"_qs)), QByteArray("mundu\n"));
    SpellChecker nextRun;
    nextRun.setFolders({QStringLiteral(VEK_TEST_DICTIONARIES)});
    QCOMPARE(nextRun.check(u"mundu"_qs, u"pt-BR"_qs), SpellChecker::Correct);

    // Ignored: unmarked until the program ends, not written down.
    w->SetSpellingItems(int(kPage.indexOf(u"piture"_qs)) + 6);
    QVERIFY(item("IgnoreWord2"));
    item("IgnoreWord2")->trigger();
    QVERIFY(!marks(w->Memo1).contains(u"piture"_qs));
    QCOMPARE(test::readAll(config.filePath(u"words"_qs)), QByteArray("mundu\n"));
    QCOMPARE(nextRun.check(u"piture"_qs, u"en"_qs), SpellChecker::Misspelt);
    QCOMPARE(marks(w->Memo1), QStringList({u"mou</i>sse"_qs}));
}

void DocumentSpellingTest::offLeavesNoMarks()
{
    TEditForm* w = open(kPage);
    QVERIFY(w);
    QVERIFY(!marks(w->Memo1).isEmpty());
    w->setSpelling(false);
    QVERIFY(!w->spelling());
    QCOMPARE(marks(w->Memo1), QStringList());
    test::IdleWork idle;
    QSignalSpy told(w->Memo1, &TMemo::linesChanged);
    w->Memo1->insert(0, u"wrold "_qs);
    QTRY_COMPARE(told.count(), 1);
    QVERIFY(idle.ends());
    QCOMPARE(marks(w->Memo1), QStringList());
}

void DocumentSpellingTest::squigglesUnderMarkedWords_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::newRow("lines as they are") << false;
    QTest::newRow("wrapped lines") << true;
}

// The squiggles painted lie under the marked words, and every marked word has one; wrapped,
// the words after a line's break have theirs on the next display line.
void DocumentSpellingTest::squigglesUnderMarkedWords()
{
    QFETCH(bool, wrap);
    QString page = kPage;
    if (wrap)
        page.replace(u"<p>The <i>mou</i>sse page</p>"_qs,
                     u"<p>The <i>mou</i>sse page"_qs + QString(90, u' ') + u"wrold"_qs +
                         QString(40, u' ') + u"wrold wrold</p>"_qs);
    TEditForm* w = open(page);
    QVERIFY(w);
    w->resize(1000, 400);
    TMemo* memo = w->Memo1;
    memo->setWordWrap(wrap);
    std::vector<std::pair<int, int>> ranges;
    for (auto m = memo->nextSpellingMark(0); m.first >= 0; m = memo->nextSpellingMark(m.second))
        ranges.push_back(m);
    // (Words the pop-up menu added or ignored before are not marked.)
    QVERIFY(ranges.size() >= 2);
    auto* view = qobject_cast<QAbstractScrollArea*>(memo->editorWidget());
    QVERIFY(view);
    QWidget* area = view->viewport();
    QCoreApplication::processEvents();
    const QImage shot = area->grab().toImage();
    // The squiggle's full-strength pixels are the marks' red on the white paper; the word is
    // read a few pixels above them.
    std::set<size_t> squiggled;
    for (int y = 4; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != qRgb(0xe0, 0, 0)) continue;
            const int at = memo->positionAt(area->mapTo(memo, QPoint(x, y - 4)));
            const auto word = std::find_if(ranges.begin(), ranges.end(), [&](const auto& r) {
                return r.first <= at && at <= r.second;
            });
            QVERIFY2(word != ranges.end(), qPrintable(u"red at %1,%2"_qs.arg(x).arg(y)));
            squiggled.insert(size_t(word - ranges.begin()));
        }
    }
    QCOMPARE(squiggled.size(), ranges.size());
}

QTEST_MAIN(DocumentSpellingTest)
#include "test_document_spelling.moc"
