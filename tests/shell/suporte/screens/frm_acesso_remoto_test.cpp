#include "shell/suporte/screens/frm_acesso_remoto.h"

#include "core/funcoes/funcoes.h"
#include "core/interface/servicos_desktop.h"
#include "support/banco_teste.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/servidor_http_falso.h"
#include "support/sessao_teste.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QUrlQuery>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_shell_suporte_screens_frm_acesso_remoto_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QByteArray kPrograma = QByteArray("#!/bin/sh\necho suporte\n").repeated(2000);
const QString kPagina = QStringLiteral("https://suporte.fabricante.com.br/acesso");

class AcessoRemoto : public TesteComBanco, public ComandosTela<TfrmAcessoRemoto> {
protected:
    void SetUp() override
    {
        configurar(QString::fromLatin1(QCryptographicHash::hash(kPrograma, QCryptographicHash::Sha256).toHex()));
        paraDiv("LINKDOWNLOADACESSOREMOTO", servidor.endereco() + QStringLiteral("/download"));
        paraDiv("NOMEAPLICATIVOACESSOREMOTO", QStringLiteral("SuporteRemoto"));
        paraDiv("LINKACESSOREMOTOQVD", kPagina);
        paraDiv("TELEFONECONTATOQVD", QStringLiteral("1140041234"));
        servicosDesktop::definirIniciadorPrograma([this](const QString& Arquivo) {
            iniciados << Arquivo;
            return true;
        });
        servicosDesktop::definirAbridorUrl([this](const QString& Endereco) {
            abertos << Endereco;
            return true;
        });
        abrir();
    }
    void TearDown() override
    {
        delete tela.data();
        servicosDesktop::definirIniciadorPrograma({});
        servicosDesktop::definirAbridorUrl({});
    }
    void configurar(const QString& resumo)
    {
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaServicos=2\nSha256AcessoRemoto=%1\n"
                                              "TelefoneSuporte=0800 123 4567\n")
                                   .arg(resumo));
    }
    void paraDiv(const char* chave, const QString& valor)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                      "VALUES ('%1', 'S', '%2') MATCHING (ID_DESCRICAO)")
                           .arg(QLatin1String(chave), valor));
    }
    void conectar(const QString& codigo)
    {
        tela->edtCodigo->setText(codigo);
        clicar(tela->btnConectar);
    }
    QString arquivo() { return banco.pasta().arquivo(QStringLiteral("SuporteRemoto")); }
    int registrosDeAcesso() const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE ACAO = 'Acesso Remoto'")).toInt();
    }

    ConexaoDosParametros parametros;
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    DialogosRoteirizados dialogos;
    ServidorHttpFalso servidor;
    QStringList iniciados;
    QStringList abertos;
};

}  // namespace

TEST_F(AcessoRemoto, CodigoPostadoProgramaConferidoGravadoEIniciado)
{
    if (!TFuncoes::VerificarConexaoInternet(false))
        GTEST_SKIP() << "sem rota de rede nesta máquina";
    EXPECT_EQ(tela->lblMensagem1->text(), QStringLiteral("Obtenha seu código ligando para: (11)4004-1234"));
    QFile antigo(arquivo());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("versão antiga");
    antigo.close();
    servidor.responder(200, kPrograma, "application/octet-stream");

    conectar(QStringLiteral("123456"));

    ASSERT_EQ(servidor.requisicoes().size(), 1);
    const ServidorHttpFalso::Requisicao pedido = servidor.requisicoes().first();
    EXPECT_EQ(pedido.metodo, "POST");
    EXPECT_EQ(pedido.alvo, "/download");
    EXPECT_EQ(pedido.cabecalho("content-type"), "application/x-www-form-urlencoded");
    const QUrlQuery campos(QString::fromLatin1(pedido.corpo));
    EXPECT_EQ(campos.queryItemValue(QStringLiteral("code")), QStringLiteral("123456"));
    EXPECT_EQ(campos.queryItemValue(QStringLiteral("language")), QStringLiteral("pt-br"));

    QFile salvo(arquivo());
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_EQ(salvo.readAll(), kPrograma);  // the old copy was replaced
    EXPECT_THAT(iniciados, ElementsAre(arquivo()));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_FALSE(tela->gauBarraProgresso->isVisible());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT OBSERVACAO FROM MOVLOG WHERE CHAVE = '123456'")).toString(),
              QStringLiteral("Solicitado acesso remoto a máquina: ") + TFuncoes::RetornarNomeComputador());
}

TEST_F(AcessoRemoto, CodigoIncompletoRecusadoAntesDaRedeEColarGuardaSoOsDigitos)
{
    if (!TFuncoes::VerificarConexaoInternet(false))
        GTEST_SKIP() << "sem rota de rede nesta máquina";
    conectar(QString());
    conectar(QStringLiteral("12345"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Preencha o código de 6 dígitos.", "O código deve conter 6 dígitos."));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
    EXPECT_EQ(registrosDeAcesso(), 0);

    QApplication::clipboard()->setText(QStringLiteral("código: 98-76 54 3210"));
    tela->edtCodigo->setFocus();
    QTest::keyClick(tela->edtCodigo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("987654"));
    QTest::keyClicks(tela->edtCodigo, QStringLiteral("a"));
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("987654"));
}

TEST_F(AcessoRemoto, FalhasAvisamEAbremAPaginaDoSuporte)
{
    if (!TFuncoes::VerificarConexaoInternet(false))
        GTEST_SKIP() << "sem rota de rede nesta máquina";
    const QString falhaDownload = QStringLiteral(
        "Ocorreu um problema durante o download do arquivo.\rVocê será redirecionado para o site da QVD onde deverá "
        "digitar o código novamente.");
    const QString falhaExecucao = QStringLiteral(
        "Ocorreu um problema na execução do arquivo.\rVocê será redirecionado para o site da QVD onde deverá "
        "digitar o código novamente.");

    // the service refuses
    servidor.responder(500, "erro");
    conectar(QStringLiteral("111111"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(falhaDownload + QStringLiteral("\r\rInformação para o suporte técnico:\r"
                                                           "HTTP/1.1 500 Internal Server Error")));
    EXPECT_THAT(abertos, ElementsAre(kPagina));

    // what came is not the trusted program: never started nor kept
    dialogos.limpar();
    servidor.responder(200, "outro programa", "application/octet-stream");
    conectar(QStringLiteral("222222"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(falhaExecucao + QStringLiteral("\r\r")));
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_FALSE(QFile::exists(arquivo()));

    // without the trusted digest nothing is downloaded
    dialogos.limpar();
    configurar(QString());
    conectar(QStringLiteral("333333"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(falhaDownload));
    EXPECT_EQ(servidor.requisicoes().size(), 2);

    // every request left its audit row, whatever came of it
    EXPECT_EQ(registrosDeAcesso(), 3);
}

TEST_F(AcessoRemoto, CodigoJaUsadoPedeNovoCodigoSemAbrirAPagina)
{
    if (!TFuncoes::VerificarConexaoInternet(false))
        GTEST_SKIP() << "sem rota de rede nesta máquina";
    servidor.responder(302, {}, "text/html");
    conectar(QStringLiteral("123456"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Código já utilizado!\rSolicite ao suporte técnico um novo código."));
    EXPECT_THAT(abertos, IsEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->edtCodigo);
}

TEST_F(AcessoRemoto, SemPaginaDoSuporteOrientaAAtualizarABase)
{
    if (!TFuncoes::VerificarConexaoInternet(false))
        GTEST_SKIP() << "sem rota de rede nesta máquina";
    paraDiv("LINKACESSOREMOTOQVD", QString());
    paraDiv("TELEFONECONTATOQVD", QString());
    delete tela.data();
    abrir();
    // the installation's own number when the database has none
    EXPECT_EQ(tela->lblMensagem1->text(), QStringLiteral("Obtenha seu código ligando para: 0800 123 4567"));
    servidor.responder(404, {});
    conectar(QStringLiteral("123456"));
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(dialogos.textos().at(1),
              QStringLiteral("Não foi encontrado o link do \"Acesso Remoto da QVD\".\rFavor executar a atualização "
                             "da base de dados em \"Utilitários > Atualiza Base de Dados\"."));
    EXPECT_THAT(abertos, IsEmpty());
}

}  // namespace teste_shell_suporte_screens_frm_acesso_remoto_test
