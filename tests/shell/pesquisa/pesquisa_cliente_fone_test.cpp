/*
 * Compares the telephone search of customers with a plain LIKE query over the same rows. A search
 * text goes through pesquisar, which runs the real filter and query, and through esperado, which
 * builds the reference query; both end in codigos on the same connection, so conferir can compare
 * two lists, order included. The tests repeat that comparison on the initial rows, after updates
 * and deletes, and with 1500 more customers. Changes are written through banco after cn is open,
 * so cn must see them.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>

namespace teste_shell_pesquisa_pesquisa_cliente_fone_test {

namespace {

// The telephone search reads the kept number endings; whatever way it
// reads, it finds exactly the customers, in exactly the order, that a
// "contains" match over the numbers themselves finds.
class PesquisaClienteFone : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The rows cover masked and bare numbers, surrounding blanks, and NULL in each phone
        // column. A NULL prefix makes the joined mobile number NULL in SQL, so BRUNO's 3333 is not
        // found by that column.
        const char* clientes[] = {
            "'00000001', 'MARIA', '(11) 3333-4444', '(11)', '98888-7777', 'S'",
            "'00000002', 'MARCOS', '1122223333', NULL, NULL, NULL",
            "'00000003', 'ANA', NULL, '(21)', NULL, 'N'",
            "'00000004', 'BRUNO', '  4444 55 ', NULL, '3333', 'S'",
            // Two rows share a code: changing one keeps the other's endings.
            "'00000005', 'CARLA', '5550-1234', NULL, NULL, 'S'",
            "'00000005', 'CARLA FILIAL', '7770-9876', '(31)', '9111', 'S'",
            "'00000006', 'ANA', '(11)33334444', NULL, NULL, 'S'",
        };
        for (const char* c : clientes)
            banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE, PREFIXCELULAR, CELULAR, ATIVO) VALUES (%1)")
                               .arg(QLatin1String(c)));
        cn = banco.novaConexao();
    }

    static QString base() { return pesquisaCliente::FTextoBase(nullptr, {}); }

    QStringList codigos(const TCondicaoSQL& Consulta)
    {
        // Runs either query as it stands, binding its parameters by name. Each row is returned as
        // code/name because the code alone would not tell the two rows of 00000005 apart.
        TSQLQuery q(cn.get());
        q.SQL() << Consulta.Texto;
        for (const auto& p : Consulta.Parametros)
            q.ParamByName(p.first).Value = p.second;
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("CODCLIENTE")).AsString() + QLatin1Char('/')
                     + q.FieldByName(QStringLiteral("NOME")).AsString();
        return r;
    }

    QStringList pesquisar(const QString& Texto, bool Desativados = true)
    {
        return codigos(pesquisaCliente::FConsulta(cn.get(), base(), pesquisaCliente::FFiltro(mpcTelefone, Texto, Desativados),
                                                  mpcTelefone));
    }

    // The match the kept endings must reproduce: the numbers compared as
    // they are and without their parentheses and hyphens.
    QStringList esperado(const QString& Texto, bool Desativados = true)
    {
        // Two patterns are used on purpose: A keeps the blanks of the typed text and is matched
        // against the numbers without mask, B is trimmed and is matched against the numbers as
        // stored. For ' 4444', B finds MARIA's (11) 3333-4444 while A does not, because no blank
        // precedes her 4444.
        const QString t = Texto.trimmed();
        // Only parentheses and hyphens are removed. A blank stays, so (11) 3333-4444 becomes 11
        // 33334444 and the text 1133334444 does not match it.
        const QString semMascara = QStringLiteral("REPLACE(REPLACE(REPLACE(%1, '(', ''), ')', ''), '-', '')");
        const QString celular = QStringLiteral("CLIENTE.PREFIXCELULAR || CLIENTE.CELULAR");
        // The test for NULL in ATIVO is needed because NULL <> 'N' is not true in SQL, and MARCOS,
        // who has no value there, must count as active. Sorting by name and then code is the order
        // the real search has to reproduce.
        TCondicaoSQL c(base() + QStringLiteral("WHERE (") + semMascara.arg(celular) + QStringLiteral(" LIKE :A OR ")
                       + semMascara.arg(QStringLiteral("CLIENTE.FONE")) + QStringLiteral(" LIKE :A OR ") + celular
                       + QStringLiteral(" LIKE :B OR CLIENTE.FONE LIKE :B)")
                       + (Desativados ? QString() : QStringLiteral(" AND (CLIENTE.ATIVO <> 'N' OR CLIENTE.ATIVO IS NULL)"))
                       + QStringLiteral(" ORDER BY CLIENTE.NOME, CLIENTE.CODCLIENTE"),
                       {{QStringLiteral("A"), QLatin1Char('%') + Texto + QLatin1Char('%')},
                        {QStringLiteral("B"), QLatin1Char('%') + t + QLatin1Char('%')}});
        return codigos(c);
    }

    void conferir(const QStringList& Textos)
    {
        // Each text is tried with and without inactive customers; the trace names the text and the
        // mode in a failure message.
        for (const auto& texto : Textos) {
            for (bool desativados : {true, false}) {
                SCOPED_TRACE(("'" + texto + "'" + (desativados ? " com desativados" : "")).toStdString());
                EXPECT_EQ(pesquisar(texto, desativados), esperado(texto, desativados));
            }
        }
    }

    std::unique_ptr<TSQLConnection> cn;
};

// The texts include LIKE wildcards, which stay active: 3_33 matches 3333, and 50%12 matches
// 5550-1234. 1198888 and 319111 run from the prefix into the mobile number, and 00000 occurs in
// the customer codes but in no number.
const QStringList kTextos = {
    QStringLiteral("3333"),      QStringLiteral("33334444"), QStringLiteral("3333-4444"), QStringLiteral("(11)"),
    QStringLiteral("11"),        QStringLiteral("1198888"),  QStringLiteral("4444 55"),   QStringLiteral(" 4444"),
    QStringLiteral("44 "),       QStringLiteral("3_33"),     QStringLiteral("50%12"),     QStringLiteral("9111"),
    QStringLiteral("319111"),    QStringLiteral("1234"),     QStringLiteral("9876"),      QStringLiteral("21"),
    QStringLiteral("()"),        QStringLiteral("-"),        QStringLiteral("00000"),     QStringLiteral("(11) 3333-4444"),
};

TEST_F(PesquisaClienteFone, AchaOsMesmosClientesNaMesmaOrdemQueOContemDosNumeros)
{
    conferir(kTextos);
    EXPECT_EQ(pesquisar(QStringLiteral("3333")),
              QStringList({QStringLiteral("00000006/ANA"), QStringLiteral("00000002/MARCOS"), QStringLiteral("00000001/MARIA")}));
}

TEST_F(PesquisaClienteFone, OsFinaisAcompanhamAlteracoesEExclusoes)
{
    // Each statement touches the kept endings differently: a new number, a number set to NULL, a
    // new customer code, a deleted row whose code another row still uses, and a new name that
    // moves ZECA to the end of the order.
    banco.executar(QStringLiteral("UPDATE CLIENTE SET FONE = '(41) 2020-3030' WHERE CODCLIENTE = '00000001'"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET CELULAR = NULL WHERE NOME = 'CARLA FILIAL'"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET CODCLIENTE = '00000009' WHERE CODCLIENTE = '00000002'"));
    banco.executar(QStringLiteral("DELETE FROM CLIENTE WHERE NOME = 'CARLA'"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET NOME = 'ZECA' WHERE CODCLIENTE = '00000006'"));
    conferir(kTextos + QStringList{QStringLiteral("2020"), QStringLiteral("4120203030"), QStringLiteral("2222")});
    EXPECT_EQ(pesquisar(QStringLiteral("2222")), QStringList({QStringLiteral("00000009/MARCOS")}));
    // 1234 belonged only to the deleted CARLA, so no ending of hers may survive, while the
    // comparison above still covers 9876 of CARLA FILIAL under the same code.
    EXPECT_TRUE(pesquisar(QStringLiteral("1234")).isEmpty());
}

// The added codes run from 00000100 to 00001599 and clash with none of the fixture's. Multiplying
// by 37 modulo 1501 gives each customer a different name in an order unlike that of the codes, so
// rows returned in code order would fail the comparison.
TEST_F(PesquisaClienteFone, NumeroComumLidoPelaOrdemDosNomes)
{
    // Enough customers share "99" for the search to walk the names instead
    // of reading every ending found.
    banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1500) DO BEGIN "
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE, PREFIXCELULAR, CELULAR) VALUES "
        "(LPAD(100 + :I, 8, '0'), 'CLIENTE ' || LPAD(MOD(:I * 37, 1501), 4, '0'), '(99) 9' || LPAD(:I, 7, '0'), '(99)', "
        "'99' || LPAD(:I, 7, '0')); I = I + 1; END END"));
    // One customer's numbers hold 99 at several places, as in 99990000123, so there are far more
    // endings than customers. This makes sure the volume is there before the results are compared.
    EXPECT_GE(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FONE_SUFIXO WHERE SUFIXO STARTING WITH '99'")).toInt(), 5000);
    conferir({QStringLiteral("9"), QStringLiteral("99"), QStringLiteral("(99) 9"), QStringLiteral("0000123"), QStringLiteral("3333")});
    // Exactly 1500: a customer with several matching endings appears once, and none of the
    // fixture's own customers has 99 in a number.
    EXPECT_EQ(pesquisar(QStringLiteral("99")).size(), 1500);
}

}  // namespace

}  // namespace teste_shell_pesquisa_pesquisa_cliente_fone_test
