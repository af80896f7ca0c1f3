/*
 * Builds small NF-e documents as XML text, parses them with libxml2 and compares the text that
 * conferenciaTotaisNFe::Divergencia returns with the message expected. A base document whose
 * totals agree with its one item is copied and altered per case, so each case departs from a known
 * consistent state. An empty result means the totals are accepted; otherwise the text names the
 * tag, the declared total and the sum of the items. Import cases also pass a composition number,
 * which changes the vNF expected.
 */
#include "nfe/generator/conferencia_totais_nfe.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

// The totals of an NF-e held against its items before it is signed.

namespace teste_nfe_generator_conferencia_totais_nfe_test {

namespace {

// One goods item of 100.00 (ICMS 12.00 on 100.00), the tags given added to
// its prod, its imposto and to ICMSTot, finNFe and the CFOP of the item.
struct DocumentoTotais {
    QString fin = QStringLiteral("1");
    QString cfop = QStringLiteral("5102");
    QString prod;     // extra tags of prod
    QString imposto;  // extra groups of imposto
    QString icms = QStringLiteral("<vBC>100.00</vBC><vICMS>12.00</vICMS>");
    QString outroItem;  // a whole second det
    // The edits in troca match these strings exactly, tag and value together, so changing a
    // default here also means changing the cases that replace it.
    QString total = QStringLiteral("<vBC>100.00</vBC><vICMS>12.00</vICMS><vICMSDeson>0.00</vICMSDeson>"
                                   "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vProd>100.00</vProd>"
                                   "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
                                   "<vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS>"
                                   "<vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>100.00</vNF>");
    QString issqn;

    QByteArray texto() const
    {
        // The multi-argument arg fills all eight places in one pass, so a percent sign inside an
        // inserted fragment is not taken for another placeholder.
        return (QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\" versao=\"4.00\">"
                               "<ide><finNFe>%1</finNFe></ide><det nItem=\"1\"><prod><CFOP>%2</CFOP>"
                               "<vProd>100.00</vProd>%3<indTot>1</indTot></prod><imposto><ICMS><ICMS00>"
                               "<CST>00</CST>%4</ICMS00></ICMS>%5</imposto></det>%6<total><ICMSTot>%7</ICMSTot>%8"
                               "</total></infNFe></NFe>")
                    .arg(fin, cfop, prod, icms, imposto, outroItem, total, issqn))
            .toUtf8();
    }
    // Replaces text in the ICMSTot fragment only, leaving the items as they were; that is how a
    // case makes the two disagree. When De is not found nothing changes and no error is raised.
    // Returning the object itself allows chained edits.
    DocumentoTotais& troca(const char* De, const char* Para)
    {
        total.replace(QLatin1String(De), QLatin1String(Para));
        return *this;
    }
};

QString conferir(const DocumentoTotais& D, int Composicao = 0)
{
    const QByteArray t = D.texto();
    xmlDocPtr doc = xmlReadMemory(t.constData(), int(t.size()), nullptr, nullptr, XML_PARSE_NONET);
    EXPECT_NE(doc, nullptr);
    // The message is kept in its own string before the tree is released, so the caller never
    // depends on the parsed document.
    const QString r = conferenciaTotaisNFe::Divergencia(doc, Composicao);
    xmlFreeDoc(doc);
    return r;
}

TEST(ConferenciaTotaisNFe, TotaisQueNaoSomamOsItensSaoRecusados)
{
    const QString ii = QStringLiteral("<II><vBC>90.00</vBC><vDespAdu>5.00</vDespAdu><vII>12.00</vII><vIOF>0.00</vIOF>"
                                      "</II>");
    DocumentoTotais importacao;
    importacao.cfop = QStringLiteral("3102");
    importacao.imposto = ii;
    importacao.troca("<vII>0.00</vII>", "<vII>12.00</vII>");

    struct Caso {
        const char* nome;
        DocumentoTotais documento;
        int composicao;
        QString esperado;
    };
    DocumentoTotais icmsDoCabecalho;
    icmsDoCabecalho.troca("<vICMS>12.00</vICMS>", "<vICMS>18.00</vICMS>");
    DocumentoTotais somaErrada;
    somaErrada.troca("<vNF>100.00</vNF>", "<vNF>99.98</vNF>");
    // One cent of difference is accepted as rounding, while the two cents of the case above, 99.98
    // against 100.00, are refused.
    DocumentoTotais centavo;
    centavo.troca("<vNF>100.00</vNF>", "<vNF>100.01</vNF>");
    // Item and totals agree here: 100.00 + 10.00 freight - 5.00 discount + 10.00 IPI = 115.00.
    DocumentoTotais comFreteEIpi;
    comFreteEIpi.prod = QStringLiteral("<vFrete>10.00</vFrete><vDesc>5.00</vDesc>");
    comFreteEIpi.imposto = QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC>"
                                          "<pIPI>10.00</pIPI><vIPI>10.00</vIPI></IPITrib></IPI>");
    comFreteEIpi.troca("<vFrete>0.00</vFrete>", "<vFrete>10.00</vFrete>")
        .troca("<vDesc>0.00</vDesc>", "<vDesc>5.00</vDesc>")
        .troca("<vIPI>0.00</vIPI>", "<vIPI>10.00</vIPI>")
        .troca("<vNF>100.00</vNF>", "<vNF>115.00</vNF>");
    // The total keeps the freight of 10.00 but the item loses it, so vFrete is the tag reported
    // although vNF still adds up from the declared totals.
    DocumentoTotais freteSoNoTotal = comFreteEIpi;
    freteSoNoTotal.prod = QStringLiteral("<vDesc>5.00</vDesc>");
    DocumentoTotais desonerado;
    // The 7.00 appears in the totals alone and is still accepted, with vNF at 100.00 - 7.00 =
    // 93.00.
    desonerado.troca("<vICMSDeson>0.00</vICMSDeson>", "<vICMSDeson>7.00</vICMSDeson>")
        .troca("<vNF>100.00</vNF>", "<vNF>93.00</vNF>");
    DocumentoTotais servico;
    // With indTot 0 the service item stays out of vProd, which remains 100.00; its 50.00 reaches
    // vNF through vServ, giving 150.00.
    servico.outroItem = QStringLiteral("<det nItem=\"2\"><prod><CFOP>5933</CFOP><vProd>50.00</vProd>"
                                       "<indTot>0</indTot></prod><imposto><ISSQN><vBC>50.00</vBC></ISSQN></imposto>"
                                       "</det>");
    servico.issqn = QStringLiteral("<ISSQNtot><vServ>50.00</vServ></ISSQNtot>");
    servico.troca("<vNF>100.00</vNF>", "<vNF>150.00</vNF>");
    // Carries the same wrong vICMS of 18.00 as the refused case, so finNFe 3 alone accounts for
    // the empty result.
    DocumentoTotais ajuste = icmsDoCabecalho;
    ajuste.fin = QStringLiteral("3");
    DocumentoTotais importacaoSemII = importacao;
    DocumentoTotais importacaoCerta = importacao;
    importacaoCerta.troca("<vNF>100.00</vNF>", "<vNF>112.00</vNF>");
    // Composition 1 expects both taxes in vNF: 100.00 + 12.00 of II + 12.00 of ICMS = 124.00.
    DocumentoTotais importacaoComIcms = importacao;
    importacaoComIcms.troca("<vNF>100.00</vNF>", "<vNF>124.00</vNF>");
    DocumentoTotais iiSoNoTotal = importacaoCerta;
    iiSoNoTotal.imposto.clear();

    // The same document with vNF 100.00 is refused under composition 11, which expects 112.00, and
    // accepted under composition 6.
    const Caso casos[] = {
        {"consistente", DocumentoTotais(), 0, {}},
        {"ICMS do cabeçalho", icmsDoCabecalho, 0,
         QStringLiteral("Total vICMS da NF-e (18,00) difere da soma dos itens (12,00).")},
        {"vNF dois centavos abaixo", somaErrada, 0,
         QStringLiteral("Total vNF da NF-e (99,98) difere da soma dos itens (100,00).")},
        {"um centavo de arredondamento", centavo, 0, {}},
        {"frete, desconto e IPI", comFreteEIpi, 0, {}},
        {"frete só no total", freteSoNoTotal, 0,
         QStringLiteral("Total vFrete da NF-e (10,00) difere da soma dos itens (0,00).")},
        {"desonerado abatido", desonerado, 0, {}},
        {"serviço em ISSQNtot", servico, 0, {}},
        {"ajuste não é somado", ajuste, 0, {}},
        {"importação sem o II no vNF", importacaoSemII, 11,
         QStringLiteral("Total vNF da NF-e (100,00) difere da soma dos itens (112,00).")},
        {"importação com o II", importacaoCerta, 11, {}},
        {"importação com o ICMS (composição 1)", importacaoComIcms, 1, {}},
        {"importação com base própria (composição 6)", importacaoSemII, 6, {}},
        {"II só no total", iiSoNoTotal, 11,
         QStringLiteral("Total vII da NF-e (12,00) difere da soma dos itens (0,00).")},
    };
    // EXPECT_EQ does not stop the loop, so every case runs and a failure prints its name.
    for (const Caso& c : casos)
        EXPECT_EQ(conferir(c.documento, c.composicao), c.esperado) << c.nome;
}

}  // namespace

}  // namespace teste_nfe_generator_conferencia_totais_nfe_test
