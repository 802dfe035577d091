#pragma once
// The Find in Site dialog: a Find and a Replace tab over one set of fields (the text, for Replace
// the replacement, Match case, Whole word, Regular expression, the folder and the kinds of file).
// What it holds is remembered in vek.ini (section "FindInSite").

#include "site/SiteSearch.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace vek
{

class SiteFindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SiteFindDialog(QWidget* parent = nullptr);

    enum Tab { FindTab, ReplaceTab };

    QTabBar* SiteTabs;
    QLineEdit* FindTextEdit;
    QLabel* ReplaceLabel;
    QLineEdit* ReplaceTextEdit;
    QCheckBox* MatchCaseCheckBox;
    QCheckBox* WholeWordCheckBox;
    QCheckBox* RegexCheckBox;
    QLineEdit* FolderEdit;
    QPushButton* BrowseBtn;
    QLineEdit* KindsEdit;
    QPushButton* FindBtn;
    QPushButton* CancelBtn;

    // Opens on a tab, with the folder proposed (the active page's, else the last one used).
    void prepare(Tab tab, const QString& proposedFolder);
    SiteQuery query() const;
    QString folder() const;
    QStringList patterns() const;
    // The fields to vek.ini, and back.
    void remember() const;
    void recall();

private:
    void tabChosen(int index);
    void check();
};

} // namespace vek
