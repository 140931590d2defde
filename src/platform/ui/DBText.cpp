#include "platform/ui/DBText.h"

namespace ui {

TDBText::TDBText(QWidget *parent, const QString &name, db::TDataSource *source, const QString &field) : QLabel(parent)
{
    setObjectName(name);
    // Shown as plain text: a name like "<b>" is data, not markup.
    setTextFormat(Qt::PlainText);
    binding_ = new TFieldBinding(
        this, [this](unsigned) { setText(binding_->Text()); }, field);
    SetDataSource(source);
}

}  // namespace ui
