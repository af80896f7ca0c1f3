// The client/server integration questions read from PARAWEB.
#include "core/conexao/conexao.h"
#include "core/sessao/modo_offline.h"
#include "rotinas/diarios/tratamento_offline.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_rotinas_diarios_tratamento_offline_test {

namespace {

// Asks the integration questions through the program's shared connection. The table is emptied
// before a test, so the row a test inserts is the single one read.
class TratamentoOffline : public TesteComBanco {
protected:
    // PARAWEB holds one row.
    void SetUp() override { banco.executar(QStringLiteral("DELETE FROM PARAWEB")); }
    void TearDown() override
    {
        // The offline mode and the connection instance are shared by the whole program; both are
        // reset so that the next test inherits neither.
        modoOffline::definir(false);
        TConexao::destruirInstancia();
    }
    // Fetches the instance at the moment of the call, so an object made after destruirInstancia
    // works on the new connection.
    TTratamentoOffline tratamento() { return TTratamentoOffline(TConexao::getInstancia()->GetConexao()); }
};

}  // namespace

TEST_F(TratamentoOffline, UtilizaOfflineSegundoParaWeb)
{
    // A readable PARAWEB means the integration is in use ...
    banco.executar(QStringLiteral("INSERT INTO PARAWEB (CLIENTESERVIDOR, UTILIZAINTEGWEBSERVICE) VALUES ('CLIENTE', 'N')"));
    EXPECT_TRUE(tratamento().UtilizaOffline());
    // ... unless the web-service integration replaces it ...
    banco.executar(QStringLiteral("UPDATE PARAWEB SET UTILIZAINTEGWEBSERVICE = 'S'"));
    EXPECT_FALSE(tratamento().UtilizaOffline());
    // ... and never without the table.
    banco.executar(QStringLiteral("DROP TABLE PARAWEB"));
    // The old connection has already read PARAWEB; dropping it makes the questions below start on
    // one that has not known the table. They must then answer false instead of throwing.
    TConexao::destruirInstancia();
    EXPECT_FALSE(tratamento().UtilizaOffline());
    EXPECT_FALSE(tratamento().CadastroFiliaisCentralizado());
    EXPECT_FALSE(TTratamentoOffline::LerParametroWeb(TConexao::getInstancia()->GetConexao(),
                                                     QStringLiteral("UTILIZAINTEGWEBSERVICE")));
}

TEST_F(TratamentoOffline, ServidorMaquinaIntegradaECadastroCentralizado)
{
    banco.executar(QStringLiteral(
        "INSERT INTO PARAWEB (CLIENTESERVIDOR, UTILIZAINTEGWEBSERVICE, CADASTROFILIAISCENTRALIZADOR) VALUES ('SERVIDOR', 'S', 1)"));
    banco.executar(QStringLiteral("INSERT INTO IGFMAQUINA (MAQUINA) VALUES ('CAIXA01')"));
    // The same object is kept across the UPDATE further down. The changed answers there show that
    // the values are read when asked and not stored at construction.
    auto t = tratamento();
    EXPECT_TRUE(t.EhServidor());
    EXPECT_TRUE(t.MaquinaIntegrada(QStringLiteral("CAIXA01")));
    EXPECT_FALSE(t.MaquinaIntegrada(QStringLiteral("CAIXA02")));
    // This setting is a number, 1 or 0, whereas UTILIZAINTEGWEBSERVICE is the letter S or N.
    EXPECT_TRUE(t.CadastroFiliaisCentralizado());
    EXPECT_TRUE(TTratamentoOffline::LerParametroWeb(TConexao::getInstancia()->GetConexao(),
                                                    QStringLiteral("UTILIZAINTEGWEBSERVICE")));
    // Only a plain column name ever reaches the statement.
    EXPECT_FALSE(TTratamentoOffline::LerParametroWeb(TConexao::getInstancia()->GetConexao(),
                                                     QStringLiteral("UTILIZAINTEGWEBSERVICE FROM PARAWEB --")));

    banco.executar(QStringLiteral("UPDATE PARAWEB SET CLIENTESERVIDOR = 'CLIENTE', CADASTROFILIAISCENTRALIZADOR = 0"));
    EXPECT_FALSE(t.EhServidor());
    EXPECT_FALSE(t.CadastroFiliaisCentralizado());
}

TEST_F(TratamentoOffline, ModoOfflineEhODoPrograma)
{
    // The mode is set through the class and read through modoOffline as well, to show that both
    // reach the same state; no object is needed.
    TTratamentoOffline::SetModoOffline(true);
    EXPECT_TRUE(modoOffline::ativo());
    EXPECT_TRUE(TTratamentoOffline::GetModoOffline());
    TTratamentoOffline::SetModoOffline(false);
    EXPECT_FALSE(TTratamentoOffline::GetModoOffline());
}

}  // namespace teste_rotinas_diarios_tratamento_offline_test
