#pragma once

#include <QString>

class TMotorFatura;

// The ICMS ST of the items, the import base, the typed-in tax values and the
// service retentions.
class TImpostosFatura {
public:
    explicit TImpostosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by set-up ---
    // The operation's ST goes into the total without being highlighted.
    bool FSTNaoDestacado();
    // The header CFOP is an import's (not on a sales return).
    bool FOperacaoImportacao();
    void PCalculaRetencoesServico(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    void PAdicionaMensagemST();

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

inline bool TImpostosFatura::FSTNaoDestacado()
{
    const QString l = m_.Entrada().TpOperacao().toUpper();
    const TCdoperc* op = m_.Entrada().CdOperc();
    return (l == QLatin1String("A") || l == QLatin1String("B")) && op &&
           op->GetStnfnaodestaca().toUpper() == QLatin1String("S");
}

inline bool TImpostosFatura::FOperacaoImportacao()
{
    const TCamposEntrada c = m_.Entrada().Campos();
    auto importa = [](const QString& Cfop) {
        return Cfop.mid(0, 1) == QLatin1String("3") || Cfop.mid(5, 1) == QLatin1String("3");
    };
    const TCdoperc* op = m_.Entrada().CdOperc();
    return (importa(c.CFOPCabec) || importa(c.CFOPCabec2)) && !(op && op->GetDevvenda() == QLatin1String("S"));
}

// Minimal: an order without services withholds nothing.
inline void TImpostosFatura::PCalculaRetencoesServico(const QString&, const QString&, const QString&)
{
    TVendaNF* doc = m_.Documento();
    if (doc && doc->GetTotalItensServico() > 0)
        registroDetalhe::naoImplementada();
}

// Minimal: nothing to add without ST.
inline void TImpostosFatura::PAdicionaMensagemST()
{
    TVendaNF* doc = m_.Documento();
    if (doc && doc->GetTotalICMSST() > 0)
        registroDetalhe::naoImplementada();
}
