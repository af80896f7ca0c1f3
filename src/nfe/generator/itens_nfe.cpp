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

void TClassGerarXmlNfe::PAbrirItens(TGeracaoNFe& Ger, TSQLQuery& Itens)
{
    TConsultasGeracaoNFe(Ger.conexao)
        .AbreItens(Itens, Ger.codEmpresa, Ger.numNF, Ger.serie, Ger.paranfe->GetOrdenaritenspor().trimmed());
}

int TClassGerarXmlNfe::FTipoReferenciaProduto(TGeracaoNFe& Ger)
{
    const TParanfe& p = *Ger.paranfeLogada;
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

bool TClassGerarXmlNfe::FTruncarValorItem(TGeracaoNFe& Ger)
{
    const QString cupom = TConsultasGeracaoNFe(Ger.conexao).TruncamentoCuponsNota(Ger.codEmpresa, Ger.serie, Ger.numNF);
    if (!cupom.isEmpty())
        return cupom == QLatin1String("T");
    return TPedidocDaoImpl(Ger.conexao)
               .RetornaTruncaValor(Ger.codEmpresa, Ger.campo("TIPOPEDIDO"), Ger.campo("CODPEDIDO"))
           == QLatin1String("1");
}

void TClassGerarXmlNfe::PGravarDetalhamentoProduto(TGeracaoNFe& Ger, TSQLQuery& Itens, const QString& CidadeFilial,
                                                   QString& Erro)
{
    using namespace itensNFeDetalhe;
    Erro.clear();
    Ger.totalProdutos = Ger.totalDescontos = Ger.totalServicos = 0;
    Ger.pisProdutos = Ger.cofinsProdutos = Ger.pisServicos = Ger.cofinsServicos = 0;
    Ger.totalDesonerado = 0;
    Ger.totalII = 0;
    Ger.icmsOperacaoTributadosAntes = 0;
    Ger.cidadeServicoAnterior.clear();
    try {
        xmlDocPtr d = Ger.documento;
        TParametrosBO* parametros = Ger.parametros.get();
        const TCdoperc& op = *Ger.operacao;
        const TParanfe& paranfe = *Ger.paranfe;
        const auto paratlm = parametros->RetornaParatlm();
        const auto paranf = parametros->RetornaParanf();
        const int concatenarGrade = paratlm ? paratlm->GetConcatenar_Produto_Grade() : 0;
        double percPis = 0, percCofins = 0;
        Erro = FPercentuaisPisCofins(Ger, Ger.codEmpresa, Ger.tpNF, percPis, percCofins);
        if (!Erro.isEmpty())
            return;
        const auto paramsped = parametros->BuscaParamsped(Ger.codEmpresa);
        const QString detalheGrade = paramsped ? paramsped->GetSpeddetalhamentodegrade().trimmed() : QString();
        const bool consideraGrade =
            detalheGrade.isEmpty() || detalheGrade == QLatin1String("S") || concatenarGrade > 0;
        const bool tresDescricoes = paranf && paranf->GetProduto3descricoes().trimmed() == QLatin1String("S");
        const bool impReferencia = paranfe.GetImpreferencia().trimmed() == QLatin1String("S");
        const QString logada = Ger.filialLogada->GetCodempresa();
        const bool layout4 = Ger.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00");
        const bool semGtin =
            layout4 && parametros->RetornaParaDivEmp(logada, QStringLiteral("ENVIARSEMGTIN"))->GetCampoInteger() == 1;
        const bool usaExTipi = parametros->RetornaParaDivEmp(logada, QStringLiteral("USAEXTIPI"))->GetCampoInteger() == 1;
        Ger.crt = FRetornaCRT(Ger);
        const QString& crt = Ger.crt;
        const bool issRetido = Ger.cabecalho.FieldByName(QStringLiteral("VALORISSRETIDO")).AsFloat() > 0;
        const bool simples = Ger.filialLogada->GetRegimetributario().trimmed() == QLatin1String("S")
                             && Ger.paranfeLogada->GetCodregtribut().trimmed() != QLatin1String("2");
        const bool complementoValor = op.GetNotacomplementovalor() == 1;
        const bool complementoImportacao =
            op.GetTpoperacao() == QLatin1String("D") && op.GetNotaComplementoImportacao() == 1;
        const QString tipoAjuste = FTipoAjusteOperacao(op);
        const bool devolucaoCompra = op.GetDevcmp().trimmed() == QLatin1String("S");
        const bool semIpiDevolucao = layout4 && devolucaoCompra
                                     && Ger.filialLogada->GetUsaripi().trimmed() != QLatin1String("S");
        const bool ipiFrete = op.GetIpiincidefrete().trimmed() == QLatin1String("S");
        const bool naoGeraPisCofins = op.GetNaogerapiscofins() == 1;
        const bool truncar = FTruncarValorItem(Ger);
        const int tipoReferencia = FTipoReferenciaProduto(Ger);
        const bool refFabricanteAdic = paranfe.GetImreffabricante().trimmed() == QLatin1String("S");
        const bool quantidadeAdicional = paratlm && paratlm->GetUtiliza_Quantidade_Adicional() > 0;

        // Documents without goods carry one det built from the header.
        const bool semItens = Itens.IsEmpty();
        int forma = 0;
        if (semItens && (Ger.apuracaoICMSST == 1 || Ger.apuracaoICMSST == 2) && !Ger.restituicaoICMSST)
            forma = 1;
        else if (semItens && Ger.restituicaoICMSST)
            forma = 2;
        else if (Ger.notaCreditoICMS
                 && !TNfSaidcCreditoICMSDao(Ger.conexao)
                         .RetornaNumeroNota(Ger.codEmpresa, Ger.numNF, Ger.serie)
                         .isEmpty())
            forma = 3;
        else if (semItens || tipoAjuste.toInt() > 0 || Ger.anulacaoFrete)
            forma = 4;
        if (forma > 0) {
            PGravarDetalheAjuste(Ger, Itens, forma, Erro);
            return;
        }

        PLerOpcoesItens(Ger);
        FCarregaInfoImportacao(Ger);
        const bool veiculos = (op.GetTpoperacao() == QLatin1String("2") || op.GetTpoperacao() == QLatin1String("3"))
                              && parametros->RetornaParaDiv(QStringLiteral("EMITENFVEICULO"))->GetCampoInteger() == 1;
        const QString gruposVeiculo =
            veiculos ? parametros->RetornaParaDiv(QStringLiteral("EMITENFVEICULOGRUPO"))->GetCampoString() : QString();
        const QHash<QString, QString> livres = descricoesLivres(Ger);
        Ger.quantidadeItens = 0;
        for (Itens.First(); !Itens.Eof(); Itens.Next())
            ++Ger.quantidadeItens;
        Itens.First();

        double descontosBrutos = 0, descontosEscritos = 0;
        int nItem = 0;
        for (; !Itens.Eof(); Itens.Next()) {
            const TItemNFe item{Itens};
            ++nItem;
            const bool servico = item.texto("TIPOPROD") == QLatin1String("S");
            const QString codProd = item.texto("CODPROD");
            xmlNodePtr det = FCriarElemento(d, QStringLiteral("det"));
            PAdicionarAtributo(d, det, QStringLiteral("nItem"), QString::number(nItem));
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
                QString series = G::FNumerosSerieItem(Ger.conexao, Ger.codEmpresa, Ger.campo("TIPOPEDIDO"),
                                                      Ger.campo("CODPEDIDO"), codProd, item.texto("ID_ITEM"));
                if (series.isEmpty() && !Ger.campo("CODPEDIDOIMPORTADO").isEmpty()) {
                    const QString empresa = Ger.campo("CODEMPRESAIMPORTADO");
                    series = G::FNumerosSerieItem(Ger.conexao, empresa, Ger.campo("TIPOPEDIDOIMPORTADO"),
                                                  Ger.campo("CODPEDIDOIMPORTADO"), codProd, item.texto("ID_ITEM"));
                    if (series.isEmpty())
                        series = G::FNumerosSerieItem(Ger.conexao, empresa, Ger.campo("TIPOPEDIDOIMPORTADO"),
                                                      Ger.campo("CODPEDIDOIMPORTADO"), codProd,
                                                      FIdItemImportado(Ger, empresa, item.texto("ID_ITEM")));
                }
                if (!series.isEmpty())
                    descricao += QStringLiteral(" No.Serie(s) - ") + series;
            }
            const QString tipoGrade = item.texto("GRADEPRODUTO");
            if (consideraGrade && !tipoGrade.isEmpty() && tipoGrade != QLatin1String("0")
                && codGradeItem != QLatin1String("0000") && !codGradeItem.isEmpty()) {
                const TextoGrade grade = textoGrade(Ger, tipoGrade, codGradeItem);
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
            descricao = FRemoveAcentos(descricao);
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
                    referencia = grades::TProdgradeDaoImpl(Ger.conexao).RetornaCodigoBarra(codProd, codGrade);
                    break;
                case 3:
                    referencia = FCodigoBarraUnidade(Ger.conexao, codProd, unidadeItem);
                    if (referencia.isEmpty())
                        referencia = item.texto("REFERENCIA");
                    break;
                default:
                    referencia = item.texto("REFERENCIA");
                }
                if (unidadesDiferem)
                    candidatoUnidade = FCodigoBarraUnidade(Ger.conexao, codProd, unidadeItem);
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
                if ((!Ger.numNFOrigCompl.isEmpty() && Ger.finNFe != QLatin1String("4"))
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
                        prod("CNPJFab", FSomenteNumeros(item.texto("CGCFABRICANTE")));
                }
            }
            prod("cBenef", item.texto("CODIGOBENEFICIO"));
            if (usaExTipi && !item.texto("CODIGOEXTIPI").isEmpty())
                prod("EXTIPI", FStrZero(item.texto("CODIGOEXTIPI"), 2));
            prod("CFOP", item.texto("CFOP"));
            prod("uCom", unidadeItem);
            double q = FArredondaFormato(4, item.valor("QTDE"));
            double p = FArredondaFormato(10, item.valor("PRECOUNIT"));
            prod("qCom", complementoValor ? QStringLiteral("0.0000") : FFormataNumero(q, 4));
            prod("vUnCom", FFormataNumero(p, 10));
            const double vProd = truncar ? FTruncaDecimais(q * p, 2) : FArredonda(2, q * p);
            prod("vProd", FFormataNumero(vProd, 2));
            const double bruto = q * p;
            if (item.texto("CODPRODANP") == QLatin1String("210203001")) {
                const double peso = item.valor("PESOPRODUTO");
                q = q * peso;
                p = peso == 0 ? 0 : p / peso;
            }
            prod("cEANTrib", gtinOk && gtinValido(referencia) && enviaGtin ? referencia : semCodigo);
            QString unidadeTributavel = unidadeProduto;
            FUnidadeTributavelAnp(Ger, item.texto("CODPRODANP"), unidadeTributavel);
            prod("uTrib", unidadeTributavel.trimmed());
            double qTrib = q, vUnTrib = p;
            if (unidadesDiferem)
                if (const auto unidade = TUnidadeBO::getInstancia()->RetornaUnidade(unidadeItem);
                    unidade && unidade->GetFatorconversao() != 0) {
                    qTrib = unidade->GetFatorconversao() * q;
                    vUnTrib = p / unidade->GetFatorconversao();
                }
            prod("qTrib", FFormataNumero(qTrib, 4));
            prod("vUnTrib", FFormataNumero(complementoImportacao ? 0.0 : vUnTrib, 10));
            prod.semZero("vFrete", item.valor("VLRRATEIOFRETE"));
            prod.semZero("vSeg", item.valor("VLRRATEIOSEGURO"));
            const double descontoBruto = item.valor("TOTDESCITEM");
            double desconto = FArredonda(2, descontoBruto);
            descontosBrutos += descontoBruto;
            descontosEscritos += desconto;
            if (nItem == Ger.quantidadeItens
                && std::abs(FArredonda(2, descontosBrutos) - descontosEscritos) > 0.001) {
                desconto = FArredonda(2, desconto + FArredonda(2, descontosBrutos) - descontosEscritos);
                if (desconto < 0)
                    desconto = 0;
            }
            prod.semZero("vDesc", desconto);
            Ger.totalDescontos += desconto;
            if (!servico)
                prod.semZero("vOutro", item.valor("VLRRATEIOODESPESAS"));
            prod("indTot", servico ? QStringLiteral("0") : QStringLiteral("1"));
            if (Ger.dadosImportacao.existe)
                PGerarGrupoDI(Ger, prod.no, complementoImportacao, codProd);
            if (Ger.exportacao)
                PGerarTagDetExport(Ger, prod.no, codProd);
            prod("xPed", Ger.campo("PEDIDOCOMPRA"));
            prod("nItemPed", item.texto("LINHAPEDIDOCOMPRA"));
            prod("nFCI", item.texto("CODIGOFCI"));
            const bool semPedido = Ger.campo("TIPOPEDIDO").isEmpty() && Ger.campo("CODPEDIDO").isEmpty();
            if (!semPedido || item.valor("TIPOLISTA") > 0)
                PGerarGruposRastreabilidade(Ger, item, prod.no);
            QString textoVeiculo;
            if (veiculos && !item.texto("CODGRUPO").isEmpty() && gruposVeiculo.contains(item.texto("CODGRUPO")))
                textoVeiculo = PGerarGrupoVeicProd(Ger, prod.no, item);

            // Taxes.
            xmlNodePtr imposto = FCriarElemento(d, QStringLiteral("imposto"));
            PAdicionarNo(det, imposto);
            if (Ger.totalAproxTributos > 0)
                PAdicionarTag(d, imposto, QStringLiteral("vTotTrib"), FFormataNumero(Ger.totalAproxTributos, 2));
            PGerarGrupoComb(Ger, item, prod.no);
            const double v = vProd - descontoBruto;
            if (!servico && item.texto("CODTRIBUT").isEmpty() && !simples) {
                Erro = QStringLiteral("Falta informação do Código da Tributação na nota fiscal %1 produto %2.")
                           .arg(Ger.numNF, codProd);
                PAdicionarNo(Ger.infNFe, det);
                return;
            }
            if (!servico && item.texto("CODCSOSN").isEmpty() && simples) {
                Erro = QStringLiteral("Falta informação do CSOSN na nota fiscal %1 produto %2.").arg(Ger.numNF, codProd);
                PAdicionarNo(Ger.infNFe, det);
                return;
            }
            const bool comICMS = !servico && !(item.valor("ALIQISS") > 0);
            if (comICMS) {
                Ger.totalProdutos += FArredondaFormato(2, vProd);
                PGerarGrupoICMS(Ger, imposto, item, crt, nItem == Ger.quantidadeItens);
                if (!(semIpiDevolucao && item.valor("VALORIPI") > 0.001))
                    PGerarGrupoIPI(Ger, imposto, item, ipiFrete ? v + item.valor("VLRRATEIOFRETE") : v);
            } else {
                Ger.totalServicos += vProd + descontoBruto;
                const double baseIss = crt == QLatin1String("1") && !(item.valor("ALIQISS") > 0) ? 0.0 : v;
                QString cidade;
                if (const TCidades* c = Ger.cidade(item.texto("CODCIDADESERVPREST")))
                    cidade = FCidadeMunicipio(c);
                if (cidade.isEmpty())
                    cidade = FCidadeServicoPedido(Ger);
                if (cidade.isEmpty())
                    cidade = Ger.cidadeServicoAnterior.isEmpty() ? CidadeFilial : Ger.cidadeServicoAnterior;
                Ger.cidadeServicoAnterior = cidade;
                PGerarGrupoISSQN(Ger, imposto, item, cidade, baseIss, issRetido);
            }
            if (Ger.dadosImportacao.existe && !complementoImportacao)
                PGerarGrupoII(Ger, imposto, codProd);
            const double vPis = FGerarGrupoPIS(d, imposto, naoGeraPisCofins ? 0.0 : item.valor("VLRPIS"), aliqPis,
                                               item.valor("BASEPIS"), cstPis);
            const double vCofins = FGerarGrupoCOFINS(d, imposto, naoGeraPisCofins ? 0.0 : item.valor("VLRCOFINS"),
                                                     aliqCofins, item.valor("BASECOFINS"), cstCofins);
            (comICMS ? Ger.pisProdutos : Ger.pisServicos) += vPis;
            (comICMS ? Ger.cofinsProdutos : Ger.cofinsServicos) += vCofins;
            if (Ger.inteiro("CONTRIBUINTEICMS") == 0 && Ger.campo("TIPOCLIENTE") == QLatin1String("0")
                && (crt != QLatin1String("1")
                    || Ger.opcoesItens.ufsDifalSimples.contains(Ger.ufFilialLogada)
                    || op.GetTpoperacao() == QLatin1String("9") || FDevolucaoVenda(op)))
                PGerarGrupoICMSUFDest(Ger, imposto, item);
            // Interstate sales to consumers from Minas Gerais of goods taxed before.
            const QString ufDestino = Ger.ufDestinatario.isEmpty() ? Ger.campo("ESTADO") : Ger.ufDestinatario;
            if (Ger.finNFe == QLatin1String("1") && Ger.inteiro("CONTRIBUINTEICMS") == 0
                && Ger.campo("TIPOCLIENTE") == QLatin1String("0") && Ger.ufFilialLogada == QLatin1String("MG")
                && ufDestino != QLatin1String("MG") && cstItem == QLatin1String("60"))
                Ger.icmsOperacaoTributadosAntes += TImpostoBO::getInstancia(Ger.conexao, Ger.codEmpresa)
                                                       ->SimularICMSProduto(codProd, ufDestino, ufDestino, bruto, vProd,
                                                                            Ger.campo("CODOPER"), Ger.campo("CODSEGMENTO"));

            if (semIpiDevolucao && item.valor("VALORIPI") > 0.001) {
                Prod devol = novo(d, det, "impostoDevol");
                devol("pDevol", FFormataNumero(item.valor("QTDEPERCDEVOLVIDA"), 2));
                Prod ipi = novo(d, devol.no, "IPI");
                ipi("vIPIDevol", FFormataNumero(item.valor("VALORIPI"), 2));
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
                texto += FTextoLotesItem(Ger, codProd);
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
                    texto += textoFcpDevolucaoSimples(Ger, item);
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
                texto += QStringLiteral("Qtde/Adic: ") + FFormataNumero(item.valor("QUANTIDADE_ADICIONAL"), 2);
            if (!texto.trimmed().isEmpty()) {
                texto = texto.left(500).trimmed();
                if (texto != QLatin1String("/"))
                    PAdicionarTag(d, det, QStringLiteral("infAdProd"), texto, true, true);
            }
            PAdicionarNo(Ger.infNFe, det);
        }
    } catch (const std::exception& e) {
        Erro = QStringLiteral("Erro ao gerar xml em Gravar Detalhamento Produto. Motivo: %1.").arg(MensagemDe(e));
    }
}

QString TClassGerarXmlNfe::FPercentuaisPisCofins(TGeracaoNFe& Ger, const QString& CodEmpresa, const QString& TpNF,
                                                 double& PercPis, double& PercCofins)
{
    try {
        const auto sped = Ger.parametros->BuscaParamsped(CodEmpresa);
        const bool saida = TpNF == QLatin1String("1");
        PercPis = !sped ? 0 : saida ? sped->GetPercpis() : sped->GetPercpisent();
        PercCofins = !sped ? 0 : saida ? sped->GetPerccofins() : sped->GetPerccofinsent();
        return {};
    } catch (const std::exception& e) {
        return QStringLiteral("Erro ao obter percentual PIS/Cofins. Motivo: ") + MensagemDe(e);
    }
}

QString TClassGerarXmlNfe::FIdItemImportado(TGeracaoNFe& Ger, const QString& CodEmpresa, const QString& IdItem)
{
    return TPedidoiDaoImpl(Ger.conexao)
        .RetornaIdItemSequencia(CodEmpresa, Ger.campo("TIPOPEDIDOIMPORTADO"), Ger.campo("CODPEDIDOIMPORTADO"), IdItem);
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

QString TClassGerarXmlNfe::FCidadeServicoPedido(TGeracaoNFe& Ger)
{
    return TConsultasGeracaoNFe(Ger.conexao)
        .MunicipioServicoPedido(Ger.codEmpresa, Ger.campo("TIPOPEDIDO"), Ger.campo("CODPEDIDO"));
}

void TClassGerarXmlNfe::PGerarTagDetExport(TGeracaoNFe& Ger, xmlNodePtr Prod, const QString& CodProd)
{
    for (const TExportacaoItemComplnfei& linha :
         TComplnfeiDao(Ger.conexao).RetornaExportacaoItens(Ger.codEmpresa, Ger.numNF, Ger.serie, CodProd)) {
        const QString draw = linha.NrDrawback, re = linha.NrRegExport, chave = linha.ChaveNfeOrigem;
        if (draw.isEmpty() && re.isEmpty() && chave.isEmpty())
            continue;
        itensNFeDetalhe::Prod det = itensNFeDetalhe::novo(Ger.documento, Prod, "detExport");
        if (!draw.isEmpty()) {
            det("nDraw", draw);
        } else if (!re.isEmpty() && !chave.isEmpty()) {
            itensNFeDetalhe::Prod ind = itensNFeDetalhe::novo(Ger.documento, det.no, "exportInd");
            ind("nRE", re);
            ind("chNFe", chave);
            ind("qExport", FFormataNumero(linha.QuantExport, 4));
        }
    }
}
