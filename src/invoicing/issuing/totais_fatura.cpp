/*
 * Tells from the invoice's operation and parameters whether tax values come typed in, and stops
 * negative numbers in the form's edits. The tax questions only read the engine behind m_, while
 * the edit check also changes the form. No result is kept, so each call reflects the current
 * operation.
 */
#include "invoicing/issuing/totais_fatura.h"

#include "core/interface/message_util.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

using namespace Qt::StringLiterals;

// --- added by impostos ---

bool TTotaisFatura::FComplementoImpostosInformados() const
{
    const QString letra = m_.Entrada().TpOperacao().trimmed().toUpper();
    if (letra != u"C"_s && letra != u"D"_s)
        return false;
    if (!m_.FUsaNFe)
        return true;
    // With no operation the adjustment is empty, so a "C" or "D" document still answers true; only
    // "1" and "2" turn it off.
    const QString ajuste = m_.CdOperc() ? m_.CdOperc()->GetNfeajuste().trimmed() : QString();
    return ajuste != u"1"_s && ajuste != u"2"_s;
}

bool TTotaisFatura::FDevolucaoImpostosInformados() const
{
    const TCdoperc* op = m_.CdOperc();
    if (!op || op->GetDevcmp() != u"S"_s)
        return false;
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    if (!paranf || paranf->GetInformaimpostosdevolucao() != u"S"_s)
        return false;
    return !FIPINaoDestacado() && !m_.Impostos().FSTNaoDestacado();
}

bool TTotaisFatura::FIPINaoDestacado() const
{
    return m_.CdOperc() && m_.CdOperc()->GetIpinfnaodestaca().toUpper() == u"S"_s;
}

bool TTotaisFatura::FValidaValorNaoNegativo(const QString& Edit, const QString& Nome)
{
    IVisaoFatura& v = m_.Visao();
    // A disabled edit passes even when it holds -5, since the user could not correct it.
    if (!v.Habilitado(Edit) || m_.Numero(Edit) >= 0)
        return true;
    v.Mostrar(Edit, true);
    v.Focar(Edit);
    TMessageUtil::MostrarAlerta(u"O campo %1 não pode ser menor que zero."_s.arg(Nome));
    v.DefinirTexto(Edit, QString());
    return false;
}
