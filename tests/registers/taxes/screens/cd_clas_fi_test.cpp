// The fiscal classifications register through its real widgets: the code an
// inclusion shows and saves, the blank NBM a branch of Mato Grosso may
// save, the DCTF codes and their warnings, a typed code made whole, the
// deletion a product's use refuses, the consulting level, the list against
// its page file, and the register opened from its menu item.
#include "registers/taxes/screens/cd_clas_fi.h"

#include "registers/screens/janela_registros_teste.h"
#include "core/screens/num_edit.h"
#include "model/produto/screens/cadastro_produto_teste.h"
#include "shell/menu/screens/menu_itens.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_cd_clas_fi_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Drives the TFCdClasFi window as a user would, by keys, clicks and typed codes, and judges it by
// what reaches CLASFISC, the dialog texts and the integration records. The fixture seeds a branch
// and two DCTF codes, and its helpers insert classifications and flatten the table into one string
// to compare. Session values and the branch are set before abrir(), since the window is meant to
// open under them. Dialog texts pile up until limpar(), so each list compared covers what was
// shown since the last clearing. A second fixture opens the same register through the main
// window's menu.
class CdClasFi : public TesteCadastroProduto<TFCdClasFi> {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the rows this register needs are added after it. The
        // default branch is in SP with regime R, the case where a blank NBM is refused and a blank
        // DCTF code warned about.
        TesteCadastroProduto<TFCdClasFi>::SetUp();
        filial("SP", "R");
        // One code of each kind, P and C, so each description box has a single known code to find.
        banco.executar("INSERT INTO DCTF_PISCOFINS (CODRECEITA, DESCRICAO, PISCOFINS) VALUES ('810902', 'PIS "
                       "FATURAMENTO', 'P')");
        banco.executar("INSERT INTO DCTF_PISCOFINS (CODRECEITA, DESCRICAO, PISCOFINS) VALUES ('217201', 'COFINS "
                       "FATURAMENTO', 'C')");
    }
    // MATCHING on CODEMPRESA makes a second call rewrite branch 01 instead of adding another row,
    // so a test can change the state and regime that SetUp chose.
    void filial(const char* Estado, const char* Regime)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, "
                                      "REGIMETRIBUTARIO) VALUES ('01', 'MATRIZ', '%1', '%2') MATCHING (CODEMPRESA)")
                           .arg(QLatin1String(Estado), QLatin1String(Regime)));
    }
    // PISCONFRETIDO and both DCTF codes are the same for each row, so a test names only what
    // varies. The first arg() fills %1 and %2 in one call, and the next two take the lowest
    // markers left, %3 and then %4.
    void classificacoes(std::initializer_list<std::tuple<const char*, const char*, int, const char*>> Linhas)
    {
        for (const auto& [codigo, nbm, ipi, ncm] : Linhas)
            banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM, PISCONFRETIDO, "
                                          "CODDCTF_PIS, CODDCTF_COFINS) VALUES ('%1', '%2', %3, '%4', '0', '810902', "
                                          "'217201')")
                               .arg(QLatin1String(codigo), QLatin1String(nbm))
                               .arg(ipi)
                               .arg(QLatin1String(ncm)));
    }
    // Gives one "code=nbm/ipi/ncm/retido/pis/cofins" group per row, parted by spaces. COALESCE is
    // needed because joining a NULL makes the whole text NULL, and LIST would then skip the row.
    // The inner SELECT orders by code, so the expected string does not depend on the order of
    // insertion.
    QString linhas() const
    {
        return banco.valor("SELECT LIST(TRIM(CODCLASFIS) || '=' || COALESCE(TRIM(CODNBM), '') || '/' || ALIQIPI || '/' "
                           "|| TRIM(CODIGONCM) || '/' || PISCONFRETIDO || '/' || COALESCE(TRIM(CODDCTF_PIS), '') || '/' "
                           "|| COALESCE(TRIM(CODDCTF_COFINS), ''), ' ') FROM (SELECT * FROM CLASFISC ORDER BY "
                           "CODCLASFIS)")
            .toString();
    }
    // A page file that cannot be opened gives "(sem arquivo)" rather than nothing, so an empty
    // print cannot pass as equal to a missing page.
    static QByteArray pagina(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/registers/taxes/screens/dados/") + QLatin1String(Arquivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
};

}  // namespace

TEST_F(CdClasFi, InclusaoMostraOCodigoLivreEGravaComAIntegracao)
{
    // Turned on before the window opens; the save further down is expected to leave an integration
    // record.
    ValoresSistema().UsaIntegracao = true;
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Classificação Fiscal"));
    // With the table empty, each of the four modes gives the same single warning, hence the list
    // of four equal texts.
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtPesquisa})
        clicar(b);
    EXPECT_EQ(dialogos.textos(), QStringList(4, QStringLiteral("Não existe nenhuma classificação cadastrada!")));
    dialogos.limpar();

    // A code already used (by an import, say) is skipped.
    classificacoes({{"0001", "22", 0, "22021000"}});
    // The row 0001 went in after the window was opened, so getting 0002 shows that the free code
    // is looked up when the inclusion starts, not when the window opens.
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->CodClasFis->text(), QStringLiteral("0002"));
    EXPECT_FALSE(tela->CodClasFis->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->CodNBM);
    EXPECT_TRUE(tela->PisNaoRetido->isChecked());

    // In SP, Enter on a blank NBM warns and keeps the focus there. The MT test below does the same
    // and moves on.
    digitar(tela->CodNBM, QString());
    EXPECT_EQ(tela->focusWidget(), tela->CodNBM);
    QTest::keyClicks(tela->CodNBM, QStringLiteral("84a71"));  // digits only
    EXPECT_EQ(tela->CodNBM->text(), QStringLiteral("8471"));
    QTest::keyClick(tela->CodNBM, Qt::Key_Return);
    tela->AliqIPI->SetValue(5);
    tela->CodigoNCM->setText(QStringLiteral("84713012"));
    // An unknown code is warned about and wiped, so it cannot stay in the field and be saved
    // later.
    digitar(tela->CodDctfPis, QStringLiteral("999999"));
    EXPECT_TRUE(tela->CodDctfPis->text().isEmpty());
    // Setting the text is enough to bring up the description; no Enter is pressed here.
    tela->CodDctfPis->setText(QStringLiteral("810902"));
    EXPECT_EQ(tela->MostraDctfPis->currentText(), QStringLiteral("PIS FATURAMENTO"));
    // PisRetido is stored as 0 and the default PisNaoRetido as 1. The row expected below therefore
    // has 0 before the DCTF codes, while the MT test, which leaves the default, expects 1.
    tela->PisRetido->setChecked(true);
    clicar(tela->BtOk);  // the COFINS code blank: warned, saved
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Código NBM não pode ficar em branco!"),
                            QStringLiteral("Código de DCTF PIS não cadastrado."),
                            QStringLiteral("Código de DCTF COFINS está em branco!")));
    // The new row ends in a slash because its COFINS code is blank: 8471, rate 5, NCM 84713012,
    // retained 0, PIS 810902, then nothing.
    EXPECT_EQ(linhas(), QStringLiteral("0001=22/0/22021000/0/810902/217201 0002=8471/5/84713012/0/810902/"));
    // A record reads as table, code and operation. The row seeded by SQL leaves none, so only the
    // inclusion made on screen appears.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CLASFISC 0002 I")));
    // The register stays in inclusion for the next one.
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->CodClasFis->text(), QStringLiteral("0003"));
    EXPECT_TRUE(tela->CodNBM->text().isEmpty());
}

TEST_F(CdClasFi, MatoGrossoGravaSemNBMESimplesNaoAvisaDctfEmBranco)
{
    // The branch is changed before abrir(), so the window opens under MT and regime S.
    filial("MT", "S");
    abrir();
    tecla(Qt::Key_F2);
    digitar(tela->CodNBM, QString());
    // The focus moving on to the rate, with no dialog, is the sign that the blank NBM was
    // accepted.
    EXPECT_EQ(tela->focusWidget(), tela->AliqIPI);
    tela->CodigoNCM->setText(QStringLiteral("84713012"));
    // Enter on an empty DCTF code opens its list; a line picked fills it.
    digitar(tela->CodDctfCofins, QString());
    EXPECT_EQ(tela->focusWidget(), tela->MostraDctfCofins);
    // Enter on the empty code dropped the list down; it is closed again before the choice is made
    // by hand.
    tela->MostraDctfCofins->hidePopup();
    tela->MostraDctfCofins->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the
    // signal is emitted here to stand for the click that fills the code.
    emit tela->MostraDctfCofins->activated(1);
    EXPECT_EQ(tela->CodDctfCofins->text(), QStringLiteral("217201"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // NBM and PIS code are both empty here: "0001=" is followed at once by "/0", and two slashes
    // stand between the 1 and 217201. No dialog came up for either.
    EXPECT_EQ(linhas(), QStringLiteral("0001=/0/84713012/1//217201"));

    // Elsewhere the NBM is required, and a blank NCM refused on Ok.
    delete tela.data();
    // The MT window goes before the branch is changed, so the next abrir() starts a new one under
    // SP.
    filial("SP", "S");
    abrir();
    tecla(Qt::Key_F2);
    clicar(tela->BtOk);
    tela->CodNBM->setText(QStringLiteral("84"));
    // One digit falls short of the 2 to 8 named in the message. The NBM is filled by now, so this
    // Ok gets past the first check and stops at the NCM.
    tela->CodigoNCM->setText(QStringLiteral("1"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código NBM não pode ficar em branco!"),
                                               QStringLiteral("Código NCM deve estar entre 2 e 8 dígitos.")));
    // The single row is the one saved under MT; neither refused Ok added another.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CLASFISC").toInt(), 1);
}

TEST_F(CdClasFi, ConsultaCompletaOCodigoEExclusaoRecusaClassificacaoDeProduto)
{
    classificacoes({{"0012", "22", 0, "22021000"}, {"0013", "8471", 5, "84713012"}});
    // This product names 0012, which makes that code the one that cannot be deleted and leaves
    // 0013 free.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODCLASFIS) VALUES ('000001', 'REFRIGERANTE', '0012')");
    ValoresSistema().UsaIntegracao = true;
    abrir();
    tecla(Qt::Key_F5);
    EXPECT_EQ(tela->focusWidget(), tela->CodClasFis);
    digitar(tela->CodClasFis, QStringLiteral("12"));
    EXPECT_EQ(tela->CodClasFis->text(), QStringLiteral("0012"));
    EXPECT_EQ(tela->CodNBM->text(), QStringLiteral("22"));
    EXPECT_EQ(tela->MostraDctfCofins->currentText(), QStringLiteral("COFINS FATURAMENTO"));
    // The seeded PISCONFRETIDO of 0 comes back as the retained button, the reverse of the saving
    // path.
    EXPECT_TRUE(tela->PisRetido->isChecked());
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_TRUE(tela->BtProximo->isVisible());
    EXPECT_FALSE(tela->CodNBM->isEnabled());

    clicar(tela->BtExcluir);
    // The refusal is the only text, so the use by a product is checked before any confirmation is
    // asked.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Esta Classificação Fiscal está sendo utilizada,\rnão é possível excluí-la!")));
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->CodClasFis->text(), QStringLiteral("0013"));
    // Altering the classification browsed opens its fields, not its code.
    clicar(tela->BtAlterar);
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_EQ(tela->focusWidget(), tela->CodNBM);
    EXPECT_FALSE(tela->CodClasFis->isEnabled());
    EXPECT_FALSE(tela->BtProximo->isEnabled());
    tela->CodNBM->setText(QStringLiteral("847130"));
    // The record was already loaded by browsing, so one Ok saves it and returns to Consulta on the
    // same code.
    clicar(tela->BtOk);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->CodNBM->text(), QStringLiteral("847130"));
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    dialogos.responder(true);
    clicar(tela->BtExcluir);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Confirma exclusão desta classificação fiscal?"));
    EXPECT_EQ(linhas(), QStringLiteral("0012=22/0/22021000/0/810902/217201"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CLASFISC 0013 A"), QStringLiteral("CLASFISC 0013 E")));

    // Alteration by typed code: the first Ok loads, the second saves.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    // setText() presses no Enter, so the code is still "12" and nothing is loaded until the first
    // Ok.
    tela->CodClasFis->setText(QStringLiteral("12"));
    clicar(tela->BtOk);
    EXPECT_TRUE(tela->CodNBM->isEnabled());
    EXPECT_FALSE(tela->CodClasFis->isEnabled());
    tela->AliqIPI->SetValue(10);
    clicar(tela->BtOk);
    EXPECT_EQ(linhas(), QStringLiteral("0012=22/10/22021000/0/810902/217201"));
    // The alteration of 0012 was made last yet is expected first, so this list does not follow the
    // order in which things were done.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CLASFISC 0012 A"), QStringLiteral("CLASFISC 0013 A"),
                                           QStringLiteral("CLASFISC 0013 E")));
}

TEST_F(CdClasFi, NivelDeConsultaSoConsultaPesquisaELista)
{
    classificacoes({{"0001", "22", 0, "22021000"}, {"0002", "8471", 5, "84713012"}});
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");  // ADMIN has every level
    // The level is passed as the window opens. Level 1 leaves the three changing modes off and the
    // three reading ones on.
    abrir(QStringLiteral("1"));
    EXPECT_FALSE(tela->BtIncluir->isEnabled());
    EXPECT_FALSE(tela->BtAlterar->isEnabled());
    EXPECT_FALSE(tela->BtExcluir->isEnabled());
    EXPECT_TRUE(tela->BtConsulta->isEnabled());
    EXPECT_TRUE(tela->BtPesquisa->isEnabled());
    EXPECT_TRUE(tela->BtLista->isEnabled());

    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    const auto* modelo = tela->GridPesq->model();
    EXPECT_EQ(modelo->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Cód. Clas. Fiscal"));
    EXPECT_EQ(modelo->headerData(4, Qt::Horizontal).toString(), QStringLiteral("DCTF COFINS"));
    // Typing in the grid seeks by code: "0002" lands on row 1, the second of the two.
    QTest::keyClicks(tela->GridPesq, QStringLiteral("0002"));
    EXPECT_EQ(tela->GridPesq->currentIndex().row(), 1);
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);  // the level deletes nothing
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CLASFISC").toInt(), 2);
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->CodClasFis->text(), QStringLiteral("0002"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    // Arriving at a record through the search must not open the way to changing it; the level
    // still holds.
    EXPECT_FALSE(tela->BtAlterar->isEnabled());
    EXPECT_FALSE(tela->BtExcluir->isEnabled());
    // 0002 is the last code, so the next one wraps to 0001.
    clicar(tela->BtProximo);  // round to the first
    EXPECT_EQ(tela->CodClasFis->text(), QStringLiteral("0001"));
}

TEST_F(CdClasFi, ListaNaLarguraDe81)
{
    // Inserted in reverse, so the page can only match if the list puts the codes in order itself.
    classificacoes({{"0002", "8471", 5, "84713012"}, {"0001", "22", 0, "22021000"}});
    abrir();
    EXPECT_EQ(imprimirLista(), pagina("lista_clasfisc.txt"));
}

// The register as the running program opens it: from its menu item, one
// window that fits the maximised main window of a 1366×768 desktop.
class CdClasFiPeloMenu : public JanelaRegistrosTeste {
protected:
    CdClasFiPeloMenu() : JanelaRegistrosTeste({QStringLiteral("ClasFis")}) {}
    // The logged branch is set through this hook of the base fixture instead of in the test body.
    void prepararLogin() override { ValoresLogin().FilialLogada = QStringLiteral("01"); }
};

TEST_F(CdClasFiPeloMenu, AbreDoItemDoMenuECabeNaTela)
{
    const TItemMenu* item = ItemMenu(QStringLiteral("ClasFis"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, QStringLiteral("&Classificação Fiscal"));
    janela->ExecutaItem(QStringLiteral("ClasFis"));
    TFCdClasFi* tela = nullptr;
    int abertas = 0;
    // Goes through all the child windows without stopping at the first match, so that a second
    // copy of the register would be counted and fail the test.
    for (QMdiSubWindow* sub : janela->AreaMdi()->subWindowList())
        if (auto* t = qobject_cast<TFCdClasFi*>(sub->widget())) {
            tela = t;
            ++abertas;
        }
    ASSERT_EQ(abertas, 1);
    EXPECT_EQ(janela->TelaAberta(QStringLiteral("ClasFis")), tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Classificação Fiscal"));
    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    // Lets the maximising take effect before any width is measured.
    QApplication::processEvents();
    // The frame of the child window is taken off the room there is. If the child were 1366 wide
    // and the form in it 1358, the 8 of frame would come off the viewport's width.
    const int disponivel = janela->AreaMdi()->viewport()->width() - (sub->width() - tela->width());
    // A minimum width set on the form can exceed the one its layout asks for, so the larger of the
    // two has to fit.
    EXPECT_LE(qMax(tela->minimumSizeHint().width(), tela->minimumWidth()), disponivel);
    EXPECT_LE(tela->minimumSizeHint().height(), 738);
    // The menu opens the same window again.
    janela->ExecutaItem(QStringLiteral("ClasFis"));
    EXPECT_EQ(janela->TelaAberta(QStringLiteral("ClasFis")), tela);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

}  // namespace teste_registers_taxes_screens_cd_clas_fi_test
