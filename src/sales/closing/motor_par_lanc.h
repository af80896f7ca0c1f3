#pragma once

#include "core/interface/visao_controles.h"

#include <QDate>
#include <QString>

class TMotorPDVEnc;

// The installments screen ("Financiamento") as its engine sees it: the
// named controls ("TxJuros", "Entrada", "QuantParc", "VencParc01",
// "VlrParc01" ...), the focus moved on and back, and the closing of the
// screen.
class IVisaoParLanc : public IVisaoControles {
public:
    virtual void Fechar() = 0;
};

// "Financiamento" without its widgets: the unpaid part of a counter sale
// split into up to twelve monthly installments after an optional entry, at
// a monthly interest rate. The confirmed installments go into the closing
// state's lists (goods, and freight when it is financed apart), their total
// is added to what the closing has received and a summary to its
// observation.
class TMotorParLanc {
public:
    TMotorParLanc(IVisaoParLanc& Visao, TMotorPDVEnc& Fechamento);
    ~TMotorParLanc();

    static constexpr int kMaxParcelas = 12;

    // The value to finance, the entry date and the rate set; every
    // installment field disabled.
    void FormCreate();
    // The key pressed (the Up arrow is kept as 12) and its release.
    void FormKeyDown(int Tecla);
    void FormKeyUp();
    int UltimaTecla() const { return ultimaTecla_; }

    // A new rate asks for a new calculation.
    void TxJurosChange();
    // Every exit of the number of installments: checks the split, enables
    // the fields used and works out due dates and values.
    void QuantParcExit();
    void PMontaParcela();
    void PAjustaUltimaParcela();

    // Field exits: they act only when left with Enter.
    void DtEntradaExit();
    bool DtEntradaExit2();
    void VencParcExit(int Parcela);
    bool FVerificaDataParc(int Parcela);
    // On OK: the due dates in order from the movement date on.
    bool FVerificaDatas();

    // True when the installments were handed to the closing and the screen
    // closed.
    bool BtOkClick();
    void BtLimparClick();
    void BtSairClick();
    void PLimpaCampos();

    static QString NomeVencimento(int Parcela);
    static QString NomeValor(int Parcela);
    // The ordinary annuity payment: PV × r ÷ (1 − (1 + r)^−n), PV ÷ n
    // without interest.
    static double Pagamento(double Taxa, int Periodos, double ValorPresente);

private:
    bool FValidaParcelamento();
    // The last installment value above zero (1 to 12), 0 when none.
    int FUltimaParcela() const;
    void PGravaParcelas(double ValorFrete);
    double FGravaParcelasFrete();
    bool freteAParte() const;
    double frete() const;
    double valor(const QString& Controle) const;
    void definirValor(const QString& Controle, double Valor);
    QDate dataMovimento() const;
    bool verificaData(const QString& Controle, const QString& Titulo);

    IVisaoParLanc& v_;
    TMotorPDVEnc& m_;
    int ultimaTecla_ = 0;
};
