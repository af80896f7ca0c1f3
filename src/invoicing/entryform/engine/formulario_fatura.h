#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <QStringList>

class TDigitacaoEmissaoNfBO;
class TPrintFast;
class TSQLConnection;

// What the entry form hands the invoice issuing form when billing starts:
// the taxed document, the values a special document fixes (the invoice
// value with its discount recomputed, the freight choice, lines of the
// additional data), and the window itself. The issuing form registers its
// own at start-up; the entry form never sees its widgets.
class IFormularioFatura {
public:
    virtual ~IFormularioFatura() = default;

    // The document to bill; the issuing form keeps it while it is open and
    // the entry form owns it.
    virtual void PDefineDocumento(TDigitacaoEmissaoNfBO& Documento) = 0;
    // The invoice value, and whether the clerk may still change it.
    virtual void SetVlrNota(double Valor) = 0;
    virtual void SetVlrNotaSomenteLeitura(bool SomenteLeitura) = 0;
    // Recomputes the discount and the totals after VlrNota changed.
    virtual void DescontoPercExit() = 0;
    // The index of the freight choice ("TipoFrete").
    virtual void SetTipoFrete(int Indice) = 0;
    // The additional data of the invoice, one line per entry.
    virtual QStringList DadosAdic() const = 0;
    virtual void SetDadosAdic(const QStringList& Linhas) = 0;
    // The invoice database the numbering reads, when it is not the main one.
    virtual void setBaseNotas(TSQLConnection* Base) = 0;
    // The order printout of the entry form: the stored order "51" in
    // NumOrdem (the entry form's current order) printed by the order layout
    // on the caller's text print engine, with the discounts, freight, other
    // expenses and freight choice given and NoCopias copies (0: asked).
    // Configurar: the engine is started for the order print first;
    // otherwise the caller started it. The caller ends the report; a
    // failure is raised with its reason.
    struct TPedidoImpressao {
        QString NumOrdem;
        QString CodDocto;
        double DescontoPerc = 0;
        double DescontoVlr = 0;
        double Frete = 0;
        double OutrasDespesas = 0;
        int TipoFrete = -1;  // index of the freight choice; -1 leaves it
        int NoCopias = 0;
    };
    virtual void PImprimePedidoTabulado(const TPedidoImpressao& Pedido, TPrintFast& Motor, bool Configurar) = 0;
    // The issuing form is billing right now.
    virtual bool FFaturando() const = 0;
    // Shows the window (non-modal); closes it.
    virtual void Show() = 0;
    virtual void Close() = 0;
};

// The open issuing form, created on first call (the window hidden) and the
// same one afterwards; a failure of its creation is raised. Registered by
// the issuing form; with none registered the billing start raises
// "Rotina não implementada!".
struct TAbreFormularioFatura : FuncaoRegistrada<IFormularioFatura&()> {};

// Closes the issuing form when one is open; nothing when none is. The
// entry form's activation asks it first. Registered by the issuing form.
struct TFechaFormularioFatura : FuncaoRegistrada<void()> {};
