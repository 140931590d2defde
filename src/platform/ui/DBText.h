#pragma once
// A label that shows one field of the current row of a data source's table,
// following the table as it moves, changes state or is written.
#include <QLabel>

#include "platform/ui/FieldBinding.h"

namespace ui {

class TDBText : public QLabel, public TFieldControl {
    Q_OBJECT
public:
    TDBText(QWidget *parent, const QString &name, db::TDataSource *source = nullptr, const QString &field = QString());
};

}  // namespace ui
