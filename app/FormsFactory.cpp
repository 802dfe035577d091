#include "FormsFactory.h"

#include "AboutDlg.h"
#include "SplashForm.h"
#include "VekForm.h"
#include "dialogs/forms/FormDlg.h"
#include "dialogs/forms/InputDlg.h"
#include "dialogs/forms/OptionDlg.h"
#include "dialogs/forms/SelectDlg.h"
#include "dialogs/forms/TextAreaDlg.h"
#include "dialogs/frames/FrameDialog.h"
#include "dialogs/frames/JavaDialog.h"
#include "dialogs/links/ImgDlg.h"
#include "dialogs/links/LinksDlg.h"
#include "dialogs/lists/GenListDlg.h"
#include "dialogs/lists/OrdListDlg.h"
#include "dialogs/lists/UnOrdListDlg.h"
#include "dialogs/maps/AreaDialog.h"
#include "dialogs/maps/MarqueeDialog.h"
#include "dialogs/maps/SoundDialog.h"
#include "dialogs/structure/BaseDlg.h"
#include "dialogs/structure/BodyDlg.h"
#include "dialogs/structure/DivDlg.h"
#include "dialogs/structure/DocTypeDlg.h"
#include "dialogs/structure/IsIndexDlg.h"
#include "dialogs/structure/MetaDlg.h"
#include "dialogs/structure/RangeDlg.h"
#include "dialogs/tables/TableCaptionDialog.h"
#include "dialogs/tables/TableDlg.h"
#include "dialogs/tables/TableHeaderDlg.h"
#include "dialogs/text/BRDialog.h"
#include "dialogs/text/CharDlg.h"
#include "dialogs/text/FontDialog.h"
#include "dialogs/text/HRDlg.h"
#include "dialogs/text/HeadersDlg.h"
#include "dialogs/text/P_Dlg.h"
#include "imaging/Form2.h"
#include "imaging/GifViewerDlg.h"
#include "imaging/MapDefDlg.h"
#include "imaging/MapEditDlg.h"
#include "pickers/ColorTableDialog.h"
#include "pickers/MessageDialog.h"
#include "pickers/URLDlg.h"
#include "platform/Forms.h"

#include <QApplication>

#include <functional>

namespace vek
{

QStringList createForms(Forms& f)
{
    struct Step {
        const char* name;
        std::function<void(Forms&)> create;
    };
    // Each dialog belongs to the frame, so it stays in front of it and goes with it.
#define VEK_DIALOG(Class, slot)                                                                    \
    {                                                                                              \
#Class, [](Forms & x) { x.slot = new Class(x.VekForm); }                                   \
    }
    const Step steps[] = {
        {"TVekForm", [](Forms& x) { x.VekForm = new TVekForm; }},
        VEK_DIALOG(TAboutDlg, AboutDlg),
        VEK_DIALOG(TMessageDialog, MessageDialog),
        VEK_DIALOG(TURLDlg, URLDlg),
        VEK_DIALOG(TBodyDlg, BodyDlg),
        VEK_DIALOG(TDivDlg, DivDlg),
        VEK_DIALOG(TDocTypeDlg, DocTypeDlg),
        VEK_DIALOG(TIsIndexDlg, IsIndexDlg),
        VEK_DIALOG(TMetaDlg, MetaDlg),
        VEK_DIALOG(TRangeDlg, RangeDlg),
        VEK_DIALOG(TP_Dlg, P_Dlg),
        VEK_DIALOG(THeadersDlg, HeadersDlg),
        VEK_DIALOG(TOrdListDlg, OrdListDlg),
        VEK_DIALOG(TUnOrdListDlg, UnOrdListDlg),
        VEK_DIALOG(TGenListDlg, GenListDlg),
        VEK_DIALOG(THRDlg, HRDlg),
        VEK_DIALOG(TLinksDlg, LinksDlg),
        VEK_DIALOG(TFormDlg, FormDlg),
        VEK_DIALOG(TInputDlg, InputDlg),
        VEK_DIALOG(TOptionDlg, OptionDlg),
        VEK_DIALOG(TSelectDlg, SelectDlg),
        VEK_DIALOG(TTextAreaDlg, TextAreaDlg),
        VEK_DIALOG(TTableDlg, TableDlg),
        VEK_DIALOG(TTableHeaderDlg, TableHeaderDlg),
        VEK_DIALOG(TImgDlg, ImgDlg),
        VEK_DIALOG(TGifViewerDlg, GifViewerDlg),
        VEK_DIALOG(TForm2, Form2),
        VEK_DIALOG(TMapEditDlg, MapEditDlg),
        VEK_DIALOG(TMapDefDlg, MapDefDlg),
        {"TSplashForm",
         [](Forms& x) {
             x.SplashForm = new TSplashForm;
             // Paint it now: the rest of start-up happens under it.
             QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
         }},
        VEK_DIALOG(TBaseDlg, BaseDlg),
        VEK_DIALOG(TFontDialog, FontDialog),
        VEK_DIALOG(TCharDlg, CharDlg),
        VEK_DIALOG(TFrameDialog, FrameDialog),
        VEK_DIALOG(TColorTableDialog, ColorTableDialog),
        VEK_DIALOG(TJavaDialog, JavaDialog),
        VEK_DIALOG(TAreaDialog, AreaDialog),
        VEK_DIALOG(TMarqueeDialog, MarqueeDialog),
        VEK_DIALOG(TSoundDialog, SoundDialog),
        VEK_DIALOG(TTableCaptionDialog, TableCaptionDialog),
        VEK_DIALOG(TBRDialog, BRDialog),
    };
#undef VEK_DIALOG
    QStringList order;
    for (const Step& s : steps) {
        s.create(f);
        order << QLatin1String(s.name);
    }
    return order;
}

void destroyForms(Forms& f)
{
    delete f.SplashForm;
    delete f.VekForm; // owns the dialogs
    f = Forms{};
}

} // namespace vek
