// The customer business object and the service-order headers behind
// orders, on the program's shared connection.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/servicos/os_oscabecalho_dao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_parceiros_clientes_cliente_bo_test {

namespace {

// The first fixture drives the TClienteBO singleton over one active but blocked customer,
// 00000123, and reads the row back with plain SQL to see what was stored. Behaviour that hangs on
// a parameter is tested by updating PARAREC or PARACAD and then dropping the TParametrosBO
// instance, since the next call has to load the new value. The second fixture, OsCabecalho, stores
// service order 7 with its closing, vehicle and plate rows. Its tests look that order up by id or
// by the key of the sales order it was closed into, and build the invoice's plate and mileage text
// from it.
class ClienteBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO, ATIVO, CGCCPF) "
                       "VALUES ('00000123', 'MARIA', 'S', 'S', '12345678909')");
    }
    // The business object is a singleton that outlives the fixture, so it is dropped here before
    // the next test starts with its own data.
    void TearDown() override { TClienteBO::destruirInstancia(); }

    // Reads the stored row directly instead of asking the business object, so a change kept only
    // in memory would show. The column name is pasted into the SQL, so pass literals here.
    QString coluna(const char* Coluna)
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM CLIENTE WHERE CODCLIENTE = '00000123'")
                               .arg(QString::fromLatin1(Coluna)))
            .toString();
    }

    ConexaoDosParametros conexaoParametros;
};

}  // namespace

TEST_F(ClienteBO, ReadsOneColumnByCodeOrConditionAndOnlyColumnsOfTheTable)
{
    TClienteBO* bo = TClienteBO::get();
    QVariant valor;
    bo->RetornaCampo(QStringLiteral("00000123"), QStringLiteral("NOME"), valor);
    EXPECT_EQ(valor.toString(), QStringLiteral("MARIA"));
    // The condition overload takes its value as the named parameter CGC. The column is asked for
    // in lower case and still found, so the check against the table's columns ignores case.
    bo->RetornaCampo(TCondicaoSQL(QStringLiteral("CGCCPF = :CGC"), {{QStringLiteral("CGC"), QStringLiteral("12345678909")}}),
                     QStringLiteral("codcliente"), valor);
    EXPECT_EQ(valor.toString(), QStringLiteral("00000123"));
    // A code that looks like a condition is still only a code.
    bo->RetornaCampo(QStringLiteral("1'OR'1'="), QStringLiteral("NOME"), valor);
    // A miss must overwrite the variable: it still holds 00000123 from the read before, and a
    // caller would otherwise take that for the answer. The result is an empty string, not an
    // invalid variant.
    EXPECT_EQ(valor, QVariant(QString()));
    bo->RetornaCampo(QStringLiteral("00000999"), QStringLiteral("NOME"), valor);
    EXPECT_EQ(valor, QVariant(QString()));

    // A column name cannot be bound as a parameter, so it has to match a column of CLIENTE before
    // it goes into the SQL. A whole query and a plain unknown name end in the same exception, with
    // the name given in its message.
    for (const char* campo : {"NOME FROM CLIENTE UNION SELECT SENHA FROM CADUSUA --", "NAOEXISTE"}) {
        try {
            bo->RetornaCampo(QStringLiteral("00000123"), QString::fromLatin1(campo), valor);
            ADD_FAILURE() << campo;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Coluna inexistente na tabela CLIENTE: ") + QString::fromLatin1(campo));
        }
    }
}

TEST_F(ClienteBO, InactivatesAndTellsInactiveCustomers)
{
    TClienteBO* bo = TClienteBO::get();
    EXPECT_FALSE(bo->ClienteInativo(QStringLiteral("00000123")));
    // A code with no row counts as not inactive, the same answer as for an active customer.
    EXPECT_FALSE(bo->ClienteInativo(QStringLiteral("00000999")));
    // Inactivating an unknown code is accepted without an exception.
    bo->InativaCliente(QStringLiteral("00000999"));
    bo->InativaCliente(QStringLiteral("00000123"));
    EXPECT_TRUE(bo->ClienteInativo(QStringLiteral("00000123")));
    EXPECT_EQ(coluna("NOME"), QStringLiteral("MARIA"));
    // Inactive is a mark on the row: RetornaCliente still finds the customer afterwards.
    ASSERT_TRUE(bo->RetornaCliente(QStringLiteral("00000123")));
}

TEST_F(ClienteBO, UnblocksAfterSettlementAsTheParameterSays)
{
    TClienteBO* bo = TClienteBO::get();
    DialogosRoteirizados dialogos;

    // Parameter off: nothing happens.
    EXPECT_FALSE(bo->LiberaClienteLiquidacao(QStringLiteral("00000123"), {}, false));
    EXPECT_EQ(coluna("CLIBLOQUEADO"), QStringLiteral("S"));

    // Asking: No keeps it blocked, Yes unblocks it.
    banco.executar("UPDATE PARAREC SET LIBERACLIENTELIQUIDACAO = 1");
    // The parameters sit in a singleton, so the UPDATE above is seen once that instance is
    // dropped.
    TParametrosBO::destruirInstancia();
    // The answers are used up in order: the first call below gets No and the second gets Yes,
    // which is why two messages are expected.
    dialogos.responder(false).responder(true);
    EXPECT_FALSE(bo->LiberaClienteLiquidacao(QStringLiteral("00000123"), {}, false));
    EXPECT_EQ(coluna("CLIBLOQUEADO"), QStringLiteral("S"));
    EXPECT_TRUE(bo->LiberaClienteLiquidacao(QStringLiteral("00000123"), {}, false));
    EXPECT_EQ(coluna("CLIBLOQUEADO"), QStringLiteral("N"));
    // Stops the test here if the count is wrong, because the next check indexes the list.
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_EQ(dialogos.mensagens()[0].texto,
              QString::fromUtf8("Todos os documentos em atraso do cliente \"00000123 - MARIA\", \r"
                                "foram liquidados. Deseja desbloquear o cliente?"));

    // An unblocked customer: false, nothing shown.
    dialogos.limpar();
    EXPECT_FALSE(bo->LiberaClienteLiquidacao(QStringLiteral("00000123"), {}, false));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());

    // Telling, with the branch the documents came from.
    banco.executar("UPDATE CLIENTE SET CLIBLOQUEADO = 'S'");
    banco.executar("UPDATE PARAREC SET LIBERACLIENTELIQUIDACAO = 2");
    TParametrosBO::destruirInstancia();
    // With the parameter at 2 there is no question, so no answer is queued: the customer is
    // unblocked and one message tells it. The second argument, empty in the other calls, is the
    // branch text quoted in that message.
    EXPECT_TRUE(bo->LiberaClienteLiquidacao(QStringLiteral("00000123"), QStringLiteral("01 - LOJA"), false));
    EXPECT_EQ(coluna("CLIBLOQUEADO"), QStringLiteral("N"));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QString::fromUtf8("O cliente \"00000123 - MARIA\" foi desbloqueado, \rpois todos os documentos "
                                            "em atraso que tiveram sua origem na filial \"01 - LOJA\" foram liquidados.")});

    // Silently: saved unblocked, and false.
    dialogos.limpar();
    banco.executar("UPDATE CLIENTE SET CLIBLOQUEADO = 'S'");
    // False comes back although the column goes from S to N, so with the silent flag the result
    // does not tell a caller whether the customer was unblocked.
    EXPECT_FALSE(bo->LiberaClienteLiquidacao(QStringLiteral("00000123"), {}, true));
    EXPECT_EQ(coluna("CLIBLOQUEADO"), QStringLiteral("N"));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST_F(ClienteBO, CnpjIsLockedByTheCustomersLiveHistory)
{
    TClienteBO* bo = TClienteBO::get();
    // The order is stored with FATURADO 'X' and the service order with status 5. The steps below
    // change one of them at a time to see which one locks the CNPJ.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                   "VALUES ('01', '56', '00000001', '00000123', 'X')");
    banco.executar("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, CODEMPRESA, CODCLIENTE, STATUSOS) "
                   "VALUES (1, '01', '00000123', 5)");
    EXPECT_FALSE(bo->BloqueiaAlteracaoCNPJCPF(QStringLiteral("00000123"))) << "parameter off";

    banco.executar("UPDATE PARACAD SET BLOQALTCNPJCPFCLIENTE = 1");
    TParametrosBO::destruirInstancia();
    // The code is trimmed before the search, and a code of blanks locks nothing.
    EXPECT_TRUE(bo->BloqueiaAlteracaoCNPJCPF(QStringLiteral(" 00000123 ")));
    EXPECT_FALSE(bo->BloqueiaAlteracaoCNPJCPF(QStringLiteral("  ")));
    // Status 11 ends the service order's hold. The answer is then false although the order with
    // 'X' is still there, so that order does not lock either.
    banco.executar("UPDATE OS_OSCABECALHO SET STATUSOS = 11");
    EXPECT_FALSE(bo->BloqueiaAlteracaoCNPJCPF(QStringLiteral("00000123")));
    // A missing status counts as live. In SQL a comparison with NULL is not true, so a plain
    // "different from 11" would lose this row.
    banco.executar("UPDATE OS_OSCABECALHO SET STATUSOS = NULL");
    EXPECT_TRUE(bo->BloqueiaAlteracaoCNPJCPF(QStringLiteral("00000123")));
    banco.executar("DELETE FROM OS_OSCABECALHO");
    EXPECT_FALSE(bo->BloqueiaAlteracaoCNPJCPF(QStringLiteral("00000123")));
    // The same rule for orders: a NULL FATURADO is an order still open, and it locks without any
    // service order.
    banco.executar("UPDATE PEDIDOC SET FATURADO = NULL");
    EXPECT_TRUE(bo->BloqueiaAlteracaoCNPJCPF(QStringLiteral("00000123")));
}

namespace {

class OsCabecalho : public TesteComConexao {
protected:
    void SetUp() override
    {
        // This override hides the base class's SetUp, so it is called by hand; cn, used by placaKm
        // and the tests, comes from that base.
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, TIPOPEDIDO, CODEMPRESA, CODCLIENTE, STATUSOS, "
                       "VALORNEGOCIADO, DATAABERTURAOS, OBSERVACAO) "
                       "VALUES (7, '56', '01', '00000123', 11, 150.5, '2026-03-01', 'TROCA DE OLEO')");
        // The header row is inserted without an order number. Order 00000040 leads to service
        // order 7 through this row.
        banco.executar("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (7, '00000040')");
        banco.executar("INSERT INTO OS_PATRIMONO (IDOS_PATRIMONO, PLACA) VALUES (3, 'ABC1D23')");
        // Ties service order 7 to vehicle 3, whose plate is in OS_PATRIMONO, and carries the
        // mileage as text.
        banco.executar("INSERT INTO OS_OSVEICULO (IDOS_OSCABECALHO, IDOS_PATRIMONO_DEFEITO, QUILOMETRAGEM) "
                       "VALUES (7, 3, '45000')");
    }
    QString placaKm()
    {
        // The DAO is made anew on whatever cn holds now, so the helper still works after a test
        // has replaced the connection.
        return TOs_oscabecalhoDAO(cn.get())
            .RetornaPlacaKm(QStringLiteral("56"), QStringLiteral("00000040"), QStringLiteral("01"),
                            QStringLiteral("00000123"));
    }
};

}  // namespace

TEST_F(OsCabecalho, ReadsTheClosedServiceOrderOfAnOrder)
{
    TOs_oscabecalhoDAO dao(cn.get());
    const auto os = dao.RetornaOS(TCondicaoSQL(QStringLiteral("IDOS_OSCABECALHO = :ID"), {{QStringLiteral("ID"), 7}}));
    ASSERT_TRUE(os);
    EXPECT_EQ(os->GetStatusos(), 11);
    EXPECT_DOUBLE_EQ(os->GetValornegociado(), 150.5);
    EXPECT_EQ(os->GetDataaberturaos().date(), QDate(2026, 3, 1));
    EXPECT_EQ(os->GetObservacao(), QStringLiteral("TROCA DE OLEO"));
    EXPECT_FALSE(dao.RetornaOS(TCondicaoSQL(QStringLiteral("IDOS_OSCABECALHO = 8"))));

    EXPECT_EQ(dao.RetornaIdOSEncerrada(QStringLiteral("56"), QStringLiteral("00000040"), QStringLiteral("01"),
                                       QStringLiteral("00000123")),
              7);
    // The customer is part of the key: the same order under 00000124 gives 0, the answer for no
    // service order.
    EXPECT_EQ(dao.RetornaIdOSEncerrada(QStringLiteral("56"), QStringLiteral("00000040"), QStringLiteral("01"),
                                       QStringLiteral("00000124")),
              0);
}

TEST_F(OsCabecalho, PlateAndMileageTextForTheInvoice)
{
    // A mileage of "0" is left out like an empty one, while an empty plate with a mileage keeps
    // its " / ". Any text ends in " , ", and with both values empty there is no text at all.
    const struct {
        const char* placa;
        const char* km;
        const char* texto;
    } casos[] = {
        {"ABC1D23", "45000", "ABC1D23 / 45000 , "},
        {"ABC1D23", "0", "ABC1D23 , "},
        {"", "45000", " / 45000 , "},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        banco.executar(QStringLiteral("UPDATE OS_PATRIMONO SET PLACA = '%1'").arg(QString::fromLatin1(c.placa)));
        banco.executar(QStringLiteral("UPDATE OS_OSVEICULO SET QUILOMETRAGEM = '%1'").arg(QString::fromLatin1(c.km)));
        EXPECT_EQ(placaKm(), QString::fromLatin1(c.texto)) << c.placa << "/" << c.km;
    }
    // The last case left the plate empty. Restoring it means the empty text below comes from order
    // 00000041 having no service order, not from missing values.
    banco.executar("UPDATE OS_PATRIMONO SET PLACA = 'ABC1D23'");
    EXPECT_EQ(TOs_oscabecalhoDAO(cn.get()).RetornaPlacaKm(QStringLiteral("56"), QStringLiteral("00000041"),
                                                         QStringLiteral("01"), QStringLiteral("00000123")),
              QString());

    // A database without the vehicles of service orders.
    cn->Close();
    banco.executar("DROP TABLE OS_PATRIMONO");
    cn = banco.novaConexao();
    EXPECT_EQ(placaKm(), QString());
}

}  // namespace teste_model_pedidos_parceiros_clientes_cliente_bo_test
