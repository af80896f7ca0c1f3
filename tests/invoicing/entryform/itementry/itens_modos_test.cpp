#include "itens_fixture.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_itementry_itens_modos_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ItensModos : public ItensDigEmNfTeste {
protected:
    void SetUp() override
    {
        ItensDigEmNfTeste::SetUp();
        documentoDeVenda();
    }
    // The shown header came from pre-sale 000777 of branch 01.
    void pedidoImportado()
    {
        TPedidoc c;
        c.SetCodempresa(QStringLiteral("01"));
        c.SetTipopedido(QStringLiteral("51"));
        c.SetCodpedido(QStringLiteral("000123"));
        c.SetCodcliente(QStringLiteral("000001"));
        c.SetTipopedidoimportado(QStringLiteral("55"));
        c.SetCodpedidoimportado(QStringLiteral("000777"));
        c.SetCodEmpresaImportado(QStringLiteral("01"));
        motor->PedidoC() = c;
    }
};

// Inclusion starts from clear fields with the product code to type.
TEST_F(ItensModos, InclusaoLimpaEEsperaOProduto)
{
    abreItens();
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("3");
    motor->Itens().DefinirIdItemAtual(7);
    modo(QStringLiteral("I"));
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Inclusão"));
    EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QString());
    EXPECT_EQ(motor->Itens().IdItemAtual(), 0);
    EXPECT_EQ(motor->Itens().GradeAtual(), QStringLiteral("0000"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("CodProd")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtOkItem")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("BtIncItem")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("CodProd"));
}

// Deletion with no item selected waits for the clerk to type the product.
TEST_F(ItensModos, ExclusaoSemItemSelecionadoEsperaOProduto)
{
    abreItens();
    motor->Quadro().DefinirItemSelecionado(false);
    modo(QStringLiteral("E"));
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Exclusão"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("CodProd")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("MostraProduto")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("Quantidade")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("CodProd"));
}

// Altering an item of a document brought from a fiscal coupon keeps its
// quantity, price and discount as they came.
TEST_F(ItensModos, AlteracaoDeItemDeCupomNaoLiberaValores)
{
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '56'"));
    motor->PedidoC()->SetTipopedidoimportado(QStringLiteral("56"));
    motor->PedidoC()->SetCodpedidoimportado(QStringLiteral("000777"));
    item(QStringLiteral("000010"), 1);
    abreItens();
    ASSERT_TRUE(motor->Quadro().ItemSelecionado());
    modo(QStringLiteral("A"));
    for (const char* c : {"Quantidade", "PrecoNf", "DescVlr", "DescPerc"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(c))) << c;
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("CT")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodProd")));
}

// An ordinary alteration opens the values and goes to the quantity.
TEST_F(ItensModos, AlteracaoVaiParaAQuantidade)
{
    item(QStringLiteral("000010"), 1);
    abreItens();
    modo(QStringLiteral("A"));
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Alteração \\ Tecle F11 para informar medidas."));
    for (const char* c : {"Quantidade", "PrecoNf", "DescVlr", "AliqIcm", "AliqIpi"})
        EXPECT_TRUE(visao.Habilitado(QString::fromLatin1(c))) << c;
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodProd")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("Quantidade"));
}

// Which fields the operation lets the clerk type.
TEST_F(ItensModos, CamposDaOperacao)
{
    struct Caso {
        const char* tipo;
        const char* icms;
        const char* ipi;
        bool desconto, aliqIcm, aliqIpi;
    };
    const Caso casos[] = {
        {"2", "S", "N", true, true, true},   // a sale: ICMS and IPI
        {"3", "N", "N", true, false, false}, // no ICMS, no IPI
        {"3", "S", "S", true, true, true},   // IPI by the operation
        {"C", "S", "N", false, false, false},// complements take no discount
        {"1", "S", "N", true, false, false}, // services have no ICMS
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '%1', ICMS = '%2', IPI = '%3'")
                           .arg(QString::fromLatin1(c.tipo), QString::fromLatin1(c.icms), QString::fromLatin1(c.ipi)));
        TMotorDigEmNf novo(visao, cn.get());
        novo.Cabecalho().DefinirTpOperacaoAtual(QString::fromLatin1(c.tipo));
        novo.Itens().PCamposEnabledItem();
        EXPECT_EQ(visao.Habilitado(QStringLiteral("DescVlr")), c.desconto);
        EXPECT_EQ(visao.Habilitado(QStringLiteral("AliqIcm")), c.aliqIcm);
        EXPECT_EQ(visao.Habilitado(QStringLiteral("AliqIpi")), c.aliqIpi);
        EXPECT_TRUE(visao.Habilitado(QStringLiteral("Quantidade")));
    }
}

// The search button first reads the rows and shows no grid; the next press
// shows it. Without rows the clerk is told.
TEST_F(ItensModos, PesquisaLeAntesDeMostrar)
{
    itens().BtPesqItemClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existem itens cadastrados para este pedido.")));
    dialogos.limpar();

    item(QStringLiteral("000010"), 1);
    itens().BtPesqItemClick();
    EXPECT_EQ(motor->PedidoI().size(), 1);
    EXPECT_FALSE(visao.Visivel(QStringLiteral("GridPedidoI")));
    itens().BtPesqItemClick();
    EXPECT_TRUE(visao.Visivel(QStringLiteral("GridPedidoI")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("GridPedidoI"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("BtIncItem")));
    EXPECT_TRUE(visao.Painel(1).startsWith(QStringLiteral("Pesquisa - Clique duas vezes")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A code cut to one character clears the item's values at once.
TEST_F(ItensModos, CodigoCurtoLimpaOItem)
{
    for (const char* c : {"Quantidade", "PrecoNf", "DescVlr", "AliqIcm", "EstoqueAtual", "VlrIcmsST"})
        visao.textos[QString::fromLatin1(c)] = QStringLiteral("5,00");
    visao.textos[QStringLiteral("MostraProduto")] = QStringLiteral("AGUA");
    visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0001 - AZUL");
    motor->Itens().DefinirGradeAtual(QStringLiteral("0001"));
    motor->Itens().DefinirIdItemAtual(4);
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("0");
    itens().CodProdChange();
    for (const char* c : {"Quantidade", "PrecoNf", "DescVlr", "AliqIcm", "EstoqueAtual", "VlrIcmsST"})
        EXPECT_EQ(visao.Texto(QString::fromLatin1(c)), QStringLiteral("0,00")) << c;
    EXPECT_EQ(visao.Texto(QStringLiteral("MostraProduto")), QString());
    EXPECT_EQ(visao.Texto(QStringLiteral("ComboGrade")), QString());
    EXPECT_EQ(motor->Itens().GradeAtual(), QStringLiteral("0000"));
    EXPECT_EQ(motor->Itens().IdItemAtual(), 0);

    // Two characters are a code being typed: nothing changes.
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("5,00");
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("00");
    itens().CodProdChange();
    EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QStringLiteral("5,00"));
}

}  // namespace

namespace {

// Alteration chosen on a kit component alters the whole kit and leaves the
// item in no mode; deletion of a selected row deletes its kit or the item.
TEST_F(ItensModos, ComponenteDeKitAlteraOuExcluiOKitInteiro)
{
    item(QStringLiteral("000010"), 1);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET IDSEQKIT = 1"));
    abreItens();
    QStringList chamadas;
    auto dependencias = itens().Dependencias();
    dependencias.FAlteraKit = [&] { chamadas << QStringLiteral("altera kit"); };
    dependencias.FExcluiKit = [&] { chamadas << QStringLiteral("exclui kit"); };
    dependencias.FExcluiItem = [&] {
        chamadas << QStringLiteral("exclui item");
        return true;
    };
    dependencias.PCancelaItem = [&] { chamadas << QStringLiteral("cancela"); };
    itens().DefinirDependencias(std::move(dependencias));
    visao.Habilitar(QStringLiteral("BtRightItem"), false);
    modo(QStringLiteral("A"));
    EXPECT_EQ(motor->Quadro().OpcaoItem(), QString());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtRightItem")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("Quantidade")));

    modo(QStringLiteral("E"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET IDSEQKIT = 0"));
    motor->PedidoI().first().SetIdSeqKit(0);
    modo(QStringLiteral("E"));
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("altera kit"), QStringLiteral("cancela"),
                                     QStringLiteral("exclui kit"), QStringLiteral("exclui item")}));
}

// Consultation only sets the lot button, by the lot rule.
TEST_F(ItensModos, ConsultaSegueARegraDoLote)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLELOTE = 'S', BAIXARLOTENAVENDA = 'S'"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CONTROLELOTE = 'S'"));
    item(QStringLiteral("000010"), 1);
    abreItens();
    modo(QStringLiteral("C"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btLote")));

    banco.executar(QStringLiteral("UPDATE PRODUTO SET CONTROLELOTE = 'N'"));
    itens().PMostraDadosItem();
    modo(QStringLiteral("C"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btLote")));
}

// An item whose taxes came fixed from its origin keeps them closed, and
// its ICMS rate is still checked.
TEST_F(ItensModos, ItemComTributacaoBloqueada)
{
    item(QStringLiteral("000010"), 1);
    abreItens();
    motor->PedidoI().first().SetBloquearAlteracaoItemNF(1);
    modo(QStringLiteral("A"));
    for (const char* c : {"AliqIcm", "BaseIcm", "AliqIpi", "BaseST"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(c))) << c;
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("Quantidade")));
    visao.textos[QStringLiteral("AliqIcm")] = QStringLiteral("120");
    EXPECT_FALSE(itens().AliqIcmExit2());
}

// A product that asks for an additional quantity opens that field on the
// kinds of operation that carry it.
TEST_F(ItensModos, QuantidadeAdicional)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET SOLICITA_QUANTIDADE_ADICIONAL = 1"));
    item(QStringLiteral("000010"), 1);
    abreItens();
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("lblQtdAdic")));
    modo(QStringLiteral("A"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("edtQtdAdic")));
}

}  // namespace

namespace {

// "ICMS desonerado" has no place on a CST taxed in full, with ST or
// already charged.
TEST_F(ItensModos, IcmsDesoneradoSegueOCST)
{
    abreItens();
    for (const char* cst : {"000", "010", "060", "040", "020"}) {
        SCOPED_TRACE(cst);
        visao.textos[QStringLiteral("CT")] = QString::fromLatin1(cst);
        visao.textos[QStringLiteral("chkIcmsDesonerado")] = QStringLiteral("S");
        itens().PCamposEnabledItem();
        const bool aberto = QString::fromLatin1(cst).endsWith(QStringLiteral("40"))
            || QString::fromLatin1(cst).endsWith(QStringLiteral("20"));
        EXPECT_EQ(visao.Habilitado(QStringLiteral("chkIcmsDesonerado")), aberto);
        EXPECT_EQ(visao.Texto(QStringLiteral("chkIcmsDesonerado")), aberto ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

}  // namespace

namespace {

// Altering an item of a pre-sale import opens its values only where the
// parameters allow it; a DAV already used keeps its quantity even then.
TEST_F(ItensModos, AlteracaoDeItemImportadoDePreVenda)
{
    struct Caso {
        const char* permite;
        const char* tipoDav;
        bool quantidade, preco;
    };
    const Caso casos[] = {{"N", "", false, false}, {"S", "", true, true}, {"S", "D", false, true}};
    item(QStringLiteral("000010"), 1);
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '55', CODPEDIDOIMPORTADO = '000777'"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV) VALUES ('01', "
                                  "'55', '000777', ' ')"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.permite) + c.tipoDav);
        banco.executar(QStringLiteral("UPDATE PARANF SET PERMITEALTERARPDVIMPORTADO = '%1'")
                           .arg(QString::fromLatin1(c.permite)));
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPODAV = '%1' WHERE TIPOPEDIDO = '55'")
                           .arg(QString::fromLatin1(c.tipoDav)));
        motor = std::make_unique<TMotorDigEmNf>(visao, cn.get());
        pedidoImportado();
        abreItens();
        modo(QStringLiteral("A"));
        EXPECT_EQ(visao.Habilitado(QStringLiteral("Quantidade")), c.quantidade);
        EXPECT_EQ(visao.Habilitado(QStringLiteral("PrecoNf")), c.preco);
        EXPECT_EQ(visao.Habilitado(QStringLiteral("DescVlr")), c.preco);
    }
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_itens_modos_test
