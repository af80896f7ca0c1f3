#pragma once

#include <QList>
#include <QString>

// One cheque of the closing's list.
struct TChequeFechamento {
    QString CodCliente, Sacado, CgcCpf, CodBanco, Banco, CodAgen, Conta, NumCheque;
    QString DtEmissao, DtEntrada, CodPrazo;  // "dd/mm/yyyy"; term "000": at sight
    QString Cmc7;
    double Valor = 0;
    bool Vista = true;
};

// One convênio card of the closing's list.
struct TConvenioFechamento {
    QString Codigo, Matricula, Conveniado;
    double Valor = 0;
};

// One installment of a counter sale ("AV"): due date text "dd/mm/yyyy"
// (empty for a free entry), value and kind; the entry comes first.
struct TParcelaVenda {
    QString Vencimento;
    double Valor = 0;
    QString Tipo = QStringLiteral("AV");
};

// What one closing of a counter sale has gathered so far. One lives beside
// the closing screen for the life of the program; the screen's clearing,
// creation and closing and a successful closing reset it.
struct TEstadoFechamento {
    static constexpr int kMaxEntradas = 100;

    double ValorDinheiro = 0;
    double ValorChequeVista = 0, ValorChequePre = 0;
    QList<TChequeFechamento> ListaCheques;
    double ValorConvenio = 0;
    QList<TConvenioFechamento> ListaConvenios;
    double ValorReceber = 0;
    double ValorCartao = 0;  // nothing fills it: written as 0
    double AcrescimoPrazo = 0;
    double DescontoProposta = 0;
    bool CreditoAceito = false;
    double CreditoUtilizado = 0;
    double LimiteCredito = 0;
    bool PagoNaEntrada = false;
    bool ReceberInformado = false, ChequeInformado = false, ConvenioInformado = false, DepositoInformado = false,
         FinanciamentoInformado = false;
    bool PedidoGravado = false;
    bool PedidoGravadoAoIncluirPagamento = false;
    bool EncerramentoEmAndamento = false;
    bool OfertaCreditoFeita = false;
    int UltimaTecla = 0;
    QString CodClienteOriginal;
    QString NumOrdCaixa;
    QString CodigoLucro;
    double CustoTotal = 0;
    double ValorDepositoInformado = 0;
    // The installments typed on the financing screen: goods, and freight
    // when it is financed apart.
    QList<TParcelaVenda> ArrayParcelas, ArrayParcelasFrete;

    // Every total, list and flag back to a new sale's. Which of the
    // program-long values survive a clearing is the caller's business.
    void Limpar() { *this = TEstadoFechamento(); }
};
