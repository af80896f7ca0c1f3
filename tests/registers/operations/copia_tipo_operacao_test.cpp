// The copy of the operation types to the secondary fiscal database named in
// "Caminho.ini": when it is active, the common columns of a database one
// upgrade behind, and a failure there warned after the local save was kept.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/seguranca/criptografia.h"
#include "params/faturamento/cdoperc.h"
#include "platform/ini_file.h"
#include "registers/operations/copia_tipo_operacao.h"
#include "registers/operations/gravacao_tipo_operacao.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QFile>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_copia_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

class CopiaTipoOperacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.pasta().escrever(u"MovantaInstalacao.ini"_s, u"[Instalacao]\nChaveCredenciais=4711\n"_s);
        conexao = TConexao::getInstancia()->GetConexao();
    }
    // The section DATABASEFISCAL naming Caminho (the login scrambled).
    void configurar(const QString& Caminho)
    {
        const auto embaralhado = [](const QString& Texto) { return FCriptografa(Texto, Texto.size()); };
        TIniFile ini(banco.pasta().arquivo(u"Caminho.ini"_s));
        ini.WriteString(u"DATABASEFISCAL"_s, u"CAMINHO"_s, Caminho);
        ini.WriteString(u"DATABASEFISCAL"_s, u"USUARIO"_s, embaralhado(u"SYSDBA"_s));
        ini.WriteString(u"DATABASEFISCAL"_s, u"SENHA"_s, embaralhado(u"masterkey"_s));
    }
    // A second database whose CDOPERC lacks a newer column.
    QString secundario()
    {
        const QString caminho = banco.pasta().arquivo(u"fiscal.fdb"_s);
        EXPECT_TRUE(QFile::copy(BancoDeTeste::modelo(), caminho));
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
        consultaTeste::executar(consultaTeste::conectar(caminho).get(),
                                "ALTER TABLE CDOPERC DROP PARCEIROTRIBDESTINACAOMERC");
        return caminho;
    }
    static TCdoperc operacao(const char* Descricao)
    {
        TCdoperc o;
        o.SetCodoper(u"005"_s);
        o.SetDescricao(QLatin1String(Descricao));
        o.SetTpoperacao(u"2"_s);
        o.SetNop(u"5102/6102"_s);
        o.SetParceiroTribDestinacaoMerc(2);
        return o;
    }

    TSQLConnection* conexao = nullptr;
};

}  // namespace

// No section, or one naming the register's own database: no copy, no
// "E&xportar".
TEST_F(CopiaTipoOperacao, InativaSemBancoSecundarioOuComOMesmo)
{
    EXPECT_FALSE(TCopiaTipoOperacao(conexao).Ativa());
    configurar(QString());
    EXPECT_FALSE(TCopiaTipoOperacao(conexao).Ativa());
    configurar(u"  "_s + banco.caminho().toLower() + u" "_s);
    EXPECT_FALSE(TCopiaTipoOperacao(conexao).Ativa());
    configurar(banco.pasta().arquivo(u"nenhum.fdb"_s));
    EXPECT_FALSE(TCopiaTipoOperacao(conexao).Ativa());
}

// After each save the secondary database holds the type with the columns it
// has; the deletion takes it away there, and one never copied goes quietly.
TEST_F(CopiaTipoOperacao, SalvarCopiaAsColunasComunsEExcluirApagaLa)
{
    const QString fiscal = secundario();
    configurar(fiscal);
    TCopiaTipoOperacao copia(conexao);
    ASSERT_TRUE(copia.Ativa());
    TGravacaoTipoOperacao gravacao(conexao, &copia);
    DialogosRoteirizados dialogos;
    const auto remoto = [&](const char* Sql) { return consultaTeste::valor(consultaTeste::conectar(fiscal).get(), Sql); };

    ASSERT_TRUE(gravacao.Grava(operacao("VENDA"), true, QString()));
    EXPECT_EQ(remoto("SELECT DESCRICAO || '|' || NOP || '|' || TPOPERACAO FROM CDOPERC WHERE CODOPER = '005'")
                  .toString(),
              u"VENDA|5102/6102|2"_s);
    ASSERT_TRUE(gravacao.Grava(operacao("VENDA A PRAZO"), false, QString()));
    EXPECT_EQ(remoto("SELECT LIST(DESCRICAO) FROM CDOPERC").toString(), u"VENDA A PRAZO"_s);

    ASSERT_TRUE(gravacao.Exclui(u"005"_s));
    EXPECT_EQ(remoto("SELECT COUNT(*) FROM CDOPERC").toInt(), 0);
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('006', 'SO AQUI')");
    ASSERT_TRUE(gravacao.Exclui(u"006"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A secondary database that refuses the row: the user is warned with the
// reason, the local save stays, and the secondary is left as it was.
TEST_F(CopiaTipoOperacao, FalhaNoSecundarioAvisaEMantemOLocal)
{
    const QString fiscal = secundario();
    consultaTeste::executar(consultaTeste::conectar(fiscal).get(),
                            "ALTER TABLE CDOPERC ADD EXIGIDO INTEGER NOT NULL");
    configurar(fiscal);
    TCopiaTipoOperacao copia(conexao);
    TGravacaoTipoOperacao gravacao(conexao, &copia);
    DialogosRoteirizados dialogos;

    EXPECT_TRUE(gravacao.Grava(operacao("VENDA"), true, QString()));
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Alerta);
    EXPECT_THAT(dialogos.mensagens()[0].texto.toStdString(),
                StartsWith("Ocorreu um erro durante a cópia do Tipo de Operação para o banco de dados secundário:\r"));
    EXPECT_GT(dialogos.mensagens()[0].texto.size(), 90);
    EXPECT_EQ(banco.valor("SELECT DESCRICAO FROM CDOPERC WHERE CODOPER = '005'").toString(), u"VENDA"_s);
    EXPECT_EQ(consultaTeste::valor(consultaTeste::conectar(fiscal).get(), "SELECT COUNT(*) FROM CDOPERC").toInt(), 0);
}

// "E&xportar" with the code edit's text: a blank or unknown code, and a
// deletion of a type still stored here, are warned and copy nothing.
TEST_F(CopiaTipoOperacao, CodigoEmBrancoOuDesconhecidoEAvisado)
{
    const QString fiscal = secundario();
    configurar(fiscal);
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('007', 'AINDA AQUI')");
    TCopiaTipoOperacao copia(conexao);
    const QString copiaFalhou = u"Ocorreu um erro durante a cópia do Tipo de Operação para o banco de dados secundário:\r"_s;
    const QString exclusaoFalhou =
        u"Ocorreu um erro durante a exclusão do Tipo de Operação no banco de dados secundário:\r"_s;
    const struct {
        std::function<void()> acao;
        QString aviso;
    } casos[] = {
        {[&] { copia.PCopiaCdOperc(u"  "_s); }, copiaFalhou + u"Código da operação não pode ficar em branco!"_s},
        {[&] { copia.PCopiaCdOperc(u"999"_s); }, copiaFalhou + u"Código de operação não encontrado!"_s},
        {[&] { copia.PApagaCdOpercRemoto(QString()); },
         exclusaoFalhou + u"Código da operação não pode ficar em branco!"_s},
        {[&] { copia.PApagaCdOpercRemoto(u"007"_s); }, exclusaoFalhou + u"Código de operação original não foi apagado!"_s},
    };
    for (const auto& c : casos) {
        DialogosRoteirizados dialogos;
        c.acao();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.aviso));
    }
    EXPECT_EQ(consultaTeste::valor(consultaTeste::conectar(fiscal).get(), "SELECT COUNT(*) FROM CDOPERC").toInt(), 0);
}

}  // namespace teste_registers_operations_copia_tipo_operacao_test
