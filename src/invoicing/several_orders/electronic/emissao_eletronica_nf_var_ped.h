#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class IDialogosNfVarPed;
class IExecucaoEmissao;
class TColVendaNF;
class TComplnfe;
class TMotorNfVarPed;
class TVendaNF;

// The electronic run of a billing of several orders: every invoice
// document of the closed selection numbered, completed and written through
// the invoice issuer in one transaction, committed once before the first
// leaves for the authority, then sent one by one; a document the authority
// refuses undoes them all, and an SVC substitution undoes them and bills
// them again under new numbers.
class TEmissaoEletronicaNfVarPed {
public:
    explicit TEmissaoEletronicaNfVarPed(TMotorNfVarPed& Motor) : m_(Motor) {}

    // Every document goes out as an NF-e or an NFS-e (none on paper).
    bool FDocumentosEletronicos() const;
    // The checks of a run that issues documents, before any other: retained
    // FCP without rate, NCM, benefit codes and the G2KA folder; false when
    // the run stops (the list shown, or the folder warned).
    bool FChecagensEmissao();
    // Products with retained FCP on their last purchase and no FCP rate for
    // the branch's state, each once, added to the inconsistency list; the
    // list as text, one "code - description" line each.
    QString FVerificaFCPRetido();
    // A branch with the G2KA integration on in an NFS-e environment has its
    // folder, with "Remessa" in it (created when missing); false warned.
    bool FValidaDiretorioG2KA();
    // The stock reservations of the selection's pre-sales given back, on a
    // branch that works with pre-sales.
    void PLiberaReservasDAV();
    // The issued NFS-e of the document offered by e-mail to the customer.
    void PEnviaNFSeEmail(const TVendaNF& Documento);
    // The run itself, once the checks passed; raises what failed, after
    // undoing every document the failure left billed.
    void PFaturaDocumentos(IDialogosNfVarPed& Dialogos);
    // Each document's number and series; the goods one shown on the screen.
    void PGeraNumeroNotas(IDialogosNfVarPed& Dialogos, IExecucaoEmissao& Execucao);
    // The invoice data of the payment composite and its cash movement.
    void PDadosFormaPagamentoNota();
    void PPreparaMovimentoCaixa(IDialogosNfVarPed& Dialogos);
    // What the screen adds to a document before it is written.
    void PCompletaDocumento(TVendaNF& Documento);
    // Empties the NF-e complement of a document billed again.
    static void PLimpaComplementoNFe(TComplnfe& Complemento);

    // The invoices (number, series) the last electronic run issued.
    const QStringList& NotasGeradas() const { return NotasGeradas_; }

private:
    // One electronic run; true when an SVC substitution asks for another.
    bool faturaDocumentos(IDialogosNfVarPed& Dialogos);
    // The grouping's documents, which this run numbers and writes.
    const std::shared_ptr<TColVendaNF>& documentos() const;

    TMotorNfVarPed& m_;
    QStringList NotasGeradas_;
    QStringList SeriesGeradas_;
};
