#pragma once

#include <QString>

class TSQLConnection;
class TSQLQuery;

// The reads of the form's money topics that join several tables (or call a
// selectable procedure), on the connection given (not owned), in whatever
// transaction it holds. The "Abre" methods open the caller's query (text
// replaced) for it to walk.
class TConsultasFinanceiroFatura {
public:
    explicit TConsultasFinanceiroFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Purchase returns. The lines of the return order grouped by the entry
    // invoice they return (NUMERONF): VALORMOV, VLRIPI, VLRFRETE,
    // VLRENCARGOS, VLRST, VLRDESC and VALORST, the values of each line read
    // once.
    void AbreOrigensDevolucaoCompra(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                    const QString& CodPedido);
    // The supplier and the slip discount (0 for NULL) of the branch's entry
    // of that number from a supplier that is the customer; false when there
    // is none.
    bool LeNotaEntradaDevolvida(const QString& CodEmpresa, const QString& CodCliente, const QString& NumeroNF,
                                QString& CodFornec, double& DescBoleta);
    // Every column of the payables of that entry of the supplier, by their
    // document codes.
    void AbrePagarDaNotaEntrada(TSQLQuery& Query, const QString& NumeroNF, const QString& CodEmpresa,
                                const QString& CodFornec);

    // Whether the pre-sale (type "55") took a DAV credit that no credit row
    // of the branch has written off yet.
    bool ExisteCreditoDavPendente(const QString& CodEmpresa, const QString& CodPedido);

    // The customer's limit and available credit (PLIMITE and PCREDITO of
    // PCREDITODISPONIVEL); both 0 when the procedure answers no row.
    void CreditoDisponivel(const QString& CodEmpresa, const QString& CodCliente, double& Limite, double& Credito);
    // The items not cancelled of the invoice order (type "51") by sequence:
    // product code, description, unit, grade, quantity, price and reference,
    // in that column order.
    void AbreItensRequisicao(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
