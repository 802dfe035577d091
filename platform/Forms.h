#pragma once
// The program-wide references to the forms that live from start-up to exit. The program fills
// them in start-up order (app/FormsFactory); a test fills in just the ones it needs.

namespace vek
{

class TVekForm;
class TAboutDlg;
class TMessageDialog;
class TURLDlg;
class TBodyDlg;
class TDivDlg;
class TDocTypeDlg;
class TIsIndexDlg;
class TMetaDlg;
class TRangeDlg;
class TP_Dlg;
class THeadersDlg;
class TOrdListDlg;
class TUnOrdListDlg;
class TGenListDlg;
class THRDlg;
class TLinksDlg;
class TFormDlg;
class TInputDlg;
class TOptionDlg;
class TSelectDlg;
class TTextAreaDlg;
class TTableDlg;
class TTableHeaderDlg;
class TImgDlg;
class TGifViewerDlg;
class TForm2;
class TMapEditDlg;
class TMapDefDlg;
class TSplashForm;
class TBaseDlg;
class TFontDialog;
class TCharDlg;
class TFrameDialog;
class TColorTableDialog;
class TJavaDialog;
class TAreaDialog;
class TMarqueeDialog;
class TSoundDialog;
class TTableCaptionDialog;
class TBRDialog;

struct Forms {
    TVekForm* VekForm = nullptr;
    TAboutDlg* AboutDlg = nullptr;
    TMessageDialog* MessageDialog = nullptr;
    TURLDlg* URLDlg = nullptr;
    TBodyDlg* BodyDlg = nullptr;
    TDivDlg* DivDlg = nullptr;
    TDocTypeDlg* DocTypeDlg = nullptr;
    TIsIndexDlg* IsIndexDlg = nullptr;
    TMetaDlg* MetaDlg = nullptr;
    TRangeDlg* RangeDlg = nullptr;
    TP_Dlg* P_Dlg = nullptr;
    THeadersDlg* HeadersDlg = nullptr;
    TOrdListDlg* OrdListDlg = nullptr;
    TUnOrdListDlg* UnOrdListDlg = nullptr;
    TGenListDlg* GenListDlg = nullptr;
    THRDlg* HRDlg = nullptr;
    TLinksDlg* LinksDlg = nullptr;
    TFormDlg* FormDlg = nullptr;
    TInputDlg* InputDlg = nullptr;
    TOptionDlg* OptionDlg = nullptr;
    TSelectDlg* SelectDlg = nullptr;
    TTextAreaDlg* TextAreaDlg = nullptr;
    TTableDlg* TableDlg = nullptr;
    TTableHeaderDlg* TableHeaderDlg = nullptr;
    TImgDlg* ImgDlg = nullptr;
    TGifViewerDlg* GifViewerDlg = nullptr;
    TForm2* Form2 = nullptr;
    TMapEditDlg* MapEditDlg = nullptr;
    TMapDefDlg* MapDefDlg = nullptr;
    TSplashForm* SplashForm = nullptr;
    TBaseDlg* BaseDlg = nullptr;
    TFontDialog* FontDialog = nullptr;
    TCharDlg* CharDlg = nullptr;
    TFrameDialog* FrameDialog = nullptr;
    TColorTableDialog* ColorTableDialog = nullptr;
    TJavaDialog* JavaDialog = nullptr;
    TAreaDialog* AreaDialog = nullptr;
    TMarqueeDialog* MarqueeDialog = nullptr;
    TSoundDialog* SoundDialog = nullptr;
    TTableCaptionDialog* TableCaptionDialog = nullptr;
    TBRDialog* BRDialog = nullptr;
};

// The one set of references the program uses.
Forms& forms();

} // namespace vek
