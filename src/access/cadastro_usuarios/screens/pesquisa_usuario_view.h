#pragma once

#include "core/screens/frm_basico.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TClientDataSet;
class TGradePesquisa;
class TTratadorRodaMouse;

// "Pesquisa de Usuários": the user register picks a login from the users
// filtered by login, status and access type, each listed with its status
// and access type. Reads through the business layer's shared connection.
class TFrmPesquisaUsuarios : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmPesquisaUsuarios(QWidget* Pai = nullptr);
    ~TFrmPesquisaUsuarios() override;

    // Empties Usuario, shows the dialog modally and, when it ends with OK,
    // puts the chosen login there. Any failure is raised again as "Houve um
    // erro ao abrir a tela de pesquisa de usuários." with its text and class.
    static void Pesquisar(QString& Usuario, QWidget* Dono = nullptr);

    QLineEdit* edtUsuario;
    QComboBox* cmbStatus;
    QComboBox* cmbAcesso;
    TClientDataSet* cdsUsuarios;
    TGradePesquisa* grdUsuarios;
    QLabel* lblQuantidade;
    QPushButton* btnPesquisar;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;

    // The chosen login; empty until OK.
    QString Resultado;

    void btnPesquisarClick();
    void btnLimparClick();
    void btnOkClick();

protected:
    void showEvent(QShowEvent* Evento) override;
    void done(int Resultado) override;
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool TeclaEsc(int& Tecla) override;

private:
    bool listaComLinhas() const;
    TTratadorRodaMouse* rodaMouse_ = nullptr;
};
