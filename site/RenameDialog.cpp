/*
 * Asks for a file, its site folder and a new name, and closes as accepted from OK only once the
 * three agree; it renames nothing itself. The caller fills the fields with prepare, and file, site
 * and newPath work out clean absolute paths from the field texts at each call, so no second copy
 * can drift from what is typed. OK goes through check, which tests those same paths.
 */
#include "site/RenameDialog.h"

#include "platform/Seams.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vek
{
namespace
{

// A relative path is joined to base, or to the process's current folder when base is empty.
// Cleaning folds "..": with base "/w/site", "../x.html" becomes "/w/x.html", so the prefix tests
// in check see where the path really leads.
QString absolute(const QString& typed, const QString& base = QString())
{
    const QString path = QDir::fromNativeSeparators(typed.trimmed());
    return QDir::cleanPath(QDir::isAbsolutePath(path) || base.isEmpty()
                               ? QFileInfo(path).absoluteFilePath()
                               : base + u'/' + path);
}

} // namespace

RenameDialog::RenameDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RenameDialog"));
    setWindowTitle(QStringLiteral("Rename or Move"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(360);
        return e;
    };
    FileEdit = edit("FileEdit");
    SiteEdit = edit("SiteEdit");
    NewNameEdit = edit("NewNameEdit");
    form->addRow(QStringLiteral("&File:"), FileEdit);
    form->addRow(QStringLiteral("&Site folder:"), SiteEdit);
    form->addRow(QStringLiteral("&New name and folder:"), NewNameEdit);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Keeps OK the default button even while Cancel has the focus.
    CancelBtn->setAutoDefault(false);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &RenameDialog::check);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void RenameDialog::prepare(const QString& file, const QString& site)
{
    FileEdit->setText(QDir::toNativeSeparators(file));
    SiteEdit->setText(QDir::toNativeSeparators(site));
    // Shown relative to the site, as newPath reads it back: "/w/site/a/b.html" in "/w/site"
    // appears as "a/b.html".
    NewNameEdit->setText(QDir::toNativeSeparators(QDir(site).relativeFilePath(file)));
    NewNameEdit->setFocus();
    NewNameEdit->selectAll();
}

QString RenameDialog::file() const
{
    return absolute(FileEdit->text());
}

QString RenameDialog::site() const
{
    return absolute(SiteEdit->text());
}

QString RenameDialog::newPath() const
{
    return absolute(NewNameEdit->text(), site());
}

void RenameDialog::check()
{
    QString problem;
    // The closing slash keeps "/w/site2/x.html" from passing as inside "/w/site". An empty new
    // name resolves to the folder itself and fails the same test.
    const QString root = site() + u'/';
    if (!QFileInfo(file()).isFile())
        problem = QStringLiteral("\"%1\" is not a file").arg(FileEdit->text());
    else if (!QFileInfo(site()).isDir())
        problem = QStringLiteral("\"%1\" is not a folder").arg(SiteEdit->text());
    else if (!file().startsWith(root))
        problem = QStringLiteral("The file is not inside the site's folder");
    else if (!newPath().startsWith(root))
        problem = QStringLiteral("The new name must be inside the site's folder");
    else if (newPath() == file())
        problem = QStringLiteral("The new name is the file's present name");
    else if (QFileInfo::exists(newPath()))
        problem = QStringLiteral("\"%1\" already exists").arg(QDir::toNativeSeparators(newPath()));
    if (!problem.isEmpty()) {
        seam::messageBox(windowTitle(), problem, seam::BoxIcon::Warning);
        // The dialog stays open with the typed texts, ready for correction.
        return;
    }
    accept();
}

} // namespace vek
