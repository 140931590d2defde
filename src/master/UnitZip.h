#pragma once
// The postal code table editor, and what the three look-up table editors
// (postal codes, municipalities, time patterns) share.
#include <QGroupBox>
#include <QList>
#include <QToolButton>

#include "ui/DBGrid.h"
#include "ui/DBNavigator.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace lookup {

// One editor's design: client size, texts and the widths of the grid's columns.
struct EditorDesign {
    QString name;
    QString caption;
    QString heading;
    QString gridHint;
    int width;
    int height;
    QList<int> columnWidths;  // empty: the columns share the width evenly
};

struct EditorParts {
    ui::TPanel *Panel1;
    QToolButton *SpeedBtnHelp;
    ui::TDBGrid *DBGrid1;
    QGroupBox *GroupBox1;
    ui::TDBNavigator *DBNavigator1;
};

// Builds the window: heading panel, editable grid and navigator over the data
// source, the "【注】" button; stay-on-top and centred.
EditorParts BuildEditor(ui::TForm *form, const EditorDesign &design, db::TDataSource *source);
// The notice of the "【注】" button: an information box with OK.
void ShowNotice(const QString &notice);
// The close box: a row being edited is finished (posted when changed, dropped
// when untouched or refused), the window hides and the main window shows.
void CloseEditor(ui::TForm *form, db::TDataSource *source);

}  // namespace lookup

class TFormZip : public ui::TForm {
    Q_OBJECT
public:
    TFormZip();

    ui::TPanel *Panel1;
    QToolButton *SpeedBtnHelp;
    ui::TDBGrid *DBGrid1;
    QGroupBox *GroupBox1;
    ui::TDBNavigator *DBNavigator1;

    void SpeedBtnHelpClick();
    static QString Notice();

protected:
    void FormClose() override;
};

extern TFormZip *FormZip;
