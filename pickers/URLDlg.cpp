/*
 * Builds a web address out of a scheme list and four text boxes, and keeps the result box in step
 * with them. Any change of scheme or box text leads to Compose, which rebuilds the whole address
 * from the widgets, so no partial state is stored between calls. The file button feeds the same
 * path: the chosen file name is reshaped for an address and put in the file box, whose change
 * signal then composes. The constructor must create the widgets, set the initial scheme and
 * connect the signals in that order.
 */
#include "pickers/URLDlg.h"

#include "platform/Seams.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace vek
{

namespace
{

QLineEdit* makeEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// The buddy must already exist when its label is made. It receives the focus when the access key
// in the label's caption is pressed, such as Alt+S for "&Server".
QLabel* makeLabel(QWidget* parent, const QString& name, QWidget* buddy)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TURLDlg::TURLDlg(QWidget* parent)
    : TStandardDlg(parent, {.cancel = QStringLiteral("Cancela"), .helpEnabled = false})
{
    setObjectName(QStringLiteral("URLDlg"));
    setWindowTitle(QStringLiteral("URL"));

    RTypeListBox = named(new QListWidget(this), "RTypeListBox");
    RTypeListBox->addItems(
        {QStringLiteral("afs://"), QStringLiteral("http://"), QStringLiteral("gopher://"),
         QStringLiteral("file://"), QStringLiteral("ftp://"), QStringLiteral("mailto:"),
         QStringLiteral("news:"), QStringLiteral("newsrc:"), QStringLiteral("nntp://"),
         QStringLiteral("telnet://"), QStringLiteral("wais://")});
    RTypeListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    RTypeListBox->setMinimumWidth(110);

    ServerEdit = makeEdit(this, QStringLiteral("ServerEdit"));
    PortEdit = makeEdit(this, QStringLiteral("PortEdit"));
    FileEdit = makeEdit(this, QStringLiteral("FileEdit"));
    AnchorEdit = makeEdit(this, QStringLiteral("AnchorEdit"));
    URLEdit = makeEdit(this, QStringLiteral("URLEdit"));
    URLEdit->setMinimumWidth(360);

    FileBtn = named(new QToolButton(this), "FileBtn");
    FileBtn->setText(QStringLiteral("|||"));

    auto* typeLabel = makeLabel(this, QStringLiteral("TypeLabel"), RTypeListBox);
    auto* serverLabel = makeLabel(this, QStringLiteral("ServerLabel"), ServerEdit);
    auto* portLabel = makeLabel(this, QStringLiteral("PortLabel"), PortEdit);
    auto* fileLabel = makeLabel(this, QStringLiteral("FileLabel"), FileEdit);
    auto* anchorLabel = makeLabel(this, QStringLiteral("AnchorLabel"), AnchorEdit);
    auto* urlLabel = makeLabel(this, QStringLiteral("URLLabel"), URLEdit);
    urlLabel->setText(QStringLiteral("&URL"));

    auto* typeColumn = new QVBoxLayout;
    typeColumn->addWidget(typeLabel);
    typeColumn->addWidget(RTypeListBox);

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(2);
    fileRow->addWidget(FileEdit);
    fileRow->addWidget(FileBtn);

    auto* boxes = new QGridLayout;
    boxes->addWidget(serverLabel, 0, 0);
    boxes->addWidget(ServerEdit, 1, 0);
    boxes->addWidget(portLabel, 2, 0);
    boxes->addWidget(PortEdit, 3, 0);
    boxes->addWidget(fileLabel, 4, 0);
    boxes->addLayout(fileRow, 5, 0);
    boxes->addWidget(anchorLabel, 6, 0);
    boxes->addWidget(AnchorEdit, 7, 0);
    boxes->setRowStretch(8, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(typeColumn);
    top->addLayout(boxes, 1);

    QVBoxLayout* layout = bodyLayout();
    layout->addLayout(top);
    layout->addWidget(urlLabel);
    layout->addWidget(URLEdit);
    layout->addSpacing(6);
    // Holds the window at its layout's size hint, so the minimum widths set above decide how wide
    // it gets. The local variable hides the layout() method, hence the explicit this.
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Each call starts from the widget the previous one ended on; a pair out of sequence would
    // break the chain.
    setTabOrder(RTypeListBox, ServerEdit);
    setTabOrder(ServerEdit, PortEdit);
    setTabOrder(PortEdit, FileEdit);
    setTabOrder(FileEdit, FileBtn);
    setTabOrder(FileBtn, AnchorEdit);
    setTabOrder(AnchorEdit, URLEdit);
    setTabOrder(URLEdit, OKBtn);
    setTabOrder(OKBtn, CancelBtn);

    FormCreate();
    typeLabel->setText(QStringLiteral("&Type"));
    serverLabel->setText(QStringLiteral("&Server"));
    portLabel->setText(QStringLiteral("&Port"));
    fileLabel->setText(QStringLiteral("&File"));
    anchorLabel->setText(QStringLiteral("&Anchor"));

    // Bound only after the initial choice, so the address starts empty. A click on the chosen
    // scheme composes too, as does moving through the list with the keyboard.
    connect(RTypeListBox, &QListWidget::itemClicked, this, &TURLDlg::RTypeListBoxClick);
    // A click on a new row raises both signals and composes twice, which is harmless because the
    // second pass gives the same text.
    connect(RTypeListBox, &QListWidget::currentRowChanged, this, &TURLDlg::RTypeListBoxClick);
    // textChanged also fires when code calls setText, and FileBtnClick relies on that; textEdited
    // would react to typing alone.
    for (QLineEdit* e : {ServerEdit, PortEdit, FileEdit, AnchorEdit})
        connect(e, &QLineEdit::textChanged, this, &TURLDlg::RTypeListBoxClick);
    connect(FileBtn, &QToolButton::clicked, this, &TURLDlg::FileBtnClick);
}

void TURLDlg::FormCreate()
{
    // Descriptions and patterns alternate between the bars. FileDialog::nameFilters trims the
    // blanks around them, and one entry may hold several patterns joined by ";".
    URLOpenDialog.Filter = QStringLiteral(
        "HTML files (*.htm) | *.htm |Text files (*.txt) | *.txt |VRML files (*.wrl) | *.wrl "
        "|Audio files (*.mid,*.wav) | *.wav;*.mid |Video files (*.avi)| *.avi |All (*.*) | *.*");
    URLOpenDialog.FileName = QStringLiteral("*.*");
    // The default extension "*.*" is a pattern, not a suffix: a typed name gets nothing added,
    // so DefaultExt stays empty.
    RTypeListBox->setCurrentRow(1); // "http://"
}

void TURLDlg::Compose()
{
    // Every piece is written whole, however long.
    const QListWidgetItem* scheme = RTypeListBox->currentItem();
    QString address = scheme ? scheme->text() : QString();
    address += ServerEdit->text();
    if (!PortEdit->text().isEmpty()) address += QLatin1Char(':') + PortEdit->text();
    if (!FileEdit->text().isEmpty()) address += QLatin1Char('/') + FileEdit->text();
    if (!AnchorEdit->text().isEmpty()) address += QLatin1Char('#') + AnchorEdit->text();
    // Replaces whatever was typed into this box by hand. The box is not connected to Compose, so
    // setting it starts no loop.
    URLEdit->setText(address);
}

void TURLDlg::FileBtnClick()
{
    // Cancelling leaves the file box, and so the address, as they were.
    if (!URLOpenDialog.execute(this)) return;
    // The file piece brings its own "/", so an absolute path loses its leading one here.
    FileEdit->setText(FileURLPath(URLOpenDialog.FileName));
}

void TURLDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every showing starts at the scheme list, whichever box the author left last time, and the
    // composer stands in the middle of the screen, not over the dialog that called it.
    RTypeListBox->setFocus();
    // Subtracting half the dialog's size turns the screen's centre into a top-left corner: centre
    // (959, 539) less (249, 149) for a 500 by 300 dialog gives (710, 390).
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

QString DrivePathToURL(const QString& path)
{
    // The length test comes first because at(1) needs two characters. "C:/a.htm" becomes
    // "C|/a.htm".
    if (path.size() < 2 || path.at(1) != QLatin1Char(':')) return path;
    QString out = path;
    out[1] = QLatin1Char('|');
    return out;
}

QString FileURLPath(const QString& path)
{
    qsizetype slashes = 0;
    while (slashes < path.size() && path.at(slashes) == QLatin1Char('/'))
        ++slashes;
    return DrivePathToURL(path.mid(slashes));
}

} // namespace vek
