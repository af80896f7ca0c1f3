/*
 * Builds the ICMS group of one NF-e item as libxml nodes under the item's tax element.
 * PGerarGrupoICMS works out the item's figures once into TDadosIcmsItem, then hands them to one of
 * three writers: by CSOSN, by CST, or the ICMSST group for retained ST passed on. The CSOSN 500,
 * CST 60 and ICMSST paths meet in PGerarTagsSTRetido, which looks the retained amounts up in the
 * database. The shared state is g_: PLerOpcoesItens must have filled g_.opcoesItens before the
 * first item, and g_ also carries totals that grow from item to item, so the items have to be
 * generated once and in sequence.
 */
#include "core/funcoes/relogio.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/impostos/difal/aliquota_fcp_dao.h"
#include "model/produto/unidades/unidade_bo.h"
#include "model/produto/unidades/unidades.h"
#include "nfe/generator/consultas_geracao_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/estados_dao.h"
#include "refdata/filiais/filiais.h"

#include <QSet>

#include <libxml/tree.h>

namespace icmsItemNFeDetalhe {

using G = TClassGerarXmlNfe;

// Binds a document and a node so that a tag can be written with a plain call. It holds bare
// pointers and frees nothing. The NF-e schema fixes the sequence of tags inside a group, so the
// order of the calls made through it is part of the output and must be kept.
struct Grupo {
    xmlDocPtr d;
    xmlNodePtr no;
    void operator()(const char* Nome, const QString& Valor) const
    {
        G::PAdicionarTag(d, no, QString::fromLatin1(Nome), Valor, true, true);
    }
    // Numbers become text here, with two decimals unless the caller passes another count, as the
    // quantity and percentage tags with four do.
    void operator()(const char* Nome, double Valor, int Decimais = 2) const
    {
        (*this)(Nome, G::FFormataNumero(Valor, Decimais));
    }
};

// The match is exact, so padded text fails; values read through TItemNFe::texto arrive already
// trimmed.
bool umDe(const QString& Valor, std::initializer_list<const char*> Valores)
{
    for (const char* v : Valores)
        if (Valor == QLatin1String(v))
            return true;
    return false;
}

// The fuels and lubricants whose retained ST passes on in an ICMSST group.
bool produtoANP(const QString& Codigo)
{
    // Built on the first call and kept for the life of the program, so later items pay just for a
    // hash lookup.
    static const QSet<QString> codigos = [] {
        QSet<QString> s;
        for (const char* c :
             {"210203001", "320101001", "320101002", "320102002", "320102001", "320102003", "320102005", "320201001",
              "320103001", "220102001", "320301001", "320103002", "820101032", "820101026", "820101027", "820101004",
              "820101005", "820101022", "820101031", "820101030", "820101014", "820101006", "820101016", "820101015",
              "820101025", "820101017", "820101018", "820101019", "820101020", "820101021", "420105001", "420101005",
              "420101004", "420102005", "420102004", "420104001", "820101033", "820101034", "420106001", "820101011",
              "820101003", "820101013", "820101012", "420106002", "830101001", "420301004", "420202001", "420301001",
              "420301002", "410103001", "410101001", "410102001", "430101004", "510101001", "510101002", "510102001",
              "510102002", "510201001", "510201003", "510301003", "510103001", "510301001"})
            s.insert(QString::fromLatin1(c));
        return s;
    }();
    return codigos.contains(Codigo.trimmed().toUpper());
}

}  // namespace icmsItemNFeDetalhe

// Gives the tax regime code as text. Regime "S" yields "2" when the logged branch's parameter is
// "2" and "1" for any other content, blank included. Every other regime yields "3", and so does a
// company code for which no branch is found.
QString TGeradorNFe::FRetornaCRT()
{
    const TFiliais* filial = g_.filial(g_.codEmpresa);
    const QString regime = filial ? filial->GetRegimetributario().trimmed() : QString();
    if (regime == QLatin1String("S"))
        return g_.paranfeLogada->GetCodregtribut().trimmed() == QLatin1String("2") ? QStringLiteral("2")
                                                                                   : QStringLiteral("1");
    return QStringLiteral("3");
}

// Reads the parameters the item methods consult into g_.opcoesItens, so that they are not fetched
// again for each item. Some are general and others belong to the logged branch, hence the two
// lambdas.
void TGeradorNFe::PLerOpcoesItens()
{
    TParametrosBO* parametros = g_.parametros.get();
    const QString logada = g_.filialLogada->GetCodempresa();
    const auto inteiro = [&](const char* Chave) {
        return parametros->RetornaParaDiv(QString::fromLatin1(Chave))->GetCampoInteger();
    };
    const auto inteiroFilial = [&](const char* Chave) {
        return parametros->RetornaParaDivEmp(logada, QString::fromLatin1(Chave))->GetCampoInteger();
    };
    TGeracaoNFe::OpcoesItens& o = g_.opcoesItens;
    o.omitirPRedBCST = inteiro("OMITIR_PREDBCST_NFE") == 1;
    o.ajustarDesoneracao = inteiro("AJUSTAR_DESONERACAO_ULTIMO_ITEM_NFE") == 1;
    // Any nonzero value turns this one on, while the other integer options require exactly 1.
    o.fcpSTRetidoEmICMSST = inteiro("GERATAGSICMSSTFCPRETIDO") != 0;
    // A switch by date: it is on from the stored day onwards, that day included, and is compared
    // with today rather than with the invoice's issue date.
    o.nota2018005 =
        relogio::hoje() >= parametros->RetornaParaDiv(QStringLiteral("NOTATECNICA_2018.005_1.10"))->GetCampoDate().date();
    o.ufsDifalSimples = parametros->RetornaParaDiv(QStringLiteral("UF_GERARDIFALSIMPLESNACIONAL"))->GetCampoString();
    o.dadosSTRetido = inteiroFilial("ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE") == 1;
    o.icmsEfetivo = inteiroFilial("ENVIAR_ICMSEFETIVO") == 1;
    // The operation codes are listed once and later passed to the last-entry search. COALESCE
    // makes a null flag count as 'N', so operations that never had the flags filled in stay in the
    // list.
    o.operacoesVenda = TCdopercDaoImpl(g_.conexao)
                           .Codigos(TCondicaoSQL(QStringLiteral("TPOPERACAO = 'A' AND COALESCE(DEVVENDA, 'N') <> 'S' "
                                                                "AND COALESCE(DEVCMP, 'N') <> 'S'")));
}

// Finds the retained ST amounts of a product, trying the sources in turn and stopping at the first
// that answers. The output arguments are written only on success, so the caller must set them to
// zero beforehand and can read zero as not found. AliquotaFcp is filled by the first source alone.
void TGeradorNFe::PBuscarSTRetidoUltimaEntrada(const QDate& Data, const QString& CodProd, const QString& CodGrade,
                                               bool Fcp, double& Base, double& Valor, double& Proprio,
                                               double& AliquotaFcp)
{
    try {
        TConsultasGeracaoNFe consultas(g_.conexao);
        const QString filial = g_.filialLogada->GetCodempresa();
        TSTRetidoNFe retido;
        if (consultas.STRetidoUltimaEntrada(Fcp, g_.opcoesItens.operacoesVenda, filial, CodProd, CodGrade, Data,
                                            retido)) {
            Base = retido.Base;
            Valor = retido.Valor;
            Proprio = retido.Proprio;
            AliquotaFcp = retido.AliquotaFcp;
            return;
        }
        // The two sources below serve plain ST, so an FCP search that finds no entry ends here
        // with the outputs untouched.
        if (Fcp)
            return;
        // ST paid outside the purchase invoice, then the stock implantation.
        if (consultas.STRetidoForaDaNota(filial, CodProd, CodGrade, Data, retido)
            || consultas.STRetidoImplantacaoEstoque(filial, CodProd, CodGrade, Data, retido)) {
            Base = retido.Base;
            Valor = retido.Valor;
            Proprio = retido.Proprio;
            return;
        }
    } catch (const std::exception&) {
        // Any standard exception from the queries stops the generation with this message, instead
        // of passing for a product without retained ST.
        throw Exception(QStringLiteral("Houve um problema no calculo do ST Retido na nota."));
    }
}

double TGeradorNFe::FAliquotaIcmsUFEmitente()
{
    return TEstadosDao(g_.conexao).RetornaAliquotaIcms(g_.ufFilialLogada);
}

double TGeradorNFe::FAliquotaFcpPerfilImposto(const QString& CodProd, const QString& CodEmpresa, const QString& CodOper)
{
    return TConsultasGeracaoNFe(g_.conexao).AliquotaFcpPerfilImposto(g_.ufFilialLogada, CodEmpresa, CodProd, CodOper);
}

double TGeradorNFe::FAliquotaFcpPorUF(const QString& CodProd)
{
    return TAliquotaFCPDao(g_.conexao).RetornaAliquotaProdutoUF(CodProd, g_.ufFilialLogada);
}

// Writes the retained ST, retained FCP and effective ICMS tags into a group the caller has already
// created. NomeGrupo matters just for being "ICMSST" or not, which changes the tags and the
// options they depend on. Items whose SUBSTRIB is not "S" get nothing. It also adds to two totals
// in g_, so a second call for the same item would count its FCP twice.
void TGeradorNFe::PGerarTagsSTRetido(xmlNodePtr Grupo, const QString& NomeGrupo, const TItemNFe& Item)
{
    using namespace icmsItemNFeDetalhe;
    if (Item.texto("SUBSTRIB") != QLatin1String("S"))
        return;
    const icmsItemNFeDetalhe::Grupo g{g_.documento, Grupo};
    const TGeracaoNFe::OpcoesItens& opcoes = g_.opcoesItens;
    const bool icmsST = NomeGrupo == QLatin1String("ICMSST");
    const bool nota110 = opcoes.nota2018005;
    // The factor stays 1 when the unit is unknown or its factor is not positive, so the quantity
    // can't be zeroed or turned negative by the unit record.
    double fator = 1;
    if (const auto unidade = TUnidadeBO::getInstancia()->RetornaUnidade(Item.texto("UNIDADESAIDA")))
        fator = unidade->GetFatorconversao() > 0 ? unidade->GetFatorconversao() : 1;
    // The amounts found below are per converted unit, so they are multiplied by q. Selling 2 units
    // with factor 12 gives q = 24, and a unit base of 10.00 becomes a vBCSTRet of 240.00.
    const double q = Item.valor("QTDE") * fator;
    const QDate data = g_.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date();
    const QString codProd = Item.texto("CODPROD"), codGrade = Item.texto("CODGRADE");
    double b = 0, v = 0, p = 0, semUso = 0;
    PBuscarSTRetidoUltimaEntrada(data, codProd, codGrade, false, b, v, p, semUso);
    // The tax profile's FCP rate wins; the state's rate is asked for when the profile gives zero.
    double f = FAliquotaFcpPerfilImposto(codProd, g_.campo("CODEMPRESA"), g_.campo("CODOPER"));
    if (f == 0)
        f = FAliquotaFcpPorUF(codProd);
    const double aliquotaEmitente = FAliquotaIcmsUFEmitente();
    // The rate borne by the final consumer is the issuer state's ICMS rate plus FCP: 18 and 2 give
    // a pST of 20.
    const double pST = aliquotaEmitente + f;
    // Base and rate are reported as zero when no retained value was found, so they can't appear
    // beside a zero tax. The lambda copies v, so it has to be created after the search has filled
    // it.
    const auto seValor = [v](double X) { return v > 0 ? X : 0.0; };
    // In ICMSST the base and value tags are written even when zero, and the date switch adds pST
    // and vICMSSubstituto. In the other groups the whole block depends on the branch option, and
    // the switch governs vICMSSubstituto alone.
    if (icmsST) {
        g("vBCSTRet", seValor(b * q));
        if (nota110) {
            g("pST", seValor(pST));
            g("vICMSSubstituto", p > 0 ? p * q : 0.0);
        }
        g("vICMSSTRet", seValor(v * q));
    } else if (opcoes.dadosSTRetido) {
        g("vBCSTRet", seValor(b * q));
        g("pST", seValor(pST));
        if (nota110)
            g("vICMSSubstituto", p > 0 ? p * q : 0.0);
        g("vICMSSTRet", seValor(v * q));
    }

    // A separate search, because the entry that carries retained FCP need not be the one that
    // answered for plain ST.
    double bf = 0, vf = 0, pf = 0, gf = 0;
    PBuscarSTRetidoUltimaEntrada(data, codProd, codGrade, true, bf, vf, pf, gf);
    if (gf == 0) {
        gf = FAliquotaFcpPerfilImposto(codProd, g_.campo("CODEMPRESA"), g_.campo("CODOPER"));
        if (gf == 0)
            gf = FAliquotaFcpPorUF(codProd);
    }
    // Makes base, rate and value agree after rounding. With base 10.30 and rate 2, a missing value
    // is computed as 0.206 and rounded to 0.21; that value implies a base of 0.21 * 100 / 2 =
    // 10.50, which replaces 10.30. The value is kept and the base gives way.
    if (gf > 0) {
        if (vf == 0 && bf > 0)
            vf = bf * gf / 100;
        bf = FArredonda(2, bf);
        vf = FArredonda(2, vf);
        if (bf > 0 && vf > 0) {
            const double implicita = FArredonda(2, vf * 100 / gf);
            if (std::abs(implicita - bf) > 0.001)
                bf = implicita;
        }
    }
    // The three tags go out together or not at all. ICMSST needs its own option as well.
    if (vf > 0 && bf > 0 && gf > 0
        && (!icmsST || opcoes.fcpSTRetidoEmICMSST)) {
        // Rounded before use, so the running total adds exactly the amount written in the tag.
        const double retido = FArredonda(2, vf * q);
        g("vBCFCPSTRet", FArredonda(2, bf * q));
        g("pFCPSTRet", gf);
        g("vFCPSTRet", retido);
        g_.fcpSTRetidoTotal += retido;
    }
    // Without a retained value, the item's own FCP is summed in a separate total.
    if (vf == 0 && Item.valor("VALORFCP") > 0)
        g_.fcpItensSemRetido += Item.valor("VALORFCP");
    // Amounts due to the destination state, using the header's rate: q = 24, b = 10.00 and a rate
    // of 18 give 240.00 and 43.20.
    if (icmsST) {
        const double r = g_.cabecalho.FieldByName(QStringLiteral("ALIQICMSUFDEST")).AsFloat();
        g("vBCSTDest", seValor(q * b));
        g("vICMSSTDest", seValor(q * b * r / 100));
    }
    if ((!icmsST || nota110) && g_.campo("TIPOCLIENTE") == QLatin1String("0") && opcoes.icmsEfetivo) {
        // Uses QTDE as stored, without the unit factor that q carries. A price of 50.00 and a
        // quantity of 2 give 100.00, and at a rate of 18 the effective ICMS is 18.00.
        const double bruto = Item.valor("PRECOUNIT") * Item.valor("QTDE");
        g("pRedBCEfet", Item.valor("VLRBASEICMS"));
        g("vBCEfet", bruto);
        g("pICMSEfet", aliquotaEmitente);
        g("vICMSEfet", bruto * aliquotaEmitente / 100);
    }
}

// The figures of one item, prepared by PGerarGrupoICMS and read by the three writers. It keeps a
// reference to the item, so it must not outlive it. The text members are already formatted for the
// XML, and the helper methods write the runs of tags that several CST groups share.
struct TGeradorNFe::TDadosIcmsItem {
    TDadosIcmsItem(const TItemNFe& I, xmlDocPtr Documento) : item(I), d(Documento) {}

    const TItemNFe& item;
    xmlDocPtr d;
    bool layout4 = false;
    bool stSaida = false;
    // Either flag makes the margin come from PERCIVASUBSTRIBSAIDA and changes modBC to "0" for CST
    // 10 and 70.
    bool r1 = false;
    bool r2 = false;
    bool interestadual = false;
    bool anp = false;
    QString codTribut;
    QString cst;
    QString csosn;
    double mva = 0;
    bool pauta = false;
    bool precoMaximo = false;
    QString vBC, pICMS, vICMS, vBCST, vICMSST;
    // Zero means no pRedBCST tag, which is also how the option to omit it takes effect.
    double redBCST = 0;
    QString vBCFCP, pFCP, vFCP;
    QString vICMSDeson;
    bool desonerado = false;

    static QString n2(double V) { return Nfe::FFormataNumero(V, 2); }

    // The conditions test the item's stored numbers, not the formatted text, so the tags still
    // appear when PGerarGrupoICMS has set the texts to "0". ComBase is false for CST 00, whose
    // group takes no vBCFCP.
    void blocoFCP(const icmsItemNFeDetalhe::Grupo& g, bool ComBase) const
    {
        if (layout4 && item.valor("VLRICMS") > 0 && item.valor("ALIQFCP") > 0 && item.valor("VALORFCP") != 0) {
            if (ComBase)
                g("vBCFCP", vBCFCP);
            g("pFCP", pFCP);
            g("vFCP", vFCP);
        }
    }
    // FCP on ST shares the ST base, so vBCST is reused. The rate is written whenever the block
    // applies, while base and value are dropped when not positive.
    void blocoFCPST(const icmsItemNFeDetalhe::Grupo& g) const
    {
        if (layout4 && item.valor("VLRICMSST") > 0 && item.valor("ALIQFCPST") > 0) {
            if (item.valor("VLRBASEICMSST") > 0)
                g("vBCFCPST", vBCST);
            g("pFCPST", item.valor("ALIQFCPST"));
            if (item.valor("VALORFCPST") > 0)
                g("vFCPST", item.valor("VALORFCPST"));
        }
    }
    void blocoDeson(const icmsItemNFeDetalhe::Grupo& g) const
    {
        if (desonerado) {
            g("vICMSDeson", vICMSDeson);
            g("motDesICMS", item.texto("MOTIVODESONERACAO"));
        }
    }
    // The ST tags of a CST subgroup.
    void blocoST(const icmsItemNFeDetalhe::Grupo& g, bool ComReducao, const QString& AliquotaST) const
    {
        // A fiscal price list gives mode 5 even when a maximum price is also set; a maximum price
        // alone gives 0. The margin tag goes with mode 4, the fallback when neither exists.
        if (precoMaximo) {
            g("modBCST", pauta ? QStringLiteral("5") : QStringLiteral("0"));
        } else if (pauta) {
            g("modBCST", QStringLiteral("5"));
        } else {
            g("modBCST", QStringLiteral("4"));
            g("pMVAST", mva);
        }
        if (ComReducao && redBCST > 0)
            g("pRedBCST", redBCST);
        g("vBCST", vBCST);
        g("pICMSST", AliquotaST);
        g("vICMSST", vICMSST);
    }
};

// Creates the ICMS element, derives the item's figures and picks the writer. UltimoItem must be
// true for the invoice's last item, since the relief adjustment settles its difference there.
void TGeradorNFe::PGerarGrupoICMS(xmlNodePtr Imposto, const TItemNFe& Item, const QString& Crt, bool UltimoItem)
{
    using namespace icmsItemNFeDetalhe;
    xmlDocPtr d = g_.documento;
    xmlNodePtr icms = Nfe::FCriarElemento(d, QStringLiteral("ICMS"));
    Nfe::PAdicionarNo(Imposto, icms);
    TParametrosBO* parametros = g_.parametros.get();
    const TCdoperc& op = *g_.operacao;
    TDadosIcmsItem D(Item, d);
    D.layout4 = g_.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00");
    const auto parafat = parametros->RetornaParafat();
    const auto paracad = parametros->RetornaParacad();
    const auto paranf = parametros->RetornaParanf();
    D.stSaida = paracad && paracad->GetSubstribsaida().trimmed() == QLatin1String("S");
    // The margin from the product record applies when the parameter is on, ST on output is in use
    // and the operation has no reduced base.
    D.r1 = parafat && parafat->GetUsarmvacadprodreducaobase().trimmed() == QLatin1String("S") && D.stSaida
           && op.GetIcmsbasereduzida().trimmed() != QLatin1String("S");
    D.r2 = paranf && paranf->GetUsaSTnaSaidaPorUF().trimmed() == QLatin1String("S");
    const bool r3 = op.GetDevcmp().trimmed() == QLatin1String("S");
    D.interestadual = g_.ufFilialLogada != g_.campo("ESTADO");
    D.anp = produtoANP(Item.texto("CODPRODANP"));
    D.codTribut = Item.texto("CODTRIBUT");
    // The first character is the origin and the next two are the CST: "060" splits into origin 0
    // and CST 60. CODCSOSN has the same shape with three digits, so "0101" gives 101.
    D.cst = D.codTribut.mid(1, 2);
    D.csosn = Item.texto("CODCSOSN").mid(1, 3);
    D.mva = FArredonda(2, Item.valor("PERCBASEST"));
    // PERCIVASUBSTRIBSAIDA is taken as the margin itself. PERCBASEST may instead include the full
    // base, so 140 becomes a margin of 40, while 100 or less stays unchanged.
    if (D.r1 || D.r2 || r3)
        D.mva = FArredonda(2, Item.valor("PERCIVASUBSTRIBSAIDA"));
    else if (D.mva > 100)
        D.mva -= 100;
    // The small threshold keeps a rounding residue from being taken for a list price.
    D.pauta = Item.valor("VLRPAUTAFISCAL") > 0.001;
    D.precoMaximo = Item.valor("PRECOMAXVENDA") > 0;
    const auto n2 = &TDadosIcmsItem::n2;
    D.vBC = n2(Item.valor("VLRBASEICMS"));
    D.pICMS = n2(Item.valor("ALIQICM"));
    D.vICMS = n2(FArredondaFormato(3, Item.valor("VLRICMS")));
    D.vBCST = n2(Item.valor("VLRBASEICMSST"));
    D.vICMSST = n2(Item.valor("VLRICMSST"));
    const bool omitirRedST = g_.opcoesItens.omitirPRedBCST;
    D.redBCST = omitirRedST ? 0.0 : Item.valor("REDBASEST");
    D.vBCFCP = D.vBC;
    D.pFCP = n2(Item.valor("ALIQFCP"));
    D.vFCP = n2(Item.valor("VALORFCP"));
    // Interstate sales to a non-contributor of this client type carry zero FCP in the ordinary FCP
    // tags.
    if (D.interestadual && g_.campo("TIPOCLIENTE") == QLatin1String("0") && g_.inteiro("CONTRIBUINTEICMS") == 0)
        D.vBCFCP = D.pFCP = D.vFCP = QStringLiteral("0");
    D.vICMSDeson = n2(Item.valor("VLRICMSDESONERADO"));
    D.desonerado = Item.valor("ICMSDESONERADO") == 1;

    // Simples Nacional items use CSOSN groups, except CST 61, which has no CSOSN writer here and
    // continues to the CST switch. This path returns before the relief adjustment, so such items
    // do not enter its total.
    if (Crt == QLatin1String("1") && g_.paranfeLogada->GetCodregtribut().trimmed() != QLatin1String("2")
        && D.cst.trimmed() != QLatin1String("61")) {
        PGerarGrupoICMSSN(icms, D);
        return;
    }

    // Must come before the writers, because it may change the vICMSDeson text that they copy out.
    PAjustarDesoneracaoItem(D, UltimoItem);

    bool ok = false;
    // An empty or non-numeric CST stops the generation here; "00" converts to 0 and is accepted.
    const int cstNumero = D.cst.toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(D.cst));
    // Chooses ICMSST over the normal group for ST items: listed ANP products with CST 60 in any
    // state, and other products with CST 41 or 60 when the sale is interstate. An ANP product with
    // CST 41 therefore stays in ICMS40.
    if (Item.texto("SUBSTRIB") == QLatin1String("S")
        && ((cstNumero == 60 && D.anp) || ((cstNumero == 41 || cstNumero == 60) && D.interestadual && !D.anp))) {
        PGerarGrupoICMSST(icms, D);
        return;
    }
    PGerarGrupoICMSCst(icms, D, cstNumero);
}

// Writes the CSOSN group. Several codes share a group name, but the CSOSN tag keeps the item's own
// code: 103 goes into ICMSSN102 with CSOSN 103.
void TGeradorNFe::PGerarGrupoICMSSN(xmlNodePtr Icms, TDadosIcmsItem& D)
{
    using namespace icmsItemNFeDetalhe;
    const TItemNFe& Item = D.item;
    const QString& csosn = D.csosn;
    double aliquotaST = Item.valor("ALIQICMSST");
    // An item without its own ST rate takes the destination rate from the header.
    if (!(aliquotaST > 0))
        aliquotaST = g_.cabecalho.FieldByName(QStringLiteral("ALIQICMSUFDEST")).AsFloat();
    // Unlike TDadosIcmsItem::blocoST, this version does not look at the maximum price.
    const auto blocoST = [&](const icmsItemNFeDetalhe::Grupo& g) {
        if (D.pauta) {
            g("modBCST", QStringLiteral("5"));
        } else {
            g("modBCST", QStringLiteral("4"));
            g("pMVAST", D.mva);
        }
        if (D.redBCST > 0)
            g("pRedBCST", D.redBCST);
        g("vBCST", D.vBCST);
        g("pICMSST", aliquotaST);
        g("vICMSST", D.vICMSST);
    };
    // The credit rate comes from the parameters of the item's own company, with zero when there
    // are none; the credit value is already stored on the item.
    const auto credito = [&](const icmsItemNFeDetalhe::Grupo& g) {
        const auto paranfeItem = g_.parametros->RetornaParanfe(Item.texto("CODEMPRESA"));
        g("pCredSN", paranfeItem ? paranfeItem->GetAliqcredito() : 0.0);
        g("vCredICMSSN", Item.valor("VLRAPROVCREDITOICMS"));
    };
    const char* nome = csosn == QLatin1String("101")                         ? "ICMSSN101"
                       : umDe(csosn, {"102", "103", "300", "400"})           ? "ICMSSN102"
                       : csosn == QLatin1String("201")                       ? "ICMSSN201"
                       : umDe(csosn, {"202", "203"})                         ? "ICMSSN202"
                       : csosn == QLatin1String("500")                       ? "ICMSSN500"
                       : csosn == QLatin1String("900")                       ? "ICMSSN900"
                                                                             : nullptr;
    // An unlisted code returns before a group node is created, so no detached node is left behind
    // and the ICMS element stays empty.
    if (!nome)
        return;
    const icmsItemNFeDetalhe::Grupo g{D.d, Nfe::FCriarElemento(D.d, QString::fromLatin1(nome))};
    g("orig", Item.texto("CODCSOSN").left(1));
    g("CSOSN", csosn);
    if (csosn == QLatin1String("101")) {
        credito(g);
    } else if (csosn == QLatin1String("201")) {
        blocoST(g);
        D.blocoFCPST(g);
        credito(g);
    } else if (umDe(csosn, {"202", "203"})) {
        blocoST(g);
        D.blocoFCPST(g);
    } else if (csosn == QLatin1String("500")) {
        PGerarTagsSTRetido(g.no, QStringLiteral("ICMSSN500"), Item);
    } else if (csosn == QLatin1String("900")) {
        g("modBC", D.pauta ? QStringLiteral("1") : QStringLiteral("0"));
        g("vBC", D.vBC);
        // PERCBASEICMS is the part of the base that is taxed, so 60 gives a reduction of 40.
        g("pRedBC", 100 - Item.valor("PERCBASEICMS"));
        g("pICMS", D.pICMS);
        g("vICMS", D.vICMS);
        // ST is optional for this code and is written when its value is above zero. The FCP-ST
        // block that follows applies its own tests.
        if (D.vICMSST.toDouble() > 0.001)
            blocoST(g);
        D.blocoFCPST(g);
        credito(g);
    }
    Nfe::PAdicionarNo(Icms, g.no);
}

// Applies to relief with reason 8 and needs g_.totalDesonerado to start the invoice at zero. Each
// such item adds its rounded value, and the last one absorbs the gap to the stored total. Three
// items of 3.33 sum to 9.99; against a stored 10.00 the last becomes 3.34.
void TGeradorNFe::PAjustarDesoneracaoItem(TDadosIcmsItem& D, bool UltimoItem)
{
    const TItemNFe& Item = D.item;
    // Relief adjusted on the last item so the items add up to the stored total.
    if (D.desonerado && Item.texto("MOTIVODESONERACAO") == QLatin1String("8") && g_.opcoesItens.ajustarDesoneracao) {
        double valorItem = D.vICMSDeson.toDouble();
        g_.totalDesonerado += valorItem;
        if (UltimoItem) {
            const double guardado
                = Nfe::FFormataNumero(Nfe::FTotalIcmsDesonerado(g_.conexao, Item.texto("CODEMPRESA"),
                                                                Item.texto("NUMNF"), Item.texto("SERIE")),
                                      2)
                      .toDouble();
            if (std::abs(guardado - g_.totalDesonerado) > 0.001) {
                // The difference has to be taken before the running total is overwritten with the
                // stored one.
                valorItem += guardado - g_.totalDesonerado;
                g_.totalDesonerado = guardado;
                D.vICMSDeson = TDadosIcmsItem::n2(valorItem);
            }
        }
    }
}

void TGeradorNFe::PGerarGrupoICMSST(xmlNodePtr Icms, TDadosIcmsItem& D)
{
    const icmsItemNFeDetalhe::Grupo g{D.d, Nfe::FCriarElemento(D.d, QStringLiteral("ICMSST"))};
    g("orig", D.codTribut.left(1));
    g("CST", D.cst);
    // The literal must stay "ICMSST", as it selects the tag set with the destination amounts.
    PGerarTagsSTRetido(g.no, QStringLiteral("ICMSST"), D.item);
    Nfe::PAdicionarNo(Icms, g.no);
}

// Writes the normal CST group, one switch case per layout. A CST without a case still gets its own
// ICMS group, holding orig and CST and, for those listed below, modBC.
void TGeradorNFe::PGerarGrupoICMSCst(xmlNodePtr Icms, TDadosIcmsItem& D, int CstNumero)
{
    using namespace icmsItemNFeDetalhe;
    const TItemNFe& Item = D.item;
    const QString& cst = D.cst;
    const auto n2 = &TDadosIcmsItem::n2;
    // CST 40, 41 and 50 share the ICMS40 group; the CST tag tells them apart.
    const QString nome = umDe(cst, {"40", "41", "50"}) ? QStringLiteral("ICMS40") : QStringLiteral("ICMS") + cst;
    const icmsItemNFeDetalhe::Grupo g{D.d, Nfe::FCriarElemento(D.d, nome)};
    g("orig", D.codTribut.left(1));
    g("CST", cst);
    if (umDe(cst, {"00", "10", "20", "51", "70", "90"}))
        g("modBC", D.pauta ? QStringLiteral("1")
                   : umDe(cst, {"10", "70"}) && (D.r1 || D.r2) ? QStringLiteral("0")
                                                                : QStringLiteral("3"));
    const QString pICMSST = n2(Item.valor("ALIQICMSST"));
    const QString pRedBC = n2(100 - Item.valor("PERCBASEICMS"));
    switch (CstNumero) {
    case 0:
        g("vBC", D.vBC);
        g("pICMS", D.pICMS);
        g("vICMS", D.vICMS);
        D.blocoFCP(g, false);
        break;
    case 10:
        g("vBC", D.vBC);
        g("pICMS", D.pICMS);
        g("vICMS", D.vICMS);
        D.blocoFCP(g, true);
        // Without ST on output, CST 10 reports the item's ICMS rate as its ST rate. CST 70 and 90
        // use ALIQICMSST regardless.
        D.blocoST(g, true, D.stSaida ? pICMSST : D.pICMS);
        D.blocoFCPST(g);
        break;
    case 20:
        g("pRedBC", pRedBC);
        g("vBC", D.vBC);
        g("pICMS", D.pICMS);
        g("vICMS", D.vICMS);
        D.blocoFCP(g, true);
        D.blocoDeson(g);
        break;
    case 30:
        D.blocoST(g, false, pICMSST);
        D.blocoFCPST(g);
        D.blocoDeson(g);
        break;
    case 40:
    case 41:
    case 50:
        D.blocoDeson(g);
        break;
    case 51: {
        g("pRedBC", pRedBC);
        g("vBC", D.vBC);
        g("pICMS", D.pICMS);
        const double perc = Item.valor("PERCDIFERIM");
        // The operation's ICMS is the amount due plus the deferred part: 12.00 due and 6.00
        // deferred give a vICMSOp of 18.00. Without deferral it equals vICMS.
        g("vICMSOp", perc > 0.0001 ? n2(Item.valor("VLRICMS") + Item.valor("VALORICMSDIFERIM")) : D.vICMS);
        g("pDif", perc, 4);
        g("vICMSDif", Item.valor("VALORICMSDIFERIM"));
        g("vICMS", D.vICMS);
        D.blocoFCP(g, true);
        break;
    }
    case 60:
        // Interstate ST items with CST 60 have already gone to ICMSST, so the retained tags
        // written here are for sales within the state.
        if (!D.interestadual && Item.texto("SUBSTRIB") == QLatin1String("S"))
            PGerarTagsSTRetido(g.no, QStringLiteral("ICMS60"), Item);
        break;
    case 61:
        g("qBCMonoRet", Item.valor("BCMONORET"), 4);
        g("adRemICMSRet", Item.valor("ADREMICMSRET"), 4);
        g("vICMSMonoRet", Item.valor("ICMSMONORET"));
        break;
    case 70:
        g("pRedBC", pRedBC);
        g("vBC", D.vBC);
        g("pICMS", D.pICMS);
        g("vICMS", D.vICMS);
        D.blocoFCP(g, true);
        D.blocoST(g, true, pICMSST);
        D.blocoFCPST(g);
        D.blocoDeson(g);
        break;
    case 90:
        g("vBC", D.vBC);
        g("pICMS", D.pICMS);
        g("vICMS", D.vICMS);
        D.blocoFCP(g, true);
        if (D.vICMSST.toDouble() > 0.001)
            D.blocoST(g, true, pICMSST);
        D.blocoFCPST(g);
        D.blocoDeson(g);
        break;
    default:
        break;
    }
    Nfe::PAdicionarNo(Icms, g.no);
}
