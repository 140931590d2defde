#pragma once
// A hidden viewer of the schedule tables; it is never shown.
#include <QGroupBox>

#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

class TFormDataDB : public ui::TForm {
    Q_OBJECT
public:
    TFormDataDB();
    ui::TDBGrid *DBGrid1, *DBGrid2, *DBGrid3, *DBGrid4, *DBGrid5, *DBGrid6;
    QList<QGroupBox *> Groups;
};

extern TFormDataDB *FormDataDB;
