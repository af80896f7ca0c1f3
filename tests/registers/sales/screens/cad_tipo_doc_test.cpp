/*
 * Drives the document types register through its real widgets and reads the outcome back from the
 * database with SQL. The fixture seeds TIPODOC before the screen opens; the tests then send keys
 * and clicks and check rows, focus and messages. Messages gather in dialogos over a whole test, so
 * a list expected at the end follows the order of the steps above it, and adding or moving a step
 * changes that list.
 */
#include "registers/sales/screens/cad_tipo_doc.h"

#include "registers/sales/screens/cadastro_registro_teste.h"

#include <QHeaderView>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_screens_cad_tipo_doc_test {

using ::testing::ElementsAre;

namespace {

class CadTipoDoc : public TesteCadastroRegistro<TCadTipoDoc> {
protected:
    void tipo(const char* Tipo, const char* Descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('%1', '%2')")
                           .arg(QLatin1String(Tipo), QLatin1String(Descricao)));
    }
    QString descricao(const char* Tipo) const
    {
        return banco.valor(QStringLiteral("SELECT TRIM(DESCTIPO) FROM TIPODOC WHERE TIPODOCTO = '%1'")
                               .arg(QLatin1String(Tipo)))
            .toString();
    }
    // Column 1 is the model's own index, not the place on screen: the description sits there
    // although the grid shows it as its first column.
    QString linhaDaGrade() const
    {
        return tela->GridPesq->model()->index(tela->GridPesq->currentIndex().row(), 1).data().toString();
    }
};

}  // namespace

TEST_F(CadTipoDoc, IncluiAlteraEExcluiComIntegracao)
{
    ValoresSistema().UsaIntegracao = true;
    tipo("DP", "DUPLICATA");
    abrir();
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->focusWidget(), tela->TipoDocto);
    // DP is already in the table, so this is refused with the first message of the list below; BL
    // is free and moves the focus on.
    digitar(tela->TipoDocto, QStringLiteral("dp"));
    digitar(tela->TipoDocto, QStringLiteral("bl"));
    EXPECT_EQ(tela->focusWidget(), tela->DescTipo);
    // The description is still empty here, so this Ok only raises the second message and saves
    // nothing.
    clicar(tela->BtOk);
    QTest::keyClicks(tela->DescTipo, QStringLiteral("boleto"));
    EXPECT_EQ(tela->DescTipo->text(), QStringLiteral("BOLETO"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("BL"), QStringLiteral("BOLETO"));
    // A saved inclusion leaves the screen ready for another one, which is why Esc is needed before
    // F3.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    tecla(Qt::Key_Escape);

    // The first Ok brings the row typed, the second saves it.
    tecla(Qt::Key_F3);
    tela->TipoDocto->setText(QStringLiteral("DP"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->focusWidget(), tela->DescTipo);
    // The code is locked once its row is loaded, so the second Ok can only write to DP.
    EXPECT_FALSE(tela->TipoDocto->isEnabled());
    tela->DescTipo->setText(QStringLiteral("DUPLIC. MERC."));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("DP"), QStringLiteral("DUPLIC. MERC."));
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F4);
    // The answer is queued before the code is typed, because the question comes up while digitar
    // is still running.
    dialogos.responder(true);
    digitar(tela->TipoDocto, QStringLiteral("BL"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TIPODOC"), 1);
    EXPECT_EQ(tela->Opcao, QStringLiteral("E"));
    // BL is gone by now, so typing it again gives "Tipo inválido." and no second question.
    digitar(tela->TipoDocto, QStringLiteral("BL"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Código já cadastrado."),
                            QStringLiteral("Descrição não pode ficar em branco."),
                            QStringLiteral("Confirma exclusão deste tipo de documento?"),
                            QStringLiteral("Tipo inválido.")));
    // The expected rows stand in alphabetical order, not in the order of the steps: the exclusion
    // of BL came last but is listed first.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("TIPODOC BL E"), QStringLiteral("TIPODOC BL I"),
                                           QStringLiteral("TIPODOC DP A")));
}

TEST_F(CadTipoDoc, TipoUsadoNaoEExcluidoEFicaNaExclusao)
{
    tipo("DP", "DUPLICATA");
    tipo("NF", "NOTA FISCAL");
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', '1', 'DP', '1')");
    // The UPDATE needs a row already present in PARANF; without one nothing would refer to NF and
    // its exclusion would not be refused.
    banco.executar("UPDATE PARANF SET TIPODOCTONFS = 'NF'");
    abrir();
    tecla(Qt::Key_F4);
    tela->TipoDocto->setText(QStringLiteral("DP"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->Opcao, QStringLiteral("E"));
    EXPECT_EQ(tela->focusWidget(), tela->TipoDocto);
    // DP was tried through Ok and NF goes through the field itself, so both ways into the
    // exclusion meet the usage check.
    digitar(tela->TipoDocto, QStringLiteral("NF"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TIPODOC"), 2);
    EXPECT_EQ(dialogos.textos(),
              QStringList(2, QStringLiteral("Não é possível excluir pois este registro está sendo utilizado por outras "
                                            "tabelas.")));
}

TEST_F(CadTipoDoc, PesquisaPelaDescricaoAoDigitar)
{
    tipo("DP", "DUPLICATA");
    tipo("BL", "BOLETO");
    tipo("BA", "BANCO");
    tipo("CH", "CHEQUE");
    abrir();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    EXPECT_EQ(tela->GridPesq->objectName(), QStringLiteral("DBGrid1"));
    EXPECT_FALSE(tela->TipoDocto->isVisible());
    EXPECT_FALSE(tela->BtSair->isVisible());
    EXPECT_FALSE(tela->BtCancelar->isVisible());
    // The description is the grid's first column.
    const QHeaderView* cabecalho = tela->GridPesq->horizontalHeader();
    EXPECT_EQ(tela->GridPesq->model()->headerData(cabecalho->logicalIndex(0), Qt::Horizontal).toString(),
              QStringLiteral("Descrição"));
    EXPECT_EQ(tela->GridPesq->model()->headerData(cabecalho->logicalIndex(1), Qt::Horizontal).toString(),
              QStringLiteral("Tipo de Docto"));
    // B stops at BANCO, the first of BANCO and BOLETO. The O that follows is added to it, and BO
    // fits only BOLETO; taken alone, O would fit none of the four descriptions.
    QTest::keyClick(tela->GridPesq, Qt::Key_B);
    EXPECT_EQ(linhaDaGrade(), QStringLiteral("BANCO"));
    QTest::keyClick(tela->GridPesq, Qt::Key_O);
    EXPECT_EQ(linhaDaGrade(), QStringLiteral("BOLETO"));
    // Delete does nothing here.
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TIPODOC"), 4);
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->TipoDocto->text(), QStringLiteral("BL"));
    EXPECT_TRUE(tela->Navegando());
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->TipoDocto->text(), QStringLiteral("CH"));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    // Esc at idle closes the screen.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(CadTipoDoc, TabelaVaziaAvisaPorBotao)
{
    abrir();
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtPesquisa})
        clicar(b);
    EXPECT_EQ(dialogos.textos(), QStringList(4, QStringLiteral("Nenhum tipo de documento cadastrado.")));
}

TEST_F(CadTipoDoc, ListaNoPreview)
{
    tipo("DP", "DUPLICATA");
    tipo("BL", "BOLETO");
    abrir();
    const QStringList linhas = listarNoPreview();
    const QString texto = linhas.join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QStringLiteral("Relatorio Tipos de Documentos"))) << texto.toStdString();
    // The whole line has to match: 5 blanks, the code of 2 letters and 43 blanks put the
    // description after 50 characters.
    const qsizetype bl =
        linhas.indexOf(QStringLiteral("     BL") + QString(43, QLatin1Char(' ')) + QStringLiteral("BOLETO"));
    const qsizetype dp =
        linhas.indexOf(QStringLiteral("     DP") + QString(43, QLatin1Char(' ')) + QStringLiteral("DUPLICATA"));
    // indexOf answers -1 for a missing line. With bl at 0 or more, dp > bl proves both that DP was
    // found and that it comes after BL, though it was inserted first.
    EXPECT_GE(bl, 0) << texto.toStdString();
    EXPECT_GT(dp, bl);
}

}  // namespace teste_registers_sales_screens_cad_tipo_doc_test
