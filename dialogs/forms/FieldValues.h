#pragma once
// The values of the fill-in form dialogs (Form, Input, Option, Select, Text Area) as plain data,
// and the attribute texts built from them. Boxes and editable lists are kept as typed; radio
// choices as the chosen item's text (empty when nothing is chosen; a text none of its items has
// chooses nothing).

#include "tags/TagReader.h"

#include <QString>

namespace vek
{

struct FormValues {
    QString action{};
    QString encType = QStringLiteral("application/x-www-form-urlencoded");
    QString method{};
    QString target{}; // the greyed Target box, filled from its list
    bool operator==(const FormValues&) const = default;
};

struct InputValues {
    QString name{};
    QString type{};
    bool disabled = false;
    bool checked = false;
    QString width{};
    QString height{};
    QString maxLength{};
    QString value{}; // "On", "Off" or nothing chosen
    // Whether the Checked and Disabled boxes, and the Width, Height and MaxLength boxes, can be
    // used: they follow the last type picked from the list, not typed text.
    bool checksUsable = false;
    bool sizesUsable = false;
    bool operator==(const InputValues&) const = default;
};

struct OptionValues {
    QString option = QStringLiteral("Plain"); // "Plain", "Selected" or "Disabled"
    bool operator==(const OptionValues&) const = default;
};

struct SelectValues {
    QString name{};
    QString size{};
    bool multiple = false;
    bool operator==(const SelectValues&) const = default;
};

struct TextAreaValues {
    QString name{};
    QString rows{};
    QString cols{};
    QString wrap = QStringLiteral("off"); // "off", "virtual" or "physical"
    bool operator==(const TextAreaValues&) const = default;
};

// ` action="A" method="M" enctype=E target=T`, each piece when its value is not empty; the
// method in capitals.
QString FormAttributes(const FormValues& v);
// With usable size boxes and one of Width and Height given, the other one becomes "1", as the
// command writes it; true when a box was filled.
bool fillInputSize(InputValues& v);
// The attribute text in its fixed order; an empty Width or Height beside a given one counts as
// "1".
QString InputAttributes(const InputValues& v);
// Empty for "Plain" (or nothing chosen), else " SELECTED" or " DISABLED".
QString OptionAttributes(const OptionValues& v);
// ` name="N" size=S multiple`; empty without a name, since a list needs its name.
QString SelectAttributes(const SelectValues& v);
// ` name="N" rows=R cols=C wrap=W`, each piece when it applies; no wrap piece for "off".
QString TextAreaAttributes(const TextAreaValues& v);

// The values each element's start tag shows in its dialog. Boxes take their attributes' values as
// written, lists and radio groups the item a value names without regard to case (an editable
// list the value itself when no item does, a radio group nothing), ticks are set where their
// attributes are. An absent attribute leaves its control as the dialog starts, except EncType,
// which starts empty.
FormValues formValuesFrom(const StartTag& tag);
// Size splits at its comma into Width and Height. The check boxes can be used with the types that
// offer them or when the tag has checked or disabled; the size boxes with the types that offer
// them or when the tag has a size or a maxlength.
InputValues inputValuesFrom(const StartTag& tag);
// Selected when the tag has selected, else Disabled when it has disabled, else Plain.
OptionValues optionValuesFrom(const StartTag& tag);
SelectValues selectValuesFrom(const StartTag& tag);
TextAreaValues textAreaValuesFrom(const StartTag& tag);

} // namespace vek
