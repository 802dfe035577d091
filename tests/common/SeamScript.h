#pragma once
// Test helpers: answers for the seams queued in advance, and what the program showed. Dialogs
// are answered as Showings answers them (ok<D>, cancel<D>, or any Answer).

#include "common/Showings.h"
#include "pickers/MessageDialog.h"
#include "platform/FileDialog.h"
#include "platform/Seams.h"

#include <QDialog>
#include <QLabel>
#include <QStringList>

#include <deque>
#include <functional>

namespace vek::test
{

struct SeamScript {
    // Answers for the confirmation dialog (6, 7, 2), taken in order.
    std::deque<int> answers;
    QStringList questions; // what the confirmation dialog asked
    QStringList messages;  // message boxes: "caption|text"
    // File dialog answers: a name to choose, or an empty string to cancel.
    std::deque<QString> fileNames;
    QStringList fileDialogTitles;
    QStringList proposedNames; // what each file dialog proposed
    // Other modal dialogs: an answer per call, or 2. An answer for another kind of dialog
    // (result -1) cancels and is noted in wrongDialogs.
    std::deque<Answer> dialogs;
    QStringList wrongDialogs;

    void install()
    {
        wrongDialogs.clear();
        seam::setModalHandler([this](QDialog& d) -> int {
            if (auto* box = qobject_cast<TMessageDialog*>(&d)) {
                questions << box->MsgLabel->text();
                if (answers.empty()) return mrCancel;
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            if (dialogs.empty()) return mrCancel;
            const Answer a = std::move(dialogs.front());
            dialogs.pop_front();
            const int result = a(d);
            if (result >= 0) return result;
            wrongDialogs << QString::fromLatin1(d.metaObject()->className());
            return int(mrCancel);
        });
        seam::setMessageHandler([this](const QString& c, const QString& t, seam::BoxIcon) {
            messages << c + QLatin1Char('|') + t;
        });
        seam::setFileHandler([this](FileDialog& d) {
            fileDialogTitles << d.Title;
            proposedNames << d.FileName;
            if (fileNames.empty() || fileNames.front().isEmpty()) {
                if (!fileNames.empty()) fileNames.pop_front();
                return false;
            }
            d.FileName = fileNames.front();
            fileNames.pop_front();
            return true;
        });
    }
    ~SeamScript() { seam::resetAll(); }
};

} // namespace vek::test
