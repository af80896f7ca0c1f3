// The series management screen driven headless through its widgets: the
// checks of a new last number for ADMIN against other users, the
// confirmations and the release password, and the save.
#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "model/fiscal/screens/gerencia_series_nfe_view.h"
#include "model/fiscal/notas/senha_liberacao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/maquina_teste.h"
#include "support/tela_ativa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_model_fiscal_screens_gerencia_series_nfe_view_test {

namespace {

// Feeds both the session's movement date and senhaLiberacao::doDia, so the password the tests type
// is the one the screen expects. Changing one use alone makes the release prompts refuse it.
const QDate kMovimento(2026, 5, 4);

// Each test seeds the database, opens the screen with abrir() and works its widgets. Two scripts
// answer what the screen asks: dialogos holds the replies to message boxes and records their texts
// in order, while senhas feeds the password dialog through the executor registered in SetUp. Both
// have to be filled before the click that triggers them, since the dialogs run inside that click.
class TelaSeriesNfe : public TesteComBanco {
protected:
    void SetUp() override
    {
        maquina.serieHD = QStringLiteral("HD1");
        banco.executar("UPDATE FILIAIS SET SERIESINTEGRA = '1' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        // The stored number (110) is deliberately apart from the highest issued invoice (101, kept
        // as eight padded digits), so a test can tell which of the two a check compares with.
        banco.executar("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('01', '01', 110)");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000101', '01')");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(kMovimento, QTime(0, 0)));
        // Answers password dialogs without showing them. Each one takes the next entry of senhas,
        // so a wrong try followed by a right one needs two entries, and an empty list acts as the
        // user cancelling. While entries remain, a dialog that arrives here must own a QLineEdit
        // named "Senha".
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (senhas.isEmpty())
                return int(QDialog::Rejected);
            d.findChild<QLineEdit*>(QStringLiteral("Senha"))->setText(senhas.takeFirst());
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // The screen goes first, while the session and the executor still exist. The QPointer is
        // null if a test already deleted the screen, and deleting null does nothing.
        delete tela.data();
        // The registered lambda captures this fixture, so it has to be dropped before the fixture
        // is destroyed.
        Registro<dialogoModal::Executor>::registrar({});
        TSessao::destruirInstancia();
    }

    // The user is set before the screen is built, so the new screen sees the right one. An earlier
    // screen is not deleted here: a test that opens twice must delete the first itself.
    void abrir(const char* usuario)
    {
        TSessao::getInstancia()->DefineUsuario(QLatin1String(usuario));
        tela = new TFrmSeriesNfe();
        mostrarAtiva(*tela);
    }
    // Enters edit mode through the button, as a user would, then sets the text directly. No key is
    // pressed and the focus is not moved to the box, so leaving the number is not exercised here.
    void alterarNumero(const QString& numero)
    {
        QTest::mouseClick(tela->btAlterar, Qt::LeftButton);
        tela->edtNumeroNFe->setText(numero);
    }
    // Reads the table instead of the screen, which tells a refused save from a box that merely
    // shows the old number again.
    int numeroGravado() { return banco.valor("SELECT NUMERO FROM NUMERACAOSERIENFE WHERE SERIE = '01'").toInt(); }

    ConexaoDosParametros parametros;
    MaquinaDeTeste maquina{QStringLiteral("CAIXA1")};
    DialogosRoteirizados dialogos;
    QStringList senhas;
    QPointer<TFrmSeriesNfe> tela;
};

TEST_F(TelaSeriesNfe, AbreEmConsultaComOsDadosDaEstacao)
{
    abrir("MARIA");
    EXPECT_EQ(tela->edtNomeMaquina->text(), QStringLiteral("CAIXA1"));
    EXPECT_EQ(tela->edtSerialHD->text(), QStringLiteral("HD1"));
    EXPECT_EQ(tela->cbSerie->currentText(), QStringLiteral("01"));
    EXPECT_EQ(tela->edtNumeroNFe->text(), QStringLiteral("110"));
    EXPECT_FALSE(tela->edtSerieEletronica->isVisible());
    EXPECT_FALSE(tela->cbSerie->isEnabled());
    EXPECT_FALSE(tela->btOk->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->btAlterar);

    QTest::mouseClick(tela->btAlterar, Qt::LeftButton);
    EXPECT_EQ(tela->Modo(), QStringLiteral("A"));
    EXPECT_EQ(tela->sbBarra->currentMessage(), QStringLiteral("Alteração"));
    EXPECT_TRUE(tela->edtNumeroNFe->isEnabled());
    EXPECT_FALSE(tela->btAlterar->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->cbSerie);

    // Choosing another series shows its number.
    tela->cbSerie->setCurrentIndex(2);
    // Index 2 is series 02. It has no row in NUMERACAOSERIENFE here, so it reads 0 instead of
    // keeping the 110 of series 01.
    EXPECT_EQ(tela->edtNumeroNFe->text(), QStringLiteral("0"));
    // Escape during an edit cancels it and brings back the stored series; the screen stays open.
    QTest::keyClick(tela->cbSerie, Qt::Key_Escape);
    EXPECT_EQ(tela->Modo(), QString());
    EXPECT_EQ(tela->cbSerie->currentText(), QStringLiteral("01"));
}

// MARIA is held to the highest invoice: 100 is below 101 and is refused, 101 passes. For ADMIN and
// MESTRE only the following number counts: after 100 comes 101, which exists, while after 99 comes
// 100, which is free, so 99 passes even though 101 was issued.
TEST_F(TelaSeriesNfe, NovoNumeroValidadoPorUsuario)
{
    // The highest invoice issued is 101; the one after 100 exists.
    const struct {
        const char* usuario;
        const char* numero;
        const char* aviso;  // empty: the change is asked for
    } casos[] = {
        {"MARIA", "100", "O número da nota fiscal informado deve ser maior que 101."},
        {"MARIA", "101", ""},
        {"ADMIN", "100", "Já existe uma nota fiscal registrada para o número posterior ao informado."},
        {"ADMIN", "99", ""},
        {"MESTRE", "100", "Já existe uma nota fiscal registrada para o número posterior ao informado."},
    };
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MESTRE', 'MESTRE')");
    for (const auto& c : casos) {
        abrir(c.usuario);
        alterarNumero(QLatin1String(c.numero));
        // An answer is scripted only where a question is expected. The reply is No, so ValidaDados
        // returns false in each case and the recorded text is what separates a refusal from a
        // question.
        if (!*c.aviso)
            dialogos.responder(false);
        EXPECT_FALSE(tela->ValidaDados()) << c.usuario << " " << c.numero;
        if (*c.aviso) {
            EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.aviso)}) << c.usuario << " " << c.numero;
            EXPECT_EQ(tela->focusWidget(), tela->edtNumeroNFe);
        } else {
            ASSERT_EQ(dialogos.textos().size(), 1);
            EXPECT_TRUE(dialogos.textos().constFirst().contains(
                QStringLiteral("- Alteração na numeração da Nota Fiscal de 110 para %1").arg(QLatin1String(c.numero))));
        }
        // Recorded texts pile up until cleared; without this the size check of the next case would
        // count them too.
        dialogos.limpar();
        delete tela.data();
    }
    // Validation alone writes nothing, whichever way it ended.
    EXPECT_EQ(numeroGravado(), 110);
}

// 91 is free, so ADMIN may go back to 90. The difference shown is 90 - 110 = -20.
TEST_F(TelaSeriesNfe, ConfirmaESenhaDeLiberacaoGravam)
{
    abrir("ADMIN");
    alterarNumero(QStringLiteral("90"));
    dialogos.responder(true);
    // The first entry is refused and the screen asks again instead of giving up; the second is the
    // password for the movement date.
    senhas << QStringLiteral("000000x") << senhaLiberacao::doDia(kMovimento);
    QTest::mouseClick(tela->btOk, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Houve a(s) seguinte(s) alteração(ões) na configuração da Nota Fiscal: \r"
                                          "- Alteração na numeração da Nota Fiscal de 110 para 90 gerando diferença "
                                          "de -20 nota(s). \rÉ necessário informar a senha de liberação para "
                                          "confirmar.\rDeseja continuar?"),
                           QStringLiteral("Senha de Liberação incorreta!"),
                           QStringLiteral("Dados atualizados com sucesso!")}));
    EXPECT_EQ(numeroGravado(), 90);
    EXPECT_EQ(tela->Modo(), QString());
    EXPECT_EQ(tela->edtNumeroNFe->text(), QStringLiteral("90"));
}

// The question is answered Yes but senhas stays empty, so the password dialog is rejected. The
// screen remains in edit mode with the number put back to 110, ready for another try.
TEST_F(TelaSeriesNfe, CancelarASenhaNaoGrava)
{
    abrir("ADMIN");
    alterarNumero(QStringLiteral("95"));
    dialogos.responder(true);
    QTest::mouseClick(tela->btOk, Qt::LeftButton);
    EXPECT_EQ(numeroGravado(), 110);
    EXPECT_EQ(tela->Modo(), QStringLiteral("A"));
    EXPECT_EQ(tela->edtNumeroNFe->text(), QStringLiteral("110"));
}

TEST_F(TelaSeriesNfe, NumeroSaidoComEnter)
{
    abrir("ADMIN");
    QTest::mouseClick(tela->btAlterar, Qt::LeftButton);
    tela->edtNumeroNFe->setFocus();
    tela->edtNumeroNFe->clear();
    QTest::keyClick(tela->edtNumeroNFe, Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Número da última Nf-e emitida não pode ficar em branco.")});
    EXPECT_EQ(tela->focusWidget(), tela->edtNumeroNFe);

    dialogos.limpar();
    // Leading zeros are dropped on leaving the box: "0000123" becomes "123".
    tela->edtNumeroNFe->setText(QStringLiteral("0000123"));
    QTest::keyClick(tela->edtNumeroNFe, Qt::Key_Return);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(tela->edtNumeroNFe->text(), QStringLiteral("123"));
    EXPECT_NE(tela->focusWidget(), tela->edtNumeroNFe);

    // The box takes digits alone, seven at most.
    tela->edtNumeroNFe->clear();
    // Typed key by key so each character meets the box's own filtering: "a" and "-" are dropped, 1
    // to 7 fill the seven places and 8 no longer fits.
    QTest::keyClicks(tela->edtNumeroNFe, QStringLiteral("1a-2345678"));
    EXPECT_EQ(tela->edtNumeroNFe->text(), QStringLiteral("1234567"));
}

TEST_F(TelaSeriesNfe, SerieDeOutraMaquinaPedeConfirmacao)
{
    banco.executar("INSERT INTO SERIESNFMAQUINA (CODEMPRESA, SERIE, NOMEMAQUINA, SERIALHD) VALUES ('01', '02', 'CAIXA2', 'HD2')");
    abrir("ADMIN");
    QTest::mouseClick(tela->btAlterar, Qt::LeftButton);
    tela->cbSerie->setCurrentIndex(2);
    // Two answers, used in order: the warning about the other machine, then the summary of
    // changes. The password is asked for only after the second Yes.
    dialogos.responder(true).responder(true);
    senhas << senhaLiberacao::doDia(kMovimento);
    QTest::mouseClick(tela->btOk, Qt::LeftButton);
    ASSERT_EQ(dialogos.textos().size(), 3);
    EXPECT_EQ(dialogos.textos().at(0),
              QStringLiteral("A série \"02\" foi configurada na máquina \"CAIXA2\" anteriormente. Para o "
                             "funcionamento correto da emissão de nota fiscal em mais de uma máquina é necessária a "
                             "utilização de séries distintas em cada máquina. Confirma a utilização desta série "
                             "nesta máquina?"));
    EXPECT_EQ(dialogos.textos().at(1),
              QStringLiteral("Houve a(s) seguinte(s) alteração(ões) na configuração da Nota Fiscal: \r- Alteração "
                             "na série da Nota Fiscal de 01 para 02.\rÉ necessário informar a senha de liberação "
                             "para confirmar.\rDeseja continuar?"));
    // The row of CAIXA2 is kept and this machine gets its own, so one series may belong to two
    // machines once confirmed.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM SERIESNFMAQUINA WHERE SERIE = '02'").toInt(), 2);
    EXPECT_EQ(banco.valor("SELECT NUMERO FROM NUMERACAOSERIENFE WHERE SERIE = '02'").toInt(), 0);
}

TEST_F(TelaSeriesNfe, SerieForaDaListaPedeUmaSerie)
{
    // Series 12 is assigned to this very machine but is not among the combo's items, so nothing is
    // selected and OK has no series to save.
    banco.executar("INSERT INTO SERIESNFMAQUINA (CODEMPRESA, SERIE, NOMEMAQUINA, SERIALHD) VALUES ('01', '12', 'CAIXA1', 'HD1')");
    abrir("ADMIN");
    EXPECT_EQ(tela->cbSerie->currentIndex(), -1);
    QTest::mouseClick(tela->btAlterar, Qt::LeftButton);
    QTest::mouseClick(tela->btOk, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Série não pode ficar em branco.")});
    EXPECT_EQ(tela->Modo(), QStringLiteral("A"));
}

TEST_F(TelaSeriesNfe, SerieEletronicaVisivelQuandoUsadaEUnica)
{
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('UTILIZASERIEELETRONICA', 'I', 1)");
    // Has no WHERE, so it must run before series 03 is inserted, or both series would carry "5"
    // and "9" would not be taken.
    banco.executar("UPDATE NUMERACAOSERIENFE SET SERIEELETRONICA = '5'");
    banco.executar("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO, SERIEELETRONICA) VALUES ('01', '03', 1, '9')");
    abrir("ADMIN");
    EXPECT_TRUE(tela->edtSerieEletronica->isVisible());
    EXPECT_EQ(tela->edtSerieEletronica->text(), QStringLiteral("5"));
    QTest::mouseClick(tela->btAlterar, Qt::LeftButton);
    // Blank is refused first, then "9", which belongs to series 03. The texts are not cleared
    // between the two, so both are checked together afterwards.
    for (const char* eletronica : {"", "9"}) {
        tela->edtSerieEletronica->setText(QLatin1String(eletronica));
        EXPECT_FALSE(tela->ValidaDados());
    }
    EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("Série eletrônica não pode ficar em branco."),
                                              QStringLiteral("Série eletrônica já está sendo utilizada.")}));

    // Only the electronic series changes: the number stays and is audited
    // with equal old and new numbers.
    dialogos.limpar();
    tela->edtSerieEletronica->setText(QStringLiteral("6"));
    // One Yes is enough. No password is queued, so a release prompt would be rejected and the save
    // would not happen: changing only the electronic series needs a plain confirmation.
    dialogos.responder(true);
    QTest::mouseClick(tela->btOk, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("Confirma alteração dos dados?"),
                                              QStringLiteral("Dados atualizados com sucesso!")}));
    EXPECT_EQ(banco.valor("SELECT SERIEELETRONICA FROM NUMERACAOSERIENFE WHERE SERIE = '01'").toString(),
              QStringLiteral("6"));
    EXPECT_EQ(banco.valor("SELECT OBSERVACAO FROM MOVLOG").toString(),
              QStringLiteral("Alteração do Número da NF para filial: 01 / Serie: 01 / Número NF: De 110 para 110"));
}

}  // namespace

}  // namespace teste_model_fiscal_screens_gerencia_series_nfe_view_test
