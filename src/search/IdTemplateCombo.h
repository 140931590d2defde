#pragma once
// The ID template combo of the direct ID panel and of the schedule search by
// ID: choosing a template ("KA000000") puts it into the ID edit, so that only
// the serial digits need typing; text typed into the combo is no template.
#include <QString>
#include <QStringList>
class QComboBox;
class QLineEdit;
class QWidget;

namespace search {

// The eleven templates: a 管理ID prefix followed by six zeros.
QStringList IdTemplates();
// Shown at each change typed into the combo.
QString IdTemplateTypedMessage();

// A combo of the templates that also takes typing, showing "ID Auto" until
// the first choice; its window binds the user's changes (ui::OnUserChange)
// to its CmbBoxIdHeadChange.
QComboBox *NewIdTemplateCombo(QWidget *parent);

// What a change does (the windows' CmbBoxIdHeadChange):
// - no template selected (text typed): the message, the edit left as it was;
// - a template chosen: the edit holds exactly that template, the combo goes
//   back to no selection with an empty text, and the edit takes the focus
//   when it is enabled.
void IdTemplateChange(QComboBox *combo, QLineEdit *edit);

}  // namespace search
