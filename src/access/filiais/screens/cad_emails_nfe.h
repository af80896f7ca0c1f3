#pragma once

#include "access/filiais/emails_nfe_filial.h"
#include "core/screens/frm_basico.h"

#include <QString>

class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;

// "Cadastro de e-mails para envio da Nfe": the addresses to which a branch's
// NF-e documents are sent (FILIAISEMAIL). The branch register opens it as a
// window of its own, created once and reused while it is open, with its own
// access level and mode. Inclusions and alterations are written together by
// "&Ok"; a deletion at once, each in one transaction of the main window's
// database through TEmailsNfeFilial.
class TFCadEmailsNfe : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFCadEmailsNfe(QWidget* Pai = nullptr);

    // The access level of the register ("1", "2" or "3"), set before CarregaEmails.
    QString NivelAcesso;

    // Loads the branch's list and sets up the buttons for the register's mode.
    void CarregaEmails(const QString& CodEmpresa, const QString& Modo);

    QTableWidget* GridEmails;
    QPushButton* BtInc;
    QPushButton* BtAlt;
    QPushButton* BtExc;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtSair;
    QStatusBar* BarraStatus;

    QString Status() const;
    QString Operacao() const { return operacao_; }

    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtOkClick();
    void BtCancelarClick();

    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void defineStatus(const QString& Texto);
    void modoEdicao(bool Editando);
    void novaLinha();
    bool semEmails() const;
    bool checaMarcadas();
    void excluiSelecionado();
    QString celula(int Linha, int Coluna) const;
    void defineCelula(int Linha, int Coluna, const QString& Texto);

    TEmailsNfeFilial emails_;
    QLabel* painelStatus_ = nullptr;
    QString codEmpresa_;
    QString operacao_;
    int proximo_ = 1;
    int maiorCarregado_ = 0;
    bool carregando_ = false;
    bool mostrado_ = false;
};
