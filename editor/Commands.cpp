#include "Commands.h"

#include "EditForm.h"
#include "dialogs/forms/FormCommands.h"
#include "dialogs/frames/FrameCommands.h"
#include "dialogs/links/LinkCommands.h"
#include "dialogs/lists/ListCommands.h"
#include "dialogs/maps/MapCommands.h"
#include "dialogs/structure/StructureCommands.h"
#include "dialogs/tables/TableCommands.h"
#include "dialogs/text/TextCommands.h"
#include "platform/Memo.h"
#include "tags/PlainElements.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace vek
{
namespace
{

// A member of the document window (its result, where it has one, is of no use here).
template <auto Member> void own(TEditForm& w, QAction*)
{
    (void)(w.*Member)();
}

// An element command that writes into the window's document.
template <void (*Run)(TagWriter&)> void element(TEditForm& w, QAction*)
{
    // Run is a template argument, not stored data, so each element gets a function with its own
    // address. That is what a plain function pointer in a row needs, and what rowsAreDistinct()
    // compares.
    Run(w.writer());
}

// A toolbar button that shows a palette page.
template <int Index> void page(TEditForm& w, QAction*)
{
    // The rows fix the number: StructBtnClick passes 0 and ExplorerBtnClick passes 9. Reordering
    // the pages means changing these arguments too.
    w.GoToPage(Index);
}

// A plain element: its start tag, and its end tag when it has one, around the selection.
template <std::size_t Index> void plain(TEditForm& w, QAction*)
{
    // Index comes from plainRows(), which counts up to the size of kPlainElements, so it is in
    // range.
    insertPlainElement(w.writer(), kPlainElements[Index]);
}

// The file read again in another encoding.
template <TextEncoding Encoding> void reopenAs(TEditForm& w, QAction*)
{
    w.reopenWithEncoding(Encoding);
}

// Every line break made the same, as one undo step.
template <LineEnd To> void lineEnds(TEditForm& w, QAction*)
{
    w.convertLineEnds(To);
}

void undo(TEditForm& w, QAction*)
{
    w.Memo1->undo();
}

// Has a function of its own because own<> takes members of the window, and this one belongs to the
// window's memo.
void redo(TEditForm& w, QAction*)
{
    w.Memo1->redo();
}

// The caret to the partner of the tag it is in (nothing when it has none).
void matchingTag(TEditForm& w, QAction*)
{
    const int from = w.Memo1->matchingTag().first;
    if (from < 0) return;
    w.Memo1->setCaret(from);
    // Must follow setCaret: it is the new caret position that has to be in view.
    w.Memo1->ensureCaretVisible();
}

// Unlike the other adapters, this one uses the item that asked. It is handed on as received,
// nullptr included.
void align(TEditForm& w, QAction* item)
{
    w.AlignClick(item);
}

constexpr Command kCommands[] = {
    // File
    {"New1Click", own<&TEditForm::New1Click>},
    {"Open1Click", own<&TEditForm::Open1Click>},
    {"Close1Click", own<&TEditForm::Close1Click>},
    {"Import1Click", own<&TEditForm::Import1Click>},
    {"Export1Click", own<&TEditForm::Export1Click>},
    {"Save1Click", own<&TEditForm::Save1Click>},
    {"SaveAs1Click", own<&TEditForm::SaveAs1Click>},
    {"Print1Click", own<&TEditForm::Print1Click>},
    {"PrintSetup1Click", own<&TEditForm::PrintSetup1Click>},
    {"Exit2Click", own<&TEditForm::Exit2Click>},
    {"ReopenUtf81Click", reopenAs<TextEncoding::Utf8>},
    {"ReopenWindows12521Click", reopenAs<TextEncoding::Windows1252>},
    {"ReopenLatin11Click", reopenAs<TextEncoding::Latin1>},
    {"LineEndsLf1Click", lineEnds<LineEnd::Lf>},
    {"LineEndsCrLf1Click", lineEnds<LineEnd::CrLf>},
    // Edit
    {"CutToClipboard", own<&TEditForm::CutToClipboard>},
    {"CopyToClipboard", own<&TEditForm::CopyToClipboard>},
    {"PasteFromClipboard", own<&TEditForm::PasteFromClipboard>},
    {"Delete1Click", own<&TEditForm::Delete1Click>},
    {"SelectAll", own<&TEditForm::SelectAll>},
    {"Undo1Click", undo},
    {"Redo1Click", redo},
    {"Find1Click", own<&TEditForm::Find1Click>},
    {"Replace1Click", own<&TEditForm::Replace1Click>},
    {"Next1Click", own<&TEditForm::Next1Click>},
    {"GoToLine1Click", own<&TEditForm::GoToLine1Click>},
    {"FindInSite1Click", own<&TEditForm::FindInSite1Click>},
    {"UndoSiteReplace1Click", own<&TEditForm::UndoSiteReplace1Click>},
    {"MatchingTag1Click", matchingTag},
    {"NextMisspelt1Click", own<&TEditForm::NextMisspelt1Click>},
    // Tags: structure
    {"ItemBaseClick", element<ItemBaseClick>},
    {"ItemBodyClick", element<ItemBodyClick>},
    {"ItemDivisionClick", element<ItemDivisionClick>},
    {"ItemDocumentClick", element<ItemDocumentClick>},
    {"ItemIndexClick", element<ItemIndexClick>},
    {"ItemMetaClick", element<ItemMetaClick>},
    {"ItemNextIdClick", element<ItemNextIdClick>},
    {"ItemRangeClick", element<ItemRangeClick>},
    {"ItemSpotClick", element<ItemSpotClick>},
    {"ItemStyleClick", element<ItemStyleClick>},
    // Tags: blocks, text and headers
    {"ItemPClick", element<ItemPClick>},
    {"ItemFontClick", element<ItemFontClick>},
    {"ItemH1Click", element<ItemH1Click>},
    {"ItemH2Click", element<ItemH2Click>},
    {"ItemH3Click", element<ItemH3Click>},
    {"ItemH4Click", element<ItemH4Click>},
    {"ItemH5Click", element<ItemH5Click>},
    {"ItemH6Click", element<ItemH6Click>},
    // Tags: lists and lines
    {"ItemOlClick", element<ItemOlClick>},
    {"ItemUlClick", element<ItemUlClick>},
    {"ItemMenuClick", element<ItemMenuClick>},
    {"ItemDirClick", element<ItemDirClick>},
    {"ItemLiClick", element<ItemLiClick>},
    {"ItemDlClick", element<ItemDlClick>},
    {"ItemDtClick", element<ItemDtClick>},
    {"ItemDdClick", element<ItemDdClick>},
    {"ItemBrClick", element<ItemBrClick>},
    {"ItemHrClick", element<ItemHrClick>},
    {"ItemCommentClick", element<ItemCommentClick>},
    // Tags: forms and tables
    {"xFormClick", element<xFormClick>},
    {"ItemInputClick", element<ItemInputClick>},
    {"ItemOptionClick", element<ItemOptionClick>},
    {"ItemSelectClick", element<ItemSelectClick>},
    {"ItemTextAreaClick", element<ItemTextAreaClick>},
    {"ItemTable1Click", element<ItemTable1Click>},
    {"ItemCaptionClick", element<ItemCaptionClick>},
    {"ItemThClick", element<ItemThClick>},
    {"ItemTdClick", element<ItemTdClick>},
    {"ItemTrClick", element<ItemTrClick>},
    // Tags: links, images, characters, enhancements
    {"ItemLinksClick", element<ItemLinksClick>},
    {"ItemImagesClick", element<ItemImagesClick>},
    {"ItemSpecialCClick", element<ItemSpecialCClick>},
    {"ItemFrameClick", element<ItemFrameClick>},
    {"ItemMapClick", element<ItemMapClick>},
    {"ItemAreaClick", element<ItemAreaClick>},
    {"ItemJavaClick", element<ItemJavaClick>},
    {"ItemMapNameClick", element<ItemMapNameClick>},
    {"ItemSoundClick", element<ItemSoundClick>},
    {"ItemMarqueeClick", element<ItemMarqueeClick>},
    {"EditTag1Click", own<&TEditForm::EditTag1Click>},
    {"ItemIdClick", own<&TEditForm::ItemIdClick>},
    // Text
    {"AlignClick", align, true},
    {"SetWordWrap", own<&TEditForm::SetWordWrap>, true},
    // Toolbar and palette pages
    {"ShowBtnClick", own<&TEditForm::ShowBtnClick>},
    {"IdBtnClick", own<&TEditForm::IdBtnClick>},
    {"BrowserBtnClick", own<&TEditForm::BrowserBtnClick>},
    {"StructBtnClick", page<0>},
    {"BlockBtnClick", page<1>},
    {"FormatBtnClick", page<2>},
    {"FontsBtnClick", page<3>},
    {"HdrBtnClick", page<4>},
    {"ListBtnClick", page<5>},
    {"FormBtnClick", page<6>},
    {"TableBtnClick", page<7>},
    {"NetscapeBtnClick", page<8>},
    {"ExplorerBtnClick", page<9>},
};

// The plain elements' rows, one per entry of their table.
template <std::size_t... I>
constexpr std::array<Command, sizeof...(I)> plainRows(std::index_sequence<I...>)
{
    // One index picks both the name and the function, so the two cannot drift apart. For indexes 0
    // and 1 this expands to the handler of entry 0 with plain<0>, then the handler of entry 1 with
    // plain<1>.
    return {{Command{kPlainElements[I].handler, &plain<I>}...}};
}

// Both lengths are deduced from the arguments, so the result grows with either table and no count
// is kept by hand.
template <std::size_t A, std::size_t B>
constexpr std::array<Command, A + B> join(const Command (&a)[A], const std::array<Command, B>& b)
{
    // Starts as rows of null pointers; the two loops below overwrite all A + B of them.
    std::array<Command, A + B> all{};
    for (std::size_t i = 0; i < A; ++i)
        all[i] = a[i];
    // The second table starts where the first ended: with A = 3 and B = 2, b[0] lands in slot 3
    // and b[1] in slot 4.
    for (std::size_t i = 0; i < B; ++i)
        all[A + i] = b[i];
    return all;
}

// Built by the compiler, so it is complete before any start-up code runs and lookups need no
// set-up call.
constexpr auto kAll = join(kCommands, plainRows(std::make_index_sequence<kPlainElements.size()>()));

// Two rows with one name is a copying slip. The names are sorted and neighbours compared, so
// the check stays well inside every compiler's constexpr limits. (One function under two names
// is the other slip: function addresses cannot be compared in a constant expression under every
// compiler, so editor_command_table_tests checks that at run time.)
constexpr bool namesAreDistinct()
{
    std::array<std::string_view, kAll.size()> names{};
    for (std::size_t i = 0; i < kAll.size(); ++i)
        names[i] = kAll[i].handler;
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) == names.end();
}
static_assert(namesAreDistinct(), "two command rows share a handler name");

} // namespace

// The span views the constant table, so it stays valid for the whole run. Hand-written rows come
// first, then the plain elements in their table's order.
std::span<const Command> commands()
{
    return kAll;
}

// The match is exact, case included: "redo1Click" does not find "Redo1Click". The reference is to
// the row in the table itself, so a caller may keep it.
const Command& command(QLatin1StringView handler)
{
    for (const Command& c : kAll)
        if (handler == QLatin1StringView(c.handler)) return c;
    // qFatal does not return, so no value is needed after it. The %s reads up to a terminating
    // null, so handler must view null-terminated text, as a string literal is.
    qFatal("No command row for the handler \"%s\"", handler.data());
}

} // namespace vek
