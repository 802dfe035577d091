// The document window's command surface: menus, context menu, palette pages and toolbar, built
// from tables in menu order; each item and button is bound to its command row as it is built.

#include "Commands.h"
#include "DocumentHost.h"
#include "EditForm.h"
#include "Icons.h"
#include "ReopenMenu.h"
#include "platform/Memo.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>

namespace vek
{
namespace
{

// One row of the menu table: depth 0 is a menu of the bar, 1 an item or submenu in it, 2 an
// item of a submenu. A row named "-" is a separator.
struct MenuRow {
    // A row becomes a submenu when the row after it is deeper; there is no other mark for it.
    // Depth 2 rows therefore have to follow a depth 1 row that opens their submenu.
    int depth;
    // Becomes the object name of the action and its key in actions_, so it must be unique among
    // the menu and context menu rows, separators aside.
    const char* name;
    // One ampersand marks the mnemonic; a doubled one shows as a single ampersand.
    const char* caption;
    // In the portable form that QKeySequence::fromString reads, such as "Shift+Ctrl+Z"; empty for
    // no key.
    const char* key;
    // The name under which command() finds the row to run. It is empty for menus, submenus and
    // separators, which run nothing.
    const char* handler;
};

// The row numbers serve as identities: keyRows, the shared items, the separators and the unfilled
// menus all refer to a row by its index here. The File menu has to stay at row 0, because action()
// looks there for the Reopen list. Two rows may run the same handler under different names, as
// ItemMap and Map1 both do with ItemMapClick.
constexpr MenuRow kMenus[] = {
    {0, "File1", "&File", "", ""},
    {1, "New1", "&New", "Shift+F1", "New1Click"},
    {1, "Open1", "&Open...", "Shift+F3", "Open1Click"},
    {1, "Close1", "&Close", "Shift+F4", "Close1Click"},
    {1, "-", "", "", ""},
    {1, "Import1", "&Import", "Shift+F5", "Import1Click"},
    {1, "Export1", "&Export", "Shift+F6", "Export1Click"},
    {1, "-", "", "", ""},
    {1, "Save1", "&Save", "Shift+F2", "Save1Click"},
    {1, "SaveAs1", "Salve &as...", "Shift+F12", "SaveAs1Click"},
    {1, "ReopenWith1", "Reopen &with encoding", "", ""},
    {2, "ReopenUtf81", "&UTF-8", "", "ReopenUtf81Click"},
    {2, "ReopenWindows12521", "&Windows-1252", "", "ReopenWindows12521Click"},
    {2, "ReopenLatin11", "&ISO-8859-1", "", "ReopenLatin11Click"},
    {1, "LineEnds1", "Convert &line ends", "", ""},
    {2, "LineEndsLf1", "&LF", "", "LineEndsLf1Click"},
    {2, "LineEndsCrLf1", "&CR LF", "", "LineEndsCrLf1Click"},
    {1, "-", "", "", ""},
    {1, "Print1", "&Print...", "Shift+F10", "Print1Click"},
    {1, "PrintSetup1", "Printer set&up...", "", "PrintSetup1Click"},
    {1, "-", "", "", ""},
    {1, "Exit2", "E&xit", "Alt+F4", "Exit2Click"},
    {0, "Edit1", "&Edit", "", ""},
    {1, "Undo1", "&Undo", "Ctrl+Z", "Undo1Click"},
    {1, "Redo1", "&Redo", "Shift+Ctrl+Z", "Redo1Click"},
    {1, "-", "", "", ""},
    {1, "Cut1", "Cu&t", "Ctrl+X", "CutToClipboard"},
    {1, "Copy1", "&Copy", "Ctrl+C", "CopyToClipboard"},
    {1, "Paste1", "&Paste", "Ctrl+V", "PasteFromClipboard"},
    {1, "Delete1", "De&lete", "Del", "Delete1Click"},
    {1, "-", "", "", ""},
    {1, "SelectAll1", "Select &All", "Ctrl+A", "SelectAll"},
    {1, "-", "", "", ""},
    {1, "Find1", "&Find", "Shift+F7", "Find1Click"},
    {1, "Replace1", "&Replace", "Shift+F8", "Replace1Click"},
    {1, "Next1", "&Next", "Shift+F9", "Next1Click"},
    {1, "GoToLine1", "&Go to Line...", "Ctrl+J", "GoToLine1Click"},
    {1, "-", "", "", ""},
    {1, "FindInSite1", "Find in &Site...", "Shift+Ctrl+F7", "FindInSite1Click"},
    {1, "UndoSiteReplace1", "Undo Replace &in Site", "", "UndoSiteReplace1Click"},
    {1, "-", "", "", ""},
    {1, "MatchingTag1", "&Matching Tag", "Ctrl+M", "MatchingTag1Click"},
    {1, "NextMisspelt1", "Next misspelt wor&d", "F7", "NextMisspelt1Click"},
    {0, "Tag1", "&Tags", "", ""},
    {1, "ItemStructured", "&Structured", "", ""},
    {2, "ItemBanner", "&Banner", "Ctrl+R", "ItemBannerClick"},
    {2, "ItemBase", "B&ase...", "Alt+F1", "ItemBaseClick"},
    {2, "ItemBody", "Bo&dy...", "Alt+F2", "ItemBodyClick"},
    {2, "ItemDivision", "Di&vision...", "Alt+F3", "ItemDivisionClick"},
    {2, "ItemDocument", "Document T&ype...", "Alt+F5", "ItemDocumentClick"},
    {2, "ItemHead", "&Head", "Shift+Ctrl+H", "ItemHeadClick"},
    {2, "ItemHTML", "HTM&L", "Alt+F6", "ItemHTMLClick"},
    {2, "ItemIndex", "Is Inde&x...", "Alt+F7", "ItemIndexClick"},
    {2, "ItemMeta", "Me&ta...", "Alt+F8", "ItemMetaClick"},
    {2, "ItemNextId", "N&ext Id...", "Alt+F9", "ItemNextIdClick"},
    {2, "ItemRange", "Ran&ge...", "Alt+F10", "ItemRangeClick"},
    {2, "ItemSpot", "S&pot...", "Alt+F11", "ItemSpotClick"},
    {2, "ItemStyle", "&Style...", "Alt+F12", "ItemStyleClick"},
    {2, "ItemTitle", "T&itle", "Ctrl+T", "ItemTitleClick"},
    {1, "ItemBlocks", "&Blocks", "", ""},
    {2, "ItemAddress", "&Address", "", "ItemAddressClick"},
    {2, "ItemQuote", "Block&Quote", "Ctrl+Q", "ItemQuoteClick"},
    {2, "ItemByline", "B&yline", "Ctrl+Y", "ItemBylineClick"},
    {2, "ItemCentered", "&Center", "Alt+C", "ItemCenteredClick"},
    {2, "ItemLiteral", "&Literal", "Alt+L", "ItemLiteralClick"},
    {2, "ItemP", "&P (Paragraph)", "Alt+P", "ItemPClick"},
    {2, "ItemPre", "Pr&e (Preformated)", "Shift+Ctrl+P", "ItemPreClick"},
    {2, "ItemPlainText", "Plain&Text", "", "ItemPlainTextClick"},
    {2, "ItemXMP", "&XMP", "", "ItemXMPClick"},
    {1, "ItemLogic", "Lo&gic styles", "", ""},
    {2, "ItemAbbrev", "Abbre&v (Abreviation)", "Alt+V", "ItemAbbrevClick"},
    {2, "ItemAcronym", "Acron&ym", "Alt+Y", "ItemAcronymClick"},
    {2, "ItemArg", "Ar&g (Argument)", "Shift+Ctrl+G", "ItemArgClick"},
    {2, "ItemCite", "&Cite (Citation)", "", "ItemCiteClick"},
    {2, "ItemCode", "Co&de", "", "ItemCodeClick"},
    {2, "ItemDfn", "D&fn (definition)", "Shift+Ctrl+F", "ItemDfnClick"},
    {2, "ItemQ", "&Q (Quote)", "Alt+Q", "ItemQClick"},
    {2, "ItemPerson", "Per&son", "Shift+Ctrl+S", "ItemPersonClick"},
    {2, "ItemSamp", "Sam&p (Exemple)", "Alt+S", "ItemSampClick"},
    {2, "ItemVar", "&Var (Variable)", "Alt+V", "ItemVarClick"},
    {1, "ItemFormat", "&Fonts &&  formating", "", ""},
    {2, "ItemBlink", "B&link", "Alt+L", "ItemBlinkClick"},
    {2, "ItemBold", "&B (Bold)", "Ctrl+B", "ItemBoldClick"},
    {2, "ItemEM", "&EM (Enphasis)", "Ctrl+E", "ItemEMClick"},
    {2, "ItemI", "&I (Italic)", "Ctrl+I", "ItemIClick"},
    {2, "ItemKBD", "&Kbd (Keyboard)", "Alt+K", "ItemKBDClick"},
    {2, "ItemS", "&S (Strikeout)", "Ctrl+S", "ItemSClick"},
    {2, "ItemStrong", "Stron&g (Strong enphasis)", "Alt+G", "ItemStrongClick"},
    {2, "ItemSub", "Sub (Subs&cript)", "Alt+B", "ItemSubClick"},
    {2, "ItemSup", "Sup (Su&perscript)", "Alt+U", "ItemSupClick"},
    {2, "ItemTT", "&Tt (TypeWriter)", "", "ItemTTClick"},
    {2, "ItemU", "&U (Underlined)", "Alt+U", "ItemUClick"},
    {2, "-", "", "", ""},
    {2, "ItemFont", "&Fonts", "", "ItemFontClick"},
    {1, "ItemHeadings", "&Headers", "", ""},
    {2, "ItemH1", "H&1...", "F1", "ItemH1Click"},
    {2, "ItemH2", "H&2...", "F2", "ItemH2Click"},
    {2, "ItemH3", "H&3...", "F3", "ItemH3Click"},
    {2, "ItemH4", "H&4...", "F4", "ItemH4Click"},
    {2, "ItemH5", "H&5...", "F5", "ItemH5Click"},
    {2, "ItemH6", "H&6...", "F6", "ItemH6Click"},
    {1, "ItemLists", "&Lists && Lines", "", ""},
    {2, "ItemListing", "Lis&ting", "", "ItemListingClick"},
    {2, "-", "", "", ""},
    {2, "ItemOl", "&OL (Ordered List)", "Ctrl+O", "ItemOlClick"},
    {2, "ItemUl", "&UL (Unordered List)", "Ctrl+U", "ItemUlClick"},
    {2, "ItemMenu", "&Menu (Menu List)", "", "ItemMenuClick"},
    {2, "ItemDir", "&Dir (Directory List)", "Alt+R", "ItemDirClick"},
    {2, "-", "", "", ""},
    {2, "ItemLi", "&LI (List Item)", "Ctrl+L", "ItemLiClick"},
    {2, "-", "", "", ""},
    {2, "ItemDl", "&DL (Definition List)", "Ctrl+D", "ItemDlClick"},
    {2, "ItemDt", "D&T (Definition Title)", "", "ItemDtClick"},
    {2, "ItemDd", "DD (Definition Item)", "Shift+Ctrl+D", "ItemDdClick"},
    {2, "-", "", "", ""},
    {2, "ItemBr", "&BR (Break)", "F10", "ItemBrClick"},
    {2, "ItemNoBr", "&NoBr (No Break)", "Ctrl+N", "ItemNoBrClick"},
    {2, "ItemWbr", "&WBR (Word Break)", "Ctrl+W", "ItemWbrClick"},
    {2, "ItemHr", "&HR (Horizontal rule)", "Ctrl+H", "ItemHrClick"},
    {2, "ItemComment", "&Comment", "Shift+Ctrl+C", "ItemCommentClick"},
    {1, "ItemForms", "&Forms", "", ""},
    {2, "xForm", "&Form...", "", "xFormClick"},
    {2, "ItemInput", "&Input...", "Ctrl+F7", "ItemInputClick"},
    {2, "ItemOption", "&Option...", "Ctrl+F8", "ItemOptionClick"},
    {2, "ItemSelect", "&Select...", "Ctrl+F9", "ItemSelectClick"},
    {2, "ItemTextArea", "&Text area...", "Ctrl+F10", "ItemTextAreaClick"},
    {1, "ItemTable", "&Tables", "", ""},
    {2, "ItemTable1", "&Table...", "Ctrl+F1", "ItemTable1Click"},
    {2, "ItemCaption", "&Caption (Table Title)...", "Ctrl+F2", "ItemCaptionClick"},
    {2, "ItemTh", "T&H (Table Header)...", "Ctrl+F3", "ItemThClick"},
    {2, "ItemTd", "T&D (Table Data)...", "", "ItemTdClick"},
    {2, "ItemTr", "T&R (Table Row)...", "Ctrl+F5", "ItemTrClick"},
    {1, "-", "", "", ""},
    {1, "ItemLinks", "Lin&ks...", "Ctrl+K", "ItemLinksClick"},
    {1, "ItemImages", "&Images...", "Ctrl+G", "ItemImagesClick"},
    {1, "-", "", "", ""},
    {1, "EditTag1", "&Edit Tag...", "Shift+Ctrl+E", "EditTag1Click"},
    {1, "ItemId", "I&d, Class && Language...", "", "ItemIdClick"},
    {1, "-", "", "", ""},
    {1, "ItemSpecialC", "Special &Characters...", "F12", "ItemSpecialCClick"},
    {1, "-", "", "", ""},
    {1, "ItemNetscape", "&Netscape 2.0 Enhancements", "", ""},
    {2, "ItemFrame", "&Frames ", "", "ItemFrameClick"},
    {2, "ItemMap", "&Map (Image Map)", "", "ItemMapClick"},
    {2, "ItemArea", "&Area (Map shape)", "", "ItemAreaClick"},
    {2, "ItemJava", "&Java Script", "", "ItemJavaClick"},
    {1, "ItemExplorer", "MS-Internet E&xplorer 2.0 Enhancements", "", ""},
    {2, "Map1", "&Map", "", "ItemMapClick"},
    {2, "ItemMapName", "Map &Name", "", "ItemMapNameClick"},
    {2, "ItemArea2", "&Area (Map image)", "", "ItemAreaClick"},
    {2, "ItemSound", "&Sound", "", "ItemSoundClick"},
    {2, "ItemMarquee", "&Marquee", "", "ItemMarqueeClick"},
    {0, "Text1", "Te&xt", "", ""},
    {1, "Left1", "&Left", "", "AlignClick"},
    {1, "Right1", "&Right", "", "AlignClick"},
    {1, "Center1", "&Center", "", "AlignClick"},
    {1, "-", "", "", ""},
    {1, "WordWrap1", "&WordWrap", "", "SetWordWrap"},
};

// The memo's context menu.
struct PopUpRow {
    const char* name;
    const char* caption;
    const char* handler;
};

// The names end in 2 where the menu bar's end in 1, since both sets of items live in actions_. The
// shared handler names make Cut1 and Cut2 run the same command.
constexpr PopUpRow kPopUp[] = {{"Cut2", "Corta (Cut)", "CutToClipboard"},
                               {"Copy2", "Copia (Copy)", "CopyToClipboard"},
                               {"Paste2", "Cola (Paste)", "PasteFromClipboard"},
                               {"-", "", ""},
                               {"EditTag2", "&Edit Tag...", "EditTag1Click"}};

struct PaletteButton {
    // Offset in pixels from the top of the page. Neighbours are normally 16 apart, one less than
    // the button height of 17, so their edges share a pixel line; a larger step, such as 66 to 88
    // in the lists, sets off a group.
    int top;
    const char* name;
    const char* caption;
    const char* handler;
};
struct PalettePage {
    const char* caption;
    const char* pageName; // the status-bar text
    // An initializer_list only refers to its array, which here lives as long as kPages. A copy of
    // a page must not outlive the table.
    std::initializer_list<PaletteButton> buttons;
};

// The position of a page is its index in NoteBook1, in pageBuilt_ and in PageNames(), so moving a
// page also changes what an index given to GoToPage means. Button names share one map with the
// toolbar's and must not clash with them.
const PalettePage kPages[] = {
    {"Structured",
     "Structured",
     {{2, "BannerBtn", "Banner", "ItemBannerClick"},
      {18, "BaseBtn", "Base", "ItemBaseClick"},
      {34, "BodyBtn", "Body", "ItemBodyClick"},
      {50, "DivisionBtn", "Division", "ItemDivisionClick"},
      {66, "TypeBtn", "Type", "ItemDocumentClick"},
      {82, "Head", "Head", "ItemHeadClick"},
      {98, "HtmlBtn", "Html", "ItemHTMLClick"},
      {114, "IndexBtn", "Is Index", "ItemIndexClick"},
      {130, "MetaBtn", "Meta", "ItemMetaClick"},
      {146, "NextBtn", "Next Id", "ItemNextIdClick"},
      {162, "RangeBtn", "Range", "ItemRangeClick"},
      {178, "SpotBtn", "Spot", "ItemSpotClick"},
      {194, "StyleBtn", "Style", "ItemStyleClick"},
      {210, "TitleBtn", "Title", "ItemTitleClick"}}},
    {"Blocks",
     "Blocks",
     {{2, "SpeedButton2", "Address", "ItemAddressClick"},
      {18, "BQuoteBtn", "Block Quote", "ItemQuoteClick"},
      {34, "ByLineBtn", "ByLine", "ItemBylineClick"},
      {50, "CenterBtn", "Center", "ItemCenteredClick"},
      {66, "LiteralBtn", "Literal", "ItemLiteralClick"},
      {82, "PBtn", "P", "ItemPClick"},
      {98, "PreBtn", "Pre", "ItemPreClick"},
      {118, "PlainTextBtn", "Plaintext", "ItemPlainTextClick"},
      {134, "XMPBtn", "XMP", "ItemPlainTextClick"}}},
    {"Styles",
     "Logic Styles",
     {{2, "AbbrevBtn", "Abbrev", "ItemAbbrevClick"},
      {18, "AcronymBtn", "Acronym", "ItemAcronymClick"},
      {34, "ArgBtn", "Arg", "ItemArgClick"},
      {50, "CiteBtn", "Cite", "ItemCiteClick"},
      {66, "CodeBtn", "Code", "ItemCodeClick"},
      {82, "DfnBtn", "Dfn", "ItemDfnClick"},
      {98, "QBtn", "Q", "ItemQClick"},
      {114, "PersonBtn", "Person", "ItemPersonClick"},
      {130, "SampBtn", "Samp", "ItemSampClick"},
      {146, "VarBtn", "Var", "ItemVarClick"}}},
    {"Format",
     "Formating",
     {{2, "BlinkBtn", "Blink", "ItemBlinkClick"},
      {18, "BBtn", "B", "ItemBoldClick"},
      {34, "EmBtn", "Em", "ItemEMClick"},
      {50, "IBtn", "I", "ItemIClick"},
      {66, "KbdBtn", "Kbd", "ItemKBDClick"},
      {82, "SBtn", "S", "ItemSClick"},
      {98, "StrongBtn", "Strong", "ItemStrongClick"},
      {114, "SubBtn", "Sub", "ItemSubClick"},
      {130, "SupBtn", "Sup", "ItemSupClick"},
      {146, "TtBtn", "Tt", "ItemTTClick"},
      {162, "UBtn", "U", "ItemUClick"},
      {186, "FontBtn", "Font", "ItemFontClick"}}},
    {"Headers",
     "Heading",
     {{2, "H1Btn", "H1", "ItemH1Click"},
      {18, "H2Btn", "H2", "ItemH2Click"},
      {34, "H3Btn", "H3", "ItemH3Click"},
      {50, "H4Btn", "H4", "ItemH4Click"},
      {66, "H5Btn", "H5", "ItemH5Click"},
      {82, "H6Btn", "H6", "ItemH6Click"}}},
    {"Lists",
     "Lists & Lines",
     {{2, "ListingBtn", "Listing", "ItemListingClick"},
      {18, "OlBtn", "Ol", "ItemOlClick"},
      {34, "UlBtn", "Ul", "ItemUlClick"},
      {50, "MenuBtn", "Menu", "ItemMenuClick"},
      {66, "DirBtn", "Dir", "ItemDirClick"},
      {88, "LiBtn", "Li", "ItemLiClick"},
      {110, "DiBtn", "Dl", "ItemDlClick"},
      {126, "DtBtn", "Dt", "ItemDtClick"},
      {142, "DdBtn", "Dd", "ItemDdClick"},
      {164, "BrBtn", "Br", "ItemBrClick"},
      {180, "NoBrBtn", "NoBr", "ItemNoBrClick"},
      {196, "WbrBtn", "Wbr", "ItemWbrClick"},
      {212, "HrBtn", "Hr", "ItemHrClick"},
      {228, "CommentBtn", "Comment", "ItemCommentClick"}}},
    {"Forms",
     "Forms",
     {{2, "Form2Btn", "Form", "xFormClick"},
      {18, "InputBtn", "Input", "ItemInputClick"},
      {34, "OptionBtn", "Option", "ItemOptionClick"},
      {50, "SelectBtn", "Select", "ItemSelectClick"},
      {66, "TextAreaBtn", "TextArea", "ItemTextAreaClick"}}},
    {"Tables",
     "Tables",
     {{2, "Table2Btn", "Table", "ItemTable1Click"},
      {18, "CaptionBtn", "Caption", "ItemCaptionClick"},
      {34, "ThBtn", "Th", "ItemThClick"},
      {50, "TdBtn", "Td", "ItemTdClick"},
      {66, "TrBtn", "Tr", "ItemTrClick"}}},
    {"Netscape2",
     "Netscape 2.0",
     {{2, "FrameBtn", "Frame", "ItemFrameClick"},
      {18, "MapBtn", "Map", "ItemMapClick"},
      {34, "AreaBtn", "Area", "ItemAreaClick"},
      {50, "JavaBtn", "Java", "ItemJavaClick"}}},
    {"Explorer2",
     "Explorer 2.0",
     {{2, "MapNameBtn", "Map Name", "ItemMapNameClick"},
      {18, "IEMapBtn", "Map", "ItemMapClick"},
      {34, "SpeedButton3", "Area", "ItemAreaClick"},
      {50, "SoundBtn", "Sound", "ItemSoundClick"},
      {66, "MarqueeBtn", "Marquee", "ItemMarqueeClick"}}},
};

struct ToolbarButton {
    // Offset in pixels from the left edge of the toolbar. The steps are mostly 24, with wider ones
    // between groups.
    int left;
    const char* name;
    // The tool tip; IdBtnClick also puts its own button's hint in the status bar.
    const char* hint;
    const char* handler;
};

constexpr ToolbarButton kToolbar[] = {
    {4, "ShowBtn", "Show/Hide SideBar", "ShowBtnClick"},
    {38, "StructBtn", "Structured", "StructBtnClick"},
    {62, "BlockBtn", "Blocks", "BlockBtnClick"},
    {86, "FontsBtn", "Fonts & Formating", "FontsBtnClick"},
    {110, "FormatBtn", "Logic Styles", "FormatBtnClick"},
    {134, "HdrBtn", "Header", "HdrBtnClick"},
    {158, "ListBtn", "Lists && Lines", "ListBtnClick"},
    {186, "TableBtn", "Tables", "TableBtnClick"},
    {210, "FormBtn", "Forms", "FormBtnClick"},
    {238, "LinksBtn", "Links", "ItemLinksClick"},
    {262, "ImgBtn", "Images", "ItemImagesClick"},
    {290, "sCharBtn", "Special Characters", "ItemSpecialCClick"},
    {314, "IdBtn", "Id, Class & Language", "IdBtnClick"},
    {358, "NetscapeBtn", "Netscape 2.0 Enhancements", "NetscapeBtnClick"},
    {382, "ExplorerBtn", "MS-Internet Explorer 2.0 Enhancements", "ExplorerBtnClick"},
};

} // namespace

// Built once from kPages, so entry i names page i. The text can differ from the page caption:
// index 2 has the caption "Styles" but gives "Logic Styles" here.
const QStringList& PageNames()
{
    static const QStringList names = [] {
        QStringList l;
        for (const PalettePage& p : kPages)
            l << QLatin1String(p.pageName);
        return l;
    }();
    return names;
}

namespace
{
// The row of each key: the first item in menu order with it owns it; a later item with the same
// key only shows it, so no key is ever ambiguous.
const QHash<QKeySequence, qsizetype>& keyRows()
{
    // Alt+V shows the rule: ItemVar is inserted first on the way back, then ItemAbbrev overwrites
    // it, so the key runs Abbrev and Var only displays it. The same happens with Alt+L, which goes
    // to Literal and not to Blink.
    static const QHash<QKeySequence, qsizetype> rows = [] {
        QHash<QKeySequence, qsizetype> h;
        // Backwards, so the first row in menu order is the last written.
        for (qsizetype i = qsizetype(std::size(kMenus)) - 1; i >= 0; --i)
            if (*kMenus[i].key) h.insert(QKeySequence::fromString(QLatin1String(kMenus[i].key)), i);
        return h;
    }();
    return rows;
}

// The key items every window shares for the rows it has not made items of yet: one per key,
// acting on the window whose keys the frame holds; and the separators, which every window's
// menus show alike. They live while any window does.
struct SharedKeys {
    // Deleting SharedKeys deletes this object and with it every action parented to it.
    QObject keeper;                        // their parent while no window holds them
    // An item's parent is the window it was last lent to by shortcutItems, or the keeper; the hash
    // itself does not own it.
    QHash<qsizetype, QAction*> items;      // by menu row
    QHash<qsizetype, QAction*> separators; // by menu row; the context menu's at -1
    // A QPointer, so it turns null when the window is destroyed and a late trigger finds no window
    // instead of a stale pointer.
    QPointer<TEditForm> target;            // the window they act on
    // Counted up in buildMenus and down in releaseKeys, so each window has to call both exactly
    // once.
    int windows = 0;

    QAction* separator(qsizetype row)
    {
        // The lookup inserts a null pointer for a row not seen before, and the reference lets the
        // new action be stored in that slot directly. One action can sit in the menus of many
        // windows, so later windows get the same separator for the same row. The keeper stays its
        // parent, which is why closing a window does not take it away from the others.
        QAction*& a = separators[row];
        if (!a) {
            a = new QAction(&keeper);
            a->setSeparator(true);
        }
        return a;
    }
};
// Null while no window is counted; the first buildMenus makes it and the last releaseKeys deletes
// it.
SharedKeys* sharedKeys = nullptr;
} // namespace

void TEditForm::buildMenus()
{
    // Has to come before anything that fills a menu or hands out keys, since those paths use
    // sharedKeys without testing it.
    if (!sharedKeys) sharedKeys = new SharedKeys;
    ++sharedKeys->windows;
    // A menu's items are made when it is first opened or one of them is asked for: they are
    // most of a window's objects, and most windows never open most menus. Their short-cuts act
    // from the start, through the shared key items until the window has made its own.
    for (qsizetype i = 0; i < qsizetype(std::size(kMenus)); ++i) {
        const MenuRow& r = kMenus[i];
        if (r.depth != 0) continue;
        const QString name = QLatin1String(r.name);
        auto* top = new QMenu(QString::fromUtf8(r.caption), this);
        top->setObjectName(name);
        top->menuAction()->setObjectName(name);
        // The bar menus are entered at once, so action("File1") finds its menu action without
        // filling the menu.
        actions_.insert(name, top->menuAction());
        // One connection per menu runs the rows of all its items, also those of its submenus.
        connect(top, &QMenu::triggered, this, &TEditForm::menuItemTriggered);
        // Fires at every opening; fillMenu does its work only the first time.
        connect(top, &QMenu::aboutToShow, this, [this, top] { fillMenu(top); });
        // Remembers the table row where the menu starts, which is all fillItems needs later to
        // find its items.
        unfilledMenus_.emplace_back(top, i);
    }
    // The menu and its menu action carry the same object name; asking for the QMenu type picks the
    // menu.
    File1 = findChild<QMenu*>(QStringLiteral("File1"));
    Edit1 = findChild<QMenu*>(QStringLiteral("Edit1"));
    Tag1 = findChild<QMenu*>(QStringLiteral("Tag1"));
    Text1 = findChild<QMenu*>(QStringLiteral("Text1"));
    // Connected after the filling above, and Qt calls slots in the order of connection, so the
    // items exist when their enabling is set.
    connect(Edit1, &QMenu::aboutToShow, this, &TEditForm::SetEditItems);

    MemoPopUp = new QMenu(this);
    MemoPopUp->setObjectName(QStringLiteral("MemoPopUp"));
    // Its items are made when it first opens or one of them is asked for (they have no keys).
    connect(MemoPopUp, &QMenu::aboutToShow, this, &TEditForm::fillPopUp);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // Enabling the items asks for them by name, which also makes them if the menu has never
        // been opened. The spelling items follow, for the text position under the pointer, and the
        // menu is shown only when both are done.
        SetPopUpItems();
        SetSpellingItems(Memo1->positionAt(pos));
        MemoPopUp->exec(Memo1->mapToGlobal(pos));
    });
    // The window's menus act only while they are in the frame's menu bar, and its short-cuts
    // only while the frame holds them (shortcutItems); the memo's own copies of the keys are
    // routed through isEnabledShortcut.
}

void TEditForm::fillPopUp()
{
    // The first item stands for all: they are made together, so finding Cut2 means the menu is
    // already filled. Without this test every opening would add the items again.
    if (actions_.contains(QLatin1String(kPopUp[0].name))) return;
    for (const PopUpRow& p : kPopUp) {
        if (*p.name == '-') {
            // Row -1 cannot clash with a row of kMenus, whose separators are stored under their
            // own index.
            MemoPopUp->addAction(sharedKeys->separator(-1));
            continue;
        }
        QAction* a = MemoPopUp->addAction(QLatin1String(p.caption));
        a->setObjectName(QLatin1String(p.name));
        actions_.insert(QLatin1String(p.name), a);
        // Unlike the menu bar's items, which run through their menu's triggered signal, each of
        // these gets its own connection.
        bind(a, command(QLatin1StringView(p.handler)));
    }
}

// Gives back what the window holds of the shared keys. It must run while the window's children
// still exist, once for each buildMenus.
void TEditForm::releaseKeys()
{
    if (!sharedKeys) return;
    // Items last lent to this window are its children and would be deleted with it, leaving dead
    // pointers in the hash for the other windows. Items lent to another window are left where they
    // are.
    for (QAction* a : std::as_const(sharedKeys->items))
        if (a->parent() == this) a->setParent(&sharedKeys->keeper);
    // With two windows open, closing one brings the count to 1 and keeps the shared items; closing
    // the other brings it to 0 and deletes them with their keeper.
    if (--sharedKeys->windows == 0) {
        delete sharedKeys;
        sharedKeys = nullptr;
    }
}

// Tells only whether the menu table gives the key to some row. Whether the command can run at the
// moment is the question isEnabledShortcut answers.
bool TEditForm::ownsShortcut(const QKeySequence& key) const
{
    return keyRows().contains(key);
}

bool TEditForm::isEnabledShortcut(const QKeySequence& key) const
{
    // Rows start at 0, so -1 can stand for a key that no row has.
    const qsizetype row = keyRows().value(key, -1);
    if (row < 0) return false;
    // A key whose item is not made yet acts through its shared item, always enabled.
    const QAction* a = actions_.value(QLatin1String(kMenus[row].name));
    return !a || a->isEnabled();
}

// Makes the window's own action for one item row and, if the row owns its key, moves the key over
// from the shared item. It adds the action to no menu: the caller, fillItems, does that.
QAction* TEditForm::makeItem(qsizetype row)
{
    const MenuRow& r = kMenus[row];
    const QString name = QLatin1String(r.name);
    const QString caption = QString::fromUtf8(r.caption);
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    actions_.insert(name, a);
    const QKeySequence key = QKeySequence::fromString(QLatin1String(r.key));
    if (!key.isEmpty()) {
        // Only the owner of a key registers it. Two enabled actions with the same short-cut in one
        // window would make Qt report the key as ambiguous and trigger neither.
        if (keyRows().value(key) == row) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
            // While the frame holds this window's keys, the new item takes the shared one's
            // place there.
            QAction* shared = sharedKeys->target == this ? sharedKeys->items.value(row) : nullptr;
            // The shared item is this window's child only after shortcutItems lent it out;
            // otherwise there is nothing in the frame to replace.
            if (shared && shared->parent() == this) {
                for (QObject* o : shared->associatedObjects()) {
                    if (auto* w = qobject_cast<QWidget*>(o)) {
                        // Inserting before the old action keeps the place in the widget's list.
                        // The old one goes right after, so the key is not left on two actions
                        // there.
                        w->insertAction(shared, a);
                        w->removeAction(shared);
                    }
                }
                // Back to the keeper, so the item outlives this window and can be lent again.
                shared->setParent(&sharedKeys->keeper);
            }
        } else {
            // A menu shows the text after a tab in its short-cut column without registering a key,
            // so ItemVar still displays Alt+V.
            a->setText(caption + QLatin1Char('\t') + key.toString(QKeySequence::NativeText));
        }
    }
    // No connection is made here, because the bar menu's triggered signal already leads to
    // menuItemTriggered; a second one would run the command twice.
    if (*r.handler) a->setCheckable(command(QLatin1StringView(r.handler)).checkable);
    return a;
}

// Receives the items of a bar menu and of its submenus, since QMenu passes the triggered signal of
// a submenu up to its parents. An item whose name is not in the table is ignored here.
void TEditForm::menuItemTriggered(QAction* item)
{
    // Each menu row's command by the item's name; other items (the Reopen list's) run their own.
    static const QHash<QString, const Command*> rows = [] {
        QHash<QString, const Command*> h;
        // Keeps the addresses of the command rows for the life of the program, so command() has to
        // return references to rows that stay in place.
        for (const MenuRow& r : kMenus)
            if (*r.handler) h.insert(QLatin1String(r.name), &command(QLatin1StringView(r.handler)));
        return h;
    }();
    if (const Command* row = rows.value(item->objectName())) run(*row, item);
}

// Adds the rows after topRow to the menu, up to the next row of depth 0 or the end of the table.
// For File1 that is row 1 up to the row before Edit1.
void TEditForm::fillItems(QMenu& top, qsizetype topRow)
{
    // The submenu opened last. It is null until the first one, which is why a depth 2 row may not
    // come before its submenu row.
    QMenu* sub = nullptr;
    const qsizetype n = std::size(kMenus);
    for (qsizetype i = topRow + 1; i < n && kMenus[i].depth > 0; ++i) {
        const MenuRow& r = kMenus[i];
        QMenu* parent = r.depth == 1 ? &top : sub;
        const QString name = QLatin1String(r.name);
        if (name == QLatin1String("-")) {
            parent->addAction(sharedKeys->separator(i));
            continue;
        }
        // ReopenWith1 has depth 1 and the next row, ReopenUtf81, has depth 2, so it opens a
        // submenu; Save1 is followed by another depth 1 row and becomes a plain item.
        if (i + 1 < n && kMenus[i + 1].depth > r.depth) {
            sub = parent->addMenu(QString::fromUtf8(r.caption));
            sub->setObjectName(name);
            sub->menuAction()->setObjectName(name);
            actions_.insert(name, sub->menuAction());
            continue;
        }
        // An action already known under the name is used again, so a name never stands for two
        // actions.
        QAction* a = actions_.value(name);
        parent->addAction(a ? a : makeItem(i));
    }
}

// Fills a bar menu once, either as it opens or when action() asks for one of its items.
void TEditForm::fillMenu(QMenu* top)
{
    const auto it = std::find_if(unfilledMenus_.begin(), unfilledMenus_.end(),
                                 [top](const auto& m) { return m.first == top; });
    // A menu no longer in the list has been filled before.
    if (it == unfilledMenus_.end()) return;
    const qsizetype row = it->second;
    // Taken off the list before the filling, so that action(), called further down for the same
    // menu, cannot start a second filling. The row is copied first because erasing ends the
    // iterator's validity.
    unfilledMenus_.erase(it);
    fillItems(*top, row);
    if (top == File1) {
        // The Reopen list is no row of kMenus and is added by hand once Close1 exists to place it
        // by. Entering it in actions_ lets action("Reopen1") find it afterwards.
        actions_.insert(
            QStringLiteral("Reopen1"),
            addReopenMenu(*File1, action(QStringLiteral("Close1")), *host_)->menuAction());
    } else if (top == Text1) {
        // The new items have to match the memo's state: Left is the starting alignment, and the
        // wrap mark is read from the memo itself.
        action(QStringLiteral("Left1"))->setChecked(true);
        action(QStringLiteral("WordWrap1"))->setChecked(Memo1->wordWrap());
    }
}

// The way to reach an item by name whether or not its menu has been opened. It makes what is
// needed on the way and returns null for a name in neither table.
QAction* TEditForm::action(const QString& name)
{
    if (QAction* a = actions_.value(name)) return a;
    // An item of a menu not filled yet fills that menu (the Reopen list is in the File menu).
    const qsizetype n = std::size(kMenus);
    // Reopen1 has no table row of its own, so it is sent straight to row 0, the File menu; other
    // names start at -1 and are searched for.
    qsizetype top = name == QLatin1String("Reopen1") ? 0 : -1;
    for (qsizetype i = 0; top < 0 && i < n; ++i)
        if (name == QLatin1String(kMenus[i].name)) top = i;
    // Walks back from the item to the bar menu above it: Paste1 leads to Edit1. A name that was
    // not found stays at -1 and matches no menu below.
    while (top > 0 && kMenus[top].depth > 0)
        --top;
    for (const auto& [menu, row] : unfilledMenus_) {
        if (row == top) {
            // The loop has to end here, because fillMenu erases this entry from the very list
            // being walked.
            fillMenu(menu);
            break;
        }
    }
    // Any context menu name makes the whole context menu, after which the lookup below succeeds.
    for (const PopUpRow& p : kPopUp)
        if (name == QLatin1String(p.name)) fillPopUp();
    return actions_.value(name);
}

// Returns one action for each key of the table, for the frame to hold while this window is active.
// The order follows the hash and carries no meaning.
QList<QAction*> TEditForm::shortcutItems()
{
    // The window's own item for each key where it has made one, else the shared one, which
    // from now on acts on this window and is counted among its items.
    QList<QAction*> out;
    // Redirects all shared items at once, including those made for another window, since they look
    // up their target only when triggered.
    sharedKeys->target = this;
    const auto& rows = keyRows();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const qsizetype row = it.value();
        if (QAction* own = actions_.value(QLatin1String(kMenus[row].name))) {
            out << own;
            continue;
        }
        // A reference into the hash, so an item made below is stored for every later window; from
        // then on the key costs no new object.
        QAction*& shared = sharedKeys->items[row];
        if (!shared) {
            const MenuRow& r = kMenus[row];
            shared = new QAction(QString::fromUtf8(r.caption), &sharedKeys->keeper);
            shared->setObjectName(QLatin1String(r.name));
            shared->setShortcut(it.key());
            shared->setShortcutContext(Qt::WindowShortcut);
            const Command& c = command(QLatin1StringView(r.handler));
            shared->setCheckable(c.checkable);
            // The connection belongs to the keeper and names no window, so the item can move
            // between windows without being reconnected. The command gets a null item, as it does
            // from buttons, so a row with a key must not need its QAction.
            connect(shared, &QAction::triggered, &sharedKeys->keeper, [&c] {
                if (TEditForm* w = sharedKeys->target) w->run(c, nullptr);
            });
        }
        // Makes the item a child of this window until it is lent to another one or releaseKeys or
        // makeItem gives it back to the keeper.
        shared->setParent(this);
        out << shared;
    }
    return out;
}

namespace
{
// Pixels kept free between a palette caption and each side of its button.
constexpr int kPaletteCaptionMargin = 4;

// The font made smaller, half a point at a time, until the caption fits the button with room
// to spare on both sides (at 6 points, then narrower).
QFont fitCaption(QFont f, const QString& caption, int buttonWidth)
{
    // For a palette button 49 pixels wide this leaves 49 - 2 * 4 = 41 pixels for the caption.
    const int room = buttonWidth - 2 * kPaletteCaptionMargin;
    const auto fits = [&] { return QFontMetrics(f).horizontalAdvance(caption) <= room; };
    // The test measures f as it stands after each change. From 8 points the sizes tried are 7.5,
    // 7, 6.5 and 6; a font that starts at 6 goes straight on to the narrowing.
    while (!fits() && f.pointSizeF() > 6)
        f.setPointSizeF(std::max(6.0, f.pointSizeF() - 0.5));
    // Tries 95, 90 and so on down to 60 percent of the normal width. A caption too long even at 60
    // keeps that width, so the result can still exceed the room.
    for (int stretch = 95; !fits() && stretch >= 60; stretch -= 5)
        f.setStretch(stretch);
    return f;
}
} // namespace

void TEditForm::buildPalette()
{
    for (const PalettePage& page : kPages) {
        // All pages are added up front, empty, so that each index of the stack already matches its
        // entry in kPages.
        auto* w = new QWidget(NoteBook1);
        w->setObjectName(QLatin1String(page.caption));
        NoteBook1->addWidget(w);
    }
    // A page's buttons are made when it is first shown, or one of them is asked for: most
    // windows never show most pages, and the buttons are most of a window's widgets.
    pageBuilt_.assign(std::size(kPages), false);
    connect(NoteBook1, &QStackedWidget::currentChanged, this, &TEditForm::buildPage);
    NoteBook1->setCurrentIndex(0);
    // The first widget added to a stack becomes current by itself, so setting index 0 again
    // signals no change and page 0 has to be built directly.
    buildPage(0);
}

void TEditForm::buildPage(int index)
{
    // Ignores the -1 that the stack reports when it has no page, as well as pages that already
    // have their buttons.
    if (index < 0 || index >= int(pageBuilt_.size()) || pageBuilt_[index]) return;
    pageBuilt_[index] = true;
    QWidget* w = NoteBook1->widget(index);
    // Named for assistive technology as it first shows: naming a widget makes its accessible.
    w->setAccessibleName(QLatin1String(kPages[index].caption));
    QFont small = QApplication::font();
    small.setPointSize(8);
    for (const PaletteButton& b : kPages[index].buttons) {
        auto* btn = new QToolButton(w);
        const QString name = QLatin1String(b.name);
        btn->setObjectName(name);
        btn->setText(QLatin1String(b.caption));
        btn->setGeometry(2, b.top, 49, 17);
        btn->setFocusPolicy(Qt::NoFocus);
        btn->setAutoRaise(false);
        QFont f = small;
        // These two captions are the long ones for the 49 pixel button and start from a 6 point
        // font of their own; the others start from the application font at 8 points.
        if (name == QLatin1String("BQuoteBtn")) {
            f = QFont(QStringLiteral("Arial"));
            f.setPointSize(6);
        } else if (name == QLatin1String("MapNameBtn")) {
            f = QFont(QStringLiteral("Small Fonts"));
            f.setStyleHint(QFont::SansSerif);
            f.setPointSize(6);
        }
        // Needs the text and the geometry set above, as it measures the one against the other.
        btn->setFont(fitCaption(f, btn->text(), btn->width()));
        bind(btn, command(QLatin1StringView(b.handler)));
        buttons_.insert(name, btn);
        btn->show(); // the page may be showing already
    }
}

// Finds a toolbar or palette button by name. A name not yet known makes all remaining pages, since
// the map does not tell which page would hold it; a name in no table then gives null.
QToolButton* TEditForm::button(const QString& name)
{
    if (QToolButton* b = buttons_.value(name)) return b;
    for (int i = 0; i < int(pageBuilt_.size()); ++i)
        buildPage(i);
    return buttons_.value(name);
}

void TEditForm::buildToolbar()
{
    for (const ToolbarButton& t : kToolbar) {
        auto* btn = new QToolButton(ChildToolbar);
        const QString name = QLatin1String(t.name);
        btn->setObjectName(name);
        btn->setIcon(toolbarIcon(name));
        btn->setIconSize(QSize(18, 18));
        // ShowBtn is one pixel smaller than the rest of the row.
        const int size = name == QLatin1String("ShowBtn") ? 24 : 25;
        btn->setGeometry(t.left, 3, size, size);
        btn->setToolTip(QString::fromUtf8(t.hint));
        btn->setAutoRaise(true);
        btn->setFocusPolicy(Qt::NoFocus);
        bind(btn, command(QLatin1StringView(t.handler)));
        buttons_.insert(name, btn);
    }
    // The panel holds the browser button alone. At 31 by 29 pixels it leaves 3 pixels at the left
    // and right of the 25 pixel button and 2 above and below.
    LeftPanel = new QFrame(ChildToolbar);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    LeftPanel->setFixedSize(31, 29);
    LeftPanel->setAutoFillBackground(true);
    QPalette pal = LeftPanel->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Dark));
    LeftPanel->setPalette(pal);
    auto* browser = new QToolButton(LeftPanel);
    browser->setObjectName(QStringLiteral("BrowserBtn"));
    browser->setIcon(toolbarIcon(QStringLiteral("BrowserBtn")));
    browser->setIconSize(QSize(18, 18));
    browser->setGeometry(3, 2, 25, 25);
    browser->setToolTip(QStringLiteral("Test document (Call browser)"));
    browser->setAutoRaise(true);
    browser->setFocusPolicy(Qt::NoFocus);
    bind(browser, command(QLatin1StringView("BrowserBtnClick")));
    buttons_.insert(QStringLiteral("BrowserBtn"), browser);
    // The layout manages only the panel: the stretch pushes it to the right edge, while the other
    // buttons keep the fixed places given above.
    auto* layout = new QHBoxLayout(ChildToolbar);
    layout->setContentsMargins(0, 0, 1, 0);
    layout->addStretch();
    layout->addWidget(LeftPanel, 0, Qt::AlignVCenter);
}

// ---- Palette, status bar and the Text menu ---------------------------------------------------

void TEditForm::GoToPage(int index)
{
    // A change of page makes its buttons through the connection to buildPage.
    NoteBook1->setCurrentIndex(index);
    // value() gives an empty text for an index outside the list instead of failing.
    StatusBarPanel->setText(PageNames().value(index));
    NotePanel->setVisible(true);
}

// Switches the side bar on or off without changing its page, and shows that page's name in the
// status bar in both cases.
void TEditForm::ShowBtnClick()
{
    StatusBarPanel->setText(PageNames().value(NoteBook1->currentIndex()));
    // isVisibleTo tells whether the panel itself is hidden even while the window is not on screen;
    // isVisible would report false then and the switch would always turn the panel on.
    NotePanel->setVisible(!NotePanel->isVisibleTo(this));
}

void TEditForm::IdBtnClick()
{
    // Takes the text from the button's tool tip, so the toolbar must have been built before.
    StatusBarPanel->setText(button(QStringLiteral("IdBtn"))->toolTip());
    NotePanel->setVisible(false);
}

// Sets the edit items of the Edit menu and the context menu together from the clipboard, the
// selection and the memo's history. Asking for the items by name makes both menus if they are
// still empty, whichever of the two is opening.
void TEditForm::setItemEnabling()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // The clipboard may have no data object, which counts as no text.
    const bool clipText = mime && mime->hasText();
    const bool sel = Memo1->hasSelection();
    action(QStringLiteral("Paste1"))->setEnabled(clipText);
    action(QStringLiteral("Paste2"))->setEnabled(clipText);
    for (const char* n : {"Cut1", "Copy1", "Delete1", "Cut2", "Copy2"})
        action(QLatin1String(n))->setEnabled(sel);
    action(QStringLiteral("Undo1"))->setEnabled(Memo1->canUndo());
    action(QStringLiteral("Redo1"))->setEnabled(Memo1->canRedo());
    action(QStringLiteral("UndoSiteReplace1"))->setEnabled(host_->canUndoSiteReplace());
}

void TEditForm::SetEditItems()
{
    setItemEnabling();
}
void TEditForm::SetPopUpItems()
{
    setItemEnabling();
}

// Makes the three alignment items exclusive by hand and applies the chosen one to the memo. The
// clicked item is needed to tell them apart, as all three run this handler; their rows have no key
// and no button, so it is not null.
void TEditForm::AlignClick(QAction* item)
{
    for (const char* n : {"Left1", "Right1", "Center1"})
        action(QLatin1String(n))->setChecked(false);
    // Qt has already toggled a checkable item when it reports the click, so choosing the current
    // alignment again would leave it unchecked without this.
    item->setChecked(true);
    Qt::Alignment align = Qt::AlignLeft;
    if (action(QStringLiteral("Right1"))->isChecked())
        align = Qt::AlignRight;
    else if (action(QStringLiteral("Center1"))->isChecked())
        align = Qt::AlignHCenter;
    // The alignment is display only: it is no edit, so the Modified flag stays as it was.
    Memo1->setAlignment(align);
}

void TEditForm::SetWordWrap()
{
    // The memo holds the true state and the check mark follows it, so the two agree even if the
    // mark was toggled by the click itself.
    const bool on = !Memo1->wordWrap();
    Memo1->setWordWrap(on);
    action(QStringLiteral("WordWrap1"))->setChecked(on);
}

// ---- Binding items to their rows -------------------------------------------------------------

void TEditForm::bind(QAction* item, const Command& row)
{
    item->setCheckable(row.checkable);
    // The row is captured by reference and has to outlive the item. The item is passed along so
    // that a command can tell which one started it.
    connect(item, &QAction::triggered, this, [this, item, &row] { run(row, item); });
}

// For palette and toolbar buttons: the command gets a null item, since no QAction is involved.
void TEditForm::bind(QToolButton* button, const Command& row)
{
    connect(button, &QToolButton::clicked, this, [this, &row] { run(row, nullptr); });
}

// Menu rows, context menu items, buttons and shared keys all meet here, so this is the place for
// anything that has to happen with each table command.
void TEditForm::run(const Command& row, QAction* item)
{
    // Sent before the command runs, so listeners connected directly still see the state the
    // command is about to change.
    Q_EMIT commandStarted(&row);
    row.run(*this, item);
}

} // namespace vek
