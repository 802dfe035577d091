#pragma once
// A dialog field declared once. One row binds a control of the dialog to a member of its values
// struct and says which attribute the member writes and how a tag's attribute is read back into
// it. A family's values(), setValues(), attribute text and reading from a tag all walk the same
// rows, in their order: the rows' order is the order in which the attributes are written, so a
// new field is one row (and its control).
//
//     field(&HeaderValues::src, &THeadersDlg::SrcEdit, bare("src")),
//     field(&HeaderValues::md, &THeadersDlg::MDEdit, quoted("md")),
//     field(&HeaderValues::noWrap, &THeadersDlg::NoWrapCheckBox, flag("nowrap")),
//
// A field whose writing has rules of its own (a piece that depends on another member, a colour
// by name or in hexadecimal) gives its row a hook pair over the whole values struct instead.

#include "dialogs/Conventions.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/ValuesFromTag.h"
#include "tags/TagReader.h"
#include "tags/TagWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <vector>

namespace vek
{

// How a text member is written after "name=", and how the tag's value is read back.
struct TextAttribute {
    const char* name = nullptr; // nullptr: the member writes no attribute
    bool quoted = false;        // between double quotes, else as a bare value
    bool capitals = false;      // the letters a to z written in capitals
    // When set, the value read from a tag is the item it names without regard to case ("" when
    // none does); else the value as written.
    const QStringList& (*items)() = nullptr;
    // Written with a '#' before the value, read back without a leading one.
    bool numberSign = false;
    // With items: a value no item names is read as written (a list that also takes typed text).
    bool otherAsWritten = false;
    // The item an absent attribute stands for: never written, and what a tag without the
    // attribute reads as.
    const char* absentItem = nullptr;

    TextAttribute orAsWritten() const
    {
        TextAttribute a = *this;
        a.otherAsWritten = true;
        return a;
    }
    TextAttribute byDefault(const char* item) const
    {
        TextAttribute a = *this;
        a.absentItem = item;
        return a;
    }
};

// " name=value" when the value is not empty.
inline TextAttribute bare(const char* name)
{
    return {name};
}
inline TextAttribute quoted(const char* name)
{
    return {name, true};
}
// One of a list's items, written as listed (or in capitals) and read back as the item it names.
inline TextAttribute item(const char* name, const QStringList& (*items)(), bool quoted = false)
{
    return {name, quoted, false, items};
}
// Between quotes after a '#' (" leftmargin=\"#10\""), read back without it.
inline TextAttribute numbered(const char* name)
{
    return {name, true, false, nullptr, true};
}
inline TextAttribute capitals(const char* name, const QStringList& (*items)(), bool quoted = false)
{
    return {name, quoted, true, items};
}

// " name" when the member is true; read back as whether the tag has the attribute.
struct FlagAttribute {
    const char* name;
    const char* written = nullptr; // what is written in its place, when not just the name
};
inline FlagAttribute flag(const char* name, const char* written = nullptr)
{
    return {name, written};
}

// A field with writing rules of its own: its piece of the attribute text, and its member(s)
// filled from a tag; either may be left out.
template <class V> struct Hooks {
    void (*write)(const V& v, QString& out) = nullptr;
    void (*read)(const StartTag& tag, V& v) = nullptr;
};

// One row, with the member and the control already bound in.
template <class Dlg, class V> struct Field {
    std::function<void(const Dlg&, V&)> get;
    std::function<void(Dlg&, const V&)> set;
    std::function<void(const V&, QString&)> write;
    std::function<void(const StartTag&, V&)> read;
};

template <class Dlg, class V> using Fields = std::vector<Field<Dlg, V>>;

// The controls a member is read from and put into, by the control's kind and the member's type.
inline void takeFrom(const QLineEdit* w, QString& v)
{
    v = w->text();
}
inline void giveTo(QLineEdit* w, const QString& v)
{
    w->setText(v);
}
inline void takeFrom(const QCheckBox* w, bool& v)
{
    v = w->isChecked();
}
inline void giveTo(QCheckBox* w, bool v)
{
    w->setChecked(v);
}
// A radio group as its chosen item's text ("" for none), or as the chosen item's index.
inline void takeFrom(const RadioGroup* w, QString& v)
{
    v = w->currentText();
}
inline void giveTo(RadioGroup* w, const QString& v)
{
    w->chooseText(v);
}
inline void takeFrom(const RadioGroup* w, int& v)
{
    v = w->itemIndex();
}
inline void giveTo(RadioGroup* w, int v)
{
    w->setItemIndex(v);
}
// A drop-down list as its chosen item's text ("" for none); a combo box that takes typed text as
// the text it shows. Its current item as an index (-1 for none).
inline void takeFrom(const QComboBox* w, QString& v)
{
    v = w->isEditable() || w->currentIndex() >= 0 ? w->currentText() : QString();
}
inline void giveTo(QComboBox* w, const QString& v)
{
    if (w->isEditable())
        w->setEditText(v);
    else
        w->setCurrentIndex(w->findText(v));
}
inline void takeFrom(const QComboBox* w, int& v)
{
    v = w->currentIndex();
}
inline void giveTo(QComboBox* w, int v)
{
    w->setCurrentIndex(v);
}
inline void takeFrom(const QSpinBox* w, int& v)
{
    v = w->value();
}
inline void giveTo(QSpinBox* w, int v)
{
    w->setValue(v);
}

// A member the dialog keeps through functions of its own (a state several controls show): read
// with `get`, put with `set`.
template <class Dlg, class T> struct Accessors {
    T (Dlg::*get)() const;
    void (Dlg::*set)(T);
};
template <class Dlg, class T>
Accessors<Dlg, T> accessors(T (Dlg::*get)() const, void (Dlg::*set)(T))
{
    return {get, set};
}

// A colour holder (label, check box, panel) as the colour it shows.
template <class Member> struct ColorHolder {
    Member member; // W* Dlg::*
};
template <class Dlg, class W> ColorHolder<W * Dlg::*> colorOf(W* Dlg::*holder)
{
    return {holder};
}

namespace fields
{

// The row with the pieces the hooks give in place of its own.
template <class Dlg, class V> Field<Dlg, V> hooked(Field<Dlg, V> f, const Hooks<V>& hooks)
{
    if (hooks.write) f.write = hooks.write;
    if (hooks.read) f.read = hooks.read;
    return f;
}

inline void writeText(const TextAttribute& a, const QString& value, QString& out)
{
    if (!a.name || value.isEmpty()) return;
    if (a.absentItem && value == QLatin1String(a.absentItem)) return;
    const QString shown = a.capitals     ? upperAZ(value)
                          : a.numberSign ? QLatin1Char('#') + value
                                         : value;
    out += QLatin1Char(' ') + QLatin1String(a.name) + QLatin1Char('=') +
           (a.quoted ? quotedValue(shown) : bareValue(shown));
}

inline void readText(const TextAttribute& a, const StartTag& tag, QString& value)
{
    if (!a.name) return;
    // The tag's names are read in lower case; a few attributes are written in capitals.
    const QString name = QString::fromLatin1(a.name).toLower();
    if (a.absentItem && !tag.has(name)) {
        value = QLatin1String(a.absentItem);
        return;
    }
    const QString written = tag.value(name);
    if (a.numberSign && written.startsWith(u'#'))
        value = written.mid(1);
    else if (!a.items)
        value = written;
    else
        value =
            a.otherAsWritten ? itemOrValue(a.items(), written) : matchingItem(a.items(), written);
}

inline void writeFlag(const FlagAttribute& a, bool value, QString& out)
{
    if (value) out += QLatin1Char(' ') + QLatin1String(a.written ? a.written : a.name);
}

inline void readFlag(const FlagAttribute& a, const StartTag& tag, bool& value)
{
    value = tag.has(QString::fromLatin1(a.name).toLower());
}

// The member from the control and back: a control held by pointer by its kind, a plain member
// of the dialog (a state flag) as it is.
template <class Dlg, class C, class T> void take(const Dlg& d, C Dlg::*control, T& v)
{
    if constexpr (std::is_pointer_v<C>)
        takeFrom(d.*control, v);
    else
        v = d.*control;
}

template <class Dlg, class C, class T> void give(Dlg& d, C Dlg::*control, const T& v)
{
    if constexpr (std::is_pointer_v<C>)
        giveTo(d.*control, v);
    else
        d.*control = v;
}

} // namespace fields

// A member bound to a control, with no attribute of its own (another row writes it, or nothing).
template <class Dlg, class V, class T, class C> Field<Dlg, V> field(T V::*member, C Dlg::*control)
{
    return {[=](const Dlg& d, V& v) { fields::take(d, control, v.*member); },
            [=](Dlg& d, const V& v) { fields::give(d, control, v.*member); }, nullptr, nullptr};
}

template <class Dlg, class V, class C>
Field<Dlg, V> field(QString V::*member, C Dlg::*control, TextAttribute a)
{
    Field<Dlg, V> f = field(member, control);
    f.write = [=](const V& v, QString& out) { fields::writeText(a, v.*member, out); };
    f.read = [=](const StartTag& tag, V& v) { fields::readText(a, tag, v.*member); };
    return f;
}

template <class Dlg, class V, class C>
Field<Dlg, V> field(bool V::*member, C Dlg::*control, FlagAttribute a)
{
    Field<Dlg, V> f = field(member, control);
    f.write = [=](const V& v, QString& out) { fields::writeFlag(a, v.*member, out); };
    f.read = [=](const StartTag& tag, V& v) { fields::readFlag(a, tag, v.*member); };
    return f;
}

template <class Dlg, class V, class T, class C>
Field<Dlg, V> field(T V::*member, C Dlg::*control, Hooks<V> hooks)
{
    return fields::hooked(field(member, control), hooks);
}

template <class Dlg, class V, class W>
Field<Dlg, V> field(TColor V::*member, ColorHolder<W * Dlg::*> holder, Hooks<V> hooks = {})
{
    Field<Dlg, V> f{[=](const Dlg& d, V& v) { v.*member = holderColor(d.*holder.member); },
                    [=](Dlg& d, const V& v) { setHolderColor(d.*holder.member, v.*member); },
                    nullptr, nullptr};
    return fields::hooked(f, hooks);
}

template <class Dlg, class V, class T>
Field<Dlg, V> field(T V::*member, Accessors<Dlg, T> a, Hooks<V> hooks = {})
{
    Field<Dlg, V> f{[=](const Dlg& d, V& v) { v.*member = (d.*a.get)(); },
                    [=](Dlg& d, const V& v) { (d.*a.set)(v.*member); }, nullptr, nullptr};
    return fields::hooked(f, hooks);
}

// A second control that shows a member another row reads and writes; it is not read back.
template <class Dlg, class V, class T, class C>
Field<Dlg, V> alsoShownIn(T V::*member, C Dlg::*control)
{
    Field<Dlg, V> f = field(member, control);
    f.get = nullptr;
    return f;
}

// A colour attribute written when its chosen flag is set, in the form `text` gives (by name or
// "#RRGGBB"); read back as the colour a "#RRGGBB" value or a colour name gives, which sets the
// flag too. A value that is no colour leaves the holder's colour as it was and clears the flag.
template <class V> struct ColorAttribute {
    const char* name;
    bool V::*chosen;
    std::function<QString(TColor color, const V& v)> text = [](TColor c, const V&) {
        return ColorToHex(c);
    };
};

template <class Dlg, class V, class W>
Field<Dlg, V> field(TColor V::*member, ColorHolder<W * Dlg::*> holder, ColorAttribute<V> a)
{
    Field<Dlg, V> f = field(member, holder);
    f.write = [=](const V& v, QString& out) {
        if (v.*a.chosen)
            out += QLatin1Char(' ') + QLatin1String(a.name) + QLatin1Char('=') +
                   quotedValue(a.text(v.*member, v));
    };
    f.read = [=](const StartTag& tag, V& v) {
        const HolderColor c = holderColorFrom(tag, QString::fromLatin1(a.name), v.*member);
        v.*member = c.color;
        v.*a.chosen = c.chosen;
    };
    return f;
}

// An attribute with no control: only its pieces of text and of reading.
template <class Dlg, class V> Field<Dlg, V> attribute(Hooks<V> hooks)
{
    return fields::hooked(Field<Dlg, V>{}, hooks);
}

// The walkers.
template <class Dlg, class V> V valuesOf(const Dlg& d, const Fields<Dlg, V>& rows, V v = {})
{
    for (const Field<Dlg, V>& f : rows)
        if (f.get) f.get(d, v);
    return v;
}

template <class Dlg, class V> void setValuesOf(Dlg& d, const Fields<Dlg, V>& rows, const V& v)
{
    for (const Field<Dlg, V>& f : rows)
        if (f.set) f.set(d, v);
}

template <class Dlg, class V> QString attributesOf(const Fields<Dlg, V>& rows, const V& v)
{
    QString a;
    for (const Field<Dlg, V>& f : rows)
        if (f.write) f.write(v, a);
    return a;
}

template <class Dlg, class V>
V valuesFromTag(const Fields<Dlg, V>& rows, const StartTag& tag, V v = {})
{
    for (const Field<Dlg, V>& f : rows)
        if (f.read) f.read(tag, v);
    return v;
}

} // namespace vek
