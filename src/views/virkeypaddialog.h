#pragma once

#include <QDialog>
#include <QPushButton>
#include <QScopedPointer>

class QAbstractButton;
class QButtonGroup;
class VYRActivityWatcher;

namespace Ui {
class Vir_KeyPad_Dialog;
}

// One key of the on-screen keyboard. Its label is hidden while the mouse
// rests on it, so a look over the user's shoulder shows no character.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    PushButton(const QString &text, QWidget *parent);

    // The key's character label, also while it is hidden under the mouse.
    QString label() const;
    // Gives the key a new label; a hovered key keeps it hidden until the
    // mouse leaves.
    void setLabel(const QString &text);
    bool isLabelHidden() const { return !m_savedLabel.isEmpty(); }
    // The character the key types (the space key shows a sign for it).
    QChar character() const;
    static QString labelFor(QChar c);

protected:
    bool event(QEvent *e) override;

private:
    QString m_savedLabel;
};

// An on-screen keyboard for typing a password with the mouse: digits,
// letters and special characters on keys placed at random, placed anew after
// every key. The typed text shows masked unless asked otherwise.
class Vir_KeyPad_Dialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int DigitKeys = 18;
    static constexpr int LetterKeys = 42;
    static constexpr int SpecialKeys = 18;
    static const QString &specialCharacters();

    explicit Vir_KeyPad_Dialog(QWidget *parent = nullptr);
    ~Vir_KeyPad_Dialog() override;

    // The typed text; read by the caller after the dialog was accepted.
    QString text() const;

    // The keys of one panel, in id order (tests and screenshots).
    QList<PushButton *> digitKeys() const;
    QList<PushButton *> letterKeys() const;
    QList<PushButton *> specialKeys() const;

signals:
    void userAction();

public slots:
    void on_slide_SecureLevel_valueChanged(int value);
    void on_brnReset_clicked();
    void on_btnShift_clicked();
    void on_btnBackSpace_clicked();
    void on_checkBox_stateChanged(int state);
    void on_buttonClicked(QAbstractButton *button);
    // Rejecting (also when the application locks) forgets the typed text.
    void reject() override;

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void shuffleKeys();
    void retranslateButtons();
    QButtonGroup *makeGroup(QWidget *frame, int count, int columns, int keySize);
    static QList<PushButton *> keysOf(const QButtonGroup *group);

    QScopedPointer<Ui::Vir_KeyPad_Dialog> ui;
    QButtonGroup *m_digits = nullptr;
    QButtonGroup *m_letters = nullptr;
    QButtonGroup *m_specials = nullptr;
    bool m_upperCase = false;
    VYRActivityWatcher *m_watcher = nullptr;
};
