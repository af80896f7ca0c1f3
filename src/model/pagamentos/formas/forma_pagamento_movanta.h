#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class TColCreditos;
class TColPagamentoDigital;
class TCondicaoPagamento;
class TMovimen;

// One order of a billed sale: branch, type and code, the id of its DAV
// payment rows (empty when it has none) and the document it was imported
// from (empty when none).
class TPedidos {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, TipoPedido, {})
    MOVANTA_COLUNA(QString, CodPedido, {})
    MOVANTA_COLUNA(QString, IdDavpv, {})
    MOVANTA_COLUNA(QString, TipoPedidoImportado, {})
    MOVANTA_COLUNA(QString, CodPedidoImportado, {})
};

// The orders of a billed sale (one for a single-order invoice); it owns them.
class TColPedidos : public TListaDe<TPedidos> {
    Q_GADGET
public:
    TColPedidos() : TListaDe<TPedidos>(true) {}
};

// One covenant or card payment: the covenant or card administrator, the
// member, the amount, the payment term ("000" at sight), the authorisation,
// the kind (2 covenant, 3 card through TEF), whether the card operation was
// performed, the card model (0 none) and the receivable document number
// given at billing. It may nest further entries, which it owns: the
// composite's covenant list is itself one of these.
class TFormaConvenio : public TListaDe<TFormaConvenio> {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodConvenio, {})
    MOVANTA_COLUNA(QString, Matricula, {})
    MOVANTA_COLUNA(QString, Conveniado, {})
    MOVANTA_COLUNA(double, Valor, 0)
    MOVANTA_COLUNA(QString, CodPrazo, {})
    MOVANTA_COLUNA(QString, CodAutorizacao, {})
    MOVANTA_COLUNA(QString, DoctoAutorizacao, {})
    MOVANTA_COLUNA(quint8, FormaPagto, 2)
    MOVANTA_COLUNA(bool, Processado, false)
    MOVANTA_COLUNA(quint8, ModeloCartao, 0)
    MOVANTA_COLUNA(QString, NumDocumento, {})
public:
    TFormaConvenio() : TListaDe<TFormaConvenio>(true) {}
    static std::unique_ptr<TFormaConvenio> CreatePreenchido(const QString& CodConvenio, const QString& Matricula,
                                                            const QString& Conveniado, const QString& CodPrazo,
                                                            const QString& CodAutorizacao,
                                                            const QString& DoctoAutorizacao, double Valor,
                                                            bool Processado, quint8 FormaPagto, quint8 ModeloCartao);
    // Its own Valor when not 0; otherwise the total of its nested entries.
    double GetValorTotal() const;
};

// One cheque of the billing: issue and good-for dates, customer, drawer,
// bank, agency, account, number and value. It is post-dated when good for
// a later day than it was issued. The composite's cheque list is itself one
// of these, owning its cheques.
class TFormaCheque : public TListaDe<TFormaCheque> {
    Q_GADGET
    MOVANTA_COLUNA(QDate, DtEmissao, {})
    MOVANTA_COLUNA(QDate, DtEntrada, {})
    MOVANTA_COLUNA(QString, CodCliente, {})
    MOVANTA_COLUNA(QString, CgcCpf, {})
    MOVANTA_COLUNA(QString, Sacado, {})
    MOVANTA_COLUNA(QString, CodBanco, {})
    MOVANTA_COLUNA(QString, NomeBanco, {})
    MOVANTA_COLUNA(QString, CodAgen, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(QString, NumCheque, {})
    MOVANTA_COLUNA(double, VlrCheque, 0)
public:
    TFormaCheque() : TListaDe<TFormaCheque>(true) {}
    bool PreDatado() const { return m_DtEntrada > m_DtEmissao; }
};

// One bank deposit of the billing: the account, the document, the day and
// the amount; NumOrd names the bank movement when it exists already (empty
// for a new deposit), NumDocOrig is the document type (two characters)
// followed by its code. The composite's deposit list is itself one of
// these, owning its deposits.
class TFormaBanco : public TListaDe<TFormaBanco> {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodEmpresa, {})
    MOVANTA_COLUNA(QString, CodBanco, {})
    MOVANTA_COLUNA(QString, CodAgen, {})
    MOVANTA_COLUNA(QString, Conta, {})
    MOVANTA_COLUNA(QString, NumDoc, {})
    MOVANTA_COLUNA(QDate, DataMov, {})
    MOVANTA_COLUNA(double, ValorMov, 0)
    MOVANTA_COLUNA(QString, Historico, {})
    MOVANTA_COLUNA(QString, NumOrd, {})
    MOVANTA_COLUNA(QString, NumDocOrig, {})
    MOVANTA_COLUNA(QString, CodEmpresaOrigem, {})
public:
    TFormaBanco() : TListaDe<TFormaBanco>(true) {}
};

// The financing of a sale: the financing company (none when empty), how it
// is bound ("01" carnet, "02" cheque, "03" other), the plan, the amount
// financed (net of insurance and both fees), down payment, monthly
// instalment, dates, insurance, number of instalments, retention, amount to
// receive, both fees and the coefficient.
class TFormaFinanciamento {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodFinanceira, {})
    MOVANTA_COLUNA(QString, CodFormaVinculo, {})
    MOVANTA_COLUNA(QString, CodPlano, {})
    MOVANTA_COLUNA(QString, DescFormaPgto, {})
    MOVANTA_COLUNA(double, ValorFinanciado, 0)
    MOVANTA_COLUNA(double, ValorEntrada, 0)
    MOVANTA_COLUNA(double, ValorMensalidade, 0)
    MOVANTA_COLUNA(QDate, DataFinanciamento, {})
    MOVANTA_COLUNA(QDate, DataEntrada, {})
    MOVANTA_COLUNA(double, SeguroFinanciamento, 0)
    MOVANTA_COLUNA(int, NumPrestacoes, 0)
    MOVANTA_COLUNA(double, ValorRetencao, 0)
    MOVANTA_COLUNA(double, ValorReceber, 0)
    MOVANTA_COLUNA(double, Tac, 0)
    MOVANTA_COLUNA(double, TacLoja, 0)
    MOVANTA_COLUNA(QString, Coeficiente, {})
};

// Every payment of an invoice, gathered for billing: the invoice's header
// values, cash, credit used and change, covenant and card entries, cheques,
// the receivables condition, financing, bank deposits, customer credits
// chosen for use, digital-wallet payments and the cash movement the screen
// prepared. The issuing screens fill and edit it, the billing turns it into
// financial rows. It owns every member; replacing the condition frees the
// one it held. A new composite has every value empty, 0 or off and every
// list empty.
class TFormaPagamentoMovanta : public IPrazosPagamento {
public:
    TFormaPagamentoMovanta();
    ~TFormaPagamentoMovanta() override;
    TFormaPagamentoMovanta(const TFormaPagamentoMovanta&) = delete;
    TFormaPagamentoMovanta& operator=(const TFormaPagamentoMovanta&) = delete;

    TColPedidos& Pedidos() { return *pedidos_; }
    const TColPedidos& Pedidos() const { return *pedidos_; }
    TFormaConvenio& Convenios() { return *convenios_; }
    const TFormaConvenio& Convenios() const { return *convenios_; }
    TFormaCheque& Cheques() { return *cheques_; }
    const TFormaCheque& Cheques() const { return *cheques_; }
    TCondicaoPagamento& GetCondicao() { return *condicao_; }
    const TCondicaoPagamento& GetCondicao() const { return *condicao_; }
    // Takes the condition over and frees the previous one; none leaves a
    // new, empty condition.
    void SetCondicao(std::unique_ptr<TCondicaoPagamento> Condicao);
    TFormaFinanciamento& Financiamento() { return *financiamento_; }
    const TFormaFinanciamento& Financiamento() const { return *financiamento_; }
    TMovimen& Movimento() { return *movimento_; }
    const TMovimen& Movimento() const { return *movimento_; }
    TFormaBanco& Bancos() { return *bancos_; }
    const TFormaBanco& Bancos() const { return *bancos_; }
    TColCreditos& Creditos() { return *creditos_; }
    const TColCreditos& Creditos() const { return *creditos_; }
    TColPagamentoDigital& CarteiraDigital() { return *carteiraDigital_; }
    const TColPagamentoDigital& CarteiraDigital() const { return *carteiraDigital_; }

    QString CodEmpresa;
    bool GerarLivroCaixa = false;
    QString ContaCxa;
    QString Usuario;
    QString NumeroNF;
    QString Serie;
    QString TipoPedido;  // "VP": an invoice of several orders
    QString CodPedido;
    QString CodVendedor;
    double ValorDesconto = 0;
    double ValorAcrescimo = 0;
    QString Observacao;
    QString ComplementoReceber;
    bool SemReceber = false;
    // The bank lines are not written (the clerk declined the bank
    // integration the operation asks about).
    bool SemBanco = false;
    QString TipoDocumento;
    QString CodBanco;
    QString CodCart;
    QString TipoDocumentoBaixa;  // "OS" when the credit came from a service order
    bool GerarCaixaDevolucao = false;
    QString CodCliente;
    QString CodOper;
    QDate DataMovimento;
    QString CodOrc;
    double ValorCredito = 0;
    double ValorDinheiro = 0;
    double ValorTroco = 0;
    bool UsarCredito = false;
    bool AtualizarVencimentosOrcamento = false;
    bool RatearRetencao = false;
    bool RetencaoRateada = false;

    double GetValorCredito() const { return ValorCredito; }
    double GetValorDinheiro() const { return ValorDinheiro; }
    // The covenant and card entries' totals.
    double GetValorConvenio() const;
    // The cheques at sight, and the post-dated ones.
    double GetValorCheque() const;
    double GetValorChequePreDatado() const;
    // The condition's total value.
    double GetValorReceber() const;
    // The amount financed; 0 unless positive.
    double GetValorFinanciamento() const;
    double GetValorBanco() const;
    // The digital-wallet payments that are paid.
    double GetValorCarteiraDigital() const;
    // Every form above less the change.
    double GetValorTotal() const;

    // One line per form with a total above 0, "label: R$ 1.234,56", in the
    // order the issuing screens show them.
    QStringList RetornaResumo() const;
    // Whether the sale is paid at sight: every form with a value is paid on
    // the day (cash, credit, deposits, cheques good for their issue day,
    // covenants and the condition on the term "000", installments due on
    // the movement date) and there is at least one. Digital-wallet payments
    // do not count either way.
    bool PagamentoAVista() const;
    // Some card entry through TEF has not been performed yet.
    bool ExisteTefPendente() const;

    // What the at-sight test against the payment terms reads.
    const TCondicaoPagamento* Condicao() const override { return condicao_.get(); }
    QStringList PrazosConvenios() const override;

private:
    std::unique_ptr<TColPedidos> pedidos_;
    std::unique_ptr<TFormaConvenio> convenios_;
    std::unique_ptr<TFormaCheque> cheques_;
    std::unique_ptr<TCondicaoPagamento> condicao_;
    std::unique_ptr<TFormaFinanciamento> financiamento_;
    std::unique_ptr<TMovimen> movimento_;
    std::unique_ptr<TFormaBanco> bancos_;
    std::unique_ptr<TColCreditos> creditos_;
    std::unique_ptr<TColPagamentoDigital> carteiraDigital_;
};
