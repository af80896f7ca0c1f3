#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <memory>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class TColCadusua;

// "Permissão de usuários": one right of the users (a yes/no column of the
// user register) granted or taken per user. Every active user is listed,
// checked when the user has the right; "Todos" checks or unchecks them all;
// "Confirmar" writes the right of every listed user and closes.
class TfrmPermissaoUsuarios : public TFrmBasico {
    Q_OBJECT
public:
    // Coluna: the user register's column of the right (its model property).
    TfrmPermissaoUsuarios(const QString& Coluna, const QString& Titulo, bool MostraInformacao,
                          QWidget* Pai = nullptr);
    ~TfrmPermissaoUsuarios() override;

    // Shows the dialog modally over the users' right of that column.
    static void Executa(const QString& Coluna, const QString& Titulo, bool MostraInformacao, QWidget* Pai = nullptr);

    QGroupBox* gbUsuarios;
    QListWidget* lstUsuarios;
    QCheckBox* chkTodos;
    QPushButton* btnInformacao;
    QPushButton* btnConfirmar;
    QPushButton* btnCancelar;

    void Carrega();
    void chkTodosClick();
    void btnConfirmarClick();
    void btnInformacaoClick();

private:
    QString coluna_;
    std::unique_ptr<TColCadusua> usuarios_;
};
