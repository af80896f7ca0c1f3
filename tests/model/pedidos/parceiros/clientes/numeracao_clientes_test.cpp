// The one numbering of new customers and the accounts per branch, on a real
// database: prefixes by setting, a counter row created when missing, codes
// already stored skipped, the counter kept or given back with the caller's
// transaction; the customer's accounts written and read by their one DAO.
#include "core/db/sql_connection.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/compcliente_dao.h"
#include "model/pedidos/parceiros/clientes/numeracao_clientes.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace teste_model_pedidos_parceiros_clientes_numeracao_clientes_test {

namespace {

// Customer codes are drawn from NCLIENTE, one counter row per prefix, and each code is the
// two-digit prefix followed by a six-digit number. Most draws go through gera, which wraps them in
// a transaction as a save would, and contador then shows what was left in the database. The
// counter change belongs to the caller's transaction, so undoing that transaction also undoes the
// number. The last two tests cover what is saved beside the code: the accounts per branch, and
// card columns that exist in some databases and not in others.
class NumeracaoClientes : public TesteComConexao {
protected:
    // Returned as a variant so that a prefix without a row, which is null, can be told from a
    // counter at 0.
    QVariant contador(const QString& Prefixo)
    {
        return banco.valor(QStringLiteral("SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '%1'").arg(Prefixo));
    }
    int linhasContador()
    { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM NCLIENTE")).toInt(); }
    // One draw as the register's save makes it: inside its transaction.
    bool gera(const QString& CodClienteEmp, const QString& Filial, QString& Codigo)
    {
        // Set inside the transaction and returned after it: true when the drawn code is free to
        // use, false when a customer already has it.
        bool livre = false;
        cn->ExecutarEmTransacao([&] { livre = TNumeracaoClientes(cn.get()).FGeraCodigoCliente(CodClienteEmp, Filial, Codigo); });
        return livre;
    }
};

}  // namespace

TEST_F(NumeracaoClientes, PrefixAndFirstCodeFollowTheSetting)
{
    banco.executar(QStringLiteral("DELETE FROM NCLIENTE"));
    struct Caso {
        const char* modo;
        const char* filial;
        const char* codigo;
        const char* prefixo;
    };
    // The cases run in this order on shared counters. "S" takes the branch as prefix; "N" and the
    // empty setting both use 00, so the third case gets 00000002 although its branch is another
    // one.
    for (const Caso& c : {Caso{"S", "03", "03000001", "03"}, Caso{"N", "03", "00000001", "00"},
                          Caso{"", "05", "00000002", "00"}, Caso{"S", "05", "05000001", "05"}}) {
        SCOPED_TRACE(c.modo);
        QString codigo;
        EXPECT_TRUE(gera(QString::fromLatin1(c.modo), QString::fromLatin1(c.filial), codigo));
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
    }
    EXPECT_EQ(contador(QStringLiteral("03")).toInt(), 1);
    EXPECT_EQ(contador(QStringLiteral("00")).toInt(), 2);
    EXPECT_EQ(contador(QStringLiteral("05")).toInt(), 1);
}

TEST_F(NumeracaoClientes, TypedCodesLeaveTheCounterAlone)
{
    banco.executar(QStringLiteral("DELETE FROM NCLIENTE"));
    // The code is passed in as well as out: with "M" it arrives already typed and must come back
    // unchanged.
    QString codigo = QStringLiteral("00000777");
    EXPECT_TRUE(gera(QStringLiteral("M"), QStringLiteral("03"), codigo));
    EXPECT_EQ(codigo, QStringLiteral("00000777"));
    // Not even a counter row is created for the prefix.
    EXPECT_EQ(linhasContador(), 0);
}

TEST_F(NumeracaoClientes, ACodeAlreadyStoredIsSkippedAndUsesUpItsNumber)
{
    banco.executar(QStringLiteral("DELETE FROM NCLIENTE"));
    // The counter holds the last number given: 6 leads to 03000007, which the next insert has
    // already taken.
    banco.executar(QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('03', 6)"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('03000007', 'DIGITADO')"));
    QString codigo;
    // A taken code is handed back with false, not replaced on the spot. The counter stays at 7, so
    // the caller's next draw gives 03000008.
    EXPECT_FALSE(gera(QStringLiteral("S"), QStringLiteral("03"), codigo));
    EXPECT_EQ(codigo, QStringLiteral("03000007"));
    EXPECT_TRUE(gera(QStringLiteral("S"), QStringLiteral("03"), codigo));
    EXPECT_EQ(codigo, QStringLiteral("03000008"));
    EXPECT_EQ(contador(QStringLiteral("03")).toInt(), 8) << "the counter advances by two";
}

TEST_F(NumeracaoClientes, TheCounterGoesWithTheCallersTransaction)
{
    banco.executar(QStringLiteral("DELETE FROM NCLIENTE"));
    banco.executar(QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('00', 41)"));
    // A save that fails after numbering gives its number back...
    QString codigo;
    EXPECT_THROW(cn->ExecutarEmTransacao([&] {
        TNumeracaoClientes(cn.get()).FGeraCodigoCliente(QStringLiteral("N"), QStringLiteral("01"), codigo);
        throw std::runtime_error("falha depois do cliente");
    }),
                 std::runtime_error);
    // The variable was filled before the exception and keeps 00000042, although the counter is
    // back at 41. A caller must drop the code when its transaction fails, because the next draw
    // gives it out again.
    EXPECT_EQ(codigo, QStringLiteral("00000042"));
    EXPECT_EQ(contador(QStringLiteral("00")).toInt(), 41);
    // ...and a prefix's first row goes with it too.
    EXPECT_THROW(cn->ExecutarEmTransacao([&] {
        TNumeracaoClientes(cn.get()).ProximoCodigo(QStringLiteral("07"));
        throw std::runtime_error("falha");
    }),
                 std::runtime_error);
    // Null, not 0: the row made for prefix 07 is gone altogether.
    EXPECT_TRUE(contador(QStringLiteral("07")).isNull());
    EXPECT_TRUE(gera(QStringLiteral("N"), QStringLiteral("01"), codigo));
    EXPECT_EQ(codigo, QStringLiteral("00000042"));
    EXPECT_EQ(contador(QStringLiteral("00")).toInt(), 42);
}

TEST_F(NumeracaoClientes, OnlyTheLastSixDigitsOfALongCounterMakeTheCode)
{
    banco.executar(QStringLiteral("DELETE FROM NCLIENTE"));
    // The next number is 1000000, whose last six digits are 000000, so the code is 00000000. The
    // counter itself keeps all seven digits.
    banco.executar(QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('00', 999999)"));
    EXPECT_EQ(TNumeracaoClientes(cn.get()).ProximoCodigo(QStringLiteral("00")), QStringLiteral("00000000"));
    EXPECT_EQ(contador(QStringLiteral("00")).toInt(), 1000000);
}

TEST_F(NumeracaoClientes, AccountsPerBranchAreReplacedAndReadByBranch)
{
    TCompclienteDao contas(cn.get());
    cn->ExecutarEmTransacao([&] {
        // Branch 03 is inserted before 01 so that the reading below shows the list comes back
        // ordered by branch.
        contas.InsereConta(QStringLiteral("03"), QStringLiteral("00000001"), 1234567);
        contas.InsereConta(QStringLiteral("01"), QStringLiteral("00000001"), 11);
        contas.InsereConta(QStringLiteral("01"), QStringLiteral("00000002"), 22);
    });
    auto lidas = contas.ContasDoCliente(QStringLiteral("00000001"));
    ASSERT_EQ(lidas->Count(), 2);
    EXPECT_EQ(lidas->Itens()[0]->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(lidas->Itens()[0]->GetContaredu(), 11);
    EXPECT_EQ(lidas->Itens()[1]->GetCodempresa(), QStringLiteral("03"));
    EXPECT_EQ(lidas->Itens()[1]->GetContaredu(), 1234567);

    // The result is the number of accounts removed, here the two of customer 00000001.
    cn->ExecutarEmTransacao([&] { EXPECT_EQ(contas.ExcluiContasDoCliente(QStringLiteral("00000001")), 2); });
    EXPECT_EQ(contas.ContasDoCliente(QStringLiteral("00000001"))->Count(), 0);
    EXPECT_EQ(contas.ContasDoCliente(QStringLiteral("00000002"))->Count(), 1) << "another customer's stay";
}

TEST_F(NumeracaoClientes, CardColumnsAreWrittenOnlyWhereTheCustomerTableHasThem)
{
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')"));
    {
        TClienteDao clientes(cn.get());
        // The customer table has no card columns yet, and the DAO reports that it leaves them out.
        EXPECT_FALSE(clientes.UsaCartoes());
        std::unique_ptr<TCliente> c = clientes.RetornaLinhaCliente(QStringLiteral("00000001"));
        ASSERT_TRUE(c);
        c->SetDocumentoEstrangeiro(QStringLiteral("PASS-123"));
        c->SetCodvendend2Landix(QStringLiteral("0007"));
        // The card is set on the object but has no column to go to. The save must still succeed
        // and write the other two fields.
        c->SetCartao1(QStringLiteral("4321"));
        cn->ExecutarEmTransacao([&] { clientes.AtualizaCliente(*c); });
    }
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DOCUMENTOESTRANGEIRO || '|' || CODVENDEND2LANDIX FROM CLIENTE"))
                  .toString(),
              QStringLiteral("PASS-123|0007"));

    banco.executar(QStringLiteral("ALTER TABLE CLIENTE ADD CARTAO1 VARCHAR(4), ADD BANDEIRA1 VARCHAR(15), "
                                  "ADD VENCIMENTO1 VARCHAR(2), ADD LIMITE1 NUMERIC(15,2)"));
    // The table has changed, so a new connection and a new DAO are used: the DAO that answered
    // false was made before the columns existed.
    auto outra = banco.novaConexao();
    TClienteDao clientes(outra.get());
    EXPECT_TRUE(clientes.UsaCartoes());
    std::unique_ptr<TCliente> c = clientes.RetornaLinhaCliente(QStringLiteral("00000001"));
    ASSERT_TRUE(c);
    c->SetCartao1(QStringLiteral("4321"));
    c->SetLimite1(1500);
    outra->ExecutarEmTransacao([&] { clientes.AtualizaCliente(*c); });
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CARTAO1 FROM CLIENTE")).toString(), QStringLiteral("4321"));
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT LIMITE1 FROM CLIENTE")).toDouble(), 1500);
    // Read back through the DAO as well, so the card columns are shown to be in its SELECT and not
    // just in its UPDATE.
    EXPECT_EQ(clientes.RetornaLinhaCliente(QStringLiteral("00000001"))->GetLimite1(), 1500);
}

}  // namespace teste_model_pedidos_parceiros_clientes_numeracao_clientes_test
