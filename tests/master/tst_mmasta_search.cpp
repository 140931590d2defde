// Searches and status filters of the employee master form: exact matches of
// typed values (quotes included), the two-step full-name search, the
// refusals, and the employed / departed views.
#include <QAction>

#include "TestMain.h"
#include "tst_mmasta_fixture.h"
#include "platform/ui/DBGrid.h"

using namespace mt;

namespace {

// Caption the form carries while a search filter is in force; every search test compares Caption()
// against this or kTitle to tell whether the view was narrowed.
const QString kActive = QStringLiteral("従業員マスタ登録．．．検索機能アクティブ．．．");
const QString kTitle = QStringLiteral("従業員マスタ登録");
// First message of the two-step full-name search, shown before the surname prompt, as each
// fullName row expects.
const QString kNameNotice = QStringLiteral("■ 注意：「姓」を検索後，「名」で検索実行されます．．．");

// Every search reads its value from an input dialog, so the answer is queued before the command
// fires.
void queue(const QString &text) { ui::Dialogs::Instance().QueueInput(text); }

}  // namespace

// init builds a new MasterProgram from staff() before each test and cleanup destroys it
// afterwards, so every test starts from the same five employees.
class TestMmastaSearch : public QObject {
    Q_OBJECT
private:
    // Owns the program under test; emptyMaster swaps it for one built with no staff.
    std::unique_ptr<MasterProgram> b_;

    // A000001 山田 太郎 (employed, phones), KA000002 山田 花子 (left),
    // SA000003 鈴木 花子 (employed), TA000004 O'Neil 健 (employed),
    // NA000005 O''Nei 健 (left).
    static QList<seed::Employee> staff()
    {
        // Built in ID order A000001, KA000002, SA000003, TA000004, NA000005. Only the five given
        // columns are set here, with phones added to the first row below.
        QList<seed::Employee> staff;
        // Each row is ID, surname, given name and status. The surnames O'Neil and O''Nei let the
        // searches check that a quote is matched literally.
        for (const QStringList &e : {QStringList{"A000001", "山田", "太郎", "就業中"}, QStringList{"KA000002", "山田", "花子", "退社済"},
                                     QStringList{"SA000003", "鈴木", "花子", "就業中"}, QStringList{"TA000004", "O'Neil", "健", "就業中"},
                                     QStringList{"NA000005", "O''Nei", "健", "退社済"}}) {
            seed::Employee s;
            s.id = e[0];
            s.surname = e[1];
            s.given = e[2];
            s.status = e[3];
            staff << s;
        }
        // Only A000001 gets a landline and a mobile, so the N7 and N8 rows can find exactly one
        // record.
        staff[0].With(QStringLiteral("電話番号"), QStringLiteral("012-345-6789")).With(QStringLiteral("携帯番号"), QStringLiteral("090-1234-5678"));
        return staff;
    }

private slots:
    void init()
    {
        b_ = std::make_unique<MasterProgram>(staff());
    }
    void cleanup() { b_.reset(); }

    // Each row names the command to fire, the value typed, the IDs expected in view, the prompt,
    // and the message shown on a miss.
    void oneStepSearches_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("found");  // IDs in view afterwards, empty when not found
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("notFound");
        const QString idPrompt = QStringLiteral("完全一致 【管理IDｺｰﾄﾞ】 検索");
        const QString idMiss = QStringLiteral("該当する[ 管理IDｺｰﾄﾞ ]の登録データがありません．．．");
        const QString namePrompt = QStringLiteral("完全一致 【 姓 】 検索");
        const QString nameMiss = QStringLiteral("該当する[ 姓 ]の登録データがありません．．．");
        const QString telPrompt = QStringLiteral("完全一致 【電話番号 <例：012-345-6789>】 検索");
        const QString handyPrompt = QStringLiteral("完全一致 【携帯番号 <例：090-1234-5678>】 検索");
        QTest::newRow("ID") << "ID1" << "SA000003" << QStringList{"SA000003"} << idPrompt << idMiss;
        QTest::newRow("ID missing") << "ID1" << "SA000009" << QStringList{} << idPrompt << idMiss;
        // SA00000 is a prefix of SA000003 yet finds nothing, so the ID search is not a prefix
        // match.
        QTest::newRow("ID is exact") << "ID1" << "SA00000" << QStringList{} << idPrompt << idMiss;
        QTest::newRow("surname") << "N2" << "山田" << QStringList{"A000001", "KA000002"} << namePrompt << nameMiss;
        QTest::newRow("quote matches itself") << "N2" << "O'Neil" << QStringList{"TA000004"} << namePrompt << nameMiss;
        // O''Nei finds only NA000005, whose stored surname has two quotes, so a doubled quote is
        // not read as one.
        QTest::newRow("doubled quote is no escape") << "N2" << "O''Nei" << QStringList{"NA000005"} << namePrompt << nameMiss;
        // Quotes and an OR clause in the value are compared as part of one whole value, which
        // matches no surname.
        QTest::newRow("quote trick") << "N2" << "x' OR '1'='1" << QStringList{} << namePrompt << nameMiss;
        QTest::newRow("landline") << "N7" << "012-345-6789" << QStringList{"A000001"} << telPrompt
                                  << "該当する[ 電話番号 ]の登録データがありません．．．";
        // The stored landline is 012-345-6789, and an exact search without the hyphens misses it.
        QTest::newRow("landline unhyphenated") << "N7" << "0123456789" << QStringList{} << telPrompt
                                               << "該当する[ 電話番号 ]の登録データがありません．．．";
        QTest::newRow("mobile") << "N8" << "090-1234-5678" << QStringList{"A000001"} << handyPrompt
                                << "該当する[ 携帯番号 ]の登録データがありません．．．";
        QTest::newRow("mobile missing") << "N8" << "090-0000-0000" << QStringList{} << handyPrompt
                                        << "該当する[ 携帯番号 ]の登録データがありません．．．";
    }
    // Fires one search and checks its dialogs, filter, caption, status bar, grid and progress bar
    // against the row.
    void oneStepSearches()
    {
        QFETCH(QString, command);
        QFETCH(QString, value);
        QFETCH(QStringList, found);
        QFETCH(QString, prompt);
        QFETCH(QString, notFound);
        TFormMmasta *f = FormMmasta;
        // SpeedBtnTail is clicked before the search, and both outcomes below still expect No. 1 in
        // the first status panel.
        CLICK(f, "SpeedBtnTail");
        // Drops earlier messages so only the search's own dialogs are compared.
        b_->clearShown();
        queue(value);
        // The command column picks which action fires; each one reads the value queued just above.
        if (command == QLatin1String("ID1"))
            TRIGGER(f, "ID1");
        else if (command == QLatin1String("N2"))
            TRIGGER(f, "N2");
        else if (command == QLatin1String("N7"))
            TRIGGER(f, "N7");
        else
            TRIGGER(f, "N8");
        // The first dialog of every row must be the input prompt with the row's text.
        const QList<ui::ShownDialog> shown = ui::Dialogs::Instance().Shown();
        QCOMPARE(shown.first().kind, ui::ShownDialog::Kind::Input);
        QCOMPARE(shown.first().text, prompt);
        // A miss shows the prompt, then the not-found message. The view stays unfiltered under the
        // plain title at No. 1 of Total 5.
        if (found.isEmpty()) {
            QCOMPARE(b_->shown(), (QStringList{prompt, notFound}));
            QVERIFY(!master()->Filtered());
            QCOMPARE(f->Caption(), kTitle);
            QCOMPARE(f->StatusPanel(1), QStringLiteral("No. 1"));
            QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 5"));
        } else {
            // A hit shows only the prompt and leaves the master filtered under the active caption.
            QCOMPARE(b_->shown(), QStringList{prompt});
            QVERIFY(master()->Filtered());
            QCOMPARE(f->Caption(), kActive);
            QStringList ids;
            // Collects the first column of each row in view. For surname 山田 this gives A000001
            // then KA000002.
            for (int r = 0; r < master()->RecordCount(); ++r)
                ids << master()->CellText(r, 0);
            QCOMPARE(ids, found);
            // The current record is the first one found.
            QCOMPARE(field(QStringLiteral("管理ID")), found.first());
            QCOMPARE(f->StatusPanel(1), QStringLiteral("No. 1"));
            // For the surname row this is Total 2, and the grid holds the same number of rows.
            QCOMPARE(f->StatusPanel(2), QStringLiteral("Total ") + QString::number(found.size()));
            QCOMPARE(f->DBGrid1->model()->rowCount(), found.size());
        }
        // In both outcomes the status panel mirrors the current record's 就業状態 field and the
        // progress bar is back at 0.
        QCOMPARE(f->PanelStatus->Caption(), field(QStringLiteral("就業状態")));
        QCOMPARE(f->ProgressBar1->value(), 0);
    }

    void cancelOrEmptyChangesNothing()
    {
        // The first prompt is answered with a false second argument, the cancel case of the test's
        // name. The second gets an empty text; each shows only its prompt.
        TFormMmasta *f = FormMmasta;
        ui::Dialogs::Instance().QueueInput(QString(), false);
        TRIGGER(f, "ID1");
        queue(QString());
        TRIGGER(f, "N7");
        QVERIFY(!master()->Filtered());
        QCOMPARE(b_->shown().size(), 2);  // the two prompts
        QCOMPARE(f->ProgressBar1->value(), 0);
    }

    // Messages are listed in the order shown: notice, surname prompt, given-name prompt, then any
    // miss.
    void fullName_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("messages");
        const QString p1 = QStringLiteral("完全一致 【姓（苗字）】 検索");
        const QString p2 = QStringLiteral("完全一致 【名（なまえ）】 検索");
        QTest::newRow("both match") << "山田" << "花子" << QStringList{"KA000002"} << QStringList{kNameNotice, p1, p2};
        // 鈴木 exists but 太郎 only belongs to 山田, so the second step misses. The surname filter goes
        // too, and all five rows come back.
        QTest::newRow("given name under another surname")
            << "鈴木" << "太郎" << QStringList{} << QStringList{kNameNotice, p1, p2, "該当する[ 名 ]の登録データがありません．．．"};
        // No given name is asked for: a null one is not queued.
        QTest::newRow("surname missing") << "田中" << QString() << QStringList{}
                                         << QStringList{kNameNotice, p1, "該当する[ 姓 ]の登録データがありません．．．"};
        // An empty but non-null given name is still queued, and the search keeps the two-row
        // surname result without a miss message.
        QTest::newRow("given name cancelled keeps the surname")
            << "山田" << "" << QStringList{"A000001", "KA000002"} << QStringList{kNameNotice, p1, p2};
    }
    void fullName()
    {
        QFETCH(QString, surname);
        QFETCH(QString, given);
        QFETCH(QStringList, found);
        QFETCH(QStringList, messages);
        TFormMmasta *f = FormMmasta;
        queue(surname);
        // isNull is true only for QString(); the "" of the last row is empty but not null, so it
        // is queued.
        if (!given.isNull())
            queue(given);
        CLICK(f, "SpeedBtnSearch");  // the same command as 姓名検索
        QCOMPARE(b_->shown(), messages);
        // The master stays filtered exactly when something was found.
        QCOMPARE(master()->Filtered(), !found.isEmpty());
        QCOMPARE(f->Caption(), found.isEmpty() ? kTitle : kActive);
        QStringList ids;
        for (int r = 0; r < master()->RecordCount(); ++r)
            ids << master()->CellText(r, 0);
        // With no filter every row is in view, listed by ID, so NA000005 comes before SA000003
        // even though it was seeded last.
        const QStringList all{"A000001", "KA000002", "NA000005", "SA000003", "TA000004"};
        QCOMPARE(ids, found.isEmpty() ? all : found);
        // The total follows whatever is in view: 1, 5 or 2 for the four rows.
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total ") + QString::number(ids.size()));
        QCOMPARE(f->ProgressBar1->value(), 0);
    }

    void refusals()
    {
        TFormMmasta *f = FormMmasta;
        // Unsaved typing refuses a search.
        type(f->DBEditKana, QStringLiteral("ヤマダ"));
        // Both searches are refused with the same edit-mode message, and no prompt appears because
        // nothing is queued.
        TRIGGER(f, "ID1");
        TRIGGER(f, "N1");
        QCOMPARE(b_->shown(), (QStringList{QStringLiteral("★ 編集モードです．編集時登録完了してください！"),
                                           QStringLiteral("★ 編集モードです．編集時登録完了してください！")}));
        // SpeedBtnEditRec is clicked before the next case, and its messages are dropped by
        // clearShown.
        CLICK(f, "SpeedBtnEditRec");
        // A new row not filled in yet: the New Rec refusal.
        b_->clearShown();
        CLICK(f, "SpeedBtnClear");
        TRIGGER(f, "N8");
        QCOMPARE(b_->shown(), QStringList{QStringLiteral("[ New Rec ] ボタンが有効です．．．実行却下！")});
        // Once a field of it is set, the edit-mode refusal comes first.
        choose(f->CmbBoxIdHead, QStringLiteral("RA"));
        CLICK(f, "BitBtnIdTail");
        b_->clearShown();
        TRIGGER(f, "N8");
        QCOMPARE(b_->shown(), QStringList{QStringLiteral("★ 編集モードです．編集時登録完了してください！")});
        // Right after a New Rec a search is allowed.
        b_->registerEmployee(QStringLiteral("RA"), QStringLiteral("林"), QStringLiteral("一"));
        QVERIFY(!f->StatusTouchedFlag());
        b_->clearShown();
        queue(QStringLiteral("RA000006"));
        TRIGGER(f, "ID1");
        QCOMPARE(field(QStringLiteral("苗字")), QStringLiteral("林"));
        QCOMPARE(f->Caption(), kActive);
    }

    // With no search active, N15 only reports that search mode is released. After a search it is
    // silent, lifts the filter and restores all five rows.
    void releaseSearchMode()
    {
        TFormMmasta *f = FormMmasta;
        TRIGGER(f, "N15");
        QCOMPARE(b_->shown(), QStringList{QStringLiteral("◆ 検索モード解除済．．．")});
        queue(QStringLiteral("SA000003"));
        TRIGGER(f, "ID1");
        b_->clearShown();
        TRIGGER(f, "N15");
        QVERIFY(b_->shown().isEmpty());
        QVERIFY(!master()->Filtered());
        QCOMPARE(master()->RecordCount(), 5);
        // Caption and status bar are left as they were.
        QCOMPARE(f->Caption(), kActive);
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 1"));
    }

    // The three status items narrow the master to employed, departed or all rows, and none of them
    // shows a message.
    void statusFilters()
    {
        TFormMmasta *f = FormMmasta;
        TRIGGER(f, "NworkOn");
        QCOMPARE(master()->RecordCount(), 3);
        QCOMPARE(f->StatusPanel(1), QStringLiteral("No. 3"));  // where the count's walk ended
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 3"));
        // The cursor sits on the first employed row, A000001.
        QCOMPARE(master()->RecNo(), 0);
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("A000001"));
        // The three items act as one group: after each trigger exactly one of them is checked.
        QVERIFY(f->NworkOn->isChecked() && !f->NworkOff->isChecked() && !f->Ndefault->isChecked());
        QCOMPARE(f->PanelStatus->Caption(), QStringLiteral("就業中"));

        // The two departed employees remain, and the cursor moves to the first of them.
        TRIGGER(f, "NworkOff");
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 2"));
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("KA000002"));
        QCOMPARE(f->PanelStatus->Caption(), QStringLiteral("退社済"));
        QVERIFY(!f->NworkOn->isChecked() && f->NworkOff->isChecked());

        // Ndefault brings back all five rows without any dialog.
        TRIGGER(f, "Ndefault");
        QCOMPARE(master()->RecordCount(), 5);
        QVERIFY(f->Ndefault->isChecked() && !f->NworkOff->isChecked());
        QVERIFY(b_->shown().isEmpty());
    }

    // Sets both departed employees to employed, then shows that the departed view can be empty.
    void departedViewMayBeEmpty()
    {
        TFormMmasta *f = FormMmasta;
        // Nobody has left any more.
        for (const QString &id : {QStringLiteral("KA000002"), QStringLiteral("NA000005")}) {
            queue(id);
            TRIGGER(f, "ID1");
            // Radio button 0 is the employed status, since NworkOn later counts all five.
            CLICK(f, f->DBRadioGroup1->Button(0)->objectName());
            CLICK(f, "SpeedBtnEditRec");
        }
        // Ndefault lifts the last ID search's filter before the status filters run.
        TRIGGER(f, "Ndefault");
        b_->clearShown();
        TRIGGER(f, "NworkOff");
        QVERIFY(b_->shown().isEmpty());
        QCOMPARE(master()->RecordCount(), 0);
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 0"));
        QVERIFY(f->NworkOff->isChecked());
        // The empty view does not hide the employed staff from the next filter.
        TRIGGER(f, "NworkOn");
        QVERIFY(b_->shown().isEmpty());
        QCOMPARE(f->StatusPanel(2), QStringLiteral("Total 5"));
    }

    // Resetting first destroys the old program before the empty one is built, so the two never
    // exist at once.
    void emptyMaster()
    {
        b_.reset();
        b_ = std::make_unique<MasterProgram>();
        TRIGGER(FormMmasta, "NworkOn");
        // With no records, the status filter shows a refusal and sets no filter.
        QCOMPARE(b_->shown(), QStringList{QStringLiteral("登録データがありません．．．表示拒否")});
        QVERIFY(!master()->Filtered());
        // New-record mode without a row yet refuses a search.
        b_->clearShown();
        // The empty master starts in new-record mode, so the search is refused before any prompt.
        TRIGGER(FormMmasta, "ID1");
        QCOMPARE(b_->shown(), QStringList{QStringLiteral("[ New Rec ] ボタンが有効です．．．実行却下！")});
    }

    // While a new row is being typed, a status filter is refused and the table stays in Insert.
    // The row can still be finished and saved as YA000006.
    void statusFilterRefusedWhileRegistering()
    {
        TFormMmasta *f = FormMmasta;
        CLICK(f, "SpeedBtnClear");
        choose(f->CmbBoxIdHead, QStringLiteral("YA"));
        CLICK(f, "BitBtnIdTail");
        TRIGGER(f, "NworkOn");
        QCOMPARE(b_->shown(), QStringList{QStringLiteral("[ New Rec ] ボタンが有効です．．．実行却下！")});
        QCOMPARE(master()->GetState(), db::TTable::State::Insert);
        type(f->DBEditName1, QStringLiteral("矢野"));
        type(f->DBEditName2, QStringLiteral("六郎"));
        CLICK(f, "SpeedBtnNewRec");
        QCOMPARE(field(QStringLiteral("管理ID")), QStringLiteral("YA000006"));
        // Reads the table file itself, so the save reached the file: five seeded rows plus the new
        // one.
        QCOMPARE(FileRecords(b_->file(QStringLiteral("kovsystemdb01")), QStringLiteral("kovsystemdb01")).size(), 6);
    }

    void searchFailureRecoversTheMasterOnly()
    {
        TFormMmasta *f = FormMmasta;
        // With the table closed the surname search fails before prompting, since no value is
        // queued and no prompt is expected.
        master()->Close();  // the table fails under the search
        b_->clearShown();
        TRIGGER(f, "N2");
        QCOMPARE(b_->shown(), QStringList{QStringLiteral(
                                  "＜ERROR-CONNECT OUT＞KOVデータベース接続エラー\r\n\r\n開発者に連絡！\r\n\r\nError-Code:PPMU-NM")});
        // Recovery disables only the master's DataSource1; DataSource20 and vuvadovudor20 stay
        // live, while the connection flag drops and the form hides.
        QVERIFY(!DataModule1->DataSource1->Enabled());
        QVERIFY(DataModule1->DataSource20->Enabled());
        QVERIFY(DataModule1->vuvadovudor20->Active());
        QCOMPARE(int(MainState->DbConnected), 0);
        QVERIFY(!f->isVisible());
    }

    // A protection recovery during an active surname filter leaves the master unfiltered after
    // reconnecting.
    void aRecoveryEndsTheSearch()
    {
        queue(QStringLiteral("山田"));
        TRIGGER(FormMmasta, "N2");
        QVERIFY(master()->Filtered());
        DatabaseProtectionRecovery(FormMmasta, {master()});
        // Reconnected, the master is whole again for every window.
        b_->app.Connect();
        // After reconnecting the filter is gone and all five rows are back.
        QVERIFY(!master()->Filtered());
        QCOMPARE(master()->RecordCount(), 5);
    }
};

TEST_MAIN(TestMmastaSearch)
#include "tst_mmasta_search.moc"
