#include "core/ConnectionStep.h"

#include <QDir>

#include "core/SettingsFile.h"
#include "core/Tables.h"
#include "core/UnitData.h"
#include "core/UnitDataModule.h"
#include "platform/db/Table.h"
#include "platform/host/HeldFolder.h"
#include "platform/host/RegularFile.h"
#include "platform/ui/Cp932.h"
#include "platform/ui/Dialogs.h"

namespace core {

QList<QPair<QString, QString>> TableFileChecks()
{
    const QString tail = QStringLiteral("\r\n\r\nアプリケーション実行時エラー，開発元にご連絡ください．．．");
    return {
        {QStringLiteral("kovsystemdb01.db"), QStringLiteral("【E-KOF01DB】") + tail},
        {QStringLiteral("vuvadovudor20.db"), QStringLiteral("【E-KOF20DB】") + tail},
        {QStringLiteral("vuvadovudor20b.db"), QStringLiteral("【E-KOF20bDB】") + tail},
        {QStringLiteral("kovsystemdb21.db"), QStringLiteral("【E-KOF21DB】") + tail},
        {QStringLiteral("kovsystemdb22.db"), QStringLiteral("【E-KOF22DB】") + tail},
        {QStringLiteral("kovsystemdb23.db"), QStringLiteral("【E-KOF23DB】") + tail},
        {QStringLiteral("kovsystemdb24.db"), QStringLiteral("▼ E-KOF24DB】") + tail},
        {QStringLiteral("kovsystemdb25.db"), QStringLiteral("▼ E-KOF25DB】") + tail},
        {QStringLiteral("kovsystemini1.db"), QStringLiteral("▼ E-KOFini1DB】") + tail},
        {QStringLiteral("kovsystemini2.db"), QStringLiteral("▼ E-KOFini2DB】") + tail},
        {QStringLiteral("kovsystemini3.db"), QStringLiteral("▼ E-KOFini3DB】") + tail},
    };
}

QString FirstUnusableTableMessage(const QString &startDir)
{
    const QList<db::TableDef> defs = tables::Definitions();
    // Searched in the current folder, then the start folder. A file with other
    // columns than its table's would be read wrongly and refuse every write:
    // it stops the step as a missing one does, before anything is written.
    for (const auto &check : TableFileChecks()) {
        QString path;
        for (const QString &folder : {QDir::currentPath(), startDir}) {
            const QString candidate = QDir(folder).filePath(check.first);
            const host::FileAtName at = host::LookAt(candidate, host::Links::Follow);
            // A link that leads nowhere, or round in a loop, names a file
            // meant to be elsewhere: it is no missing file, for which the
            // next folder's would stand in unseen.
            if (at.lookFailed) {
                qWarning("%s: %s", qPrintable(QDir::toNativeSeparators(candidate)), qPrintable(at.reason));
                return check.second;
            }
            if (at.kind != host::FileAtName::Kind::None) {
                path = candidate;
                break;
            }
        }
        if (path.isEmpty())
            return check.second;
        for (const db::TableDef &def : defs) {
            if (def.fileName.compare(check.first, Qt::CaseInsensitive) != 0)
                continue;
            const QString problem = db::TDatabase::TableFileProblem(path, def);
            if (!problem.isEmpty()) {
                qWarning("%s: %s", qPrintable(QDir::toNativeSeparators(path)), qPrintable(problem));
                return check.second;
            }
        }
    }
    return QString();
}

bool OpenConnection(TDataModule1 *dm, const QString &startDir)
{
    // The step works by the start folder's path. Renamed while the program
    // runs, with another folder put at its path, the folder would leave the
    // step clearing that folder's leftovers (a store of a program there losing
    // its temporary), SQLite rolling back its journals, and its rows shown as
    // this program's own: the step stops as at a first table file it cannot
    // use, before anything is touched.
    if (!host::IsHeldFolder(startDir)) {
        qWarning("%s", qPrintable(host::NotHeldReason(startDir)));
        ui::MessageDlg(TableFileChecks().constFirst().second, ui::MsgType::Error, ui::mbOK);
        return false;
    }
    dm->Database1->SetDirectory(startDir);
    // Leftovers of a run that was killed: super-journals of a commit that no
    // table's journal names any more, and temporary files of a settings store.
    dm->Database1->RemoveStaleSuperJournals();
    settings::RemoveStaleTemporaryFiles(startDir);

    const QString unusable = FirstUnusableTableMessage(startDir);
    if (!unusable.isEmpty()) {
        ui::MessageDlg(unusable, ui::MsgType::Error, ui::mbOK);
        return false;
    }

    dm->Database1->Open();
    for (db::TDataSource *s : dm->DataSourceOrder())
        s->SetEnabled(true);
    for (db::TTable *t : dm->OpenOrder())
        t->Open();
    for (db::TTable *t : dm->OpenOrder())
        t->SetActive(true);
    return true;
}

TConnectionLookups ReadConnectionLookups(TDataModule1 *dm)
{
    TConnectionLookups out;
    // The walks are code's own: bound controls show the tables once, at the end.
    const db::TQuietWalk quiet({dm->kovsystemini1, dm->kovsystemini2, dm->kovsystemini3});
    for (dm->kovsystemini1->First(); !dm->kovsystemini1->Eof(); dm->kovsystemini1->Next())
        out.localities << dm->kovsystemini1->FieldByName(field::Locality).AsString();
    for (dm->kovsystemini2->First(); !dm->kovsystemini2->Eof(); dm->kovsystemini2->Next())
        out.municipalities << dm->kovsystemini2->FieldByName(field::Municipality).AsString();
    // The municipality choice is a sorted list.
    ui::SortCp932(out.municipalities);

    const QString patternFields[] = {field::StartHour, field::StartMinute, field::EndHour, field::EndMinute};
    for (dm->kovsystemini3->First(); !dm->kovsystemini3->Eof(); dm->kovsystemini3->Next()) {
        QStringList pattern;
        for (const QString &f : patternFields)
            pattern << TFormData::TwoDigit(QString::number(dm->kovsystemini3->FieldByName(f).AsInteger()));
        out.timePatterns << pattern;
    }
    return out;
}

}  // namespace core
