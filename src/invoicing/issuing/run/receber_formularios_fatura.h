#pragma once

#include "invoicing/issuing/run/formularios_fatura.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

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

    // An order of an integrated sale (PEDIDOC TIPOINTEGRACAOVDA and
    // CODINTEGRACAOVDA filled) hands its at-sight receivables ("AV" under
    // the order code, branch "00") to the invoice: type "NF" under the
    // invoice number. A receivable already at a bank keeps its number. In
    // a transaction of its own; a failure is shown and the billing stays.
    void PTrocaNumeracaoDocumentosPLU();

    // --- one set of receivables per invoice --------------------------------

    // Whether each invoice of the run gets receivables of its own: the
    // installation's one-receivable-per-invoice setting, "Emitir NF", an
    // operation that generates receivables, a payment result and no sale
    // return that settled its money.
    bool FUmReceberPorNota();
    // The receivables of each invoice of the run (Notas, with their
    // Series): its total plus its retained ISS, less its items whose CFOP
    // generates no receivables, on the payment condition's term, under the
    // invoice's own document number; the invoice records their at-sight
    // and term parts. After the payment forms are written.
    void PGeraReceberNotas(const QStringList& Notas, const QStringList& Series);
    // With the integration on and the installation sending receivables,
    // journals the receivables of the branch whose origin is NumDocOrig,
    // each after its movements.
    void PIntegraReceber(const QString& CodEmpresa, const QString& NumDocOrig);
    // PIntegraReceber for the receivables the billing wrote under the order
    // ("51" + NumOrdem), on either road: only with a payment composite
    // under an operation that generates receivables.
    void PIntegraReceberPedido();

    // --- the due dates an invoice prints without receivables -------------

    // One receivable worked out and written nowhere.
    struct TDocuRecTmp {
        QString CodDocto;
        QDate DT_Vencimento;
        double ValorDocto = 0;
    };
    // The print matrix of receivables: row k (from 0) holds the document,
    // the due date or "A VISTA", and the value as "###,###,##0.00".
    using TMatrizDocuRec = QList<QStringList>;
    static void PLimpaMatrizDocuRec(TMatrizDocuRec& Matriz) { Matriz.clear(); }
    // Matriz takes DocuRecTmp's rows in order, the one due on the movement
    // date as "A VISTA"; empty when NumOrdem is.
    void MatrizDocuRecTmp(const QString& NumOrdem, const QList<TDocuRecTmp>& DocuRecTmp, TMatrizDocuRec& Matriz);
    // The installments the payment condition of the form gives for its
    // value: the ones typed in the installments matrix (at most 99) or
    // else those of its term, numbered as its receivables would be.
    QList<TDocuRecTmp> PMontaParcelasPrazo(const TFormulariosFatura::TMatrizParcelas& Parcelas);
    // With PARATLM ImpVenctoNfSemCR "S" and a payment whose installments
    // are typed or whose condition has a term, the invoice prints those
    // due dates when the order has no receivables of its own
    // (the run's VencimentosSemReceber); otherwise it prints none.
    void PVencimentosSemReceber(const TFormulariosFatura::TMatrizParcelas& Parcelas);

private:
    TMotorFatura& m_;
};
