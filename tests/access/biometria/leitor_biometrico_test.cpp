/*
 * Drives the fingerprint reader through enrolment, checking and reading with a simulated device
 * and scripted dialogs. Each call to simulado.dedo is one touch whose text plays the template; the
 * reader answers through OnMensagem, and the fixture logs every answer with the Situacao of that
 * moment. The later tests look at reactivation in the base class and at the shared reader kept by
 * leitorBiometrico. That shared reader is global state, so tests clear it with Define(nullptr)
 * where they need a fresh start.
 */
#include "access/biometria/leitor_biometrico.h"

#include "support/dialogos_roteirizados.h"
#include "support/leitor_simulado_teste.h"
#include "support/pasta_temporaria.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_biometria_leitor_biometrico_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One message with the state it came with. In these tests 0 goes with a capture that needs more
// touches, 1 with a finished step, and 2 with a refusal, a failure or the restart of enrolment
// after a failed check.
struct Evento {
    quint8 situacao;
    QString mensagem;
    bool operator==(const Evento&) const = default;
};

// Found by gtest through argument lookup, so a failed match prints the state and text instead of
// raw bytes.
void PrintTo(const Evento& e, std::ostream* os)
{
    *os << int(e.situacao) << " \"" << e.mensagem.toStdString() << '"';
}

class LeitorBiometrico : public ::testing::Test {
protected:
    void SetUp() override
    {
        leitor = simulado.criar();
        ASSERT_NE(leitor, nullptr);
        // Situacao is read inside the callback because a later touch changes it. The reader must
        // therefore set its state before it sends the message.
        leitor->OnMensagem = [this](TSenhaBiometrica*, const QString& m) { eventos.push_back({leitor->Situacao, m}); };
    }

    // The folder is declared before the simulated reader that is built from it, and so is also
    // destroyed after it.
    PastaProgramaTemporaria pasta;
    LeitorSimuladoTeste simulado{pasta};
    DialogosRoteirizados dialogos;
    TLeitorBiometrico* leitor = nullptr;
    std::vector<Evento> eventos;
};

std::unique_ptr<TUsuarioBiometrico> candidato(const QString& nome, const QString& senha, const TDigitais& digitais)
{
    auto c = std::make_unique<TUsuarioBiometrico>();
    c->Usuario = nome;
    c->Senha = senha;
    c->DefineDigitais(digitais);
    return c;
}

// The slots fill from the last to the first: capture one goes to Digital3, two to Digital2, three
// to Digital1. The refused finger fills none, so after it the next good touch still leaves one to
// go: 2 left, refused, 1 left, done.
TEST_F(LeitorBiometrico, EnrolmentTakesThreeMatchingCapturesAndThenChecks)
{
    leitor->DefineOperacao(TSenhaBiometrica::OperacaoCadastro);
    simulado.dedo(QStringLiteral("POLEGAR"));
    EXPECT_EQ(leitor->Digitais.Digital3, QStringLiteral("POLEGAR"));
    // A different finger at the second capture is refused and leaves the
    // first capture in place; the next one is compared with it again.
    simulado.dedo(QStringLiteral("INDICADOR"));
    EXPECT_TRUE(leitor->Digitais.Digital2.isEmpty());
    simulado.dedo(QStringLiteral("POLEGAR"));
    simulado.dedo(QStringLiteral("POLEGAR"));

    EXPECT_THAT(eventos, ElementsAre(Evento{0, QStringLiteral("Posicione o dedo mais 2 vezes.")},
                                     Evento{2, QStringLiteral("Digital não confere com digital anterior.")},
                                     Evento{0, QStringLiteral("Posicione o dedo mais 1 vez.")},
                                     Evento{1, QStringLiteral("Captura realizada com sucesso.")}));
    EXPECT_EQ(leitor->Digitais.Digital1, QStringLiteral("POLEGAR"));
    EXPECT_EQ(leitor->Digitais.Digital2, QStringLiteral("POLEGAR"));
    // The third capture moves the reader to checking by itself. That is why the touch below is
    // compared with the new templates without another DefineOperacao.
    EXPECT_EQ(leitor->Operacao, TSenhaBiometrica::OperacaoConferencia);

    eventos.clear();
    simulado.dedo(QStringLiteral("POLEGAR"));
    EXPECT_THAT(eventos, ElementsAre(Evento{1, QStringLiteral("Digitais comparadas com sucesso.")}));
}

TEST_F(LeitorBiometrico, CheckWithoutTemplatesOrWithAnotherFinger)
{
    leitor->DefineOperacao(TSenhaBiometrica::OperacaoConferencia);
    // With no templates to compare, the check ends in a message alone. The dialog list at the end
    // holds two questions, both from the touches of "X".
    simulado.dedo(QStringLiteral("POLEGAR"));

    leitor->DefineDigitais({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The answer is queued before the touch because the question is asked while dedo is still
    // running. Answering no keeps the stored templates, as Digital2 shows.
    dialogos.responder(false);
    simulado.dedo(QStringLiteral("X"));
    EXPECT_EQ(leitor->Digitais.Digital2, QStringLiteral("B"));

    // Yes to the update: the templates go and the next captures enrol.
    dialogos.responder(true);
    simulado.dedo(QStringLiteral("X"));

    EXPECT_THAT(eventos, ElementsAre(Evento{2, QStringLiteral("Não foi encontrado digitais para conferência.")},
                                     Evento{2, QStringLiteral("Digitais não conferem.")},
                                     Evento{2, QStringLiteral("Posicione o dedo 3 vezes.")}));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Há a necessidade de atualizar as digitais. \rDeseja realizar este procedimento?"),
                            QStringLiteral("Há a necessidade de atualizar as digitais. \rDeseja realizar este procedimento?")));
    EXPECT_FALSE(AlgumaDigital(leitor->Digitais));
    EXPECT_EQ(leitor->Operacao, TSenhaBiometrica::OperacaoCadastro);
}

TEST_F(LeitorBiometrico, ReadingIdentifiesTheFirstMatchingCandidateAndForgetsTheCapture)
{
    // The candidates use different text in each slot, so the test can tell which stored template
    // was matched.
    TColecaoUsuarioBiometrico candidatos;
    candidatos.Adiciona(candidato(QStringLiteral("ANA"), QStringLiteral("h1"),
                                  {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}));
    candidatos.Adiciona(candidato(QStringLiteral("BETO"), QStringLiteral("h2"),
                                  {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}));

    leitor->DefineOperacao(TSenhaBiometrica::OperacaoLeitura);
    // "B3" equals only the third template of BETO, so one matching slot is enough and the first
    // candidate must be passed over.
    simulado.dedo(QStringLiteral("B3"));
    EXPECT_THAT(eventos, ElementsAre(Evento{1, QStringLiteral("Leitura biométrica feita com sucesso.")}));
    EXPECT_EQ(leitor->Operacao, TSenhaBiometrica::OperacaoLeitura);  // every finger placed is read

    // The result carries the templates stored for the candidate, not the capture, hence "B1" in
    // Digital1. The call also empties the reader's own templates, so one touch cannot identify
    // somebody twice.
    const auto achado = leitor->IdentificaUsuario(candidatos);
    ASSERT_NE(achado, nullptr);
    EXPECT_EQ(achado->Usuario, QStringLiteral("BETO"));
    EXPECT_EQ(achado->Senha, QStringLiteral("h2"));
    EXPECT_EQ(achado->Digitais.Digital1, QStringLiteral("B1"));
    EXPECT_FALSE(AlgumaDigital(leitor->Digitais));

    simulado.dedo(QStringLiteral("Z"));
    EXPECT_EQ(leitor->IdentificaUsuario(candidatos), nullptr);
    simulado.dedo(QStringLiteral("A1"));
    // "A1" would match ANA, but the list is empty. The capture is still dropped, so it cannot leak
    // into a later identification.
    EXPECT_EQ(leitor->IdentificaUsuario(TColecaoUsuarioBiometrico()), nullptr);
    EXPECT_FALSE(AlgumaDigital(leitor->Digitais));
}

TEST_F(LeitorBiometrico, FailedCaptureIsToldAndRaised)
{
    struct Caso {
        quint8 operacao;
        QString mensagem;
    };
    // The operation number selects the wording, "captura" for 1 and "leitura" for 3, and the
    // device's own text after "ERRO:" ends up in the brackets.
    for (const Caso& caso : {Caso{1, QStringLiteral("Erro ao efetuar captura biométrica.(sensor sujo).")},
                             Caso{3, QStringLiteral("Erro ao efetuar leitura biométrica.(sensor sujo).")}}) {
        SCOPED_TRACE(caso.operacao);
        // Both cases share one reader and one log, so messages, dialogs and templates are emptied
        // before each case.
        eventos.clear();
        dialogos.limpar();
        leitor->LimpaDigitais();
        leitor->DefineOperacao(caso.operacao);
        // A capture coming from the device is shown in the error box.
        simulado.dedo(QStringLiteral("ERRO:sensor sujo"));
        EXPECT_THAT(eventos, ElementsAre(Evento{2, caso.mensagem}));
        EXPECT_THAT(dialogos.mensagens(), ElementsAre(DialogosRoteirizados::Mensagem(TipoMensagem::Erro, caso.mensagem)));
        // Run directly, the failure is raised after the message.
        EXPECT_THROW(leitor->PCapturou(), std::exception);
        EXPECT_FALSE(AlgumaDigital(leitor->Digitais));
    }
}

TEST_F(LeitorBiometrico, ClosedReaderIgnoresFingersUntilReactivated)
{
    leitor->DefineOperacao(TSenhaBiometrica::OperacaoLeitura);
    // A closed reader answers its queries with neutral values, -1 for the device and an empty
    // version, instead of failing.
    ASSERT_TRUE(leitor->Desativar());
    EXPECT_FALSE(leitor->Disponivel());
    EXPECT_EQ(leitor->IdDispositivo(), -1);
    EXPECT_TRUE(leitor->RetornaVersao().isEmpty());
    simulado.dedo(QStringLiteral("A"));
    EXPECT_THAT(eventos, IsEmpty());

    ASSERT_TRUE(leitor->Reativar());
    EXPECT_EQ(leitor->NumeroDispositivo(), 1);
    EXPECT_EQ(leitor->RetornaVersao(), QStringLiteral("SIMULADO"));
    simulado.dedo(QStringLiteral("A"));
    // The handler set in SetUp survives closing and reopening, since this touch is reported
    // without assigning it again.
    EXPECT_EQ(eventos.size(), 1u);
}

// A reader whose device refuses to close, or to open.
class LeitorRecusa : public TSenhaBiometrica {
public:
    bool AtivaLeitor() override
    {
        // Counted before the throw, so the test can tell an opening that failed from one that was
        // never tried.
        ++aberturas;
        throw std::runtime_error("sem driver");
    }
    bool DesativaLeitor() override { return fechaOk; }
    bool fechaOk = false;
    int aberturas = 0;
};

TEST(LeitorBiometricoBase, ReactivationStopsWhenClosingFailsAndOpeningFailuresAreExplained)
{
    LeitorRecusa leitor;
    // Reativar closes first and opens only if that worked. A refused close returns false with no
    // opening tried, so the count stays at 0.
    EXPECT_FALSE(leitor.Reativar());
    EXPECT_EQ(leitor.aberturas, 0);

    leitor.fechaOk = true;
    try {
        leitor.Reativar();
        // FAIL records the failure and leaves the test, so a missing exception is not mistaken for
        // a caught one.
        FAIL() << "the opening failure must be raised";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Erro de comunicação com o leitor biométrico.\rVerifique se o mesmo possui seu "
                                 "respectivo driver instalado e se está conectado.\rNão será possível ativar o "
                                 "dispositivo.\rErro: sem driver"));
    }
    EXPECT_EQ(leitor.aberturas, 1);
}

TEST(LeitorBiometricoCompartilhado, CreatedOnlyForAReaderModelAndAnInstalledDevice)
{
    struct Caso {
        QString instalacao;
        QString modelo;
        bool cria;
    };
    // Models 0 and 1 create a reader, with blanks around the number ignored and the device name
    // read in either case. An empty model, model 2, or an installation without the
    // LeitorBiometrico entry creates none.
    for (const Caso& caso : {Caso{QStringLiteral("LeitorBiometrico=SIMULADO\n"), QStringLiteral(" 0 "), true},
                             Caso{QStringLiteral("LeitorBiometrico=simulado\n"), QStringLiteral("1"), true},
                             Caso{QStringLiteral("LeitorBiometrico=SIMULADO\n"), QString(), false},
                             Caso{QStringLiteral("LeitorBiometrico=SIMULADO\n"), QStringLiteral("2"), false},
                             Caso{QString(), QStringLiteral("1"), false}}) {
        SCOPED_TRACE(caso.instalacao.toStdString() + caso.modelo.toStdString());
        PastaProgramaTemporaria pasta;
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\n") + caso.instalacao);
        // Without this reset Cria would hand out the reader of the previous case and the new
        // settings would go untested.
        leitorBiometrico::Define(nullptr);
        TSenhaBiometrica* leitor = leitorBiometrico::Cria(caso.modelo);
        EXPECT_EQ(leitor != nullptr, caso.cria);
        EXPECT_EQ(leitorBiometrico::Atual(), leitor);
        // The one reader is handed out again, whatever is asked later.
        if (leitor) {
            // An empty model creates nothing when there is no reader, as the third case shows.
            // Here it returns the existing one, so the model counts only at creation.
            EXPECT_EQ(leitorBiometrico::Cria(QString()), leitor);
        }
    }
    leitorBiometrico::Define(nullptr);
}

}  // namespace

}  // namespace teste_access_biometria_leitor_biometrico_test
