/*
 * Drives the freight screen through keys, clicks and field edits, then compares what the user sees
 * with what reached the TBFRETE table. A test first prepares rows and settings, then calls
 * abrir(), and a function key puts the screen in its mode: F2 to include, F3 to alter, F4 to
 * exclude, F5 to browse and F8 to search. Answers to confirmations are queued before the key that
 * raises the question, and Escape leaves one mode before the next begins.
 */
#include "model/produto/tabelas/screens/cd_tb_fret.h"

#include "core/screens/num_edit.h"
#include "model/produto/screens/cadastro_produto_teste.h"

#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_tabelas_screens_cd_tb_fret_test {

using ::testing::ElementsAre;

namespace {

class CadFrete : public TesteCadastroProduto<TFCdTbFret> {
protected:
    // The two strings fill %1 and %2 in one pass and the number fills %3 with a decimal point,
    // whatever the locale. The text goes into the SQL unescaped, so a description with an
    // apostrophe would break the statement.
    void frete(const char* Codigo, const char* Descricao, double Valor)
    {
        banco.executar(QStringLiteral("INSERT INTO TBFRETE (CODLOCAL, DESCRICAO, FRETE) VALUES ('%1', '%2', %3)")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao))
                           .arg(Valor));
    }
    // Joins description and price into one text, so that a single comparison covers both. The
    // price has two fixed decimals: 1234.5 reads as "1234.50".
    QString linha(const char* Codigo) const
    {
        const QString onde = QStringLiteral(" FROM TBFRETE WHERE CODLOCAL = '%1'").arg(QLatin1String(Codigo));
        return banco.valor(QStringLiteral("SELECT TRIM(DESCRICAO)") + onde).toString() + QLatin1Char(' ')
               + QString::number(banco.valor(QStringLiteral("SELECT FRETE") + onde).toDouble(), 'f', 2);
    }
};

TEST_F(CadFrete, CodigoPropostoSemVoltarAZero)
{
    struct Caso {
        QStringList codigos;
        const char* proposto;
    };
    // An empty table starts at 000 and 041 leads to 042. With 999 in use no higher three-digit
    // code is left, and the free 001 is expected.
    for (const Caso& c : {Caso{{}, "000"}, Caso{{"041"}, "042"}, Caso{{"000", "998", "999"}, "001"}}) {
        banco.executar("DELETE FROM TBFRETE");
        for (const QString& codigo : c.codigos)
            frete(codigo.toLatin1().constData(), "X", 1);
        abrir();
        tecla(Qt::Key_F2);
        EXPECT_EQ(tela->CodLocal->text(), QLatin1String(c.proposto)) << c.codigos.join(',').toStdString();
        EXPECT_EQ(tela->focusWidget(), tela->CodLocal);
        // The screen goes before the next round empties the table and opens another.
        delete tela.data();
    }
}

TEST_F(CadFrete, IncluiAlteraEExcluiComIntegracao)
{
    ValoresSistema().UsaIntegracao = true;
    frete("001", "CAPITAL", 10);
    abrir();
    tecla(Qt::Key_F2);
    // Code 1 is already stored as 001 and AB is not a number, so each raises a notice. Only 7 is
    // accepted, and it is filled up to 007.
    digitar(tela->CodLocal, QStringLiteral("1"));
    digitar(tela->CodLocal, QStringLiteral("AB"));
    digitar(tela->CodLocal, QStringLiteral("7"));
    EXPECT_EQ(tela->CodLocal->text(), QStringLiteral("007"));
    // The description is still blank, so this first confirmation is refused; the one after the
    // fields are filled saves the row.
    clicar(tela->BtOk);
    tela->Descricao->setText(QStringLiteral("INTERIOR"));
    tela->Frete->SetValue(1234.5);
    clicar(tela->BtOk);
    EXPECT_EQ(linha("007"), QStringLiteral("INTERIOR 1234.50"));
    EXPECT_EQ(tela->CodLocal->text(), QStringLiteral("008"));
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F3);
    digitar(tela->CodLocal, QStringLiteral("1"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    // Only the price changes, so finding CAPITAL afterwards shows that the stored description was
    // loaded and kept.
    tela->Frete->SetValue(12.25);
    clicar(tela->BtOk);
    EXPECT_EQ(linha("001"), QStringLiteral("CAPITAL 12.25"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("A"));
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F4);
    // The same code is entered twice because the first answer declines and the second confirms.
    // Row 001 is then the only one left.
    dialogos.responder(false).responder(true);
    digitar(tela->CodLocal, QStringLiteral("7"));
    digitar(tela->CodLocal, QStringLiteral("7"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TBFRETE"), 1);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Código já Cadastrado."), QStringLiteral("Código inválido."),
                            QStringLiteral("Descrição não pode ficar em branco."),
                            QStringLiteral("Confirma exclusão do frete?"), QStringLiteral("Confirma exclusão do frete?")));
    // The expected order is alphabetical, not that of the events: 007 was included before 001 was
    // altered. Refused and declined attempts leave no entry.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("TBFRETE 001 A"), QStringLiteral("TBFRETE 007 E"),
                                           QStringLiteral("TBFRETE 007 I")));
}

TEST_F(CadFrete, SemIntegracaoNadaVaiAoDiario)
{
    abrir();
    // The proposed code is taken as it stands, so a description is enough to save.
    tecla(Qt::Key_F2);
    tela->Descricao->setText(QStringLiteral("CAPITAL"));
    clicar(tela->BtOk);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TBFRETE"), 1);
    EXPECT_TRUE(integracoes().isEmpty());
}

TEST_F(CadFrete, TabelaVaziaAvisaPorBotao)
{
    abrir();
    // The expected notices follow the order of this list, one for each button.
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtPesquisa})
        clicar(b);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existe nenhuma classificação cadastrada."),
                                               QStringLiteral("Não existe nenhum classificação cadastrado."),
                                               QStringLiteral("Não existe nenhuma classificação cadastrado."),
                                               QStringLiteral("Não existe nenhum classificação cadastrado.")));
}

TEST_F(CadFrete, PesquisaPelaDescricaoEExcluiNaGrade)
{
    frete("001", "CAPITAL", 10);
    frete("002", "ABC PAULISTA", 20);
    frete("003", "BAIXADA", 30);
    abrir();
    tecla(Qt::Key_F5);
    digitar(tela->CodLocal, QStringLiteral("3"));
    EXPECT_TRUE(tela->Navegando());
    // Browsing follows the description: after BAIXADA (003) comes CAPITAL (001). By code, 003
    // would have no next row.
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->CodLocal->text(), QStringLiteral("001"));
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    EXPECT_EQ(tela->GridPesq->objectName(), QStringLiteral("GridTbFrete"));
    // Typing letters moves the grid to the description that starts with them, here BAIXADA, whose
    // code is in column 0.
    QTest::keyClicks(tela->GridPesq, QStringLiteral("BA"));
    EXPECT_EQ(tela->GridPesq->model()->index(tela->GridPesq->currentIndex().row(), 0).data().toString(),
              QStringLiteral("003"));
    dialogos.responder(true);
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_TRUE(tela->GridPesq->isVisible());
    EXPECT_EQ(tela->GridPesq->model()->rowCount(), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TBFRETE WHERE CODLOCAL = '003'"), 0);
}

TEST_F(CadFrete, ListaEmOrdemDeDescricao)
{
    // The rows are chosen so that order by code and order by description differ.
    frete("001", "CAPITAL", 1234.5);
    frete("002", "ABC PAULISTA", 20);
    abrir();
    EXPECT_EQ(imprimirLista(), esperado("lista_fretes.txt"));
}

TEST_F(CadFrete, ValorAceitaDigitosEODecimalDoTecladoNumerico)
{
    abrir();
    tecla(Qt::Key_F2);
    tela->Frete->setFocus();
    tela->Frete->clear();
    QTest::keyClicks(tela->Frete, QStringLiteral("1a2-"));
    QTest::keyClick(tela->Frete, Qt::Key_Comma);  // the main keyboard's comma
    QTest::keyClick(tela->Frete, Qt::Key_Space);
    EXPECT_EQ(tela->Frete->text(), QStringLiteral("12"));
    // With the keypad modifier the same comma key is accepted as the decimal sign. The text then
    // goes from "12,5" back to "12," and on to "12,7".
    QTest::keyClick(tela->Frete, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(tela->Frete, Qt::Key_5);
    QTest::keyClick(tela->Frete, Qt::Key_Backspace);
    QTest::keyClick(tela->Frete, Qt::Key_7);
    EXPECT_EQ(tela->Frete->text(), QStringLiteral("12,7"));
    EXPECT_DOUBLE_EQ(tela->Frete->Value(), 12.7);
}

}  // namespace

}  // namespace teste_model_produto_tabelas_screens_cd_tb_fret_test
