/*
 * Exercises loading, listing and updating of users through TUsuarioBO, plus the branch query of
 * TCadusuaDao, against a database prepared for the test. The fixture puts in four users beside the
 * seeded ADMIN, and their differences in activity, company and rights produce the expected results
 * further down. Tests change rows directly through banco and then ask the business object, so the
 * answers have to follow what the table holds at that moment. A change to one seeded row therefore
 * shifts the expectations of several tests.
 */
#include "access/usuarios/cadusua_dao.h"
#include "access/usuarios/usuario_bo.h"

#include "core/conexao/conexao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_usuarios_usuarios_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

class Usuarios : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The business object is a single shared instance, so it is dropped before and after each
        // test to keep one test from working with the object another one left.
        TUsuarioBO::destruirInstancia();
        // ADMIN is seeded by the database builder; it sorts first by name and
        // last by NOME here, so its exclusion is checked in both places.
        banco.executar(QStringLiteral("UPDATE CADUSUA SET NOME = 'ZZZ', ATIVO = 'S' WHERE USUARIO = 'ADMIN'"));
        // JOAO is the row with the optional columns filled in, so a loaded value can be told from
        // a default: 12.5, 30 and the two flags at 1 come from here.
        banco.executar(QStringLiteral(
            "INSERT INTO CADUSUA (USUARIO, NOME, ATIVO, CODEMPRESA, PERCDESCMAX, PRAZOMEDIOMAX, FATURARDAV, "
            "EXIBE_STATUS_STOWBAY, VERSION, PRECOSAALTERAR) "
            "VALUES ('JOAO', 'Joao', 'S', '01', 12.5, 30, 1, 1, '2024-03-05 10:20:00', '1/3')"));
        // MARIA has an empty company, which the branch query treats as belonging to whichever
        // branch is asked for. Her NOME starts with 'Ana', so ordering by USUARIO and by NOME
        // gives different sequences.
        banco.executar(QStringLiteral(
            "INSERT INTO CADUSUA (USUARIO, NOME, ATIVO, CODEMPRESA) VALUES ('MARIA', 'Ana Maria', 'S', '')"));
        // PEDRO is the inactive user, so he has to drop out wherever a list is limited to active
        // ones.
        banco.executar(QStringLiteral(
            "INSERT INTO CADUSUA (USUARIO, NOME, ATIVO, CODEMPRESA) VALUES ('PEDRO', 'Pedro', 'N', NULL)"));
        // CARLA is active but tied to company 02, which keeps her out of the lists for branches 01
        // and 09.
        banco.executar(QStringLiteral(
            "INSERT INTO CADUSUA (USUARIO, NOME, ATIVO, CODEMPRESA) VALUES ('CARLA', 'Carla', 'S', '02')"));
    }
    void TearDown() override { TUsuarioBO::destruirInstancia(); }

    // A null list and an empty one both come out as an empty QStringList, so a test that cares
    // about the difference must compare the pointer itself. The names are copied, so the list may
    // be a temporary that ends with the calling expression.
    static QStringList nomes(const TColCadusua* lista)
    {
        QStringList r;
        if (lista)
            for (const TCadusua* u : lista->Itens())
                r << u->GetUsuario();
        return r;
    }
    TCadusuaDao dao() { return TCadusuaDao(TConexao::getInstancia()->GetConexao()); }
};

TEST_F(Usuarios, NovoUsuarioTemOsPadroesDaTabela)
{
    // No row is read here: these are the values the object has straight after construction, and
    // they must agree with what a user gets when a column is absent.
    TCadusua u;
    EXPECT_EQ(u.GetImprimeRelOutrasFiliais(), 1);
    EXPECT_TRUE(u.GetInformaTaxaJurosPrevenda());
    EXPECT_TRUE(u.GetConsultaPedidosFaturados());
    EXPECT_TRUE(u.GetConsultaPedidosNaoFaturados());
    EXPECT_FALSE(u.GetFaturarDAV());
    EXPECT_EQ(u.GetPercdescmax(), 0.0);
}

TEST_F(Usuarios, BuscaUsuarioCarregaAsColunas)
{
    const auto u = TUsuarioBO::get()->BuscaUsuario(QStringLiteral("JOAO"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->GetUsuario(), QStringLiteral("JOAO"));
    EXPECT_EQ(u->GetNome(), QStringLiteral("Joao"));
    EXPECT_DOUBLE_EQ(u->GetPercdescmax(), 12.5);
    EXPECT_EQ(u->GetPrazomediomax(), 30);
    EXPECT_TRUE(u->GetFaturarDAV());
    EXPECT_FALSE(u->GetGravarDAV());
    EXPECT_TRUE(u->GetExibeStatusStowbay());  // column EXIBE_STATUS_STOWBAY
    EXPECT_EQ(u->GetVersion(), QDateTime(QDate(2024, 3, 5), QTime(10, 20)));
    EXPECT_EQ(u->GetGerente(), QStringLiteral("N"));  // column default
    EXPECT_TRUE(u->GetInformaTaxaJurosPrevenda());
    EXPECT_EQ(TUsuarioBO::get()->BuscaUsuario(QStringLiteral("NINGUEM")), nullptr);
}

TEST_F(Usuarios, BancoSemAsColunasNovasCarregaOsPadroes)
{
    // JOAO was stored with FATURARDAV = 1, so the false expected below shows that the default is
    // used once the column is gone. PERCDESCMAX stays in the table and must still load as 12.5.
    banco.executar(QStringLiteral("ALTER TABLE CADUSUA DROP IMPRIMERELOUTRASFILIAIS, DROP INFORMATAXAJUROSPREVENDA, "
                                  "DROP FATURARDAV, DROP HABILITAPRECODECUSTOORDPROD"));
    TConexao::destruirInstancia();  // a fresh attachment sees the new format

    const auto u = TUsuarioBO::get()->BuscaUsuario(QStringLiteral("JOAO"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->GetImprimeRelOutrasFiliais(), 1);
    EXPECT_TRUE(u->GetInformaTaxaJurosPrevenda());
    EXPECT_FALSE(u->GetFaturarDAV());
    EXPECT_EQ(u->GetHabilitaPrecodeCustoOrdProd(), 0);
    EXPECT_DOUBLE_EQ(u->GetPercdescmax(), 12.5);
}

TEST_F(Usuarios, ListaUsuariosOrdenaEDeixaAdminDeFora)
{
    auto* bo = TUsuarioBO::get();
    // The arguments are the ordering column, whether ADMIN is included and whether inactive users
    // are left out. An empty column orders by USUARIO.
    EXPECT_THAT(nomes(bo->ListaUsuarios({}, false, false).get()), ElementsAre("CARLA", "JOAO", "MARIA", "PEDRO"));
    EXPECT_THAT(nomes(bo->ListaUsuarios(QStringLiteral("NOME"), false, true).get()),
                ElementsAre("MARIA", "CARLA", "JOAO"));
    // ADMIN joins at the end because its NOME was set to 'ZZZ', which shows that it is sorted with
    // the others and not simply put first.
    EXPECT_THAT(nomes(bo->ListaUsuarios(QStringLiteral("NOME"), true, true).get()),
                ElementsAre("MARIA", "CARLA", "JOAO", "ADMIN"));

    banco.executar(QStringLiteral("DELETE FROM CADUSUA WHERE USUARIO <> 'ADMIN'"));
    EXPECT_EQ(bo->ListaUsuarios({}, false, false), nullptr);  // no list, not an empty one
}

TEST_F(Usuarios, ListaUsuariosRecusaOrdemQueNaoEhColuna)
{
    // The ordering column becomes part of a query, so text that is not a column name has to fail
    // before anything runs. The count of 5 afterwards is ADMIN plus the four users of the fixture.
    EXPECT_THAT(falha([] { TUsuarioBO::get()->ListaUsuarios(QStringLiteral("USUARIO; DELETE FROM CADUSUA"), true, false); })
                    .toStdString(),
                StartsWith("Falha ao buscar dados de todos os usuários.\r"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CADUSUA")).toInt(), 5);
}

TEST_F(Usuarios, ListaEGravaPermissaoDeTodosOsAtivos)
{
    auto* bo = TUsuarioBO::get();
    // The property name is accepted in either case: lower case here, mixed case when saving. The
    // list holds active users ordered by USUARIO with ADMIN included, so index 1 is CARLA, 2 is
    // JOAO and 3 is MARIA.
    auto lista = bo->ListaPermissao(QStringLiteral("faturardav"));
    ASSERT_TRUE(lista);
    EXPECT_THAT(nomes(lista.get()), ElementsAre("ADMIN", "CARLA", "JOAO", "MARIA"));
    EXPECT_TRUE(lista->GetItem(2)->GetFaturarDAV());
    EXPECT_EQ(lista->GetItem(2)->GetNome(), QString());  // only the right is loaded

    lista->GetItem(2)->SetFaturarDAV(false);
    lista->GetItem(3)->SetFaturarDAV(true);
    EXPECT_TRUE(bo->GravaPermissao(QStringLiteral("FaturarDAV"), *lista));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT FATURARDAV FROM CADUSUA WHERE USUARIO = 'JOAO'")).toInt(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT FATURARDAV FROM CADUSUA WHERE USUARIO = 'MARIA'")).toInt(), 1);

    auto prazos = bo->ListaPermissao(QStringLiteral("Prazomediomax"));
    // A negative term loses its sign on the way to the table: -15 set on CARLA is read back as 15.
    prazos->GetItem(1)->SetPrazomediomax(-15);
    bo->GravaPermissao(QStringLiteral("Prazomediomax"), *prazos);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT PRAZOMEDIOMAX FROM CADUSUA WHERE USUARIO = 'CARLA'")).toInt(), 15);
}

TEST_F(Usuarios, PermissaoQueNaoEhPropriedadeFalhaComOPrefixo)
{
    auto* bo = TUsuarioBO::get();
    EXPECT_THAT(falha([&] { bo->ListaPermissao(QStringLiteral("NAOEXISTE")); }).toStdString(),
                StartsWith("Falha ao buscar dados da permissão \"NAOEXISTE\".\r"));
    // The list is empty, so the failure comes from checking the property name and not from writing
    // a row. Saving reports it with the same prefix as loading.
    TColCadusua vazia;
    EXPECT_THAT(falha([&] { bo->GravaPermissao(QStringLiteral("USUARIO = 'X'"), vazia); }).toStdString(),
                StartsWith("Falha ao buscar dados da permissão \"USUARIO = 'X'\".\r"));
}

TEST_F(Usuarios, PermiteListaClientes)
{
    auto* bo = TUsuarioBO::get();
    // While nobody has this permission column filled in, everyone is let through, even a name with
    // no row. Once it is in use, a stored 1 is required, and 0, NULL and an unknown user are all
    // refused.
    EXPECT_TRUE(bo->PermiteListaClientes(QStringLiteral("JOAO")));
    EXPECT_TRUE(bo->PermiteListaClientes(QStringLiteral("NINGUEM")));

    banco.executar(QStringLiteral("UPDATE CADUSUA SET PERMISSAOLISTACLIENTES = 1 WHERE USUARIO = 'MARIA'"));
    banco.executar(QStringLiteral("UPDATE CADUSUA SET PERMISSAOLISTACLIENTES = 0 WHERE USUARIO = 'JOAO'"));
    EXPECT_TRUE(bo->PermiteListaClientes(QStringLiteral("MARIA")));
    EXPECT_FALSE(bo->PermiteListaClientes(QStringLiteral("JOAO")));
    EXPECT_FALSE(bo->PermiteListaClientes(QStringLiteral("CARLA")));  // NULL
    EXPECT_FALSE(bo->PermiteListaClientes(QStringLiteral("NINGUEM")));
}

TEST_F(Usuarios, PesquisaClientePorCPFCNPJ)
{
    banco.executar(QStringLiteral("UPDATE CADUSUA SET PESQCLIENTECPFCNPJ = 1 WHERE USUARIO = 'MARIA'"));
    EXPECT_TRUE(TUsuarioBO::get()->PesquisaClientePorCPFCNPJ(QStringLiteral("MARIA")));
    // An unset column and an unknown user both read as no.
    EXPECT_FALSE(TUsuarioBO::get()->PesquisaClientePorCPFCNPJ(QStringLiteral("JOAO")));
    EXPECT_FALSE(TUsuarioBO::get()->PesquisaClientePorCPFCNPJ(QStringLiteral("NINGUEM")));
}

TEST_F(Usuarios, UsuariosAtivosDaFilial)
{
    QStringList r = dao().ListaUsuariosAtivosFilial(QStringLiteral("01"));
    // Sorted here so that the test does not depend on the order in which the query returns the
    // rows.
    r.sort();
    EXPECT_THAT(r, ElementsAre("ADMIN", "JOAO", "MARIA"));
    // No user of the fixture has company 09, so MARIA appears through her empty company alone.
    EXPECT_TRUE(dao().ListaUsuariosAtivosFilial(QStringLiteral("09")).contains(QStringLiteral("MARIA")));
    EXPECT_FALSE(dao().ListaUsuariosAtivosFilial(QStringLiteral("09")).contains(QStringLiteral("CARLA")));
}

struct CasoPreco {
    // Permitted price numbers separated by slashes; an empty text permits every price.
    QString precos;
    int atual;
    bool preco5;
    // Asks for the number just before the next permitted price, for a caller that adds the step
    // itself.
    bool antecessor;
    int esperado;
};

TEST_F(Usuarios, RetornaProximoPreco)
{
    // Prices 1 to 4 form one cycle and 8 to 11 a second, where the list gives positions: 1 means
    // 8, 2 means 9, 3 means 10. With "1" at price 9, 10 and 11 are not listed, so the cycle
    // returns to 8. The number before it is 11 in this cycle, whereas before price 1 it is 0.
    const CasoPreco casos[] = {
        {"1/3", 1, false, false, 3},
        {"1/3", 1, false, true, 2},   // the caller steps to 3 itself
        {"1/3", 3, false, false, 1},  // 4 is not listed: the cycle goes round
        {"1/3", 4, true, false, 5},   // 5 is always open with the price-5 flag
        {"C", 2, false, false, 1},
        {"C", 2, false, true, 0},
        {"", 2, false, false, 2},     // every price allowed
        {"2", 8, false, false, 9},    // second cycle by position
        {"1", 9, false, false, 8},
        {"1", 9, false, true, 11},
        {"2", 99, false, false, 2},
        {"3", 9, false, false, 10},
        {"9", 2, false, false, 2},    // nothing of the cycle listed: stays
        {"2", 7, false, false, 2},    // undefined numbers start over at 1
    };
    for (const CasoPreco& c : casos) {
        // The permitted list is read from the user's row, so it is rewritten for each case and the
        // same business object must pick up the new text.
        banco.executar(QStringLiteral("UPDATE CADUSUA SET PRECOSAALTERAR = '%1' WHERE USUARIO = 'JOAO'").arg(c.precos));
        EXPECT_EQ(TUsuarioBO::get()->RetornaProximoPreco(QStringLiteral("JOAO"), c.atual, c.preco5, c.antecessor),
                  c.esperado)
            << c.precos.toStdString() << " atual " << c.atual << " p5 " << c.preco5 << " ant " << c.antecessor;
    }
    // An unknown user gives 0, which differs from a known user with nothing permitted in the
    // cycle, who stays at the current price.
    EXPECT_EQ(TUsuarioBO::get()->RetornaProximoPreco(QStringLiteral("NINGUEM"), 1, false, false), 0);
}

}  // namespace

}  // namespace teste_access_usuarios_usuarios_test
