#include "Forms.h"

#include <vector>

namespace vek
{
namespace
{
QPointer<QWidget>& owner()
{
    static QPointer<QWidget> w;
    return w;
}
std::vector<QPointer<QWidget>>& made()
{
    static std::vector<QPointer<QWidget>> list;
    return list;
}
} // namespace

void setFormOwner(QWidget* w)
{
    owner() = w;
}

QWidget* formOwner()
{
    return owner();
}

void rememberForm(QWidget* form)
{
    made().emplace_back(form);
}

void destroyLazyForms()
{
    // Newest first: a form made while another was showing may belong to it.
    auto& list = made();
    while (!list.empty()) {
        QPointer<QWidget> f = list.back();
        list.pop_back();
        delete f.data();
    }
}

} // namespace vek
