// The SKU and characteristics tables driven through their widgets: cells
// typed and accepted, refused with their warnings or rewritten, the repeat
// checks, Enter appending a row, the deletion question, Cancel putting a row
// back, and the lists read back from the tables.
#include "core/conexao/conexao.h"
#include "core/funcoes/registro.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "registers/ecommerce/caracte_grupo_ecom.h"
#include "registers/ecommerce/dados_ecom_caracte_grupo.h"
#include "registers/ecommerce/produto_ecom.h"
#include "registers/ecommerce/screens/gerenciador_grid_caracte_grupo.h"
#include "registers/ecommerce/screens/gerenciador_grid_sku.h"
#include "shell/pesquisa/screens/dlg_pesq.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace teste_registers_ecommerce_screens_gerenciadores_grid_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// A window holding one table, shown and active.
struct Janela {
    Janela()
    {
        auto* layout = new QVBoxLayout(&janela);
        grid = new QTableWidget(&janela);
        grid->setObjectName(u"Grid"_s);
        layout->addWidget(grid);
        janela.resize(1200, 400);
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    QWidget janela;
    QTableWidget* grid;
};

// Types Texto into the cell through its editor (F2, the text replacing the
// old, Enter).
void digitar(QTableWidget* Grid, int Row, int Col, const QString& Texto)
{
    Grid->setCurrentCell(Row, Col);
    Grid->setFocus();
    QTest::keyClick(Grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "no editor on " << Row << "," << Col;
    editor->selectAll();
    if (Texto.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, Texto);
    QTest::keyClick(editor, Qt::Key_Return);
}

std::unique_ptr<TInformacaoSKU> sku(const char* Cod, const char* Pai, const char* Ref, const char* Tamanho)
{
    auto s = std::make_unique<TInformacaoSKU>();
    s->CodProd = QLatin1String(Cod);
    s->CodProdPai = QLatin1String(Pai);
    s->TemPai = !s->CodProdPai.isEmpty();
    s->RefFabricante = QLatin1String(Ref);
    s->PrecoPor = 10;
    s->TamanhoSKU = QLatin1String(Tamanho);
    s->Ativo = true;
    return s;
}

// The family of 000123 (size P, reference REF1) with its child 000124
// (size M), and a blank row after them.
class GridSKU : public ::testing::Test {
protected:
    void SetUp() override
    {
        lista.Adiciona(sku("000123", "", "REF1", "P"));
        lista.Adiciona(sku("000124", "000123", "REF2", "M"));
        gerenciador = std::make_unique<TGerenciadorGridSKU>(j.grid);
        gerenciador->SetCodProd(u"000123"_s);
        gerenciador->CarregaGrid(lista);
    }
    QString celula(int Col, int Row) const { return gerenciador->Celula(Col, Row); }

    Janela j;
    DialogosRoteirizados dialogos;
    TListaInformacaoSKU lista;
    std::unique_ptr<TGerenciadorGridSKU> gerenciador;
};

}  // namespace

TEST_F(GridSKU, CarregaAFamilia)
{
    EXPECT_EQ(j.grid->rowCount(), 3);
    EXPECT_EQ(j.grid->horizontalHeaderItem(4)->text(), u"Referência E-Commerce"_s);
    EXPECT_EQ(celula(1, 0), u"Pai"_s);
    EXPECT_EQ(celula(1, 1), u"Filho"_s);
    EXPECT_EQ(celula(5, 1), u"10,00"_s);
    EXPECT_EQ(celula(16, 1), u"S"_s);
    EXPECT_EQ(gerenciador->ReferenciaProduto(), u"REF1"_s);
    gerenciador->SetPrecoProduto(12.5);
    EXPECT_DOUBLE_EQ(gerenciador->PrecoProduto(), 12.5);
    gerenciador->SetCodProd(u"999999"_s);
    EXPECT_DOUBLE_EQ(gerenciador->PrecoProduto(), 0);
    EXPECT_FALSE(gerenciador->AtivoProduto());
}

// Cells typed in the new row (row 2, below the root and its child):
// accepted as typed or rewritten, or refused with their warning and the
// cell selected.
TEST_F(GridSKU, CelulasDigitadas)
{
    struct Caso {
        int col;
        const char* digitado;
        const char* celula;    // the cell afterwards
        const char* mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {4, " ref3 ", "REF3", ""},
        {4, "ref1", "REF1", "A referência da linha 3 está igual à da linha 1."},
        {4, "", "", "Referência E-Commerce não pode ficar em branco."},
        {5, "1.234,5", "1234,50", ""},
        {5, "1234.5", "1234,50", ""},
        {5, "1.234.567", "1234,57", ""},
        {5, "12a", "12a", "\"12a\" não é um valor numérico válido."},
        {5, "-3", "-3,00", "Preço não pode ser inferior a zero."},
        {5, "", "10,00", ""},
        {6, "gg", "GG", ""},
        {6, "", "P", ""},
        {7, "azul", "azul", "O valor de Cor não está preenchido no produto pai, não podendo, portanto, ser usado nos filhos."},
        {6, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "Tamanho não pode ter mais de 50 caracteres."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        gerenciador->CarregaGrid(lista);
        dialogos.limpar();
        digitar(j.grid, 2, c.col, QString::fromUtf8(c.digitado));
        EXPECT_EQ(celula(c.col, 2), QString::fromUtf8(c.celula));
        if (*c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(j.grid->currentColumn(), c.col);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
    // An accepted reference makes the new row a child of the root.
    gerenciador->CarregaGrid(lista);
    digitar(j.grid, 2, 4, u"ref3"_s);
    EXPECT_EQ(celula(1, 2), u"Filho"_s);
    EXPECT_EQ(celula(2, 2), u"*"_s);
    EXPECT_EQ(celula(3, 2), u"000123"_s);
    EXPECT_EQ(celula(5, 2), u"10,00"_s);
    EXPECT_EQ(celula(16, 2), u"S"_s);
    // Columns the root leaves blank are passed over in a child.
    EXPECT_EQ(j.grid->currentColumn(), 5);
    QTest::keyClick(j.grid, Qt::Key_Return);
    EXPECT_EQ(j.grid->currentColumn(), 6);
    QTest::keyClick(j.grid, Qt::Key_Return);
    EXPECT_EQ(j.grid->currentColumn(), 16);
}

// The row's checks: at most five characteristics, counted in the message;
// no two rows with the same ten. Enter on the last cell of a valid last row
// appends one.
TEST_F(GridSKU, ChecagensDaLinha)
{
    for (int c = 7; c <= 11; ++c)
        gerenciador->DefineCelula(c, 0, u"X"_s);
    EXPECT_FALSE(gerenciador->ValidaLinha(0));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não é permitido preencher mais de 5 características de SKU por linha. Foram preenchidas 6."));
    EXPECT_EQ(j.grid->currentColumn(), 4);

    gerenciador->CarregaGrid(lista);
    dialogos.limpar();
    digitar(j.grid, 2, 4, u"REF3"_s);
    gerenciador->DefineCelula(6, 2, u"M"_s);
    EXPECT_FALSE(gerenciador->ValidaLinha(2));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("As características de SKU da linha 3 linha são exatamente iguais às da linha 2."));

    dialogos.limpar();
    gerenciador->DefineCelula(6, 2, u"G"_s);
    j.grid->setCurrentCell(2, 16);
    QTest::keyClick(j.grid, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(j.grid->rowCount(), 4);
    EXPECT_EQ(j.grid->currentRow(), 3);

    // The toolkit's repeat check names the column.
    gerenciador->DefineCelula(4, 3, u"REF2"_s);
    EXPECT_FALSE(gerenciador->ValidaNaoRepetido(4, 3));
    EXPECT_THAT(dialogos.textos(), ElementsAre("O valor de Referência E-Commerce está repetido."));
}

// Delete: a stored SKU is refused; a new one asks, and goes only on Yes; a
// table whose only row is blank asks nothing. Space toggles the status.
TEST_F(GridSKU, ExclusaoDeLinhas)
{
    j.grid->setCurrentCell(1, 4);
    QTest::keyClick(j.grid, Qt::Key_Delete);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não é possível excluir um SKU já gravado. Experimente desativá-lo."));
    EXPECT_EQ(j.grid->rowCount(), 3);

    digitar(j.grid, 2, 4, u"REF3"_s);
    for (bool sim : {false, true}) {
        dialogos.limpar();
        dialogos.responder(sim);
        j.grid->setCurrentCell(2, 4);
        QTest::keyClick(j.grid, Qt::Key_Delete);
        EXPECT_THAT(dialogos.textos(), ElementsAre("Confirma a exclusão desta linha?"));
        EXPECT_EQ(celula(4, 2), sim ? QString() : u"REF3"_s);
    }
    EXPECT_EQ(j.grid->rowCount(), 2);

    j.grid->setCurrentCell(1, 16);
    QTest::keyClick(j.grid, Qt::Key_Space);
    EXPECT_EQ(celula(16, 1), u"N"_s);

    TListaInformacaoSKU vazia;
    gerenciador->CarregaGrid(vazia);
    dialogos.limpar();
    QTest::keyClick(j.grid, Qt::Key_Delete);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(j.grid->rowCount(), 1);
}

// Read back after the table's check: stored rows update their entries, a
// new row is appended as "*" with what was typed.
TEST_F(GridSKU, LeGrid)
{
    digitar(j.grid, 1, 4, u"ref2b"_s);
    digitar(j.grid, 2, 4, u"ref3"_s);
    digitar(j.grid, 2, 5, u"7,5"_s);
    digitar(j.grid, 2, 6, u"g"_s);
    j.grid->setCurrentCell(0, 16);
    QTest::keyClick(j.grid, Qt::Key_Space);
    EXPECT_TRUE(gerenciador->ValidaGrid());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    gerenciador->LeGrid(lista);
    ASSERT_EQ(lista.Quantidade(), 3);
    EXPECT_EQ(lista.Item(1).RefFabricante, u"REF2B"_s);
    EXPECT_FALSE(lista.Item(0).Ativo);
    EXPECT_EQ(lista.Item(2).CodProd, u"*"_s);
    EXPECT_EQ(lista.Item(2).CodProdPai, u"000123"_s);
    EXPECT_TRUE(lista.Item(2).TemPai);
    EXPECT_DOUBLE_EQ(lista.Item(2).PrecoPor, 7.5);
    EXPECT_EQ(lista.Item(2).TamanhoSKU, u"G"_s);
}

namespace {

// Product 000001 of group 010: MATERIAL (M1, mandatory, allows ALGODAO and
// LINHO) and COR (C1, allows AZUL), with AZUL stored for COR.
class GridCaracteGrupo : public TesteComBanco {
protected:
    void SetUp() override
    {
        dm.SetConexao(TConexao::getInstancia()->GetConexao());
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, ATIVO) VALUES ('000001', 'CAMISA', '010', 'S')"_s);
        banco.executar(u"INSERT INTO ECOM_CARACTGRUPO (CODCARACTEGRUPO, CODGRUPO, NOMECARACTE, OBRIGATORIO, ATIVO) "
                       "VALUES ('M1', '010', 'MATERIAL', 'S', 'S')"_s);
        banco.executar(u"INSERT INTO ECOM_CARACTGRUPO (CODCARACTEGRUPO, CODGRUPO, NOMECARACTE, OBRIGATORIO, ATIVO) "
                       "VALUES ('C1', '010', 'COR', 'N', 'S')"_s);
        banco.executar(u"INSERT INTO ECOM_VALCARCTGRUPO (CODVALORCARCTGRUPO, CODCARACTEGRUPO, DESCRICAO) VALUES ('1', 'M1', 'LINHO')"_s);
        banco.executar(u"INSERT INTO ECOM_VALCARCTGRUPO (CODVALORCARCTGRUPO, CODCARACTEGRUPO, DESCRICAO) VALUES ('2', 'M1', 'ALGODAO')"_s);
        banco.executar(u"INSERT INTO ECOM_VALCARCTGRUPO (CODVALORCARCTGRUPO, CODCARACTEGRUPO, DESCRICAO) VALUES ('3', 'C1', 'AZUL')"_s);
        banco.executar(u"INSERT INTO ECOM_DADOSCARACTGRUPO (CODCARACTEGRUPO, CODPROD, CODDADOCARACTEGRUPO, DESCRICAO, "
                       "ATIVO) VALUES ('C1', '000001', '00000001', 'AZUL', 'S')"_s);
        // The characteristic search picks the code queued, or is cancelled.
        substituicao = std::make_unique<Registro<dialogoModal::Executor>::Substituicao>([this](QDialog& d) {
            auto* pesquisa = qobject_cast<TFDlgPesq*>(&d);
            EXPECT_NE(pesquisa, nullptr);
            titulos << d.windowTitle();
            if (!pesquisa || escolhas.isEmpty()) {
                d.reject();
                return int(QDialog::Rejected);
            }
            EXPECT_TRUE(pesquisa->Dados()->Locate(u"CODCARACTEGRUPO"_s, {escolhas.takeFirst()}));
            d.accept();
            return int(QDialog::Accepted);
        });
        gerenciador = std::make_unique<TGerenciadorGridCaracteGrupo>(j.grid, &dm);
        gerenciador->CodProd = u"000001"_s;
        gerenciador->CodGrupo = u"010"_s;
        TListaEComDadoCaracteGrupo lista;
        dm.ListaDadosDoProduto(u"000001"_s, lista, false);
        gerenciador->CarregaGrid(lista);
    }
    QString celula(int Col, int Row) const { return gerenciador->Celula(Col, Row); }
    // Picks Texto through the value column's drop-down list.
    void escolher(int Row, const QString& Texto)
    {
        j.grid->setCurrentCell(Row, 3);
        QTest::keyClick(j.grid, Qt::Key_Space);
        QComboBox* combo = gerenciador->ComboAberto();
        ASSERT_NE(combo, nullptr);
        combo->setEditText(Texto);
        QTest::keyClick(combo, Qt::Key_Return);
    }

    TDmEComCaracteGrupo dm;
    Janela j;
    DialogosRoteirizados dialogos;
    QStringList escolhas;
    QStringList titulos;
    std::unique_ptr<Registro<dialogoModal::Executor>::Substituicao> substituicao;
    std::unique_ptr<TGerenciadorGridCaracteGrupo> gerenciador;
};

}  // namespace

// Loaded: MATERIAL first, mandatory, blank and active; COR with its stored
// value; a blank row after them. The list offers the characteristic's values.
// Values picked: upper-cased and accepted when allowed, refused otherwise;
// a mandatory row refuses a blank value and its mark stays set.
TEST_F(GridCaracteGrupo, ValoresEMarcas)
{
    EXPECT_EQ(j.grid->rowCount(), 3);
    EXPECT_EQ(celula(1, 0), u"S"_s);
    EXPECT_EQ(celula(2, 0), u"MATERIAL"_s);
    EXPECT_EQ(celula(4, 0), u"S"_s);
    EXPECT_EQ(gerenciador->CelulaOculta(0, 1), u"C1"_s);
    EXPECT_EQ(gerenciador->CelulaOculta(1, 1), u"00000001"_s);

    struct Caso {
        int row;
        const char* escolhido;
        const char* celula;
        const char* mensagem;
    };
    const Caso casos[] = {
        {0, " linho ", "LINHO", ""},
        {0, "seda", "SEDA", "Valor inválido para esta característica."},
        {0, "", "", "Valor não pode ficar em branco."},
        {1, "azul", "AZUL", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolhido);
        dialogos.limpar();
        escolher(c.row, QString::fromUtf8(c.escolhido));
        EXPECT_EQ(celula(3, c.row), QString::fromUtf8(c.celula));
        if (*c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
    QStringList opcoes;
    gerenciador->CarregaOpcoesCombo(3, 0, opcoes);
    EXPECT_THAT(opcoes, ElementsAre("ALGODAO", "LINHO"));

    dialogos.limpar();
    j.grid->setCurrentCell(0, 4);
    QTest::mouseDClick(j.grid->viewport(), Qt::LeftButton, {}, j.grid->visualRect(j.grid->currentIndex()).center());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Características obrigatórias não podem ser desativadas."));
    EXPECT_EQ(celula(4, 0), u"S"_s);
}

// A row equal to an earlier one is refused naming both; Cancel puts a
// changed row back whole, hidden cells included; Enter on the blank last
// row offers the group's characteristics and writes the one chosen.
TEST_F(GridCaracteGrupo, RepeticaoCancelamentoEInclusao)
{
    escolher(1, u"azul"_s);
    gerenciador->DefineCelula(3, 2, u"AZUL"_s);
    gerenciador->SetCelulaOculta(0, 2, u"C1"_s);
    dialogos.limpar();
    EXPECT_FALSE(gerenciador->ValidaLinha(2));
    EXPECT_THAT(dialogos.textos(), ElementsAre("A característica da linha 3 é exatamente igual à da linha 2."));
    EXPECT_EQ(j.grid->currentColumn(), 3);

    gerenciador->CarregaGrid([this] {
        TListaEComDadoCaracteGrupo l;
        dm.ListaDadosDoProduto(u"000001"_s, l, false);
        return l;
    }());
    j.grid->setCurrentCell(1, 3);
    gerenciador->IniciaEdicaoLinha(1);
    gerenciador->DefineCelula(3, 1, u"ROSA"_s);
    gerenciador->SetCelulaOculta(1, 1, QString());
    EXPECT_TRUE(gerenciador->LinhaEmEdicao());
    gerenciador->AcaoCancelar();
    EXPECT_EQ(celula(3, 1), u"AZUL"_s);
    EXPECT_EQ(gerenciador->CelulaOculta(1, 1), u"00000001"_s);
    EXPECT_FALSE(gerenciador->LinhaEmEdicao());

    dialogos.limpar();
    j.grid->setCurrentCell(2, 3);
    QTest::keyClick(j.grid, Qt::Key_Return);
    EXPECT_THAT(titulos, ElementsAre("Tipo da Característica a Incluir"));
    EXPECT_EQ(celula(2, 2), QString());
    escolhas << u"C1"_s;
    QTest::keyClick(j.grid, Qt::Key_Return);
    EXPECT_EQ(celula(2, 2), u"COR"_s);
    EXPECT_EQ(celula(4, 2), u"S"_s);
    EXPECT_EQ(gerenciador->CelulaOculta(0, 2), u"C1"_s);
    EXPECT_TRUE(gerenciador->CelulaOculta(1, 2).isEmpty());
}

// What the table holds is what the save writes: the list read back and
// saved gives the stored rows.
TEST_F(GridCaracteGrupo, LeGridEGrava)
{
    escolher(0, u"algodao"_s);
    j.grid->setCurrentCell(1, 4);
    QTest::keyClick(j.grid, Qt::Key_Space);
    TListaEComDadoCaracteGrupo lista;
    gerenciador->LeGrid(lista);
    ASSERT_EQ(lista.Quantidade(), 3);
    EXPECT_TRUE(lista.Item(1).TemDados);
    EXPECT_FALSE(lista.Item(2).TemDados);
    dm.GravaDados(u"000001"_s, lista);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM ECOM_DADOSCARACTGRUPO"_s).toInt(), 2);
    EXPECT_EQ(banco.valor(u"SELECT ATIVO FROM ECOM_DADOSCARACTGRUPO WHERE CODCARACTEGRUPO = 'C1'"_s).toString(), u"N"_s);
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO || CODDADOCARACTEGRUPO FROM ECOM_DADOSCARACTGRUPO WHERE CODCARACTEGRUPO = 'M1'"_s)
                  .toString(),
              u"ALGODAO00000001"_s);
}

}  // namespace teste_registers_ecommerce_screens_gerenciadores_grid_test
