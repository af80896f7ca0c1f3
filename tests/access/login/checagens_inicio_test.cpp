/*
 * Checks what is verified before a user may log in: matching Firebird versions, active MvGeral
 * triggers, no database update in progress, a database that opens, and a readable company record.
 * The version rules are first tested as a plain function over a table of version texts, then once
 * against the embedded engine. The remaining tests change the database or the files in the test
 * folder and call the check again. Each check reports through its return value and its messages,
 * or through an exception when the database or a field cannot be read, and the tests compare both
 * outcome and text.
 */
#include "access/login/checagens_inicio.h"
#include "access/sessao/empresa.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/falha.h"

#include <QFile>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_login_checagens_inicio_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using M = DialogosRoteirizados::Mensagem;

namespace {

// The texts are compared whole, including the \r between lines, so a change of wording in the
// checks has to be repeated here.
const QString kAvisoLocal = QStringLiteral(
    "O Firebird instalado neste computador, é incompatível com a versão do banco de dados!\r"
    "Solicitamos que entre em contato com o suporte para adequação do sistema.");
const QString kAvisoServidor = QStringLiteral(
    "O Firebird instalado neste computador, é incompatível com o Firebird instalado no servidor!\r"
    "Solicitamos que entre em contato com o suporte para adequação do sistema.");
const QString kMotorRecusado = QStringLiteral(
    "A versão instalada do Firebird é incompatível com o sistema.\rEntre em contato com o Suporte Técnico.");

struct CasoVersoes {
    const char* nome;
    // Filled in the order engine, database structure, local client: 2.5.9, 11.2 and 2.5.9.27139 in
    // the second case.
    checagensInicio::VersoesFirebird versoes;
    // The engine is refused when its version starts with this text; empty refuses none.
    QString prefixoRecusado;
    bool aceito;
    QList<M> mensagens;
};

TEST(ChecagensVersoes, TabelaDeCasos)
{
    const QList<CasoVersoes> casos = {
        {"sem Firebird local", {"2.5.9", "11.2", ""}, {}, false, {{TipoMensagem::Alerta, kAvisoServidor, {}}}},
        {"2.5 com estrutura 11.2", {"2.5.9", "11.2", "2.5.9.27139"}, {}, true, {}},
        {"2.5 com estrutura 11.1 só avisa", {"2.5.9", "11.1", "2.5.8.27089"}, {}, true,
         {{TipoMensagem::Alerta, kAvisoLocal, {}}}},
        {"2.1 com estrutura 11.2", {"2.1.7", "11.2", "2.1.7.18553"}, {}, false,
         {{TipoMensagem::Alerta, kAvisoLocal, {}}}},
        {"2.1 com estrutura 11.1", {"2.1.7", "11.1", "2.1.7.18553"}, {}, true, {}},
        {"motor 3 recusado pela instalação", {"3.0.11", "12.0", "3.0"}, QStringLiteral("3."), false,
         {{TipoMensagem::Erro, kMotorRecusado, {}}}},
        {"motor 3 sem recusa configurada", {"3.0.11", "12.0", "3.0"}, {}, true, {}},
        {"motor 3 com local 2.5 cai na primeira regra", {"3.0.11", "12.0", "2.5.9.27139"}, QStringLiteral("3."),
         false, {{TipoMensagem::Alerta, kAvisoServidor, {}}}},
        // The warning about an older structure does not end the checks.
        {"aviso 11.1 e depois a recusa do motor", {"2.5.9", "11.1", "2.5.9"}, QStringLiteral("2.5"), false,
         {{TipoMensagem::Alerta, kAvisoLocal, {}}, {TipoMensagem::Erro, kMotorRecusado, {}}}},
    };
    for (const CasoVersoes& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Created inside the loop so that each case starts with an empty message list.
        DialogosRoteirizados dialogos;
        EXPECT_EQ(checagensInicio::FVersoesCompativeis(caso.versoes, caso.prefixoRecusado), caso.aceito);
        EXPECT_EQ(dialogos.mensagens(), caso.mensagens);
    }
}

class ChecagensInicio : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    // The parameters object is a singleton, so it is destroyed here to keep it from carrying over
    // into the next test.
    void TearDown() override { TParametrosBO::destruirInstancia(); }
    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }
};

TEST_F(ChecagensInicio, MotorEmbutidoRealPassaERecusaComPrefixoConfigurado)
{
    const checagensInicio::VersoesFirebird v = checagensInicio::LerVersoes(conexao());
    EXPECT_TRUE(v.Motor.startsWith(QLatin1String("3.")));
    // Only the leading part is compared, so another minor version of the engine or its structure
    // does not break the test.
    EXPECT_EQ(v.Ods.left(3), QStringLiteral("12."));
    EXPECT_EQ(v.Local.left(3), v.Motor.left(3));

    {
        DialogosRoteirizados dialogos;
        EXPECT_TRUE(checagensInicio::FChecaVersoesFirebird(conexao()));
        EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    }

    // Written after a check that passed, so the refusal below also shows that the setting is read
    // at the time of the check.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nPrefixoMotorRecusado=3.\n"));
    DialogosRoteirizados dialogos;
    EXPECT_FALSE(checagensInicio::FChecaVersoesFirebird(conexao()));
    EXPECT_THAT(dialogos.mensagens(), ElementsAre(M{TipoMensagem::Erro, kMotorRecusado, {}}));
}

TEST_F(ChecagensInicio, TriggersDaMvGeral)
{
    const QString aviso = QStringLiteral(
        "Atenção!!! Os triggers da MvGeral estão desativados ou não foram criados.\r"
        "O sistema só poderá ser utilizado quando esses triggers estiverem criados e ativados. Chamar suporte!");
    TSQLQuery query(conexao());
    // The query text is set once and the same query object is then run by all the checks below, so
    // each run must see the current state of the triggers.
    checagensInicio::PMontaSqlTrigger_MvGeral_Desativos(&query);

    {
        DialogosRoteirizados dialogos;
        EXPECT_TRUE(checagensInicio::FChecaTriggersMvGeral(&query));
        EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    }

    banco.executar(QStringLiteral("ALTER TRIGGER MVGERAL_AU0 INACTIVE"));
    {
        DialogosRoteirizados dialogos;
        EXPECT_FALSE(checagensInicio::FChecaTriggersMvGeral(&query));
        EXPECT_THAT(dialogos.mensagens(), ElementsAre(M{TipoMensagem::Informacao, aviso, {}}));
    }

    // A trigger that does not exist is not counted: the others active pass.
    banco.executar(QStringLiteral("DROP TRIGGER MVGERAL_AU0"));
    // True would mean that an inactive trigger was found.
    EXPECT_FALSE(checagensInicio::FTrigger_MvGeral_Desativos(&query));
}

TEST_F(ChecagensInicio, AtualizacaoDaBaseEmAndamento)
{
    {
        DialogosRoteirizados dialogos;
        EXPECT_TRUE(checagensInicio::FPermiteLoginDuranteAtualizacao(QStringLiteral("JOAO")));
        EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    }

    // The update is simulated by its two parameters, the flag as an integer and the machine name
    // as text. The name is quoted in the refusal.
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    parametros->GravaParaDiv(QStringLiteral("ATUALIZANDO_BD"), QStringLiteral("I"), 1);
    parametros->GravaParaDiv(QStringLiteral("MAQUINA_ATLZ_BD"), QStringLiteral("S"), QStringLiteral("CAIXA02"));
    // Reads the stored flag directly from the table on each call, so it shows what the check wrote
    // and not a value held in memory.
    const auto flag = [&] {
        return banco.valor(QStringLiteral("SELECT CAMPOINTEGER FROM PARADIV WHERE ID_DESCRICAO = 'ATUALIZANDO_BD'"))
            .toInt();
    };

    {
        DialogosRoteirizados dialogos;
        EXPECT_FALSE(checagensInicio::FPermiteLoginDuranteAtualizacao(QStringLiteral("JOAO")));
        EXPECT_THAT(dialogos.mensagens(),
                    ElementsAre(M{TipoMensagem::Informacao,
                                  QStringLiteral("Existe um processo de atualização de base de dados em andamento "
                                                 "sendo realizado pela máquina \"CAIXA02\".\r"
                                                 "Por segurança, o acesso ao sistema não é permitido durante o "
                                                 "processo.\rAguarde um momento e tente novamente."),
                                  {}}));
        // Refusing an ordinary user must leave the flag as it was.
        EXPECT_EQ(flag(), 1);
    }

    DialogosRoteirizados dialogos;
    // ADMIN is let in and the flag drops to 0, which ends the block for everyone: JOAO, refused
    // above, passes right afterwards.
    EXPECT_TRUE(checagensInicio::FPermiteLoginDuranteAtualizacao(QStringLiteral("ADMIN")));
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    EXPECT_EQ(flag(), 0);
    EXPECT_TRUE(checagensInicio::FPermiteLoginDuranteAtualizacao(QStringLiteral("JOAO")));
}

TEST_F(ChecagensInicio, BancoQueNaoAbreNaPartidaDizOCaminhoOConselhoEOTextoDoMotor)
{
    // The fixture's own database opens, so the failures below come from the path each case sets.
    EXPECT_NO_THROW(checagensInicio::AbrirBancoNaPartida());

    struct Caso {
        const char* nome;
        // Leaves at the given path the kind of file the case needs, or none.
        std::function<void(const QString&)> preparar;
        QString conselho;  // empty: the engine's text is all there is to say
        const char* textoDoMotor;
    };
    const QList<Caso> casos = {
        {"danificado", [](const QString& c) { BancoDeTeste::copiaDanificada(c); },
         QStringLiteral("O arquivo Banco de Dados está inacessível no momento.\rAcione o suporte para validar a causa "
                        "e realizar a possível correção."),
         "database file appears corrupt"},
        {"inexistente", [](const QString&) {},
         QStringLiteral("Banco de dados inacessível. \rA situação pode ocorrer por alguma mudança no endereço do seu "
                        "banco de dados, sendo assim será necessário efetuar a correção. Acione o suporte para validar "
                        "a causa e realizar a possível correção."),
         "I/O error during \"open\" operation"},
        {"não é um banco de dados", [](const QString& c) {
             QFile f(c);
             // A failed ASSERT returns only from this lambda, which must therefore return void.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // 64 KiB of the same letter: the file exists and can be read, but has no database
             // header.
             f.write(QByteArray(64 * 1024, 'x'));
         }, {},
         "is not a valid database"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString caminho = banco.pasta().arquivo(QStringLiteral("OUTRO.FDB"));
        // The cases share one path, so the damaged copy of the first must be gone before the
        // second can find nothing there.
        QFile::remove(caminho);
        caso.preparar(caminho);
        // Caminho.Dir tells the opening code which database to use, so it is rewritten before each
        // attempt.
        banco.pasta().escrever(QStringLiteral("Caminho.Dir"), caminho + QStringLiteral("\n"));
        const QString texto = falha([] { checagensInicio::AbrirBancoNaPartida(); });
        const QString inicio = QStringLiteral("Não foi possível abrir o banco de dados %1.\r").arg(caminho);
        // With advice, the text is path, advice and then the engine's message behind its own
        // label; without it, the engine's message follows the path directly. Only the start and a
        // fragment are compared, because the engine adds details of its own.
        EXPECT_TRUE(texto.startsWith(caso.conselho.isEmpty()
                                         ? inicio
                                         : inicio + caso.conselho + QStringLiteral("\rMensagem do banco de dados: ")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QLatin1String(caso.textoDoMotor))) << texto.toStdString();
    }
}

TEST_F(ChecagensInicio, RegistroDaInstalacao)
{
    banco.executar(QStringLiteral("DELETE FROM EMPRESA"));
    // A table with no row gives an empty name, not an error.
    EXPECT_EQ(TEmpresa(conexao()).Empresa, QString());

    banco.executar(QStringLiteral("INSERT INTO EMPRESA (EMPRESA) VALUES ('Comércio Exemplo Ltda  ')"));
    // The trailing spaces are kept as stored, so a caller that compares names has to allow for
    // them.
    EXPECT_EQ(TEmpresa(conexao()).Empresa, QStringLiteral("Comércio Exemplo Ltda  "));

    // A table cannot be left without columns, so another is added before EMPRESA is dropped.
    banco.executar(QStringLiteral("ALTER TABLE EMPRESA ADD OUTRA INTEGER"));
    banco.executar(QStringLiteral("ALTER TABLE EMPRESA DROP EMPRESA"));
    // The constructor itself reads the field, so the missing column is reported as soon as the
    // object is created.
    EXPECT_EQ(falha([&] { TEmpresa empresa(conexao()); }), QStringLiteral("Campo 'EMPRESA' não encontrado."));
}

}  // namespace

}  // namespace teste_access_login_checagens_inicio_test
