/*
 * Drives the product subgroup screen, where a row is identified by its group and its own code
 * together. Each test starts with two groups and no subgroups, adds what it needs, opens the
 * screen and works it by keys and clicks. The group is typed first, and it decides which subgroup
 * code is proposed. Results are read back from SUBGRUP, from the messages and from the integration
 * rows. Other tests cover browsing, the printed list and the loss of a started inclusion when the
 * window is activated again.
 */
#include "model/produto/tabelas/screens/cad_pro_sg.h"

#include "model/produto/screens/cadastro_produto_teste.h"

#include <QComboBox>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_tabelas_screens_cad_pro_sg_test {

using ::testing::ElementsAre;

namespace {

class CadSubgrupo : public TesteCadastroProduto<TFCdProSG> {
protected:
    void SetUp() override
    {
        // The common fixture is prepared first, since the rows below are written through it.
        TesteCadastroProduto::SetUp();
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'BEBIDAS')");
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'LIMPEZA')");
    }
    void subgrupo(const char* Grupo, const char* Codigo, const char* Descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('%1', '%2', '%3')")
                           .arg(QLatin1String(Grupo), QLatin1String(Codigo), QLatin1String(Descricao)));
    }
    // Asks for both parts of the key, because the same code can exist under several groups. A
    // missing row gives an empty string.
    QString descricao(const char* Grupo, const char* Codigo) const
    {
        return banco
            .valor(QStringLiteral("SELECT DESCRICAO FROM SUBGRUP WHERE CODGRUPO = '%1' AND CODSUBGRUPO = '%2'")
                       .arg(QLatin1String(Grupo), QLatin1String(Codigo)))
            .toString()
            .trimmed();
    }
    // Types the group code, then lets the subgroup code be proposed.
    void incluir(const char* Grupo, const char* Codigo, const char* Descricao)
    {
        // The screen must already be in inclusion and ready for a group code. A failed assertion
        // here ends only this helper, not the test that called it.
        digitar(tela->CodGrupo, QLatin1String(Grupo));
        ASSERT_EQ(tela->focusWidget(), tela->CodSubGrupo);
        // A null code accepts the proposal with Return; a given one is typed over it.
        if (Codigo)
            digitar(tela->CodSubGrupo, QLatin1String(Codigo));
        else
            tecla(Qt::Key_Return);
        tela->Descricao->setText(QLatin1String(Descricao));
        clicar(tela->BtOk);
    }
};

TEST_F(CadSubgrupo, IncluiComCodigoPropostoPorGrupo)
{
    ValoresSistema().UsaIntegracao = true;
    // Makes 010 the proposal for group 001, while group 002 still starts from nothing.
    subgrupo("001", "009", "AGUAS");
    abrir();
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->focusWidget(), tela->CodGrupo);
    digitar(tela->CodGrupo, QStringLiteral("1"));
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("001"));
    EXPECT_EQ(tela->MostraGrupo->currentText(), QStringLiteral("BEBIDAS"));
    EXPECT_EQ(tela->CodSubGrupo->text(), QStringLiteral("010"));
    tecla(Qt::Key_Return);
    tela->Descricao->setText(QStringLiteral("SUCOS"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("001", "010"), QStringLiteral("SUCOS"));
    // The screen stays in inclusion after saving, so the calls to incluir() below need no F2
    // between them.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));

    incluir("2", nullptr, "SABAO");  // a group without subgroups starts at 001
    // Letters are stored as typed, while the 5 of the next call is completed to 005.
    incluir("2", "AB", "DETERGENTE");
    incluir("2", "5", "CERA");
    incluir("1", "5", "CHAS");  // the same code under another group
    EXPECT_EQ(descricao("002", "001"), QStringLiteral("SABAO"));
    EXPECT_EQ(descricao("002", "AB"), QStringLiteral("DETERGENTE"));
    EXPECT_EQ(descricao("002", "005"), QStringLiteral("CERA"));
    EXPECT_EQ(descricao("001", "005"), QStringLiteral("CHAS"));
    // Two refusals in a row. Group 9 does not exist and the focus stays on the group. Then 9 under
    // group 001 becomes 009, which is taken, and the subgroup code is cleared.
    digitar(tela->CodGrupo, QStringLiteral("9"));
    EXPECT_EQ(tela->focusWidget(), tela->CodGrupo);
    digitar(tela->CodGrupo, QStringLiteral("1"));
    digitar(tela->CodSubGrupo, QStringLiteral("9"));
    EXPECT_TRUE(tela->CodSubGrupo->text().isEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código de grupo não cadastrado!"),
                                               QStringLiteral("Código de sub-grupo já cadastrado!")));
    // One line for each subgroup saved by the screen, ordered by text and not by time: 010 was
    // saved first and stands second. 009 was inserted by SQL and has no line.
    EXPECT_THAT(integracoes(),
                ElementsAre(QStringLiteral("SUBGRUP 001;005; I"), QStringLiteral("SUBGRUP 001;010; I"),
                            QStringLiteral("SUBGRUP 002;001; I"), QStringLiteral("SUBGRUP 002;005; I"),
                            QStringLiteral("SUBGRUP 002;AB; I")));
}

TEST_F(CadSubgrupo, AlteraEExcluiMenosOSubgrupoDeUmProduto)
{
    subgrupo("001", "001", "AGUAS");
    subgrupo("001", "002", "SUCOS");
    // Ties subgroup 001 to a product, so it can no longer be deleted; 002 stays free.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, CODSUBGRUPO) VALUES ('000001', 'AGUA', '001', '001')");
    abrir();
    tecla(Qt::Key_F3);
    digitar(tela->CodGrupo, QStringLiteral("1"));
    digitar(tela->CodSubGrupo, QStringLiteral("2"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    // Once the subgroup is loaded the group is locked, so an alteration cannot move the row to
    // another key.
    EXPECT_FALSE(tela->CodGrupo->isEnabled());
    tela->Descricao->setText(QStringLiteral("SUCOS NATURAIS"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("001", "002"), QStringLiteral("SUCOS NATURAIS"));
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F4);
    digitar(tela->CodGrupo, QStringLiteral("1"));
    digitar(tela->CodSubGrupo, QStringLiteral("1"));
    // The refusal returns the screen to its initial state, so F4 is pressed again for the other
    // subgroup.
    EXPECT_EQ(tela->Opcao, QString());
    tecla(Qt::Key_F4);
    // One answer is enough: the subgroup in use is refused without a question, as the messages
    // below confirm.
    dialogos.responder(true);
    digitar(tela->CodGrupo, QStringLiteral("1"));
    digitar(tela->CodSubGrupo, QStringLiteral("2"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUBGRUP"), 1);
    EXPECT_EQ(descricao("001", "001"), QStringLiteral("AGUAS"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O SubGrupo 001 - AGUAS não poderá ser excluído pois "
                                                              "existe(m) Produto(s) utilizando o mesmo."),
                                               QStringLiteral("Confirma Exclusão?")));
}

TEST_F(CadSubgrupo, SemGruposOuSemSubgruposOsModosRecusam)
{
    abrir();
    for (QPushButton* b : {tela->BtAlterar, tela->BtConsulta})
        clicar(b);
    // Removed with the screen already open, so the refusal shows that groups are looked for at the
    // click. Alteration and consultation were tried before, while there were groups but no
    // subgroups.
    banco.executar("DELETE FROM GRUPROD");
    clicar(tela->BtIncluir);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existem sub-grupos cadastrados!"),
                                               QStringLiteral("Não existem sub-grupos cadastrados!"),
                                               QStringLiteral("Não existem grupos cadastrados!")));
    EXPECT_EQ(tela->Opcao, QString());
}

// Activating another window and coming back resets the screen: the mode is gone, and the typed
// group is cleared and locked.
TEST_F(CadSubgrupo, VoltarAJanelaDescartaAInclusao)
{
    abrir();
    tecla(Qt::Key_F2);
    digitar(tela->CodGrupo, QStringLiteral("1"));
    QWidget outra;
    mostrarAtiva(outra);
    mostrarAtiva(*tela);
    EXPECT_EQ(tela->Opcao, QString());
    EXPECT_TRUE(tela->CodGrupo->text().isEmpty());
    EXPECT_FALSE(tela->CodGrupo->isEnabled());
}

TEST_F(CadSubgrupo, PesquisaEConsultaNavegam)
{
    subgrupo("001", "001", "AGUAS");
    subgrupo("002", "001", "SABAO");
    abrir();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    // One row down is the second subgroup, 001 of group 002. The code alone would not tell it from
    // the first row, so group and description are checked.
    QTest::keyClick(tela->GridPesq, Qt::Key_Down);
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("002"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("SABAO"));
    EXPECT_TRUE(tela->Navegando());
    // From the last subgroup the next one is the first, AGUAS of group 001.
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("AGUAS"));
}

TEST_F(CadSubgrupo, ListaComOGrupoNaPrimeiraLinha)
{
    // Group 001 has two subgroups, so the expected text covers a group with more than one line as
    // well as the change to another group.
    subgrupo("001", "001", "AGUAS");
    subgrupo("001", "002", "SUCOS");
    subgrupo("002", "001", "SABAO");
    abrir();
    EXPECT_EQ(imprimirLista(), esperado("lista_subgrupos.txt"));
}

}  // namespace

}  // namespace teste_model_produto_tabelas_screens_cad_pro_sg_test
