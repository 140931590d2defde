/*
 * Builds the table viewer window: six group boxes stacked in one vertical layout, each holding a
 * database grid bound to one of the data module's data sources. DataModule1 must already exist
 * when this constructor runs, because its data sources are read here.
 */
#include "core/UnitDataDB.h"

#include <QVBoxLayout>

#include "core/UnitDataModule.h"

TFormDataDB *FormDataDB = nullptr;

TFormDataDB::TFormDataDB()
{
    setObjectName(QStringLiteral("FormDataDB"));
    SetClientSize(900, 700);
    auto *layout = new QVBoxLayout(this);
    // Makes one titled group box whose grid is named after n, adds it to the window's layout and
    // to Groups, and returns the grid, so Groups ends up in the same order as the calls below.
    auto group = [&](int n, const char *caption, db::TDataSource *source) {
        auto *box = new QGroupBox(QString::fromUtf8(caption), this);
        box->setObjectName(QStringLiteral("GroupBox%1").arg(n));
        auto *bl = new QVBoxLayout(box);
        auto *grid = new ui::TDBGrid(box, QStringLiteral("DBGrid%1").arg(n), source);
        bl->addWidget(grid);
        layout->addWidget(box);
        Groups << box;
        return grid;
    };
    DBGrid1 = group(1, "スケジューリング情報テーブルメイン ＜vuvadovudor20＞", DataModule1->DataSource20);
    DBGrid2 = group(2, "スケジューリング日付格納テーブル <kovsystemdb21>", DataModule1->DataSource21);
    DBGrid3 = group(3, "スケジューリング勤務時間格納テーブル <kovsystemdb22>", DataModule1->DataSource22);
    DBGrid4 = group(4, "スケジューリング休暇情報格納テーブル <kovsystemdb23>", DataModule1->DataSource23);
    DBGrid5 = group(5, "スケジューリング曜日格納テーブル <kovsystemdb24>", DataModule1->DataSource24);
    DBGrid6 = group(6, "スケジューリングメイン履歴テーブル <vuvadovudor20b>", DataModule1->DataSource20b);
}
