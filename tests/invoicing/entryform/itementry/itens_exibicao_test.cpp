#include "itens_fixture.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"

namespace teste_invoicing_entryform_itementry_itens_exibicao_test {

namespace {

class ItensExibicao : public ItensDigEmNfTeste {
protected:
    void SetUp() override
    {
        ItensDigEmNfTeste::SetUp();
        documentoDeVenda();
    }
    // Reads the document's items and shows the first.
    void mostra()
    {
        abreItens();
        itens().PMostraDadosItem();
    }
};

// The row's values, the quantity received by CFOP added to the quantity.
TEST_F(ItensExibicao, MostraALinhaDoItem)
{
    item(QStringLiteral("000010"), 4, 2, 12.5, QStringLiteral("QTAUXRECPORCFOP, DESCONTOVLR, ALIQICM, BASEICM"),
         QStringLiteral("1.5, 2.5, 18, 100"));
    mostra();
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QStringLiteral("000010"));
    EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QStringLiteral("3,500"));
    EXPECT_EQ(visao.Texto(QStringLiteral("PrecoNf")), QStringLiteral("12,50"));
    EXPECT_EQ(visao.Texto(QStringLiteral("DescVlr")), QStringLiteral("2,50"));
    EXPECT_EQ(visao.Texto(QStringLiteral("DescPerc")), QStringLiteral("20,00"));
    EXPECT_EQ(visao.Texto(QStringLiteral("AliqIcm")), QStringLiteral("18,00"));
    EXPECT_EQ(visao.Texto(QStringLiteral("MostraProduto")), QStringLiteral("AGUA 000010"));
    EXPECT_EQ(visao.Texto(QStringLiteral("SegundaDesc")), QStringLiteral("SEM GAS"));
    EXPECT_EQ(visao.Texto(QStringLiteral("CFOPItens")), QStringLiteral("5102"));
    EXPECT_EQ(visao.Texto(QStringLiteral("ComboGrade")), QStringLiteral("0000 - GRADE PADRÃO"));
    EXPECT_EQ(motor->Itens().IdItemAtual(), 4);
    EXPECT_FALSE(visao.Visivel(QStringLiteral("PrimLinhaProdNaoCad")));
}

// A price that rounds to nothing shows no discount percentage.
TEST_F(ItensExibicao, PrecoZeroNaoDaPercentual)
{
    item(QStringLiteral("000010"), 1, 2, 0.004, QStringLiteral("DESCONTOVLR"), QStringLiteral("1"));
    mostra();
    EXPECT_EQ(visao.Texto(QStringLiteral("DescPerc")), QStringLiteral("0,00"));
}

// A free-description row without its text shows its three lines in the
// memo and an empty one-line field.
TEST_F(ItensExibicao, DescricaoLivreEmLinhas)
{
    item(QStringLiteral("000010"), 1);
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, LINHA1, "
                                  "LINHA2, LINHA3) VALUES ('01', '51', '000123', '000010', 1, 'LINHA UM  ', 'DOIS', "
                                  "'TRES ')"));
    mostra();
    EXPECT_TRUE(visao.Visivel(QStringLiteral("PrimLinhaProdNaoCad")));
    EXPECT_EQ(visao.Texto(QStringLiteral("PrimLinhaProdNaoCad")), QString());
    EXPECT_EQ(visao.Texto(QStringLiteral("DescLivre")), QStringLiteral("LINHA UM\nDOIS\nTRES"));

    banco.executar(QStringLiteral("UPDATE PRDNCAD SET DESCLIVRE = 'AGUA DA FONTE' || ASCII_CHAR(13) || 'GARRAFA'"));
    itens().PMostraDadosItem();
    EXPECT_EQ(visao.Texto(QStringLiteral("PrimLinhaProdNaoCad")), QStringLiteral("AGUA DA FONTE / GARRAFA"));
}

// A product whose grade is not chosen per item keeps the standard grade.
TEST_F(ItensExibicao, GradeDoisFicaNaPadrao)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET GRADE = 2"));
    item(QStringLiteral("000010"), 1);
    int montagens = 0;
    auto dependencias = itens().Dependencias();
    dependencias.PMontaGrade = [&](const QString&, int Tipo) {
        EXPECT_EQ(Tipo, 2);
        ++montagens;
    };
    itens().DefinirDependencias(std::move(dependencias));
    abreItens();
    EXPECT_EQ(montagens, 1);
    EXPECT_EQ(motor->Itens().GradeAtual(), QStringLiteral("0000"));
}

// The stock shown adds back what this document already took in a sale and
// takes away what it brought in on an entry.
TEST_F(ItensExibicao, EstoqueConsideraOQueODocumentoMovimentou)
{
    item(QStringLiteral("000010"), 1);
    estoque(QStringLiteral("000010"), 20);
    auto dependencias = itens().Dependencias();
    dependencias.FEstoqueDisponivel = [](bool) { return 20.0; };
    dependencias.FQuantidadeJaBaixada = [](const QString& CodProd, const QString& CodGrade) {
        EXPECT_EQ(CodProd, QStringLiteral("000010"));
        EXPECT_EQ(CodGrade, QStringLiteral("0000"));
        return 3.0;
    };
    itens().DefinirDependencias(std::move(dependencias));
    mostra();
    EXPECT_EQ(visao.Texto(QStringLiteral("EstoqueAtual")), QStringLiteral("23,000"));

    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = 'A'"));
    TMotorDigEmNf entrada(visao, cn.get());
    entrada.Itens().DefinirDependencias(itens().Dependencias());
    entrada.PedidoI() = motor->PedidoI();
    entrada.Itens().PMostraDadosItem();
    EXPECT_EQ(visao.Texto(QStringLiteral("EstoqueAtual")), QStringLiteral("17,000"));

    // Without a stock row the stock is nothing.
    banco.executar(QStringLiteral("DELETE FROM COMPPROD"));
    entrada.Itens().PMostraDadosItem();
    EXPECT_EQ(visao.Texto(QStringLiteral("EstoqueAtual")), QStringLiteral("0,000"));
}

// ICMS ST values show only where the operation lets the item carry them.
TEST_F(ItensExibicao, SubstituicaoSoComDevolucaoOuManual)
{
    item(QStringLiteral("000010"), 1, 2, 10, QStringLiteral("VLRICMSST, ALIQICMSST"), QStringLiteral("4.5, 18"));
    mostra();
    EXPECT_EQ(visao.Texto(QStringLiteral("VlrIcmsST")), QStringLiteral("0,00"));

    banco.executar(QStringLiteral("UPDATE CDOPERC SET SUBSTRIBMANUAL = 'S'"));
    TMotorDigEmNf manual(visao, cn.get());
    manual.PedidoI() = motor->PedidoI();
    manual.Itens().PMostraDadosItem();
    EXPECT_EQ(visao.Texto(QStringLiteral("VlrIcmsST")), QStringLiteral("4,50"));
    EXPECT_EQ(visao.Texto(QStringLiteral("AliqIcmsST")), QStringLiteral("18,00"));
}

}  // namespace

namespace {

// A deferred CST ("x51") keeps the item's deferral, or else the product's
// default, and opens the deferral button.
TEST_F(ItensExibicao, DiferimentoDoItemOuDoProduto)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET PERCPADRAODIFERIMENTO = 33.33"));
    item(QStringLiteral("000010"), 1, 2, 10, QStringLiteral("PERCDIFERIM"), QStringLiteral("20"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODTRIBUT = '051'"));
    mostra();
    EXPECT_DOUBLE_EQ(motor->ImpostosItem().PercDiferimentoItem(), 20);
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnICMSDiferim")));

    motor->PedidoI().first().SetPercDiferim(0);
    itens().PMostraDadosItem();
    EXPECT_DOUBLE_EQ(motor->ImpostosItem().PercDiferimentoItem(), 33.33);

    motor->PedidoI().first().SetCodtribut(QStringLiteral("000"));
    itens().PMostraDadosItem();
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnICMSDiferim")));
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_itens_exibicao_test
