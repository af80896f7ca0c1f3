#pragma once

#include "core/screens/frm_basico.h"
#include "sales/dialogs/leitura_cheque.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Configuração do Leitor de Cheques": a cheque passed in the reader shows
// its bank, agency, number and the account at the default place; the four
// buttons move and stretch the account until it reads the cheque's number
// without its check digit, and OK stores where it lies for the bank
// (CONFLEITOR). Opened only from the cheque capture.
class TConfgLeitora : public TFrmBasico {
    Q_OBJECT
public:
    explicit TConfgLeitora(QWidget* Pai = nullptr);

    QLineEdit* CodBarra;
    QLineEdit* CodBanco;
    QLineEdit* CodAgen;
    QLineEdit* NumCheque;
    QLineEdit* Conta;
    QPlainTextEdit* MemoInstrucoes;
    QPushButton* BtMenosE;
    QPushButton* BtMaisE;
    QPushButton* BtMenosD;
    QPushButton* BtMaisD;
    QPushButton* BtOk;
    QPushButton* BtLimpar;
    QPushButton* BtSair;

    void CodBarraChange();
    void BtOkClick();
    void BtLimparClick();

protected:
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    enum class Ajuste { MenosEsquerda, MaisEsquerda, MenosDireita, MaisDireita };
    void ajustar(Ajuste Qual);
    void PLimpaCampos();

    leituraCheque::TAjusteConta ajuste_;
};
