// The taxes of each printed form's invoice in the older run: where its
// ICMS, IPI and ST come from (typed on the screen, the form's own lines or
// the sale), the ICMS on the profit margin, and what the total carries.
#include "invoicing/issuing/run/formularios_fatura.h"

#include "access/sessao/sessao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

bool TFormulariosFatura::FDescartaIssRetidoDF() const
{
    const TFiliais* filial = TSessao::get()->RetornaFilial();
    return m_.FUsaNFe() && !m_.FUsaNFSe() && filial && filial->GetEstado().trimmed() == QLatin1String("DF");
}

double TFormulariosFatura::FImpostosCabecalhoNota(TNfsaidc& Nota, const TCabecalhoFormulario& Formulario,
                                                  double TotalNota, bool& TotalDaTela)
{
    TotalDaTela = false;
    const TCdoperc* op = m_.CdOperc();
    const QString tpOperacao = op ? op->GetTpoperacao().trimmed() : QString();
    const QString ajuste = op ? op->GetNfeajuste().trimmed() : QString();
    const bool complementoCD = tpOperacao == QLatin1String("C") || tpOperacao == QLatin1String("D");
    const bool stManual = op && op->GetSubstribmanual() == QLatin1String("S");
    const bool stNaoDestacado = op && op->GetStdadosadicnaodestacar() == QLatin1String("S");
    const bool digitados = m_.Preparacao().FNotaComplemento()
                           || (m_.FUsaNFe() && ajuste == QLatin1String("3") && tpOperacao == QLatin1String("A"));
    const bool complementoIcms = !digitados && m_.FUsaNFe() && ajuste == QLatin1String("1") && complementoCD;

    // What the total carries on entry: the row's IPI and ST.
    const double ipiNoTotal = Nota.GetTotalipi();
    const double stNoTotal = Nota.GetTotalicmssubstrib();

    // The ST of the items typed on the order: the form's lines over
    // several forms, the order's items on a single one.
    double baseSTManual = Nota.GetBasesubstrib();
    double valorSTManual = stNoTotal;
    if (stManual && !Formulario.Linhas) {
        baseSTManual = valorSTManual = 0;
        for (const TPedidoi& item : m_.Entrada().PedidoI()) {
            baseSTManual += item.GetVlrbaseicmsst();
            valorSTManual += item.GetVlricmsst();
        }
    }

    double ipi = ipiNoTotal;
    double st = stNoTotal;
    if (digitados) {
        Nota.SetTotalicm(m_.Numero(QStringLiteral("ValorIcm")));
        Nota.SetBaseicm(m_.Numero(QStringLiteral("BaseIcm")));
        Nota.SetTotalICMSReducao(0);
        const double valorIpi = m_.Numero(QStringLiteral("ValorIpi"));
        ipi = valorIpi;
        Nota.SetTotalipi(valorIpi);
        if (valorIpi > 0)
            Nota.SetBaseipi(m_.Numero(QStringLiteral("BaseIpi")));
        if (stManual) {
            Nota.SetBasesubstrib(baseSTManual);
            Nota.SetTotalicmssubstrib(valorSTManual);
            st = stNaoDestacado ? 0 : valorSTManual;
        } else {
            Nota.SetBasesubstrib(m_.Numero(QStringLiteral("BaseCalcSubsTrib")));
            Nota.SetTotalicmssubstrib(m_.Numero(QStringLiteral("IcmsSubsTrib")));
            st = Nota.GetTotalicmssubstrib();
        }
    } else {
        if (complementoIcms) {
            // The typed ICMS is both the value and the base.
            Nota.SetTotalicm(m_.Numero(QStringLiteral("ValorIcm")));
            Nota.SetBaseicm(Nota.GetTotalicm());
            Nota.SetTotalICMSReducao(0);
        } else {
            Nota.SetTotalicm(FArredonda(2, Nota.GetTotalicm()));
            Nota.SetValorbaseicm(FArredonda(2, Nota.GetValorbaseicm()));
            Nota.SetBaseicm(Nota.GetValorbaseicm());
            Nota.SetTotalBaseICMSReducao(FArredonda(2, Nota.GetTotalBaseICMSReducao()));
            Nota.SetTotalICMSReducao(op && op->GetIcmsbasereduzida() == QLatin1String("S")
                                         ? FArredonda(2, Nota.GetTotalICMSReducao())
                                         : 0);
        }
        if (stManual) {
            Nota.SetBasesubstrib(baseSTManual);
            Nota.SetTotalicmssubstrib(valorSTManual);
        }
        st = stNaoDestacado ? 0 : Nota.GetTotalicmssubstrib();
    }
    Nota.SetTotaliss(FArredonda(2, Nota.GetTotaliss()));
    Nota.SetBaseiss(FArredonda(2, Nota.GetBaseiss()));

    // The typed IPI and ST take the place of the lines' own in the total.
    TotalNota += ipi - ipiNoTotal + st - stNoTotal;

    // The ICMS on the profit margin adds to the invoice and to the screen.
    const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
    if (parafat && parafat->GetUsaricmlucroproduto() == QLatin1String("S")) {
        const double lucro = Formulario.Linhas ? Formulario.Linhas->IcmsMargemLucro
                                               : TImpostosLinhaFatura(m_).FIcmsMargemLucro();
        Nota.SetTotalicmlucro(lucro);
        TotalNota += lucro;
        if (lucro != 0)
            m_.Visao().DefinirTexto(QStringLiteral("ValorNotaFiscal"),
                                    formatoBR::numero(m_.Numero(QStringLiteral("ValorNotaFiscal")) + lucro, 2, false));
    }

    // A complement takes the screen's total (one form: over several, each
    // invoice keeps its own).
    if (complementoCD && Formulario.UnicoFormulario) {
        TotalDaTela = true;
        TotalNota = m_.Numero(QStringLiteral("ValorNotaFiscal"));
    }
    return TotalNota;
}
