#include "DocumentRecovery.h"

#include "EditForm.h"
#include "RecoveryStore.h"
#include "platform/Memo.h"

#include <QDateTime>
#include <QLabel>

namespace vek
{
namespace
{
// The file is written once the typing has paused this long...
constexpr int kPauseMs = 700;
// ...or, during typing that does not pause, once a change has waited this long.
constexpr qint64 kLongestWaitMs = 3000;
} // namespace

DocumentRecovery::DocumentRecovery(TEditForm* form, RecoveryStore& store)
    : QObject(form), form_(form), store_(store)
{
    timer_.setSingleShot(true);
    timer_.setInterval(kPauseMs);
    connect(&timer_, &QTimer::timeout, this, &DocumentRecovery::writeNow);
    connect(form->Memo1, &TMemo::textChanged, this, &DocumentRecovery::textChanged);
    connect(form->Memo1, &TMemo::modificationChanged, this, &DocumentRecovery::modificationChanged);
    // Changes outside the text: the line breaks converted, the encoding.
    connect(form, &TEditForm::fileStateChanged, this, &DocumentRecovery::textChanged);
    connect(&store, &RecoveryStore::problemChanged, this, &DocumentRecovery::showProblem);
}

void DocumentRecovery::textChanged()
{
    if (!form_->modified()) return;
    if (!timer_.isActive()) {
        waiting_.start();
        timer_.start();
    } else if (waiting_.elapsed() < kLongestWaitMs) {
        timer_.start();
    }
}

void DocumentRecovery::modificationChanged(bool modified)
{
    if (modified) {
        textChanged();
        return;
    }
    // Saved, or undone back to what was saved.
    discard();
}

void DocumentRecovery::writeNow()
{
    if (!form_->modified()) return;
    if (path_.isEmpty()) path_ = store_.newPath();
    RecoveryInfo info;
    info.fileName = form_->FileName;
    info.encoding = form_->encoding();
    info.bom = form_->hasByteOrderMark();
    info.declared = form_->declaredAtLoad();
    info.ends = form_->Memo1->lineEnds();
    info.changed = QDateTime::currentDateTimeUtc();
    ReadFile read;
    if (form_->readFileState(&read.size, &read.mtimeNs)) info.read = read;
    // A copy: the memo's own bytes change with the next key.
    const QByteArray text = form_->Memo1->utf8Text();
    store_.write(path_, info, QByteArray(text.constData(), text.size()));
    onDisk_ = true;
    showProblem();
}

void DocumentRecovery::flush()
{
    if (!timer_.isActive()) return;
    timer_.stop();
    writeNow();
}

void DocumentRecovery::showProblem()
{
    const QString problem = store_.problem();
    QLabel* bar = form_->StatusBarPanel;
    if (!problem.isEmpty() && form_->modified()) {
        const QString line = notKeptMessage(problem);
        if (shown_.isEmpty()) before_ = bar->text();
        if (bar->text() != line) bar->setText(line);
        shown_ = line;
    } else if (!shown_.isEmpty()) {
        // Put back what the bar said, unless something else was said since.
        if (bar->text() == shown_) bar->setText(before_);
        shown_.clear();
    }
}

void DocumentRecovery::adopt(const QString& path)
{
    path_ = path;
    onDisk_ = !path.isEmpty();
    if (!onDisk_) textChanged();
}

void DocumentRecovery::discard()
{
    timer_.stop();
    if (onDisk_) store_.remove(path_);
    onDisk_ = false;
    showProblem();
}

} // namespace vek
