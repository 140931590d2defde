#pragma once
// The help window: ten tabs of fixed help text.
#include <QTabWidget>
#include <QTextEdit>

#include "platform/ui/Form.h"

class TFormHelp : public ui::TForm {
    Q_OBJECT
public:
    TFormHelp();
    QTabWidget *PageControl1;
    QWidget *TabSheet(int n) const;    // 1..10
    QTextEdit *RichEdit(int n) const;  // 1..10, by the text control's own number
    static QString HelpText(int tab);  // text of tab 1..10

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QList<QWidget *> tabs_;
    QHash<int, QTextEdit *> edits_;
};

extern TFormHelp *FormHelp;
