// Usage records: one post per screen shown, in the background, only when the
// installation names the service and a branch is logged.
#include "core/rede/tarefas_segundo_plano.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "support/pasta_temporaria.h"
#include "support/servidor_http_falso.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace teste_core_rede_rest_registro_uso_test {

namespace {

// The texts differ from one another, so a member filled from the wrong getter shows up in the
// comparison. The record's nomeUsuario is expected to carry NomeComputador, CAIXA01, and the CNPJ,
// bare digits here, is expected punctuated.
class SessaoDeTeste : public ISessaoAtual {
public:
    QString CodigoFilial() override { return QStringLiteral("01"); }
    QString CnpjFilial() override { return QStringLiteral("12345678000195"); }
    QString NomeFilial() override { return QStringLiteral("LOJA CENTRAL LTDA"); }
    QString NomeUsuario() override { return QStringLiteral("MARIA"); }
    int NivelAcesso(const QString&) override { return 3; }
    QString NomeComputador() override { return QStringLiteral("CAIXA01"); }
};

class RegistroUso : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registers the address of a fixture member, so it has to be taken out again before the
        // fixture is destroyed.
        Registro<ISessaoAtual>::registrar(&sessao);
        ValoresLogin().HubToken = QStringLiteral("tk-uso");
        ValoresLogin().Versao = QStringLiteral("23.11.1");
        configurar(servidor.endereco() + QStringLiteral("/analytics"));
    }
    void TearDown() override
    {
        // The posts run in the background and may still need the session and the server, so they
        // are drained before the session is unregistered and the members go.
        EXPECT_TRUE(segundoPlano::aguardar(5000));
        Registro<ISessaoAtual>::registrar(nullptr);
        // Login values outlive the fixture; the reset keeps this token and version out of later
        // tests.
        ValoresLogin() = TValoresLogin();
    }
    void configurar(const QString& endereco)
    {
        // The one-second wait bounds a post, which keeps the mute-server test short. An empty
        // address leaves the key present with no value.
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nTempoEsperaServicos=1\nEnderecoRegistrosUso=%1\n").arg(endereco));
    }

    PastaProgramaTemporaria pasta;
    SessaoDeTeste sessao;
    ServidorHttpFalso servidor;
};

}  // namespace

TEST_F(RegistroUso, TelaAbertaPostaUmRegistroComOsMembrosEmOrdem)
{
    TThreadDataAnalyticsRest::RegistrarRotina(QStringLiteral("Cadastro de Clientes"));
    ASSERT_TRUE(servidor.aguardarRequisicoes(1, 5000));

    const auto r = servidor.requisicoes().first();
    EXPECT_EQ(r.metodo, "POST");
    EXPECT_EQ(r.alvo, "/analytics/rotina");
    EXPECT_EQ(r.cabecalho("Authorization"), "Bearer tk-uso");

    const QJsonObject o = QJsonDocument::fromJson(r.corpo).object();
    EXPECT_EQ(o.value(QStringLiteral("nomeUsuario")).toString(), QStringLiteral("CAIXA01"));
    EXPECT_TRUE(o.value(QStringLiteral("unit")).toString().startsWith(QStringLiteral("Sem Unit - ")));
    EXPECT_EQ(o.value(QStringLiteral("rotina")).toString(), QStringLiteral("Cadastro de Clientes"));
    EXPECT_EQ(o.value(QStringLiteral("cnpj")).toString(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(o.value(QStringLiteral("nomeCnpj")).toString(), QStringLiteral("LOJA CENTRAL LTDA"));
    EXPECT_EQ(o.value(QStringLiteral("versao")).toString(), QStringLiteral("23.11.1"));

    const QByteArray c = r.corpo;
    // Order is checked on the raw bytes because QJsonObject does not keep the order of the text. A
    // missing member gives -1, which fails even for the first name, as -1 is not greater than -1.
    qsizetype anterior = -1;
    for (const char* membro : {"\"nomeUsuario\"", "\"unit\"", "\"rotina\"", "\"cnpj\"", "\"nomeCnpj\"", "\"versao\""}) {
        const qsizetype p = c.indexOf(membro);
        EXPECT_GT(p, anterior) << membro;
        anterior = p;
    }
    EXPECT_TRUE(c.startsWith("{\r\n"));
}

TEST_F(RegistroUso, LegendaComAspasViraJSONValido)
{
    // An unescaped quote would end the string early and break the parse, so getting the same
    // caption back proves the escaping.
    TThreadDataAnalyticsRest::RegistrarRotina(QStringLiteral("Pedido \"rápido\"\\ 2"));
    ASSERT_TRUE(servidor.aguardarRequisicoes(1, 5000));
    EXPECT_EQ(QJsonDocument::fromJson(servidor.requisicoes().first().corpo)
                  .object()
                  .value(QStringLiteral("rotina"))
                  .toString(),
              QStringLiteral("Pedido \"rápido\"\\ 2"));
}

TEST_F(RegistroUso, SemEnderecoOuSemFilialNadaEhEnviado)
{
    // The two halves remove one condition at a time: first the address with a session present,
    // then the session with an address present.
    configurar(QString());
    TThreadDataAnalyticsRest::RegistrarRotina(QStringLiteral("Tela A"));

    configurar(servidor.endereco());
    Registro<ISessaoAtual>::registrar(nullptr);
    EXPECT_NO_THROW(TThreadDataAnalyticsRest::RegistrarRotina(QStringLiteral("Tela B")));

    // Waiting for the background work first gives a wrongly sent post time to arrive; the 200 ms
    // after it is a last margin.
    EXPECT_TRUE(segundoPlano::aguardar(5000));
    EXPECT_FALSE(servidor.aguardarRequisicoes(1, 200));
}

TEST_F(RegistroUso, ServicoMudoNaoSeguraQuemAbriuATela)
{
    ServidorHttpFalso::Resposta muda;
    muda.semResposta = true;
    servidor.definirPadrao(muda);

    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 3; ++i)
        TThreadDataAnalyticsRest::RegistrarRotina(QStringLiteral("Tela %1").arg(i));
    // The limit lies under the one-second wait of a single post, so a caller held up by even one
    // unanswered post would exceed it.
    EXPECT_LT(t.elapsed(), 900);
    // Each post gives up after the installation's wait.
    EXPECT_TRUE(segundoPlano::aguardar(8000));
}

}  // namespace teste_core_rede_rest_registro_uso_test
