// The customer contacts' DAO on a real database: the list or none, the
// switches as stored, the slip recipients, the numbers the database gives
// and the main e-mail contact.
#include "core/db/sql_connection.h"
#include "model/pedidos/parceiros/clientes/clientecontatos_dao.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_pedidos_parceiros_clientes_clientecontatos_dao_test {

using ::testing::ElementsAre;

namespace {

// Contacts are inserted with plain SQL, leaving their numbering to the database, and then read
// through TClientecontatosDao as a list or as the e-mails for slips and NF-e. In the other
// direction, the DAO saves the main e-mail contact and linhas flattens the stored rows into one
// string for comparison. The switches come in two kinds, texts such as 'S' and integers such as 1,
// and the tests fix which values of each count as on.
class ClientecontatosDao : public TesteComConexao {
protected:
    // Valores is a ready SQL value list in the order of the columns named here, quotes included.
    // CODCLIENTECONTATOS is left out so that the trigger fills it.
    void contato(const QString& Valores)
    {
        banco.executar(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO, EMAIL, ENVIAREMAILNFE, "
                                      "ENVIAREMAILORCAMENTO, ENVIAREMAILPDV, ENVIAREMAILBOLETO) VALUES (")
                       + Valores + QStringLiteral(")"));
    }
    // Gives "number name e-mail phone switches" per contact, joined by " | ", with the five
    // switches run together in the order NFE, ORCAMENTO, PDV, BOLETO, OS. Concatenating a NULL
    // makes the whole row NULL, so name and switches must be set; e-mail and phone are covered by
    // COALESCE, and a missing phone leaves two spaces in a row.
    QString linhas(const char* Codigo)
    {
        return banco
            .valor(QStringLiteral("SELECT LIST(L, ' | ') FROM (SELECT CODCLIENTECONTATOS || ' ' || CONTATO || ' ' || "
                                  "COALESCE(EMAIL, '') || ' ' || COALESCE(TELEFONE, '') || ' ' || ENVIAREMAILNFE || "
                                  "ENVIAREMAILORCAMENTO || ENVIAREMAILPDV || ENVIAREMAILBOLETO || ENVIAREMAILOS AS L "
                                  "FROM CLIENTECONTATOS WHERE CODCLIENTE = '%1' ORDER BY CODCLIENTECONTATOS)")
                       .arg(QLatin1String(Codigo)))
            .toString();
    }
};

}  // namespace

TEST_F(ClientecontatosDao, ContactsAsStoredOrNoneAndOnlyOneMeansASlipRecipient)
{
    TClientecontatosDao dao(cn.get());
    // No contacts is a null pointer, not an empty list, so callers must test it before use. The
    // e-mail list is empty in the same case.
    EXPECT_EQ(dao.RetornaContatos(QStringLiteral("00000001")), nullptr);
    EXPECT_TRUE(dao.EmailsBoleto(QStringLiteral("00000001")).isEmpty());

    contato(QStringLiteral("'00000001', 'ANA', 'ana@exemplo.com', 'S', 'N', '', 1"));
    contato(QStringLiteral("'00000001', 'BIA', 'bia@exemplo.com', NULL, NULL, NULL, NULL"));
    contato(QStringLiteral("'00000001', 'CAIO', 'caio@exemplo.com', 'N', 'S', 'S', 2"));
    contato(QStringLiteral("'00000002', 'DUDA', 'duda@exemplo.com', 'S', 'S', 'S', 1"));

    const auto lista = dao.RetornaContatos(QStringLiteral("00000001"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 3);
    struct Esperado {
        const char *contato, *nfe, *orcamento, *pdv;
        int numero, boleto;
    };
    // BIA's NULL switches read as empty text and 0, while CAIO's 2 is kept as stored instead of
    // being turned into 1.
    const Esperado esperados[] = {
        {"ANA", "S", "N", "", 1, 1}, {"BIA", "", "", "", 2, 0}, {"CAIO", "N", "S", "S", 3, 2}};
    for (int i = 0; i < 3; ++i) {
        const TClientecontatos* c = lista->GetItem(i);
        SCOPED_TRACE(esperados[i].contato);
        EXPECT_EQ(c->GetCodcliente(), "00000001");
        EXPECT_EQ(c->GetContato(), esperados[i].contato);
        EXPECT_EQ(c->GetEnviaremailnfe(), esperados[i].nfe);
        EXPECT_EQ(c->GetEnviaremailorcamento(), esperados[i].orcamento);
        EXPECT_EQ(c->GetEnviaremailpdv(), esperados[i].pdv);
        // The number comes from the insert trigger, per customer.
        EXPECT_EQ(c->GetCodclientecontatos(), esperados[i].numero);
        EXPECT_EQ(c->GetEnviaremailboleto(), esperados[i].boleto);
    }
    // DUDA was the fourth insert but is number 1, being the first contact of her own customer.
    EXPECT_EQ(dao.RetornaContatos(QStringLiteral("00000002"))->GetItem(0)->GetCodclientecontatos(), 1);
    // ANA's 1 makes her a recipient; BIA's NULL and CAIO's 2 do not, and DUDA belongs to another
    // customer.
    EXPECT_THAT(dao.EmailsBoleto(QStringLiteral("00000001")), ElementsAre("ana@exemplo.com"));
}

TEST_F(ClientecontatosDao, NFeRecipientsTakeSAndTheOneOfAnUpgradedDatabase)
{
    // The blanks around this e-mail are stored and must be gone from the result.
    contato(QStringLiteral("'00000001', 'ANA', ' ana@exemplo.com ', 'S', 'S', 'N', 0"));
    contato(QStringLiteral("'00000001', 'BIA', 'bia@exemplo.com', 'N', 'S', 'N', 0"));
    contato(QStringLiteral("'00000001', 'CAIO', 'caio@exemplo.com', '1', 'S', 'N', 0"));
    contato(QStringLiteral("'00000001', 'DUDA', 'duda@exemplo.com', '0', 'S', 'N', 0"));
    EXPECT_THAT(TClientecontatosDao(cn.get()).RetornaEmailsNFe(QStringLiteral("00000001")),
                ElementsAre("ana@exemplo.com", "caio@exemplo.com"));
    // Blanks around the switch are ignored but case is not: " S" is on and "s" is off.
    for (const char* ligado : {"S", "1", " S"})
        EXPECT_TRUE(TClientecontatosDao::LigadoNoTexto(QLatin1String(ligado))) << ligado;
    for (const char* desligado : {"N", "0", "", "s"})
        EXPECT_FALSE(TClientecontatosDao::LigadoNoTexto(QLatin1String(desligado))) << desligado;
}

TEST_F(ClientecontatosDao, MainEmailRowIsUpdatedNotAdded)
{
    TClientecontatosDao dao(cn.get());
    // The result tells whether a main row was already there: false when the contact is added, true
    // when an existing one is updated.
    EXPECT_FALSE(dao.GravaEmailPrincipal(QStringLiteral("00000001"), QStringLiteral("velho@exemplo.com")));
    EXPECT_EQ(linhas("00000001"), "1 Email Principal velho@exemplo.com  SSS11");

    // Another contact, and the main row edited by hand (its phone kept).
    contato(QStringLiteral("'00000001', 'ANA', 'ana@exemplo.com', 'N', 'N', 'N', 0"));
    // The main row is recognised by its name whatever the case. The save below writes the name
    // back in its usual form and turns the NF-e and OS switches on again. Numbers repeat between
    // customers, so this WHERE is enough just because one customer has rows here.
    banco.executar(QStringLiteral("UPDATE CLIENTECONTATOS SET CONTATO = 'email principal', TELEFONE = '1133334444', "
                                  "ENVIAREMAILNFE = 'N', ENVIAREMAILOS = 0 WHERE CODCLIENTECONTATOS = 1"));
    EXPECT_TRUE(dao.GravaEmailPrincipal(QStringLiteral("00000001"), QStringLiteral("novo@exemplo.com")));
    EXPECT_EQ(linhas("00000001"),
              "1 Email Principal novo@exemplo.com 1133334444 SSS11 | 2 ANA ana@exemplo.com  NNN00");
    // Another customer's main row is not this one's.
    EXPECT_FALSE(dao.GravaEmailPrincipal(QStringLiteral("00000002"), QStringLiteral("outro@exemplo.com")));
    EXPECT_EQ(linhas("00000002"), "1 Email Principal outro@exemplo.com  SSS11");
}

}  // namespace teste_model_pedidos_parceiros_clientes_clientecontatos_dao_test
