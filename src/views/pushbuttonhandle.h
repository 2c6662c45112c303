#pragma once

#include <QPushButton>

// The arrow button on the main window's splitter handle: it points the way
// the splitter will move.
class PushButtonHandle : public QPushButton
{
    Q_OBJECT
public:
    static const char *const upIconPath;
    static const char *const downIconPath;

    explicit PushButtonHandle(QWidget *parent = nullptr);
    ~PushButtonHandle() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Called whenever the splitter handle moves: at the far end the arrow
    // points up and the button is unchecked, elsewhere down and checked.
    void updateArrow(int position, int handleWidth, int total);
    // Shows whether the pane below the handle is open (a restored layout
    // says so without any move of the handle).
    void setPaneOpen(bool open);

    // The picture last set, for the form and for tests.
    QString arrowIconPath() const;

private:
    void setArrowIcon(const char *path);
    void releaseCursor();

    // The override cursor is application-wide, so a hidden or destroyed
    // button must not leave its arrow behind.
    bool m_cursorSet = false;
};
