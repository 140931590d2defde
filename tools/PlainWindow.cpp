#include "PlainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTextEdit>
#include <QToolButton>

namespace {

// A stock control of the source's kind with what it shows; its children are
// copied by the caller.
QWidget *plainControl(const QWidget &source, QWidget *parent)
{
    // The casts run from specific to general, because several of these classes derive from QFrame;
    // the bare QFrame test must stay after them.
    if (const auto *bar = qobject_cast<const QMenuBar *>(&source)) {
        auto *plain = new QMenuBar(parent);
        // Only the visible menu titles are copied; each added menu is empty.
        for (QAction *a : bar->actions())
            if (a->isVisible())
                plain->addMenu(a->text());
        return plain;
    }
    if (const auto *list = qobject_cast<const QListView *>(&source)) {
        auto *plain = new QListView(parent);
        // This model is what SetRows looks for, and the source's rows are not copied, so the list
        // shows nothing until SetRows fills it.
        plain->setModel(new QStringListModel(plain));
        plain->setFrameShape(list->frameShape());
        plain->setUniformItemSizes(list->uniformItemSizes());
        return plain;
    }
    if (const auto *edit = qobject_cast<const QTextEdit *>(&source)) {
        auto *plain = new QTextEdit(parent);
        plain->setFrameShape(edit->frameShape());
        // The cloned document is parented to the copy, so it is deleted together with the copy.
        plain->setDocument(edit->document()->clone(plain));
        return plain;
    }
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(&source)) {
        auto *plain = new QPlainTextEdit(edit->toPlainText(), parent);
        plain->setFrameShape(edit->frameShape());
        return plain;
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(&source))
        return new QGroupBox(box->title(), parent);
    if (const auto *bar = qobject_cast<const QProgressBar *>(&source)) {
        auto *plain = new QProgressBar(parent);
        plain->setRange(bar->minimum(), bar->maximum());
        plain->setValue(bar->value());
        plain->setTextVisible(bar->isTextVisible());
        return plain;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&source)) {
        QAbstractButton *plain = nullptr;
        // Any button that is not one of the three listed kinds, including its subclasses, becomes
        // a QPushButton.
        if (qobject_cast<const QToolButton *>(button))
            plain = new QToolButton(parent);
        else if (qobject_cast<const QCheckBox *>(button))
            plain = new QCheckBox(parent);
        else if (qobject_cast<const QRadioButton *>(button))
            plain = new QRadioButton(parent);
        else
            plain = new QPushButton(parent);
        plain->setText(button->text());
        plain->setIcon(button->icon());
        plain->setCheckable(button->isCheckable());
        // setCheckable must come first, since setChecked does nothing on a button that is not
        // checkable.
        plain->setChecked(button->isChecked());
        return plain;
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(&source)) {
        auto *plain = new QComboBox(parent);
        for (int i = 0; i < combo->count(); ++i)
            plain->addItem(combo->itemText(i));
        plain->setEditable(combo->isEditable());
        // Runs after the items and the editable flag are set: on a non-editable combo this picks
        // the matching item, and on an editable one it sets the edit text.
        plain->setCurrentText(combo->currentText());
        return plain;
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(&source))
        return new QLineEdit(edit->text(), parent);
    if (const auto *label = qobject_cast<const QLabel *>(&source)) {
        auto *plain = new QLabel(parent);
        // A label shows a text or a picture: setting either clears the other.
        if (label->pixmap().isNull())
            plain->setText(label->text());
        else
            plain->setPixmap(label->pixmap());
        plain->setAlignment(label->alignment());
        plain->setFrameStyle(label->frameStyle());
        plain->setScaledContents(label->hasScaledContents());
        return plain;
    }
    if (const auto *frame = qobject_cast<const QFrame *>(&source)) {
        auto *plain = new QFrame(parent);
        plain->setFrameStyle(frame->frameStyle());
        return plain;
    }
    // Any other widget becomes a bare QWidget; copyLook and copyChildren still run on it.
    return new QWidget(parent);
}

void copyLook(const QWidget &source, QWidget *plain)
{
    plain->setObjectName(source.objectName());
    // Geometry is relative to the parent, and the parent is the copy of the source's parent, so
    // the control lands at the same place.
    plain->setGeometry(source.geometry());
    plain->setFont(source.font());
    plain->setPalette(source.palette());
    plain->setAutoFillBackground(source.autoFillBackground());
    plain->setStyleSheet(source.styleSheet());
}

// A control that draws all it holds itself: its copy is made whole.
bool drawsItsParts(const QWidget *w)
{
    // These controls create their own inner widgets (viewports, scroll bars, a combo's editor), so
    // copying the source's inner widgets would add a second set.
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QMenuBar *>(w) ||
           qobject_cast<const QProgressBar *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w);
}

// The controls the source shows, each with the controls it shows.
void copyChildren(const QWidget &source, QWidget *plain)
{
    for (QObject *o : source.children()) {
        auto *child = qobject_cast<QWidget *>(o);
        // Skips layouts and other non-widget children, separate windows such as dialogs, and
        // hidden controls; isVisibleTo works even while the source window is not shown.
        if (!child || child->isWindow() || !child->isVisibleTo(&source))
            continue;
        QWidget *copy = plainControl(*child, plain);
        copyLook(*child, copy);
        if (!drawsItsParts(child))
            copyChildren(*child, copy);
    }
}

}  // namespace

PlainWindow::PlainWindow(const QWidget &source) : window_(std::make_unique<QWidget>())
{
    // Only the size is taken, so the copy does not get the source's screen position.
    window_->resize(source.size());
    window_->setWindowTitle(source.windowTitle());
    window_->setFont(source.font());
    window_->setPalette(source.palette());
    window_->setAutoFillBackground(source.autoFillBackground());
    window_->setStyleSheet(source.styleSheet());
    copyChildren(source, window_.get());
}

// Destroying window_ deletes every copied control through Qt parentage.
PlainWindow::~PlainWindow() = default;

bool PlainWindow::SetRows(const QString &list, const QStringList &rows) const
{
    // findChild searches the whole tree and matches on the object names that copyLook copied.
    auto *view = window_->findChild<QListView *>(list);
    auto *model = view ? qobject_cast<QStringListModel *>(view->model()) : nullptr;
    if (model)
        model->setStringList(rows);
    // Returns false when no copied list has that name.
    return model != nullptr;
}
