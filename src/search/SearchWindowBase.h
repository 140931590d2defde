#pragma once
// What the five search windows share: a borderless pop-up over the main
// window with its inputs in a group box, Cancel and Search, a progress bar;
// the launcher on the main window that shows it reads "Reset" from its show
// on. Search tests the inputs for emptiness in order, then appends the search
// report to the main window's search text; a found employee closes the window,
// a miss leaves it open with what was typed. Three kinds fill it in: three
// phone parts, two names, an ID with its template combo.
#include <QList>
#include <QRect>
#include <QSize>

#include "platform/ui/Form.h"
#include "search/SearchReport.h"

class QFrame;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QToolButton;
namespace search {
struct TLauncher;
}
namespace ui {
class TPanel;
}

class TSearchWindowBase : public ui::TForm {
    Q_OBJECT
public:
    ui::TPanel *Panel1;
    QGroupBox *GrpBoxSeachString;
    ui::TPanel *PanelBox;
    QToolButton *CancelButton;
    QToolButton *SearchButton;
    QProgressBar *ProgressBar1;
    QFrame *Shape1;

    // The inputs, in the order Search tests them.
    const QList<QLineEdit *> &Inputs() const { return inputs_; }

    // The Search button: the first empty input takes the focus; otherwise
    // the run of the search report.
    void SearchClick();
    // The Cancel button: inputs cleared, window hidden, the launcher back to
    // its own name, every launcher of its panel enabled, the main window shown.
    void CancelClick();

protected:
    struct Design {
        QString name;
        QString caption;
        QSize client;
        bool centreOnMain;  // else on the desktop
        QString cancelName;
        QString searchName;
        QString searchHint;
        QRect groupBox;  // in Panel1
        QString groupCaption;
        QRect panelBox;  // in Panel1
        int barTop;
    };
    explicit TSearchWindowBase(const Design &design);

    // Adds an input (to the group box); in Search's order and in tab order.
    QLineEdit *AddInput(const QString &name, const QRect &place, int maxLength = 0);
    // A caption panel in the group box, as a label.
    ui::TPanel *AddLabel(const QString &name, const QString &caption, const QRect &place);
    // Enter in any input moves the focus to the next tab stop and is swallowed.
    void SetEnterMovesOn() { enterMovesOn_ = true; }
    // The bar is hidden when a run sets it to 0 and shown when a run starts.
    void SetBarOnlyWhileRunning() { barOnlyWhileRunning_ = true; }

    // The search's parameters from the inputs.
    virtual search::TSearchRequest Request() const = 0;

    void FormShow() override;
    void FormHide() override;

private:
    const search::TLauncher &Launcher() const;
    void Recover();

    QList<QLineEdit *> inputs_;
    bool centreOnMain_;
    bool enterMovesOn_ = false;
    bool barOnlyWhileRunning_ = false;
};

// Three parts of a phone number, joined by "-" into the key.
class TPhoneSearchWindowBase : public TSearchWindowBase {
    Q_OBJECT
public:
    QLineEdit *Part(int n) const { return Inputs().at(n - 1); }

protected:
    using RequestOf = search::TSearchRequest (*)(const QString &, const QString &, const QString &);
    struct Phone {
        QString partPrefix;  // "MaskEditTel": parts MaskEditTel1 to MaskEditTel3
        int lengths[3];
        int widths[3];
        QString label;
        RequestOf request;
    };
    TPhoneSearchWindowBase(const Design &design, const Phone &phone);
    search::TSearchRequest Request() const override;

private:
    RequestOf request_;
};

// Surname and given name.
class TNameSearchWindowBase : public TSearchWindowBase {
    Q_OBJECT
public:
    QLineEdit *EditFindHead;
    QLineEdit *EditFindTail;

protected:
    using RequestOf = search::TSearchRequest (*)(const QString &, const QString &);
    TNameSearchWindowBase(const Design &design, RequestOf request);
    search::TSearchRequest Request() const override;

private:
    RequestOf request_;
};

// Design of the name windows: client 311 x 106, the two edits under their labels.
QSize NameWindowSize();
