#include "imaging/GifViewerDlg.h"

#include "imaging/DirectoryListBox.h"
#include "imaging/DriveComboBox.h"
#include "imaging/FileListBox.h"
#include "imaging/Form2.h"
#include "imaging/ImageMan.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace vek
{
namespace
{

const QString kAttention = QStringLiteral("Atention!!!!");

// Whether a file can be read and does not begin as every GIF does ("GIF87a", "GIF89a").
bool readableAndNoGif(const QString& path)
{
    const int fd = openRegularFile(path, nullptr);
    if (fd < 0) return false;
    char head[4];
    ssize_t n;
    do
        n = ::read(fd, head, sizeof head);
    while (n < 0 && errno == EINTR);
    ::close(fd);
    return n >= 0 && (n < 4 || std::memcmp(head, "GIF8", 4) != 0);
}
// Description and pattern pairs, separated by "|".
const QString kFilter = QStringLiteral("Imagens (*.gif)|*.gif");

// The picture buttons' glyphs: a picture at one-to-one size, and a crossed-out sheet.
QIcon normalGlyph()
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(QColor(0x80, 0xc0, 0xff));
    p.drawRect(1, 2, 15, 13);
    p.setBrush(QColor(0x20, 0x90, 0x20));
    p.drawPolygon(
        QPolygon({QPoint(2, 14), QPoint(7, 7), QPoint(11, 12), QPoint(13, 10), QPoint(15, 14)}));
    p.setBrush(QColor(0xff, 0xe0, 0x40));
    p.drawEllipse(QPoint(12, 6), 2, 2);
    return QIcon(pm);
}

QIcon removeGlyph()
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 10, 14));
    p.setPen(QPen(QColor(0xc0, 0, 0), 2.5));
    p.drawLine(QPointF(2, 3), QPointF(15, 16));
    p.drawLine(QPointF(15, 3), QPointF(2, 16));
    return QIcon(pm);
}

QGroupBox* group(const QString& caption, QWidget* parent, std::initializer_list<QWidget*> inside)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* w : inside)
        layout->addWidget(w);
    return box;
}

// A folder that went away since it was listed gives way to its nearest existing parent (a link
// that leads nowhere is still there, and is reported as unreadable).
QString nearestFolder(QString path)
{
    path = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink() && path != QLatin1String("/"))
        path = QFileInfo(path).path();
    return path;
}

// Whether the folder's entries can be read; QDir answers an empty list either way.
bool folderReadable(const QString& folder, QString* reason)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        *reason = qt_error_string(errno);
        return false;
    }
    ::closedir(dir);
    return true;
}

} // namespace

TGifViewerDlg::TGifViewerDlg(QWidget* parent)
    : TStandardDlg(parent, {.ok = QStringLiteral("Ok"),
                            .cancel = QStringLiteral("Cancela"),
                            .help = QStringLiteral("Help"),
                            .helpEnabled = false})
{
    setObjectName(QStringLiteral("GifViewerDlg"));
    setWindowTitle(QStringLiteral("Image Viewer"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    FileLabel1 = named(new QLabel(this), "FileLabel1");
    FileListBox1 = named(new TFileListBox(this), "FileListBox1");
    FileListBox1->setMinimumSize(150, 170);
    FilterComboBox1 = named(new QComboBox(this), "FilterComboBox1");
    const QStringList filter = kFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < filter.size(); i += 2)
        FilterComboBox1->addItem(filter.at(i), filter.at(i + 1));

    DirLabel2 = named(new QLabel(this), "DirLabel2");
    // A long path must not widen the dialog: the label shows its end (showDirLabel).
    DirLabel2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    DirectoryListBox1 = named(new TDirectoryListBox(this), "DirectoryListBox1");
    DirectoryListBox1->setMinimumSize(170, 170);
    DriveComboBox1 = named(new TDriveComboBox(this), "DriveComboBox1");

    Panel2 = named(new QFrame(this), "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Image1 = named(new TImageMan(Panel2), "Image1");
    Image1->setBorderStyle(1);
    Image1->setAutoSize(false);
    Image1->setFixedSize(185, 129);
    auto* panelLayout = new QVBoxLayout(Panel2);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    panelLayout->addWidget(Image1);

    const auto pictureButton = [this](const char* name, const QString& hint, const QIcon& icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        b->setIcon(icon);
        b->setIconSize(QSize(18, 18));
        b->setFixedSize(27, 27);
        b->setEnabled(false);
        return b;
    };
    NormalButton = pictureButton("NormalButton", QStringLiteral("Normal"), normalGlyph());
    RemoveButton = pictureButton("RemoveButton", QStringLiteral("Remove"), removeGlyph());

    Label1 = named(new QLabel(QStringLiteral("*** Lê apenas Gifs Non-Interlaced"), this), "Label1");

    BitBtn1 = named(OKBtn, "BitBtn1");
    BitBtn2 = named(CancelBtn, "BitBtn2");
    BitBtn3 = named(HelpBtn, "BitBtn3");

    auto* grid = new QGridLayout;
    grid->addWidget(group(QStringLiteral("&Arquivos"), this, {FileLabel1, FileListBox1}), 0, 0);
    grid->addWidget(group(QStringLiteral("&Diretório"), this, {DirLabel2, DirectoryListBox1}), 0,
                    1);
    grid->addWidget(group(QStringLiteral("&Tipo"), this, {FilterComboBox1}), 1, 0);
    grid->addWidget(group(QStringLiteral("Dri&ve"), this, {DriveComboBox1}), 1, 1);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(Panel2);
    auto* pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(NormalButton);
    pictureButtons->addWidget(RemoveButton);
    pictureButtons->addStretch();
    pictureColumn->addLayout(pictureButtons);
    pictureColumn->addStretch();
    grid->addLayout(pictureColumn, 0, 2);
    grid->addWidget(Label1, 1, 2, Qt::AlignBottom);
    bodyLayout()->addLayout(grid);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes as the eye reads the dialog: files, type, folders, drive, the picture buttons,
    // then the closing buttons.
    QWidget* chain[] = {FileListBox1, FilterComboBox1, DirectoryListBox1, DriveComboBox1,
                        NormalButton, RemoveButton,    BitBtn1,           BitBtn2};
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    connect(FileListBox1, &TFileListBox::fileClicked, this, &TGifViewerDlg::FileListBox1Click);
    connect(NormalButton, &QToolButton::clicked, this, &TGifViewerDlg::NormalButtonClick);
    connect(RemoveButton, &QToolButton::clicked, this, &TGifViewerDlg::RemoveButtonClick);
    connect(FilterComboBox1, &QComboBox::activated, this, &TGifViewerDlg::FilterComboBox1Change);
    connect(DirectoryListBox1, &TDirectoryListBox::folderChosen, this,
            &TGifViewerDlg::setDirectory);
    connect(DriveComboBox1, &TDriveComboBox::driveChosen, this, &TGifViewerDlg::setDirectory);

    FileListBox1->setMask(FilterComboBox1->currentData().toString());
    // The folders are read at the first showing (execute), not at start-up.
}

void TGifViewerDlg::FormActivate()
{
    DriveComboBox1->Update();
    setDirectory(Directory().isEmpty() ? QDir::currentPath() : Directory());
    FileListBox1->setFocus();
}

int TGifViewerDlg::execute()
{
    const int result = TStandardDlg::execute();
    // The picture window stays open after the viewer, now for the viewer's own owner.
    if (TForm2* window = formSlot<TForm2>(); window && window->isVisible())
        window->showInFront(parentWidget());
    return result;
}

QString TGifViewerDlg::FileName() const
{
    return FileListBox1->FileName();
}

QString TGifViewerDlg::Directory() const
{
    return FileListBox1->Directory();
}

void TGifViewerDlg::setDirectory(const QString& path)
{
    const QString folder = nearestFolder(path);
    QString reason;
    if (!folderReadable(folder, &reason)) {
        // The lists stay on the folder they showed.
        seam::messageBox(kAttention,
                         QStringLiteral("Cannot read the folder ") + folder + QStringLiteral("\n") +
                             reason,
                         seam::BoxIcon::Warning);
        return;
    }
    const QString drive = TDriveComboBox::driveOf(folder, DriveComboBox1->drives());
    DriveComboBox1->setDrive(drive);
    DirectoryListBox1->setDirectory(folder, drive);
    FileListBox1->setDirectory(folder);
    showDirLabel();
}

void TGifViewerDlg::showDirLabel()
{
    const QString path = DirectoryListBox1->Directory();
    DirLabel2->setToolTip(path);
    const int width = DirLabel2->width() > 20 ? DirLabel2->width() : 170;
    DirLabel2->setText(DirLabel2->fontMetrics().elidedText(path, Qt::ElideLeft, width));
}

void TGifViewerDlg::FilterComboBox1Change()
{
    FileListBox1->setMask(FilterComboBox1->currentData().toString());
}

void TGifViewerDlg::FileListBox1Click()
{
    const QString path = FileName();
    FileLabel1->setText(QFileInfo(path).fileName());
    const bool shown = Image1->setPicture(path);
    // A file that is no GIF at all is named so; a GIF the viewer cannot decode gets its own
    // message.
    if (!shown)
        seam::messageBox(kAttention,
                         readableAndNoGif(path)
                             ? QStringLiteral("%1 is not a GIF picture.").arg(FileLabel1->text())
                             : Image1->failureMessage(),
                         seam::BoxIcon::Warning);
    NormalButton->setEnabled(true);
    RemoveButton->setEnabled(true);
    // An open picture window follows the selection; after a file that could not be read it
    // keeps its picture (and caption), rather than reporting the same file a second time.
    if (shown)
        if (TForm2* window = &form<TForm2>(); window->isVisible()) NormalButtonClick();
    raise();
    activateWindow();
    FileListBox1->setFocus();
}

void TGifViewerDlg::NormalButtonClick()
{
    const QString path = FileName();
    TForm2* window = &form<TForm2>();
    if (path.isEmpty()) return;
    if (!window->LoadPicture(path)) {
        seam::errorBox(path + QStringLiteral(": ") + window->Image1->errorString());
        return;
    }
    // Shown for the viewer, so that it stays usable (moved, closed) while the viewer is modal.
    window->showInFront(this);
}

void TGifViewerDlg::RemoveButtonClick()
{
    const QString path = FileName();
    if (path.isEmpty()) return;
    // Deleting cannot be undone: Enter answers Cancel.
    if (seam::okCancelBox(kAttention, QStringLiteral("Remove ") + path, seam::BoxIcon::Warning,
                          mrCancel) != mrOk)
        return;
    QFile file(path);
    if (!file.remove())
        seam::messageBox(kAttention,
                         QStringLiteral("Cannot remove ") + path + QLatin1Char('\n') +
                             file.errorString(),
                         seam::BoxIcon::Warning);
    // Read the folder again: the deleted file goes, and so does one that vanished meanwhile.
    FileListBox1->Update();
}

void TGifViewerDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    showDirLabel();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

} // namespace vek
