#pragma once

#include "core/funcoes/registro.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class ITotaisDiariosEcf;
class TCdoperc;
class TColDocurec;
class TCondicaoPagamento;
class TConfigcarteiradigital;
class TFormaPagamentoMovanta;
class TFormaPagamentoMovantaDAO;
class TMoviban;
class TPagamentoDigital;
class TParatlm;
class TPedidoc;
class TSQLConnection;

// What the billing reads of the invoice being billed: the order header, the
// invoice's number and series, its issue and delivery dates and, for an
// invoice of several orders, the headers of its orders (none otherwise).
class IVendaNF {
public:
    virtual ~IVendaNF() = default;
    virtual const TPedidoc& Pedidoc() const = 0;
    virtual QString NumeroNF() const = 0;
    virtual QString Serie() const = 0;
    virtual QDate DataEmissao() const = 0;
    virtual QDate DataEntrega() const = 0;
    virtual QList<const TPedidoc*> PedidosNota() const = 0;
};

// The issued invoice of an order, as the invoice records keep it: false when
// the order has none; otherwise Numero and Serie are its number and series.
class INotasFiscaisSaida {
public:
    virtual ~INotasFiscaisSaida() = default;
    virtual bool NumeroSerie(const TPedidoc& Pedido, QString& Numero, QString& Serie) = 0;
};

// Turns the payment composite of an invoice into the financial rows of the
// shared database when the invoice is billed: the cash movement, the
// billing-closing row, the use of customer credit, covenant and card
// receivables, cheques in custody, bank deposits, financing, digital-wallet
// payments with their bank movements and the ordinary receivables of the
// sale, and the fiscal printer's daily totals. It also serves the issuing
// and import screens with the check that an imported document's finance can
// follow the invoice, the receivable document number of an invoice, a
// credit movement, a cash movement and a receivables lookup.
//
// Billing runs inside the transaction the caller holds on the connection
// and never commits it: when the caller holds none, it runs in one of its
// own, committed at the end. A failure rolls that transaction back (the
// caller's too, which is then cancelled: its commit is refused until it
// rolls back), so nothing of a failed billing is kept, and is raised as
// "Ocorreu um erro ao gerar forma de pagamento:\rMotivo: " + the step's
// text.
//
// One instance for the process, on the connection (not owned) of the first
// getInstancia; destruirInstancia frees it (tests, a reconnection). Main
// thread only.
class TFormaPagamentoBO {
public:
    // The pause before the cash of some invoice series is written; tests
    // register their own, and with none registered the thread sleeps.
    struct TPausa : FuncaoRegistrada<void(int Milissegundos)> {};

    static TFormaPagamentoBO* getInstancia(TSQLConnection* Conexao, const QString& CodEmpresa);
    static void destruirInstancia();
    // How long the cash of an invoice of that series waits before it is
    // written: n × 200 ms for series 1 to 9, n × 20 ms for 80 to 99, none
    // otherwise, so that stations billing in one series do not draw the same
    // numbers at once.
    static int EsperaSerie(const QString& Serie);

    ~TFormaPagamentoBO();
    TFormaPagamentoBO(const TFormaPagamentoBO&) = delete;
    TFormaPagamentoBO& operator=(const TFormaPagamentoBO&) = delete;

    // Where the fiscal printer's daily totals are added; none leaves them
    // out (the billing goes on, as when that step fails).
    void DefinirTotaisEcf(std::shared_ptr<ITotaisDiariosEcf> Totais) { totaisEcf_ = std::move(Totais); }
    // Where the issued invoice of an imported coupon order is read.
    void DefinirNotasSaida(std::shared_ptr<INotasFiscaisSaida> Notas) { notasSaida_ = std::move(Notas); }
    // How an instance without its own reader reads the issued invoices, on
    // its connection; registered at start-up.
    struct TFabricaNotasSaida : FuncaoRegistrada<std::shared_ptr<INotasFiscaisSaida>(TSQLConnection*)> {};

    // Bills the composite of the invoice: nothing when its operation does
    // not exist. FormaAnterior is the composite of a previous billing of the
    // same sale, if any; IntegracaoBancaria is 1 when the user asked for
    // bank integration.
    void GerarFormasPagamento(TFormaPagamentoMovanta& Forma, const IVendaNF& VendaNF,
                              const TFormaPagamentoMovanta* FormaAnterior, int IntegracaoBancaria);

    // The steps of the billing, each usable alone once a billing set the
    // invoice and the operation (GerarCaixa and GerarCheque need neither).
    void GerarCaixa(const TFormaPagamentoMovanta& Forma);
    void GerarCredito(TFormaPagamentoMovanta& Forma);
    void GerarConvenio(TFormaPagamentoMovanta& Forma, bool GeraReceber);
    void GerarCheque(const TFormaPagamentoMovanta& Forma);
    void GerarBanco(const TFormaPagamentoMovanta& Forma, const TFormaPagamentoMovanta* FormaAnterior);
    void GerarFinanciamento(TFormaPagamentoMovanta& Forma, bool GeraReceber);
    void GerarCarteiraDigital(TFormaPagamentoMovanta& Forma, const TFormaPagamentoMovanta* FormaAnterior,
                              const QString& IntBan, int IntegracaoBancaria);
    void ExcluirReceberOrigem();
    // A new receivables condition of the composite. TipoGeracao 2
    // (financing) takes Pessoa as the plan; the other kinds take it as the
    // customer and the whole part of ValorTac as the project. The caller
    // owns it; the billing puts a kind 0 in the composite's place.
    std::unique_ptr<TCondicaoPagamento> CriarCondicaoPagamento(
        const TFormaPagamentoMovanta& Forma, const QString& NumDocumento, const QString& TipoDocto,
        double ValorTotal, const QString& Pessoa, const QString& CodPrazo, const QString& CodMoeda,
        double ValorSeguro, double ValorTacLoja, const QString& CodFormaVinculo, quint8 TipoGeracao,
        double ValorTac, const QString& CodVinculo, const QString& CodAutorizacao, const QString& DoctoAutorizacao);
    void GerarReceber(TCondicaoPagamento& Condicao);
    // The receivables of one invoice of a sale billed with one set of
    // receivables per invoice: the composite's condition (its term, its
    // document number and observation, its NUMORD when set) for Valor; typed
    // installments keep their due dates and share Valor in their
    // proportions, the last taking the leftover cents. The composite keeps
    // its own condition; the generated one is answered (nothing when the
    // operation does not exist). In the caller's transaction.
    std::unique_ptr<TCondicaoPagamento> GerarReceberNota(TFormaPagamentoMovanta& Forma, const IVendaNF& VendaNF,
                                                         double Valor);

    // Copies a bank movement about to be deleted into ENCEFATBANCO.
    void GuardarMovimentoBanco(const TFormaPagamentoMovanta& Forma, const TMoviban& Movimento);
    // The bank credit of a digital payment and, when its configuration
    // charges one, the debit of the fee.
    void GerarBancoCarteiraDigital(const TPagamentoDigital& Pagamento, const QString& NumeroNF,
                                   const QString& Serie);

    // Empty Mensagem when the finance of the imported order may follow the
    // invoice's operation; otherwise why not.
    void ValidarImportacaoFinanceiro(const TCdoperc& CdOpercNF, const TPedidoc* Pedidoc, QString& Mensagem);
    // The receivable document number of an invoice: the series as a number
    // (a series beginning with a letter counts as 0) followed by the number
    // padded to 7; empty when either is empty.
    static void RetornaNumeroDocumento(const QString& NumeroNF, const QString& Serie, QString& Result);
    // The receivables of an origin document, on the shared connection;
    // nullptr when there are none.
    std::unique_ptr<TColDocurec> RetornaReceber(const QString& CodEmpresa, const QString& NumDocOrig);
    // A credit of the customer for the invoice's order, on the shared
    // connection.
    void GerarMovimentoCredito(const IVendaNF& VendaNF, double Valor);
    // One cash movement, when it names a cash account and a number.
    void GravarMovimentoCaixa(const QString& CodEmpresa, const QString& ContaCx, const QString& Historico,
                              const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                              const QString& LancAvulso, const QString& CodEmpresaDespesa, const QString& Simulado,
                              const QDate& DtMovimento, double ValorMov);

    TSQLConnection* Conexao() const { return conexao_; }
    const TCdoperc* Operacao() const { return operacao_.get(); }
    // The last condition built (kind 0: the composite's own).
    const TCondicaoPagamento* Condicao() const { return condicao_; }

private:
    explicit TFormaPagamentoBO(TSQLConnection* Conexao);

    void faturar(TFormaPagamentoMovanta& Forma, const TFormaPagamentoMovanta* FormaAnterior,
                 int IntegracaoBancaria);
    void excluirCaixaOrigem(const TFormaPagamentoMovanta& Forma);
    void gerarReceberDaVenda(TFormaPagamentoMovanta& Forma);
    std::unique_ptr<TCondicaoPagamento> condicaoReceberDaVenda(const TFormaPagamentoMovanta& Forma, double Valor);
    void excluirReceberDocumento(const QString& CodEmpresa, const QString& Codigo, const QString& Tipo);
    const IVendaNF& venda() const;
    const TCdoperc& operacao() const;

    TSQLConnection* conexao_;
    std::unique_ptr<TFormaPagamentoMovantaDAO> dao_;
    std::unique_ptr<TParatlm> paratlm_;
    std::unique_ptr<TCdoperc> operacao_;
    const IVendaNF* vendaNF_ = nullptr;
    TCondicaoPagamento* condicao_ = nullptr;
    std::unique_ptr<TCondicaoPagamento> condicaoPropria_;
    std::shared_ptr<ITotaisDiariosEcf> totaisEcf_;
    std::shared_ptr<INotasFiscaisSaida> notasSaida_;
};
