#include "TVekSetupForm.h"

#include "LzExpand.h"
#include "SetupFiles.h"
#include "SetupMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

namespace vek
{
namespace
{

constexpr int formWidth = 610;
constexpr int formHeight = 428;
const QRect panelRect(30, 92, 550, 300);

// The window's background: a blue gradient with a faint markup motif, and a light panel behind
// the folder box, the progress line and the buttons so their dark texts read well.
QPixmap backgroundPicture()
{
    QPixmap pixmap(formWidth, formHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, formHeight);
    sky.setColorAt(0.0, QColor(0x1B, 0x33, 0x5E));
    sky.setColorAt(1.0, QColor(0x2F, 0x7D, 0x9E));
    p.fillRect(pixmap.rect(), sky);

    // "</>" drawn large at the right edge, as a watermark.
    QPen mark(QColor(255, 255, 255, 40), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.drawPolyline(QPolygon({QPoint(470, 20), QPoint(420, 55), QPoint(470, 90)}));
    p.drawLine(QPoint(535, 12), QPoint(500, 98));
    p.drawPolyline(QPolygon({QPoint(560, 20), QPoint(600, 55), QPoint(560, 90)}));

    QPainterPath panel;
    panel.addRoundedRect(panelRect, 12, 12);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    p.setBrush(QColor(0xF4, 0xF7, 0xFB, 235));
    p.drawPath(panel);

    // A thin accent rule under the title.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xC8, 0x3D));
    p.drawRoundedRect(QRect(40, 74, 140, 4), 2, 2);
    return pixmap;
}

// The button pictures: a green tick for Install, a red cross for Cancel.
QIcon buttonPicture(bool tick)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (tick) {
        p.setPen(QPen(QColor(0x1E, 0x8E, 0x3E), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 11), QPointF(8, 16), QPointF(17, 4)}));
    } else {
        p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(16, 16));
        p.drawLine(QPointF(16, 4), QPointF(4, 16));
    }
    return QIcon(pixmap);
}

bool makeExecutable(const QString& path)
{
    constexpr QFile::Permissions exec =
        QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    return QFile::setPermissions(path, QFile::permissions(path) | exec);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
{
    auto* label = new QLabel(parent); // no background of its own: the picture shows through
    label->setObjectName(name);
    label->setGeometry(geometry);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

} // namespace

TVekSetupForm::TVekSetupForm(QWidget* parent) : QDialog(parent)
{
    createControls();
    FormCreate();
}

void TVekSetupForm::createControls()
{
    setObjectName(QStringLiteral("VekSetupForm"));
    setWindowTitle(QStringLiteral("VekSetupForm"));
    setFixedSize(formWidth, formHeight);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(backgroundPicture());

    const QColor light(Qt::white);
    const QColor dark(0x1B, 0x2A, 0x3A);
    InstallLabel = makeLabel(this, QStringLiteral("InstallLabel"), QRect(40, 26, 380, 44), light);
    QFont title = InstallLabel->font();
    title.setPointSize(20);
    title.setBold(true);
    InstallLabel->setFont(title);

    DirLabel = makeLabel(this, QStringLiteral("DirLabel"), QRect(60, 124, 300, 24), dark);
    QFont bold = DirLabel->font();
    bold.setBold(true);
    DirLabel->setFont(bold);

    DirEdit = new QLineEdit(this);
    DirEdit->setObjectName(QStringLiteral("DirEdit"));
    DirEdit->setGeometry(60, 152, 490, 30);

    CopyLabel = makeLabel(this, QStringLiteral("CopyLabel"), QRect(60, 204, 490, 24), dark);

    OkBtn = new QPushButton(this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setGeometry(180, 318, 116, 38);
    OkBtn->setIcon(buttonPicture(true));
    OkBtn->setDefault(true); // Enter in the folder box installs

    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(314, 318, 116, 38);
    CancelBtn->setIcon(buttonPicture(false));

    setTabOrder(DirEdit, OkBtn);
    setTabOrder(OkBtn, CancelBtn);
    DirEdit->setFocus();

    connect(OkBtn, &QPushButton::clicked, this, &TVekSetupForm::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TVekSetupForm::CancelBtnClick);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TVekSetupForm::FormCreate()
{
    InstallLabel->setText(QStringLiteral("Installation procedure"));
    DirLabel->setText(QStringLiteral("Vek Directory"));
    OkBtn->setText(QStringLiteral("Install"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    DirEdit->setText(QDir::homePath() + QStringLiteral("/VEK"));
    m_configFolder = configFolder();
}

void TVekSetupForm::OkBtnClick()
{
    const QString target = makeTargetFolder(DirEdit->text());
    for (const SetupFile& file : setupFiles()) {
        QString destination;
        if (file.destination == SetupDestination::TargetFolder) {
            destination = target + file.installedName;
        } else {
            // The Windows folder always existed; a configuration folder may not yet.
            QDir().mkpath(m_configFolder);
            destination = m_configFolder + u'/' + file.installedName;
        }
        if (!LZCpy(compressedName(file.installedName), destination)) return;
        // The compressed set keeps no file modes; the editor must be runnable.
        if (file.program && !makeExecutable(destination)) {
            fail();
            return;
        }
    }
    CopyLabel->setText(QStringLiteral("Finished"));
    OkBtn->hide();
    CancelBtn->setText(QStringLiteral("Exit"));
    CancelBtn->setDefault(true);
    CancelBtn->setFocus();
}

bool TVekSetupForm::LZCpy(const QString& source, const QString& destination)
{
    // The source is opened first, so a missing one leaves the file it would replace alone.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return fail();
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail();

    CopyLabel->setText(source);
    CopyLabel->repaint(); // the copy runs before the event loop gets a turn

    if (!lzExpand(in, out)) {
        out.close();
        // A half-written file must not look installed. A link (to a device, say) is the
        // user's own and stays.
        const QFileInfo written(destination);
        if (!written.isSymLink() && written.isFile()) QFile::remove(destination);
        return fail();
    }
    return true;
}

bool TVekSetupForm::fail()
{
    showSetupMessage(this, QStringLiteral("Erro"), QStringLiteral("Erro"));
    done(Failed); // the program ends at once
    return false;
}

void TVekSetupForm::CancelBtnClick()
{
    close();
}

} // namespace vek
