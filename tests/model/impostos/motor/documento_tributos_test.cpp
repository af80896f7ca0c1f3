// The document tax model against a real database: the items' burden rows
// and approximate taxes, the sentence that states them, the import
// declaration's PIS/COFINS base and import tax, the invoices of a
// several-orders run and a product's default PIS/COFINS codes.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/conversao_texto.h"
#include "model/impostos/motor/converter_tipos.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/tributos/trib_aproximados.h"
#include "model/impostos/motor/varios_pedidos_bo.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_motor_documento_tributos_test {

using namespace documentoImpostos;

namespace {

// Adds one unit of a product, so Preco is also its total. The NBS code is not set here; tests for
// services assign it afterwards, which works because it is read only when the burden is loaded.
std::shared_ptr<TItemDocumento> itemTrib(TDocumento& Doc, const char* CodProd, double Preco, const char* TipoProd,
                                         const char* Ncm, const char* CodTribut = "000")
{
    auto i = std::make_shared<TItemDocumento>(&Doc);
    i->CodProd = QLatin1String(CodProd);
    i->SetTipoProd(QLatin1String(TipoProd));
    i->SetQuantidade(1);
    i->SetPrecoUnit(Preco);
    i->CodigoNCM = QLatin1String(Ncm);
    i->CodTribut = QLatin1String(CodTribut);
    Doc.AdicionarItem(i);
    return i;
}

class DocumentoTributos : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        // Goods NCM 84713012: 10% national, 15% imported, 18% state; service
        // NBS 101: 5% and 2% municipal; the generic table of code 0 (a service
        // without NBS) 1% federal.
        cargatrib(84713012, "0", 10, 15, 18, 0, "K1");
        cargatrib(101, "1", 5, 5, 0, 2, "K2");
        cargatrib(0, "2", 1, 1, 0, 0, "K3");
        // Turns the sentence on and names its source; both values are read back in the expected
        // texts.
        paranf("S", "IBPT");
    }
    // The rows belong to company 01 with exception 0, and the tests load with that same company.
    // Codigo is a number in the table, which is why the text codes of the items have to convert.
    void cargatrib(int Codigo, const char* Tabela, double Nac, double Imp, double Est, double Mun, const char* Chave)
    {
        banco.executar(QStringLiteral("INSERT INTO CARGATRIB (CODEMPRESA, CODIGO, EX, TABELA, ALIQNAC, ALIQIMP, "
                                      "ESTADUAL, MUNICIPAL, CHAVE) VALUES ('01', %1, 0, '%2', %3, %4, %5, %6, '%7')")
                           .arg(Codigo)
                           .arg(QLatin1String(Tabela))
                           .arg(Nac)
                           .arg(Imp)
                           .arg(Est)
                           .arg(Mun)
                           .arg(QLatin1String(Chave)));
    }
    // Leaves the settings in place whether or not the table had a row: the update covers an
    // existing one, the insert an empty table. It can be called again in the middle of a test to
    // change them.
    void paranf(const char* Calcula, const char* Fonte)
    {
        banco.executar(QStringLiteral("UPDATE PARANF SET CALCTRIBUTOAPROX = '%1', FONTETRIBUTOAPROX = '%2'")
                           .arg(QLatin1String(Calcula), QLatin1String(Fonte)));
        // RDB$DATABASE is Firebird's one-row system table, so the SELECT yields one row, or none
        // when PARANF already has one.
        banco.executar(QStringLiteral("INSERT INTO PARANF (CALCTRIBUTOAPROX, FONTETRIBUTOAPROX) SELECT '%1', '%2' "
                                      "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARANF)")
                           .arg(QLatin1String(Calcula), QLatin1String(Fonte)));
    }

    std::unique_ptr<TSQLConnection> conexao;
};

// Follows the burden from the table rows to each item's tax and then to the printed sentence. The
// five items cover national and imported goods, a service with and without NBS, and goods with a
// blank NCM.
TEST_F(DocumentoTributos, CargaTributariaETributosAproximados)
{
    TColecaoDocumentoVariosPedidos colecao(conexao.get());
    // The collection creates and keeps the document; the test only borrows a reference to it.
    TVariosPedidosBO& doc = *colecao.RetornarOuCriarDocumento({QStringLiteral("1"), QStringLiteral("1")});
    auto nacional = itemTrib(doc, "A", 100, "P", "84713012", "000");
    // The leading 1 of the tax code marks foreign origin. The NCM equals that of A, so only the
    // origin decides between 10% and 15%.
    auto importado = itemTrib(doc, "B", 200, "P", "84713012", "100");
    auto servico = itemTrib(doc, "S", 100, "S", "00000000");
    // The NCM of this service is all zeros; the row is found by the NBS code.
    servico->CodigoNBS = QStringLiteral("101");
    auto semNcm = itemTrib(doc, "X", 100, "P", "  ");
    auto servicoSemNbs = itemTrib(doc, "T", 100, "S", "00000000");
    doc.CarregarCargaTributaria(QStringLiteral("01"), conexao.get());

    EXPECT_EQ(nacional->CargaTributaria->GetChave(), QLatin1String("K1"));
    // A service looks in another table than goods, and one without NBS falls back to the generic
    // code 0. Goods without NCM get no such fallback.
    EXPECT_EQ(servico->CargaTributaria->GetChave(), QLatin1String("K2"));
    EXPECT_EQ(servicoSemNbs->CargaTributaria->GetChave(), QLatin1String("K3"));
    // The row object exists even when nothing was read, so its getters can be called; the key is
    // then empty and the rates are 0.
    EXPECT_EQ(semNcm->CargaTributaria->GetChave(), QString());  // nothing read

    // Over the net value after the header discount spread over all items:
    // 10% and 10.00 over 600.00 leave 530 / 600 of each item's net value.
    doc.SetDescontoPerc(10);
    doc.SetDescontoVlr(10);
    // (540 - 10) / 600 is about 0.8833, the part of each item's value left after the header
    // discount.
    const double fator = (0.9 * 600 - 10) / 600;
    // National goods use the national rate: 0.10 * 100 * 0.8833 = 8.83.
    EXPECT_DOUBLE_EQ(nacional->TributoFederal(), 0.10 * 100 * fator);
    EXPECT_DOUBLE_EQ(importado->TributoFederal(), 0.15 * 200 * fator);  // origin 1: the import rate
    EXPECT_DOUBLE_EQ(importado->TributoEstadual(), 0.18 * 200 * fator);
    EXPECT_DOUBLE_EQ(servico->TributoMunicipal(), 0.02 * 100 * fator);
    EXPECT_DOUBLE_EQ(semNcm->TributoFederal(), 0);

    // A copied item shares the row.
    auto copia = colecao.CopiarItem(&doc, {QStringLiteral("B"), QStringLiteral("0000")});
    // The pointers are compared, not the contents. The copy is returned without joining the
    // document: the sums below still count B once.
    EXPECT_EQ(copia->CargaTributaria.get(), importado->CargaTributaria.get());

    // Federal 8.83 + 26.50 + 4.42 + 0.88 = 40.63, state 15.90 + 31.80 = 47.70,
    // municipal 1.77; the key is the first item's.
    QString texto;
    doc.TextoTributosAproximados(texto);
    // Goods and services are added up together. Blank-NCM item X contributes nothing, though its
    // 100 is part of the 600 that the discount is spread over.
    EXPECT_EQ(texto, QStringLiteral(" Trib. aprox.: R$ 40,63 Federal, R$ 47,70 Estadual e R$ 1,77 Municipal Fonte: IBPT K1"));
    doc.TextoTributosAproximadosServicos(texto);
    // Only services count here: 4.42 + 0.88 = 5.30 federal. Their state sum is zero, so that part
    // drops out. The key is still K1, from the first item of the document, which is not a service.
    EXPECT_EQ(texto, QStringLiteral(" Trib. aprox.: R$ 5,30 Federal e R$ 1,77 Municipal Fonte: IBPT K1"));

    // The setting is read again on each call, so the change takes effect on the same document.
    paranf("N", "IBPT");
    doc.TextoTributosAproximados(texto);
    // The text from the call before must be cleared, not left in the caller's variable.
    EXPECT_EQ(texto, QString());
}

// Covers a code that cannot be turned into a number, a code that finds no row and a code shared by
// several items.
TEST_F(DocumentoTributos, CodigoQueNaoENumeroECodigoSemLinha)
{
    TDigitacaoEmissaoNfBO doc(conexao.get());
    auto a = itemTrib(doc, "A", 100, "P", "8471.30");
    // The dot makes the NCM unreadable as a number. The error is raised instead of treating the
    // item as one without a burden.
    EXPECT_THROW(a->CarregarCargaTributaria(QStringLiteral("01"), conexao.get()), EConvertError);
    auto s = itemTrib(doc, "S", 100, "S", "1", "000");
    s->CodigoNBS = QStringLiteral("1.01");
    // The NCM of this service is a valid number, so the failure comes from its NBS code.
    EXPECT_THROW(s->CarregarCargaTributaria(QStringLiteral("01"), conexao.get()), EConvertError);

    // A code without a row leaves an empty row, replacing an earlier one.
    a->CodigoNCM = QStringLiteral("84713012");
    // Loads a good row first, so that the next load has something to replace.
    a->CarregarCargaTributaria(QStringLiteral("01"), conexao.get());
    EXPECT_EQ(a->CargaTributaria->GetChave(), QLatin1String("K1"));
    a->CodigoNCM = QStringLiteral("11111111");
    a->CarregarCargaTributaria(QStringLiteral("01"), conexao.get());
    // If the earlier row stayed, the item would go on paying the rates of its old code.
    EXPECT_EQ(a->CargaTributaria->GetChave(), QString());
    EXPECT_DOUBLE_EQ(a->TributoFederal(), 0);

    // The document reads a code once for all its items of that code.
    TDigitacaoEmissaoNfBO outro(conexao.get());
    auto x = itemTrib(outro, "X", 10, "P", "84713012");
    auto y = itemTrib(outro, "Y", 20, "P", "84713012");
    outro.CarregarCargaTributaria(QStringLiteral("01"), conexao.get());
    EXPECT_EQ(x->CargaTributaria->GetChave(), QLatin1String("K1"));
    // Both items point to the same object, which shows that the second one did not get a row of
    // its own.
    EXPECT_EQ(x->CargaTributaria.get(), y->CargaTributaria.get());
}

// Needs no database: the sentence is built from three sums, a source and a key.
TEST(DocumentoTextoTributos, FrasesDosValores)
{
    struct Caso {
        double federal, estadual, municipal;
        const char* esperado;
    };
    // A zero part is left out together with its name. The last part is joined with "e" and earlier
    // ones with a comma, so the wording depends on how many remain. Amounts use the Brazilian
    // format, as in 1.234,50. With three zeros the whole text is empty, source and key included.
    const Caso casos[] = {
        {10, 5, 0, " Trib. aprox.: R$ 10,00 Federal e R$ 5,00 Estadual Fonte: F K"},
        {10, 5, 2, " Trib. aprox.: R$ 10,00 Federal, R$ 5,00 Estadual e R$ 2,00 Municipal Fonte: F K"},
        {0, 5, 2, " Trib. aprox.: R$ 5,00 Estadual e R$ 2,00 Municipal Fonte: F K"},
        {1234.5, 0, 0, " Trib. aprox.: R$ 1.234,50 Federal Fonte: F K"},
        {0, 0, 2, " Trib. aprox.: R$ 2,00 Municipal Fonte: F K"},
        {0, 0, 0, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(tributosAproximados::Texto(c.federal, c.estadual, c.municipal, QStringLiteral("F"),
                                             QStringLiteral("K")),
                  QLatin1String(c.esperado));
}

// The same declaration is used in two ways: first its import tax is spread over the goods, then
// its own base replaces the calculated one.
TEST(DocumentoImportacao, BaseDaDeclaracaoEImpostoDeImportacao)
{
    TDigitacaoEmissaoNfBO doc;
    auto info = std::make_shared<TInfoImportacaoNFE>();
    // Adds a product line to the declaration, which takes ownership of it. Lines are matched to
    // the items of the document by product code.
    auto linha = [&](const char* CodProd, double Base, double II) {
        auto p = std::make_unique<TProdutoAdicao>();
        p->CodProd = QLatin1String(CodProd);
        p->VlrBCPisCofins = Base;
        p->VlrII = II;
        info->AdicionaProduto(std::move(p));
    };
    linha("A", 150, 10.5);
    linha("B", 0, 4.25);
    EXPECT_DOUBLE_EQ(info->TotalVlrII(), 14.75);
    // A declaration without products adds up to 0.
    EXPECT_DOUBLE_EQ(TInfoImportacaoNFE().TotalVlrII(), 0);
    // Shared with the document, which reads the bases and the import tax from it when it
    // recalculates.
    doc.InfoImportacaoNFE = info;
    auto a = itemTrib(doc, "A", 100, "P", "");
    auto b = itemTrib(doc, "B", 300, "P", "");

    // The import tax enters the goods' base by their share.
    doc.Incidencias.PisCofinsIncideImpImportacao = true;
    // Recalculates after the flag and the declaration are in place, so that the totals read below
    // include them.
    doc.Recalcular();
    EXPECT_DOUBLE_EQ(doc.IncImpImportacao(), 14.75);
    // The tax of 14.75 is spread by value and not by the line it came from: A is 100 of 400 and
    // gets 3.6875, although its own line says 10.5.
    EXPECT_DOUBLE_EQ(doc.ColPisCofins.Item(0)->Base(), 100 + 14.75 / 4);

    // The declaration's base of each product, 0 included.
    doc.BasePisCofinsIgualDI = true;
    // The import tax flag is still on, but the declared 150 is taken as it is, with no share of
    // the tax added.
    doc.Recalcular();
    EXPECT_DOUBLE_EQ(doc.ColPisCofins.Item(0)->Base(), 150);
    // B has a declared base of 0, which must not fall back to its value of 300.
    EXPECT_DOUBLE_EQ(doc.ColPisCofins.Item(1)->Base(), 0);
    EXPECT_DOUBLE_EQ(b->BasePisCofinsDI(), 0);

    // A product the declaration does not carry is an error, not a crash.
    itemTrib(doc, "C", 10, "P", "");
    // Entry 0 is A, which the declaration does carry. It fails all the same, because one product
    // without a line stops the calculation for the whole document.
    EXPECT_THROW(doc.ColPisCofins.Item(0)->Base(), Exception);
    (void)a;
}

// Invoices are found by number and series. Looking up a document ignores spaces around the series,
// while looking up an item of an invoice compares it exactly.
TEST(DocumentoVariosPedidos, NotasDaColecao)
{
    TColecaoDocumentoVariosPedidos colecao;
    // The series keeps its leading space when the document is created; the lookups below depend on
    // that.
    TVariosPedidosBO* primeira = colecao.RetornarOuCriarDocumento({QStringLiteral("10"), QStringLiteral(" 1")});
    EXPECT_EQ(primeira->NumNF, QLatin1String("10"));
    EXPECT_EQ(primeira->Serie, QLatin1String(" 1"));
    EXPECT_EQ(&primeira->Colecao(), &colecao);
    // The same invoice must be returned, because a second one for "1" would split its items over
    // two documents.
    EXPECT_EQ(colecao.RetornarOuCriarDocumento({QStringLiteral("10"), QStringLiteral("1")}), primeira);
    EXPECT_EQ(colecao.RetornarDocumento({QStringLiteral("10"), QStringLiteral("1 ")}), primeira);
    // This lookup only searches: an unknown number gives null and creates nothing, as the count of
    // 2 below confirms.
    EXPECT_EQ(colecao.RetornarDocumento({QStringLiteral("11"), QStringLiteral("1")}), nullptr);
    TVariosPedidosBO* segunda = colecao.RetornarOuCriarDocumento({QStringLiteral("11"), QStringLiteral("1")});
    ASSERT_EQ(colecao.Count(), 2);
    EXPECT_EQ(colecao.Item(1), segunda);

    auto a = itemTrib(*primeira, "A", 100, "P", "");
    auto b1 = itemTrib(*primeira, "B", 50, "P", "");
    // Product B is on both invoices, at different prices, so the lookups can show which of the two
    // they found.
    auto b2 = itemTrib(*segunda, "B", 300, "P", "");
    const TIdentificacaoProduto produtoB{QStringLiteral("B"), QStringLiteral("0000")};
    EXPECT_DOUBLE_EQ(colecao.TotalItens(), 450);
    // Without an invoice to narrow the search, the item of the first invoice that has the product
    // is returned.
    EXPECT_EQ(colecao.LocalizarItem(produtoB), b1.get());
    EXPECT_EQ(colecao.LocalizarItemNota(QStringLiteral("11"), QStringLiteral("1"), produtoB), b2.get());
    // The exact series: " 1" is not "1" here.
    EXPECT_EQ(colecao.LocalizarItemNota(QStringLiteral("10"), QStringLiteral("1"), produtoB), nullptr);
    EXPECT_EQ(colecao.LocalizarItemNota(QStringLiteral("10"), QStringLiteral(" 1"), produtoB), b1.get());
    // Copying a product that the invoice does not have gives null, so callers have to check the
    // result.
    EXPECT_EQ(colecao.CopiarItem(segunda, {QStringLiteral("Z"), QStringLiteral("0000")}), nullptr);

    // Removes the product from every invoice of the collection, leaving the second one empty but
    // still usable.
    colecao.RemoverProduto(produtoB);
    EXPECT_EQ(colecao.LocalizarItem(produtoB), nullptr);
    EXPECT_EQ(primeira->Count(), 1);
    EXPECT_EQ(segunda->Count(), 0);
    // Only A is left: 450 - 50 - 300 = 100.
    EXPECT_DOUBLE_EQ(colecao.TotalItens(), 100);
    (void)a;
}

// The first character after trimming decides: 1 to 3 give 0 (entry), 5, 6, 7 and 9 give 1 (exit),
// and 4 or blank text gives 2 (neither).
TEST(DocumentoVariosPedidos, TipoDeOperacaoDoCFOP)
{
    const std::pair<const char*, int> casos[] = {{"5102", 1}, {"6108", 1}, {"7101", 1}, {"9999", 1}, {"1102", 0},
                                                 {"2102", 0}, {"3102", 0}, {"4102", 2}, {"", 2},     {"  ", 2},
                                                 {" 5102", 1}};
    for (const auto& [cfop, tipo] : casos)
        EXPECT_EQ(TConverterTipos::TipoOperacaoCFOP(QLatin1String(cfop)), tipo) << cfop;
    TColecaoDocumentoVariosPedidos colecao;
    TVariosPedidosBO doc(colecao);
    // With two codes in the text the first one wins, so the document counts as an entry.
    doc.Nop = QStringLiteral("1102/5102");
    EXPECT_EQ(doc.TipoOperacao(), 0);
}

class PisCofinsProduto : public TesteComBanco {
protected:
    // The branch's PIS and COFINS rates.
    void taxas(double Pis, double Cofins)
    {
        // Clears the table first, so the rates just given are the only ones that can be read,
        // however often a test calls this.
        banco.executar(QStringLiteral("DELETE FROM PARATLM"));
        banco.executar(QStringLiteral("INSERT INTO PARATLM (INTEGGERAL, PERCPIS, PERCCOFINS) VALUES (0, %1, %2)")
                           .arg(Pis)
                           .arg(Cofins));
    }
};

// A code on the product wins and brings the product's own rate. A missing one is filled from the
// branch's rate for that tax, with a default code that depends on the direction and on whether
// there is a rate.
TEST_F(PisCofinsProduto, CodigosEAliquotasPadrao)
{
    // The inputs come first: direction (0 entry, 1 exit, 2 neither), the product's two codes and
    // the branch's rates p and c. The expected code and rate of each tax follow.
    struct Caso {
        const char* nome;
        int tipo;
        const char* pisProduto;
        const char* cofinsProduto;
        double p, c;
        const char* cstPis;
        double aliqPis;
        const char* cstCofins;
        double aliqCofins;
    };
    // The product's codes carry the rates 0.5 (PIS) and 2 (COFINS).
    const Caso casos[] = {
        {"entrada, ambos do produto", 0, "70", "71", 1.65, 7.6, "70", 0.5, "71", 2},
        {"entrada, só o PIS", 0, "70", "", 1.65, 7.6, "70", 0.5, "50", 7.6},
        {"entrada, só o PIS, sem taxa", 0, "70", "", 1.65, 0, "70", 0.5, "99", 0},
        {"entrada, só o COFINS", 0, "", "71", 1.65, 7.6, "50", 1.65, "71", 2},
        {"entrada, nenhum, ambas as taxas", 0, "", "", 1.65, 7.6, "50", 1.65, "50", 7.6},
        {"entrada, nenhum, só P", 0, "", "", 1.65, 0, "50", 1.65, "98", 0},
        {"entrada, nenhum, só C", 0, "", "", 0, 7.6, "98", 0, "50", 7.6},
        {"entrada, nenhum, sem taxas", 0, "", "", 0, 0, "99", 0, "99", 0},
        {"saída, ambos do produto", 1, "01", "02", 1.65, 7.6, "01", 0.5, "02", 2},
        {"saída, nenhum, só P", 1, "", "", 1.65, 0, "01", 1.65, "99", 0},
        {"saída, nenhum, só C", 1, "", "", 0, 7.6, "99", 0, "01", 7.6},
        {"saída, só o COFINS, sem taxa", 1, "", "02", 0, 7.6, "99", 0, "02", 2},
        {"nem entrada nem saída", 2, "01", "02", 1.65, 7.6, "", 0, "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases all use product 000001, so the row of the case before has to go.
        banco.executar(QStringLiteral("DELETE FROM PRODUTODETALHE"));
        // The other direction's columns hold codes that must not be read.
        const bool entrada = c.tipo == 0;
        // A missing code is stored as NULL, not as empty text.
        const auto cst = [](const char* Codigo) {
            return *Codigo ? QStringLiteral("'%1'").arg(QLatin1String(Codigo)) : QStringLiteral("NULL");
        };
        // Both directions carry the same rates, 0.5 and 2, so it is the codes that show which
        // columns were read: 73 would betray the entry columns and 49 the exit ones.
        banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD, PISENT_CST, ALIQPISENT, COFINSENT_CST, "
                                      "ALIQCOFINSENT, PIS_CST, ALIQPIS, COFINS_CST, ALIQCOFINS) "
                                      "VALUES ('000001', %1, 0.5, %2, 2, %3, 0.5, %4, 2)")
                           .arg(entrada ? cst(c.pisProduto) : QStringLiteral("'73'"),
                                entrada ? cst(c.cofinsProduto) : QStringLiteral("'73'"),
                                entrada ? QStringLiteral("'49'") : cst(c.pisProduto),
                                entrada ? QStringLiteral("'49'") : cst(c.cofinsProduto)));
        taxas(c.p, c.c);
        // Opened after the rows of the case are written, so each case reads its own data.
        auto conexao = banco.novaConexao();
        auto linha = TClassPisCofins::RetornaPisCofinsProduto(conexao.get(), c.tipo, 0, QStringLiteral("000001"));
        EXPECT_EQ(linha->CodProd, QLatin1String("000001"));
        EXPECT_EQ(linha->CstPis, QLatin1String(c.cstPis));
        EXPECT_DOUBLE_EQ(linha->AliqPis, c.aliqPis);
        EXPECT_EQ(linha->CstCofins, QLatin1String(c.cstCofins));
        EXPECT_DOUBLE_EQ(linha->AliqCofins, c.aliqCofins);
    }
}

// Product 000009 has no detail row in either call; only the third argument differs between them.
TEST_F(PisCofinsProduto, SemGeracaoESemDetalhe)
{
    auto conexao = banco.novaConexao();
    taxas(1.65, 7.6);
    // With that argument at 1 both codes are 99 and both rates 0, although the branch has rates.
    // The direction is an exit, where 01 would otherwise apply.
    auto linha = TClassPisCofins::RetornaPisCofinsProduto(conexao.get(), 1, 1, QStringLiteral("000009"));
    EXPECT_EQ(linha->CstPis, QLatin1String("99"));
    EXPECT_EQ(linha->CstCofins, QLatin1String("99"));
    EXPECT_DOUBLE_EQ(linha->AliqPis + linha->AliqCofins, 0);
    // A product without a detail row takes the branch's rates.
    linha = TClassPisCofins::RetornaPisCofinsProduto(conexao.get(), 1, 0, QStringLiteral("000009"));
    // With the argument at 0 a missing row behaves like a row without codes: an exit with branch
    // rates gets 01 for both taxes.
    EXPECT_EQ(linha->CstPis, QLatin1String("01"));
    EXPECT_DOUBLE_EQ(linha->AliqPis, 1.65);
    EXPECT_EQ(linha->CstCofins, QLatin1String("01"));
}

}  // namespace

}  // namespace teste_model_impostos_motor_documento_tributos_test
