#pragma once

#include <QList>
#include <QListView>
#include <QPoint>
#include <QRect>

class MainWindowServices;
class VYRItem;

// The content of a vault folder as icons or a list, also the "My Vaults"
// page, which shows an add-a-vault hint while no vault exists.
class VYRListView : public QListView
{
    Q_OBJECT
public:
    explicit VYRListView(QWidget *parent = nullptr);
    ~VYRListView() override;

    // Set by a drop from its keyboard modifiers (Shift: move).
    bool moveAction = false;
    MainWindowServices *mainWindow = nullptr;
    QPoint pressPos;
    // Where the add-a-vault picture was last drawn; null when none was.
    QRect hintRect;

    void setModel(QAbstractItemModel *model) override;
    QList<VYRItem *> selectedItems();
    QRect addVaultRect() const { return hintRect; }
    void winDrag();

signals:
    // Every left press, with its position in viewport coordinates.
    void mbLeftClicked(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

public:
    virtual void startDrag();

private:
    VYRItem *targetAt(const QPoint &pos, bool dragging, const QRect &answerRect);
};
