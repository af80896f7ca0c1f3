// "Cadastro de Código de Benefício" as the product register opens it (its
// entry point Executar), and its "Configuração" behind "Con&figurar", driven
// headless through their widgets against a fresh database: the columns of
// the state's enabled tax codes, the stored codes and the caller's list, the
// read-only use, the administrators' settings and their refusals.
#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/produto/cadastro/produto.h"
#include "registers/taxes/screens/frm_codigo_beneficio.h"
#include "registers/taxes/screens/frm_codigo_beneficio_config.h"
#include "support/dialogos_roteirizados.h"
#include "support/filial_tributaria_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_frm_codigo_beneficio_test {

using ::testing::ElementsAre;
using Tela = TfrmCodigoBeneficio;
using Config = TfrmCodigoBeneficioConfig;

namespace {

// The tests compare message texts whole, so the carriage returns inside this constant are part of
// the expected value. It is what the screen reports when the state has no enabled tax code.
const QString kSemConfiguracao = QStringLiteral(
    "Não foi possível carregar os dados de configuração do benefício.\rAcesse as configurações do cadastro de "
    "benefício e selecione os códigos tributários desejados.\r\rObs.: Somente o administrador do sistema pode "
    "selecionar os códigos tributários desejados.");

// Fixture around one product, one branch in PR and one caller list. A test picks the user, writes
// settings and stored codes straight into the tables, then calls executar, which drives the screen
// synchronously and returns its result. Messages and questions go through dialogos, so a test can
// queue the answers beforehand and compare the texts afterwards.
class CodigoBeneficioTela : public TesteFilialTributaria {
protected:
    void SetUp() override
    {
        TesteFilialTributaria::SetUp();
        // The state has to agree with the 'PR' written by config and codigo below; with another
        // one the rows would belong to a state the screen does not open on.
        filial(QStringLiteral("PR"));
        auto* p = new TProduto;
        // This code is repeated literally in codigo, which is how a stored row meets this product.
        p->SetCodprod(QStringLiteral("000001"));
        p->SetDescricao(QStringLiteral("CAMISA"));
        p->SetReferencia(QStringLiteral("REF-0001"));
        produtos.Add(p);
    }
    void TearDown() override
    {
        // The executor set by executar captures that call's parameters by reference, so it must
        // not stay registered once the call is over. It is cleared before the rest is taken down.
        Registro<dialogoModal::Executor>::registrar({});
        Tela::Liberar();
        TesteFilialTributaria::TearDown();
    }
    // Extends the base class's release step with the benefit controller's instance, after the base
    // has done its own part.
    void liberar() override
    {
        TesteFilialTributaria::liberar();
        TCodigoBeneficioController::destruirInstancia();
    }
    // Makes Nome the session user. The row is written first, and MATCHING turns the insert into an
    // update when the user is already there, so a preexisting user causes no duplicate. In these
    // tests JOAO does not see "Con&figurar", while ADMIN and MESTRE do.
    void usuario(const char* Nome)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CADUSUA (USUARIO, CODEMPRESA, ATIVO) VALUES ('%1', '01', 'S') "
                                      "MATCHING (USUARIO)")
                           .arg(QLatin1String(Nome)));
        TSessao::get()->DefineUsuario(QLatin1String(Nome));
    }
    // Stores one tax code setting for PR, not mandatory at first. Tipo decides the column title:
    // config("40", 0, 1) shows up as "CST 40" and config("101", 1, 1) as "CSOSN 101". With
    // Habilitado 0 the row exists but gives no column.
    void config(const char* Codigo, int Tipo, int Habilitado)
    {
        banco.executar(QStringLiteral("INSERT INTO CODIGOBENEFICIO_CONFIG (UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                                      "HABILITADO, OBRIGATORIO) VALUES ('PR', '%1', %2, %3, 0)")
                           .arg(QLatin1String(Codigo))
                           .arg(Tipo)
                           .arg(Habilitado));
    }
    // Stores a benefit code for the fixture's product. The type is fixed at 0, so this helper can
    // fill CST columns but not CSOSN ones.
    void codigo(const char* Tributario, const char* Beneficio)
    {
        banco.executar(QStringLiteral("INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                                      "CODIGOBENEFICIO) VALUES ('PR', '000001', '%1', 0, '%2')")
                           .arg(QLatin1String(Tributario), QLatin1String(Beneficio)));
    }
    // Flattens the settings into one string, with the enabled and mandatory digits side by side:
    // "40 10" is enabled and not mandatory, "90 11" is both. The codes sort as text, which puts
    // 101 before 40.
    QString configuracoes() const
    {
        return banco
            .valor("SELECT LIST(L, ' | ') FROM (SELECT CODIGOTRIBUTARIO || ' ' || HABILITADO || OBRIGATORIO AS L "
                   "FROM CODIGOBENEFICIO_CONFIG ORDER BY CODIGOTRIBUTARIO)")
            .toString();
    }
    // Opens the screen in that mode and lets Passos drive it; the settings
    // dialog, when it opens, is driven by Configuracao.
    int executar(const char* Modo, const std::function<void(Tela&)>& Passos,
                 const std::function<int(Config&)>& Configuracao = {})
    {
        // Takes the place of the modal loop for both dialogs. Clicking "Con&figurar" inside Passos
        // enters this same function a second time, nested, with the settings dialog, so the type
        // has to be tested before anything else. A test that opens the settings without passing
        // Configuracao would call an empty std::function, which throws.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            if (auto* c = qobject_cast<Config*>(&d))
                return Configuracao(*c);
            auto& t = dynamic_cast<Tela&>(d);
            Passos(t);
            // Steps that leave the screen open are ended through "Sair". With no pending change
            // that asks nothing, so the expected message lists are not disturbed; after a change
            // it would use up a scripted answer.
            if (t.isVisible())
                QTest::mouseClick(t.btnSair, Qt::LeftButton);
            return t.result();
        });
        // The list is a fixture member, so what one call saves is what the next call in the same
        // test receives.
        return Tela::Executar(&lista, QLatin1String(Modo), &produtos, QStringLiteral("TFCadProd"));
    }
    static QStringList titulos(const Tela& T)
    {
        QStringList r;
        for (int c = 0; c < T.grdProdutos->columnCount(); ++c)
            r << T.grdProdutos->horizontalHeaderItem(c)->text();
        return r;
    }
    // The brackets keep an empty benefit code visible: a code without one reads "PR 000001 101
    // []".
    static QStringList linhas(const TColCodigobeneficio& Lista)
    {
        QStringList r;
        for (const TCodigobeneficio* c : Lista.Itens())
            r << QStringLiteral("%1 %2 %3 [%4]").arg(c->GetUf(), c->GetCodprod(), c->GetCodigotributario(),
                                                     c->GetCodigobeneficio());
        return r;
    }
    // Sets the cell's text directly instead of typing, which still raises the table's change
    // signal. Row 0 is the fixture's single product, and the cell must already exist because
    // item() returns null otherwise.
    static void digitar(Tela& T, int Coluna, const QString& Texto)
    {
        T.grdProdutos->item(0, Coluna)->setText(Texto);
    }

    TColProduto produtos;
    TColCodigobeneficio lista;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(CodigoBeneficioTela, UmEstadoSemCodigosHabilitadosAvisaEDeixaAGradeVazia)
{
    usuario("JOAO");
    // The setting exists but is disabled, so this covers more than an empty table: a disabled code
    // counts as no configuration.
    config("40", 0, 0);
    executar("I", [&](Tela& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Cadastro de Código de Benefício"));
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        EXPECT_EQ(t.pgcPaginas->tabText(0), QStringLiteral("Por Produto"));
        EXPECT_EQ(t.cmbUF->currentText(), QStringLiteral("PR"));
        EXPECT_EQ(t.grdProdutos->rowCount(), 0);
        // The three product columns stay even though no row is filled in.
        EXPECT_EQ(t.grdProdutos->columnCount(), 3);
        EXPECT_FALSE(t.btnConfigurar->isVisible());
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre(kSemConfiguracao));
}

TEST_F(CodigoBeneficioTela, OsCodigosGuardadosAparecemEGravarEnchemAListaEmMaiusculas)
{
    usuario("JOAO");
    config("40", 0, 1);
    config("90", 0, 1);
    // Inserted last, yet its column comes first below, so the column order does not depend on the
    // order of insertion.
    config("101", 1, 1);
    codigo("40", "PR800001");
    const int r = executar("A", [&](Tela& t) {
        EXPECT_THAT(titulos(t), ElementsAre("Código", "Referência", "Produto", "CSOSN 101", "CST 40", "CST 90"));
        // ColunaDe takes type and code joined, "CST40", whereas the header shows them with a
        // space.
        EXPECT_EQ(t.grdProdutos->item(0, t.ColunaDe(QStringLiteral("CST40")))->text(), QStringLiteral("PR800001"));
        // The two trailing blanks are part of the cell's text, and the comparison is exact.
        EXPECT_EQ(t.grdProdutos->item(0, 2)->text(), QStringLiteral("CAMISA  "));
        EXPECT_TRUE(t.btnGravar->isEnabled());
        EXPECT_FALSE(t.grdProdutos->item(0, 0)->flags() & Qt::ItemIsEditable);
        // Enter moves along the codes; Tab leaves the grid for "Gravar".
        t.grdProdutos->setFocus();
        // Column 3 is the first tax code, after the three product columns, so Enter should land on
        // 4.
        t.grdProdutos->setCurrentCell(0, 3);
        QTest::keyClick(t.grdProdutos, Qt::Key_Return);
        EXPECT_EQ(t.grdProdutos->currentColumn(), 4);
        EXPECT_EQ(t.focusWidget(), t.grdProdutos);
        QTest::keyClick(t.grdProdutos, Qt::Key_Tab);
        EXPECT_EQ(t.focusWidget(), t.btnGravar);
        // Moving around must not count as an edit, otherwise "Sair" would ask without reason.
        EXPECT_FALSE(t.Alterado());
        // Lower case and outer blanks are deliberate: saving has to turn " pr809090 " into
        // "PR809090".
        digitar(t, t.ColunaDe(QStringLiteral("CST90")), QStringLiteral(" pr809090 "));
        EXPECT_TRUE(t.Alterado());
        QTest::mouseClick(t.btnGravar, Qt::LeftButton);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    // One product times three enabled codes gives three entries, including CSOSN 101, which was
    // left blank.
    EXPECT_THAT(lista.Count(), 3);
    EXPECT_THAT(linhas(lista), ElementsAre("PR 000001 101 []", "PR 000001 40 [PR800001]", "PR 000001 90 [PR809090]"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Código(s) de benefício gravados com sucesso."));
    // Nothing was stored: the product register saves the list.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CODIGOBENEFICIO").toInt(), 1);

    // The next use shows the list again; "Cancelar" goes back to the stored
    // codes, and "Sair" after a change asks first.
    dialogos.limpar();
    // The answers are used in order: No to the first "Sair", which keeps the screen open, and Yes
    // to the second, which closes it.
    dialogos.responder(false).responder(true);
    executar("A", [&](Tela& t) {
        const int cst90 = t.ColunaDe(QStringLiteral("CST90"));
        // The table holds a row for CST 40 alone, so this value can come only from the caller's
        // list. After "Cancelar" the same cell is blank for that very reason.
        EXPECT_EQ(t.grdProdutos->item(0, cst90)->text(), QStringLiteral("PR809090"));
        QTest::mouseClick(t.btnCancelar, Qt::LeftButton);
        EXPECT_EQ(t.grdProdutos->item(0, cst90)->text(), QString());
        digitar(t, cst90, QStringLiteral("X"));
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
        EXPECT_TRUE(t.isVisible());
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja abortar as alterações e sair da rotina?",
                                               "Deseja abortar as alterações e sair da rotina?"));
    // Neither "Cancelar" nor the abandoned "X" reached the caller's list; the reset touched the
    // grid alone.
    EXPECT_THAT(linhas(lista), ElementsAre("PR 000001 101 []", "PR 000001 40 [PR800001]", "PR 000001 90 [PR809090]"));
}

TEST_F(CodigoBeneficioTela, EmConsultaOsCodigosSoSeMostram)
{
    // An administrator is needed here, since for other users the settings button is hidden and its
    // disabled state would prove nothing.
    usuario("ADMIN");
    config("40", 0, 1);
    codigo("40", "PR800001");
    for (const char* modo : {"C", "P"}) {
        executar(modo, [&](Tela& t) {
            EXPECT_TRUE(t.SomenteLeitura());
            EXPECT_EQ(t.grdProdutos->item(0, 3)->text(), QStringLiteral("PR800001"));
            EXPECT_TRUE(t.btnConfigurar->isVisible());
            for (QPushButton* b : {t.btnGravar, t.btnCancelar, t.btnConfigurar}) {
                EXPECT_FALSE(b->isEnabled()) << modo << b->objectName().toStdString();
            }
        });
    }
    // Two read-only uses leave the caller's list empty, although a stored code was on display.
    EXPECT_EQ(lista.Count(), 0);
}

TEST_F(CodigoBeneficioTela, OAdministradorConfiguraEAsRecusasDeixamODialogoAberto)
{
    usuario("MESTRE");
    config("40", 0, 1);
    config("90", 0, 1);
    config("101", 1, 1);
    codigo("40", "PR800001");
    // The text names 40 alone because no other code has a stored benefit. That is why the same
    // string fits the first attempt, where 90 and 101 are off too.
    const QString confirmacao = QStringLiteral(
        "Existem códigos de benefício cadastrados para os códigos tributários que estão desmarcados, conforme a "
        "lista abaixo. \rAo desmarca-los, será necessário acessar a rotina \"Atualiza Dados de Produtos\" para "
        "atualizar todos os produtos \rque estão com os códigos de benefícios referente a estes códigos tributários. "
        "Caso esse processo não seja realizado, \rserão gerados códigos de benefícios para os produtos que forem "
        "utilizados com estes CSTs na emissão de NF-e/NFC-e.\r\r40 \r\rDeseja prosseguir com a gravação das "
        "configurações?");
    // One answer for each press of OK below: Yes, then refused for having no code left; No; and
    // finally Yes, which saves.
    dialogos.responder(true).responder(false).responder(true);
    executar(
        "A",
        [&](Tela& t) {
            EXPECT_TRUE(t.btnConfigurar->isVisible());
            // The click returns once the nested settings dialog has closed, so the titles read
            // next already reflect the saved settings: CST 40 is gone.
            QTest::mouseClick(t.btnConfigurar, Qt::LeftButton);
            EXPECT_THAT(titulos(t), ElementsAre("Código", "Referência", "Produto", "CSOSN 101", "CST 90"));
        },
        [&](Config& c) {
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Configuração"));
            EXPECT_LE(c.frameGeometry().width(), 1366);
            EXPECT_LE(c.frameGeometry().height(), 768);
            EXPECT_TRUE(c.chkTodos->isChecked());
            // Unticking "Todos" disables every row: asked about CST 40, Yes,
            // then refused.
            c.chkTodos->click();
            QTest::mouseClick(c.btnOk, Qt::LeftButton);
            EXPECT_TRUE(c.isVisible());
            // CSOSN 101 and CST 90 back on, CST 40 stays off: asked, No.
            c.grdConfig->setCurrentCell(0, 1);
            // Rows follow the order 101, 40, 90. Space on row 0 turns CSOSN 101 on; for row 2,
            // column 1 is the enabled mark and column 2 the mandatory one, which ends as "90 11".
            QTest::keyClick(c.grdConfig, Qt::Key_Space);
            c.Alternar(2, 1);
            c.Alternar(2, 2);
            EXPECT_FALSE(c.chkTodos->isChecked());
            QTest::mouseClick(c.btnOk, Qt::LeftButton);
            EXPECT_TRUE(c.isVisible());
            // Still the starting values after a refusal and a No, so neither attempt wrote a part
            // of the settings.
            EXPECT_EQ(configuracoes(), QStringLiteral("101 10 | 40 10 | 90 10"));
            QTest::mouseClick(c.btnOk, Qt::LeftButton);
            return c.result();
        });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(confirmacao, QStringLiteral("Selecione pelo menos um código tributário."), confirmacao,
                            confirmacao, QStringLiteral("Configurações gravadas com sucesso.")));
    EXPECT_EQ(configuracoes(), QStringLiteral("101 10 | 40 00 | 90 11"));
}

}  // namespace teste_registers_taxes_screens_frm_codigo_beneficio_test
