#pragma once

class TMotorFatura;

// The totals of the invoice: discounts, freight, insurance, other charges,
// the ICMS on freight and the reduced-base relief, freight and IPI in the
// total.
class TTotaisFatura {
public:
    explicit TTotaisFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by set-up ---
    // A complement document whose tax values are typed in.
    bool FComplementoImpostosInformados();
    // A purchase return whose IPI and ST are typed in.
    bool FDevolucaoImpostosInformados();
    // The operation adds IPI to the total without highlighting it.
    bool FIPINaoDestacado();
    // The operation relieves the ICMS of a reduced base.
    bool FICMSBaseReduzida();
    void PCalculaValorNotaFiscal();
    bool FAtualizaTotaisNota();
    void PAdicionaMensagemIPI();
    void PAtualizaDescontoICMSDispensado(bool Aplica);
    void PRemoveDescontoICMSDispensado();

private:
    TMotorFatura& m_;
};

// --- added by set-up ---
#include "core/funcoes/registro.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "params/faturamento/cdoperc.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/impostos_fatura.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

inline bool TTotaisFatura::FComplementoImpostosInformados()
{
    const QString l = m_.Entrada().TpOperacao();
    if (l != QLatin1String("C") && l != QLatin1String("D"))
        return false;
    const TCdoperc* op = m_.Entrada().CdOperc();
    return !m_.FUsaNFe || !op || (op->GetNfeajuste() != QLatin1String("1") && op->GetNfeajuste() != QLatin1String("2"));
}

inline bool TTotaisFatura::FDevolucaoImpostosInformados()
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    return op && op->GetDevcmp() == QLatin1String("S") && paranf &&
           paranf->GetInformaimpostosdevolucao() == QLatin1String("S") && !FIPINaoDestacado() &&
           !m_.Impostos().FSTNaoDestacado();
}

inline bool TTotaisFatura::FIPINaoDestacado()
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    return op && op->GetIpinfnaodestaca().toUpper() == QLatin1String("S");
}

inline bool TTotaisFatura::FICMSBaseReduzida()
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    const QString l = m_.Entrada().TpOperacao();
    return op && op->GetIcmsbasereduzida() == QLatin1String("S") &&
           (l == QLatin1String("2") || l == QLatin1String("3") || l == QLatin1String("4"));
}

// Minimal: the total as the document holds it; the totals' own step
// replaces these two.
inline void TTotaisFatura::PCalculaValorNotaFiscal()
{
    FAtualizaTotaisNota();
}

inline bool TTotaisFatura::FAtualizaTotaisNota()
{
    if (TVendaNF* doc = m_.Documento())
        m_.Visao().DefinirTexto(QStringLiteral("VlrNota"), formatoBR::numero(doc->GetTotalNota(), 2));
    return true;
}

// Minimal: nothing to add without IPI.
inline void TTotaisFatura::PAdicionaMensagemIPI()
{
    TVendaNF* doc = m_.Documento();
    if (doc && doc->GetTotalIPI() > 0)
        registroDetalhe::naoImplementada();
}

// Minimal: nothing to undo without the reduced-base relief.
inline void TTotaisFatura::PAtualizaDescontoICMSDispensado(bool)
{
    if (FICMSBaseReduzida())
        registroDetalhe::naoImplementada();
}

inline void TTotaisFatura::PRemoveDescontoICMSDispensado()
{
    if (FICMSBaseReduzida())
        registroDetalhe::naoImplementada();
}
