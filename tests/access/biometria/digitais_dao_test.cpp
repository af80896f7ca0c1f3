/*
 * Checks which users and customers TDigitaisDao offers as fingerprint candidates, in what order,
 * and how it returns a customer's photo. The single test writes rows through banco and then reads
 * them back through a dao on the fixture's connection. Each returned list is flattened to text, so
 * one ElementsAre call checks both the members and their order.
 */
#include "access/biometria/digitais_dao.h"

#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_biometria_digitais_dao_test {

namespace {

// For customers the Senha slot carries the customer code, which is why they read "BRAVO/00000001".
QStringList nomes(const TColecaoUsuarioBiometrico& lista)
{
    QStringList r;
    for (int i = 0; i < lista.Count(); ++i)
        r << lista.Items(i)->Usuario + QLatin1Char('/') + lista.Items(i)->Senha;
    return r;
}

class DigitaisDao : public TesteComConexao {};

TEST_F(DigitaisDao, OnlyPeopleWithTheThreeTemplatesAreCandidates)
{
    // Rows go in against the expected order, ZECA before ANA and code 2 before code 1, so
    // insertion order cannot pass for sorting. BIA has an empty second template and CAIO gets no
    // third one; both must drop out.
    for (const char* sql : {
             "INSERT INTO CADUSUA (USUARIO, SENHA, DIGITAL1, DIGITAL2, DIGITAL3, GERENTE) VALUES ('ZECA', 'hz', 'z1', 'z2', 'z3', 's')",
             "INSERT INTO CADUSUA (USUARIO, SENHA, DIGITAL1, DIGITAL2, DIGITAL3) VALUES ('ANA', 'ha', 'a1', 'a2', 'a3')",
             "INSERT INTO CADUSUA (USUARIO, SENHA, DIGITAL1, DIGITAL2, DIGITAL3) VALUES ('BIA', 'hb', 'b1', '', 'b3')",
             "INSERT INTO CADUSUA (USUARIO, SENHA, DIGITAL1, DIGITAL2) VALUES ('CAIO', 'hc', 'c1', 'c2')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, DIGITAL1, DIGITAL2, DIGITAL3) VALUES ('00000002', 'ALFA', 'x', 'y', 'z')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, DIGITAL1, DIGITAL2, DIGITAL3) VALUES ('00000001', 'BRAVO', 'p', 'q', 'r')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'AAA')",
             "INSERT INTO FOTOCLIENTE (CODCLIENTE, SEQUENCIA, FOTO) VALUES ('00000001', 1, 'JPEG')"})
        banco.executar(QString::fromUtf8(sql));
    TDigitaisDao dao(cn.get());

    const auto usuarios = dao.UsuariosComDigitais();
    EXPECT_THAT(nomes(*usuarios), ::testing::ElementsAre("ANA/ha", "ZECA/hz"));
    EXPECT_EQ(usuarios->Items(1)->Digitais.Digital3, QStringLiteral("z3"));
    // The name given is left out of the result, while the true flag below keeps only rows such as
    // ZECA's, with GERENTE set to 's'.
    EXPECT_THAT(nomes(*dao.UsuariosComDigitais(QStringLiteral("ANA"))), ::testing::ElementsAre("ZECA/hz"));
    EXPECT_THAT(nomes(*dao.UsuariosComDigitais({}, true)), ::testing::ElementsAre("ZECA/hz"));

    EXPECT_THAT(nomes(*dao.ClientesComDigitais(TDigitaisDao::OrdemClientes::Codigo)),
                ::testing::ElementsAre("BRAVO/00000001", "ALFA/00000002"));
    EXPECT_THAT(nomes(*dao.ClientesComDigitais(TDigitaisDao::OrdemClientes::Nome)),
                ::testing::ElementsAre("ALFA/00000002", "BRAVO/00000001"));

    EXPECT_EQ(dao.FotoCliente(QStringLiteral("00000001")), QByteArray("JPEG"));
    // A customer without a photo row gives no value at all, which differs from an empty byte
    // array.
    EXPECT_FALSE(dao.FotoCliente(QStringLiteral("00000002")).has_value());
}

}  // namespace

}  // namespace teste_access_biometria_digitais_dao_test
