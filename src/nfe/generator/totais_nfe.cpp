/*
 * Builds the total group of an NF-e: the ICMS totals, the service totals when there are services,
 * and the withheld taxes. Amounts come from two sources, the stored invoice header and the sums
 * held in the shared g_, so those sums must be complete before PGerarTotais runs. Special kinds of
 * invoice replace single amounts through chains of conditions in which the order decides. The
 * final invoice value is also left in g_.vNF. Tags are appended in the order of the layout, so
 * moving a line moves the tag.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <libxml/tree.h>

#include <typeinfo>

// Sums the exempted ICMS stored for the invoice. A failure is rethrown as Exception with the name
// of the original type after the message, because that type would otherwise be lost; typeid on the
// reference gives the type actually thrown.
double TClassGerarXmlNfe::FTotalIcmsDesonerado(TSQLConnection* Conexao, const QString& CodEmpresa,
                                               const QString& NumNF, const QString& Serie)
{
    try {
        return TNfsaidiDao(Conexao).RetornaSomaIcmsDesonerado(CodEmpresa, NumNF, Serie);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + QString::fromLatin1(typeid(e).name()));
    }
}

// TipoAjuste "1" and "4" mark adjustment invoices, which carry no ICMS base or value here and
// whose total is the sum of the products.
void TGeradorNFe::PGerarTotais(const QString& TipoAjuste)
{
    xmlDocPtr d = g_.documento;
    const TCdoperc& op = *g_.operacao;
    const auto valor
        = [this](const char* Campo) { return g_.cabecalho.FieldByName(QString::fromLatin1(Campo)).AsFloat(); };
    xmlNodePtr total = Nfe::FCriarElemento(d, QStringLiteral("total"));
    xmlNodePtr icmsTot = Nfe::FCriarElemento(d, QStringLiteral("ICMSTot"));
    const auto tag = [d](xmlNodePtr No, const char* Nome, double Valor) {
        Nfe::PAdicionarTag(d, No, QString::fromLatin1(Nome), Nfe::FFormataNumero(Valor, 2), true);
    };
    const bool ajuste14 = TipoAjuste == QLatin1String("1") || TipoAjuste == QLatin1String("4");
    const bool layout4 = g_.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00");
    const bool complementoFcp = g_.complementoFcp;
    const double produtos = FArredonda(2, g_.totalProdutos);

    // The header's values hold unless a special case replaces them. With TOTALICM 50 and a credit
    // of 30, vICMS becomes 30 and vBC stays as stored. A freight annulment also takes the invoice
    // total as its base, and an adjustment sets both to zero even if there is a credit.
    double vBC = valor("BASEICM"), vICMS = valor("TOTALICM");
    if (ajuste14) {
        vBC = vICMS = 0;
    } else if (g_.anulacaoFrete) {
        vBC = valor("TOTALNF");
        vICMS = g_.valorCreditoICMS > 0.001 ? g_.valorCreditoICMS : valor("TOTALICM");
    } else if (g_.valorCreditoICMS > 0) {
        vICMS = g_.valorCreditoICMS;
    }
    tag(icmsTot, "vBC", vBC);
    tag(icmsTot, "vICMS", vICMS);
    double desonerado = 0;
    // The sum already in memory is preferred, and the database is asked only when that sum is
    // practically zero. If neither is positive the tag is written with 0.
    if (g_.totalDesonerado > 0.001)
        desonerado = g_.totalDesonerado;
    else if (const double guardado
             = Nfe::FTotalIcmsDesonerado(g_.conexao, g_.campo("CODEMPRESA"), g_.campo("NUMNF"), g_.campo("SERIE"));
             guardado > 0)
        desonerado = guardado;
    tag(icmsTot, "vICMSDeson", desonerado);
    const double ufDest = valor("TOTALICMSUFDEST"), ufRemet = valor("TOTALICMSUFREMET"),
                 fcpUfDest = valor("TOTALFCPUFDEST");
    // The three tags for the split between states are written together or not at all. They need a
    // buyer in another state who is not an ICMS contributor and some amount above zero.
    // complementoDifal lifts the test on indIEDest alone; the other conditions still apply.
    if (g_.ufFilialLogada != g_.campo("ESTADO")
        && ((g_.indIEDest != QLatin1String("1") && g_.indIEDest != QLatin1String("2")) || g_.complementoDifal)
        && g_.inteiro("CONTRIBUINTEICMS") == 0 && g_.campo("TIPOCLIENTE") == QLatin1String("0")
        && (ufDest + ufRemet > 0 || fcpUfDest > 0)) {
        tag(icmsTot, "vFCPUFDest", fcpUfDest);
        tag(icmsTot, "vICMSUFDest", ufDest);
        tag(icmsTot, "vICMSUFRemet", ufRemet);
    }
    const double totalFcp = valor("TOTALFCP");
    if (layout4) {
        double vFCP = totalFcp;
        // FCP of items that do not count as withheld is taken out, but never below zero: 10 less 4
        // gives 6, while 3 less 4 gives 0. An FCP complement keeps the full header amount.
        if (!complementoFcp && g_.fcpItensSemRetido > 0)
            vFCP = totalFcp - g_.fcpItensSemRetido > 0 ? totalFcp - g_.fcpItensSemRetido : 0;
        tag(icmsTot, "vFCP", vFCP);
    }
    tag(icmsTot, "vBCST", valor("BASESUBSTRIB"));
    tag(icmsTot, "vST", valor("TOTALICMSST"));
    if (layout4) {
        tag(icmsTot, "vFCPST", valor("TOTALFCPST"));
        tag(icmsTot, "vFCPSTRet", complementoFcp ? 0 : g_.fcpSTRetidoTotal);
    }
    if (valor("TOTALBCMONORET") > 0.001) {
        tag(icmsTot, "qBCMonoRet", valor("TOTALBCMONORET"));
        tag(icmsTot, "vICMSMonoRet", valor("TOTALICMSMONORET"));
    }
    // Restitution and freight annulment come before the FCP complement, so an invoice with both
    // marks shows its total as the product value and not zero.
    double vProd = produtos;
    if (g_.restituicaoICMSST || g_.anulacaoFrete)
        vProd = valor("TOTALNF");
    else if (complementoFcp)
        vProd = 0;
    tag(icmsTot, "vProd", vProd);
    tag(icmsTot, "vFrete", valor("FRETE"));
    tag(icmsTot, "vSeg", valor("SEGURO"));
    tag(icmsTot, "vDesc", g_.totalDescontos);
    tag(icmsTot, "vII", g_.totalII);
    // The tag for returned IPI exists only from layout 4.00 on. There a purchase return by a
    // branch that does not use IPI moves the amount: with TOTALIPI 100, vIPI is 0 and vIPIDevol is
    // 100. Otherwise the two are the other way round.
    if (!layout4) {
        tag(icmsTot, "vIPI", valor("TOTALIPI"));
    } else if (op.GetDevcmp() == QLatin1String("S") && g_.filialLogada->GetUsaripi().trimmed() != QLatin1String("S")) {
        tag(icmsTot, "vIPI", 0);
        tag(icmsTot, "vIPIDevol", valor("TOTALIPI"));
    } else {
        tag(icmsTot, "vIPI", valor("TOTALIPI"));
        tag(icmsTot, "vIPIDevol", 0);
    }
    tag(icmsTot, "vPIS", g_.pisProdutos);
    tag(icmsTot, "vCOFINS", g_.cofinsProdutos);
    tag(icmsTot, "vOutro", valor("OUTRASDESPESAS"));
    // Later assignments win. The operation type is looked at first, then the ST assessment puts
    // the product sum in its place, and a positive ICMS credit overrides whatever was chosen:
    // products of 200 with a credit of 30 end as 30.
    double vNF = valor("TOTALNF");
    if (op.GetTpoperacao() == QLatin1String("D") && op.GetNotaComplementoImportacao() == 1)
        vNF = 0;
    else if (ajuste14)
        vNF = produtos;
    else if (complementoFcp)
        // Neither FCP total above 0 keeps the invoice's total.
        vNF = totalFcp > 0 ? 0 : valor("TOTALNF");
    if (g_.apuracaoICMSST == 1 || g_.apuracaoICMSST == 2)
        vNF = produtos;
    if (g_.valorCreditoICMS > 0)
        vNF = g_.valorCreditoICMS;
    tag(icmsTot, "vNF", vNF);
    // Kept rounded to two decimals, to agree with the amount printed in the tag.
    g_.vNF = FArredonda(2, vNF);
    Nfe::PAdicionarNo(total, icmsTot);
    // icmsTot already hangs in the tree, and a child added now still lands in it, as its last tag.
    if (g_.totalAproxTributos > 0)
        tag(icmsTot, "vTotTrib", g_.totalAproxTributos);

    if (g_.totalServicos > 0 || valor("BASEISS") > 0) {
        xmlNodePtr iss = Nfe::FCriarElemento(d, QStringLiteral("ISSQNtot"));
        tag(iss, "vServ", g_.totalServicos);
        // Base and tax go together: a base without tax leaves both out, though the group itself is
        // still written.
        if (valor("BASEISS") > 0 && valor("TOTALISS") > 0) {
            tag(iss, "vBC", valor("BASEISS"));
            tag(iss, "vISS", valor("TOTALISS"));
        }
        if (g_.pisServicos > 0)
            tag(iss, "vPIS", g_.pisServicos);
        if (g_.cofinsServicos > 0)
            tag(iss, "vCOFINS", g_.cofinsServicos);
        Nfe::PAdicionarTag(
            d, iss, QStringLiteral("dCompet"),
            Nfe::FFormataDataXML(g_.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date()));
        if (valor("VALORISSRETIDO") > 0)
            tag(iss, "vISSRet", valor("VALORISSRETIDO"));
        Nfe::PAdicionarNo(total, iss);
    }

    xmlNodePtr ret = Nfe::FCriarElemento(d, QStringLiteral("retTrib"));
    TParametrosBO* parametros = g_.parametros.get();
    const auto paranf = parametros->RetornaParanf();
    // Without the parameter record nothing is reported as withheld.
    const bool informa = paranf && paranf->GetInfvaloresretencaoimpostosnfe() == 1;
    if (informa
        && (valor("VALORPISRETIDO") > 0 || valor("VALORCOFINSRETIDO") > 0 || valor("VALORCSLL") > 0
            || valor("VALORBASEIRRF") > 0 || valor("IRRF") > 0 || valor("VALORBASEINSSRETIDO") > 0
            || valor("INSSRETIDO") > 0)) {
        const auto positivo = [&](const char* Tag, const char* Campo) {
            if (valor(Campo) > 0)
                tag(ret, Tag, valor(Campo));
        };
        positivo("vRetPIS", "VALORPISRETIDO");
        positivo("vRetCOFINS", "VALORCOFINSRETIDO");
        positivo("vRetCSLL", "VALORCSLL");
        // A base is written only beside its tax. With VALORBASEIRRF 1000 and IRRF 0 the outer
        // condition is met, yet neither tag appears. The same holds for the social security base
        // below.
        if (valor("IRRF") > 0)
            positivo("vBCIRRF", "VALORBASEIRRF");
        positivo("vIRRF", "IRRF");
        if (valor("INSSRETIDO") > 0)
            positivo("vBCRetPrev", "VALORBASEINSSRETIDO");
        positivo("vRetPrev", "INSSRETIDO");
    }
    Nfe::PAdicionarNo(total, ret);
    Nfe::PAdicionarNo(g_.infNFe, total);
}
