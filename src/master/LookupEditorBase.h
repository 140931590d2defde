#pragma once
// What the three look-up table editors (postal codes, municipalities, time
// patterns) share: the window, its controls, the notice and the close box.
#include <QGroupBox>
#include <QList>
#include <QToolButton>

#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

class TLookupEditorBase : public ui::TForm {
    Q_OBJECT
public:
    // One editor's design: client size, texts and the widths of the grid's columns.
    struct Design {
        QString name;
        QString caption;
        QString heading;
        QString gridHint;
        int width;
        int height;
        QList<int> columnWidths;  // empty: the columns share the width evenly
    };

    ui::TPanel *Panel1;
    QToolButton *SpeedBtnHelp;
    ui::TDBGrid *DBGrid1;
    QGroupBox *GroupBox1;
    ui::TDBNavigator *DBNavigator1;

    // The notice of the "【注】" button: an information box with OK.
    void SpeedBtnHelpClick();

protected:
    // Builds the window: heading panel, editable grid and navigator over the
    // data source, the "【注】" button; stay-on-top and centred.
    TLookupEditorBase(const Design &design, db::TDataSource *source, const QString &notice);

    // The close box: a row being edited is finished (posted when changed,
    // dropped when untouched or refused), the window hides and the main window shows.
    void FormClose() override;

private:
    db::TDataSource *source_;
    QString notice_;
};
