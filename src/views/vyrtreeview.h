#pragma once

#include <QList>
#include <QPoint>
#include <QTreeView>

class MainWindowServices;
class VYRItem;
class VYRItemContainer;
class QFileInfo;

// The vault folder tree, the detail list of a vault folder and the detail
// list of a local folder. Besides Qt's tree view it starts drags by its own
// rule (never a rubber band), opens the current item on Return, draws a
// watermark, and moves, copies, encrypts or extracts what is dropped on it.
class VYRTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit VYRTreeView(QWidget *parent = nullptr);
    ~VYRTreeView() override;

    // Set by a drop from its keyboard modifiers (Shift or Alt: move).
    bool moveAction = false;
    // The main window whose services the drops use; set by the main window
    // right after its form is built.
    MainWindowServices *mainWindow = nullptr;
    // Where the left button was last pressed, in viewport coordinates.
    QPoint pressPos;

    void setModel(QAbstractItemModel *model) override;

    // The vault items of the selected rows (column 0), in the order of the
    // selection model; empty on the local detail list.
    QList<VYRItem *> selectedItems();
    // Drags the selected vault items to another view or another program.
    void winDrag();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Qt's own drag start is never used.
    void startDrag(Qt::DropActions supportedActions) override;

public:
    // Called when the pointer moves far enough with the left button held.
    virtual void startDrag();

private:
    bool isLocalList() const;
    bool isFolderTree() const;
    // The container or folder a drop at pos goes to; null when none.
    VYRItem *vaultTargetAt(const QPoint &pos, bool dragging, const QRect &answerRect);
    // The local folder a drop at pos goes to; an empty info when none.
    QFileInfo localTargetAt(const QPoint &pos, bool dragging, const QRect &answerRect);
    void dropOnLocalList(QDropEvent *event);
};

// The folder tree of the local disk over a QFileSystemModel.
class LocalDirTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);
    ~LocalDirTreeView() override;

    bool moveAction = false;
    MainWindowServices *mainWindow = nullptr;
    QPoint pressPos;

    void setModel(QAbstractItemModel *model) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

public:
    virtual void startDrag();

private:
    // The writable folder under pos; an empty info when none.
    QFileInfo targetAt(const QPoint &pos, bool dragging, const QRect &answerRect);
    // canWriteTo asked once per folder and drag, not on every move.
    QString m_probedFolder;
    bool m_probedWritable = false;
};
