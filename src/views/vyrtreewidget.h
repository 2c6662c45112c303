#pragma once

#include <QTreeWidget>

// The tree of the backup dialog: draws a faint lifebelt over its contents
// and shows the progress of a row.
class VYRTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit VYRTreeWidget(QWidget *parent = nullptr);

    // Percentage into the progress column, "Done!" at exactly 100 else
    // "InProgress" into the status column, on the top-level item of row.
    void setProgress(int progressColumn, int statusColumn, int percent, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
};
