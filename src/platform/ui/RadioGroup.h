#pragma once
// A captioned group of radio buttons with one selected index (-1: none).
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace ui {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget *parent, const QString &name, const QString &caption = QString(),
                const QStringList &items = {});
    void SetItems(const QStringList &items);
    QStringList Items() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    // Items fill the columns top to bottom, then left to right.
    void SetColumns(int columns);

signals:
    void clicked(int index);

private:
    void Arrange();
    QButtonGroup *group_;
    int columns_ = 1;
};

}  // namespace ui
