/*
 * Follows the items of a note from XML to the printed rows. The helpers put test items into the
 * sample note and run either the whole item step, which gives wrapped rows and the ICMS sums, or
 * just the description of the first item. The description is composed before it is wrapped, so its
 * cases are checked on the single string and the wrapping apart from them. The last tests cover
 * the two ways in which building the rows is stopped by an exception.
 */
#include "core/texto/conversao_texto.h"
#include "nfe/danfe/itens_danfe.h"

#include "nfe/danfe/danfe_teste.h"

#include <gtest/gtest.h>

namespace teste_nfe_danfe_itens_danfe_test {

namespace {

using danfeTeste::TItemTeste;

// Builds the rows as printing does. The true turns off the check against the products of the
// stored note, which is why an empty one can be passed.
TItensDanfe montar(const QList<TItemTeste>& Itens, const TOpcoesDanfe& Opcoes = {},
                   const QString& Projeto = QStringLiteral("DanfeReduzido"), const QByteArray& Versao = "4.00")
{
    QByteArray xml = danfeTeste::itens(nfeExemplo::nfe(), Itens);
    // The version decides which groups of the XML are read, such as med or rastro for the lots.
    // With the default the text is replaced by itself.
    xml = danfeTeste::trocar(xml, "versao=\"4.00\"", "versao=\"" + Versao + "\"");
    return TItensDanfeBO::FMontaItens(*danfeTeste::ler(xml), Opcoes, Projeto, true, {});
}

// Gives the text before wrapping, for the item at index 0, so it lacks the blank that a wrapped
// row has at its end.
QString descricao(const TItemTeste& Item, const TOpcoesDanfe& Opcoes = {}, const QByteArray& Versao = "4.00")
{
    QByteArray xml = danfeTeste::itens(nfeExemplo::nfe(), {Item});
    xml = danfeTeste::trocar(xml, "versao=\"4.00\"", "versao=\"" + Versao + "\"");
    return TItensDanfeBO::FDescricaoItem(*danfeTeste::ler(xml), 0, Opcoes, QStringLiteral("DanfeReduzido"));
}

TEST(ItensDanfe, CamposDaLinhaDoItem)
{
    TOpcoesDanfe o;
    o.DecimaisPreco = 3;
    TItemTeste item;
    item.vDesc = "10.00";
    const TItensDanfe r = montar({item}, o);
    ASSERT_EQ(r.Linhas.size(), 1);
    const TLinhaDanfe& l = r.Linhas[0];
    EXPECT_EQ(l.Seq, 1);
    EXPECT_EQ(l.Item, QStringLiteral("1"));
    EXPECT_EQ(l.cProd, QStringLiteral("P1"));
    // The blank at the end comes from the word wrap, which puts one after each word.
    EXPECT_EQ(l.xProd, QStringLiteral("ARRUELA LISA "));
    EXPECT_EQ(l.Ncm, QStringLiteral("73181500"));
    EXPECT_EQ(l.qCom, QStringLiteral("2,50"));
    // The unit price follows DecimaisPreco, here 3, while quantity and totals keep two decimals.
    EXPECT_EQ(l.vUnTrib, QStringLiteral("40,000"));
    EXPECT_EQ(l.vTotal, QStringLiteral("100,00"));
    EXPECT_EQ(l.vDescItem, QStringLiteral("10,00"));
    // The net total is the item total less its discount: 100.00 - 10.00.
    EXPECT_EQ(l.vTotalLiqProd, QStringLiteral("90,00"));
    // The first digit is the origin of the goods, the other two are the CST.
    EXPECT_EQ(l.cst, QStringLiteral("000"));
    EXPECT_EQ(l.vbcIcms, QStringLiteral("100,00"));
    EXPECT_EQ(l.AliqIcms, QStringLiteral("12,00"));
    // Without ImpDecimaisIPI the rate is printed with no decimals; the same item gives 5,00 once
    // the option is set.
    EXPECT_EQ(l.AliqIpi, QStringLiteral("5"));
    EXPECT_EQ(l.vIpi, QStringLiteral("5,00"));
    EXPECT_EQ(l.Iva, QStringLiteral("0,00"));
    EXPECT_DOUBLE_EQ(r.SomaIcms, 12);
    o.ImpDecimaisIPI = true;
    EXPECT_EQ(montar({item}, o).Linhas[0].AliqIpi, QStringLiteral("5,00"));
}

TEST(ItensDanfe, GruposDeIcms)
{
    struct Caso {
        QByteArray icms;
        bool csosn;
        // The order is base, amount, rate, so in the CSOSN 900 case the 0,70 stands before the
        // 7,00 it results from.
        QString cst, base, valor, aliq, baseST, valorST;
    };
    // Two rules are easy to miss. With CST 60 the retained ST base and amount are printed for
    // origin 1 but stay 0,00 for origin 0. In the CSOSN groups the ST fields are empty, not 0,00,
    // and the code itself appears only with ImpCstComoCsosn: CSOSN 102 then gives 0102 instead of
    // an empty field, while 900 with origin 2 and no option gives just 2.
    const Caso casos[] = {
        {"<ICMS40><orig>0</orig><CST>40</CST></ICMS40>", false, "040", "0,00", "0,00", "0,00", "0,00", "0,00"},
        {"<ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>50.00</vBCSTRet><vICMSSTRet>9.00</vICMSSTRet></ICMS60>", false,
         "060", "0,00", "0,00", "0,00", "0,00", "0,00"},
        {"<ICMS60><orig>1</orig><CST>60</CST><vBCSTRet>50.00</vBCSTRet><vICMSSTRet>9.00</vICMSSTRet></ICMS60>", false,
         "160", "0,00", "0,00", "0,00", "50,00", "9,00"},
        {"<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>", false, "", "0,00", "0,00", "0,00", "", ""},
        {"<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>", true, "0102", "0,00", "0,00", "0,00", "", ""},
        {"<ICMSSN900><orig>2</orig><CSOSN>900</CSOSN><modBC>3</modBC><vBC>10.00</vBC><pICMS>7.00</pICMS>"
         "<vICMS>0.70</vICMS></ICMSSN900>",
         false, "2", "10,00", "0,70", "7,00", "", ""},
        {"<ICMS30><orig>0</orig><CST>30</CST><modBCST>4</modBCST><vBCST>80.00</vBCST><pICMSST>18.00</pICMSST>"
         "<vICMSST>4.40</vICMSST></ICMS30>",
         false, "030", "0,00", "0,00", "0,00", "80,00", "4,40"},
    };
    for (const Caso& c : casos) {
        TItemTeste item;
        item.icms = c.icms;
        TOpcoesDanfe o;
        o.ImpCstComoCsosn = c.csosn;
        const TLinhaDanfe l = montar({item}, o).Linhas[0];
        // The group's XML is added to each message, since the cases have no other name to tell
        // them apart.
        EXPECT_EQ(l.cst, c.cst) << c.icms.constData();
        EXPECT_EQ(l.vbcIcms, c.base) << c.icms.constData();
        EXPECT_EQ(l.vIcms, c.valor) << c.icms.constData();
        EXPECT_EQ(l.AliqIcms, c.aliq) << c.icms.constData();
        EXPECT_EQ(l.vBcIcmsST, c.baseST) << c.icms.constData();
        EXPECT_EQ(l.vIcmsST, c.valorST) << c.icms.constData();
    }
}

TEST(ItensDanfe, MvaESomasDoSt)
{
    TItemTeste item;
    // The figures fit together: 100.00 raised by 40 % is the ST base of 140.00, 18 % of that is
    // 25.20, and less the 12.00 of own ICMS it leaves 13.20.
    item.icms = "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS>"
                "<vICMS>12.00</vICMS><modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>140.00</vBCST>"
                "<pICMSST>18.00</pICMSST><vICMSST>13.20</vICMSST></ICMS10>";
    TOpcoesDanfe o;
    // The MVA is in the XML but is printed only when SubsTribSaida is set.
    EXPECT_EQ(montar({item}, o).Linhas[0].Iva, QStringLiteral("0,00"));
    o.SubsTribSaida = true;
    const TItensDanfe r = montar({item, item}, o);
    EXPECT_EQ(r.Linhas[0].Iva, QStringLiteral("40,00"));
    // Both sums run over the two equal items: 2 * 13.20 and 2 * 12.00.
    EXPECT_DOUBLE_EQ(r.SomaST, 26.4);
    EXPECT_DOUBLE_EQ(r.SomaIcms, 24);
    // The ICMS ST of CST 10 goes into the description.
    EXPECT_TRUE(r.Linhas[0].xProd.startsWith(QStringLiteral("ARRUELA LISA BC. ICMS ST: R$140,00")));
}

TEST(ItensDanfe, TextoDaDescricao)
{
    struct Caso {
        QByteArray infAdProd;
        QString esperado;
    };
    const Caso casos[] = {
        {"/", QStringLiteral("ARRUELA LISA")},
        // Only the first underscore becomes a blank; the blank put before the
        // additional text stays.
        {"COR_AZUL_ESCURO", QStringLiteral("ARRUELA LISA  COR AZUL_ESCURO")},
        {"", QStringLiteral("ARRUELA LISA")},
    };
    for (const Caso& c : casos) {
        TItemTeste item;
        item.infAdProd = c.infAdProd;
        EXPECT_EQ(descricao(item), c.esperado) << c.infAdProd.constData();
    }

    TItemTeste med;
    med.prodExtra = "<med><nLote>A1</nLote><qLote>5.000</qLote><dFab>2024-01-02</dFab><dVal>2025-01-02</dVal>"
                    "<vPMC>12.50</vPMC></med><med><nLote>B2</nLote><qLote>1</qLote><dFab>2024-02-03</dFab>"
                    "<dVal>2025-02-03</dVal><vPMC>12.50</vPMC></med>";
    // Layout 3.10 takes the lots from med. The PMC stands once before the first lot, although both
    // carry it, and keeps the decimal point of the XML, while the lot quantities are formatted.
    // Each lot ends in a blank and the next one brings its own, hence the two blanks between them.
    EXPECT_EQ(descricao(med, {}, "3.10"),
              QStringLiteral("ARRUELA LISA PMC: R$ 12.50 Lote: A1 Qtd: 5,00 Fab: 02/01/2024 Val: 02/01/2025  "
                             "Lote: B2 Qtd: 1,00 Fab: 03/02/2024 Val: 03/02/2025 "));
    TItemTeste rastro;
    rastro.prodExtra = "<rastro><nLote>L1</nLote><qLote>2.000</qLote><dFab>2024-01-02</dFab><dVal>2025-01-02</dVal>"
                       "</rastro><rastro><nLote>L2</nLote><qLote>3.000</qLote><dFab>2024-01-03</dFab>"
                       "<dVal>2025-01-03</dVal></rastro>";
    // In layout 4.00 the lots come from rastro, each introduced by a slash and with no PMC.
    EXPECT_EQ(descricao(rastro),
              QStringLiteral("ARRUELA LISA / Lote: L1 Qtd: 2,00 Fab: 02/01/2024 Val: 02/01/2025  / "
                             "Lote: L2 Qtd: 3,00 Fab: 03/01/2024 Val: 03/01/2025 "));

    TItemTeste difal;
    difal.impostoExtra = "<ICMSUFDest><vBCUFDest>100.00</vBCUFDest><pFCPUFDest>2.00</pFCPUFDest>"
                         "<pICMSUFDest>18.00</pICMSUFDest><pICMSInter>12.00</pICMSInter>"
                         "<pICMSInterPart>100.00</pICMSInterPart><vFCPUFDest>2.00</vFCPUFDest>"
                         "<vICMSUFDest>1006.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>";
    // Only the three amounts of the group are printed, not its base or rates. An amount of zero is
    // printed too.
    EXPECT_EQ(descricao(difal), QStringLiteral("ARRUELA LISA FCP UF Dest.: R$ 2,00 ICMS UF Dest.: R$ 1.006,00 "
                                               "ICMS UF Orig.: R$ 0,00"));
}

TEST(ItensDanfe, CodigoAnpEReferenciaDoFabricante)
{
    TItemTeste item;
    // The C++ literal stands for two backslashes in the XML; they separate the product name from
    // the manufacturer's reference.
    item.xProd = "OLEO DIESEL S10 \\\\REF-889";
    item.prodExtra = "<comb><cProdANP>820101034</cProdANP><UFCons>SP</UFCons></comb>";
    TOpcoesDanfe o;
    // Without options the backslashes and the reference stay in the text as they are.
    EXPECT_EQ(descricao(item, o), QStringLiteral("OLEO DIESEL S10 \\\\REF-889"));
    o.ImpDescCodANP = true;
    EXPECT_EQ(descricao(item, o), QStringLiteral("OLEO DIESEL S10 \\\\REF-889 - Cód. ANP 820101034"));
    // The reference moves to the start of the next line of 43 characters.
    o.ImpRefFabricante = true;
    const QString cabeca = QStringLiteral("OLEO DIESEL S10 - Cód. ANP 820101034");
    // The head has 36 characters, so 7 blanks fill the line up to 43 and the reference starts the
    // next one. The ANP code is placed before the reference, not after it.
    EXPECT_EQ(descricao(item, o), cabeca + QString(43 - cabeca.size(), u' ') + QStringLiteral("REF-889"));
    // A word of 50 characters runs 7 past the width of 43, and 43 - 7 = 36 blanks complete the
    // second line.
    EXPECT_EQ(TItensDanfeBO::FEspacosRefFabricante(QString(50, u'a'), 43), 36);
    // The words wrap first: "bbbbbb" stands alone on the second line and leaves 8 - 6 = 2.
    // Counting the 11 characters straight through would give 5.
    EXPECT_EQ(TItensDanfeBO::FEspacosRefFabricante(QStringLiteral("aaaa bbbbbb"), 8), 2);
}

TEST(ItensDanfe, DescricaoQuebradaEmLinhasDeContinuacao)
{
    TItemTeste longo;
    // 118 characters, which take three rows; the short second item takes the fourth.
    longo.xProd = "PARAFUSO ALLEN CABECA CILINDRICA ACO CARBONO ZINCADO BRANCO ROSCA METRICA GROSSA M8 X 40 MM "
                  "CLASSE 12.9 PACOTE COM CEM";
    const TItensDanfe r = montar({longo, TItemTeste{}});
    ASSERT_EQ(r.Linhas.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.Linhas[i].Seq, i + 1);
    for (int i = 1; i <= 2; ++i) {
        const TLinhaDanfe& c = r.Linhas[i];
        EXPECT_FALSE(c.xProd.isEmpty());
        // A continuation row carries text alone. Its other columns stay empty, so that codes and
        // amounts are not printed twice.
        EXPECT_FALSE(c.xProd.startsWith(u' '));
        EXPECT_TRUE(c.cProd.isEmpty() && c.qCom.isEmpty() && c.vTotal.isEmpty() && c.cst.isEmpty());
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(r.Linhas[i].xProd.trimmed().size(), 51);
    // The next item starts right after the last continuation row, with no blank row between them.
    EXPECT_EQ(r.Linhas[3].cProd, QStringLiteral("P2"));
    // Landscape without reference wraps at 33, with discount at 43.
    TOpcoesDanfe o;
    EXPECT_EQ(TItensDanfeBO::FLarguraDescricao(o, QStringLiteral("DanfePaisagem")), 33);
    o.ImpDescontoItem = true;
    // This 43 belongs to the portrait layout with the discount column; landscape with both the
    // discount and the reference column narrows to 28.
    EXPECT_EQ(TItensDanfeBO::FLarguraDescricao(o, QStringLiteral("DanfeDescontoReduzido")), 43);
    o.ImpReferencia = true;
    EXPECT_EQ(TItensDanfeBO::FLarguraDescricao(o, QStringLiteral("DanfePaisagemDesconto")), 28);
}

TEST(ItensDanfe, ProdutoQueNaoPertenceANotaInterrompeOPdf)
{
    const QByteArray xml = danfeTeste::itens(nfeExemplo::nfe(), {TItemTeste{}});
    const auto doc = danfeTeste::ler(xml);
    TNotaItensDanfe nota;
    nota.NumNF = QStringLiteral("1234");
    // The stored item has P9 as its code and P1 as its reference, while the XML says P1. The same
    // data therefore fails by code and passes by reference.
    nota.Itens = {{QStringLiteral("P9"), QStringLiteral("P1"), 0}};
    TOpcoesDanfe o;
    try {
        // The false turns the product check on, as when only the PDF is made.
        TItensDanfeBO::FMontaItens(*doc, o, QStringLiteral("DanfeReduzido"), false, nota);
        FAIL() << "sem erro";
    } catch (const std::exception& e) {
        // The text is compared character for character, so any change to the message has to be
        // made here as well.
        EXPECT_STREQ(e.what(), "Ao tentar imprimir o produto P1-ARRUELA LISAindentificou-se que o mesmo não "
                               "pertence a nota 1234");
    }
    // With the product reference it is found by REFERENCIA; printing does not check.
    o.ImpReferencia = true;
    EXPECT_NO_THROW(TItensDanfeBO::FMontaItens(*doc, o, QStringLiteral("DanfeReduzido"), false, nota));
    // Fresh options here, so ImpReferencia is off again and only the printing flag avoids the
    // check.
    EXPECT_NO_THROW(TItensDanfeBO::FMontaItens(*doc, {}, QStringLiteral("DanfeReduzido"), true, nota));
    // The flag on the note lifts the check even for a PDF by product code.
    nota.DispensaVerificacao = true;
    EXPECT_NO_THROW(TItensDanfeBO::FMontaItens(*doc, {}, QStringLiteral("DanfeReduzido"), false, nota));
}

TEST(ItensDanfe, NumeroQueNaoConvertePara)
{
    QByteArray xml = danfeTeste::itens(nfeExemplo::nfe(), {TItemTeste{}});
    // The letter O twice instead of zeros. Such a value must stop the rows from being built and
    // not be printed as 0,00, which is what a blank one may become.
    xml = danfeTeste::trocar(xml, "<vProd>100.00</vProd>", "<vProd>1OO</vProd>");
    EXPECT_THROW(TItensDanfeBO::FMontaItens(*danfeTeste::ler(xml), {}, QStringLiteral("DanfeReduzido"), true, {}),
                 EConvertError);
}

}  // namespace

}  // namespace teste_nfe_danfe_itens_danfe_test
