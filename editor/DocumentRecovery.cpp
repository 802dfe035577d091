#include "DocumentRecovery.h"

#include "EditForm.h"
#include "RecoveryStore.h"
#include "platform/Memo.h"

#include <QDateTime>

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
    timer_.stop();
    if (onDisk_) store_.remove(path_);
    onDisk_ = false;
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
    // A copy: the memo's own bytes change with the next key.
    const QByteArray text = form_->Memo1->utf8Text();
    store_.write(path_, info, QByteArray(text.constData(), text.size()));
    onDisk_ = true;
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
}

} // namespace vek
