#pragma once

#include "core/screens/frm_child_basico.h"
#include "registers/taxes/natreceita_dao.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TCustomConnection;

// "Cadastro de Natureza da Receita": the revenue natures of PIS/COFINS, each
// with its ID (drawn by the table), its three-digit code, description and
// legal table. Include, alter, delete (refused while a fiscal
// classification uses the code), consult with Anterior and Próximo (no
// going round), the search screen and the listing. One child window of the
// main window, opened by the product register through AbrirTelaForm(
// "FNatReceita"). Works on the main window's connection.
class TFNatReceita : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TFNatReceita(QWidget* Pai = nullptr);
    ~TFNatReceita() override;

    static QString NomeForm() { return QStringLiteral("FNatReceita"); }

    // The operation: "I", "A", "E", "C", "P"; Cancelar leaves it as it is.
    QString Operacao;

    QLineEdit* EdtId;
    QLineEdit* EdtCodNat;
    QPlainTextEdit* EdtDescricao;
    QLineEdit* EdtTabela;
    QPushButton* BtInc;
    QPushButton* BtAlt;
    QPushButton* BtExc;
    QPushButton* BtCons;
    QPushButton* BtPesq;
    QPushButton* BtLista;
    QPushButton* BtSair;
    QPushButton* BtAnterior;
    QPushButton* BtProximo;
    QPushButton* BtCancelar;
    QPushButton* BtOk;
    QPushButton* btnVideoTrei;
    QStatusBar* BarraStatus;

    QString Status() const;

    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtListaClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtAnteriorClick();
    void BtProximoClick();
    void btnVideoTreiClick();

    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool event(QEvent* Evento) override;

private:
    TCustomConnection* banco() const;
    QString nivel();
    void aplicaDireitos();
    void ocioso();
    void iniciaOperacao(const QString& Letra);
    void defineStatus(const QString& Texto);
    bool temCodigo() const;
    // Loads the nature of the code field; the operation is then applied
    // again (with the record, or waiting for a code).
    bool carrega();
    void mostra(const TNatReceita& Natureza);
    void salva();
    void exclui();
    void navega(bool Proximo);

    QLabel* painelStatus_ = nullptr;
    bool mostrado_ = false;
};
