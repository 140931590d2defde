#pragma once
// A text view of the charts: a read-only pane of lines in yellow on a dark
// ground, with a menu bar and a pop-up menu to select, copy, set up the
// printer and print the lines on A4 landscape. The time-band text view and
// the work-period view are built on it.
#include <QFont>
#include <QKeySequence>
#include <QStringList>
#include <functional>

#include "platform/ui/Form.h"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

class TTextViewWindowBase : public ui::TForm {
    Q_OBJECT
public:
    TTextViewWindowBase(const QString &name, const QString &caption, const QColor &ground);

    QMenuBar *MainMenu1;
    QMenu *PopupMenu1;
    QPlainTextEdit *RichEdit1;

    // The pane's face: yellow 15-pixel Gothic, in fixed pitch.
    static QFont PaneFont();

    // The pane's text, replaced in one step.
    void SetLines(const QStringList &lines);
    QStringList Lines() const { return lines_; }
    void ClearLines();

    // Whether the pop-up menu was last opened over the pane.
    bool PopupOnPane() const { return popupOnPane_; }
    // The pop-up opened as the right mouse button opens it: over the pane or
    // over the window's margin.
    void OpenPopup(bool overPane, const QPoint &globalAt);

protected:
    // Places the menu bar (once the view has filled it) and the pane under it.
    void FinishLayout();

    // The commands both views share.
    void SelectAllOnPane();
    void CopyFromPane();
    void PrinterSetup();
    // Prints the pane's lines under the title with the print items disabled
    // meanwhile; the line print is made on its first need.
    void PrintPane(const QString &title, const QList<QAction *> &printItems);
    void Back();

    void FormShow() override;
    void FormClose() override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool popupOnPane_ = false;
    QStringList lines_;
};
