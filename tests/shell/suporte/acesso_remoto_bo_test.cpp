// The remote-support download, without its screen: which names the shared
// parameter may give the program, and that an earlier copy is replaced only
// by the program the installation trusts.
#include "shell/suporte/acesso_remoto_bo.h"

#include "core/interface/servicos_desktop.h"
#include "platform/pasta_programa.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/servidor_http_falso.h"
#include "support/sessao_teste.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_shell_suporte_acesso_remoto_bo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QByteArray kPrograma = QByteArray("#!/bin/sh\necho suporte\n").repeated(500);

class AcessoRemotoBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.pasta().escrever(
            QStringLiteral("MovantaInstalacao.ini"),
            QStringLiteral("[Instalacao]\nTempoEsperaServicos=5\nSha256AcessoRemoto=%1\n")
                .arg(QString::fromLatin1(QCryptographicHash::hash(kPrograma, QCryptographicHash::Sha256).toHex())));
        paraDiv("LINKDOWNLOADACESSOREMOTO", servidor.endereco() + QStringLiteral("/download"));
        nome(QStringLiteral("SuporteRemoto"));
        servicosDesktop::definirIniciadorPrograma([this](const QString& Arquivo) {
            iniciados << Arquivo;
            return true;
        });
    }
    void TearDown() override { servicosDesktop::definirIniciadorPrograma({}); }

    void paraDiv(const char* chave, const QString& valor)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                      "VALUES ('%1', 'S', '%2') MATCHING (ID_DESCRICAO)")
                           .arg(QLatin1String(chave), valor));
        TParametrosBO::destruirInstancia();  // the next read sees the row
    }
    void nome(const QString& Nome) { paraDiv("NOMEAPLICATIVOACESSOREMOTO", Nome); }
    QString arquivo() const { return plataforma::pastaPrograma() + QStringLiteral("SuporteRemoto"); }
    QByteArray conteudo() const
    {
        QFile f(arquivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the program folder holds besides the database and the settings.
    QStringList restos() const
    {
        QStringList r = QDir(plataforma::pastaPrograma()).entryList(QDir::Files | QDir::Hidden);
        r.removeIf([](const QString& n) {
            return n.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) || n == QLatin1String("MOVANTA.FDB")
                   || n == QLatin1String("Caminho.Dir");
        });
        return r;
    }

    ConexaoDosParametros parametros;
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    ServidorHttpFalso servidor;
    QStringList iniciados;
    TAcessoRemotoBO bo;
};

}  // namespace

TEST_F(AcessoRemotoBO, NomeDoProgramaNuncaEUmArquivoDaInstalacao)
{
    QDir(plataforma::pastaPrograma()).mkdir(QStringLiteral("log"));
    ASSERT_EQ(bo.ArquivoPrograma(), arquivo());  // the connection is open from here on
    // The database the settings name, whatever its name.
    banco.pasta().escrever(QStringLiteral("Caminho.Dir"), plataforma::pastaPrograma() + QStringLiteral("BASE.DAT\n"));
    for (const QString& recusado :
         {QStringLiteral("Movanta.ini"), QStringLiteral("MovantaInstalacao.INI"), QStringLiteral("ConfigMail.ini"),
          QStringLiteral("Caminho.Dir"), QStringLiteral("MOVANTA.FDB"), QStringLiteral("BASE.DAT"),
          QFileInfo(plataforma::caminhoExecutavel()).fileName(), QStringLiteral("log"), QStringLiteral("erros.log"),
          QStringLiteral("../SuporteRemoto"), QStringLiteral("dados/x"), QStringLiteral(".oculto"),
          QStringLiteral("..")}) {
        nome(recusado);
        EXPECT_EQ(bo.ArquivoPrograma(), QString()) << recusado.toStdString();
    }
    nome(QStringLiteral("SuporteRemoto"));
    EXPECT_EQ(bo.ArquivoPrograma(), arquivo());
}

TEST_F(AcessoRemotoBO, CopiaAnteriorSoESubstituidaPeloProgramaConfiavel)
{
    QFile antigo(arquivo());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("versão anterior");
    antigo.close();
    TAcessoRemotoBO::TFalha falha;

    // A refused download and a program that is not the trusted one leave the
    // earlier copy whole, and nothing else behind.
    servidor.responder(500, "erro");
    EXPECT_FALSE(bo.BaixaExecuta(QStringLiteral("111111"), {}, falha));
    EXPECT_TRUE(falha.Download);
    EXPECT_EQ(conteudo(), QByteArray("versão anterior"));
    servidor.responder(200, "outro programa", "application/octet-stream");
    EXPECT_FALSE(bo.BaixaExecuta(QStringLiteral("222222"), {}, falha));
    EXPECT_FALSE(falha.Download);
    EXPECT_EQ(conteudo(), QByteArray("versão anterior"));
    EXPECT_THAT(restos(), ElementsAre(QStringLiteral("SuporteRemoto")));
    EXPECT_THAT(iniciados, IsEmpty());

    // The trusted program takes its place and is started.
    servidor.responder(200, kPrograma, "application/octet-stream");
    ASSERT_TRUE(bo.BaixaExecuta(QStringLiteral("333333"), {}, falha)) << falha.Detalhe.toStdString();
    EXPECT_EQ(conteudo(), kPrograma);
    EXPECT_TRUE(QFileInfo(arquivo()).permissions().testFlag(QFile::ExeOwner));
    EXPECT_THAT(restos(), ElementsAre(QStringLiteral("SuporteRemoto")));
    EXPECT_THAT(iniciados, ElementsAre(arquivo()));
}

}  // namespace teste_shell_suporte_acesso_remoto_bo_test
