#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The scope a payment query reads: an invoice of several orders (Nota: its
// summary by series and number) or an order (its summary by type and
// number), optionally the receivables of the order's service orders; the
// keys and the invoice's customer and date bound to the statements.
struct TEscopoPagamentoNFe {
    bool Nota = false;
    bool OrdemServico = false;
    QString CodEmpresa, TipoPedido, CodPedido, SerieNFe, NumeroNFe, CodCliente;
    QDate Emissao;
};

// One payment row as the NF-e's detPag takes it: texts trimmed, NULLs as
// empty text or 0.
struct TLinhaPagamentoNFe {
    QString IndPag, TPag, XPag, TpIntegra, Cnpj, TBand, CAut;
    double VPag = 0, VTroco = 0;
};

// An order or invoice linked to the one being paid, whose payments count
// for it: texts trimmed.
struct TVinculoPagamentoNFe {
    QString TipoPedido, CodPedido, NumNF, Serie, CodEmpresaPedido, CodCliente;
};

// The reads of the NF-e's payment group: the payment rows of a scope by
// kind (cash, cheques, cards, deposits, agreements, store credit, other
// means, digital wallets, receivables at sight and on term) and the orders
// linked to an invoice. On the connection given (not owned), in its
// transaction; database errors reach the caller.
class TConsultasPagamentoNFe {
public:
    using Linhas = QList<TLinhaPagamentoNFe>;

    explicit TConsultasPagamentoNFe(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Cash with the change; with ReceberComoDinheiro the receivables due on
    // the day too.
    Linhas Dinheiro(const TEscopoPagamentoNFe& Escopo, bool ReceberComoDinheiro);
    Linhas Cheque(const TEscopoPagamentoNFe& Escopo);
    // The first cheque row's value (0 without one), the scope's branch,
    // order type and order bound alone.
    double ValorCheque(const TEscopoPagamentoNFe& Escopo);
    // The card lines of that card model (without the digital wallets with
    // SemCarteira) as IndPag and TPag.
    Linhas Cartao(const TEscopoPagamentoNFe& Escopo, const QString& IndPag, const QString& TPag, int Modelo,
                  bool SemCarteira);
    Linhas Deposito(const TEscopoPagamentoNFe& Escopo);
    Linhas CreditoConvenio(const TEscopoPagamentoNFe& Escopo);
    Linhas CreditoLoja(const TEscopoPagamentoNFe& Escopo, const QString& TPag);
    // Financing, cheques of third parties, tickets and the like, as TPag
    // "OUTROS"; for an order also what it receives by a term paid by other
    // means.
    Linhas Outros(const TEscopoPagamentoNFe& Escopo, const QString& TPag);
    // The wallets paid by card, then the PIX and wallet payments.
    Linhas CarteiraDigital(const TEscopoPagamentoNFe& Escopo, bool A2024, bool TagPix);
    // What is received at sight (Padrao "99": as such; else as cash with
    // ReceberComoDinheiro, as a bill otherwise), respectively on term.
    Linhas ReceberAVista(const TEscopoPagamentoNFe& Escopo, const QString& Padrao, bool ReceberComoDinheiro,
                         bool Tipo56);
    Linhas ReceberAPrazo(const TEscopoPagamentoNFe& Escopo, const QString& Padrao, bool ReceberComoDinheiro);

    // The orders billed with the invoice's own orders (series bound as
    // given); respectively the order imported into the order.
    QList<TVinculoPagamentoNFe> PedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    QList<TVinculoPagamentoNFe> PedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido);

private:
    Linhas linhas(const QString& Sql, const TEscopoPagamentoNFe& Escopo);
    QList<TVinculoPagamentoNFe> vinculos(const QString& Sql, const QList<QPair<QString, QString>>& Valores);

    TSQLConnection* conexao_;
};
