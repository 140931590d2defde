#include "platform/ui/Combo.h"

#include <QStringListModel>

namespace ui {

void SetComboItems(QComboBox *combo, const QStringList &items)
{
    auto *model = qobject_cast<QStringListModel *>(combo->model());
    if (!model) {
        model = new QStringListModel(combo);
        combo->setModel(model);
    }
    model->setStringList(items);
    combo->setCurrentIndex(-1);
}

}  // namespace ui
