#pragma once
// The search text viewer: a copy of the main window's search text in a view
// whose font, colours and alignment the user chooses; the copy may be edited,
// nothing flows back, and its print prints the search text itself.
#include <QPalette>

#include "platform/ui/Form.h"

class QAction;
class QMenu;
class QMenuBar;
class QTextEdit;

class TFormEditor : public ui::TForm {
    Q_OBJECT
public:
    TFormEditor();

    QTextEdit *RichEdit1;
    QMenuBar *MainMenu1;
    QMenu *PopupMenu1;
    // Menu items by their names ("Center1", "Ncopy"); a name that is none throws std::logic_error.
    QAction *Item(const QString &name) const;
    // The alignment every paragraph of the view takes (Qt::AlignLeft, AlignHCenter, AlignRight).
    Qt::Alignment Alignment() const { return alignment_; }

    void FontSize1Click();
    void FontColor1Click();
    void Editor1Click();
    void Right1Click();
    void Center1Click();
    void Left1Click();
    void HomeBack1Click();
    void NallSelectClick();
    void NcopyClick();
    void NcutClick();
    void NpastClick();
    void N5Click();
    void N6Click();
    void ClearClick();
    void ExitClick();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;

private:
    void BuildMenus();
    // The search text copied into the view, as plain text in the view's alignment.
    void CopySearchText();
    void Align(Qt::Alignment alignment);
    // The colour dialog, opening on the colour chosen last; false when it
    // was cancelled. The view's text or background then takes the colour.
    bool ChooseColour(QColor &chosen);
    QColor colour_;  // last chosen in the colour dialog (text or background)
    Qt::Alignment alignment_ = Qt::AlignHCenter;
};

extern TFormEditor *FormEditor;
