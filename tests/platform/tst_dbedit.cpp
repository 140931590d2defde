// The data-aware edit and radio group: what they show as the table moves and
// changes, how typing and choosing reach the record, and the table's own
// signs of unposted changes that they rely on.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "TestMain.h"
#include "TestSupport.h"
#include "core/UnitDataModule.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/Dialogs.h"

using State = db::TTable::State;

namespace {

// Sends one key press per character, with no key code and the character as its text, so the
// control takes it as typed text. sendEvent delivers each press before the call returns, so the
// next line already sees its effect.
void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// A connected program with three master rows, and controls of our own on DataSource1.
struct BoundEdits {
    TestApp app;
    std::unique_ptr<QWidget> host;
    ui::TDBEdit *name = nullptr;
    ui::TDBEdit *wage = nullptr;
    ui::TDBEdit *id = nullptr;
    ui::TDBRadioGroup *status = nullptr;
    db::TTable *t = nullptr;

    // The rows' wages are 1000 + 100 * i, so 1000, 1100 and 1200. Several tests read these numbers
    // back as text, such as "1000", or write them again, such as "1100.0" for the second row.
    explicit BoundEdits(bool withStaff = true)
    {
        if (withStaff) {
            // With withStaff false nothing is seeded, and the table opens empty for the insert
            // test.
            QList<seed::Employee> staff = seed::Numbered(3);
            const QStringList surnames{"青木", "井上", "上田"};
            for (int i = 0; i < 3; ++i) {
                staff[i].surname = surnames[i];
                staff[i].With(QStringLiteral("基本給"), 1000.0 + 100 * i);
            }
            // Only the second row, 井上, is marked 退社済. Filtering on that value leaves one row, and
            // the walk in quietWalkShowsOnlyWhereItEnds counts the other two as 就業中.
            staff[1].status = QStringLiteral("退社済");
            app.Seed(staff);
        }
        app.Start();
        app.Connect();
        // Clears what the program has shown so far, so a test's ShownTexts() counts only the
        // messages that test causes.
        app.ClearShown();
        t = DataModule1->kovsystemdb01;
        // The host owns the layout and all four controls as children, so they go when the
        // unique_ptr deletes it.
        host = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(host.get());
        db::TDataSource *s = DataModule1->DataSource1;
        name = new ui::TDBEdit(host.get(), QStringLiteral("name"), s, QStringLiteral("苗字"));
        wage = new ui::TDBEdit(host.get(), QStringLiteral("wage"), s, QStringLiteral("基本給"));
        id = new ui::TDBEdit(host.get(), QStringLiteral("id"), s, QStringLiteral("管理ID"));
        // The id stays read-only so readOnlyAndTypingLimit can check that typing into it changes
        // nothing.
        id->SetReadOnly(true);
        status = new ui::TDBRadioGroup(host.get(), QStringLiteral("status"), QStringLiteral("就業状態"), s,
                                       QStringLiteral("就業状態"));
        // The item order fixes the indexes: 就業中 is 0 and 退社済 is 1.
        status->SetItems({QStringLiteral("就業中"), QStringLiteral("退社済")});
        for (QWidget *w : std::initializer_list<QWidget *>{name, wage, id, status})
            layout->addWidget(w);
        host->show();
    }
};

}  // namespace

class TestDBEdit : public QObject {
    Q_OBJECT
private slots:
    void followsTheTable()
    {
        BoundEdits b;
        QCOMPARE(b.name->text(), QStringLiteral("青木"));
        QCOMPARE(b.wage->text(), QStringLiteral("1000"));
        b.t->Next();
        QCOMPARE(b.name->text(), QStringLiteral("井上"));
        b.t->Last();
        // Last moves to the third seeded row.
        QCOMPARE(b.id->text(), QStringLiteral("A000003"));
        b.t->SetFilter(QStringLiteral("就業状態"), QStringLiteral("退社済"));
        b.t->SetFiltered(true);
        // After filtering, the control shows 井上, the only row that matches.
        QCOMPARE(b.name->text(), QStringLiteral("井上"));
        // A field set by code shows at once.
        b.t->Edit();
        b.t->FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("石井"));
        QCOMPARE(b.name->text(), QStringLiteral("石井"));
        b.t->Cancel();
        QCOMPARE(b.name->text(), QStringLiteral("井上"));
        // Nothing to show, and nothing to type into, without an open table and source.
        DataModule1->DataSource1->SetEnabled(false);
        // With the source disabled the edit shows nothing and refuses typing; enabling it again
        // shows the current row.
        QCOMPARE(b.name->text(), QString());
        QVERIFY(b.name->isReadOnly());
        DataModule1->DataSource1->SetEnabled(true);
        QCOMPARE(b.name->text(), QStringLiteral("井上"));
        b.t->Close();
        QCOMPARE(b.name->text(), QString());
        // A closed table leaves the radio group with no item, index -1.
        QCOMPARE(b.status->ItemIndex(), -1);
    }

    // These are the three ways a typed value is committed: the Return key, focus moving to another
    // edit, and PostRecord flushing it before a post.
    void typingEditsAndCommitReachesTheField_data()
    {
        QTest::addColumn<QString>("commit");
        QTest::newRow("enter") << "enter";
        QTest::newRow("focus out") << "focus";
        QTest::newRow("flush before a post") << "flush";
    }
    void typingEditsAndCommitReachesTheField()
    {
        QFETCH(QString, commit);
        BoundEdits b;
        // The window must be active for setFocus, and then the focus-out commit, to take effect.
        b.host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.host.get()));
        b.name->setFocus();
        // Moves the cursor to the end, so the typed text follows 青木 and the result is 青木太郎.
        b.name->end(false);
        typeText(b.name, QStringLiteral("太郎"));
        // Into edit at once; the field waits for the commit.
        QCOMPARE(b.t->GetState(), State::Edit);
        QVERIFY(b.name->Modified());
        QCOMPARE(b.t->FieldByName(QStringLiteral("苗字")).AsString(), QStringLiteral("青木"));
        // The field still holds 青木, so the table reports no changed row yet.
        QVERIFY(!b.t->RowChanged());
        if (commit == QLatin1String("enter"))
            QTest::keyClick(b.name, Qt::Key_Return);
        else if (commit == QLatin1String("focus"))
            b.wage->setFocus();
        else
            QVERIFY(ui::PostRecord(DataModule1->DataSource1));
        QVERIFY(!b.name->Modified());
        QCOMPARE(b.t->FieldByName(QStringLiteral("苗字")).AsString(), QStringLiteral("青木太郎"));
        QCOMPARE(b.name->text(), QStringLiteral("青木太郎"));
        // Only the enter and focus commits are checked for a changed row here; the flush commit
        // goes through PostRecord.
        if (commit != QLatin1String("flush"))
            QVERIFY(b.t->RowChanged());
    }

    void refusedTextStaysAndStopsThePost()
    {
        BoundEdits b;
        // Selects all the text, so the typed "abc" replaces "1000" instead of adding to it.
        b.wage->selectAll();
        typeText(b.wage, QStringLiteral("abc"));
        // "abc" is refused by the wage field. The post fails, and one message is shown, while the
        // text and the Edit state stay as they were.
        QVERIFY(!ui::PostRecord(DataModule1->DataSource1));
        QCOMPARE(b.app.ShownTexts().size(), 1);
        QCOMPARE(b.wage->text(), QStringLiteral("abc"));
        QVERIFY(b.wage->Modified());
        QCOMPARE(b.t->GetState(), State::Edit);
        // Esc gives the field's value back.
        QTest::keyClick(b.wage, Qt::Key_Escape);
        // Esc shows the stored value again. UpdateRecord then succeeds, and typing ".5" after
        // "1000" gives 1000.5.
        QCOMPARE(b.wage->text(), QStringLiteral("1000"));
        QVERIFY(b.wage->UpdateRecord());
        typeText(b.wage, QStringLiteral(".5"));
        QVERIFY(b.wage->UpdateRecord());
        QCOMPARE(b.t->FieldByName(QStringLiteral("基本給")).AsFloat(), 1000.5);
    }

    void typingIntoAnEmptyTableStartsARowAndAnInsertStays()
    {
        // Built with an empty table, so typing has no row to edit.
        BoundEdits b(false);
        QCOMPARE(b.t->RecordCount(), 0);
        typeText(b.name, QStringLiteral("新"));
        // Typing into an empty table starts an insert.
        QCOMPARE(b.t->GetState(), State::Insert);
        QVERIFY(b.name->UpdateRecord());
        QVERIFY(b.t->RowChanged());
        typeText(b.wage, QStringLiteral("9"));
        // The second edit types into the same insert rather than starting another row.
        QCOMPARE(b.t->GetState(), State::Insert);
        QVERIFY(b.wage->UpdateRecord());
        QCOMPARE(b.t->FieldByName(QStringLiteral("苗字")).AsString(), QStringLiteral("新"));
        QCOMPARE(b.t->FieldByName(QStringLiteral("基本給")).AsInteger(), 9);
    }

    void readOnlyAndTypingLimit()
    {
        BoundEdits b;
        typeText(b.id, QStringLiteral("X"));
        // The read-only edit ignores the key, and the table stays in Browse.
        QCOMPARE(b.id->text(), QStringLiteral("A000001"));
        QCOMPARE(b.t->GetState(), State::Browse);
        // The limit is on typing only: a longer stored value shows whole.
        b.name->SetMaxLength(3);
        b.t->Edit();
        b.t->FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("Nothing"));
        QCOMPARE(b.name->text(), QStringLiteral("Nothing"));
        b.name->clear();
        typeText(b.name, QStringLiteral("abcd"));
        QCOMPARE(b.name->text(), QStringLiteral("abc"));
    }

    void radioGroupShowsWithoutClicks()
    {
        BoundEdits b;
        QSignalSpy clicks(b.status, &ui::TDBRadioGroup::clicked);
        // Row 1 is 就業中, so index 0. Row 2 is 退社済, so index 1. An appended blank row matches no
        // item, so -1 and no button is checked.
        QCOMPARE(b.status->ItemIndex(), 0);
        b.t->Next();
        QCOMPARE(b.status->ItemIndex(), 1);
        QVERIFY(b.status->Button(1)->isChecked());
        b.t->Append();
        QCOMPARE(b.status->ItemIndex(), -1);
        QVERIFY(!b.status->Button(0)->isChecked() && !b.status->Button(1)->isChecked());
        b.t->Cancel();
        // Showing the table's values never emits clicked.
        QCOMPARE(clicks.count(), 0);
    }

    void radioGroupClicksWrite_data()
    {
        QTest::addColumn<bool>("byUser");
        QTest::newRow("user click") << true;
        QTest::newRow("selection by code") << false;
    }
    // A user click and SetItemIndex act alike. Each emits clicked once with index 1, puts the
    // table in Edit and writes 退社済. Choosing the selected item again emits nothing more.
    void radioGroupClicksWrite()
    {
        QFETCH(bool, byUser);
        BoundEdits b;
        QSignalSpy clicks(b.status, &ui::TDBRadioGroup::clicked);
        if (byUser)
            ClickRadioItem(b.status, QStringLiteral("退社済"));
        else
            b.status->SetItemIndex(1);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().first().toInt(), 1);
        QCOMPARE(b.t->GetState(), State::Edit);
        QCOMPARE(b.t->FieldByName(QStringLiteral("就業状態")).AsString(), QStringLiteral("退社済"));
        QVERIFY(b.t->RowChanged());
        // The selected item again: no change, no click.
        if (byUser)
            ClickRadioItem(b.status, QStringLiteral("退社済"));
        else
            b.status->SetItemIndex(1);
        QCOMPARE(clicks.count(), 1);
    }

    void quietWalkShowsOnlyWhereItEnds()
    {
        BoundEdits b;
        int repaints = 0;
        // Counts each change to the name edit's text, to show that the walk repaints it only once.
        connect(b.name, &QLineEdit::textChanged, b.name, [&] { ++repaints; });
        {
            // While quiet lives, the controls ignore the table's moves and edits; when it is
            // destroyed they show the row the cursor is on.
            db::TQuietWalk quiet({b.t});
            int employed = 0;
            for (b.t->First(); !b.t->Eof(); b.t->Next())
                employed += b.t->FieldByName(QStringLiteral("就業状態")).AsString() == QStringLiteral("就業中");
            QCOMPARE(employed, 2);
            // The walk ends past the third row, and Prior lands on the second row, A000002, which
            // is renamed to 植田.
            b.t->Prior();
            b.t->Edit();
            b.t->FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("植田"));
            b.t->Post();
            // The controls still show the row the walk started on.
            QCOMPARE(b.name->text(), QStringLiteral("青木"));
            QCOMPARE(b.status->ItemIndex(), 0);
            QCOMPARE(repaints, 0);
        }
        QCOMPARE(b.name->text(), QStringLiteral("植田"));
        QCOMPARE(b.id->text(), QStringLiteral("A000002"));
        QCOMPARE(b.status->ItemIndex(), 1);
        // The end of the walk changed the text exactly once, from 青木 to 植田.
        QCOMPARE(repaints, 1);
    }

    void unfilteredCountAndChangedRow()
    {
        BoundEdits b;
        b.t->SetFilter(QStringLiteral("就業状態"), QStringLiteral("退社済"));
        b.t->SetFiltered(true);
        QCOMPARE(b.t->RecordCount(), 1);
        // The filter hides two of the three rows from RecordCount, but UnfilteredRecordCount still
        // counts them.
        QCOMPARE(b.t->UnfilteredRecordCount(), 3);
        // Setting a field to the value it has is no change.
        b.t->Edit();
        b.t->FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("井上"));
        // Modified turns true on any set, but RowChanged compares the values. Rewriting 井上 is no
        // change, and "1100.0" equals the stored 1100.
        QVERIFY(b.t->Modified());
        QVERIFY(!b.t->RowChanged());
        b.t->FieldByName(QStringLiteral("基本給")).SetAsString(QStringLiteral("1100.0"));
        QVERIFY(!b.t->RowChanged());
        b.t->FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("乾"));
        QVERIFY(b.t->RowChanged());
        b.t->Post();
        QVERIFY(!b.t->RowChanged());
        b.t->Append();
        QVERIFY(!b.t->RowChanged());  // an empty new row: nothing set yet
        b.t->FieldByName(QStringLiteral("苗字")).SetAsString(QStringLiteral("今井"));
        QVERIFY(b.t->RowChanged());
        // The appended row is not posted yet, so the unfiltered count stays at 3.
        QCOMPARE(b.t->UnfilteredRecordCount(), 3);
    }
};

TEST_MAIN(TestDBEdit)
#include "tst_dbedit.moc"
