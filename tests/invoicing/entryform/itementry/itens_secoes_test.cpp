#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "itens_fixture.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_itementry_itens_secoes_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ItensSecoes : public ItensDigEmNfTeste {};

// The documents that carry no items never open the item section, and say
// nothing about it.
TEST_F(ItensSecoes, DocumentosSemItensRecusamEmSilencio)
{
    struct Caso {
        const char* tipo;
        const char* colunas;
        const char* valores;
    };
    const Caso casos[] = {
        {"C", "NOTACOMPLEMENTOVALOR, NOTACOMPLEMENTOFCP", "0, 0"},
        {"C", "NOTACOMPLEMENTOVALOR, NFAJUSTEICMSST", "1, 3"},
        {"D", "NOTACOMPLEMENTOIMPORTACAO", "0"},
        {"C", "NOTACOMPLEMENTOVALOR, NFEAJUSTE", "1, '3'"},
        {"D", "NOTACOMPLEMENTOIMPORTACAO, NFAPURACAOICMSST", "1, 1"},
    };
    pedido();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colunas);
        banco.executar(QStringLiteral("DELETE FROM CDOPERC"));
        operacao(QString::fromLatin1(c.tipo), QString::fromLatin1(c.colunas), QString::fromLatin1(c.valores));
        TMotorDigEmNf novo(visao, cn.get());
        EXPECT_FALSE(novo.Itens().FMudaDeOpcao());
        EXPECT_FALSE(novo.Quadro().EmItens());
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Asking for the items of a document that is not saved leaves the header
// active with the reason.
TEST_F(ItensSecoes, SemCabecalhoGravadoAvisaEFicaNoCabecalho)
{
    operacao(QStringLiteral("2"));
    EXPECT_FALSE(itens().FMudaDeOpcao());
    visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("000999");
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("000001");
    EXPECT_FALSE(itens().FMudaDeOpcao());
    EXPECT_FALSE(motor->Quadro().EmItens());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Nenhum pedido selecionado.\rNão é possível incluir ou alterar itens."),
                            QStringLiteral("Não há nenhum cabeçalho cadastrado. Proibida a alteração de itens.")));
}

// A header row found without a client typed answers true; in inclusion it
// tells the clerk the header is not saved yet.
TEST_F(ItensSecoes, CabecalhoSemClienteDigitado)
{
    operacao(QStringLiteral("2"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV) VALUES ('01', "
                                  "'51', '000123', ' ')"));
    visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("000123");
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
    EXPECT_TRUE(itens().FMudaDeOpcao());
    EXPECT_FALSE(motor->Quadro().EmItens());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não se pode alterar os itens em um pedido que ainda não foi incluído.")));
}

// A saved header without items opens the section straight into item
// inclusion, with the header fixed.
TEST_F(ItensSecoes, CabecalhoSemItensAbreNaInclusao)
{
    operacao(QStringLiteral("2"));
    pedido();
    EXPECT_TRUE(itens().FMudaDeOpcao());
    EXPECT_TRUE(motor->Quadro().EmItens());
    EXPECT_EQ(motor->Quadro().OpcaoCab(), QStringLiteral("C"));
    EXPECT_EQ(visao.Painel(0), QStringLiteral("Itens"));
    EXPECT_EQ(visao.cores.value(QStringLiteral("GBItems")), QColor(Qt::black));
    EXPECT_EQ(visao.cores.value(QStringLiteral("GBCab")), QColor(Qt::gray));
    for (const char* c : {"CodOper", "CodCliente", "CodPedido", "BtIncCab", "BtOkCab", "BtPesqCab"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(c))) << c;
    for (const char* c : {"BtIncItem", "BtAltItem", "BtOkItem", "BtCancelItem", "BtFatCab"})
        EXPECT_TRUE(visao.Habilitado(QString::fromLatin1(c))) << c;
    EXPECT_FALSE(visao.Visivel(QStringLiteral("GridPedidoC")));
    EXPECT_THAT(visao.cliques, ElementsAre(QStringLiteral("BtIncItem")));
}

// The billing screens see through the form's port that it is in its
// items, and bring it back to its header.
TEST_F(ItensSecoes, APortaDoFormularioVoltaAoCabecalho)
{
    operacao(QStringLiteral("2"));
    pedido();
    IDocumentoEntrada& porta = motor->Entrada();
    EXPECT_FALSE(porta.EmItens());
    ASSERT_TRUE(itens().FMudaDeOpcao());
    EXPECT_TRUE(porta.EmItens());
    porta.FMudaDeOpcao();
    EXPECT_FALSE(porta.EmItens());
    EXPECT_EQ(visao.cores.value(QStringLiteral("GBCab")), QColor(Qt::black));
    EXPECT_EQ(visao.cores.value(QStringLiteral("GBItems")), QColor(Qt::gray));
}

// With items the first one is shown in consultation.
TEST_F(ItensSecoes, CabecalhoComItensMostraOPrimeiro)
{
    operacao(QStringLiteral("2"));
    produto(QStringLiteral("000010"));
    produto(QStringLiteral("000011"));
    pedido();
    item(QStringLiteral("000011"), 2);
    item(QStringLiteral("000010"), 1, 3);
    EXPECT_TRUE(itens().FMudaDeOpcao());
    EXPECT_EQ(motor->PedidoI().size(), 2);
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QStringLiteral("000010"));
    EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QStringLiteral("3,000"));
    EXPECT_TRUE(motor->Quadro().ItemSelecionado());
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Consulta"));
    EXPECT_THAT(visao.cliques, IsEmpty());
}

// An import complement opens even before its header exists, and shows no
// item on entry.
TEST_F(ItensSecoes, ComplementoDeImportacaoAbreSemCabecalho)
{
    operacao(QStringLiteral("D"), QStringLiteral("NOTACOMPLEMENTOIMPORTACAO"), QStringLiteral("1"));
    visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("000123");
    visao.Cliques[QStringLiteral("BtIncItem")] = [] {};
    EXPECT_TRUE(itens().FMudaDeOpcao());
    EXPECT_TRUE(motor->Quadro().EmItens());

    produto(QStringLiteral("000010"));
    pedido();
    item(QStringLiteral("000010"), 1);
    TMotorDigEmNf outro(visao, cn.get());
    visao.textos[QStringLiteral("CodProd")].clear();
    EXPECT_TRUE(outro.Itens().FMudaDeOpcao());
    EXPECT_EQ(outro.PedidoI().size(), 1);
    EXPECT_FALSE(outro.Quadro().ItemSelecionado());
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
}

// A user of access level 1 only browses the items.
TEST_F(ItensSecoes, NivelUmSoConsulta)
{
    motor->Quadro().DefinirNivelAcesso(QStringLiteral("1"));
    operacao(QStringLiteral("2"));
    produto(QStringLiteral("000010"));
    pedido();
    item(QStringLiteral("000010"), 1);
    visao.Habilitar(QStringLiteral("BtLeftItem"), false);
    motor->PedidoI().clear();
    EXPECT_FALSE(itens().FMudaDeOpcao());
    EXPECT_TRUE(motor->Quadro().EmItens());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtLeftItem")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtRightItem")));
    EXPECT_EQ(motor->Quadro().OpcaoCab(), QString());
}

// Back to the header: consultation of the header, every item control off,
// the field pairs driven by the IPI rate and the discount value again.
TEST_F(ItensSecoes, VoltaAoCabecalho)
{
    operacao(QStringLiteral("2"));
    pedido();
    abreItens();
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    motor->Tributos().DefinirValorIPIDigitadoPorUltimo(true);
    motor->RegrasItem().Descontos().DefinirDescPercDigitadoPorUltimo(true);
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
    visao.ocultos << QStringLiteral("GridPedidoC");

    EXPECT_TRUE(itens().FMudaDeOpcao());
    EXPECT_FALSE(motor->Quadro().EmItens());
    EXPECT_EQ(motor->Quadro().OpcaoCab(), QStringLiteral("C"));
    EXPECT_EQ(motor->Quadro().OpcaoItem(), QString());
    EXPECT_EQ(visao.Painel(0), QStringLiteral("Cabeçalho"));
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Consulta"));
    EXPECT_EQ(visao.cores.value(QStringLiteral("GBCab")), QColor(Qt::black));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
    for (const char* c : {"CodProd", "Quantidade", "PrecoNf", "BtIncItem", "BtOkItem", "BtRightItem"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(c))) << c;
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtEtqVol")));
    EXPECT_FALSE(motor->Tributos().ValorIPIDigitadoPorUltimo());
    EXPECT_FALSE(motor->RegrasItem().Descontos().DescPercDigitadoPorUltimo());

    // With the header grid shown, the grid takes the focus instead.
    abreItens();
    visao.ocultos.remove(QStringLiteral("GridPedidoC"));
    EXPECT_FALSE(itens().FMudaDeOpcao());
    EXPECT_EQ(visao.Focado(), QStringLiteral("GridPedidoC"));
}

// A pre-sale import that may not be altered goes back without touching the
// colours or panels, and the billing button takes the focus.
TEST_F(ItensSecoes, PreVendaFechadaVoltaParaOFaturamento)
{
    banco.executar(QStringLiteral("UPDATE PARANF SET PERMITEALTERARPDVIMPORTADO = 'N'"));
    operacao(QStringLiteral("2"));
    pedido(QStringLiteral("55"));
    abreItens();
    const auto cores = visao.cores;
    const QString modo = visao.Painel(1);
    itens().PVoltaCabecalho();
    EXPECT_FALSE(motor->Quadro().EmItens());
    EXPECT_EQ(motor->Quadro().OpcaoCab(), QStringLiteral("C"));
    EXPECT_EQ(visao.cores, cores);
    EXPECT_EQ(visao.Painel(1), modo);
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("PedidoCliente")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("BtFatCab"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_itens_secoes_test
