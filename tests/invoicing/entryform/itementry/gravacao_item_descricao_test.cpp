#include "gravacao_item_cenario.h"
#include "support/falha.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_itementry_gravacao_item_descricao_test {

using ::testing::ElementsAre;

namespace {

using digEmNf::CodGrade;
using digEmNf::CodPedido;
using digEmNf::CodProd;
using digEmNf::IdItem;

class DescricaoItem : public CenarioGravacaoItem {
protected:
    QString prdncad(const char* Colunas, const char* Pedido = "000100", int Id = 1)
    {
        return banco
            .valor(QStringLiteral("SELECT %1 FROM PRDNCAD WHERE CODPEDIDO = '%2' AND ID_ITEM = %3")
                       .arg(QLatin1String(Colunas), QLatin1String(Pedido))
                       .arg(Id))
            .toString();
    }
    int linhasPrdncad() const { return banco.valor("SELECT COUNT(*) FROM PRDNCAD").toInt(); }
};

// An empty memo: with the three descriptions on, the item gets the
// product's lines; with them off, an old free description is removed.
TEST_F(DescricaoItem, MemoVazioSegueAsTresDescricoes)
{
    banco.executar("UPDATE PARANF SET PRODUTO3DESCRICOES = 'S'");
    confirmar();
    EXPECT_EQ(prdncad("LINHA1 || '|' || LINHA2 || '|' || COALESCE(LINHA3, '')"),
              QStringLiteral("CANETA AZUL|TINTA GEL|"));

    banco.executar("UPDATE PARANF SET PRODUTO3DESCRICOES = 'N'");
    TParametrosBO::destruirInstancia();
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
    painel({{"DescLivre", ""}});
    confirmar();
    EXPECT_EQ(linhasPrdncad(), 0);
}

// Altering an item rewrites its lines in the same PRDNCAD row.
TEST_F(DescricaoItem, AlteracaoReescreveALinhaDoItem)
{
    painel({{"DescLivre", "PRIMEIRA"}});
    confirmar();
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
    painel({{"DescLivre", "OUTRA\nSEGUNDA"}});
    confirmar();
    EXPECT_EQ(linhasPrdncad(), 1);
    EXPECT_EQ(prdncad("LINHA1 || '|' || LINHA2"), QStringLiteral("OUTRA|SEGUNDA"));
}

// The first generic code not used in the document goes into the product.
TEST_F(DescricaoItem, ItemAvulsoTomaPrimeiroCodigoGenericoLivre)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('P00001', 'AVULSO 1', 'UN')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('P00002', 'AVULSO 2', 'PC')");
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "CANCELADO) VALUES ('01', '51', '000100', '00000001', 'P00001', '0000', 1, 'N')");
    painel({{"CodProd", ""}, {"Unidade", ""}});
    gravacao().PVerificaItemAvulso();
    EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QStringLiteral("P00002"));
    EXPECT_EQ(visao.Texto(QStringLiteral("Unidade")), QStringLiteral("PC"));
}

// Leaving the memo stores plain letters and sends the clerk to the
// quantity; the Up arrow keeps the panel open.
TEST_F(DescricaoItem, SaidaDoMemoTiraAcentos)
{
    painel({{"DescLivre", "CANETA AÇÃO"}});
    motor->Quadro().DefinirUltimaTecla(38);
    gravacao().DescLivreExit();
    EXPECT_TRUE(visao.focos.isEmpty());

    motor->Quadro().DefinirUltimaTecla(13);
    gravacao().DescLivreExit();
    EXPECT_EQ(visao.Texto(QStringLiteral("DescLivre")), QStringLiteral("CANETA ACAO"));
    EXPECT_EQ(visao.Texto(QStringLiteral("PrimLinhaProdNaoCad")), QStringLiteral("CANETA ACAO"));
    EXPECT_FALSE(visao.Visivel(QStringLiteral("PanelProdSemCodigo")));
    EXPECT_EQ(visao.foco, QStringLiteral("Quantidade"));
}

// A user who may not change descriptions is refused for a registered
// product, not for a generic one.
TEST_F(DescricaoItem, PermissaoDeAlterarDescricao)
{
    banco.executar("UPDATE OR INSERT INTO CADUSUA (USUARIO, ALTERADESCPRODORC) VALUES ('ADMIN', 'N') "
                   "MATCHING (USUARIO)");
    gravacao().btDescAvulsaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Usuário não tem permissão para alterar a descrição do produto.\r"
                                               "Verifique as permissões do usuário."));
    EXPECT_TRUE(visao.focos.isEmpty());

    dialogos.limpar();
    painel({{"CodProd", "S00001"}, {"MostraProduto", "SERVICO"}});
    gravacao().btDescAvulsaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(visao.foco, QStringLiteral("DescLivre"));
    EXPECT_TRUE(visao.Visivel(QStringLiteral("PanelProdSemCodigo")));
    EXPECT_EQ(visao.Texto(QStringLiteral("DescLivre")), QStringLiteral("SERVICO"));
}

// An imported item whose origin text only repeats its first line gets the
// three lines and no extra text; without an origin row and with the three
// descriptions off nothing is written.
TEST_F(DescricaoItem, CopiaDescricaoImportada)
{
    banco.executar("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, LINHA1, LINHA2, "
                   "LINHA3, DESCLIVRE) VALUES ('01', '55', '000777', '000001', 4, 'CANETA', 'AZUL', '', 'CANETA ')");
    gravacao().PCopiaDescricaoImportada(QStringLiteral("01"), QStringLiteral("55"), CodPedido(QStringLiteral("000777")),
                                        CodProd(QStringLiteral("000001")), IdItem(4));
    EXPECT_EQ(prdncad("LINHA1 || '|' || LINHA2 || '|' || COALESCE(LINHA3, '')", "000100", 4),
              QStringLiteral("CANETA|AZUL|"));
    EXPECT_EQ(prdncad("DESCLIVRE", "000100", 4), QStringLiteral("CANETA\rAZUL"));

    banco.executar("UPDATE PARANF SET PRODUTO3DESCRICOES = 'N'");
    gravacao().PCopiaDescricaoImportada(QStringLiteral("01"), QStringLiteral("55"), CodPedido(QStringLiteral("000778")),
                                        CodProd(QStringLiteral("000001")), IdItem(5));
    EXPECT_EQ(linhasPrdncad(), 2);
}

// Exchanges made from a document and returns against it are found by the
// product and grade.
TEST_F(DescricaoItem, TrocasEDevolucoesDoDocumento)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPEDIDOORIGINAL, "
                   "CODPEDIDODEVOLUCAO, TIPOPEDIDODEVOLUCAO) VALUES ('01', '51', '000200', '00000001', '000100', "
                   "'000100', '51')");
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, CANCELADO) VALUES ('01', '51', '000200', '00000001', '000001', '0000', 1, 3, 'N')");
    const CodPedido pedido(QStringLiteral("000100"));
    const CodProd produto(QStringLiteral("000001"));
    EXPECT_TRUE(gravacao().FLocaLizaTrocaProduto(QStringLiteral("01"), QStringLiteral("51"), pedido, produto,
                                                 CodGrade(QStringLiteral("0000"))));
    EXPECT_FALSE(gravacao().FLocaLizaTrocaProduto(QStringLiteral("01"), QStringLiteral("51"), pedido, produto,
                                                  CodGrade(QStringLiteral("0001"))));
    EXPECT_DOUBLE_EQ(gravacao().FVerificaDevolProduto(QStringLiteral("01"), QStringLiteral("51"), pedido, produto,
                                                      CodGrade(QStringLiteral("0000")), 10),
                     7);
}

// Stock 10 of a base product, and in the document an item of a box of 12
// of it: 10 - 12 = -2 is left.
TEST_F(DescricaoItem, EstoqueDescontadoDosItensDoDocumento)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA) "
                   "VALUES ('000002', 'CAIXA COM 12', 0, '000001', 12, 'M')");
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, CANCELADO) VALUES ('01', '51', '000100', '00000001', '000002', '0000', 1, 1, 'N')");
    EXPECT_DOUBLE_EQ(gravacao().FEstoqueDescontadoItens(QStringLiteral("01"), QStringLiteral("000001"), 10,
                                                        QStringLiteral("0000")),
                     -2);
}

// The chosen lots' free quantity must cover the item; what a DAV reserved
// counts as free for that DAV.
TEST_F(DescricaoItem, LotesSuficientes)
{
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE, QUANTIDADE, QTDEBAIXADA, "
                   "QTDERESERVADA, ID) VALUES ('01', '01', '000001', 'L1', 10, 4, 3, 1)");
    const QList<TGravacaoItemDigEmNf::TLoteEscolhido> lotes = {
        {QStringLiteral("01"), QStringLiteral("000001"), QStringLiteral("L1")}};
    EXPECT_TRUE(gravacao().FLotesSuficientes(lotes, QString(), 3));
    EXPECT_FALSE(gravacao().FLotesSuficientes(lotes, QString(), 3.01));
    EXPECT_FALSE(gravacao().FLotesSuficientes(lotes, QStringLiteral("DAV1"), 6));
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTRESERVADA) "
                   "VALUES ('01', '55', 'DAV1', '000001', 'L1', 3)");
    EXPECT_TRUE(gravacao().FLotesSuficientes(lotes, QStringLiteral("DAV1"), 6));
}

// Putting the panel at rest clears and disables the fields, enables the
// item commands and moves on after a command.
TEST_F(DescricaoItem, CancelaItemVoltaOPainelAoRepouso)
{
    visao.paineis[1] = QStringLiteral("Inclusão");
    motor->SeriaisSel() = QList<TSerialSelecionado>{{QStringLiteral("A"), QString(), 1, 0}};
    gravacao().PCancelaItem();
    EXPECT_FALSE(motor->SeriaisSel().has_value());
    EXPECT_THAT(chamadas, ElementsAre("PCamposLimpaItem", "PCamposNaoEnabledItem", "HabilitaOpcaoItem", "PProximoItem"));
    EXPECT_EQ(visao.Painel(1), QString());
    EXPECT_FALSE(visao.Visivel(QStringLiteral("Promocao")));
    EXPECT_EQ(gravacao().FNumeroPrecoKit(), 1);
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_gravacao_item_descricao_test
