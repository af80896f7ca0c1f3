#pragma once

#include <QString>
#include <memory>

class TFiliais;
class TMotorFatura;

// The series of the invoice, the document code and the next invoice number.
class TNumeracaoFatura {
public:
    explicit TNumeracaoFatura(TMotorFatura& Motor);
    ~TNumeracaoFatura();

    // Reads the branch's FILIAIS row; true when it exists (Filiais() then
    // holds it, else null).
    bool FLocaliza_Filiais(const QString& CodEmpresa);
    const TFiliais* Filiais() const { return filiais_.get(); }

    // The series of the invoice. It is the login's (TValoresLogin::
    // SerieNotaFiscal), not the form's: the billing reads it before this form
    // may have set it, and then goes on with the last form's series.
    QString SerieAtual() const;
    void DefinirSerieAtual(const QString& Serie);
    // FILIAIS.SerieSintegraD as PConfiguraSerieNota read it ("D" when empty).
    QChar LetraSerieD() const { return letraSerieD_; }

    // Set-up: the series the form proposes (SerieAtual, LetraSerieD) and,
    // for a service invoice, the note-type box locked and the number's
    // caption.
    void PConfiguraSerieNota();
    // Set-up: the receivables document code "type/number" in CodDocto.
    void PConfiguraCodDocto();

    // The next invoice number, 8 digits (empty when no counter applies):
    // the G_NumNF generator when the installation numbers by it (goods
    // invoices), else the branch's NUMERNF counter of the note's layout or,
    // for a service invoice, of series A. Written on the form's attachment,
    // so inside a billing run the number is the run's. Raises "Ocorreu um
    // erro ao gerar o número da NF:" and the reason.
    void FProximoNumeroNF(QString& Numero);
    // Chooses the print layout of the note (LayoutNotaFiscal):
    // series D on TABULANFD when it can, else the single layout (the
    // branch's TABULANFEMP when one is selected for printing, else TABULANF).
    void FSelecionaLayoutNota();
    // True when NumNF of Serie jumps over a missing number and no manager
    // released it; a release is written to the audit journal.
    bool FSaltoNumeracaoNF(const QString& NumNF, const QString& Serie);
    bool FSenhaGerenteSaltoNumeracao();
    // The clerk changed the note type ("Única" / "Série D").
    void rgTipoNotaClick();
    // Fills CbSerieNFse with the branch's service series.
    void PCarregaSeriesServico(const QString& CodEmpresa);
    // Selects and enables the service series box for a service operation.
    void PConfiguraSerieNFSe();
    // The typed series-D number: padded to 8 digits, refused when an invoice
    // of the branch and series already has it, and the document code set.
    // It writes nothing: the billing run moves NUMERNF.NUMNFD to the typed
    // number inside its own transaction.
    bool NumNotaFiscalExit2();
    // Leaving the number or the document code with Enter checks the number.
    void NumNotaFiscalExit();

    // --- state of the form owned here ----------------------------------
    const QString& LayoutNotaFiscal() const { return layoutNotaFiscal_; }
    void DefinirLayoutNotaFiscal(const QString& Valor) { layoutNotaFiscal_ = Valor; }

private:
    TMotorFatura& m_;
    // The form's state this topic owns; the others read it through the getters above.
    QString layoutNotaFiscal_ = QStringLiteral("TABULANF");  // print layout table of the note
    std::unique_ptr<TFiliais> filiais_;
    QChar letraSerieD_ = QLatin1Char('D');

    bool notaServico() const;
    QString codigoDocumento(const QString& Numero) const;
    QString numeroGerador();
    QString numeroContador();
};
