// The item confirmation of a stored order: what it lists (CST and CFOP of
// the operation type, exchanged items left out, the service city), what
// OK refuses and what it writes back.
#include "altera_cfop_cst_na_nf_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_taxes_altera_cfop_cst_na_nf_bo_test {

using ::testing::ElementsAre;

namespace {

class AlteraCFOPCSTnaNF : public TesteAlteraCFOPCSTnaNF {};

// Every item with the operation's CFOP; the CST is the item's own, else
// the product's. With the exchange deduction an item exchanged in full is
// left out and one exchanged in part stays.
TEST_F(AlteraCFOPCSTnaNF, ListaOsItensComCstECfop)
{
    TAlteraCFOPCSTnaNFBO bo = carregado();
    EXPECT_EQ(bo.Filial, QStringLiteral("01 - LOJA"));
    EXPECT_EQ(bo.Data, QStringLiteral("10/03/2026"));
    EXPECT_EQ(bo.Documento, QStringLiteral("00000010"));
    EXPECT_EQ(bo.Cliente, QStringLiteral("00000001 - CLIENTE DE TESTE"));
    EXPECT_THAT(linhas(bo), ElementsAre(QStringLiteral("000001|CANETA|020|5102|0"), QStringLiteral("000002|LAPIS|040|5102|1"),
                                        QStringLiteral("000003|BORRACHA|040|5102|2")));
    EXPECT_FALSE(bo.ExibeServicos);

    troca("T1", "000002", 2, 1);
    troca("T2", "000003", 3, 2);
    EXPECT_THAT(linhas(carregado(true)), ElementsAre(QStringLiteral("000001|CANETA|020|5102|0"),
                                                     QStringLiteral("000003|BORRACHA|040|5102|2")));
    EXPECT_EQ(linhas(carregado(false)).size(), 3);
}

// A CFOP belongs to the operation type when it is either half of CFOPs or
// of CFOPs2.
TEST_F(AlteraCFOPCSTnaNF, CfopDoTipoDeOperacao)
{
    TAlteraCFOPCSTnaNFBO bo(TConexao::get()->GetConexao());
    bo.CFOPs = QStringLiteral("5101/5102");
    struct Caso {
        const char* cfops2;
        const char* cfop;
        bool pertence;
    };
    for (const Caso& c : {Caso{"", "5102", true}, Caso{"", "5101", true}, Caso{"", "6102", false},
                          Caso{"6101/6102", "6102", true}, Caso{"6101/    ", "6101", true}, Caso{"", "", false}}) {
        SCOPED_TRACE(c.cfop);
        bo.CFOPs2 = QLatin1String(c.cfops2);
        EXPECT_EQ(bo.FCfopDoTipoOperacao(QLatin1String(c.cfop)), c.pertence);
    }
}

// OK stops at the first row with a blank, unregistered or foreign CFOP,
// in that order of checks; a list that passes is written back.
TEST_F(AlteraCFOPCSTnaNF, OkRecusaCfopsEGravaOsItens)
{
    TAlteraCFOPCSTnaNFBO bo = carregado();
    struct Caso {
        int linha;
        const char* cfop;
        const char* mensagem;
    };
    for (const Caso& c :
         {Caso{2, "", "CFOP não pode ficar em branco."},
          Caso{1, "5405", "A natureza de operação \"5405\" não está cadastrada, por isso não pode ser utilizada. \rFavor "
                          "utilizar uma natureza de operação que já esteja cadastrada."},
          Caso{1, "6102", "A natureza de operação \"6102\" não consta no CFOP do tipo de operação especificado, por isso "
                          "não pode ser utilizada. Favor utilizar uma natureza de operação que seja referente ao tipo "
                          "de operação."}}) {
        SCOPED_TRACE(c.cfop);
        TAlteraCFOPCSTnaNFBO::TLinha guardada = bo.Linhas[c.linha];
        bo.Linhas[c.linha].CFOP = QLatin1String(c.cfop);
        const auto recusa = bo.FValidaItens();
        EXPECT_EQ(recusa.Linha, c.linha);
        EXPECT_EQ(recusa.Coluna, QStringLiteral("CFOP"));
        EXPECT_EQ(recusa.Mensagem, QString::fromUtf8(c.mensagem));
        bo.Linhas[c.linha] = guardada;
    }
    EXPECT_TRUE(bo.FValidaItens().Mensagem.isEmpty());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOI WHERE CFOP = '5102'").toInt(), 0);
    bo.Linhas[1].CST = QStringLiteral("060");
    bo.Grava();
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOI WHERE CFOP = '5102'").toInt(), 3);
    EXPECT_EQ(banco.valor("SELECT CODTRIBUT FROM PEDIDOI WHERE ID_ITEM = 2").toString(), QStringLiteral("060"));
    EXPECT_EQ(banco.valor("SELECT CODTRIBUT FROM PEDIDOI WHERE ID_ITEM = 1").toString(), QStringLiteral("020"));
}

// A service without stored city gets the branch's state and city; one
// whose city lost its NFS-e activity keeps none, and OK refuses it; the
// Enter check asks for the state and city of a service row.
TEST_F(AlteraCFOPCSTnaNF, CidadeDoServico)
{
    banco.executar("UPDATE CIDADES SET CIDADE = 'SAO PAULO', CODMUNICIPIO = '3550308' WHERE CODCIDADE = '00001'");
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00002', 'SANTOS', 'SP', "
                   "'3548500')");
    item(4, "S00001", 1, "NULL");
    item(5, "S00001", 1, "NULL");
    banco.executar("UPDATE PEDIDOI SET CODCIDADESERVPREST = '00002' WHERE ID_ITEM = 5");
    TAlteraCFOPCSTnaNFBO bo = carregado();
    ASSERT_EQ(bo.Linhas.size(), 5);
    EXPECT_TRUE(bo.TemServico);
    EXPECT_FALSE(bo.ExibeServicos);  // a branch outside DF, called without forcing the columns
    const auto& padrao = bo.Linhas[3];
    EXPECT_EQ(padrao.UF + padrao.CODCIDADE + padrao.MUNICIPIO, QStringLiteral("SP00001SAO PAULO"));
    const auto& semAtividade = bo.Linhas[4];
    EXPECT_EQ(semAtividade.UF + semAtividade.CODCIDADE + semAtividade.MUNICIPIO, QString());
    const auto recusa = bo.FValidaItens();
    EXPECT_EQ(recusa.Linha, 4);
    EXPECT_EQ(recusa.Mensagem, QStringLiteral("Município do produto \"MONTAGEM\" não pode ficar em branco."));
    EXPECT_EQ(bo.FValidaLinha(4, QStringLiteral("MUNICIPIO")).Mensagem, QStringLiteral("Município não pode ficar em branco."));
    EXPECT_EQ(bo.FValidaLinha(4, QStringLiteral("UF")).Mensagem, QStringLiteral("Estado (UF) não pode ficar em branco."));
    EXPECT_TRUE(bo.FValidaLinha(0, QStringLiteral("UF")).Mensagem.isEmpty());
    // A city where the service has no activity is refused on the row.
    EXPECT_EQ(bo.FValidaCidadeLinha(3, QStringLiteral("00002")), TAlteraCFOPCSTnaNFBO::TResultadoCidade::SemAtividade);
    EXPECT_TRUE(bo.Linhas[3].CODCIDADE.isEmpty());
}

TEST(AlteraCFOPCSTnaNFCidade, CodigoDaCidadeNormalizado)
{
    EXPECT_EQ(TAlteraCFOPCSTnaNFBO::NormalizaCodCidade(QStringLiteral(" 12")), QStringLiteral("00012"));
    EXPECT_EQ(TAlteraCFOPCSTnaNFBO::NormalizaCodCidade(QStringLiteral("ab")), QStringLiteral("00000"));
    EXPECT_EQ(TAlteraCFOPCSTnaNFBO::NormalizaCodCidade(QStringLiteral("  ")), QString());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_altera_cfop_cst_na_nf_bo_test
