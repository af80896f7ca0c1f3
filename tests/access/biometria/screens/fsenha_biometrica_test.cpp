/*
 * Tests the screen that identifies a customer by finger, from opening to the
 * TVerificacaoBiometrica it leaves for the caller. As in the enrolment tests, a replaced modal
 * executor runs a script against the open dialog. Each touch is looked up among the stored
 * customers: a match fills the labels, photo and code, and a failure counts as an attempt. The
 * third failure asks for a manager release through a fake that the test controls. The reader is
 * created by the screen itself, so the model in PARACAD must be set beforehand.
 */
#include "access/biometria/screens/fsenha_biometrica.h"

#include "access/biometria/biometria_cliente.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/screens/dialogo_modal.h"
#include "core/db/sql_query.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/leitor_simulado_teste.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_biometria_screens_fsenha_biometrica_test {

using ::testing::ElementsAre;

namespace {

// This instruction is the first box in every run, so each expected list of dialogs starts with it.
const QString kInstrucao = QStringLiteral("Coloque o dedo sobre o leitor, clique em \"OK\" e aguarde a identificação.");
const QString kLimite = QStringLiteral("Limite de tentativas expirado, informe a senha de alçada.");

// The manager release as the identification asks for it.
class LiberacaoGerenteFalsa : public ILiberacaoGerente {
public:
    // Records each request and what it asked for. While liberar is false it answers with a default
    // result, which the screen takes as a refusal.
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        ++pedidos;
        somenteGerente = SomenteGerente;
        return liberar ? TResultadoLiberacaoGerente{true, QStringLiteral("GERENTE")} : TResultadoLiberacaoGerente{};
    }
    bool liberar = false;
    int pedidos = 0;
    bool somenteGerente = false;
};

class FSenhaBiometrica : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The model decides whether the screen gets a reader at all; the last test blanks it again
        // to show the other path.
        banco.executar(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = '1'"));
        cliente("00000001", "ANTONIO DA SILVA PEREIRA NETO", "DEDO-ANTONIO");
        cliente("00000002", "BEATRIZ", "DEDO-BEATRIZ");
        // The registry keeps a pointer to a fixture member, so TearDown has to take it out again.
        Registro<ILiberacaoGerente>::registrar(&liberacao);
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            tela = qobject_cast<TFSenhaBiometrica*>(&d);
            EXPECT_NE(tela, nullptr);
            if (tela && aoMostrar)
                aoMostrar();
            // Visibility is noted while the dialog can still be asked. After Identifica returns,
            // aberta tells whether the script closed the screen or merely ended.
            aberta = d.isVisible();
            return d.result();
        });
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<ILiberacaoGerente>::registrar(nullptr);
    }

    void cliente(const char* codigo, const char* nome, const char* dedo)
    {
        // Every %3 is replaced by the same text, so one argument fills all three templates.
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, DIGITAL1, DIGITAL2, DIGITAL3) "
                                      "VALUES ('%1', '%2', '%3', '%3', '%3')")
                           .arg(QLatin1String(codigo), QLatin1String(nome), QLatin1String(dedo)));
    }
    // An empty code means that any customer is accepted; a code means that only this customer's
    // finger counts.
    void identificar(const QString& esperado = {})
    {
        TFSenhaBiometrica::Identifica(cn.get(), esperado, &verificacao);
    }
    void clicar(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A key as the user presses it: to the control that has the focus.
    void tecla(Qt::Key k) { QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela, k); }

    LeitorSimuladoTeste simulado{banco.pasta()};
    TVerificacaoBiometrica verificacao;
    DialogosRoteirizados dialogos;
    LiberacaoGerenteFalsa liberacao;
    TFSenhaBiometrica* tela = nullptr;
    std::function<void()> aoMostrar;
    bool aberta = false;
};

TEST_F(FSenhaBiometrica, FindsTheCustomerOfTheFingerAndShowsHisPhoto)
{
    QByteArray foto;
    {
        // A real JPEG is needed because the screen decodes the blob, and arbitrary bytes would
        // leave the pixmap empty.
        QImage imagem(4, 4, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QBuffer buffer(&foto);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "JPEG");
    }
    {
        auto q = banco.novaConexao();
        TSQLQuery insere(q.get());
        // The photo is binary, so it goes in as a blob parameter and not as text within the
        // statement.
        insere.SQL() << QStringLiteral("INSERT INTO FOTOCLIENTE (CODCLIENTE, SEQUENCIA, FOTO) VALUES (:COD, 1, :FOTO)");
        insere.ParamByName(QStringLiteral("COD")).SetAsString(QStringLiteral("00000001"));
        insere.ParamByName(QStringLiteral("FOTO")).SetAsBlob(foto);
        insere.ExecSQL();
    }
    aoMostrar = [this] {
        EXPECT_EQ(simulado.leitor()->Operacao, TSenhaBiometrica::OperacaoLeitura);
        // The customer without a photo comes first, so the next touch also proves that the picture
        // is switched from the stand-by one to the photo.
        simulado.dedo(QStringLiteral("DEDO-BEATRIZ"));
        // No photo on file: the stand-by picture.
        EXPECT_TRUE(tela->ImgAux->isVisibleTo(tela));
        EXPECT_FALSE(tela->ImgFotoCliente->isVisibleTo(tela));
        // The code is already in verificacao before OK is pressed, so the screen writes to the
        // caller's object while it is still open.
        EXPECT_EQ(verificacao.CodCliente, QStringLiteral("00000002"));

        simulado.dedo(QStringLiteral("DEDO-ANTONIO"));
        EXPECT_EQ(tela->lblCodigoCliente->text(), QStringLiteral("00000001"));
        // The name is cut to 20 characters after the dash: "ANTONIO DA SILVA PEREIRA NETO" becomes
        // "ANTONIO DA SILVA PER".
        EXPECT_EQ(tela->lblNomeCliente->text(), QStringLiteral(" - ANTONIO DA SILVA PER"));
        EXPECT_TRUE(tela->ImgFotoCliente->isVisibleTo(tela));
        EXPECT_FALSE(tela->ImgFotoCliente->pixmap().isNull());
        clicar(tela->btnBtOk);
    };
    // Set to true beforehand, so the false checked later can only come from the screen.
    verificacao.NaoConfirmada = true;
    identificar();
    EXPECT_FALSE(aberta);
    EXPECT_FALSE(verificacao.NaoConfirmada);
    EXPECT_EQ(verificacao.CodCliente, QStringLiteral("00000001"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(kInstrucao));
    // Closing let the reader go.
    EXPECT_FALSE(simulado.leitor()->Disponivel());
    EXPECT_FALSE(simulado.leitor()->OnMensagem);
}

TEST_F(FSenhaBiometrica, ThirdFailureAsksTheManagerReleaseAndOnlyAReleaseCloses)
{
    aoMostrar = [this] {
        // BEATRIZ is on file but is not customer 00000001. Her finger and the unknown one fail
        // alike and give the same message, with 2 and then 1 attempts left.
        simulado.dedo(QStringLiteral("DEDO-BEATRIZ"));
        simulado.dedo(QStringLiteral("DEDO-DESCONHECIDO"));
        EXPECT_EQ(tela->Tentativas, 2);
        // The release refused: the screen stays.
        simulado.dedo(QStringLiteral("DEDO-BEATRIZ"));
        // The third failure shows the limit box instead of "restantes: 0" and asks for the
        // release. A refusal does not restore the attempts, so the next wrong finger asks again at
        // once.
        EXPECT_EQ(liberacao.pedidos, 1);
        EXPECT_TRUE(liberacao.somenteGerente);
        EXPECT_TRUE(tela->isVisible());
        liberacao.liberar = true;
        simulado.dedo(QStringLiteral("DEDO-BEATRIZ"));
    };
    verificacao.NaoConfirmada = true;
    identificar(QStringLiteral("00000001"));
    EXPECT_FALSE(aberta);
    EXPECT_EQ(liberacao.pedidos, 2);
    // A release counts as confirmed although nobody was identified. Callers must be ready for
    // NaoConfirmada being false with an empty CodCliente.
    EXPECT_FALSE(verificacao.NaoConfirmada);
    EXPECT_TRUE(verificacao.CodCliente.isEmpty());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(kInstrucao,
                            QStringLiteral("Digital não corresponde ao cliente informado no cabeçalho. Tentativas "
                                           "restantes: 2."),
                            QStringLiteral("Digital não corresponde ao cliente informado no cabeçalho. Tentativas "
                                           "restantes: 1."),
                            kLimite, kLimite));
}

TEST_F(FSenhaBiometrica, UnknownFingerCountsWhenAnyCustomerIsSought)
{
    aoMostrar = [this] {
        // No code is expected here, so this finger is a success and uses up no attempt; Tentativas
        // is 1 after the unknown one.
        simulado.dedo(QStringLiteral("DEDO-BEATRIZ"));
        // The customer found first is forgotten when the next finger is unknown.
        simulado.dedo(QStringLiteral("DEDO-DESCONHECIDO"));
        EXPECT_TRUE(tela->lblCodigoCliente->text().isEmpty());
        EXPECT_TRUE(verificacao.CodCliente.isEmpty());
        EXPECT_EQ(tela->lblMensagem->text(), QStringLiteral("Coloque o dedo sobre o leitor e aguarde a identificação."));
        EXPECT_EQ(tela->Tentativas, 1);
        // Pressing OK while nobody is recognised asks for a new reading.
        simulado.leitor()->LimpaOperacao();
        clicar(tela->btnBtOk);
        EXPECT_TRUE(tela->isVisible());
        EXPECT_EQ(simulado.leitor()->Operacao, TSenhaBiometrica::OperacaoLeitura);
        tecla(Qt::Key_Escape);
    };
    identificar();
    EXPECT_FALSE(aberta);
    // Leaving with Escape keeps the identification unconfirmed, which is what the caller has to
    // test.
    EXPECT_TRUE(verificacao.NaoConfirmada);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(kInstrucao, QStringLiteral("Não há nenhum cliente que tenha essa digital cadastrada. "
                                                       "Tentativas restantes: 2.")));
}

TEST_F(FSenhaBiometrica, WithoutAReaderModelNothingIsStarted)
{
    // A lone blank counts as no model, just like an empty value.
    banco.executar(QStringLiteral("UPDATE PARACAD SET MODELOLEITORDIGITAL = ' '"));
    aoMostrar = [this] {
        // The simulated device belongs to the fixture here too, but without a model the screen
        // creates no shared reader.
        EXPECT_EQ(leitorBiometrico::Atual(), nullptr);
        tecla(Qt::Key_F2);
        clicar(tela->btnBtCancelar);
    };
    identificar();
    EXPECT_TRUE(verificacao.NaoConfirmada);
    // Opening, F2 and cancelling together give a single box about the missing reader.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(kInstrucao, QStringLiteral("Não foi encontrado leitor biométrico para ativar.\rVerifique "
                                                       "se o leitor esta instalado corretamente e reinicie o sistema.")));
}

}  // namespace

}  // namespace teste_access_biometria_screens_fsenha_biometrica_test
