#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/series/contser_dao.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/unidades/unidade_bo.h"
#include "model/produto/unidades/unidades.h"
#include "nfe/generator/consultas_geracao_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paramsped.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/cidades.h"
#include "refdata/filiais/filiais.h"
#include "refdata/grades/subgrade_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <QHash>

#include <libxml/tree.h>

namespace itensNFeDetalhe {

using G = TClassGerarXmlNfe;

struct Prod {
    xmlDocPtr d;
    xmlNodePtr no;
    void operator()(const char* Nome, const QString& Valor) const
    {
        G::PAdicionarTag(d, no, QString::fromLatin1(Nome), Valor, true, true);
    }
    // A value omitted at 0.00.
    void semZero(const char* Nome, double Valor) const
    {
        G::PAdicionarTag(d, no, QString::fromLatin1(Nome), G::FFormataNumero(Valor, 2));
    }
};

Prod novo(xmlDocPtr D, xmlNodePtr Pai, const char* Nome)
{
    xmlNodePtr n = G::FCriarElemento(D, QString::fromLatin1(Nome));
    G::PAdicionarNo(Pai, n);
    return {D, n};
}

bool gtinValido(const QString& Codigo)
{
    return !Codigo.isEmpty() && TFuncoes::ValidarCodigoBarras(Codigo) && TFuncoes::ValidarPrefixoGTIN(Codigo);
}

QString valorBR(double Valor)
{
    return formatarMascara(QStringLiteral("###,##0.00"), Valor);
}

// The free descriptions of the invoice's items by product and item: those
// of its order, or of the first order billed by the invoice that has one.
QHash<QString, QString> descricoesLivres(TGeracaoNFe& Ger)
{
    QHash<QString, QString> r;
    const QList<TDescricaoLivrePrdncad> descricoes =
        !Ger.campo("TIPOPEDIDO").isEmpty() || !Ger.campo("CODPEDIDO").isEmpty()
            ? TPrdncadDao(Ger.conexao).RetornaDescricoesPedido(Ger.codEmpresa, Ger.campo("TIPOPEDIDO"),
                                                               Ger.campo("CODPEDIDO"))
            : TConsultasGeracaoNFe(Ger.conexao).DescricoesLivresPedidosNota(Ger.codEmpresa, Ger.serie, Ger.numNF);
    for (const TDescricaoLivrePrdncad& d : descricoes) {
        const QString chave = d.CodProd + QLatin1Char('|') + d.IdItem;
        if (!r.contains(chave))
            r.insert(chave, d.DescLivre);
    }
    return r;
}

// The serial numbers reserved or moved for the order item, joined by " / ".
// The grade's description of the item and its complete forms.
struct TextoGrade {
    QString descricao, completa, subCompleta;
};

TextoGrade textoGrade(TGeracaoNFe& Ger, const QString& TipoGrade, const QString& CodGrade)
{
    TextoGrade t;
    grades::TGradeDaoImpl gradesDao(Ger.conexao);
    t.completa = gradesDao.RetornaDescricaoCompleta(CodGrade);
    if (TipoGrade == QLatin1String("3")) {
        grades::TSubgradeDaoImpl subgrades(Ger.conexao);
        const auto sub = [&](const QString& Codigo, const QString& Tipo, const char* Coluna) {
            return subgrades.RetornaColuna(Codigo, Tipo, QLatin1String(Coluna));
        };
        const QString um = CodGrade.left(2), dois = CodGrade.mid(2, 2);
        t.descricao = sub(um, QStringLiteral("1"), "DESCSUBGRADE") + QStringLiteral(" - ")
                      + sub(dois, QStringLiteral("2"), "DESCSUBGRADE");
        t.subCompleta = (sub(um, QStringLiteral("1"), "DESCSUBGRADECOMPLETA") + QLatin1Char(' ')
                         + sub(dois, QStringLiteral("2"), "DESCSUBGRADECOMPLETA"))
                            .trimmed();
    } else {
        t.descricao = gradesDao.RetornaDescricaoGrade(CodGrade);
    }
    return t;
}

// The FCP of the order item a Simples Nacional issuer returns to its supplier.
QString textoFcpDevolucaoSimples(TGeracaoNFe& Ger, const TItemNFe& Item)
{
    double base = 0, aliquota = 0, valor = 0;
    if (!TPedidoiDaoImpl(Ger.conexao)
             .RetornaFcpItem(Ger.codEmpresa, Ger.campo("TIPOPEDIDO"), Ger.campo("CODPEDIDO"), Item.texto("CODPROD"),
                             Item.texto("ID_ITEM"), base, aliquota, valor))
        return {};
    if (!(valor > 0.001))
        return {};
    return QStringLiteral(" B.C.FECP: R$") + valorBR(base) + QStringLiteral("; Alq.FECP: ") + valorBR(aliquota)
           + QStringLiteral("; Vlr.FECP: R$") + valorBR(valor);
}

// xProd within 120 characters; what is cut off starts the additional text.
void cortarDescricao(QString Texto, QString& XProd, QString& Resto)
{
    if (Texto.size() > 121 && Texto[120] == QLatin1Char(' ') && !Texto.mid(121, 100).trimmed().isEmpty())
        Texto[120] = QLatin1Char('_');
    if (Texto.size() <= 120) {
        XProd = Texto;
        Resto.clear();
        return;
    }
    int corte = Texto.left(120).lastIndexOf(QLatin1Char(' '));
    if (corte < 0)
        corte = 120;
    XProd = Texto.left(corte).trimmed();
    Resto = Texto.mid(corte).trimmed();
}

}  // namespace itensNFeDetalhe

void TGeradorNFe::PAbrirItens(TSQLQuery& Itens)
{
    TConsultasGeracaoNFe(g_.conexao)
        .AbreItens(Itens, g_.codEmpresa, g_.numNF, g_.serie, g_.paranfe->GetOrdenaritenspor().trimmed());
}

int TGeradorNFe::FTipoReferenciaProduto()
{
    const TParanfe& p = *g_.paranfeLogada;
    if (p.GetUsarreffabricante().trimmed() == QLatin1String("S"))
        return 1;
    if (p.GetUsarrefgrade().trimmed() == QLatin1String("S"))
        return 2;
    return p.GetUsarrefunidade() == 1 ? 3 : 0;
}

QString TClassGerarXmlNfe::FCodigoBarraUnidade(TSQLConnection* Conexao, const QString& CodProd, const QString& Unidade)
{
    try {
        return TProdunidDao(Conexao).RetornaCodigoBarraUnidade(CodProd, Unidade);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao consultar o código de barra do produto.\r") + MensagemDe(e));
    }
}

bool TGeradorNFe::FTruncarValorItem()
{
    const QString cupom = TConsultasGeracaoNFe(g_.conexao).TruncamentoCuponsNota(g_.codEmpresa, g_.serie, g_.numNF);
    if (!cupom.isEmpty())
        return cupom == QLatin1String("T");
    return TPedidocDaoImpl(g_.conexao).RetornaTruncaValor(g_.codEmpresa, g_.campo("TIPOPEDIDO"), g_.campo("CODPEDIDO"))
           == QLatin1String("1");
}

void TGeradorNFe::PGravarDetalhamentoProduto(TSQLQuery& Itens, const QString& CidadeFilial, QString& Erro)
{
    using namespace itensNFeDetalhe;
    Erro.clear();
    g_.totalProdutos = g_.totalDescontos = g_.totalServicos = 0;
    g_.pisProdutos = g_.cofinsProdutos = g_.pisServicos = g_.cofinsServicos = 0;
    g_.totalDesonerado = 0;
    g_.totalII = 0;
    g_.icmsOperacaoTributadosAntes = 0;
    g_.cidadeServicoAnterior.clear();
    try {
        xmlDocPtr d = g_.documento;
        TParametrosBO* parametros = g_.parametros.get();
        const TCdoperc& op = *g_.operacao;
        const TParanfe& paranfe = *g_.paranfe;
        const auto paratlm = parametros->RetornaParatlm();
        const auto paranf = parametros->RetornaParanf();
        const int concatenarGrade = paratlm ? paratlm->GetConcatenar_Produto_Grade() : 0;
        double percPis = 0, percCofins = 0;
        Erro = FPercentuaisPisCofins(g_.codEmpresa, g_.tpNF, percPis, percCofins);
        if (!Erro.isEmpty())
            return;
        const auto paramsped = parametros->BuscaParamsped(g_.codEmpresa);
        const QString detalheGrade = paramsped ? paramsped->GetSpeddetalhamentodegrade().trimmed() : QString();
        const bool consideraGrade =
            detalheGrade.isEmpty() || detalheGrade == QLatin1String("S") || concatenarGrade > 0;
        const bool tresDescricoes = paranf && paranf->GetProduto3descricoes().trimmed() == QLatin1String("S");
        const bool impReferencia = paranfe.GetImpreferencia().trimmed() == QLatin1String("S");
        const QString logada = g_.filialLogada->GetCodempresa();
        const bool layout4 = g_.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00");
        const bool semGtin =
            layout4 && parametros->RetornaParaDivEmp(logada, QStringLiteral("ENVIARSEMGTIN"))->GetCampoInteger() == 1;
        const bool usaExTipi = parametros->RetornaParaDivEmp(logada, QStringLiteral("USAEXTIPI"))->GetCampoInteger() == 1;
        g_.crt = FRetornaCRT();
        const QString& crt = g_.crt;
        const bool issRetido = g_.cabecalho.FieldByName(QStringLiteral("VALORISSRETIDO")).AsFloat() > 0;
        const bool simples = g_.filialLogada->GetRegimetributario().trimmed() == QLatin1String("S")
                             && g_.paranfeLogada->GetCodregtribut().trimmed() != QLatin1String("2");
        const bool complementoValor = op.GetNotacomplementovalor() == 1;
        const bool complementoImportacao =
            op.GetTpoperacao() == QLatin1String("D") && op.GetNotaComplementoImportacao() == 1;
        const QString tipoAjuste = Nfe::FTipoAjusteOperacao(op);
        const bool devolucaoCompra = op.GetDevcmp().trimmed() == QLatin1String("S");
        const bool semIpiDevolucao
            = layout4 && devolucaoCompra && g_.filialLogada->GetUsaripi().trimmed() != QLatin1String("S");
        const bool ipiFrete = op.GetIpiincidefrete().trimmed() == QLatin1String("S");
        const bool naoGeraPisCofins = op.GetNaogerapiscofins() == 1;
        const bool truncar = FTruncarValorItem();
        const int tipoReferencia = FTipoReferenciaProduto();
        const bool refFabricanteAdic = paranfe.GetImreffabricante().trimmed() == QLatin1String("S");
        const bool quantidadeAdicional = paratlm && paratlm->GetUtiliza_Quantidade_Adicional() > 0;

        // Documents without goods carry one det built from the header.
        const bool semItens = Itens.IsEmpty();
        int forma = 0;
        if (semItens && (g_.apuracaoICMSST == 1 || g_.apuracaoICMSST == 2) && !g_.restituicaoICMSST)
            forma = 1;
        else if (semItens && g_.restituicaoICMSST)
            forma = 2;
        else if (g_.notaCreditoICMS
                 && !TNfSaidcCreditoICMSDao(g_.conexao).RetornaNumeroNota(g_.codEmpresa, g_.numNF, g_.serie).isEmpty())
            forma = 3;
        else if (semItens || tipoAjuste.toInt() > 0 || g_.anulacaoFrete)
            forma = 4;
        if (forma > 0) {
            PGravarDetalheAjuste(Itens, forma, Erro);
            return;
        }

        PLerOpcoesItens();
        FCarregaInfoImportacao();
        const bool veiculos = (op.GetTpoperacao() == QLatin1String("2") || op.GetTpoperacao() == QLatin1String("3"))
                              && parametros->RetornaParaDiv(QStringLiteral("EMITENFVEICULO"))->GetCampoInteger() == 1;
        const QString gruposVeiculo =
            veiculos ? parametros->RetornaParaDiv(QStringLiteral("EMITENFVEICULOGRUPO"))->GetCampoString() : QString();
        const QHash<QString, QString> livres = descricoesLivres(g_);
        g_.quantidadeItens = 0;
        for (Itens.First(); !Itens.Eof(); Itens.Next())
            ++g_.quantidadeItens;
        Itens.First();

        double descontosBrutos = 0, descontosEscritos = 0;
        int nItem = 0;
        for (; !Itens.Eof(); Itens.Next()) {
            const TItemNFe item{Itens};
            ++nItem;
            const bool servico = item.texto("TIPOPROD") == QLatin1String("S");
            const QString codProd = item.texto("CODPROD");
            xmlNodePtr det = Nfe::FCriarElemento(d, QStringLiteral("det"));
            Nfe::PAdicionarAtributo(d, det, QStringLiteral("nItem"), QString::number(nItem));
            Prod prod = novo(d, det, "prod");

            // PIS and COFINS of the item.
            const bool mpDoBem = item.valor("INCIDEMPDOBEM") == 1;
            const double aliqPis = mpDoBem ? 0 : item.valor("ALIQPIS");
            const double aliqCofins = mpDoBem ? 0 : item.valor("ALIQCOFINS");
            const QString cstPis = mpDoBem ? QStringLiteral("09") : item.texto("CSTPIS");
            const QString cstCofins = mpDoBem ? QStringLiteral("09") : item.texto("CSTCOFINS");

            // Description.
            const QString codGradeItem = item.texto("CODGRADE");
            QString descricao = livres.value(codProd + QLatin1Char('|') + item.texto("ID_ITEM"))
                                    .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                                    .trimmed();
            if (descricao.isEmpty() && tresDescricoes)
                descricao = item.texto("DESCRICAO") + QLatin1Char(' ') + item.texto("DESCRICAO2") + QLatin1Char(' ')
                            + item.texto("DESCRICAO3");
            const bool livre = livres.contains(codProd + QLatin1Char('|') + item.texto("ID_ITEM"));
            if (descricao.trimmed().isEmpty())
                descricao = item.texto("DESCRICAO");
            if (!livre && item.texto("CONTROLESERIE") == QLatin1String("S")) {
                using G = TClassGerarXmlNfe;
                QString series = G::FNumerosSerieItem(g_.conexao, g_.codEmpresa, g_.campo("TIPOPEDIDO"),
                                                      g_.campo("CODPEDIDO"), codProd, item.texto("ID_ITEM"));
                if (series.isEmpty() && !g_.campo("CODPEDIDOIMPORTADO").isEmpty()) {
                    const QString empresa = g_.campo("CODEMPRESAIMPORTADO");
                    series = G::FNumerosSerieItem(g_.conexao, empresa, g_.campo("TIPOPEDIDOIMPORTADO"),
                                                  g_.campo("CODPEDIDOIMPORTADO"), codProd, item.texto("ID_ITEM"));
                    if (series.isEmpty())
                        series = G::FNumerosSerieItem(g_.conexao, empresa, g_.campo("TIPOPEDIDOIMPORTADO"),
                                                      g_.campo("CODPEDIDOIMPORTADO"), codProd,
                                                      FIdItemImportado(empresa, item.texto("ID_ITEM")));
                }
                if (!series.isEmpty())
                    descricao += QStringLiteral(" No.Serie(s) - ") + series;
            }
            const QString tipoGrade = item.texto("GRADEPRODUTO");
            if (consideraGrade && !tipoGrade.isEmpty() && tipoGrade != QLatin1String("0")
                && codGradeItem != QLatin1String("0000") && !codGradeItem.isEmpty()) {
                const TextoGrade grade = textoGrade(g_, tipoGrade, codGradeItem);
                descricao = (descricao + (concatenarGrade > 0 ? QStringLiteral(" - ") : QStringLiteral(" "))
                             + grade.descricao)
                                .trimmed();
                if (concatenarGrade < 1 && paranfe.GetImpdescprodgradecompl().trimmed() == QLatin1String("S")) {
                    if (!grade.completa.isEmpty())
                        descricao = grade.completa;
                    if (!grade.subCompleta.isEmpty())
                        descricao = grade.subCompleta;
                }
            }
            descricao = Nfe::FRemoveAcentos(descricao);
            descricao.replace(QLatin1Char('\r'), QLatin1Char(' '));
            descricao.remove(QLatin1Char('\n'));
            QString xProd, adicional;
            cortarDescricao(descricao.trimmed(), xProd, adicional);

            // Code.
            const QString codGrade = item.texto("CODGRADE");
            QString cProd = concatenarGrade > 0 && !codProd.isEmpty() && !codGrade.isEmpty() ? codProd + codGrade
                                                                                            : codProd;
            if (impReferencia && concatenarGrade == 0 && !item.texto("REFERENCIA").isEmpty())
                cProd = item.texto("REFERENCIA").left(20);

            // GTIN.
            const QString unidadeItem = item.texto("UNIDADESAIDA"), unidadeProduto = item.texto("UNIDADEPRODUTO");
            const bool unidadesDiferem = unidadeItem != unidadeProduto;
            QString referencia, candidatoUnidade;
            if (!servico) {
                switch (tipoReferencia) {
                case 1:
                    referencia = item.texto("REFFABRICANTE");
                    break;
                case 2:
                    referencia = grades::TProdgradeDaoImpl(g_.conexao).RetornaCodigoBarra(codProd, codGrade);
                    break;
                case 3:
                    referencia = Nfe::FCodigoBarraUnidade(g_.conexao, codProd, unidadeItem);
                    if (referencia.isEmpty())
                        referencia = item.texto("REFERENCIA");
                    break;
                default:
                    referencia = item.texto("REFERENCIA");
                }
                if (unidadesDiferem)
                    candidatoUnidade = Nfe::FCodigoBarraUnidade(g_.conexao, codProd, unidadeItem);
                if (candidatoUnidade.isEmpty())
                    candidatoUnidade = referencia;
            }
            const QString gtin = unidadesDiferem ? candidatoUnidade : referencia;
            const bool enviaGtin = item.valor("ENVIARGTIN") == 1;
            const QString semCodigo = semGtin ? QStringLiteral("SEM GTIN") : QString();
            const bool gtinOk = gtinValido(gtin);
            prod("cProd", cProd);
            prod("cEAN", gtinOk && enviaGtin ? gtin : semCodigo);
            prod("xProd", xProd);

            // NCM.
            QString ncm;
            const auto ncmComplemento = [&] {
                return complementoValor || complementoImportacao ? item.texto("CODIGONCM") : QStringLiteral("00");
            };
            if (!servico) {
                if ((!g_.numNFOrigCompl.isEmpty() && g_.finNFe != QLatin1String("4"))
                    || tipoAjuste == QLatin1String("1") || tipoAjuste == QLatin1String("2"))
                    ncm = ncmComplemento();
                else
                    ncm = item.texto("CODIGONCM");
            } else {
                ncm = ncmComplemento();
            }
            prod("NCM", ncm);
            const QString cstItem = item.texto("CODTRIBUT").mid(1, 2), csosnItem = item.texto("CODCSOSN").mid(1, 3);
            if (!item.texto("CODCEST").isEmpty()
                && consultasTributarias::FCSTComSubstituicao(csosnItem, cstItem, crt == QLatin1String("1"))) {
                prod("CEST", item.texto("CODCEST"));
                if (layout4) {
                    const QString escala = item.valor("ESCALARELEVANTE") == 1 ? QStringLiteral("S") : QStringLiteral("N");
                    prod("indEscala", escala);
                    if (escala == QLatin1String("N"))
                        prod("CNPJFab", Nfe::FSomenteNumeros(item.texto("CGCFABRICANTE")));
                }
            }
            prod("cBenef", item.texto("CODIGOBENEFICIO"));
            if (usaExTipi && !item.texto("CODIGOEXTIPI").isEmpty())
                prod("EXTIPI", FStrZero(item.texto("CODIGOEXTIPI"), 2));
            prod("CFOP", item.texto("CFOP"));
            prod("uCom", unidadeItem);
            double q = FArredondaFormato(4, item.valor("QTDE"));
            double p = FArredondaFormato(10, item.valor("PRECOUNIT"));
            prod("qCom", complementoValor ? QStringLiteral("0.0000") : Nfe::FFormataNumero(q, 4));
            prod("vUnCom", Nfe::FFormataNumero(p, 10));
            const double vProd = truncar ? Nfe::FTruncaDecimais(q * p, 2) : FArredonda(2, q * p);
            prod("vProd", Nfe::FFormataNumero(vProd, 2));
            const double bruto = q * p;
            if (item.texto("CODPRODANP") == QLatin1String("210203001")) {
                const double peso = item.valor("PESOPRODUTO");
                q = q * peso;
                p = peso == 0 ? 0 : p / peso;
            }
            prod("cEANTrib", gtinOk && gtinValido(referencia) && enviaGtin ? referencia : semCodigo);
            QString unidadeTributavel = unidadeProduto;
            FUnidadeTributavelAnp(item.texto("CODPRODANP"), unidadeTributavel);
            prod("uTrib", unidadeTributavel.trimmed());
            double qTrib = q, vUnTrib = p;
            if (unidadesDiferem)
                if (const auto unidade = TUnidadeBO::getInstancia()->RetornaUnidade(unidadeItem);
                    unidade && unidade->GetFatorconversao() != 0) {
                    qTrib = unidade->GetFatorconversao() * q;
                    vUnTrib = p / unidade->GetFatorconversao();
                }
            prod("qTrib", Nfe::FFormataNumero(qTrib, 4));
            prod("vUnTrib", Nfe::FFormataNumero(complementoImportacao ? 0.0 : vUnTrib, 10));
            prod.semZero("vFrete", item.valor("VLRRATEIOFRETE"));
            prod.semZero("vSeg", item.valor("VLRRATEIOSEGURO"));
            const double descontoBruto = item.valor("TOTDESCITEM");
            double desconto = FArredonda(2, descontoBruto);
            descontosBrutos += descontoBruto;
            descontosEscritos += desconto;
            if (nItem == g_.quantidadeItens && std::abs(FArredonda(2, descontosBrutos) - descontosEscritos) > 0.001) {
                desconto = FArredonda(2, desconto + FArredonda(2, descontosBrutos) - descontosEscritos);
                if (desconto < 0)
                    desconto = 0;
            }
            prod.semZero("vDesc", desconto);
            g_.totalDescontos += desconto;
            if (!servico)
                prod.semZero("vOutro", item.valor("VLRRATEIOODESPESAS"));
            prod("indTot", servico ? QStringLiteral("0") : QStringLiteral("1"));
            if (g_.dadosImportacao.existe)
                PGerarGrupoDI(prod.no, complementoImportacao, codProd);
            if (g_.exportacao)
                PGerarTagDetExport(prod.no, codProd);
            prod("xPed", g_.campo("PEDIDOCOMPRA"));
            prod("nItemPed", item.texto("LINHAPEDIDOCOMPRA"));
            prod("nFCI", item.texto("CODIGOFCI"));
            const bool semPedido = g_.campo("TIPOPEDIDO").isEmpty() && g_.campo("CODPEDIDO").isEmpty();
            if (!semPedido || item.valor("TIPOLISTA") > 0)
                PGerarGruposRastreabilidade(item, prod.no);
            QString textoVeiculo;
            if (veiculos && !item.texto("CODGRUPO").isEmpty() && gruposVeiculo.contains(item.texto("CODGRUPO")))
                textoVeiculo = PGerarGrupoVeicProd(prod.no, item);

            // Taxes.
            xmlNodePtr imposto = Nfe::FCriarElemento(d, QStringLiteral("imposto"));
            Nfe::PAdicionarNo(det, imposto);
            if (g_.totalAproxTributos > 0)
                Nfe::PAdicionarTag(d, imposto, QStringLiteral("vTotTrib"),
                                   Nfe::FFormataNumero(g_.totalAproxTributos, 2));
            PGerarGrupoComb(item, prod.no);
            const double v = vProd - descontoBruto;
            if (!servico && item.texto("CODTRIBUT").isEmpty() && !simples) {
                Erro = QStringLiteral("Falta informação do Código da Tributação na nota fiscal %1 produto %2.")
                           .arg(g_.numNF, codProd);
                Nfe::PAdicionarNo(g_.infNFe, det);
                return;
            }
            if (!servico && item.texto("CODCSOSN").isEmpty() && simples) {
                Erro = QStringLiteral("Falta informação do CSOSN na nota fiscal %1 produto %2.").arg(g_.numNF, codProd);
                Nfe::PAdicionarNo(g_.infNFe, det);
                return;
            }
            const bool comICMS = !servico && !(item.valor("ALIQISS") > 0);
            if (comICMS) {
                g_.totalProdutos += FArredondaFormato(2, vProd);
                PGerarGrupoICMS(imposto, item, crt, nItem == g_.quantidadeItens);
                if (!(semIpiDevolucao && item.valor("VALORIPI") > 0.001))
                    PGerarGrupoIPI(imposto, item, ipiFrete ? v + item.valor("VLRRATEIOFRETE") : v);
            } else {
                g_.totalServicos += vProd + descontoBruto;
                const double baseIss = crt == QLatin1String("1") && !(item.valor("ALIQISS") > 0) ? 0.0 : v;
                QString cidade;
                if (const TCidades* c = g_.cidade(item.texto("CODCIDADESERVPREST")))
                    cidade = Nfe::FCidadeMunicipio(c);
                if (cidade.isEmpty())
                    cidade = FCidadeServicoPedido();
                if (cidade.isEmpty())
                    cidade = g_.cidadeServicoAnterior.isEmpty() ? CidadeFilial : g_.cidadeServicoAnterior;
                g_.cidadeServicoAnterior = cidade;
                PGerarGrupoISSQN(imposto, item, cidade, baseIss, issRetido);
            }
            if (g_.dadosImportacao.existe && !complementoImportacao)
                PGerarGrupoII(imposto, codProd);
            const double vPis = Nfe::FGerarGrupoPIS(d, imposto, naoGeraPisCofins ? 0.0 : item.valor("VLRPIS"), aliqPis,
                                                    item.valor("BASEPIS"), cstPis);
            const double vCofins = Nfe::FGerarGrupoCOFINS(d, imposto, naoGeraPisCofins ? 0.0 : item.valor("VLRCOFINS"),
                                                          aliqCofins, item.valor("BASECOFINS"), cstCofins);
            (comICMS ? g_.pisProdutos : g_.pisServicos) += vPis;
            (comICMS ? g_.cofinsProdutos : g_.cofinsServicos) += vCofins;
            if (g_.inteiro("CONTRIBUINTEICMS") == 0 && g_.campo("TIPOCLIENTE") == QLatin1String("0")
                && (crt != QLatin1String("1") || g_.opcoesItens.ufsDifalSimples.contains(g_.ufFilialLogada)
                    || op.GetTpoperacao() == QLatin1String("9") || Nfe::FDevolucaoVenda(op)))
                PGerarGrupoICMSUFDest(imposto, item);
            // Interstate sales to consumers from Minas Gerais of goods taxed before.
            const QString ufDestino = g_.ufDestinatario.isEmpty() ? g_.campo("ESTADO") : g_.ufDestinatario;
            if (g_.finNFe == QLatin1String("1") && g_.inteiro("CONTRIBUINTEICMS") == 0
                && g_.campo("TIPOCLIENTE") == QLatin1String("0") && g_.ufFilialLogada == QLatin1String("MG")
                && ufDestino != QLatin1String("MG") && cstItem == QLatin1String("60"))
                g_.icmsOperacaoTributadosAntes
                    += TImpostoBO::getInstancia(g_.conexao, g_.codEmpresa)
                           ->SimularICMSProduto(codProd, ufDestino, ufDestino, bruto, vProd, g_.campo("CODOPER"),
                                                g_.campo("CODSEGMENTO"));

            if (semIpiDevolucao && item.valor("VALORIPI") > 0.001) {
                Prod devol = novo(d, det, "impostoDevol");
                devol("pDevol", Nfe::FFormataNumero(item.valor("QTDEPERCDEVOLVIDA"), 2));
                Prod ipi = novo(d, devol.no, "IPI");
                ipi("vIPIDevol", Nfe::FFormataNumero(item.valor("VALORIPI"), 2));
            }

            // Additional text of the item.
            QString texto = adicional + textoVeiculo;
            const QString lista = item.texto("TIPOLISTA");
            if (lista == QLatin1String("1"))
                texto += QStringLiteral(" Lista: Positiva");
            else if (lista == QLatin1String("2"))
                texto += QStringLiteral(" Lista: Negativa");
            else if (lista == QLatin1String("3"))
                texto += QStringLiteral(" Lista: Neutra");
            if (semPedido)
                texto += FTextoLotesItem(codProd);
            if (refFabricanteAdic && !item.texto("REFFABRICANTE").isEmpty() && concatenarGrade == 0)
                texto += QStringLiteral("\\\\R.Fab.:") + item.texto("REFFABRICANTE");
            if (layout4) {
                if (item.valor("VLRICMS") > 0 && item.valor("ALIQFCP") > 0 && item.valor("VALORFCP") > 0)
                    texto += QStringLiteral(" B.C.FECP: R$") + valorBR(item.valor("VLRBASEICMS"))
                             + QStringLiteral("; Alq.FECP: ") + valorBR(item.valor("ALIQFCP"))
                             + QStringLiteral("; Vlr.FECP: R$") + valorBR(item.valor("VALORFCP"));
                if (item.valor("VLRICMSST") > 0 && item.valor("ALIQFCPST") > 0)
                    texto += QStringLiteral(" B.C.FECP-ST: R$") + valorBR(item.valor("BASEFCPST"))
                             + QStringLiteral("; Alq.FECP-ST: ") + valorBR(item.valor("ALIQFCPST"))
                             + QStringLiteral("; Vlr.FECP-ST: R$") + valorBR(item.valor("VALORFCPST"));
                else if (devolucaoCompra && crt == QLatin1String("1"))
                    texto += textoFcpDevolucaoSimples(g_, item);
            }
            if (item.valor("PERCDIFERIM") > 0.0001) {
                if (!texto.isEmpty())
                    texto += QStringLiteral("; ");
                texto += QStringLiteral("Perc. Diferim. ") + formatarMascara(QStringLiteral("##0.0000"), item.valor("PERCDIFERIM"))
                         + QStringLiteral("% Vlr. Diferido R$") + valorBR(item.valor("VALORICMSDIFERIM"));
            }
            texto = texto.trimmed();
            if (quantidadeAdicional && item.valor("SOLICITA_QUANTIDADE_ADICIONAL") == 1
                && item.valor("QUANTIDADE_ADICIONAL") > 0)
                texto += QStringLiteral("Qtde/Adic: ") + Nfe::FFormataNumero(item.valor("QUANTIDADE_ADICIONAL"), 2);
            if (!texto.trimmed().isEmpty()) {
                texto = texto.left(500).trimmed();
                if (texto != QLatin1String("/"))
                    Nfe::PAdicionarTag(d, det, QStringLiteral("infAdProd"), texto, true, true);
            }
            Nfe::PAdicionarNo(g_.infNFe, det);
        }
    } catch (const std::exception& e) {
        Erro = QStringLiteral("Erro ao gerar xml em Gravar Detalhamento Produto. Motivo: %1.").arg(MensagemDe(e));
    }
}

QString TGeradorNFe::FPercentuaisPisCofins(const QString& CodEmpresa, const QString& TpNF, double& PercPis,
                                           double& PercCofins)
{
    try {
        const auto sped = g_.parametros->BuscaParamsped(CodEmpresa);
        const bool saida = TpNF == QLatin1String("1");
        PercPis = !sped ? 0 : saida ? sped->GetPercpis() : sped->GetPercpisent();
        PercCofins = !sped ? 0 : saida ? sped->GetPerccofins() : sped->GetPerccofinsent();
        return {};
    } catch (const std::exception& e) {
        return QStringLiteral("Erro ao obter percentual PIS/Cofins. Motivo: ") + MensagemDe(e);
    }
}

QString TGeradorNFe::FIdItemImportado(const QString& CodEmpresa, const QString& IdItem)
{
    return TPedidoiDaoImpl(g_.conexao)
        .RetornaIdItemSequencia(CodEmpresa, g_.campo("TIPOPEDIDOIMPORTADO"), g_.campo("CODPEDIDOIMPORTADO"), IdItem);
}

QString TClassGerarXmlNfe::FNumerosSerieItem(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Tipo,
                                             const QString& Pedido, const QString& CodProd, const QString& IdItem)
{
    if (CodEmpresa.isEmpty() || Tipo.isEmpty() || Pedido.isEmpty() || IdItem.isEmpty())
        return {};
    try {
        return TContserDaoImpl(Conexao).RetornaNumerosSerieItem(CodEmpresa, CodProd, Tipo + Pedido + IdItem)
            .join(QStringLiteral(" / "));
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8("Houve um erro ao consultar as séries.\r") + MensagemDe(e));
    }
}

QString TClassGerarXmlNfe::FCidadeMunicipio(const TCidades* Cidade)
{
    return Cidade ? Cidade->GetCodmunicipio().trimmed() : QString();
}

QString TGeradorNFe::FCidadeServicoPedido()
{
    return TConsultasGeracaoNFe(g_.conexao)
        .MunicipioServicoPedido(g_.codEmpresa, g_.campo("TIPOPEDIDO"), g_.campo("CODPEDIDO"));
}

void TGeradorNFe::PGerarTagDetExport(xmlNodePtr Prod, const QString& CodProd)
{
    for (const TExportacaoItemComplnfei& linha :
         TComplnfeiDao(g_.conexao).RetornaExportacaoItens(g_.codEmpresa, g_.numNF, g_.serie, CodProd)) {
        const QString draw = linha.NrDrawback, re = linha.NrRegExport, chave = linha.ChaveNfeOrigem;
        if (draw.isEmpty() && re.isEmpty() && chave.isEmpty())
            continue;
        itensNFeDetalhe::Prod det = itensNFeDetalhe::novo(g_.documento, Prod, "detExport");
        if (!draw.isEmpty()) {
            det("nDraw", draw);
        } else if (!re.isEmpty() && !chave.isEmpty()) {
            itensNFeDetalhe::Prod ind = itensNFeDetalhe::novo(g_.documento, det.no, "exportInd");
            ind("nRE", re);
            ind("chNFe", chave);
            ind("qExport", Nfe::FFormataNumero(linha.QuantExport, 4));
        }
    }
}
