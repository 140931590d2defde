#pragma once
// A data navigator: a row of buttons that move through, insert, delete, edit,
// post, cancel and re-read the rows of the table behind a data source. Bound to
// the same source as a grid, both work on one cursor.
#include <QVector>
#include <QWidget>

#include "platform/ui/FieldBinding.h"

class QToolButton;

namespace ui {

class TDBNavigator : public QWidget {
    Q_OBJECT
public:
    enum NavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
    static constexpr int ButtonCount = 10;

    TDBNavigator(QWidget *parent, const QString &name, db::TDataSource *source = nullptr);
    void SetDataSource(db::TDataSource *source) { binding_->SetDataSource(source); }
    db::TDataSource *DataSource() const { return binding_->DataSource(); }
    TFieldBinding *Binding() const { return binding_; }

    QToolButton *Button(NavigateBtn b) const { return buttons_[b]; }
    // Does what a click on the button does (nothing while it is disabled).
    void BtnClick(NavigateBtn b);

    // The delete button asks first.
    bool ConfirmDelete = true;
    static QString DeleteQuestion();

private:
    void UpdateButtons();
    db::TTable *Table() const { return binding_->Table(); }

    TFieldBinding *binding_;
    QVector<QToolButton *> buttons_;
};

}  // namespace ui
