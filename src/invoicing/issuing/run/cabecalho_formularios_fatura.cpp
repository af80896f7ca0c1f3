// The header row of each invoice of the older run, where its columns follow
// the printed form's own rules rather than the electronic invoice's: the
// freight columns, the weights, a blank exit time, the fiscal-book CFOPs,
// the import tax, the imported DAV, the retained ISS and the total.
#include "invoicing/issuing/run/formularios_fatura.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/texto/arredondamento.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"

namespace {

bool horaVaziaCabecalhoFormulario(const QString& Texto)
{
    QString s = Texto;
    s.remove(QLatin1Char('/')).remove(QLatin1Char(':'));
    return s.trimmed().isEmpty();
}

}  // namespace

double TFormulariosFatura::FAliquotaISSRetido(const QString& Aliquotas)
{
    QString texto = Aliquotas.trimmed();
    if (texto.endsWith(QLatin1Char('%')))
        texto.chop(1);
    return formatoBR::lerNumero(texto.trimmed()).value_or(0);
}

void TFormulariosFatura::PCompletaCabecalhoNota(TNfsaidc& Nota, const TCabecalhoFormulario& Formulario)
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = m_.CdOperc();
    const QString tpOperacao = op ? op->GetTpoperacao().trimmed() : QString();

    // Over several forms the row carries its own lines' taxes, and its
    // total is its expenses, products, IPI and ST.
    if (const TImpostosLinhaFatura::TTotaisLinhas* t = Formulario.Linhas) {
        Nota.SetTotalicm(t->SomaVlrIcms);
        Nota.SetBaseicm(t->TotalBaseIcms);
        Nota.SetValorbaseicm(t->TotalBaseIcms);
        Nota.SetTotalBaseICMSReducao(t->TotalBaseReduzida);
        Nota.SetTotalICMSReducao(t->SomaVlrIcmsReducao);
        Nota.SetTotalipi(t->TotalIpi);
        Nota.SetBaseipi(t->TotalBaseIpi);
        Nota.SetBasesubstrib(t->TotalBaseST);
        Nota.SetTotalicmssubstrib(t->TotalValorST);
        Nota.SetTotalnf(TFuncoes::Arredondar(2, Formulario.Despesas + Formulario.Produtos + t->TotalIpi
                                                    + t->TotalValorST));
    }

    // Freight: the choice's code ("9" for an ICMS-ST adjustment) and who
    // carries it (the autonomous carrier's text for a third party or no
    // freight); a complement carries no freight.
    const int indice = v.Indice(QStringLiteral("TipoFrete"));
    const bool ajusteST = tpOperacao == QLatin1String("C") && op && op->GetNfajusteicmsst() == 3;
    if (ajusteST)
        Nota.SetTipofrete(QStringLiteral("9"));
    if (indice >= 0) {
        if (!ajusteST)
            Nota.SetTipofrete(QString::number(indice + 1));
        if (indice == 0 || indice == 1 || indice == 3 || indice == 4)
            Nota.SetFreteporconta(QString::number(indice + 1));
        else
            Nota.SetFreteporconta(v.Texto(QStringLiteral("TipoFreteAutonomo")));
    }
    if (tpOperacao == QLatin1String("C") || tpOperacao == QLatin1String("D")) {
        Nota.SetFrete(0);
        Nota.SetFreteautonomo(0);
    }

    // The import tax typed on the screen, on the first form.
    Nota.SetEncforanf(Formulario.Primeiro ? m_.Numero(QStringLiteral("ImpostoImport")) : 0);

    // Weights: one figure per invoice takes the gross weight for both.
    const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
    if (parafat && parafat->GetPesopornota() == 0)
        Nota.SetPesoliq(Nota.GetPesobruto());

    // A blank exit-time mask stores no time.
    if (horaVaziaCabecalhoFormulario(v.Texto(QStringLiteral("HoraSaida"))))
        Nota.SetHorasaida(QString());

    // The fiscal books take the entry form's header CFOPs (the operation's
    // while the header shows none).
    const TCamposEntrada campos = m_.Entrada().Campos();
    if (!campos.CFOPCabec.trimmed().isEmpty() || !campos.CFOPCabec2.trimmed().isEmpty()) {
        Nota.SetNop(campos.CFOPCabec.trimmed());
        Nota.SetNop2(campos.CFOPCabec2.trimmed());
    }

    // The DAV the order was imported from.
    if (const TPedidoc* pedido = m_.Entrada().PedidoC();
        pedido && m_.Entrada().FVerificaUtilizacaoDAV() && !pedido->GetCodpedidoimportado().trimmed().isEmpty()) {
        Nota.SetCodEmpresaDav(pedido->GetCodEmpresaImportado());
        Nota.SetCodPedidoDav(pedido->GetCodpedidoimportado());
    }

    // Over several forms each invoice keeps the ISS of its own lines (none
    // when the writer kept the invoice free of ISS), retained when the
    // sale's was.
    if (Formulario.Linhas && Nota.GetTotaliss() != 0) {
        const bool retido = Nota.GetValorissretido() != 0;
        Nota.SetTotaliss(Formulario.Linhas->ValorISS);
        Nota.SetBaseiss(Formulario.Linhas->BaseISS);
        Nota.SetAliquotasiss(Formulario.Linhas->AliquotasISS);
        Nota.SetValorissretido(retido ? FArredonda(2, Formulario.Linhas->ValorISS) : 0);
    }

    // Over several forms each invoice keeps the PIS, COFINS and CSLL its own
    // lines withhold; retentions typed for the sale stand instead (the
    // writer gave the invoice its share of them).
    if (Formulario.Linhas && !(m_.Documento() && m_.Documento()->RetencoesImpostosProdutos))
        Nota.SetVlrretpiscofins(FArredonda(2, Formulario.Linhas->TotalRetencaoPisCofins));

    // Retained ISS: only on an invoice of services alone; its rate is read
    // from the rates text.
    if (!Formulario.SomenteServicos || FDescartaIssRetidoDF())
        Nota.SetValorissretido(0);
    Nota.SetAliquotaISSRetido(FAliquotaISSRetido(Nota.GetAliquotasiss()));

    // The ICMS relief of a reduced-base operation is the form's field on one
    // invoice over all the forms, and none otherwise.
    Nota.SetIcmsreduzido(Formulario.NotaUnica && m_.Totais().FICMSBaseReduzida() ? m_.Numero(QStringLiteral("edVlrIcmsRed"))
                                                                                 : 0);

    // An import's IPI on the form's own values.
    double baseIpi = 0, valorIpi = 0;
    const bool ipiImportacao = FIpiImportacaoFormulario(Nota.GetEncforanf() + Formulario.Produtos + Nota.GetFrete()
                                                      + Nota.GetFreteautonomo() + Nota.GetSeguro(),
                                                  baseIpi, valorIpi);
    if (ipiImportacao) {
        // The total carries this IPI in place of the lines' own.
        Nota.SetTotalnf(Nota.GetTotalnf() - Nota.GetTotalipi() + valorIpi);
        Nota.SetBaseipi(baseIpi);
        Nota.SetTotalipi(valorIpi);
    }

    // The INSS retained on this form, on its own total or expenses.
    const TInssFormulario inss = FInssFormulario(Formulario.Despesas, Nota.GetTotalnf());
    Nota.SetValorBaseINSSRetido(inss.Base);
    Nota.SetInssretido(inss.Valor);

    // The taxes the invoice keeps, and the total with them.
    const double totalAntes = Nota.GetTotalnf();
    bool totalDaTela = false;
    const double totalNota = FImpostosCabecalhoNota(Nota, Formulario, totalAntes, totalDaTela);

    // The total leaves out the retained INSS (not from the screen's total),
    // the trade-ins and the retained ISS, and on a service invoice the IRRF
    // and the PIS, COFINS and CSLL it withholds; an NF-e adjustment of type
    // "1" is the typed value, and so is an FCP complement.
    if (op && op->GetNfeajuste().trimmed() == QLatin1String("1"))
        Nota.SetTotalnf(m_.Numero(QStringLiteral("VlrNota")));
    else if (op && op->GetNotaComplementoFCP())
        Nota.SetTotalnf(totalAntes);
    else
        Nota.SetTotalnf(FTotalNotaFormulario(totalDaTela ? totalNota : totalNota - inss.Valor, Formulario.Permutas,
                                             Nota.GetValorissretido() + FRetidoNotaServico(Nota)));

    // An import entry: the form's share of the expenses, or the expenses
    // whole, and the total that follows from them.
    importacaoNota_ = FImportacaoFormulario(Formulario.Produtos);
    if (importacaoNota_.Forma != TImportacaoFormulario::TForma::Nenhuma) {
        PAplicaImportacaoNota(Nota, importacaoNota_);
        const double totalImportacao = FTotalNotaImportacao(Formulario.Despesas, Formulario.Produtos,
                                                            Nota.GetTotalipi(), Nota.GetTotalicmssubstrib(), inss.Valor);
        Nota.SetTotalnf(FTotalImportacaoFormulario(importacaoNota_, totalImportacao, Nota.GetTotalicmssubstrib(),
                                                   Nota.GetTotalipi(), Nota.GetDescontovlr(), Formulario.Produtos));
    }
}

bool TFormulariosFatura::FIpiImportacaoFormulario(double Base, double& BaseIpi, double& ValorIpi)
{
    const double aliquota = m_.Numero(QStringLiteral("IPIImport"));
    if (!FEntradaImportacao() || aliquota <= 0)
        return false;
    const std::shared_ptr<const TParanf> paranf = TParametrosBO::get()->RetornaParanf();
    const int modo = paranf ? paranf->GetCalcbaseicmsimportacao() : 0;
    if (m_.Impostos().FOperacaoImportacao() && (modo == 1 || modo == 3))
        return false;
    BaseIpi = TFuncoes::Arredondar(2, Base);
    ValorIpi = TFuncoes::Arredondar(2, aliquota / 100 * BaseIpi);
    return true;
}

TFormulariosFatura::TInssFormulario TFormulariosFatura::FInssFormulario(double Despesas, double TotalNota)
{
    if (!m_.Marcado(QStringLiteral("CheckImprimir")))
        return {};
    const double base = TFuncoes::Arredondar(2, m_.FSolicitaInssRetido() ? TotalNota : Despesas);
    if (base <= 0)
        return {};
    return {base, TFuncoes::Arredondar(2, FCalculaValorINSS(base, m_.Numero(QStringLiteral("edINSS"))))};
}

double TFormulariosFatura::FTotalNotaFormulario(double TotalNota, double Permutas, double Retido)
{
    return TFuncoes::Arredondar(2, TotalNota - Permutas - Retido);
}

double TFormulariosFatura::FRetidoNotaServico(const TNfsaidc& Nota) const
{
    if (!m_.FUsaNFSe())
        return 0;
    const double federais = Nota.GetVlrretpiscofins();
    return Nota.GetIrrf() + (federais > 0 ? federais : 0);
}

bool TFormulariosFatura::FIntegracaoLigada()
{
    const std::shared_ptr<const TParacad> paracad = TParametrosBO::get()->RetornaParacad();
    return paracad && paracad->GetUsarinteg().trimmed() == QLatin1String("S");
}

void TFormulariosFatura::PIntegraItensNota(const QString& NumNF, const QString& Serie)
{
    if (!FIntegracaoLigada() || !parametros::FIntegraNfSaida(m_.Conexao()))
        return;
    const QList<QPair<QString, QString>> linhas =
        TNfsaidiDao(m_.Conexao()).ProdutosDaNota(TMotorFatura::Filial(), NumNF, Serie);
    for (const auto& [codProd, codGrade] : linhas)
        PGravaMvIntegLinha(m_.Conexao(), QStringLiteral("NFSAIDI"),
                           {{QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
                            {QStringLiteral("NUMNF"), NumNF},
                            {QStringLiteral("SERIE"), Serie},
                            {QStringLiteral("CODPROD"), codProd},
                            {QStringLiteral("CODGRADE"), codGrade}},
                           QStringLiteral("I"), QStringLiteral("NFSaidI"), QStringLiteral(";"));
}

void TFormulariosFatura::PIntegraNota(const QString& NumNF, const QString& Serie)
{
    if (!FIntegracaoLigada())
        return;
    PGravaMvIntegLinha(m_.Conexao(), QStringLiteral("NFSAIDC"),
                       {{QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
                        {QStringLiteral("NUMNF"), NumNF},
                        {QStringLiteral("SERIE"), Serie}},
                       QStringLiteral("I"), QStringLiteral("NFSaidC"), QStringLiteral(";"));
}
