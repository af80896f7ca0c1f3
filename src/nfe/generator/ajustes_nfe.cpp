#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/extenso.h"
#include "core/texto/rotinas_numero.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms_dao.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/generator/grupo_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <libxml/tree.h>

namespace ajustesNFeDetalhe {

using G = TClassGerarXmlNfe;

using Grupo = TGrupoXmlNFe;

inline Grupo novo(xmlDocPtr D, xmlNodePtr Pai, const char* Nome) { return TGrupoXmlNFe::Novo(D, Pai, Nome); }

// What the single det of an adjustment or complement is made of.
struct Det {
    TGeradorNFe& gerador;
    TGeracaoNFe& ger;
    xmlNodePtr det = nullptr, prod = nullptr, imposto = nullptr;

    explicit Det(TGeradorNFe& Gerador, int NItem = 1) : gerador(Gerador), ger(Gerador.Estado())
    {
        det = G::FCriarElemento(ger.documento, QStringLiteral("det"));
        G::PAdicionarAtributo(ger.documento, det, QStringLiteral("nItem"), QString::number(NItem));
        prod = novo(ger.documento, det, "prod").no;
    }
    Grupo p() const { return {ger.documento, prod}; }
    // The tags of prod, in the layout's order; empty ones are left out.
    void produto(std::initializer_list<std::pair<const char*, QString>> Tags) const
    {
        for (const auto& [nome, valor] : Tags)
            p()(nome, valor);
    }
    Grupo abrirImposto()
    {
        imposto = novo(ger.documento, det, "imposto").no;
        return {ger.documento, imposto};
    }
    Grupo icms(const char* Nome) const
    {
        return novo(ger.documento, novo(ger.documento, imposto, "ICMS").no, Nome);
    }
    // IPI from the header, PIS and COFINS with zero values.
    void demaisImpostos(const QString& CstPis = {}, const QString& CstCofins = {}) const
    {
        const TField& base = ger.cabecalho.FieldByName(QStringLiteral("BASEIPI"));
        gerador.PGerarGrupoIPITotais(imposto, base.AsFloat(),
                                     ger.cabecalho.FieldByName(QStringLiteral("TOTALIPI")).AsFloat());
        G::FGerarGrupoPIS(ger.documento, imposto, 0, 0, 0, CstPis);
        G::FGerarGrupoCOFINS(ger.documento, imposto, 0, 0, 0, CstCofins);
    }
    void fechar() const { G::PAdicionarNo(ger.infNFe, det); }
};

QString n2(double V)
{
    return G::FFormataNumero(V, 2);
}

}  // namespace ajustesNFeDetalhe

void TGeradorNFe::PGravarDetalheAjuste(TSQLQuery& Itens, int Forma, QString& Erro)
{
    using namespace ajustesNFeDetalhe;
    const TCdoperc& op = *g_.operacao;
    TParametrosBO* parametros = g_.parametros.get();
    const auto valor
        = [this](const char* Campo) { return g_.cabecalho.FieldByName(QString::fromLatin1(Campo)).AsFloat(); };
    const QString cfop = g_.campo("NOP").left(4);
    const bool simples
        = g_.crt == QLatin1String("1") && g_.paranfeLogada->GetCodregtribut().trimmed() != QLatin1String("2");
    const bool semGtin
        = parametros->RetornaParaDivEmp(g_.codEmpresa, QStringLiteral("ENVIARSEMGTINCOMPLEMENTO"))->GetCampoInteger()
          == 1;
    const QString vazioGtin = semGtin ? QStringLiteral("SEM GTIN") : QString();
    Itens.First();
    const QString fci = Itens.IsEmpty() ? QString() : TItemNFe{Itens}.texto("CODIGOFCI");
    const QString descricaoOperacao = Nfe::FRemoveAcentos(op.GetDescricao());
    const auto icms90Simples = [&](Det& D) {
        D.abrirImposto();
        Grupo g = simples ? D.icms("ICMSSN900") : D.icms("ICMS90");
        g("orig", QStringLiteral("0"));
        g(simples ? "CSOSN" : "CST", simples ? QStringLiteral("900") : QStringLiteral("90"));
        return g;
    };

    if (Forma == 1) {
        // One det per stored ICMS-ST or FEM value of the apportionment.
        const QList<QPair<double, double>> valores
            = TNfsaidcapuracaoicmsstDAO(g_.conexao).RetornaValoresNota(g_.codEmpresa, g_.numNF, g_.serie);
        if (valores.isEmpty()) {
            Erro = QString::fromUtf8("Dados de Complemento/Ressarcimento de ICMS ST (Decreto 47.547) não encontrada na "
                                     "base de dados.");
            return;
        }
        const bool restituicao = g_.apuracaoICMSST == 1;
        int posicao = 0;
        for (const auto& [icmsST, fem] : valores)
            for (int tipo = 1; tipo <= 2; ++tipo) {
                ++posicao;
                const double v = FArredonda(2, tipo == 1 ? icmsST : fem);
                if (!(v > 0.001))
                    continue;
                Det d(*this, posicao);
                const QString tipoTexto = tipo == 1 ? QStringLiteral("ICMS ST") : QStringLiteral("FEM");
                d.produto({{"cProd", QStringLiteral("CFOP") + cfop},
                           {"cEAN", vazioGtin},
                           {"xProd", (restituicao ? QStringLiteral("RESTITUICAO DE VALOR DE ")
                                                  : QStringLiteral("COMPLEMENTO DE VALOR DE "))
                                         + tipoTexto},
                           {"NCM", QStringLiteral("00")},
                           {"CFOP", cfop},
                           {"uCom", QStringLiteral("UN")},
                           {"qCom", QStringLiteral("1")},
                           {"vUnCom", n2(v)},
                           {"vProd", n2(v)},
                           {"cEANTrib", vazioGtin},
                           {"uTrib", QStringLiteral("0")},
                           {"qTrib", QStringLiteral("0")},
                           {"vUnTrib", QStringLiteral("0")},
                           {"indTot", QStringLiteral("1")},
                           {"nFCI", fci}});
                g_.totalProdutos += v;
                icms90Simples(d);
                d.demaisImpostos();
                d.fechar();
            }
        return;
    }
    if (Forma == 2) {
        Det d(*this);
        d.produto({{"cProd", QStringLiteral("CFOP") + cfop},
                   {"cEAN", vazioGtin},
                   {"xProd", descricaoOperacao},
                   {"NCM", QStringLiteral("00")},
                   {"CFOP", cfop},
                   {"uCom", QStringLiteral("0")},
                   {"qCom", QStringLiteral("0")},
                   {"vUnCom", n2(valor("TOTALNF"))},
                   {"vProd", n2(valor("TOTALNF"))},
                   {"cEANTrib", vazioGtin},
                   {"uTrib", QStringLiteral("0")},
                   {"qTrib", QStringLiteral("0")},
                   {"vUnTrib", QStringLiteral("0")},
                   {"indTot", QStringLiteral("1")},
                   {"nFCI", fci}});
        icms90Simples(d);
        d.demaisImpostos();
        d.fechar();
        return;
    }
    if (Forma == 3) {
        const TCreditoIcmsNota credito
            = TNfSaidcCreditoICMSDao(g_.conexao).RetornaCreditoNota(g_.codEmpresa, g_.numNF, g_.serie);
        const double v = FArredonda(2, credito.ValorCreditoIcms);
        Det d(*this);
        d.produto({{"cProd", QStringLiteral("CFOP") + cfop},
                   {"cEAN", vazioGtin},
                   {"xProd", credito.Descricao},
                   {"NCM", QStringLiteral("99")},
                   {"CFOP", cfop},
                   {"uCom", QStringLiteral("UN")},
                   {"qCom", QStringLiteral("1")},
                   {"vUnCom", n2(v)},
                   {"vProd", n2(v)},
                   {"cEANTrib", vazioGtin},
                   {"uTrib", QStringLiteral("UN")},
                   {"qTrib", QStringLiteral("1")},
                   {"vUnTrib", n2(v)},
                   {"indTot", QStringLiteral("1")},
                   {"nFCI", fci}});
        g_.totalProdutos += v;
        Grupo g = icms90Simples(d);
        if (!simples) {
            g("modBC", QStringLiteral("3"));
            g("vBC", QStringLiteral("0.00"));
            g("pICMS", QStringLiteral("0.00"));
            g("vICMS", credito.ValorCreditoIcms);
        }
        d.demaisImpostos();
        Nfe::PAdicionarTag(g_.documento, d.det, QStringLiteral("infAdProd"), credito.ObservacaoFiscal.left(500), true,
                           true);
        g_.valorCreditoICMS = credito.ValorCreditoIcms;
        d.fechar();
        return;
    }

    // The single det of the other adjustments and complements.
    const QString k = Nfe::FTipoAjusteOperacao(op).trimmed();
    const bool kUmCinco = k == QLatin1String("1") || k == QLatin1String("5");
    const bool ajuste6 = g_.ressarcimentoICMSST;
    const bool ajuste8 = op.GetNfajusteicmsst() == 8;
    const bool estornoCredito = op.GetNfajusteicmsst() == 3;
    const bool usoCredito = g_.apropriacaoCredito;
    const bool difal = op.GetNotacomplementodifal();
    const bool fcp = op.GetNotaComplementoFCP();
    bool okNumero = false;
    const qlonglong numeroOrigem = g_.numNFOrigCompl.toLongLong(&okNumero);
    const QString origem = okNumero ? QString::number(numeroOrigem) : QString();
    if (!origem.isEmpty() && k != QLatin1String("4")) {
        if (!TNfsaidiDao(g_.conexao).ExisteItemNota(g_.codEmpresa, g_.numNFOrigCompl, g_.serieNFOrigem, cfop)) {
            Erro = QString::fromUtf8("Nota Fiscal Complementar ") + origem
                   + QString::fromUtf8(" não encontrada na base de dados.");
            return;
        }
    }
    QString cProd;
    if (kUmCinco)
        cProd = QStringLiteral("CFOP") + cfop;
    else if (k == QLatin1String("2"))
        cProd = QStringLiteral("CFOP5949");
    else if (k == QLatin1String("3"))
        cProd = QStringLiteral("CFOP1604");
    else if (k == QLatin1String("4"))
        cProd = QStringLiteral("CFOP1949");
    else
        cProd = fcp || origem.isEmpty() ? QStringLiteral("CFOP") + cfop : origem;
    const QString cEAN = semGtin || ajuste6 || fcp || g_.anulacaoFrete ? QStringLiteral("SEM GTIN") : QString();
    const double totalNF = valor("TOTALNF"), totalIcm = valor("TOTALICM"), baseIcm = valor("BASEICM");
    const double totalST = valor("TOTALICMSST"), baseST = valor("BASESUBSTRIB");
    const double totalFcp = valor("TOTALFCP"), totalFcpST = valor("TOTALFCPST");

    if (g_.anulacaoFrete) {
        Det d(*this);
        d.produto({{"cProd", cProd},
                   {"cEAN", cEAN},
                   {"xProd", QString::fromUtf8("Anulação de valor relativo a aquisição de serviço de transporte")},
                   {"NCM", QStringLiteral("00000000")},
                   {"CFOP", cfop},
                   {"uCom", QStringLiteral("UN")},
                   {"qCom", QStringLiteral("1")},
                   {"vUnCom", n2(totalNF)},
                   {"vProd", n2(totalNF)},
                   {"cEANTrib", QStringLiteral("SEM GTIN")},
                   {"uTrib", QStringLiteral("UN")},
                   {"qTrib", QStringLiteral("1")},
                   {"vUnTrib", n2(totalNF)},
                   {"indTot", QStringLiteral("1")},
                   {"nItemPed", QStringLiteral("0")},
                   {"nFCI", fci}});
        d.abrirImposto();
        const TFiliais* filial = g_.filial(g_.codEmpresa);
        if (filial && filial->GetRegimetributario().trimmed() == QLatin1String("S")) {
            Grupo g = d.icms("ICMSSN900");
            g("orig", QStringLiteral("0"));
            g("CSOSN", QStringLiteral("900"));
            Nfe::FGerarGrupoPIS(g_.documento, d.imposto, 0, 0, 0, QStringLiteral("99"));
            Nfe::FGerarGrupoCOFINS(g_.documento, d.imposto, 0, 0, 0, QStringLiteral("99"));
        } else {
            Grupo g = d.icms("ICMS90");
            g("orig", QStringLiteral("0"));
            g("CST", QStringLiteral("90"));
            g("modBC", QStringLiteral("3"));
            g("vBC", totalNF);
            g("pICMS", Itens.IsEmpty() ? 0.0 : TItemNFe{Itens}.valor("ALIQICM"));
            g("vICMS", totalIcm);
            Grupo ipi = novo(g_.documento, d.imposto, "IPI");
            ipi("cEnq", QStringLiteral("999"));
            novo(g_.documento, ipi.no, "IPINT")("CST", QStringLiteral("53"));
            Nfe::FGerarGrupoPIS(g_.documento, d.imposto, 0, 0, 0, QStringLiteral("08"));
            Nfe::FGerarGrupoCOFINS(g_.documento, d.imposto, 0, 0, 0, QStringLiteral("08"));
        }
        g_.totalProdutos += totalNF;
        d.fechar();
        return;
    }
    if (ajuste8 && k == QLatin1String("5")) {
        Det d(*this);
        d.produto({{"cProd", QStringLiteral("CFOP") + cfop},
                   {"cEAN", cEAN},
                   {"xProd", descricaoOperacao},
                   {"NCM", QStringLiteral("00000000")},
                   {"CFOP", cfop},
                   {"uCom", QStringLiteral("0")},
                   {"qCom", QStringLiteral("0")},
                   {"vUnCom", n2(totalNF)},
                   {"vProd", n2(totalNF)},
                   {"cEANTrib", cEAN},
                   {"uTrib", QStringLiteral("0")},
                   {"qTrib", QStringLiteral("0")},
                   {"vUnTrib", QStringLiteral("0")},
                   {"indTot", QStringLiteral("1")}});
        Grupo g = icms90Simples(d);
        if (!simples) {
            g("modBC", QStringLiteral("3"));
            g("vBC", QStringLiteral("0.00"));
            g("pICMS", QStringLiteral("0.00"));
            g("vICMS", totalIcm);
        }
        d.demaisImpostos();
        d.fechar();
        return;
    }

    QString xProd, ncm = QStringLiteral("00000000"), cest, cfopDet = cfop, cstPisCofins;
    if (estornoCredito) {
        TVlrExtenso extenso;
        extenso.setValor(Nfe::FTruncaDecimais(totalNF, 2));
        xProd = QStringLiteral("ESTORNO DE CREDITO {") + extenso.Texto() + QLatin1Char('}');
        ncm = QStringLiteral("00");
    } else if (k == QLatin1String("5")) {
        xProd = descricaoOperacao;
        ncm = QStringLiteral("00");
        if (totalST > 0)
            cest = QStringLiteral("0000000");
    } else if (k == QLatin1String("1")) {
        xProd = descricaoOperacao;
        ncm = QStringLiteral("00");
        cstPisCofins = QStringLiteral("08");
    } else if (k == QLatin1String("2")) {
        xProd = QStringLiteral("ICMS ST de Transporte");
        ncm = QStringLiteral("00");
        cfopDet = QStringLiteral("5949");
    } else if (k == QLatin1String("3")) {
        xProd = QStringLiteral("Ativo permanente - ICMS a ser apropriado");
        ncm = QStringLiteral("00");
        cfopDet = QStringLiteral("1604");
    } else if (k == QLatin1String("4")) {
        xProd = QStringLiteral("Antecipacao do ICMS - Aquisicao/Recebimento de Arroz");
        ncm = QStringLiteral("00");
        cfopDet = QStringLiteral("1949");
    } else if (difal) {
        xProd = QStringLiteral("Complemento de valor de DIFAL");
    } else if (fcp) {
        xProd = QStringLiteral("Complemento de valor de FCP");
        if (totalFcpST > 0)
            cest = QStringLiteral("0000000");
    } else {
        xProd = descricaoOperacao;
        if (totalST > 0)
            cest = QStringLiteral("0000000");
    }
    const bool outros = !estornoCredito && k.isEmpty() && !difal && !fcp;
    const bool semCBenef = outros && g_.finNFe == QLatin1String("2")
                           && parametros->RetornaParaDivEmp(g_.codEmpresa, QStringLiteral("ENVIARSEMCBENEFCOMPLEMENTO"))
                                      ->GetCampoInteger()
                                  == 1;
    QString qCom = QStringLiteral("0"), vUnCom = QStringLiteral("0"), vProd = QStringLiteral("0");
    QString qTrib = QStringLiteral("0"), vUnTrib = QStringLiteral("0");
    if (kUmCinco) {
        if (ajuste6) {
            qCom = QStringLiteral("1");
            vUnCom = n2(totalNF);
        }
        vProd = n2(totalNF);
    } else if (k == QLatin1String("4")) {
        qCom = QStringLiteral("1");
        vUnCom = vProd = n2(totalIcm);
        qTrib = QStringLiteral("1");
        vUnTrib = n2(totalIcm);
    }
    Det d(*this);
    d.produto({{"cProd", cProd}, {"cEAN", cEAN}, {"xProd", xProd}, {"NCM", ncm}, {"CEST", cest}});
    if (semCBenef)
        d.p()("cBenef", QStringLiteral("SEM CBENEF"));
    const bool unidade = ajuste6 || fcp;
    d.produto({{"CFOP", cfopDet},
               {"uCom", unidade ? QStringLiteral("UN") : QStringLiteral("0")},
               {"qCom", qCom},
               {"vUnCom", vUnCom},
               {"vProd", vProd},
               {"cEANTrib", cEAN},
               {"uTrib", QStringLiteral("0")},
               {"qTrib", qTrib},
               {"vUnTrib", vUnTrib}});
    Nfe::PAdicionarTag(g_.documento, d.prod, QStringLiteral("vFrete"), n2(valor("FRETE")));
    d.produto({{"indTot", kUmCinco || k == QLatin1String("4") ? QStringLiteral("1") : QStringLiteral("0")},
               {"nFCI", fci}});
    d.abrirImposto();

    const auto mva = [&] {
        const double perc = valor("PERCIVASUBSTRIBSAIDA");
        if (std::abs(perc) > 0.01)
            return perc;
        const double r = baseIcm == 0 ? 0.0 : baseST / baseIcm;
        return r > 1.001 ? (r - 1) * 100 : r > 0.001 ? r * 100 : 0.0;
    };
    if (simples) {
        QString csosn = QStringLiteral("400");
        if (g_.inteiro("CONTRIBUINTEICMS") == 1) {
            csosn = QStringLiteral("900");
        } else {
            if (TNfsaidiDao(g_.conexao).ExisteItemCSOSN500(g_.codEmpresa, g_.numNFOrigCompl, g_.serieNFOrigem))
                csosn = QStringLiteral("500");
        }
        Grupo g = d.icms(csosn == QLatin1String("400") ? "ICMSSN102" : ("ICMSSN" + csosn.toLatin1()).constData());
        g("orig", QStringLiteral("0"));
        g("CSOSN", csosn);
        if (csosn == QLatin1String("900")) {
            g("modBC", QStringLiteral("0"));
            g("vBC", baseIcm);
            g("pICMS", baseIcm == 0 ? 0.0 : totalIcm / baseIcm * 100);
            g("vICMS", totalIcm);
            g("modBCST", QStringLiteral("4"));
            g("pMVAST", mva());
            g("vBCST", baseST);
            g("pICMSST", baseST == 0 ? 0.0 : totalST / baseST * 100);
            g("vICMSST", totalST);
            g("pCredSN", QStringLiteral("0.00"));
            g("vCredICMSSN", QStringLiteral("0.00"));
        }
        if (kUmCinco || usoCredito)
            g_.totalProdutos = totalNF;
        else if (k == QLatin1String("4"))
            g_.totalProdutos = totalIcm;
    } else {
        const bool comoNoventa = (!k.isEmpty() && k != QLatin1String("0") && k != QLatin1String("5"))
                                 || (k == QLatin1String("5") && op.GetClienteEmpresaNFe() == 0) || totalST > 0
                                 || baseST > 0 || estornoCredito || usoCredito || ajuste6;
        QString grupo;
        if (comoNoventa)
            grupo = QStringLiteral("90");
        else if (fcp)
            grupo = totalFcp > 0 ? QStringLiteral("00") : totalFcpST > 0 ? QStringLiteral("10") : QString();
        else
            grupo = op.GetNfajusteicmsst() == 2
                            && (cfop == QLatin1String("5603") || cfop == QLatin1String("6603")
                                || cfop == QLatin1String("1603"))
                        ? QStringLiteral("90")
                        : QStringLiteral("00");
        if (!grupo.isEmpty()) {
            Grupo g = d.icms(("ICMS" + grupo.toLatin1()).constData());
            g("orig", QStringLiteral("0"));
            g("CST", grupo);
            g("modBC", QStringLiteral("3"));
            const double aliq = valor("ALIQICMS") > 0 ? valor("ALIQICMS") : baseIcm > 0 ? totalIcm / baseIcm * 100 : 0.0;
            if (kUmCinco || usoCredito) {
                g("vBC", QStringLiteral("0.00"));
                g("pICMS", QStringLiteral("0.00"));
                g("vICMS", QStringLiteral("0.00"));
                g_.totalProdutos = totalNF;
            } else if (fcp) {
                g("vBC", QStringLiteral("0.00"));
                g("pICMS", QStringLiteral("0.00"));
                g("vICMS", QStringLiteral("0.00"));
                g_.totalProdutos = totalNF;
                if (totalFcp > 0) {
                    g("pFCP", valor("ALIQFCPCOMPLEMENTO"));
                    g("vFCP", totalFcp);
                } else if (totalFcpST > 0) {
                    g("vBCFCP", QStringLiteral("0.00"));
                    g("pFCP", QStringLiteral("0.00"));
                    g("vFCP", QStringLiteral("0.00"));
                    g("modBCST", QStringLiteral("0"));
                    g("vBCST", QStringLiteral("0.00"));
                    g("pICMSST", QStringLiteral("0.00"));
                    g("vICMSST", QStringLiteral("0.00"));
                    g("vBCFCPST", 100.0);
                    g("pFCPST", valor("ALIQFCPSTCOMPLEMENTO"));
                    g("vFCPST", totalFcpST);
                }
            } else if (k == QLatin1String("4")) {
                g("vBC", QStringLiteral("0.00"));
                g("pICMS", QStringLiteral("0.00"));
                g("vICMS", QStringLiteral("0.00"));
                g_.totalProdutos = totalIcm;
            } else {
                g("vBC", baseIcm);
                g("pICMS", aliq);
                g("vICMS", totalIcm);
            }
            if (totalST > 0 || baseST > 0) {
                g("modBCST", QStringLiteral("4"));
                g("pMVAST", mva());
                g("vBCST", baseST);
                g("pICMSST", baseST == 0 ? 0.0 : totalST / baseST * 100, 0);
                g("vICMSST", totalST);
            }
        }
    }
    d.demaisImpostos(cstPisCofins, cstPisCofins);
    if (difal) {
        TImpostoBO* imposto = TImpostoBO::getInstancia(g_.conexao, g_.codEmpresa);
        const double ufDest = valor("TOTALICMSUFDEST"), ufRemet = valor("TOTALICMSUFREMET"),
                     fcpDest = valor("TOTALFCPUFDEST");
        const QString uf = g_.campo("ESTADO");
        const double aliqDest = g_.cabecalho.FieldByName(QStringLiteral("ALIQICMSUFDEST")).AsFloat();
        double pFcp = imposto->RetornaAliquotaUF(uf);
        if (fcpDest > 0 && pFcp == 0)
            pFcp = 2;
        const double pInter = imposto->RetornaAliquotaInterestadualRegioes(g_.ufFilialLogada, uf);
        Grupo g = novo(g_.documento, d.imposto, "ICMSUFDest");
        g("vBCUFDest", ufDest + ufRemet != 0 && pInter != aliqDest && aliqDest != 0
                           ? (ufDest + ufRemet) / (std::abs(aliqDest) / 100)
                           : 0.0);
        g("vBCFCPUFDest", fcpDest != 0 && pFcp != 0 ? fcpDest / (pFcp / 100) : 0.0);
        g("pFCPUFDest", pFcp);
        g("pICMSUFDest", aliqDest);
        g("pICMSInter", pInter);
        g("pICMSInterPart",
          PercentualPartilhaDIFAL(g_.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date()));
        g("vFCPUFDest", fcpDest);
        g("vICMSUFDest", ufDest);
        g("vICMSUFRemet", ufRemet);
    }
    if (fcp) {
        QString texto;
        if (totalFcp > 0)
            texto = QStringLiteral("Valor BC FCP: 100,00 Aliquota FCP: ")
                    + formatarMascara(QStringLiteral("###,##0.00"), valor("ALIQFCPCOMPLEMENTO"))
                    + QStringLiteral(" Valor FCP: ") + formatarMascara(QStringLiteral("###,##0.00"), totalFcp);
        else if (totalFcpST > 0)
            texto = QStringLiteral("Valor BC FCP ST: 100,00 Aliquota FCP ST: ")
                    + formatarMascara(QStringLiteral("###,##0.00"), valor("ALIQFCPSTCOMPLEMENTO"))
                    + QStringLiteral(" Valor FCP ST: ") + formatarMascara(QStringLiteral("###,##0.00"), totalFcpST);
        Nfe::PAdicionarTag(g_.documento, d.det, QStringLiteral("infAdProd"), texto.trimmed().left(500), true, true);
    }
    d.fechar();
}
