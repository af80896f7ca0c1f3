#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class TLeiauteTabulacao;
class TPrintFast;
class TSQLQuery;
class TVlrExtenso;

// Trade bills (duplicatas) of a sale invoiced on credit, printed on the
// continuous pre-printed form of a text printer, one after the other,
// separated only by the line ends of "Salto Duplicatas":
//
// - PImprimeDuplicata prints the bill of one receivable (DOCUREC) by the
//   trade-bill layout (TABULADP): named values the routine computes (the
//   bill value, its amount in words, the invoice it comes from, due dates,
//   origin documents, ...) and columns of the calling screen's data sets;
// - PImprimeAvisoFatura prints the invoice-bill notice of a whole invoice:
//   a fixed form of 130 columns that lists its instalments and carries the
//   amount in words.
//
// The caller shows the print-destination dialog, configures the engine for
// the option "DUPLINF", calls these once per bill and ends the job; nothing
// here starts or ends it, nor breaks a page. The values prepared for the
// last bill are kept by the unit until the next call (main thread only).
// Failures (a negative bill value refused by the amount in words, a
// database error) leave as exceptions with whatever was already printed.

// The amount in words cut into its three lines of at most the width of the
// layout's "Extenso 1" (113 until a bill has been printed): a line ends at
// a blank, never inside a word (a line without any blank keeps its whole
// width); the third line is the next characters as they come. The
// component takes the value; a negative one is refused by it.
QStringList PQuebraExtenso(TVlrExtenso& VlrExtenso, double Valor);

// One bill of the receivable (the logged branch's CodCliente, TipoDocto,
// CodDocto). Formulario is the calling screen: the layout's table fields
// name its data sets (TSQLQuery children, found by object name in any
// case); DocuRec, Cliente, NfSaidC, PedidoC and Cidades are those of its
// data sets that the routine opens and positions itself (Cidades, when
// closed, over the whole table, on the collection city). The term discount
// (percent and date) prints through the "DESCONTO ... PRAZO" fields; the
// invoice screens pass 0 and empty. A receivable or customer not found is
// warned about ("Não achou o documento ao imprimir !", "Não achou o
// cliente ao imprimir !") and the bill printed with what there is.
void PImprimeDuplicata(QObject* Formulario, TVlrExtenso& VlrExtenso, const TLeiauteTabulacao& TabulaDp,
                       TSQLQuery& Cidades, TSQLQuery& DocuRec, TSQLQuery& Cliente, TSQLQuery& NfSaidC,
                       TSQLQuery& PedidoC, TPrintFast& PrintFast, const QString& CodCliente,
                       const QString& TipoDocto, const QString& CodDocto, double PercDescPrazo,
                       const QString& DataDescPrazo);

// The invoice-bill notice of the receivables of NumDocOrig (the logged
// branch's, read on the main window's database): sender and addressee, the
// first 13 instalments with their total, the amount in words and the
// payer's acknowledgement.
void PImprimeAvisoFatura(TVlrExtenso& VlrExtenso, const QString& NumDocOrig, const QString& CodCliente,
                         TPrintFast& PrintFast);

// What the unit prepared for the last bill: the width of the amount in
// words, its three lines, and up to 100 due dates with their values and
// origin documents (code, value, date).
struct TValoresDuplicata {
    int LarguraExtenso = 113;
    QStringList Extenso{QString(), QString(), QString()};
    QStringList Vencimentos;
    QList<double> Valores;
    QStringList DocsOrig;
    QList<double> ValoresOrig;
    QStringList DatasOrig;
};
const TValoresDuplicata& ValoresDuplicata();
