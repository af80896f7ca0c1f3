// The branch register's tax regime and tax defaults: how the regime groups
// enable one another, the checks of the default codes, the Sintegra series
// "D", the "Usar IPI" guard and the warning against the NF-e settings.
#include "cad_fili_com_passos.h"
#include "access/filiais/screens/cad_fili_regime_tributario.h"
#include "access/filiais/tributos_filial.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_filiais_screens_cad_fili_regime_tributario_test {

using ::testing::ElementsAre;

namespace {

// Gives each lookup a code that exists and one that doesn't: CST '001' against '009', CSOSN '0101'
// against '0108', and two DCTF codes in an otherwise empty table. The tests type short forms of
// these, so changing a row here changes which typed values are accepted.
class CadFiliRegimeTributario : public CadFiliComPassos {
protected:
    void SetUp() override
    {
        CadFiliComPassos::SetUp();
        // MATCHING updates the row if the code is already there and inserts it otherwise, so the
        // seeding works on a populated table too.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('001') MATCHING (CODTRIBUT)"));
        banco.executar(QStringLiteral("DELETE FROM CST WHERE CODTRIBUT = '009'"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CSOSN (CODCSOSN) VALUES ('0101') MATCHING (CODCSOSN)"));
        banco.executar(QStringLiteral("DELETE FROM CSOSN WHERE CODCSOSN = '0108'"));
        // The table is emptied first so that only the two codes below can be found; "59" for PIS
        // and "1" for COFINS then fail whatever the database held before.
        banco.executar(QStringLiteral("DELETE FROM DCTF_PISCOFINS"));
        banco.executar(QStringLiteral(
            "INSERT INTO DCTF_PISCOFINS (CODRECEITA, DESCRICAO, PISCOFINS) VALUES ('000058', 'PIS NAO CUMULATIVO', 'P')"));
        banco.executar(QStringLiteral(
            "INSERT INTO DCTF_PISCOFINS (CODRECEITA, DESCRICAO, PISCOFINS) VALUES ('005856', 'COFINS NAO CUMULATIVA', 'C')"));
    }
    TRegimeTributarioFilial& regime() { return *tela->RegimeTributario; }
    // A click on the item's indicator.
    void clicarItem(TRadioGroup* Grupo, int Item)
    {
        QRadioButton* botao = Grupo->Botao(Item);
        // Aims 6 pixels from the left edge at half height, because the default target is the
        // widget's centre, which can fall outside the indicator and label when the button is
        // stretched.
        QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
    }
    // Leaves an inclusion filled in with the normal regime (item 1) chosen, but not saved; the
    // caller chooses the detail and presses OK.
    void incluirNormal()
    {
        abrir();
        tecla(Qt::Key_F2);
        preencher();
        clicarItem(tela->rgRegimeTribut, 1);
    }
};

// Needs no screen or database. "58" gets four zeros in front to reach six characters, while the
// seven characters of "1234567" come back uncut.
TEST(CodigosDaFilial, DCTFComSeisCaracteresERegimeEsperadoNaNFe)
{
    EXPECT_EQ(tributosFilial::FCompletaCodigoDCTF(QStringLiteral("58")), QStringLiteral("000058"));
    EXPECT_EQ(tributosFilial::FCompletaCodigoDCTF(QStringLiteral("1234567")), QStringLiteral("1234567"));
    // The excess flag counts only for regime "S": 1 gives "2" and 0 gives "1". The others expect
    // "3" with either flag value shown, and an empty regime is treated like the normal ones.
    const struct {
        const char* regime;
        int excesso;
        const char* esperado;
    } casos[] = {{"S", 1, "2"}, {"S", 0, "1"}, {"P", 1, "3"}, {"R", 0, "3"}, {"", 0, "3"}};
    for (const auto& c : casos)
        EXPECT_EQ(tributosFilial::CodigoRegimeNFeEsperado(QLatin1String(c.regime), c.excesso),
                  QLatin1String(c.esperado))
            << c.regime << c.excesso;
}

// One inclusion is carried through several regime changes, so each step relies on the selections
// and texts left by the one before; reordering the clicks changes what is being checked.
TEST_F(CadFiliRegimeTributario, RegimeHabilitaGruposEDCTFEsvaziadoNoSimples)
{
    incluirNormal();
    EXPECT_TRUE(tela->rgDetalheRegNormal->isEnabled());
    EXPECT_TRUE(tela->edtDCTFPIS->isEnabled());
    EXPECT_FALSE(regime().gbPadraoSimples->isEnabled());
    EXPECT_FALSE(tela->ckbExcSublimite->isEnabled());
    tela->edtDCTFPIS->setText(QStringLiteral("000058"));
    // Typing the code is enough to select its description in the combo; no Enter or focus change
    // is involved.
    EXPECT_EQ(regime().dblkcbbMostraDCTFPis->currentText(), QStringLiteral("PIS NAO CUMULATIVO"));
    tela->edtDCTFCOFINS->setText(QStringLiteral("005856"));
    clicarItem(tela->rgDetalheRegNormal, 0);
    EXPECT_TRUE(tela->rgFormaApuracao->isEnabled());
    clicarItem(tela->rgFormaApuracao, 0);  // "Caixa"
    // An assertion that stops the test, since first() on an empty list below would be invalid.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("Atenção!\r\rO sistema está sendo configurado para regime de tributação de lucro presumido")));
    // Moves away and back so that "Caixa" is really chosen a second time. The messages were not
    // cleared, so a count still at 1 shows that no second warning came.
    clicarItem(tela->rgFormaApuracao, 1);
    clicarItem(tela->rgFormaApuracao, 0);
    EXPECT_EQ(dialogos.textos().size(), 1);  // once per opening of the screen
    clicarItem(tela->rgDetalheRegNormal, 1);  // "Lucro Real": no apuration form
    EXPECT_EQ(tela->rgFormaApuracao->ItemIndex(), -1);
    EXPECT_FALSE(tela->rgFormaApuracao->isEnabled());

    clicarItem(tela->rgRegimeTribut, 0);
    EXPECT_TRUE(tela->edtDCTFPIS->text().isEmpty());
    EXPECT_EQ(regime().dblkcbbMostraDCTFPis->currentIndex(), -1);
    EXPECT_FALSE(tela->edtDCTFPIS->isEnabled());
    EXPECT_EQ(tela->rgDetalheRegNormal->ItemIndex(), -1);
    EXPECT_TRUE(regime().gbPadraoSimples->isEnabled());
    EXPECT_TRUE(tela->ckbExcSublimite->isEnabled());
    // Puts a Simples code in place so that the switch back to the normal regime has something to
    // clear.
    tela->edtCst->setText(QStringLiteral("001"));

    // Back to the normal regime: the codes are asked for again, the Simples codes go.
    clicarItem(tela->rgRegimeTribut, 1);
    EXPECT_TRUE(tela->edtCst->text().isEmpty());
    // The detail has to be chosen again because the passage through Simples reset it to -1. Item 1
    // needs no apuration form, which leaves the blank DCTF PIS as the first thing refused.
    clicarItem(tela->rgDetalheRegNormal, 1);
    dialogos.limpar();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código de DCTF PIS está em branco!")));
    EXPECT_EQ(tela->focusWidget(), tela->edtDCTFPIS);
    // The refusal must come before anything is written: branch '02' has no row yet.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
}

TEST_F(CadFiliRegimeTributario, CodigosCompletadosEProcuradosAoSairComEnter)
{
    // Each row is typed, left with Enter and compared with the final text. The completed width
    // depends on the field: three characters for CST, four for CSOSN, six for DCTF. "9" becomes
    // "009", is not found, and the field ends up empty.
    const struct {
        // A pointer to member lets the table be built before the screen opens; it is applied to
        // tela inside the loop.
        QLineEdit* TCadFili::*campo;
        // Item of rgRegimeTribut under which the field is usable: 0 for CST and CSOSN, 1 for the
        // DCTF codes.
        int regime;
        const char* texto;
        const char* mensagem;  // empty: passes
        const char* depois;
    } casos[] = {
        {&TCadFili::edtCst, 0, "1", "", "001"},
        {&TCadFili::edtCst, 0, "9", "Código tributário não cadastrado.", ""},
        {&TCadFili::edtCsosn, 0, "101", "", "0101"},
        {&TCadFili::edtCsosn, 0, "108", "CSOSN não cadastrado.", ""},
        {&TCadFili::edtDCTFPIS, 1, "58", "", "000058"},
        {&TCadFili::edtDCTFPIS, 1, "", "", ""},  // empty passes on leaving
        {&TCadFili::edtDCTFPIS, 1, "59", "Código de DCTF PIS não cadastrado.", ""},
        {&TCadFili::edtDCTFCOFINS, 1, "5856", "", "005856"},
        {&TCadFili::edtDCTFCOFINS, 1, "1", "Código de DCTF COFINS não cadastrado.", ""},
    };
    abrir();
    for (const auto& c : casos) {
        // Cancelling and starting a new inclusion keeps one row's text and regime from reaching
        // the next.
        clicar(tela->BtCancelar);
        tecla(Qt::Key_F2);
        // The regime is clicked on one tab and the code typed on another, so each page is brought
        // forward before its controls receive events.
        tela->PageControl1->setCurrentWidget(tela->TbDadosGerais);
        clicarItem(tela->rgRegimeTribut, c.regime);
        tela->PageControl1->setCurrentWidget(tela->TbComplemento);
        // Drops anything shown by the regime click, so that only messages from leaving the field
        // are compared.
        dialogos.limpar();
        QLineEdit* campo = tela->*c.campo;
        campo->setFocus();
        QTest::keyClicks(campo, QLatin1String(c.texto));
        QTest::keyClick(campo, Qt::Key_Return);
        const std::string rotulo = campo->objectName().toStdString() + " '" + c.texto + "'";
        // An empty string starts with the terminating zero, so this is false for rows that expect
        // no message.
        if (*c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << rotulo;
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre()) << rotulo;
        EXPECT_EQ(campo->text(), QLatin1String(c.depois)) << rotulo;
    }
    // Only digits reach the codes.
    clicar(tela->BtCancelar);
    tecla(Qt::Key_F2);
    tela->PageControl1->setCurrentWidget(tela->TbDadosGerais);
    clicarItem(tela->rgRegimeTribut, 0);
    tela->PageControl1->setCurrentWidget(tela->TbComplemento);
    // No Enter follows, so the text stays "1" instead of being completed to "001"; the letter and
    // the hyphen are dropped while typing.
    QTest::keyClicks(tela->edtCst, QStringLiteral("a1-"));
    EXPECT_EQ(tela->edtCst->text(), QStringLiteral("1"));
}

TEST_F(CadFiliRegimeTributario, SerieDEscondeOCfopEGravaVazio)
{
    abrir();
    tecla(Qt::Key_F2);
    preencher();
    // isHidden() reports the field's own hidden state, whereas isVisible() would also be false
    // just because its tab is not in front.
    EXPECT_TRUE(tela->CFOPNotaSerieD->isHidden());
    tela->SerieSintegraD->setText(QStringLiteral("D"));
    EXPECT_FALSE(tela->CFOPNotaSerieD->isHidden());
    EXPECT_FALSE(regime().lblCFOPNotaSerieD->isHidden());
    // The point is removed even when the text is set by code and not typed.
    tela->CFOPNotaSerieD->setText(QStringLiteral("5.10"));
    EXPECT_EQ(tela->CFOPNotaSerieD->text(), QStringLiteral("510"));
    // A blank counts as no series "D". The CFOP still holds "510" from above, which is what makes
    // the empty column after saving meaningful.
    tela->SerieSintegraD->setText(QStringLiteral(" "));
    EXPECT_TRUE(tela->CFOPNotaSerieD->isHidden());
    // The field is never left with Enter here, so the stored "001" shows that saving completes the
    // code as well.
    tela->edtCst->setText(QStringLiteral("1"));
    clicar(tela->BtOk);
    ASSERT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT CFOPNOTASERIED FROM FILIAIS WHERE CODEMPRESA = '02'"))
                    .toString()
                    .trimmed()
                    .isEmpty());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CST_PADRAO_SN FROM FILIAIS WHERE CODEMPRESA = '02'")).toString(),
              QStringLiteral("001"));
}

TEST_F(CadFiliRegimeTributario, UsarIPIRecusadoQuandoANFeImprimeOReceberDoPDV)
{
    // The parameter row is stored for '02' before that branch exists, so the guard already finds
    // it when the branch is first included.
    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, GERARVENCPDV) VALUES ('02', 'S')"));
    abrir();
    tecla(Qt::Key_F2);
    preencher();
    tela->UsarIPI->setChecked(true);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral(
                    "O parâmetro \"Usar IPI\" não poderá ser habilitado, porque já foi habilitado o parâmetro \r"
                    "\"Imprimir o receber do PDV quando o mesmo for importado para nota fiscal\" \rlocalizado em: "
                    "Cadastro -> Parâmetros -> NF-e, aba DANFE.")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
    dialogos.limpar();
    // The same inclusion is still open; only the tick changes, which shows that it alone held back
    // the save.
    tela->UsarIPI->setChecked(false);
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 1);
}

TEST_F(CadFiliRegimeTributario, RegimeDaFilialLogadaConferidoComANFeEOptanteDaNFSe)
{
    const QString conflito = QStringLiteral(
        "Atenção. A configuração do regime tributário efetuada está conflitante\rcom a configuração dos parâmetros "
        "da nota fiscal eletrônica. Se o regime\rtributário configurado nesta tela estiver correto, favor acessar o "
        "cadastro\rde parâmetros nfe e ajustar a informação Código Regime Tributário. Caso\risto não seja feito "
        "poderão ocorrer erros na geração da nota fiscal.");
    // Fills branch '01' so that it can be saved without other messages. Regime 'P' expects NF-e
    // code "3", and the DCTF codes are the ones seeded in SetUp.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ', RAZAOSOCIAL = 'X', CGC = "
                                  "'11222333000181', ESTADO = 'SP', CODCIDADE = '00001', CEP = '01310100', ENDERECO = "
                                  "'RUA A', REGIMETRIBUTARIO = 'P', FORMAAPURACAOLPRESUMIDO = 1, CODDCTF_PIS = "
                                  "'000058', CODDCTF_COFINS = '005856' WHERE CODEMPRESA = '01'"));
    // Code '1' already disagrees with the expected "3", but the empty environment keeps the
    // comparison from warning.
    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) VALUES ('01', '', '1')"));
    banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, OPTANTESIMPLES) VALUES ('01', '1')"));
    abrir();
    // Clears old messages, edits branch '01' and saves it unchanged, so any difference between
    // runs comes from the parameter tables. The messages are left for the caller to check.
    auto alterar = [this] {
        dialogos.limpar();
        tecla(Qt::Key_F3);
        digitar(tela->CodEmpresa, QStringLiteral("01"));
        clicar(tela->BtOk);
        clicar(tela->BtCancelar);
    };
    alterar();  // no NF-e environment: never a conflict
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // The option went from '1' to '2', which also proves that the silent run did save.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT OPTANTESIMPLES FROM PARANFSE")).toString(), QStringLiteral("2"));
    banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '2'"));
    alterar();  // saved, then warned
    EXPECT_THAT(dialogos.textos(), ElementsAre(conflito));
    // Now the code equals the one expected for 'P', so the warning goes although the environment
    // is still set.
    banco.executar(QStringLiteral("UPDATE PARANFE SET CODREGTRIBUT = '3'"));
    alterar();
    EXPECT_THAT(dialogos.textos(), ElementsAre());
}

}  // namespace

}  // namespace teste_access_filiais_screens_cad_fili_regime_tributario_test
