// The release of a customer's registration without the window, on a real
// database: the customer read into the screen, its flag, limit and
// complement written with the audit and integration rows in one
// transaction, the limit kept from users not entitled to it, and the
// refusals that write nothing.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/customers/controles_lib_cad.h"
#include "registers/customers/liberacao_cadastro.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <QDate>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_customers_lib_cad_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Stands in for the release window: the controls live in the base class, and only the customer
// search and the closing are scripted here.
class VisaoLibCadFalsa : public VisaoControlesFalsa<IVisaoLibCad> {
public:
    VisaoLibCadFalsa() : VisaoControlesFalsa(controlesLibCad::Nomes) {}
    // An empty escolhido acts as a search closed without a choice: the outputs are emptied and the
    // result is false. The name returned, "ESCOLHIDO", differs from the one in the database, so a
    // test can tell whether the customer was read again after the search.
    bool PesquisarCliente(QString& CodCliente, QString& Nome) override
    {
        ++pesquisas;
        CodCliente = escolhido;
        Nome = escolhido.isEmpty() ? QString() : u"ESCOLHIDO"_s;
        return !escolhido.isEmpty();
    }
    void Fechar() override { fechada = true; }
    int pesquisas = 0;
    QString escolhido;
    bool fechada = false;
};

// Each test starts with customer 00000001, unblocked and with a limit of 1000, a user entitled to
// change limits, audit on and integration off. Tests that need another state change it before
// calling ler.
class LiberacaoCadastro : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        parametros = std::make_unique<ConexaoDosParametros>();
        ValoresLogin().CodigoSistema = u"KWF"_s;
        banco.executar("UPDATE PARACAD SET USARLOG = 'S', USARINTEG = 'N'");
        banco.executar("UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME, AUTORIZALIMCLI) VALUES ('ADMIN', 'ADMIN', 'S') "
                       "MATCHING (USUARIO)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO, LIMITECREDITO) "
                       "VALUES ('00000001', 'ANA', 'N', 1000)");
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
        // A fixed movement date, so the screen's 02/01/2027 and the stored DATA_LIB can be
        // compared with constants instead of today's date.
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2027, 1, 2), QTime()));
        // The fake's cancel button is wired to the engine. The lambda looks motor up only when
        // clicked, so it can be installed before the engine exists.
        visao.Cliques[u"BtCancelar"_s] = [this] { motor->BtCancelarClick(); };
        motor = std::make_unique<TLiberacaoCadastro>(visao, cn.get());
    }
    void TearDown() override
    {
        // The engine goes first, since it was built on the view and the connection; the singletons
        // follow, then the parameters' connection. The login values are set back to their defaults
        // so the system code does not reach the next test.
        motor.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
        parametros.reset();
        ValoresLogin() = TValoresLogin();
    }

    // The user is defined again after the update so that the session works with the new permission
    // instead of the one it had before.
    void autorizaLimite(const char* Sim)
    {
        banco.executar(u"UPDATE CADUSUA SET AUTORIZALIMCLI = '%1' WHERE USUARIO = 'ADMIN'"_s.arg(QLatin1String(Sim)));
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
    }
    // The code typed and left with Enter, as the screen reads it.
    void ler(const QString& Codigo)
    {
        // Replays the events in the order the keyboard gives them: key 13 (Enter) goes down, the
        // field is left, the key comes up. The focus is still on the code when the exit runs.
        motor->FormActivate();
        visao.DefinirTexto(u"CodCliente"_s, Codigo);
        visao.foco = u"CodCliente"_s;
        motor->FormKeyDown(13);
        motor->CodClienteExit();
        motor->FormKeyUp();
    }
    void ok()
    {
        // The handler is called directly, so the focus that a real click would move to the button
        // is set by hand.
        visao.foco = u"BtOK"_s;
        motor->BtOKClick();
    }
    // Trimming removes the blanks that pad CHAR columns. A null comes back as empty text, which is
    // how a LIST over no rows can be compared with an empty expectation.
    QString texto(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    VisaoLibCadFalsa visao;
    // Declared last so that it is destroyed before the view it refers to, even if TearDown did not
    // reset it.
    std::unique_ptr<TLiberacaoCadastro> motor;
};

TEST_F(LiberacaoCadastro, UmaLiberacaoCriaOComplementoEGravaUmaLinhaDeAuditoria)
{
    // The short code is completed with zeros on the left: "1" becomes 00000001 before the customer
    // is looked up.
    ler(u"1"_s);
    EXPECT_EQ(visao.Texto(u"CodCliente"_s), u"00000001"_s);
    EXPECT_EQ(visao.Texto(u"MostraCliente"_s), u"ANA"_s);
    EXPECT_EQ(visao.Texto(u"CliBloqueado"_s), u"N"_s);
    EXPECT_EQ(visao.Texto(u"edtLimiteCredito"_s), u"1000,00"_s);
    EXPECT_EQ(visao.Texto(u"Usuario"_s), u"ADMIN"_s);
    EXPECT_EQ(visao.Texto(u"Data"_s), u"02/01/2027"_s);
    EXPECT_TRUE(visao.Habilitado(u"edtLimiteCredito"_s));
    EXPECT_EQ(visao.foco, u"RefBancarias"_s);

    visao.DefinirTexto(u"CliBloqueado"_s, u"S"_s);
    visao.DefinirTexto(u"RefBancarias"_s, u"banco 1\nbanco 2"_s);
    visao.DefinirTexto(u"RefComerciais"_s, u"loja x"_s);
    ok();

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(texto("SELECT CLIBLOQUEADO FROM CLIENTE WHERE CODCLIENTE = '00000001'"), u"S"_s);
    // Saving with the limit untouched must write back the same 1000; reading the text "1000,00"
    // wrongly would show here.
    EXPECT_EQ(banco.valor("SELECT LIMITECREDITO FROM CLIENTE WHERE CODCLIENTE = '00000001'").toDouble(), 1000.0);
    EXPECT_EQ(texto("SELECT REFBANCARIAS FROM COMPCLIE WHERE CODCLIENTE = '00000001'"), u"banco 1\nbanco 2"_s);
    EXPECT_EQ(texto("SELECT REFCOMERCIAIS FROM COMPCLIE WHERE CODCLIENTE = '00000001'"), u"loja x"_s);
    EXPECT_EQ(texto("SELECT USUARIO FROM COMPCLIE WHERE CODCLIENTE = '00000001'"), u"ADMIN"_s);
    EXPECT_EQ(banco.valor("SELECT DATA_LIB FROM COMPCLIE WHERE CODCLIENTE = '00000001'").toDate(), QDate(2027, 1, 2));
    // LIST joins the whole audit table into one text, so this checks the content and also that
    // there is exactly one row.
    EXPECT_EQ(texto("SELECT LIST(NOMETAB || ' ' || CHAVE || ' ' || ACAO) FROM MOVLOG"),
              u"LIBERCAD 00000001 Liberacao"_s);
    // The screen is emptied for the next customer.
    EXPECT_THAT(visao.cliques, ElementsAre(u"BtCancelar"_s));
    EXPECT_EQ(visao.Texto(u"CodCliente"_s), QString());
    EXPECT_EQ(visao.Texto(u"RefBancarias"_s), QString());
    // The blocked flag goes back to "N", not to empty text like the other fields.
    EXPECT_EQ(visao.Texto(u"CliBloqueado"_s), u"N"_s);
    EXPECT_EQ(visao.foco, u"CodCliente"_s);
}

// Runs the same release under three combinations of permission and typed limit, each from a stored
// limit of 1000.
TEST_F(LiberacaoCadastro, OLimiteSoMudaParaQuemPodeEOAvisoSoPorMaisDeMeioCentavo)
{
    struct Caso {
        const char* autoriza;
        QString digitado;
        double gravado;
        QString observacao;  // of the customer's audit row; empty: none
    };
    // Without permission the typed 2000 is dropped and 1000 stays. With it, 1000,004 is stored,
    // but the difference of 0.004 is under half a cent, so no customer audit row appears. 1.500,50
    // differs by 500.50 and is recorded, the old value plain and the new one with separators.
    const Caso casos[] = {
        {"N", u"2000,00"_s, 1000.0, {}},
        {"S", u"1000,004"_s, 1000.004, {}},
        {"S", u"1.500,50"_s, 1500.5, u"Limite de credito alterado: 1000 -> 1.500,50"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        // Audit rows and limit are reset for each case, otherwise the counts would add up and the
        // old value in the message would come from the previous case.
        banco.executar("DELETE FROM MOVLOG");
        banco.executar("UPDATE CLIENTE SET LIMITECREDITO = 1000");
        // Must come before ler, because reading the customer is what enables or disables the limit
        // field.
        autorizaLimite(c.autoriza);
        ler(u"00000001"_s);
        EXPECT_EQ(visao.Habilitado(u"edtLimiteCredito"_s), QLatin1String(c.autoriza) == u"S"_s);
        // The fake accepts text in a disabled field too, so the "N" case proves that the limit is
        // withheld when saving, not merely locked on the screen.
        visao.DefinirTexto(u"edtLimiteCredito"_s, c.digitado);
        ok();
        // The tolerance of 1e-6 is far below 0.004, so it still tells 1000.004 from 1000.
        EXPECT_NEAR(banco.valor("SELECT LIMITECREDITO FROM CLIENTE").toDouble(), c.gravado, 1e-6);
        EXPECT_EQ(texto("SELECT LIST(OBSERVACAO) FROM MOVLOG WHERE NOMETAB = 'CLIENTE'"), c.observacao);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'LIBERCAD'"), 1);
    }
}

TEST_F(LiberacaoCadastro, UmComplementoExistenteEMostradoEAtualizadoComAIntegracao)
{
    // Turned on before the customer is read, so both releases below run with integration.
    banco.executar("UPDATE PARACAD SET USARINTEG = 'S'");
    banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, REFBANCARIAS, REFCOMERCIAIS) VALUES ('00000001', 'B', 'C')");
    ler(u"1"_s);
    EXPECT_EQ(visao.Texto(u"RefBancarias"_s), u"B"_s);
    EXPECT_EQ(visao.Texto(u"RefComerciais"_s), u"C"_s);
    // Nothing changed: the release is recorded all the same, twice.
    ok();
    // A successful release empties the screen, so the customer must be read again before the
    // second one.
    ler(u"1"_s);
    ok();
    // The existing complement is updated in place: two releases leave one row, now carrying the
    // user.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM COMPCLIE"), 1);
    EXPECT_EQ(texto("SELECT USUARIO FROM COMPCLIE"), u"ADMIN"_s);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'LIBERCAD'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'CLIENTE'"), 0);
    // Each release queues one row for the customer and one for the complement, so two releases
    // give four. The complement is queued as "I" even though its row already existed. The inner
    // ORDER BY keeps the text independent of insertion order.
    EXPECT_EQ(texto("SELECT LIST(L, ',') FROM (SELECT TRIM(TABELA) || ' ' || TRIM(ACAO) AS L FROM MVINTEG ORDER BY 1)"),
              u"CLIENTE A,CLIENTE A,COMPCLIE I,COMPCLIE I"_s);
}

TEST_F(LiberacaoCadastro, UmClienteInexistenteOuUmLimiteNegativoNaoGravamNada)
{
    ler(u"99"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cliente não cadastrado !"_s));
    EXPECT_EQ(visao.foco, u"CodCliente"_s);
    ok();
    // Pressing OK with the unknown code still on the screen is refused with a second message.
    EXPECT_EQ(dialogos.textos().size(), 2);

    dialogos.limpar();
    ler(u"1"_s);
    visao.DefinirTexto(u"edtLimiteCredito"_s, u"-5,00"_s);
    ok();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Limite de crédito não pode ser menor que zero."_s));
    // The refused value is replaced by 0,00 and the focus goes to the field, ready for retyping.
    EXPECT_EQ(visao.Texto(u"edtLimiteCredito"_s), u"0,00"_s);
    EXPECT_EQ(visao.foco, u"edtLimiteCredito"_s);
    EXPECT_EQ(motor->UltimaTecla, 0);
    // The counts cover both refusals of this test, since nothing cleared the tables in between.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MOVLOG"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM COMPCLIE"), 0);
    // No cancel click: a refusal leaves the screen filled, unlike a successful release.
    EXPECT_THAT(visao.cliques, IsEmpty());
}

TEST_F(LiberacaoCadastro, UmaFalhaDesfazTudoOQueALiberacaoGravou)
{
    banco.executar("CREATE EXCEPTION E_TESTE_LIBCAD 'auditoria fora do ar'");
    // Makes the audit insert fail inside the release, so whatever was written in the same
    // transaction has to be undone with it.
    banco.executar("CREATE TRIGGER T_TESTE_LIBCAD FOR MOVLOG BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_LIBCAD; END");
    ler(u"1"_s);
    visao.DefinirTexto(u"CliBloqueado"_s, u"S"_s);
    visao.DefinirTexto(u"RefBancarias"_s, u"B"_s);
    // The error must reach the caller; swallowing it would make the failed release look finished.
    EXPECT_ANY_THROW(ok());
    EXPECT_EQ(texto("SELECT CLIBLOQUEADO FROM CLIENTE"), u"N"_s);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM COMPCLIE"), 0);
    // A transaction left open would carry the failed work into the next operation on this
    // connection.
    EXPECT_FALSE(cn->TransacaoAtiva());
    // The screen keeps what was typed.
    EXPECT_EQ(visao.Texto(u"RefBancarias"_s), u"B"_s);
}

TEST_F(LiberacaoCadastro, ACodigoVazioAPesquisaEscolheOCliente)
{
    visao.escolhido = u"1"_s;
    ler(QString());
    EXPECT_EQ(visao.pesquisas, 1);
    EXPECT_EQ(visao.Texto(u"CodCliente"_s), u"00000001"_s);
    // ANA, not the "ESCOLHIDO" given by the search, shows that only the code is taken from it and
    // the name is read from the database.
    EXPECT_EQ(visao.Texto(u"MostraCliente"_s), u"ANA"_s);
    visao.escolhido.clear();
    visao.DefinirTexto(u"CodCliente"_s, QString());
    visao.foco = u"CodCliente"_s;
    // A search closed without a choice makes the exit fail, but without a message, as the list
    // checked below shows.
    EXPECT_FALSE(motor->CodClienteExit2());
    EXPECT_EQ(visao.pesquisas, 2);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Leaving for "&Sair" checks nothing.
    visao.foco = u"BtSair"_s;
    EXPECT_TRUE(motor->CodClienteExit2());
    EXPECT_EQ(visao.pesquisas, 2);
}

}  // namespace teste_registers_customers_lib_cad_test
