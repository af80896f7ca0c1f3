#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TSQLConnection;

// "Altera Senha": the logged-out user changes his own password from the login
// screen, which has already checked the current one. The new password is
// stored in CADUSUA as its salted hash (cadastroUsuarios::PGravaNovaSenha);
// the typed text goes back into the login screen's password field so that
// the user can log in at once.
class TFNovaSenha : public QDialog {
    Q_OBJECT
public:
    // TelaSenha: the login screen; Usuario and Senha: its user and password
    // fields (the user is read from the first, the new password written into
    // the second); Conexao: the main window's connection (CnMovanta).
    TFNovaSenha(QWidget* TelaSenha, QLineEdit* Usuario, QLineEdit* Senha, TSQLConnection* Conexao);
    ~TFNovaSenha() override;

    // Saves (the OK button).
    void BtOkClick();
    // Checks of a field left with Enter; false keeps the focus there.
    bool ValidaSenhaNova();
    bool ValidaConfirmaSenha();

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void FormActivate();

    QLineEdit* usuarioLogin_;
    QLineEdit* senhaLogin_;
    QLineEdit* SenhaNova;
    QLineEdit* ConfirmaSenha;
    QPushButton* BtOk;
    QPushButton* BitBtn1;
    TSQLConnection* conexao_;
    int ultimaTecla_ = 0;
};
