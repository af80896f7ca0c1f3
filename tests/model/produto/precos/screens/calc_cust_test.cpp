// The product register's cost calculator and markup price dialog, driven
// through their widgets over a real database, with a fake register.
#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/precos/screens/calc_cust.h"
#include "model/produto/precos/screens/calcula_preco_markup.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_precos_screens_calc_cust_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the product register. It feeds the dialog its code, mode and profits and records
// what the dialog sends back, with -1 meaning that a value was never sent.
struct CadastroFalso : ICadastroProdutoCusto {
    QString codigo = QStringLiteral("000001");
    bool editando = true;
    double custo = -1;
    // Profits by level, level 1 first. The 0 at level 2 is the case where no sale price is
    // calculated.
    double lucros[4] = {10, 0, 20, 30};
    double precos[4] = {-1, -1, -1, -1};
    TCompprod pendente;
    QString CodigoProduto() const override { return codigo; }
    QString DescricaoProduto() const override { return QStringLiteral("CAFÉ"); }
    bool Editando() const override { return editando; }
    void DefinePrecoCusto(double Valor) override { custo = Valor; }
    // Levels count from 1 and the array from 0, so Nivel must be 1 to 4.
    double Lucro(int Nivel) const override { return lucros[Nivel - 1]; }
    void DefinePreco(int Nivel, double Valor) override { precos[Nivel - 1] = Valor; }
    // Gives a reference, so figures the dialog writes for a product without a code stay visible to
    // the test afterwards.
    TCompprod& CustoPendente() override { return pendente; }
};

// Product 000001 with a cost row in branches 01 (figures: price 50,
// discount 2 %, calculated on 01/02/2026) and 02; user MARIA logged in
// branch 01 on 10/03/2026.
class CalculoCusto : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CAFÉ')");
        // The figures agree with the cost: 50 less 2 % is 49. Tests that change the price alone
        // still get this stored discount.
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO, PRECONF, DESCONTOPERC, "
                       "DATACUSTOCALC, ESTOQUE) VALUES ('000001', '01', '0000', 49, 50, 2, '2026-02-01', 7)");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO) VALUES ('000001', '02', '0000', 30)");
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, PRECOSAALTERAR) VALUES ('MARIA', 'MARIA', '')");
        // Branch and user are set both in these global login values and in the session object; the
        // movement date is set here alone and becomes the calculation date of a saved cost.
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().UsuarioLogado = QStringLiteral("MARIA");
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("MARIA"));
        // Both cost settings start as N; tests that need the cascade or the integrated cost switch
        // them on themselves.
        parametros("UPDATE PARAFAT SET CUSTOACUMULATIVO = 'N', PRECOCUSTOINT = 'N'");
    }
    // The dialog executor, the login and system values and the session are global, so they are put
    // back here or the next test would start with this one's state.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        ValoresLogin() = TValoresLogin();
        ValoresSistema().UsaIntegracao = false;
        TSessao::destruirInstancia();
    }
    // Dropping the parameters singleton after the update makes the next reader build it again with
    // the new setting.
    void parametros(const QString& Sql)
    {
        banco.executar(Sql);
        TParametrosBO::destruirInstancia();
    }
    // Opens the calculator as the program would, but with an executor that runs the script on the
    // dialog instead of waiting for a person. The executor keeps a reference to Roteiro, so it
    // must not be called after this method returns. It reports Accepted whatever the script
    // clicks.
    void executar(const std::function<void(TFCalcCust&)>& Roteiro)
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            Roteiro(static_cast<TFCalcCust&>(d));
            return int(QDialog::Accepted);
        });
        TFCalcCust::Executar(&cadastro);
    }
    // The column name is placed in the statement as text, so it can be chosen per call; branch 01
    // is the default because the user is logged in there.
    QVariant compprod(const char* Coluna, const char* Empresa = "01") const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM COMPPROD WHERE CODPROD = '000001' AND CODEMPRESA = '%2'")
                               .arg(QLatin1String(Coluna), QLatin1String(Empresa)));
    }
    int contar(const char* Tabela) const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tabela))).toInt();
    }

    ConexaoDosParametros conexaoParametros;
    DialogosRoteirizados dialogos;
    CadastroFalso cadastro;
};

}  // namespace

TEST_F(CalculoCusto, NovoCustoSomadoOuEmCascata)
{
    struct Caso {
        const char* acumulativo;
        double preco, desconto, ipi, frete, freteVlr, icmsFrete, esperado;
    };
    // With N the percentages all apply to the discounted price: 90 + 9 + 4.5 = 103.5. With S each
    // one applies to the result so far: 90 * 1.1 * 1.05 = 103.95. A freight of 10 with 12 % adds
    // 10 + 1.2 in both modes, giving 111.2.
    const Caso casos[] = {
        {"N", 100, 10, 10, 5, 0, 0, 103.5},
        {"S", 100, 10, 10, 5, 0, 0, 103.95},
        {"N", 100, 0, 0, 0, 10, 12, 111.2},
        {"S", 100, 0, 0, 0, 10, 12, 111.2},
    };
    TFCalcCust tela(&cadastro);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acumulativo);
        // The setting changes while the dialog is already built, so the mode has to be read when
        // the cost is calculated, not once at the start.
        parametros(QStringLiteral("UPDATE PARAFAT SET CUSTOACUMULATIVO = '%1'").arg(QLatin1String(c.acumulativo)));
        // Clears the figures of the previous case, which would otherwise enter the sum while the
        // new ones are being set.
        tela.BtLimparClick();
        tela.PrecoNf->SetValue(c.preco);
        tela.DescontoPerc->SetValue(c.desconto);
        tela.AliqIPI->SetValue(c.ipi);
        tela.FretePerc->SetValue(c.frete);
        tela.FreteVlr->SetValue(c.freteVlr);
        tela.IcmsFretePerc->SetValue(c.icmsFrete);
        // No button is pressed: setting the figures is enough to bring the new cost up to date.
        EXPECT_NEAR(tela.NovoCusto->Value(), c.esperado, 1e-9);
    }
}

TEST_F(CalculoCusto, OkGravaCustoEFigurasDaFilialComRastroEIntegracao)
{
    parametros("UPDATE PARACAD SET USARLOG = 'S'");
    // With integration on, the save also leaves a row in MVINTEG; the next test checks that none
    // appears when it is off.
    ValoresSistema().UsaIntegracao = true;
    executar([&](TFCalcCust& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Calculo Preço de Custo"));
        EXPECT_EQ(t.NomeProduto->text(), QStringLiteral("CAFÉ"));
        EXPECT_EQ(t.DataCustoCalc->text(), QStringLiteral("01/02/2026"));
        EXPECT_DOUBLE_EQ(t.PrecoNf->Value(), 50);
        EXPECT_DOUBLE_EQ(t.DescontoPerc->Value(), 2);
        EXPECT_TRUE(t.BtOk->isEnabled());
        // The discount of 2 % loaded from the row stays: 100 less 2 is 98, and 5 % freight on 98
        // is 4.9, so the cost is 102.9.
        t.PrecoNf->SetValue(100);
        t.FretePerc->SetValue(5);
        t.Condicoes->setText(QStringLiteral("30 DIAS"));
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    // The register receives the same cost as the table, so its screen does not keep the old one.
    EXPECT_DOUBLE_EQ(cadastro.custo, 98 + 4.9);
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO").toDouble(), 102.9);
    EXPECT_DOUBLE_EQ(compprod("PRECONF").toDouble(), 100);
    EXPECT_DOUBLE_EQ(compprod("FRETEPERC").toDouble(), 5);
    EXPECT_EQ(compprod("CONDICOES").toString(), QStringLiteral("30 DIAS"));
    // The calculation date is the login's movement date at midnight, not the clock's.
    EXPECT_EQ(compprod("DATACUSTOCALC").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(compprod("ESTOQUE").toDouble(), 7);  // the stock is not the calculator's
    // With PRECOCUSTOINT at N the save stops at the logged branch.
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO", "02").toDouble(), 30);
    EXPECT_EQ(banco.valor("SELECT NOMETAB || '|' || CHAVE || '|' || OBSERVACAO FROM MOVLOG").toString(),
              QStringLiteral("PRODUTO|01000001|Gravando preço de custo: 102.9"));
    // This key is product, branch and grade, each closed by a semicolon, unlike the audit key,
    // which is branch and product run together.
    EXPECT_EQ(banco.valor("SELECT TABELA || '|' || CHAVE || '|' || ACAO FROM MVINTEG").toString(),
              QStringLiteral("COMPPROD|000001;01;0000;|A"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(CalculoCusto, MesmasFigurasNaoMudamADataDoCalculo)
{
    executar([&](TFCalcCust& t) {
        // The cost is typed over directly and the figures behind it stay as loaded, so the cost is
        // saved but the calculation date is not renewed.
        t.NovoCusto->SetValue(60);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO").toDouble(), 60);
    EXPECT_EQ(compprod("DATACUSTOCALC").toDateTime(), QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    EXPECT_EQ(contar("MVINTEG"), 0);  // integration off
}

TEST_F(CalculoCusto, CustoIntegradoEmTodasAsFiliais)
{
    parametros("UPDATE PARACAD SET USARLOG = 'S'");
    parametros("UPDATE PARAFAT SET PRECOCUSTOINT = 'S'");
    executar([&](TFCalcCust& t) {
        t.PrecoNf->SetValue(80);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    // 80 less the loaded 2 % is 78.4, and both branches receive it.
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO").toDouble(), 78.4);
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO", "02").toDouble(), 78.4);
    // Branch 02 takes the figures too, not just the resulting cost.
    EXPECT_DOUBLE_EQ(compprod("PRECONF", "02").toDouble(), 80);
    // One audit row for each branch written.
    EXPECT_EQ(contar("MOVLOG"), 2);
    EXPECT_EQ(banco.valor("SELECT FIRST 1 OBSERVACAO FROM MOVLOG").toString(),
              QStringLiteral("Gravando preco de custo Integrado: 78.4"));
}

TEST_F(CalculoCusto, ProdutoSemCodigoGuardaAsFigurasNoCadastro)
{
    parametros("UPDATE PARACAD SET USARLOG = 'S'");
    // An empty code stands for a product not yet stored, which has no cost row to load or update.
    cadastro.codigo.clear();
    cadastro.pendente.SetPreconf(40);
    executar([&](TFCalcCust& t) {
        // The figures come from the register's pending object, not from the table, where the price
        // is 50.
        EXPECT_DOUBLE_EQ(t.PrecoNf->Value(), 40);
        t.DescontoVlr->SetValue(4);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    // The discount is an amount this time: 40 - 4 = 36.
    EXPECT_DOUBLE_EQ(cadastro.custo, 36);
    EXPECT_DOUBLE_EQ(cadastro.pendente.GetDescontovlr(), 4);
    EXPECT_EQ(cadastro.pendente.GetDatacustocalc(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    // Nothing goes to the database: the stored cost stays, and although USARLOG is S there is no
    // audit row.
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO").toDouble(), 49);
    EXPECT_EQ(contar("MOVLOG"), 0);
}

TEST_F(CalculoCusto, PrecosDeVendaPelosLucrosQueOUsuarioPodeAlterar)
{
    // This list lets the user change level 1 and not level 3, as the prices below show.
    banco.executar("UPDATE CADUSUA SET PRECOSAALTERAR = '1/C' WHERE USUARIO = 'MARIA'");
    cadastro.lucros[0] = 10;
    cadastro.lucros[2] = 20;
    executar([&](TFCalcCust& t) {
        t.NovoCusto->SetValue(50.5);
        t.ChkAltPrecoVenda->setChecked(true);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    // The price is cost plus profit on the cost, 50.5 * 1.10 = 55.55, not the markup's division.
    EXPECT_DOUBLE_EQ(cadastro.precos[0], 55.55);
    EXPECT_DOUBLE_EQ(cadastro.precos[1], -1);  // profit 0
    EXPECT_DOUBLE_EQ(cadastro.precos[2], -1);  // level not allowed to the user

    // An empty list is no restriction: the user may then change all five levels asked below.
    banco.executar("UPDATE CADUSUA SET PRECOSAALTERAR = '' WHERE USUARIO = 'MARIA'");
    TFCalcCust tela(&cadastro);
    for (int nivel = 1; nivel <= 5; ++nivel)
        EXPECT_TRUE(tela.PodeAlterarPreco(nivel)) << nivel;
}

TEST_F(CalculoCusto, EmConsultaSoMostra)
{
    // In view mode the figures are shown but cannot be edited, cleared or saved; leaving is still
    // possible.
    cadastro.editando = false;
    executar([&](TFCalcCust& t) {
        EXPECT_FALSE(t.PrecoNf->isEnabled());
        EXPECT_FALSE(t.Condicoes->isEnabled());
        EXPECT_FALSE(t.ChkAltPrecoVenda->isEnabled());
        EXPECT_FALSE(t.BtOk->isEnabled());
        EXPECT_FALSE(t.BtLimpar->isEnabled());
        EXPECT_TRUE(t.BtSair->isEnabled());
    });
}

TEST_F(CalculoCusto, FalhaNaGravacaoNaoDeixaNadaEAvisa)
{
    // The audit cannot be written (no logged user): the cost goes neither.
    parametros("UPDATE PARACAD SET USARLOG = 'S'");
    TSessao::destruirInstancia();
    // Branch and date are set again after the session is destroyed and the user is not, so the
    // audit is the step that fails.
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    executar([&](TFCalcCust& t) {
        t.PrecoNf->SetValue(100);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    // The register has received 98, that is 100 less 2 %, while the table keeps 49: the rollback
    // covers the database and not the register.
    EXPECT_DOUBLE_EQ(cadastro.custo, 98);
    EXPECT_DOUBLE_EQ(compprod("PRECOCUSTO").toDouble(), 49);
    // The error ends in one message to the user and does not leave the dialog.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Ocorreu o seguinte erro:\r")));
}

TEST_F(CalculoCusto, FigurasSoAceitamDigitosEVirgula)
{
    TFCalcCust tela(&cadastro);
    // The dialog is built directly and not through Executar, so the test runs its creation step
    // itself.
    tela.FormCreate();
    // Key events go through the focused field, so the window is shown before the focus is set.
    tela.show();
    tela.PrecoNf->setFocus();
    tela.PrecoNf->selectAll();
    // The minus, the letter and the dot are dropped as they are typed, which leaves 123,5; the
    // comma is the decimal mark.
    QTest::keyClicks(tela.PrecoNf, QStringLiteral("-1a2.3,5"));
    EXPECT_DOUBLE_EQ(tela.PrecoNf->Value(), 123.5);
}

// The markup dialog over the register's values.
class MarkupPrecos : public CalculoCusto {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it prepares the product, session and settings that the
        // dialog works on.
        CalculoCusto::SetUp();
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, MARKUPPRECO1) VALUES ('007', 'CAFÉS', 30)");
        // The markups stay at zero, which is what makes the dialog offer those of the group.
        valores.PrecoCusto = 70;
        valores.Preco1 = 90;
        valores.Preco2 = 80;
    }
    // Hides the base method of the same name. It returns the dialog's own result, so the button
    // clicked in the script decides between the new values and the old ones. The codes are passed
    // short, 1 and 7, and are found as 000001 and 007.
    TValoresMarkup executar(const std::function<void(TfrmCalcPcoMarkup&)>& Roteiro)
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            Roteiro(static_cast<TfrmCalcPcoMarkup&>(d));
            return d.result();
        });
        return TfrmCalcPcoMarkup::CalculaPrecos(valores, 2, QStringLiteral("1"), QStringLiteral("7"),
                                                QStringLiteral("CAFÉ"));
    }
    TValoresMarkup valores;
};

TEST_F(MarkupPrecos, SemMarkupsDoProdutoOsDoGrupo)
{
    // The group's 30 is taken for level 1 and replaces the price 90 by 70 / 0.70 = 100.
    const TValoresMarkup r = executar([&](TfrmCalcPcoMarkup& t) {
        EXPECT_EQ(t.lblProduto->text(), QStringLiteral("Produto: 000001-CAFÉ"));
        EXPECT_DOUBLE_EQ(t.edtMarkupPco[0]->Value(), 30);
        EXPECT_FALSE(t.lblMarkupGrupo[0]->isHidden());
        // The group has no markup at level 2, so the hint beside that level stays hidden.
        EXPECT_TRUE(t.lblMarkupGrupo[1]->isHidden());
        EXPECT_FALSE(t.lblMarkup->isHidden());
        EXPECT_DOUBLE_EQ(t.edtPreco[0]->Value(), 100);
        EXPECT_DOUBLE_EQ(t.edtPreco[1]->Value(), 80);  // markup 0 loaded over 0: the price stays
        QTest::mouseClick(t.btnAtualizar, Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(r.Markup1, 30);
    EXPECT_DOUBLE_EQ(r.Preco1, 100);
    EXPECT_DOUBLE_EQ(r.Preco2, 80);
    EXPECT_DOUBLE_EQ(r.PrecoCusto, 70);
}

TEST_F(MarkupPrecos, OQueSeDigitaGovernaONivel)
{
    valores.Markup4 = 10;  // the product's own markups: the group's are not offered
    const TValoresMarkup r = executar([&](TfrmCalcPcoMarkup& t) {
        EXPECT_TRUE(t.lblMarkup->isHidden());
        t.show();
        t.edtPreco[0]->setFocus();
        t.edtPreco[0]->selectAll();
        // The minus is dropped, so 140 is entered; with cost 70 the markup becomes (1 - 70/140) *
        // 100 = 50.
        QTest::keyClicks(t.edtPreco[0], QStringLiteral("-140"));
        // Tag marks the field the user typed in: 1 on the price and 0 on the markup, which was
        // calculated from it.
        EXPECT_EQ(TfrmCalcPcoMarkup::Tag(t.edtPreco[0]), 1);
        EXPECT_EQ(TfrmCalcPcoMarkup::Tag(t.edtMarkupPco[0]), 0);
        EXPECT_DOUBLE_EQ(t.edtMarkupPco[0]->Value(), 50);
        t.edtMarkupPco[1]->setFocus();
        t.edtMarkupPco[1]->selectAll();
        QTest::keyClicks(t.edtMarkupPco[1], QStringLiteral("30"));
        // The other direction: a typed markup of 30 sets the price to 70 / 0.70 = 100.
        EXPECT_DOUBLE_EQ(t.edtPreco[1]->Value(), 100);
        QTest::mouseClick(t.btnAtualizar, Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(r.Preco1, 140);
    EXPECT_DOUBLE_EQ(r.Markup1, 50);
    EXPECT_DOUBLE_EQ(r.Markup2, 30);
    EXPECT_DOUBLE_EQ(r.Preco2, 100);
    EXPECT_DOUBLE_EQ(r.Markup4, 10);
}

TEST_F(MarkupPrecos, MarkupDeCemOuPrecoNegativoNaoPassam)
{
    const TValoresMarkup r = executar([&](TfrmCalcPcoMarkup& t) {
        // SetValue is used because the keyboard filter would drop a minus sign; limits are checked
        // when the values are confirmed.
        t.edtMarkupPco[0]->SetValue(100);
        QTest::mouseClick(t.btnAtualizar, Qt::LeftButton);
        // A refused confirmation leaves the dialog unaccepted, so the script can go on with the
        // next wrong value.
        EXPECT_EQ(t.result(), int(QDialog::Rejected));
        t.edtMarkupPco[0]->SetValue(-1);
        QTest::mouseClick(t.btnAtualizar, Qt::LeftButton);
        // Level 1 is made valid again so that the check gets as far as the price of level 3.
        t.edtMarkupPco[0]->SetValue(10);
        t.edtPreco[2]->SetValue(-5);
        QTest::mouseClick(t.btnAtualizar, Qt::LeftButton);
        QTest::mouseClick(t.btnVoltar, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O valor de Markup do preço 1 não pode ser maior que 99,99."),
                                               QStringLiteral("O valor de Markup do preço 1 não pode ser menor que zero."),
                                               QStringLiteral("Preço 3 não pode ser menor que zero.")));
    // Neither the edits nor the group's 30 survive: the values passed in come back unchanged.
    EXPECT_DOUBLE_EQ(r.Markup1, 0);  // cancelled: the register's values
    EXPECT_DOUBLE_EQ(r.Preco1, 90);
}

}  // namespace teste_model_produto_precos_screens_calc_cust_test
