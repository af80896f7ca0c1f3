#pragma once

#include <QDate>
#include <QString>
#include <memory>

class TMotorFatura;
class TPedidoi;
class TSQLQuery;

// The consignment movements of an invoice whose operation ships goods on
// consignment, takes them back, bills them or returns unsold goods to the
// supplier: the product's consignment balances (COMPPROD) and the
// consignments with their movements and lots. Returns and billings are set
// against the agent's open consignments of the product, oldest first. Runs
// inside the billing run's transaction.
class TConsignacaoFatura {
public:
    explicit TConsignacaoFatura(TMotorFatura& Motor);
    ~TConsignacaoFatura();
    TConsignacaoFatura(const TConsignacaoFatura&) = delete;
    TConsignacaoFatura& operator=(const TConsignacaoFatura&) = delete;

    // The operation marks the invoice as a consignment document.
    bool FOperacaoConsignacao() const;
    // The consignment step of one order item; a failure raises "Não foi
    // possível gravar a Consignação do Produto ..." with the reason.
    void PGravaConsignacao(const TPedidoi& Item);
    // Every item of the order, when the operation is a consignment one.
    void PGravaConsignacaoItens();

    // The balance of a consignment: its entries ("01", "05") less every
    // other movement; of one lot within it for the product.
    double FSaldoConsignacao(int IdConsignacao);
    double FSaldoConsignacaoLote(int IdConsignacao, const QString& CodProd, const QString& CodLote);

    // The older consignment tables, kept for the routines that still write
    // them. ESPECON holds the settlements of consigned goods, MERCCON the
    // goods consigned. A DataSet given for the action "A" is a query over
    // the table's own columns standing on the row to change; it is read
    // again afterwards and left on the changed row. Every value is bound.
    //
    // Opens EspeCon() on the settlement of the agent's document and product
    // by DocumentoQueBaixou; true when it has a row.
    bool FLocalizaEspeCon(const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                          const QString& TipoMovConsig, const QString& Documento, const QString& DocumentoQueBaixou,
                          const QString& CodProd);
    // "I" appends a settlement with these columns; "A" adds QuantidadeBaixa
    // to the row DataSet stands on and sets its DocumentoBaixado.
    bool FGravaEspeCon(const QString& Acao, const QString& CodEmpresa, const QString& CodigoAgente,
                       const QString& TipoAgente, const QString& Documento, const QString& DocumentoBaixado,
                       const QString& TipoMovConsig, const QString& CodProd, const QString& CodGrade, int Sequencia,
                       const QDate& Dt_Movimento, double QuantidadeBaixa, TSQLQuery& DataSet);
    // "I" appends consigned goods with these columns; "A" sets Pr_Custo and
    // ValorUnit of the row DataSet stands on and adds Quantidade to it.
    bool FGravaMercCon(const QString& Acao, const QString& CodEmpresa, const QString& CodigoAgente,
                       const QString& TipoAgente, const QString& Documento, const QString& TipoMovConsig,
                       const QString& CodProd, const QString& CodGrade, int Sequencia, const QDate& Dt_Movimento,
                       double Pr_Custo, double ValorUnit, double Quantidade, double QuantidadeBaixada,
                       TSQLQuery& DataSet);
    // The next MERCCON sequence: the last one plus 1, 1 on an empty table.
    int FSeqMerCon();
    // The query FLocalizaEspeCon opens.
    TSQLQuery& EspeCon();

private:
    struct TMovimento;
    int FInsereConsignacao(const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                           double Quantidade, const QString& Situacao, const QString& CodGrade, const QString& CodProd,
                           const QString& Documento);
    int FInsereMvConsignacao(int IdConsignacao, const QString& TipoMov, double Quantidade,
                             const QString& CodigoAgente, const QString& TipoAgente, const QString& Documento);
    void PInsereConsignacaoLote(int IdConsignacao, const QString& CodLote, double Quantidade);
    void PInsereMvConsignacaoLote(int IdMvConsignacao, const QString& CodLote, double Quantidade);
    void gravaSaldoProduto(const TPedidoi& Item, const TMovimento& Mov, double Quantidade);
    void gravaSaida(const TPedidoi& Item, double Quantidade);
    void gravaDevolucaoLotes(const TPedidoi& Item, const TMovimento& Mov);
    void baixaConsignacoes(const TPedidoi& Item, const TMovimento& Mov, double Quantidade, bool Lotes);
    void situacao(int IdConsignacao, const QString& Situacao);

    TMotorFatura& m_;
    std::unique_ptr<TSQLQuery> espeCon_;
};
