/*
 * Builds the dialog, checks what was typed and keeps it between runs. The constructor makes the
 * fields, connects them, fills them through recall() and shows the Find tab; prepare() then picks
 * the tab and may set another folder. The Find button leads to check(), which saves the fields and
 * accepts only if the search text and the folder pass. After that the caller reads query(),
 * folder() and patterns(), which work from the fields as they stand.
 */
#include "site/SiteFindDialog.h"

#include "platform/FileDialog.h"
#include "platform/IniFile.h"
#include "platform/Seams.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace vek
{
namespace
{

// Shared by remember() and recall(), which must use the same section and keys to find each other's
// values.
const QString kSection = QStringLiteral("FindInSite");

} // namespace

SiteFindDialog::SiteFindDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SiteFindDialog"));
    setWindowTitle(QStringLiteral("Find in Site"));
    auto* layout = new QVBoxLayout(this);
    SiteTabs = new QTabBar(this);
    SiteTabs->setObjectName(QStringLiteral("SiteTabs"));
    SiteTabs->addTab(QStringLiteral("F&ind"));
    SiteTabs->addTab(QStringLiteral("&Replace"));
    layout->addWidget(SiteTabs);
    auto* form = new QFormLayout;
    // Makes a field with its object name; the caller places it in the layout.
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(320);
        return e;
    };
    FindTextEdit = edit("FindTextEdit");
    ReplaceTextEdit = edit("ReplaceTextEdit");
    FolderEdit = edit("FolderEdit");
    KindsEdit = edit("KindsEdit");
    ReplaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    // Set by hand, since addRow makes the label a buddy only when it is given the caption as text.
    // Without it Alt+P would not reach the field.
    ReplaceLabel->setBuddy(ReplaceTextEdit);
    form->addRow(QStringLiteral("Fi&nd what:"), FindTextEdit);
    form->addRow(ReplaceLabel, ReplaceTextEdit);
    auto* options = new QHBoxLayout;
    auto check = [this, options](const char* name, const char* caption) {
        auto* c = new QCheckBox(QLatin1String(caption), this);
        c->setObjectName(QLatin1String(name));
        options->addWidget(c);
        return c;
    };
    MatchCaseCheckBox = check("MatchCaseCheckBox", "Match &case");
    WholeWordCheckBox = check("WholeWordCheckBox", "&Whole word");
    RegexCheckBox = check("RegexCheckBox", "Regular e&xpression");
    options->addStretch();
    form->addRow(options);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FolderEdit, 1);
    BrowseBtn = new QPushButton(QStringLiteral("&Browse..."), this);
    BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    // Buttons in a dialog are auto-default unless told otherwise, and one with the focus would
    // take Enter from Find.
    BrowseBtn->setAutoDefault(false);
    folderRow->addWidget(BrowseBtn);
    auto* folderLabel = new QLabel(QStringLiteral("F&older:"), this);
    // The row's field is a layout holding two widgets, so the label has to be told which one its
    // shortcut goes to.
    folderLabel->setBuddy(FolderEdit);
    form->addRow(folderLabel, folderRow);
    form->addRow(QStringLiteral("&Kinds of file:"), KindsEdit);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FindBtn = new QPushButton(QStringLiteral("&Find"), this);
    FindBtn->setObjectName(QStringLiteral("FindBtn"));
    FindBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    buttons->addWidget(FindBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // Connected after the tabs are added, because adding the first one makes it current and emits
    // the signal, when the fields tabChosen uses did not exist yet.
    connect(SiteTabs, &QTabBar::currentChanged, this, &SiteFindDialog::tabChosen);
    connect(FindBtn, &QPushButton::clicked, this, &SiteFindDialog::check);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(BrowseBtn, &QPushButton::clicked, this, [this] {
        FileDialog dialog(FileDialog::Folder);
        dialog.Title = QStringLiteral("Find in Site");
        dialog.FileName = FolderEdit->text();
        // A cancelled choice leaves the folder field as it was.
        if (dialog.execute(this)) FolderEdit->setText(QDir::toNativeSeparators(dialog.FileName));
    });
    KindsEdit->setText(defaultSiteKinds());
    recall();
    // The Find tab is already current, so no signal will come; the direct call hides the
    // replacement row.
    tabChosen(FindTab);
}

// Shows or hides the replacement's label and field together. A hidden field keeps its text, so
// going to Find and back loses nothing.
void SiteFindDialog::tabChosen(int index)
{
    const bool replacing = index == ReplaceTab;
    ReplaceLabel->setVisible(replacing);
    ReplaceTextEdit->setVisible(replacing);
    setWindowTitle(replacing ? QStringLiteral("Replace in Site") : QStringLiteral("Find in Site"));
    FindTextEdit->setFocus();
    FindTextEdit->selectAll();
}

void SiteFindDialog::prepare(Tab tab, const QString& proposedFolder)
{
    SiteTabs->setCurrentIndex(tab);
    // setCurrentIndex emits nothing when the tab is already current. Calling this directly makes
    // sure that the title, the focus and the selection are set each time the dialog is prepared.
    tabChosen(tab);
    // An empty proposal keeps the folder in the field, such as the one recall() put there.
    if (!proposedFolder.isEmpty()) FolderEdit->setText(QDir::toNativeSeparators(proposedFolder));
}

// The replacement is passed on only from the Replace tab, so text left in the hidden field does
// not get into a plain search.
SiteQuery SiteFindDialog::query() const
{
    SiteQuery q;
    q.text = FindTextEdit->text();
    q.matchCase = MatchCaseCheckBox->isChecked();
    q.wholeWord = WholeWordCheckBox->isChecked();
    q.regex = RegexCheckBox->isChecked();
    q.replacing = SiteTabs->currentIndex() == ReplaceTab;
    q.replacement = q.replacing ? ReplaceTextEdit->text() : QString();
    return q;
}

// Surrounding blanks are dropped and a relative path is taken from the program's current folder.
// check() tests for a blank field itself before it relies on this.
QString SiteFindDialog::folder() const
{
    return QDir::cleanPath(
        QFileInfo(QDir::fromNativeSeparators(FolderEdit->text().trimmed())).absoluteFilePath());
}

// A field holding nothing but separators, such as " ; ", gives no patterns; the default kinds are
// used then, as an empty list would match no file.
QStringList SiteFindDialog::patterns() const
{
    const QStringList p = siteKindPatterns(KindsEdit->text());
    return p.isEmpty() ? siteKindPatterns(defaultSiteKinds()) : p;
}

// Building a PageMatcher from the query is the test of the text, including a regular expression's
// syntax. On a problem the focus goes to the field at fault and the dialog stays open, since
// accept() is not reached.
void SiteFindDialog::check()
{
    const PageMatcher matcher(query());
    if (!matcher.isValid()) {
        seam::messageBox(windowTitle(), matcher.error(), seam::BoxIcon::Warning);
        FindTextEdit->setFocus();
        return;
    }
    if (FolderEdit->text().trimmed().isEmpty() || !QFileInfo(folder()).isDir()) {
        seam::messageBox(windowTitle(),
                         QStringLiteral("\"%1\" is not a folder").arg(FolderEdit->text()),
                         seam::BoxIcon::Warning);
        FolderEdit->setFocus();
        return;
    }
    // Saved only once both checks have passed, so Cancel or a refused entry leaves the remembered
    // values alone.
    remember();
    accept();
}

// The replacement is saved from either tab, unlike in query(), so a Find does not wipe the last
// one used.
void SiteFindDialog::remember() const
{
    IniFile ini(settingsFilePath());
    // Each key changes only its own line (and a value written again changes nothing).
    auto put = [&](const char* key, const QString& value) {
        ini.writeString(kSection, QLatin1String(key), value);
    };
    auto flag = [](const QCheckBox* c) {
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    put("Text", FindTextEdit->text());
    put("Replacement", ReplaceTextEdit->text());
    put("MatchCase", flag(MatchCaseCheckBox));
    put("WholeWord", flag(WholeWordCheckBox));
    put("Regex", flag(RegexCheckBox));
    // Stored as an absolute path with forward slashes, whatever was typed; recall() turns it back
    // into the platform's form.
    put("Folder", folder());
    put("Kinds", KindsEdit->text());
}

// Overwrites all the fields; a key not in the file gives its default. A box is ticked only for
// exactly "1", so "true" or "yes" written by hand leaves it clear.
void SiteFindDialog::recall()
{
    const IniFile ini(settingsFilePath());
    auto get = [&](const char* key, const QString& def) {
        return ini.readString(kSection, QLatin1String(key), def);
    };
    FindTextEdit->setText(get("Text", QString()));
    ReplaceTextEdit->setText(get("Replacement", QString()));
    MatchCaseCheckBox->setChecked(get("MatchCase", QStringLiteral("0")) == u"1");
    WholeWordCheckBox->setChecked(get("WholeWord", QStringLiteral("0")) == u"1");
    RegexCheckBox->setChecked(get("Regex", QStringLiteral("0")) == u"1");
    FolderEdit->setText(QDir::toNativeSeparators(get("Folder", QString())));
    KindsEdit->setText(get("Kinds", defaultSiteKinds()));
}

} // namespace vek
