#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class IDialogosNfVarPed;
class TSQLConnection;

// One marked order of the selection.
struct TChavePedidoNfVarPed {
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
};

// What the billing run's other steps do for the merged order: the taxes of
// a product for the screen's customer and operation, the receivables of a
// source order taken away, the walk-in descriptions, the new order's
// receivables and payment records. The billing run gives its own; tests
// give fakes.
class IEtapasPedidoAgrupado {
public:
    virtual ~IEtapasPedidoAgrupado() = default;
    struct TImpostosProduto {
        double AliqIPI = 0;
        double ValorIPI = 0;  // per unit
        QString CST;
    };
    virtual TImpostosProduto ImpostosProduto(const QString& CodProd) = 0;
    virtual void PExcluiReceberPedido(const TChavePedidoNfVarPed& Pedido) = 0;
    virtual void PGravaDescricoesAvulsasPedido(const QString& CodPedido) = 0;
    // The receivables of the new order (its financing company's and its
    // agreements' too) on the invoiced total.
    virtual void PGeraContasReceber(const QString& CodPedido, double TotalFaturado) = 0;
    virtual void PGravaFormasPagamento(const QString& CodPedido, const QString& TipoPedido,
                                       const QString& Serie) = 0;
};

// What the screen holds for the merged order, as numbers and texts (never
// read back from captions).
struct TDadosPedidoAgrupado {
    std::vector<TChavePedidoNfVarPed> Pedidos;  // the marked orders
    QString CodEmpresa;                         // the logged branch
    QString CodOper;
    QString CodCliente;
    QDate DataEmissao;
    QString Observacao;  // the memo; its first three lines go in
    double Desconto = 0;
    double Acrescimo = 0;  // surcharge shown plus other expenses
    int IndiceTipoFrete = -1;
    QString CodTranspt;
    QString CodPrazo;
    QString Usuario;
    // The operation's CFOP texts and flags.
    QString Nop;
    QString Nop2;
    bool OperacaoIPI = false;
    bool GeraRec = false;
    double TotalSelecionados = 0;
    double TotalFaturado = 0;
};

// One line of the merged order: a product and grade of the marked orders.
struct TLinhaPedidoAgrupado {
    QString CodProd;
    QString CodGrade;
    double Quantidade = 0;
    double Total = 0;
    double AliqIPI = 0;
    double AliqICM = 0;
    double BaseICM = 0;
    double AliqISS = 0;
    QString CodTribut;
};

// The orders of a selection billed with "Emitir NF" cleared: merged into one
// new order of type "51", one line per product and grade at the summed
// total over the summed quantity, linked to its source orders. Everything
// is written in the running transaction (or one of its own).
class TPedidoAgrupadoNfVarPed {
public:
    TPedidoAgrupadoNfVarPed(TSQLConnection* Conexao, IEtapasPedidoAgrupado& Etapas);

    // The CFOP slots of an operation text "xxxx/yyyy": characters 1-4 and
    // 6-9, joined by "/" when both are there.
    static QString SlotsCfop(const QString& Nop);
    // A new order code from GETCODPEDIDO, 8 digits.
    QString NovoCodigoPedido();
    // Writes the new order; any failure raises "Erro ao Gravar o Pedido."
    // followed by its text, the writes undone with the transaction.
    void PGravaPedidoAgrupado(const TDadosPedidoAgrupado& Dados, const QString& CodPedido);
    // Prints the new order through the order printer, after asking the
    // destination ("PEDIDO51"); "C" prints nothing.
    static void PImprimePedidoAgrupado(IDialogosNfVarPed& Dialogos, const TDadosPedidoAgrupado& Dados,
                                       const QString& CodPedido);

    // The lines of the marked orders (after PAcumulaItensPedidoAgrupado).
    const std::vector<TLinhaPedidoAgrupado>& Linhas() const { return linhas_; }
    void PAcumulaItensPedidoAgrupado(const TDadosPedidoAgrupado& Dados);

private:
    void PGravaCabecalhoPedidoAgrupado(const TDadosPedidoAgrupado& Dados, const QString& CodPedido);
    void PGravaItensPedidoAgrupado(const TDadosPedidoAgrupado& Dados, const QString& CodPedido);
    void PGravaPedidosAgrupados(const TDadosPedidoAgrupado& Dados, const QString& CodPedido);
    void PGeraReceberPedidoAgrupado(const TDadosPedidoAgrupado& Dados, const QString& CodPedido);
    void PGravaVinculoPedido(const TDadosPedidoAgrupado& Dados, const QString& CodPedido);
    QString FUnidadeSaidaProduto(const QString& CodProd);

    TSQLConnection* conexao_;
    IEtapasPedidoAgrupado& etapas_;
    std::vector<TLinhaPedidoAgrupado> linhas_;
};
