// The sale types register driven through its widgets: the code it
// proposes, the checks of the percentages, the terms tab, the deactivation
// dialog, the usage that keeps a type, browsing, the search grid, the
// levels and its opening by form name.
#include "registers/sales/screens/cad_tipo_venda.h"

#include "core/conexao/db_movanta.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/num_edit.h"
#include "model/produto/screens/cadastro_produto_teste.h"
#include "registers/sales/screens/ajuste_tipo_venda.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_screens_cad_tipo_venda_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Seeds the payment terms and an ordinary user, then leaves each test to add its own sale types
// with tipo(), open the screen and read the saved row back with coluna() or valor().
class CadTipoVenda : public TesteCadastroProduto<TFCadTipoVenda> {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the user and the terms below are laid over the state it
        // prepares and are not undone by it.
        TesteCadastroProduto::SetUp();
        // An ordinary user: the level is the one the session holds.
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('001', 'A VISTA', 'N')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('030', '30 DIAS', 'N')");
        // Term 060 is the only deactivated one; it is the reason the terms tab offers two lines
        // out of three.
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('060', '60 DIAS', 'S')");
    }
    // UsarPreco is the number stored, not the position of the radio button: 4 stands for "Nenhum",
    // and "Preço 4", at position 3, is stored as 5.
    void tipo(const char* Codigo, const char* Descricao, int UsarPreco = 4)
    {
        banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, ATIVO) VALUES ('%1', "
                                      "'%2', %3, 1)")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao))
                           .arg(UsarPreco));
    }
    // A row that does not exist and a blank column both come out as an empty string, so the tests
    // use isEmpty() to show that nothing was saved.
    QString valor(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
    // Coluna goes into the SELECT without quotes, so an expression works too: joining two columns
    // with || checks both at once. A null in one of them makes the whole result null, and so
    // empty.
    QString coluna(const char* Coluna, const char* Codigo) const
    {
        return valor(QStringLiteral("SELECT %1 FROM TIPOVENDA WHERE CODTVENDA = '%2'")
                         .arg(QLatin1String(Coluna), QLatin1String(Codigo)));
    }
    // Sends only Enter, without typing, so a value put in with SetValue is kept and the check made
    // on leaving the field runs on it.
    void enter(QWidget* Campo)
    {
        Campo->setFocus();
        QTest::keyClick(Campo, Qt::Key_Return);
    }
    // The item is looked up again on each call, as a pointer kept from before the tab's reload
    // might no longer be valid. A line out of range gives null, hence the ASSERT on the count
    // before the first use.
    QListWidgetItem* prazo(int Linha) { return tela->clbPrazos->item(Linha); }
};

}  // namespace

TEST_F(CadTipoVenda, InclusaoComPreco4PrazosEChecagensDoDesconto)
{
    ValoresSistema().UsaIntegracao = true;  // sale types write no integration row even so
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro Tipo de Venda"));
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    // With no sale type in the table the numbering starts at 1, padded with zeros to four digits.
    EXPECT_EQ(tela->codVenda->text(), QStringLiteral("0001"));
    EXPECT_FALSE(tela->codVenda->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->DescPerc);
    EXPECT_TRUE(tela->ItensPreco.at(tipoVenda::kItemNenhum)->isChecked());
    EXPECT_TRUE(tela->chkTpAtivo->isChecked());

    // A discount of 100 is refused when the field is left with Enter; 99.99 passes.
    tela->DescPerc->SetValue(100);
    enter(tela->DescPerc);
    EXPECT_EQ(tela->focusWidget(), tela->DescPerc);
    tela->DescPerc->SetValue(99.99);
    enter(tela->DescPerc);
    EXPECT_NE(tela->focusWidget(), tela->DescPerc);
    // The text goes in as key presses in lower case; the column is checked as VAREJO after the
    // save.
    QTest::keyClicks(tela->Descricao, QStringLiteral("varejo"));
    tela->ItensPreco.at(3)->click();  // "Preço 4"

    // Terms: the deactivated one is not offered; the validations follow the checks.
    tela->PageControl->setCurrentIndex(1);
    ASSERT_EQ(tela->clbPrazos->count(), 2);
    EXPECT_EQ(prazo(0)->text(), QStringLiteral("001 - A VISTA"));
    // With no term checked the validations stay checked and locked. Checking a term unlocks them,
    // and only then can one be turned off.
    EXPECT_TRUE(tela->cbValidaAdmCartao->isChecked());
    EXPECT_FALSE(tela->cbValidaAdmCartao->isEnabled());
    prazo(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(tela->cbValidaFinanceira->isEnabled());
    tela->cbValidaFinanceira->setChecked(false);
    // Leaving the tab and coming back loads the list again, which would lose the check just made
    // if the screen did not keep it.
    tela->PageControl->setCurrentIndex(0);
    tela->PageControl->setCurrentIndex(1);
    EXPECT_EQ(prazo(0)->checkState(), Qt::Checked);  // the checks survive the tab's reload
    tela->PageControl->setCurrentIndex(0);

    // Months above 9999 are kept at 9999.
    tela->chkDescontoProgressivo->click();
    EXPECT_TRUE(tela->edtMesesConsiderados->isEnabled());
    tela->edtMesesConsiderados->clear();
    // The fifth digit takes the number over the limit and the field falls back to 9999; a plain
    // limit of four characters would have left 1234.
    QTest::keyClicks(tela->edtMesesConsiderados, QStringLiteral("12345"));
    EXPECT_EQ(tela->edtMesesConsiderados->text(), QStringLiteral("9999"));

    clicar(tela->BtOk);
    EXPECT_EQ(coluna("DESCRICAO", "0001"), QStringLiteral("VAREJO"));
    EXPECT_EQ(coluna("USARPRECO", "0001"), QStringLiteral("5"));
    EXPECT_EQ(coluna("DESCPERC", "0001").toDouble(), 99.99);
    // The first letter belongs to the card validation, left on, and the second to the finance one,
    // turned off above: S and N.
    EXPECT_EQ(coluna("VALIDAPRAZOCONVENIO || VALIDAPRAZOFINANCEIRA", "0001"), QStringLiteral("SN"));
    // Reads as 9999 months, then 1 for the progressive discount and 1 for the active flag.
    EXPECT_EQ(coluna("MESESDESCONTOPROGRESSIVO || USADESCONTOPROGRESSIVO || ATIVO", "0001"),
              QStringLiteral("999911"));
    // Only the checked term gets a row; 030 was offered too but is not stored.
    EXPECT_EQ(valor("SELECT LIST(CODPRAZO) FROM PRAZOSTIPOVENDA WHERE CODTVENDA = '0001'"), QStringLiteral("001"));
    // Still in inclusion, with the next code.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->codVenda->text(), QStringLiteral("0002"));
    EXPECT_TRUE(tela->Descricao->text().isEmpty());

    // No term checked: both validations are stored "S".
    QTest::keyClicks(tela->Descricao, QStringLiteral("balcao"));
    clicar(tela->BtOk);
    // S and S for the validations, then 4: the price went back to "Nenhum" for the new type,
    // although the one saved before it used "Preço 4".
    EXPECT_EQ(coluna("VALIDAPRAZOCONVENIO || VALIDAPRAZOFINANCEIRA || USARPRECO", "0002"), QStringLiteral("SS4"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Valor do desconto não pode ser maior ou igual a 100%.")));
    // Two saves went through by now, and neither may leave its transaction open.
    EXPECT_FALSE(dbMovanta::atual()->InTransaction());
    EXPECT_THAT(integracoes(), IsEmpty());
}

TEST_F(CadTipoVenda, PrecoCalculadoEDescontoComAcrescimo)
{
    abrir();
    tecla(Qt::Key_F2);
    QTest::keyClicks(tela->Descricao, QStringLiteral("calculado"));
    tela->ItensPreco.at(tipoVenda::kItemCalculado)->click();
    EXPECT_TRUE(tela->Perc_Lucro_P1->isEnabled());
    // All four profits are still zero, so Ok is refused with the first message and the focus goes
    // to the first profit.
    clicar(tela->BtOk);
    EXPECT_EQ(tela->focusWidget(), tela->Perc_Lucro_P1);
    tela->Perc_Lucro_P2->SetValue(12.5);
    tela->Perc_Lucro_P4->SetValue(30);
    // The limit is the smallest profit that was filled in. P2 is 12.5 and P4 is 30, so 13 is
    // refused and 12.5, equal to the limit, passes below. The profits left at zero do not count,
    // or no discount could pass.
    tela->DescPerc->SetValue(13);
    clicar(tela->BtOk);
    EXPECT_EQ(tela->focusWidget(), tela->DescPerc);
    // The refused Ok must not leave a row behind, so the code is still unknown to the table.
    EXPECT_TRUE(coluna("CODTVENDA", "0001").isEmpty());
    tela->DescPerc->SetValue(12.5);
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("USARPRECO", "0001"), QStringLiteral("8"));
    EXPECT_EQ(coluna("PERC_LUCRO_P2", "0001").toDouble(), 12.5);
    EXPECT_EQ(coluna("DESCPERC", "0001").toDouble(), 12.5);

    // Both percentages on Ok: the discount is dropped.
    QTest::keyClicks(tela->Descricao, QStringLiteral("acrescimo"));
    // This is a warning and not a refusal: the save goes on with the discount of 5 stored as 0 and
    // the surcharge of 3 kept.
    tela->DescPerc->SetValue(5);
    tela->AcrescimoPerc->SetValue(3);
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("DESCPERC", "0002").toDouble(), 0);
    EXPECT_EQ(coluna("ACRESCIMOPERC", "0002").toDouble(), 3);
    EXPECT_EQ(coluna("PERC_LUCRO_P1", "0002").toDouble(), 0);
    // A "Calculado" type reached by its typed code opens with its profits editable.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    // A code typed as 1 is read as 0001, the type saved above with price 8.
    digitar(tela->codVenda, QStringLiteral("1"));
    EXPECT_TRUE(tela->ItensPreco.at(tipoVenda::kItemCalculado)->isChecked());
    EXPECT_TRUE(tela->Perc_Lucro_P2->isEnabled());
    const QStringList t = dialogos.textos();
    // An ASSERT, since the lines below index the list up to 2 and would run past the end of a
    // shorter one.
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0], QStringLiteral("Se o tipo de preço a ser utilizado é “Calculado”, então o percentual de lucro sobre o "
                                   "preço de custo dos produtos deve ser informado para pelo menos um tipo de preço (1, "
                                   "2, 3, ou 4)."));
    EXPECT_EQ(t[1], QStringLiteral("O percentual de desconto não pode ser maior do que o menor dos percentuais de lucro "
                                   "calculados."));
    // The break inside the message is a carriage return alone, and the comparison is exact, so a
    // line feed in its place would fail.
    EXPECT_EQ(t[2], QStringLiteral("Não é possível cadastrar acréscimo e desconto no mesmo tipo de venda.\rO desconto "
                                   "será desconsiderado."));
}

TEST_F(CadTipoVenda, DesativacaoPeloDialogoEODialogoFechadoNaoGravaNada)
{
    tipo("0001", "VAREJO");
    tipo("0002", "ATACADO");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODTVENDA) VALUES ('000001', 'ANA', '0001')");
    // A special price names its sale type as TVEN followed by the code. The two rows differ in
    // product and in period: one covers March 2026, the other ends on 28 February.
    banco.executar("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, PRECO) VALUES "
                   "('000010', 'TVEN0001', '2026-03-01', '2026-03-31', 9)");
    banco.executar("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, PRECO) VALUES "
                   "('000011', 'TVEN0001', '2026-01-01', '2026-02-28', 9)");
    abrir();

    // The first Ok brings the type; the second, with "Ativo" off, asks where its links go.
    tecla(Qt::Key_F3);
    tela->codVenda->setText(QStringLiteral("1"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("VAREJO"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->chkTpAtivo->setChecked(false);

    int dialogosAbertos = 0;
    // Takes the place of running the dialog: the function receives the dialog the screen built,
    // and the value it returns is what the screen gets as the dialog's result.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        ++dialogosAbertos;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ajuste de tipo de venda desativado"));
        return static_cast<int>(QDialog::Rejected);  // closed by its box
    });
    clicar(tela->BtOk);
    EXPECT_EQ(dialogosAbertos, 1);
    // A dialog closed without confirming cancels the whole save. The row stays active and the
    // screen stays in alteration with the type loaded, so the next Ok can ask again.
    EXPECT_EQ(coluna("ATIVO", "0001"), QStringLiteral("1"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("A"));

    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        // The cast is not checked, so it holds only while the Ok below opens no other dialog than
        // this one.
        auto& ajuste = static_cast<TFAjusteTipoVenda&>(d);
        // The prices' type is required; an unknown code is refused.
        ajuste.btnOkAlteracao->click();
        ajuste.edtCodTVPrecos->setText(QStringLiteral("9"));
        ajuste.edtCodTVPrecos->setFocus();
        QTest::keyClick(ajuste.edtCodTVPrecos, Qt::Key_Return);
        EXPECT_TRUE(ajuste.edtCodTVPrecos->text().isEmpty());
        // The short code is completed on Enter here too: 2 becomes 0002 and selects ATACADO.
        ajuste.edtCodTVPrecos->setText(QStringLiteral("2"));
        QTest::keyClick(ajuste.edtCodTVPrecos, Qt::Key_Return);
        EXPECT_EQ(ajuste.cmbTVPrecos->currentText(), QStringLiteral("ATACADO"));
        EXPECT_EQ(ajuste.cmbTVPrecos->count(), 1);  // the type deactivated is not offered
        ajuste.btnOkAlteracao->click();
        // The result was set by the last click on the button; handing it back lets the screen go
        // on with the deactivation.
        return d.result();
    });
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("ATIVO", "0001"), QStringLiteral("0"));
    // A null would come back as NULO, so the empty answer shows that the customer's type was left
    // blank rather than null. No new type was given for customers in the dialog.
    EXPECT_EQ(valor("SELECT COALESCE(CODTVENDA, 'NULO') FROM CLIENTE"), QString());
    // The inner ORDER BY fixes the order of the list: product 000010, with the March price, moves
    // to 0002, and 000011, whose price ended in February, keeps 0001.
    EXPECT_EQ(valor("SELECT LIST(CODCLIENTE_STATUS) FROM (SELECT CODCLIENTE_STATUS FROM PRECOSESPECIAIS ORDER BY "
                    "CODPROD)"),
              QStringLiteral("TVEN0002,TVEN0001"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Informe o tipo de venda para preços especiais."),
                                               QStringLiteral("Tipo de venda não cadastrado.")));
}

TEST_F(CadTipoVenda, VendedorDaInstalacaoESemBrinde)
{
    // The installation keeps a seller per type; its sales parameters have no future delivery control.
    TIniFile(banco.pasta().arquivo(QStringLiteral("MovantaInstalacao.ini")))
        .WriteString(QStringLiteral("Instalacao"), QStringLiteral("VendedorNoTipoVenda"), QStringLiteral("S"));
    banco.executar("ALTER TABLE TIPOVENDA ADD CODVENDEDOR VARCHAR(4)");
    banco.executar("ALTER TABLE PARATLM DROP CONTROLEENTREGAFUTURA");
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0007', 'ZECA')");
    abrir();
    // isVisibleTo asks whether the field would show inside the screen, going by the hidden flags
    // up to it, whether or not the screen itself is displayed.
    EXPECT_TRUE(tela->CodVendedor->isVisibleTo(tela));
    EXPECT_FALSE(tela->CheckBrinde->isVisibleTo(tela));
    tecla(Qt::Key_F2);
    QTest::keyClicks(tela->Descricao, QStringLiteral("com vendedor"));
    // No seller has code 9, so the field is emptied and keeps the focus. Code 7 is completed to
    // 0007 and brings the name ZECA.
    digitar(tela->CodVendedor, QStringLiteral("9"));
    EXPECT_TRUE(tela->CodVendedor->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->CodVendedor);
    digitar(tela->CodVendedor, QStringLiteral("7"));
    EXPECT_EQ(tela->CodVendedor->text(), QStringLiteral("0007"));
    EXPECT_EQ(tela->MostraVendedor->currentText(), QStringLiteral("ZECA"));
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("CODVENDEDOR", "0001"), QStringLiteral("0007"));
    // With the COALESCE a null and a blank both pass: what matters is that the hidden check box
    // stored no value.
    EXPECT_EQ(coluna("COALESCE(BRINDE, '')", "0001"), QString());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código do Vendedor não cadastrado.")));
}

TEST_F(CadTipoVenda, OpcoesDaPreVendaQuandoOBancoUsaDav)
{
    // Two settings are put in place for company 01, this one and the one in PARAMDAV. The pre-sale
    // options are looked for only after both exist.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', "
                   "'UTILIZADAV', 'I', 1)");
    // MATCHING makes this work whether or not the database already has a PARAMDAV row for the
    // company.
    banco.executar("UPDATE OR INSERT INTO PARAMDAV (CODEMPRESA, USATIPOVENDA) VALUES ('01', 1) MATCHING (CODEMPRESA)");
    abrir();
    EXPECT_TRUE(tela->rdgMostraDescAcresc->isVisibleTo(tela));
    EXPECT_TRUE(tela->chkIncidePrecoPromocional->isVisibleTo(tela));
    EXPECT_TRUE(tela->chkDesconsideraPromo->isVisibleTo(tela));
    tecla(Qt::Key_F2);
    EXPECT_TRUE(tela->rdgMostraDescAcresc->isEnabled());
    QTest::keyClicks(tela->Descricao, QStringLiteral("prevenda"));
    // Showing the discount of a type without one: saved with "Nenhum" after the message.
    tela->ItensMostra.at(1)->click();
    tela->chkIncidePrecoPromocional->click();
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("MOSTRADESCONTOACRESCIMO", "0001"), QStringLiteral("0"));
    EXPECT_EQ(coluna("INCIDEPRECOPROMOCIONAL", "0001"), QStringLiteral("1"));
    // Showing the surcharge of a type with one keeps it.
    QTest::keyClicks(tela->Descricao, QStringLiteral("acrescimo"));
    tela->AcrescimoPerc->SetValue(2);
    tela->ItensMostra.at(2)->click();
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("MOSTRADESCONTOACRESCIMO", "0002"), QStringLiteral("2"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Valor de desconto está zerado.\rO parâmetro \"Mostra valor de desconto / "
                                           "acréscimo (Pré-venda)\" será marcado como nenhum.")));
}

TEST_F(CadTipoVenda, ExclusaoRecusadaPeloClienteEConfirmada)
{
    tipo("0001", "VAREJO");
    tipo("0002", "ATACADO");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODTVENDA) VALUES ('000001', 'ANA', '0001')");
    // The row ties a term to type 0002; excluding the type has to take it along, which the count
    // of zero below proves.
    banco.executar("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('0002', '001')");
    abrir();
    tecla(Qt::Key_F4);
    // The customer ANA still uses 0001, so no question is asked. The screen leaves exclusion,
    // unlike the document types register, which stays in it, and F4 has to be pressed again.
    digitar(tela->codVenda, QStringLiteral("1"));
    EXPECT_EQ(tela->Opcao, QString());  // refused: back at idle
    tecla(Qt::Key_F4);
    // Queued only now, since the refused exclusion above asks nothing and this answer is meant for
    // type 0002.
    dialogos.responder(true);
    digitar(tela->codVenda, QStringLiteral("2"));
    EXPECT_TRUE(coluna("CODTVENDA", "0002").isEmpty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PRAZOSTIPOVENDA"), QStringLiteral("0"));
    EXPECT_EQ(coluna("CODTVENDA", "0001"), QStringLiteral("0001"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O \"Tipo de Venda\" não pode ser excluído porque está vinculado ao(s) "
                                           "cliente(s) abaixo:\n\n000001-ANA\nOBS: Listagem limitada a 10 registros "
                                           "por vez."),
                            QStringLiteral("Confirma exclusão?")));
}

TEST_F(CadTipoVenda, ConsultaPesquisaEListaDosTipos)
{
    tipo("0001", "VAREJO", 5);
    tipo("0002", "ATACADO", 4);
    abrir();
    tecla(Qt::Key_F5);
    // 0002 is the last of the two types, so the next step forward has to wrap around.
    digitar(tela->codVenda, QStringLiteral("2"));
    EXPECT_TRUE(tela->Navegando());
    EXPECT_EQ(tela->focusWidget(), tela->BtProximo);
    EXPECT_TRUE(tela->ItensPreco.at(tipoVenda::kItemNenhum)->isChecked());  // a stored 4 is "Nenhum"
    clicar(tela->BtProximo);  // past the last: the first
    EXPECT_EQ(tela->codVenda->text(), QStringLiteral("0001"));
    EXPECT_TRUE(tela->ItensPreco.at(3)->isChecked());  // 5 is "Preço 4"
    EXPECT_FALSE(tela->Descricao->isEnabled());
    // Altering the type shown goes back to showing it.
    tecla(Qt::Key_F3);
    // The code is already known when alteration starts from the type shown, so it is locked and
    // the focus goes straight to the description. Browsing is off until Ok, so the type being
    // edited cannot change underneath.
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    EXPECT_FALSE(tela->codVenda->isEnabled());
    EXPECT_FALSE(tela->BtProximo->isEnabled());
    tela->Descricao->setText(QStringLiteral("VAREJO SUL"));
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("DESCRICAO", "0001"), QStringLiteral("VAREJO SUL"));
    EXPECT_TRUE(tela->Navegando());
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_FALSE(tela->Descricao->isEnabled());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(tela->Navegando());
    EXPECT_TRUE(tela->BtIncluir->isEnabled());

    tecla(Qt::Key_F8);
    auto* grade = tela->findChild<QTableView*>(QStringLiteral("GridTVenda"));
    // findChild gives null when no child has that name, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(grade && grade->isVisible());
    EXPECT_FALSE(tela->BtOk->isVisible());
    EXPECT_FALSE(tela->BtSair->isVisible());
    auto* modelo = static_cast<QStandardItemModel*>(grade->model());
    ASSERT_EQ(modelo->columnCount(), 8);
    EXPECT_EQ(modelo->horizontalHeaderItem(2)->text(), QStringLiteral("Preço Usado"));
    // The grid shows the name of the price and not the number stored: 5 on the first row, 4 on the
    // second.
    EXPECT_EQ(modelo->item(0, 2)->text(), QStringLiteral("Preço 4"));
    EXPECT_EQ(modelo->item(1, 2)->text(), QStringLiteral("Nenhum"));
    EXPECT_EQ(modelo->item(0, 4)->text(), QStringLiteral("0,00"));
    grade->setCurrentIndex(modelo->index(1, 0));
    // Enter in the grid brings the selected type into the fields and starts browsing from it, so
    // one Esc is needed to get back to idle before listing.
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(tela->codVenda->text(), QStringLiteral("0002"));
    EXPECT_TRUE(tela->Navegando());
    tecla(Qt::Key_Escape);

    const QByteArray lista = imprimirLista();
    EXPECT_TRUE(lista.contains("0001                          VAREJO")) << lista.toStdString();
    EXPECT_TRUE(lista.contains("0002                          ATACADO"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Esc at idle closes the screen while Consulta is enabled.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
}

TEST_F(CadTipoVenda, NiveisDeAcesso)
{
    tipo("0001", "VAREJO");
    // What each level should enable at idle. A higher level keeps what the one below it has: 1
    // adds query and search to nothing, 2 adds inclusion, alteration and listing, and 3 adds
    // exclusion.
    struct Caso {
        const char* nivel;
        bool inclui, altera, exclui, consulta, pesquisa, lista;
    };
    for (const Caso& c : {Caso{"3", true, true, true, true, true, true}, Caso{"2", true, true, false, true, true, true},
                          Caso{"1", false, false, false, true, true, false},
                          Caso{"0", false, false, false, false, false, false}}) {
        abrir(QLatin1String(c.nivel));
        EXPECT_EQ(tela->BtIncluir->isEnabled(), c.inclui) << c.nivel;
        EXPECT_EQ(tela->BtAlterar->isEnabled(), c.altera) << c.nivel;
        EXPECT_EQ(tela->BtExcluir->isEnabled(), c.exclui) << c.nivel;
        EXPECT_EQ(tela->BtConsulta->isEnabled(), c.consulta) << c.nivel;
        EXPECT_EQ(tela->BtPesquisa->isEnabled(), c.pesquisa) << c.nivel;
        EXPECT_EQ(tela->BtLista->isEnabled(), c.lista) << c.nivel;
        // Browsing a type would normally offer to alter or exclude it, so level 1 is also checked
        // with a type on screen.
        if (QLatin1String(c.nivel) == QLatin1String("1")) {
            tecla(Qt::Key_F2);  // nothing
            EXPECT_EQ(tela->Opcao, QString());
            tecla(Qt::Key_F5);
            digitar(tela->codVenda, QStringLiteral("1"));
            EXPECT_FALSE(tela->BtAlterar->isEnabled());
            EXPECT_FALSE(tela->BtExcluir->isEnabled());
        }
        // Each level needs a screen of its own. The tracked pointer turns null when the screen is
        // destroyed, and the next abrir() sets it again.
        delete tela.data();
    }
    // No level for an ordinary user: the form name is in no menu hint.
    TabelaAcessos().Limpar();
    tela = new TFCadTipoVenda;
    mostrarAtiva(*tela);
    EXPECT_FALSE(tela->BtIncluir->isEnabled());
    EXPECT_FALSE(tela->BtConsulta->isEnabled());
    // Without Consulta, Esc at idle leaves the screen open.
    tela->setFocus();
    QTest::keyClick(tela.data(), Qt::Key_Escape);
    EXPECT_TRUE(tela->isVisible());
}

TEST_F(CadTipoVenda, AjudaDoDescontoProgressivo)
{
    // Declared before the substitution that writes to it, so it is destroyed after it and the
    // reference stays valid throughout.
    QStringList visto;
    const Registro<TFCadTipoVenda::InformativoAjuda>::Substituicao informativo{
        [&](QWidget*, const QString& Titulo, int Altura, int Largura, const QStringList& Linhas) {
            // Everything goes into one flat list, so a single comparison covers the title, the
            // height, the width and the lines, down to the blank line at the end.
            visto << Titulo << QString::number(Altura) << QString::number(Largura) << Linhas;
        }};
    abrir();
    tecla(Qt::Key_F2);
    tela->chkDescontoProgressivo->click();
    clicar(tela->btnAjuda);
    EXPECT_THAT(visto, ElementsAre(QStringLiteral("Informativo do Desconto Progressivo"), QStringLiteral("100"),
                                   QStringLiteral("550"),
                                   QStringLiteral("O menu de Cadastro de Desconto Progressivo está disponível em:"),
                                   QStringLiteral(" \"Cadastros > Tipo de Venda > Desconto Progressivo\"."), QString()));
    // Opening the help gives the focus back to the months field, so typing can go on there.
    EXPECT_EQ(tela->focusWidget(), tela->edtMesesConsiderados);

    // The training video of the screen's key.
    banco.executar("INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES ('CADVENDA', 'https://videos/venda')");
    QStringList enderecos;
    servicosDesktop::definirAbridorUrl([&](const QString& Url) {
        enderecos << Url;
        return true;
    });
    // Leaves the inclusion started for the help, so that the video button is tried with the screen
    // at idle.
    tecla(Qt::Key_Escape);
    clicar(tela->btnVideoTrei);
    // The function registered above refers to the local list, so it is taken out before that list
    // goes out of scope.
    servicosDesktop::definirAbridorUrl({});
    EXPECT_THAT(enderecos, ElementsAre("https://videos/venda"));
}

TEST_F(CadTipoVenda, AbertaPeloNomeDoFormECabeEm1366)
{
    registrarTelasRegisters();
    const FabricaTelaMenu fabrica = TelaForm(QStringLiteral("FCadTipoVenda"));
    ASSERT_TRUE(fabrica);
    // The screen made by the factory goes into the fixture's own pointer, which lets the helpers
    // and the checks below work on it as after abrir().
    tela = static_cast<TFCadTipoVenda*>(fabrica());
    EXPECT_EQ(tela->objectName(), QStringLiteral("FCadTipoVenda"));
    // Takes this form's entry out again, so the name does not stay registered after this test.
    RemoverTelaForm(QStringLiteral("FCadTipoVenda"));
    mostrarAtiva(*tela);
    // The minimum hint is the smallest size the layout accepts. It has to fit in 1366 by 618,
    // which is 738 less the 120 taken by the main window's own parts.
    const QSize minimo = tela->minimumSizeHint();
    EXPECT_LE(minimo.width(), 1366);
    EXPECT_LE(minimo.height(), 738 - 120);  // below the main window's menu, tool bar and bottom panel
}

}  // namespace teste_registers_sales_screens_cad_tipo_venda_test
