/*
 * Checks how loading an item's taxes moves data between the screen, the product tables, the sale
 * and item objects and the message dialogs. A test fills screen fields or database rows, calls
 * PCarregaTributacaoItem with "I" for a new item or "C" for a shown one, then reads back fields,
 * buttons and objects. The first fixture covers taxes taken from the product; the second builds on
 * it for taxes taken from tax profiles. The current item outlives a call, so tests that load as
 * new more than once clear it with DefinirItemAtual(nullptr).
 */
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_teste.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "support/falha.h"
#include "support/lista_inconsistencias_gravada.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_taxes_impostos_item_dig_em_nf_test {

namespace {

using vendaImpostos::ProdutoImpostos;

// Puts a complete item on the screen but writes no product row; tests call produto() for that,
// since the CST stored there steers the outcome.
class TributacaoDoItem : public TesteImpostosItem {
protected:
    void SetUp() override
    {
        TesteImpostosItem::SetUp();
        campo("CodProd", QStringLiteral("000001"));
        // Screen numbers use the decimal comma: "2,00" must reach the item object as 2.
        campo("Quantidade", QStringLiteral("2,00"));
        campo("PrecoNf", QStringLiteral("10,00"));
        campo("Unidade", QStringLiteral("UN"));
    }

    // Writes the product row that the load reads. Column values are SQL literals, so text brings
    // its own quotes while a number such as 12.5 goes bare. An empty Cst becomes '', a product
    // without a CST.
    void produto(const QString& Cst, vendaImpostos::Colunas Extras = {})
    {
        ProdutoImpostos p;
        // The extras are moved in before the CST is appended, because this assignment replaces
        // whatever the list held.
        p.produto = std::move(Extras);
        p.produto << QPair<QString, QString>(QStringLiteral("CODTRIBUT00"), QStringLiteral("'%1'").arg(Cst));
        vendaImpostos::gravarProduto(banco, p);
    }
};

TEST_F(TributacaoDoItem, SemProdutoNadaAcontece)
{
    // Spaces alone count as no product, so neither a sale nor an item object may be created.
    campo("CodProd", QStringLiteral("  "));
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    EXPECT_FALSE(motor->VendaNF().VendaAtual());
    EXPECT_FALSE(motor->VendaNF().ItemAtual());
}

// A new item takes its tax fields from the product's tax data; the rate of
// the IPI and the discount value lead their pairs.
TEST_F(TributacaoDoItem, ItemNovoPreencheOsCamposDeImposto)
{
    produto(QStringLiteral("020"));
    // Starts as true so that the false expected below proves the load itself reset it.
    motor->RegrasItem().Descontos().DefinirDescPercDigitadoPorUltimo(true);
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));

    ASSERT_TRUE(motor->VendaNF().VendaAtual());
    EXPECT_EQ(motor->VendaNF().VendaAtual()->vCabecalho->GetCodoper(), QStringLiteral("500"));
    ASSERT_TRUE(motor->VendaNF().VendaAtual()->vCabecalho->GetCliente());
    EXPECT_EQ(motor->VendaNF().VendaAtual()->vCabecalho->GetCliente()->GetCodcliente(), QStringLiteral("00000001"));
    ASSERT_TRUE(motor->VendaNF().ItemAtual());
    ASSERT_TRUE(motor->VendaNF().ItemAtual()->GetProduto());
    EXPECT_EQ(motor->VendaNF().ItemAtual()->GetQuantidade(), 2);
    EXPECT_EQ(motor->VendaNF().ItemAtual()->GetPrecoVenda(), 10);
    // The item must point to the very sale object the engine holds, not to a copy, so addresses
    // are compared.
    EXPECT_EQ(motor->VendaNF().ItemAtual()->GetVenda(), motor->VendaNF().VendaAtual().get());

    EXPECT_EQ(campo("CT"), QStringLiteral("020"));
    EXPECT_EQ(campo("AliqPis"), QStringLiteral("0,00"));
    EXPECT_FALSE(motor->Tributos().ValorIPIDigitadoPorUltimo());
    EXPECT_FALSE(motor->RegrasItem().Descontos().DescPercDigitadoPorUltimo());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// CST 051 brings the product's deferral percentage into ImpostosItem, here 12.5, and enables the
// deferral button.
TEST_F(TributacaoDoItem, CSTDiferidoTrazODiferimentoDoProduto)
{
    produto(QStringLiteral("051"), {{QStringLiteral("PERCPADRAODIFERIMENTO"), QStringLiteral("12.5")}});
    // Disabled beforehand; a button already enabled would let the check below pass without the
    // load doing anything.
    visao.Habilitar(QStringLiteral("btnICMSDiferim"), false);
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    EXPECT_EQ(campo("CT"), QStringLiteral("051"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnICMSDiferim")));
    EXPECT_EQ(motor->ImpostosItem().PercDiferimentoItem(), 12.5);
}

// A product with an empty CST still loads: CT stays blank and exactly one alert asks for manual
// entry.
TEST_F(TributacaoDoItem, SemCSTAvisaQueDeveSerPreenchidoAMao)
{
    produto(QString());
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    EXPECT_EQ(campo("CT"), QString());
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta),
              QStringList{QStringLiteral("Não foi identificado um CST para o produto informado, será necessário\ro seu "
                                         "preenchimento manualmente.\rPara validação verifique o cadastro do produto "
                                         "ou do seu perfil de imposto.")});
}

// Showing an item refreshes the item object only.
TEST_F(TributacaoDoItem, ConsultaSoAtualizaOItem)
{
    produto(QStringLiteral("020"));
    campo("CT", QStringLiteral("090"));
    // With no item object yet, "C" does not create one.
    impostos().PCarregaTributacaoItem(QStringLiteral("C"));
    EXPECT_FALSE(motor->VendaNF().ItemAtual());

    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    // The load as new has just put 020 in CT. Setting 090 again shows that the next "C" leaves the
    // field alone, while the quantity 3 does reach the item.
    campo("CT", QStringLiteral("090"));
    campo("Quantidade", QStringLiteral("3,00"));
    impostos().PCarregaTributacaoItem(QStringLiteral("C"));
    EXPECT_EQ(motor->VendaNF().ItemAtual()->GetQuantidade(), 3);
    EXPECT_EQ(campo("CT"), QStringLiteral("090"));
}

// Under the NF-e 4.00 layout a product made without relevant scale must
// name a manufacturer with a CNPJ of its own.
TEST_F(TributacaoDoItem, FabricanteDeProdutoSemEscalaRelevante)
{
    // The branch's CNPJ has punctuation and manufacturer 0002's has none, so the third case below
    // holds only if the comparison ignores it. Manufacturer 0001 has a mask without digits, which
    // counts as no CNPJ.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET CGC = '12.345.678/0001-90' WHERE CODEMPRESA = '01'"));
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    banco.executar(QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('0001', 'SEM CNPJ', '../-')"));
    banco.executar(QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('0002', 'A FILIAL', "
                                  "'12345678000190')"));
    banco.executar(QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('0003', 'OUTRO', "
                                  "'98.765.432/0001-10')"));
    // A null erro means the load must succeed. Against the first row, which fails, a manufacturer
    // with another CNPJ, a relevant scale (1), layout 3.10 or product code S00001 is each enough
    // to pass.
    const struct {
        const char* layout;
        const char* codProd;
        const char* fabricante;
        int escala;
        const char* erro;
    } casos[] = {
        {"4.00", "000001", "", 0, "Produto com escala não relevante, deve estar vinculado a um fabricante."},
        {"4.00", "000001", "0001", 0, "O fabricante vinculado a este produto deve possuir CNPJ."},
        {"4.00", "000001", "0002", 0, "O fabricante não pode possuir o mesmo CNPJ da filial."},
        {"4.00", "000001", "0003", 0, nullptr},
        {"4.00", "000001", "", 1, nullptr},
        {"3.10", "000001", "", 0, nullptr},
        {"4.00", "S00001", "", 0, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.codProd + " " + c.fabricante);
        banco.executar(QStringLiteral("UPDATE PARANFE SET VERSAOLAYOUT = '%1'").arg(QLatin1String(c.layout)));
        // The parameters live in a single instance; it is dropped so the next read picks up the
        // layout just written.
        TParametrosBO::destruirInstancia();
        ProdutoImpostos p;
        p.codigo = QLatin1String(c.codProd);
        p.produto = {{QStringLiteral("CODTRIBUT00"), QStringLiteral("'020'")},
                     {QStringLiteral("ESCALARELEVANTE"), QString::number(c.escala)},
                     {QStringLiteral("CODFABRIC"), QStringLiteral("'%1'").arg(QLatin1String(c.fabricante))}};
        vendaImpostos::gravarProduto(banco, p);
        campo("CodProd", p.codigo);
        // Drops the item left by an earlier case, so that each case loads as a new item.
        motor->VendaNF().DefinirItemAtual(nullptr);
        const auto carregar = [&] { impostos().PCarregaTributacaoItem(QStringLiteral("I")); };
        if (c.erro)
            EXPECT_EQ(falha(carregar), QString::fromUtf8(c.erro));
        else
            EXPECT_NO_THROW(carregar());
    }
}

// A Simples Nacional branch of Bahia selling to a person of Bahia under the
// priority setting takes the item's taxes from its tax profiles.
class TributacaoPeloPerfil : public TributacaoDoItem {
protected:
    void SetUp() override
    {
        // The scenario must be complete before the parent SetUp, which writes it to the database
        // and hands the branch's state to the engine.
        cenario.ufFilial = QStringLiteral("BA");
        cenario.ufCliente = QStringLiteral("BA");
        cenario.regime = QStringLiteral("S");
        cenario.crt = QStringLiteral("1");
        cenario.tipoCliente = QStringLiteral("0");
        cenario.pessoa = QStringLiteral("F");
        cenario.operacao = {{QStringLiteral("IMPRIMENF"), QStringLiteral("'S'")},
                            {QStringLiteral("DEVVENDA"), QStringLiteral("'N'")}};
        TributacaoDoItem::SetUp();
        // The value 1 turns the priority setting on; it goes in after the parent SetUp has written
        // the scenario.
        banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                                      "('01', 'PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL', 'I', 1)"));
        // CST 000 differs from the 010 and 070 expected in the profile tests, so a CT taken from
        // the product would show.
        produto(QStringLiteral("000"));
    }

    struct LinhaUF {
        const char* uf;
        const char* cst;
        const char* csosn;
        double aliqIcmsST;
        double mva;
        const char* cfop = "";
    };
    // Writes a whole profile: its header, the branch, operation and product it is linked to, its
    // default PIS taxation and its state rows. Id is the key of both the profile and its taxation,
    // so calls within one test need different Ids.
    void perfil(int Id, const char* Operacao, std::initializer_list<LinhaUF> Linhas)
    {
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (%1, 1, 'P%1')").arg(Id));
        banco.executar(
            QStringLiteral("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (%1, '01')").arg(Id));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (%1, '%2')")
                           .arg(Id)
                           .arg(QLatin1String(Operacao)));
        banco.executar(
            QStringLiteral("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (%1, '000001')").arg(Id));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, CSTPIS, "
                                      "ALIQPIS) VALUES (%1, %1, 1, '01', 1.65)")
                           .arg(Id));
        // Rows are inserted in the order listed, and the tests below tell the first row from the
        // last by that order.
        for (const LinhaUF& l : Linhas)
            banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, "
                                          "ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, CSOSN, ALIQICMSST, MVAICMSST, CFOP) "
                                          "VALUES (%1, %1, '%2', '%3', '%4', %5, %6, '%7')")
                               .arg(Id)
                               .arg(QLatin1String(l.uf), QLatin1String(l.cst), QLatin1String(l.csosn))
                               .arg(l.aliqIcmsST)
                               .arg(l.mva)
                               .arg(QLatin1String(l.cfop)));
    }

    // Records the inconsistency lists: exibidas has one entry per showing, linhas the rows still
    // held.
    ListaGravada lista;
};

// With no profile written, the load shows one inconsistency and presses BtCancelItem itself. Of
// the four item buttons checked, inclusion alone stays enabled, so another item can be entered.
TEST_F(TributacaoPeloPerfil, SemPerfilOItemECancelado)
{
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    ASSERT_EQ(lista.exibidas.size(), 1);
    ASSERT_EQ(lista.exibidas.first().size(), 1);
    const TLinhaInconsistencia& linha = lista.exibidas.first().first();
    EXPECT_EQ(linha.Codigo, QStringLiteral("000001"));
    EXPECT_EQ(linha.Mensagem, QStringLiteral("Não existe para esse tipo de operação um perfil de imposto vinculado no "
                                             "cadastro do produto: 000001.\rAltere o cadastro do produto e realize o "
                                             "vínculo para calcular a tributação correta."));
    EXPECT_EQ(linha.MensagemDetalhe, QStringLiteral("Perfil de imposto não vinculado."));
    EXPECT_EQ(visao.cliques, QStringList{QStringLiteral("BtCancelItem")});
    for (const char* b : {"BtAltItem", "BtExcItem", "BtCancelItem"})
        EXPECT_FALSE(visao.Habilitado(QLatin1String(b))) << b;
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtIncItem")));
    EXPECT_EQ(lista.linhas.size(), 1);  // the list keeps its rows
}

TEST_F(TributacaoPeloPerfil, SemPerfilODocumentoImportadoECancelado)
{
    // The imported order number is what sets this case apart: the whole document is cancelled
    // instead of the one item.
    motor->PedidoC().emplace();
    motor->PedidoC()->SetCodpedidoimportado(QStringLiteral("00000009"));
    QStringList limpos;
    // The neighbours are copied, changed and put back, so callbacks other than the two recorded
    // here stay in place.
    auto vizinhos = motor->Quadro().Vizinhos();
    vizinhos.PCamposLimpaCab = [&] { limpos << QStringLiteral("cabeçalho"); };
    vizinhos.PCamposLimpaItem = [&] { limpos << QStringLiteral("item"); };
    motor->Quadro().DefinirVizinhos(std::move(vizinhos));
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    EXPECT_EQ(limpos, (QStringList{QStringLiteral("cabeçalho"), QStringLiteral("item")}));
    EXPECT_EQ(visao.cliques, (QStringList{QStringLiteral("BtExcItem"), QStringLiteral("BtCancelCab")}));
    // Unlike the single-item case, BtIncItem is disabled too, so no item can be added to the
    // cancelled document.
    for (const char* b : {"BtAltItem", "BtExcItem", "BtIncItem", "BtCancelItem", "BtPesqItem"})
        EXPECT_FALSE(visao.Habilitado(QLatin1String(b))) << b;
}

// CSOSN 0101 in the branch's state: the ST profile's state rows fill the
// fields in turn, the last one's values remain.
TEST_F(TributacaoPeloPerfil, PerfilSTComDuasLinhasFicaComASegunda)
{
    // Profile 1, linked to operation 500, supplies just the CSOSN 0101; the values checked come
    // from profile 2, linked to 600.
    perfil(1, "500", {{"BA", "", "0101", 0, 0}});
    perfil(2, "600", {{"BA", "010", "0201", 17, 40}, {"SE", "", "0202", 19, 50}});
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    EXPECT_TRUE(lista.exibidas.isEmpty());
    // The second row's blank CST leaves 010 from the first, while its CSOSN 0202, rate 19 and MVA
    // 50 replace 0201, 17 and 40. Neither row has a CFOP, hence 5403.
    EXPECT_EQ(campo("CT"), QStringLiteral("010"));
    EXPECT_EQ(campo("CodCsosn"), QStringLiteral("0202"));
    EXPECT_EQ(campo("AliqIcmsST"), QStringLiteral("19,00"));
    EXPECT_EQ(campo("edtPercMVA"), QStringLiteral("50,00"));
    EXPECT_EQ(campo("CFOPItens"), QStringLiteral("5403"));
    EXPECT_EQ(campo("CSTPis"), QStringLiteral("01"));
    EXPECT_EQ(campo("AliqPis"), QStringLiteral("1,65"));
}

// CSOSN 0201/0202 in the branch's state: the first row fills the fields;
// its CST only a blank CT, its CFOP when it has one, else 5403 for a blank
// item CFOP.
TEST_F(TributacaoPeloPerfil, CSOSNComSTDaLinhaDoPerfil)
{
    perfil(1, "500", {{"BA", "010", "0201", 17, 40, "5401"}});
    campo("CT", QString());
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    EXPECT_EQ(campo("CT"), QStringLiteral("010"));
    EXPECT_EQ(campo("CodCsosn"), QStringLiteral("0201"));
    EXPECT_EQ(campo("CFOPItens"), QStringLiteral("5401"));
    EXPECT_EQ(campo("AliqIcmsST"), QStringLiteral("17,00"));

    // The same row without a CFOP, loaded again as a new item: CT keeps its 070 against the row's
    // 010, and the blank item CFOP becomes 5403.
    banco.executar(QStringLiteral("UPDATE PERFILIMPOSTO_TRIBUTACAO_UF SET CFOP = ''"));
    motor->VendaNF().DefinirItemAtual(nullptr);
    campo("CT", QStringLiteral("070"));
    campo("CFOPItens", QString());
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    EXPECT_EQ(campo("CT"), QStringLiteral("070"));
    EXPECT_EQ(campo("CFOPItens"), QStringLiteral("5403"));
}

// A first state row of another state falls to the item's own taxes, with
// CST 041 when it has none and the CFOP of its tax object.
TEST_F(TributacaoPeloPerfil, LinhaDeOutroEstadoUsaOsImpostosDoItem)
{
    // SE is listed first and decides; the BA row after it is not picked although it matches the
    // branch's state.
    perfil(1, "500", {{"SE", "", "0102", 0, 0}, {"BA", "", "0102", 0, 0}});
    impostos().PCarregaTributacaoItem(QStringLiteral("I"));
    ASSERT_TRUE(motor->VendaNF().ItemAtual());
    const QString cst = motor->VendaNF().ItemAtual()->GetImpostos()->GetICMS()->GetCST();
    // The expected values are read from the item's own tax object, so the test checks where the
    // fields come from without fixing which CST the engine computes.
    EXPECT_EQ(campo("CT"), cst.trimmed().isEmpty() ? QStringLiteral("041") : cst);
    EXPECT_EQ(campo("CFOPItens"), motor->VendaNF().ItemAtual()->GetImpostos()->GetCFOP());
}

}  // namespace

}  // namespace teste_invoicing_entryform_taxes_impostos_item_dig_em_nf_test
