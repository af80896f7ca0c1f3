// The list of accounts per branch of the supplier register driven through
// its real widgets on a real database: its captions and grid, the account
// typed in a cell (digits only, seven at most) and confirmed with Enter,
// the accounts' list box, the description column that takes no edit, and
// Esc closing the list into ContaRedu.
#include "core/sessao/valores_login.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/screens/lista_contas_filiais_fornecedor.h"
#include "registers/partners/visao_cad_forne_topicos_falsa.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_lista_contas_filiais_fornecedor_test {

using ::testing::ElementsAre;

namespace {

class ListaContasFiliaisFornecedorTela : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        parametros = std::make_unique<ConexaoDosParametros>();
        ValoresLogin().FilialLogada = "01";
        banco.executar("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL NORTE')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                       "VALUES (210, '2.1.0', 'FORNECEDORES', 'A')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                       "VALUES (310, '3.1.0', 'CUSTOS', 'A')");
        banco.executar("DELETE FROM PARACTB");
        banco.executar("INSERT INTO PARACTB (CONTASPORFILIAL) VALUES ('S')");
        TParametrosBO::destruirInstancia();
        lista = std::make_unique<TListaContasFiliaisFornecedor>();
        lista->resize(700, 148);
        contas = std::make_unique<TContasFiliaisFornecedor>(cn.get(), visao, estado, *lista);
        lista->Ligar(contas.get());
    }
    void TearDown() override
    {
        lista.reset();
        contas.reset();
        parametros.reset();
    }
    QString celula(int Linha, int Coluna) const
    {
        const QTableWidgetItem* item = lista->GridContas->item(Linha, Coluna);
        return item ? item->text() : QString();
    }
    // Keys typed as the user types them: to the focused widget (the grid,
    // then the cell's editor once a key has opened it).
    void digitar(const QString& Texto)
    {
        for (const QChar c : Texto) {
            QWidget* alvo = QApplication::focusWidget();
            QTest::keyClick(alvo && lista->isAncestorOf(alvo) ? alvo : lista->GridContas, c.toLatin1());
        }
    }
    void abrir(const char* Opcao)
    {
        estado.Opcao = QString::fromLatin1(Opcao);
        contas->Mostrar("000005");
        contas->AbrirLista();
        lista->show();
        QApplication::setActiveWindow(lista.get());
        lista->GridContas->setFocus();
    }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    VisaoCadForneTopicosFalsa visao;
    TEstadoCadForne estado;
    std::unique_ptr<TListaContasFiliaisFornecedor> lista;
    std::unique_ptr<TContasFiliaisFornecedor> contas;
};

TEST_F(ListaContasFiliaisFornecedorTela, DigitarEscolherEFecharAListaComEsc)
{
    abrir("A");
    EXPECT_EQ(lista->title(), "Lista de Contas p/ Filiais");
    EXPECT_EQ(lista->height(), 148);
    EXPECT_EQ(lista->btLimparContas->text(), "Limpar Lista");
    EXPECT_EQ(lista->btFecharContas->text(), "Fechar Lista de Contas");
    EXPECT_TRUE(lista->btLimparContas->isEnabled());
    auto* grade = lista->GridContas;
    EXPECT_EQ(grade->horizontalHeaderItem(0)->text(), "Filial");
    EXPECT_EQ(grade->horizontalHeaderItem(1)->text(), "Conta");
    EXPECT_EQ(grade->horizontalHeaderItem(2)->text(), "Descrição");
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(celula(0, 0), "01 - MATRIZ");
    EXPECT_EQ(celula(1, 0), "02 - FILIAL NOR");
    EXPECT_EQ(grade->verticalHeader()->defaultSectionSize(), 18);
    EXPECT_EQ(grade->currentRow(), 0);
    EXPECT_EQ(grade->currentColumn(), 1);

    // Letters are refused, the eighth digit too; Enter looks the account up.
    digitar("x2a1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Conta não cadastrada."));
    EXPECT_EQ(celula(0, 1), "");
    grade->setFocus();
    digitar("12345678");
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), "1234567");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    grade->setFocus();
    digitar("210");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(celula(0, 1), "210");
    EXPECT_EQ(celula(0, 2), "FORNECEDORES");
    EXPECT_EQ(grade->currentRow(), 1);

    // The description takes no editor and sends the cursor to the account.
    grade->setFocus();
    grade->setCurrentCell(1, 2);
    QTest::keyClick(grade, Qt::Key_F2);
    EXPECT_EQ(grade->currentColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grade);

    // Enter on an empty account: the list box; Enter there chooses.
    QTest::keyClick(grade, Qt::Key_Return);
    ASSERT_TRUE(lista->ListaContas->isVisible());
    EXPECT_EQ(lista->ListaContas->count(), 2);
    EXPECT_TRUE(lista->ListaContas->item(0)->text().endsWith("CUSTOS"));
    QTest::keyClick(lista->ListaContas, Qt::Key_Return);
    EXPECT_FALSE(lista->ListaContas->isVisible());
    EXPECT_EQ(celula(1, 1), "310");
    EXPECT_EQ(celula(1, 2), "CUSTOS");

    // Esc closes the list: the logged branch's account goes to ContaRedu.
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(visao.Texto("ContaRedu"), "210");
    EXPECT_TRUE(visao.Visivel("btListarContas"));
}

TEST_F(ListaContasFiliaisFornecedorTela, NaConsultaNadaSeEdita)
{
    banco.executar("INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('02', '000005', 310)");
    abrir("C");
    EXPECT_FALSE(lista->btLimparContas->isEnabled());
    EXPECT_EQ(celula(1, 1), "310");
    auto* grade = lista->GridContas;
    grade->setCurrentCell(1, 1);
    digitar("9");
    EXPECT_EQ(QApplication::focusWidget(), grade);
    EXPECT_EQ(celula(1, 1), "310");
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, grade->visualItemRect(grade->item(1, 1)).center());
    EXPECT_FALSE(lista->ListaContas->isVisible());
}

}  // namespace

}  // namespace teste_registers_partners_screens_lista_contas_filiais_fornecedor_test
