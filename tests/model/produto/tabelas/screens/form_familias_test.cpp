/*
 * Exercises the product family screen over a real database: inclusion, alteration, exclusion,
 * browsing, search and the printed list. A test fills FAMILIA, and where needed PRODUTO or
 * PARACAD, before opening the screen, then works it by keyboard and mouse. Results are read back
 * from three sides: the stored columns, the dialogs shown in order, and the screen's own state.
 * Several tests also check that the main connection has no transaction left open once an operation
 * ends, whether it succeeded or failed.
 */
#include "model/produto/tabelas/screens/form_familias.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/screens/num_edit.h"
#include "model/produto/screens/cadastro_produto_teste.h"

#include <QCheckBox>
#include <QStandardItemModel>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_tabelas_screens_form_familias_test {

using ::testing::ElementsAre;

namespace {

class Familias : public TesteCadastroProduto<TFormFamiliasProdutos> {
protected:
    // The stock limits and the coefficient are fixed at 30, 7 and 12.5, since the tests that use
    // these rows look only at code, description and prescription flag.
    void familia(const char* Codigo, const char* Descricao, int Receitas = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO FAMILIA (CODIGO, DESCRICAO, RECEITASOBRIGATORIAS, DIASESTMAXIMO, "
                                      "DIASESTMINIMO, COEFICIENTESEGURANCA) VALUES ('%1', '%2', %3, 30, 7, 12.5)")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao))
                           .arg(Receitas));
    }
    // The column name is put straight into the SELECT, because SQL does not take an identifier as
    // a parameter.
    QVariant coluna(const char* Coluna, const char* Codigo) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM FAMILIA WHERE CODIGO = '%2'")
                               .arg(QLatin1String(Coluna), QLatin1String(Codigo)));
    }
    // Asks the connection shared by the screens, not the one behind banco, so it tells whether the
    // screen itself finished its transaction.
    bool transacaoAberta() const { return TFrmBasico::ConexaoPrincipal()->InTransaction(); }
};

TEST_F(Familias, IncluiComCodigoPropostoEAltera)
{
    abrir();
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("01"));
    // The code of a new family is proposed and locked, so typing starts at the description.
    EXPECT_FALSE(tela->EditCodigo->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->EditDescricao);
    clicar(tela->BtOk);  // no description
    // Real key events are sent here, in lower case, and the stored text is expected in capitals.
    QTest::keyClicks(tela->EditDescricao, QStringLiteral("antibioticos"));
    tela->DiasEstMaximo->SetValue(30);
    tela->DiasEstMinimo->SetValue(5);
    // 150 is above the limit of 100. Return tries to leave the field, the message appears and the
    // focus stays until a valid 12.5 is set.
    tela->CoeficienteSeguranca->SetValue(150);
    tela->CoeficienteSeguranca->setFocus();
    tecla(Qt::Key_Return);  // refused on leaving
    EXPECT_EQ(tela->focusWidget(), tela->CoeficienteSeguranca);
    tela->CoeficienteSeguranca->SetValue(12.5);
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("DESCRICAO", "01").toString(), QStringLiteral("ANTIBIOTICOS"));
    EXPECT_EQ(coluna("DIASESTMAXIMO", "01").toInt(), 30);
    EXPECT_EQ(coluna("DIASESTMINIMO", "01").toInt(), 5);
    EXPECT_DOUBLE_EQ(coluna("COEFICIENTESEGURANCA", "01").toDouble(), 12.5);
    // After saving, the screen stays in inclusion and already offers the next code.
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("02"));
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(transacaoAberta());

    // The prescription box is hidden here: an alteration stores 0.
    familia("09", "VITAMINAS", 1);
    tecla(Qt::Key_F3);
    // A single digit is filled up with a zero to the two positions of the code: 9 becomes 09.
    digitar(tela->EditCodigo, QStringLiteral("9"));
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("09"));
    EXPECT_EQ(tela->focusWidget(), tela->EditDescricao);
    tela->EditDescricao->setText(QStringLiteral("VITAMINAS E SAIS"));
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("DESCRICAO", "09").toString(), QStringLiteral("VITAMINAS E SAIS"));
    EXPECT_EQ(coluna("RECEITASOBRIGATORIAS", "09").toInt(), 0);
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    // The proposal follows the highest code, 09, although 02 to 08 are free.
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("10"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O campo descrição não pode ficar em branco."),
                            QStringLiteral("O percentual do coeficiente de segurança não pode ser maior que 100 (cem) "
                                           "ou menor que 0 (zero).")));
}

TEST_F(Familias, CaixaDeReceitasSoComReceitasOftalmologicas)
{
    // Both settings are stored before the screen opens. With them the box is visible and its tick
    // is saved as 1.
    banco.executar("UPDATE PARACAD SET GRAVARRECEITAS = 'P', DADOSOFTALMOLOGICOSCLI = 'S'");
    abrir();
    EXPECT_TRUE(tela->CheckBoxReceitaObr->isVisible());
    tecla(Qt::Key_F2);
    tela->EditDescricao->setText(QStringLiteral("LENTES"));
    tela->CheckBoxReceitaObr->setChecked(true);
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("RECEITASOBRIGATORIAS", "01").toInt(), 1);
}

TEST_F(Familias, FamiliaEmUsoNaoEExcluidaEAUltimaVoltaAoInicio)
{
    familia("01", "ANALGESICOS");
    familia("02", "VITAMINAS");
    // This product holds family 01, so its exclusion ends in a notice and not in a question. That
    // is why no answer is queued before code 1 is entered.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODFAMILIA) VALUES ('000001', 'DIPIRONA', '01')");
    abrir();
    tecla(Qt::Key_F4);
    digitar(tela->EditCodigo, QStringLiteral("1"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FAMILIA"), 2);
    dialogos.responder(true);
    digitar(tela->EditCodigo, QStringLiteral("2"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FAMILIA"), 1);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("A Família 01 - ANALGESICOS não poderá ser excluída pois existe(m) "
                                           "Produto(s) utilizando a mesma."),
                            QStringLiteral("Confirma a exclusão deste registro?")));
    EXPECT_FALSE(transacaoAberta());

    // With the product gone nothing holds family 01 any more, and it can be excluded from the
    // browsing mode.
    banco.executar("DELETE FROM PRODUTO");
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    digitar(tela->EditCodigo, QStringLiteral("1"));
    ASSERT_TRUE(tela->Navegando());
    dialogos.responder(true);
    tecla(Qt::Key_F4);  // the family on display, at once
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FAMILIA"), 0);
    // The excluded family was the last one, so there is nothing left to display and the screen
    // returns to its initial state with no option chosen.
    EXPECT_EQ(tela->Opcao, QString());
    EXPECT_FALSE(tela->Navegando());
}

TEST_F(Familias, NavegacaoParaNasPontas)
{
    // The codes have gaps on purpose: the step from 01 must reach 03, the next stored row, and not
    // 02.
    familia("01", "A");
    familia("03", "B");
    familia("07", "C");
    abrir();
    tecla(Qt::Key_F5);
    digitar(tela->EditCodigo, QStringLiteral("1"));
    EXPECT_FALSE(tela->BtAnterior->isEnabled());
    EXPECT_TRUE(tela->BtProximo->isEnabled());
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("03"));
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("07"));
    // At the last row only the way back stays enabled, the mirror of the state at 01.
    EXPECT_FALSE(tela->BtProximo->isEnabled());
    EXPECT_TRUE(tela->BtAnterior->isEnabled());
}

TEST_F(Familias, TabelaVaziaNaoTemOQue)
{
    abrir();
    // The order of the buttons is the order of the expected notices. Listing is refused as well
    // when the table is empty.
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtLista, tela->BtPesquisa})
        clicar(b);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Nenhum registro para alterar."), QStringLiteral("Nenhum registro para excluir."),
                            QStringLiteral("Nenhum registro para consultar."), QStringLiteral("Nenhum registro para listar."),
                            QStringLiteral("Nenhum registro para pesquisar.")));
}

TEST_F(Familias, PesquisaExcluiPelaListaSoQuandoConfirmado)
{
    familia("01", "A");
    familia("02", "B");
    abrir();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    // The first Delete is declined and keeps both rows; the second is confirmed and removes 01.
    // Return then opens the remaining row, 02, for browsing.
    dialogos.responder(false).responder(true);
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(tela->GridPesq->model()->rowCount(), 2);
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(tela->GridPesq->model()->rowCount(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FAMILIA"), 1);
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->EditCodigo->text(), QStringLiteral("02"));
    EXPECT_TRUE(tela->Navegando());
}

TEST_F(Familias, FalhaNaInclusaoDesfazATransacao)
{
    // The exception must exist before the trigger that raises it. From then on each insert into
    // FAMILIA fails inside the database.
    banco.executar("CREATE EXCEPTION E_TESTE 'recusada'");
    banco.executar("CREATE TRIGGER T_TESTE FOR FAMILIA BEFORE INSERT AS BEGIN EXCEPTION E_TESTE; END");
    abrir();
    tecla(Qt::Key_F2);
    tela->EditDescricao->setText(QStringLiteral("A"));
    clicar(tela->BtOk);
    const QStringList erros = dialogos.textos(TipoMensagem::Erro);
    // The size is asserted first because the next check reads element 0.
    ASSERT_EQ(erros.size(), 1);
    // Only the start is compared, as the text after the line break comes from the database error.
    EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Ocorreu um erro durante a inclusão:\r")));
    EXPECT_FALSE(transacaoAberta());
    // The failed inclusion is rolled back but the mode is kept, so the screen is still including.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
}

TEST_F(Familias, Lista)
{
    familia("01", "ANALGESICOS", 1);
    familia("02", "VITAMINAS");
    abrir();
    EXPECT_EQ(imprimirLista(), esperado("lista_familias.txt"));
    // Printing must not leave the screen in any mode.
    EXPECT_EQ(tela->Opcao, QString());
}

}  // namespace

}  // namespace teste_model_produto_tabelas_screens_form_familias_test
