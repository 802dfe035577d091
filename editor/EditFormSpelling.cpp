// The document window's spelling: the checker attached to its memo, the pop-up menu's
// suggestions and the key that goes to the next misspelt word.

#include "EditForm.h"

#include "platform/Memo.h"
#include "platform/Seams.h"
#include "spelling/DocumentSpelling.h"
#include "spelling/SpellChecker.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace vek
{

// Switches the memo's spelling checker on and off, offers corrections in the pop-up menu and steps
// through the misspelt words. A null spelling_ is the off state, which the other methods test
// before they use the checker. Words added or ignored go to the one shared SpellChecker, not to
// this window. Going to the next word reads the marks already in the memo instead of checking the
// text again.
void TEditForm::setSpelling(bool on)
{
    if (on == (spelling_ != nullptr)) return;
    if (!on) {
        delete spelling_;
        spelling_ = nullptr;
        return;
    }
    spelling_ = new DocumentSpelling(Memo1, SpellChecker::instance(), this);
    connect(spelling_, &DocumentSpelling::languageMissing, this, [this](const QString& language) {
        StatusBarPanel->setText(
            QStringLiteral("No spelling dictionary for \"%1\": its words are not checked")
                .arg(language));
    });
}

void TEditForm::SetSpellingItems(int position)
{
    fillPopUp(); // the suggestions go above its own items
    // The items of the last showing go.
    for (QAction* a : MemoPopUp->actions())
        if (a->property("spelling").toBool()) delete a;
    // Tested only after the old items are removed, so a menu opened with spelling off keeps no
    // suggestions from before.
    if (!spelling_) return;
    auto word = spelling_->misspeltAt(position);
    // Where position holds no misspelt word, the word at the caret is tried, unless text is
    // selected.
    if (!word && !Memo1->hasSelection() && position != Memo1->caret())
        word = spelling_->misspeltAt(Memo1->caret());
    if (!word) return;
    SpellChecker& checker = SpellChecker::instance();
    QList<QAction*> items;
    // The "spelling" property set here is what the next call looks for when it deletes these
    // items, so an item made without it would stay in the menu.
    const auto item = [&](const QString& text, const QString& name) {
        auto* a = new QAction(text, MemoPopUp);
        a->setObjectName(name);
        a->setProperty("spelling", true);
        items << a;
        return a;
    };
    // The range is copied because the items run after word has gone out of scope.
    const int from = word->from;
    const int to = word->to;
    const QStringList suggestions = checker.suggestions(word->text, word->language, 7);
    for (qsizetype i = 0; i < suggestions.size(); ++i) {
        const QString s = suggestions.at(i);
        QAction* a = item(s, QStringLiteral("Suggestion%1").arg(i + 1));
        connect(a, &QAction::triggered, this, [this, from, to, s] {
            Memo1->replace(from, to, s);
            Memo1->setCaret(from + int(s.size()));
        });
    }
    if (suggestions.isEmpty())
        item(QStringLiteral("(no suggestions)"), QStringLiteral("NoSuggestion"))->setEnabled(false);
    item(QString(), QString())->setSeparator(true);
    const QString text = word->text;
    connect(item(QStringLiteral("Add to dictionary"), QStringLiteral("AddToDictionary2")),
            &QAction::triggered, this, [text] {
                QString error;
                if (!SpellChecker::instance().addWord(text, &error))
                    seam::errorBox(
                        QStringLiteral("The word list %1 could not be written: %2\n\"%3\" is "
                                       "taken as spelt right until Vek ends.")
                            .arg(SpellChecker::instance().wordsFile(), error, text));
            });
    connect(item(QStringLiteral("Ignore"), QStringLiteral("IgnoreWord2")), &QAction::triggered,
            this, [text] { SpellChecker::instance().ignoreWord(text); });
    item(QString(), QString())->setSeparator(true);
    // Inserting before the first item puts the group on top; in an empty menu value(0) is null and
    // the items are appended.
    MemoPopUp->insertActions(MemoPopUp->actions().value(0), items);
}

void TEditForm::NextMisspelt1Click()
{
    if (!spelling_) return;
    const int from = Memo1->selectionEnd();
    auto mark = Memo1->nextSpellingMark(from);
    // A mark that began before the caret is passed over: with the caret at 10 in a mark from 6 to
    // 14, the search goes on from 14. If no other mark follows, the search from the top can come
    // back to this one.
    if (mark.first >= 0 && mark.first < from) mark = Memo1->nextSpellingMark(mark.second);
    if (mark.first < 0) mark = Memo1->nextSpellingMark(0); // from the top again
    if (mark.first < 0) {
        StatusBarPanel->setText(QStringLiteral("No misspelt words"));
        return;
    }
    Memo1->setSelection(mark.first, mark.second);
    Memo1->ensureCaretVisible();
}

} // namespace vek
