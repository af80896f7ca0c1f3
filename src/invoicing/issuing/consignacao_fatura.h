#pragma once

#include <QString>

class TMotorFatura;
class TPedidoi;

// The consignment movements of an invoice whose operation ships goods on
// consignment, takes them back, bills them or returns unsold goods to the
// supplier: the product's consignment balances (COMPPROD) and the
// consignments with their movements and lots. Returns and billings are set
// against the agent's open consignments of the product, oldest first. Runs
// inside the billing run's transaction.
class TConsignacaoFatura {
public:
    explicit TConsignacaoFatura(TMotorFatura& Motor) : m_(Motor) {}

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
};
