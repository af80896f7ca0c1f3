#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <libxml/tree.h>

#include <typeinfo>

double TClassGerarXmlNfe::FTotalIcmsDesonerado(TSQLConnection* Conexao, const QString& CodEmpresa,
                                               const QString& NumNF, const QString& Serie)
{
    try {
        return TNfsaidiDao(Conexao).RetornaSomaIcmsDesonerado(CodEmpresa, NumNF, Serie);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + QString::fromLatin1(typeid(e).name()));
    }
}

void TClassGerarXmlNfe::PGerarTotais(TGeracaoNFe& G, const QString& TipoAjuste)
{
    xmlDocPtr d = G.documento;
    const TCdoperc& op = *G.operacao;
    const auto valor = [&G](const char* Campo) {
        return G.cabecalho.FieldByName(QString::fromLatin1(Campo)).AsFloat();
    };
    xmlNodePtr total = FCriarElemento(d, QStringLiteral("total"));
    xmlNodePtr icmsTot = FCriarElemento(d, QStringLiteral("ICMSTot"));
    const auto tag = [d](xmlNodePtr No, const char* Nome, double Valor) {
        PAdicionarTag(d, No, QString::fromLatin1(Nome), FFormataNumero(Valor, 2), true);
    };
    const bool ajuste14 = TipoAjuste == QLatin1String("1") || TipoAjuste == QLatin1String("4");
    const bool layout4 = G.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00");
    const bool complementoFcp = G.complementoFcp;
    const double produtos = FArredonda(2, G.totalProdutos);

    double vBC = valor("BASEICM"), vICMS = valor("TOTALICM");
    if (ajuste14) {
        vBC = vICMS = 0;
    } else if (G.anulacaoFrete) {
        vBC = valor("TOTALNF");
        vICMS = G.valorCreditoICMS > 0.001 ? G.valorCreditoICMS : valor("TOTALICM");
    } else if (G.valorCreditoICMS > 0) {
        vICMS = G.valorCreditoICMS;
    }
    tag(icmsTot, "vBC", vBC);
    tag(icmsTot, "vICMS", vICMS);
    double desonerado = 0;
    if (G.totalDesonerado > 0.001)
        desonerado = G.totalDesonerado;
    else if (const double guardado = FTotalIcmsDesonerado(G.conexao, G.campo("CODEMPRESA"), G.campo("NUMNF"),
                                                           G.campo("SERIE"));
             guardado > 0)
        desonerado = guardado;
    tag(icmsTot, "vICMSDeson", desonerado);
    const double ufDest = valor("TOTALICMSUFDEST"), ufRemet = valor("TOTALICMSUFREMET"),
                 fcpUfDest = valor("TOTALFCPUFDEST");
    if (G.ufFilialLogada != G.campo("ESTADO")
        && ((G.indIEDest != QLatin1String("1") && G.indIEDest != QLatin1String("2")) || G.complementoDifal)
        && G.inteiro("CONTRIBUINTEICMS") == 0 && G.campo("TIPOCLIENTE") == QLatin1String("0")
        && (ufDest + ufRemet > 0 || fcpUfDest > 0)) {
        tag(icmsTot, "vFCPUFDest", fcpUfDest);
        tag(icmsTot, "vICMSUFDest", ufDest);
        tag(icmsTot, "vICMSUFRemet", ufRemet);
    }
    const double totalFcp = valor("TOTALFCP");
    if (layout4) {
        double vFCP = totalFcp;
        if (!complementoFcp && G.fcpItensSemRetido > 0)
            vFCP = totalFcp - G.fcpItensSemRetido > 0 ? totalFcp - G.fcpItensSemRetido : 0;
        tag(icmsTot, "vFCP", vFCP);
    }
    tag(icmsTot, "vBCST", valor("BASESUBSTRIB"));
    tag(icmsTot, "vST", valor("TOTALICMSST"));
    if (layout4) {
        tag(icmsTot, "vFCPST", valor("TOTALFCPST"));
        tag(icmsTot, "vFCPSTRet", complementoFcp ? 0 : G.fcpSTRetidoTotal);
    }
    if (valor("TOTALBCMONORET") > 0.001) {
        tag(icmsTot, "qBCMonoRet", valor("TOTALBCMONORET"));
        tag(icmsTot, "vICMSMonoRet", valor("TOTALICMSMONORET"));
    }
    double vProd = produtos;
    if (G.restituicaoICMSST || G.anulacaoFrete)
        vProd = valor("TOTALNF");
    else if (complementoFcp)
        vProd = 0;
    tag(icmsTot, "vProd", vProd);
    tag(icmsTot, "vFrete", valor("FRETE"));
    tag(icmsTot, "vSeg", valor("SEGURO"));
    tag(icmsTot, "vDesc", G.totalDescontos);
    tag(icmsTot, "vII", G.totalII);
    if (!layout4) {
        tag(icmsTot, "vIPI", valor("TOTALIPI"));
    } else if (op.GetDevcmp() == QLatin1String("S") && G.filialLogada->GetUsaripi().trimmed() != QLatin1String("S")) {
        tag(icmsTot, "vIPI", 0);
        tag(icmsTot, "vIPIDevol", valor("TOTALIPI"));
    } else {
        tag(icmsTot, "vIPI", valor("TOTALIPI"));
        tag(icmsTot, "vIPIDevol", 0);
    }
    tag(icmsTot, "vPIS", G.pisProdutos);
    tag(icmsTot, "vCOFINS", G.cofinsProdutos);
    tag(icmsTot, "vOutro", valor("OUTRASDESPESAS"));
    double vNF = valor("TOTALNF");
    if (op.GetTpoperacao() == QLatin1String("D") && op.GetNotaComplementoImportacao() == 1)
        vNF = 0;
    else if (ajuste14)
        vNF = produtos;
    else if (complementoFcp)
        // Neither FCP total above 0 keeps the invoice's total.
        vNF = totalFcp > 0 ? 0 : valor("TOTALNF");
    if (G.apuracaoICMSST == 1 || G.apuracaoICMSST == 2)
        vNF = produtos;
    if (G.valorCreditoICMS > 0)
        vNF = G.valorCreditoICMS;
    tag(icmsTot, "vNF", vNF);
    G.vNF = FArredonda(2, vNF);
    PAdicionarNo(total, icmsTot);
    if (G.totalAproxTributos > 0)
        tag(icmsTot, "vTotTrib", G.totalAproxTributos);

    if (G.totalServicos > 0 || valor("BASEISS") > 0) {
        xmlNodePtr iss = FCriarElemento(d, QStringLiteral("ISSQNtot"));
        tag(iss, "vServ", G.totalServicos);
        if (valor("BASEISS") > 0 && valor("TOTALISS") > 0) {
            tag(iss, "vBC", valor("BASEISS"));
            tag(iss, "vISS", valor("TOTALISS"));
        }
        if (G.pisServicos > 0)
            tag(iss, "vPIS", G.pisServicos);
        if (G.cofinsServicos > 0)
            tag(iss, "vCOFINS", G.cofinsServicos);
        PAdicionarTag(d, iss, QStringLiteral("dCompet"),
                      FFormataDataXML(G.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date()));
        if (valor("VALORISSRETIDO") > 0)
            tag(iss, "vISSRet", valor("VALORISSRETIDO"));
        PAdicionarNo(total, iss);
    }

    xmlNodePtr ret = FCriarElemento(d, QStringLiteral("retTrib"));
    TParametrosBO* parametros = G.parametros.get();
    const auto paranf = parametros->RetornaParanf();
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
        if (valor("IRRF") > 0)
            positivo("vBCIRRF", "VALORBASEIRRF");
        positivo("vIRRF", "IRRF");
        if (valor("INSSRETIDO") > 0)
            positivo("vBCRetPrev", "VALORBASEINSSRETIDO");
        positivo("vRetPrev", "INSSRETIDO");
    }
    PAdicionarNo(total, ret);
    PAdicionarNo(G.infNFe, total);
}
