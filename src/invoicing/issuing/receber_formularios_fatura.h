#pragma once

#include <QString>

class TMotorFatura;

// The receivables steps of the older billing run: the items whose CFOP
// generates no receivables (their value kept out of the receivables, their
// quantity parked in QTAUXRECPORCFOP) and the apportionment of the new
// receivables by cost centre once the run committed.
class TReceberFormulariosFatura {
public:
    explicit TReceberFormulariosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // The branch bills receivables by CFOP (PARANF GERARECEBERBASECFOP).
    bool FReceberPorCFOP();
    // Each not-cancelled item of the order whose CFOP generates no
    // receivables keeps its quantity in QTAUXRECPORCFOP, QUANTIDADE 0.
    void PZeraQuantidadeSemReceber(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The value of the invoice's items whose CFOP generates no
    // receivables, with their IPI; 0 unless the branch bills by CFOP.
    double FValorSemReceberNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The same over the order's items, whose quantity is QUANTIDADE, or
    // QTAUXRECPORCFOP once it was parked there.
    double FValorSemReceberPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // Counts the receivables of NumOrd and CodCliente (of the document
    // type of the form's CodDocto) and, when there are some and the branch
    // apportions its cash by cost centre, opens the apportionment for them.
    void PRateioCentroCusto(const QString& NumOrd, const QString& CodCliente);

    // A transfer between branches that generates no receivables, payables
    // or accounting keeps the unsigned NF-e XML of each of the order's
    // invoices in COMPLNF.XMLNAOASSINADO; the reasons of the XML that could
    // not be built are answered, one per line (empty when none failed).
    QString PGravaXmlTransferencia();

private:
    TMotorFatura& m_;
};
