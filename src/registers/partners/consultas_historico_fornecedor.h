#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>

class TCustomConnection;

// The reads of the supplier register's "Histórico" page: what the company
// did with one supplier. Each answers its rows in the page's order, every
// row as column -> value by the upper-case column names; the supplier's
// code and the chosen documents go in as parameters. Nothing is written.
class TConsultasHistoricoFornecedor {
public:
    explicit TConsultasHistoricoFornecedor(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The supplier's purchase orders by emission date and number: NUMEROOC,
    // CODCOMPRADOR, NOMECOMPRADOR, DT_EMISSAO, CODPRAZO, DESCPRAZO,
    // FECHADO, AUTORIZADO and VALOR (the items' quantity times price less
    // discount, plus freight and surcharge, less the order's discount; the
    // parts not set count 0).
    QList<QVariantHash> OrdensCompra(const QString& CodFornec);
    // The items of one purchase order by branch and item.
    QList<QVariantHash> ItensOrdemCompra(const QString& NumeroOC);
    // The supplier's entry invoices, of goods and of materials, by emission
    // date and number; NUMERONFORIGINAL is the number shown (the NFS-e
    // number when the invoice has one). The operation's description is the
    // caller's to add (its register is read through the parameters).
    QList<QVariantHash> NotasEntrada(const QString& CodFornec);
    // The items of one entry invoice of the supplier.
    QList<QVariantHash> ItensNotaEntrada(const QString& CodEmpresa, const QString& NumeroNF, const QString& CodFornec);
    // The supplier's payables neither settled ("2") nor cancelled ("4"), by
    // due date, document and type, with VALORRESTANTE.
    QList<QVariantHash> DocumentosEmAberto(const QString& CodFornec);
    // Every payable movement of the supplier.
    QList<QVariantHash> Movimentos(const QString& CodFornec);
    // The branches as "code-name", in that order.
    QStringList Filiais();
    // The supplier's credits and their uses, of one branch (every branch
    // when CodEmpresa is empty), by document, date and kind of row: the
    // value in VALORGERADO for a credit ("C"), in VALORAPROVEITADO for a use
    // ("M").
    QList<QVariantHash> Creditos(const QString& CodFornec, const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
