/*
 * Checks, against a test database, how menu rights are read, shown as a grid, saved, copied and
 * deleted, along with the rules for logins, passwords, managers and the personal menu. The fixture
 * builds a small menu and inserts raw rows; a test then calls the code on the same connection and
 * reads the tables back as short sorted strings. ACESSOS holds a level per user, system and
 * option, ACESSOMODULO a type per user and system, and CADUSUA.ALFA can carry a marker that also
 * affects the type. Several tests build on what their earlier steps stored, so the order of steps
 * matters.
 */
#include "access/cadastro_usuarios/acessos_usuario.h"

#include "access/cadastro_usuarios/cadastro_usuarios.h"
#include "access/cadastro_usuarios/campos_usuario.h"
#include "access/menu/configuracao_meu_menu.h"
#include "access/liberacao/liberacao_parametro_log.h"
#include "access/menu/niveis_acesso_menu.h"
#include "core/seguranca/hash_senha.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "item_menu_teste.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_cadastro_usuarios_acessos_usuario_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

using acessosUsuario::TLinhaAcesso;

// Joins the test connection with the query helpers and adds the menu and row builders that the
// tests share. GoogleTest makes a new fixture object for each test, so a change to the menu in one
// test does not reach the next.
class AcessosUsuario : public TesteComConexao, public ConsultasNaConexao {
protected:
    // Lends the query helpers the connection that is also passed to the code under test, so both
    // work in the same session. The pointer is borrowed from cn and must not be deleted by the
    // receiver.
    TCustomConnection* conexaoDasConsultas() override { return cn.get(); }

    void SetUp() override
    {
        // This override replaces the base SetUp, so the base has to be called by hand before a
        // test uses cn.
        TesteComConexao::SetUp();
        // The arguments are name, caption and, for entries that open something, an action.
        // Submenus have no action. The tree deliberately mixes normal options with a separator, a
        // pre-sale entry and an exit, so that the grid test can show which ones are left out.
        auto* cad = raiz.add(QStringLiteral("Cadastr"), QStringLiteral("C&adastros"));
        cad->add(QStringLiteral("Clientes"), QStringLiteral("&Clientes"))
            ->add(QStringLiteral("CadClie"), QStringLiteral("&Clientes"), QStringLiteral("FCadClie"));
        cad->add(QStringLiteral("Sep1"), QStringLiteral("-"));
        cad->add(QStringLiteral("CadUsu"), QStringLiteral("&Usuarios"), QStringLiteral("CadUsuarios"));
        cad->add(QStringLiteral("PreVen"), QStringLiteral("Pré-venda"), QStringLiteral("DAV"));
        auto* util = raiz.add(QStringLiteral("Util"), QStringLiteral("&Utilitários"));
        util->add(QStringLiteral("Agenda"), QStringLiteral("&Agenda"), QStringLiteral("FAgenda"));
        util->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Sair"));
    }

    void usuario(const QString& nome, const QString& alfa = {})
    {
        // The values are pasted between quotes, so a name or marker with an apostrophe would break
        // the statement. The multi-argument arg() replaces both places in one pass, so a "%2"
        // inside the name would not be replaced again.
        sql(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ALFA, ATIVO) VALUES ('%1', '%2', 'S')").arg(nome, alfa));
    }
    void modulo(const QString& nome, const QString& tipo, const QString& sistema = QStringLiteral("KWF"))
    {
        // The type goes in without quotes, which lets a caller pass "1" for a number or "NULL" for
        // a real null.
        sql(QStringLiteral("INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) VALUES ('%1', '%2', %3)")
                .arg(nome, sistema, tipo));
    }
    void acesso(const QString& nome, const QString& opcao, const QString& nivel,
                const QString& sistema = QStringLiteral("KWF"), const QString& extenso = {})
    {
        // The level is the one text value without quotes here, so callers bring their own: "'4'"
        // stores 4 as text and "''" stores an empty level.
        sql(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS, EXTENSO) "
                           "VALUES ('%1', '%2', '%3', %4, '%5')")
                .arg(nome, sistema, opcao, nivel, extenso));
    }
    QStringList acessos(const QString& nome)
    {
        // Each row becomes one string such as "KWF:AGENDA:3". Sorting by that string makes the
        // result independent of insertion order, so KWA rows come before KWF rows in the expected
        // lists.
        return coluna(QStringLiteral("SELECT SISTEMAC || ':' || OPCAOMENU || ':' || NIVELACESS FROM ACESSOS "
                                     "WHERE USUARIO = '%1' ORDER BY 1")
                          .arg(nome));
    }
    QStringList modulos(const QString& nome)
    {
        // A null joined with || would make the whole string null, so a null type is turned into -1
        // and stays visible in the result.
        return coluna(QStringLiteral("SELECT SISTEMAC || ':' || COALESCE(TIPOACESSO, -1) FROM ACESSOMODULO "
                                     "WHERE USUARIO = '%1' ORDER BY 1")
                          .arg(nome));
    }
    // Builds an expected grid row with one flag set for a level from 0 to 3. Any other number
    // leaves all four flags off, which is a different state from level 0, where SemAcesso is on.
    static TLinhaAcesso linha(const QString& extenso, const QString& opcao, int nivel)
    {
        TLinhaAcesso l{extenso, opcao};
        l.SemAcesso = nivel == 0;
        l.Consulta = nivel == 1;
        l.NaoExclui = nivel == 2;
        l.AcessoTotal = nivel == 3;
        return l;
    }

    // The root's own caption, "Menu", is not part of the paths: they start at "Cadastros" or
    // "Utilitários".
    ItemMenuTeste raiz{QStringLiteral("Menu"), QString(), QString()};
};

// Shows how the module row and the ALFA marker combine. With no row for the system, the marker
// gives 0 and its absence gives 2. A stored type 1 or 2 wins even over the marker. A stored 0
// holds only together with the marker; without it, 0 reads as 1, and so does a null type.
TEST_F(AcessosUsuario, TipoDeAcessoPeloModuloEPeloMarcador)
{
    struct Caso {
        const char* usuario;
        const char* alfa;
        const char* tipoModulo;  // nullptr: no row; "NULL": a null type
        int esperado;
    };
    // Every case has its own user name because the rows of earlier cases stay in the database
    // while the loop runs.
    const Caso casos[] = {
        {"SEMLINHA1", "48296", nullptr, 0}, {"SEMLINHA2", "", nullptr, 2}, {"MODULO1", "", "1", 1},
        {"MODULO2", "48296", "2", 2},       {"ZEROMARC", "48296", "0", 0}, {"ZEROSEM", "", "0", 1},
        {"NULO", "", "NULL", 1},
    };
    for (const Caso& c : casos) {
        usuario(QLatin1String(c.usuario), QLatin1String(c.alfa));
        // A null pointer means that no module row is inserted, which is not the same case as a row
        // whose type is null: the first gives 2 without the marker, the second gives 1.
        if (c.tipoModulo)
            modulo(QLatin1String(c.usuario), QLatin1String(c.tipoModulo));
        EXPECT_EQ(acessosUsuario::FTipoAcesso(cn.get(), QLatin1String(c.usuario), QStringLiteral("KWF")), c.esperado)
            << c.usuario;
    }
    // a row of another system does not count
    usuario(QStringLiteral("OUTRO"));
    // If this KWA row were counted, the answer for KWF would be 1. The expected 2 is the result
    // for a user with neither a row nor the marker.
    modulo(QStringLiteral("OUTRO"), QStringLiteral("1"), QStringLiteral("KWA"));
    EXPECT_EQ(acessosUsuario::FTipoAcesso(cn.get(), QStringLiteral("OUTRO"), QStringLiteral("KWF")), 2);
}

// Checks that grid rows come from the menu and take their level from ACESSOS. Captions lose the
// ampersand and are joined with " ->", so "C&adastros", "&Clientes" and "&Clientes" give
// "Cadastros ->Clientes ->Clientes". The menu name "CadClie" is matched in upper case, as CADCLIE.
TEST_F(AcessosUsuario, GradeSegueOMenuEmOrdemDeCaminhoComOsNiveisGravados)
{
    usuario(QStringLiteral("JOAO"));
    acesso(QStringLiteral("JOAO"), QStringLiteral("CADCLIE"), QStringLiteral("'4'"));
    acesso(QStringLiteral("JOAO"), QStringLiteral("CADUSU"), QStringLiteral("''"));
    acesso(QStringLiteral("JOAO"), QStringLiteral("AGENDA"), QStringLiteral("'3'"));
    // The same option under another system, with a different level. Without the system filter
    // AGENDA could show 1 instead of 3.
    acesso(QStringLiteral("JOAO"), QStringLiteral("AGENDA"), QStringLiteral("'1'"), QStringLiteral("KWA"));

    const auto linhas =
        acessosUsuario::MontaLinhas(&raiz, cn.get(), QStringLiteral("JOAO"), QStringLiteral("KWF"), false);
    // separators, the exit and the pre-sale item stay out; "4" shows no flag,
    // an empty level shows as consult
    TLinhaAcesso cliente{QStringLiteral("Cadastros ->Clientes ->Clientes"), QStringLiteral("CADCLIE")};
    EXPECT_THAT(linhas, ElementsAre(cliente, linha(QStringLiteral("Cadastros ->Usuarios"), QStringLiteral("CADUSU"), 1),
                                    linha(QStringLiteral("Utilitários ->Agenda"), QStringLiteral("AGENDA"), 3)));

    // With the last argument true, the stored levels are passed over: even CADCLIE, stored as 4,
    // and CADUSU, stored empty, come out as level 3.
    const auto total =
        acessosUsuario::MontaLinhas(&raiz, cn.get(), QStringLiteral("JOAO"), QStringLiteral("KWF"), true);
    // Checking the size first matters, since the loop below would pass without testing anything on
    // an empty list.
    ASSERT_EQ(total.size(), 3);
    for (const auto& l : total)
        EXPECT_EQ(l.Nivel(), QStringLiteral("3")) << l.Extenso.toStdString();
    // a user without rows: every option without access
    for (const auto& l : acessosUsuario::MontaLinhas(&raiz, cn.get(), QStringLiteral("NOVO"), QStringLiteral("KWF"),
                                                     false))
        EXPECT_TRUE(l.SemAcesso);
}

// Runs the same request through the three access types in turn. Each save replaces the user's rows
// for the given system, so VELHA disappears, while the KWA row survives all three saves.
TEST_F(AcessosUsuario, GravacaoPorTipoGuardaAsLinhasDeOutrosSistemas)
{
    usuario(QStringLiteral("JOAO"));
    acesso(QStringLiteral("JOAO"), QStringLiteral("AGENDA"), QStringLiteral("'2'"), QStringLiteral("KWA"));
    acesso(QStringLiteral("JOAO"), QStringLiteral("VELHA"), QStringLiteral("'3'"));

    acessosUsuario::TGravacaoAcessos d;
    d.Usuario = QStringLiteral("JOAO");
    d.Sistema = QStringLiteral("KWF");
    d.Tipo = acessosUsuario::AcessoPersonalizado;
    // Four kinds of row in one list: a mixed-case option that is stored as CADUSU, a normal one,
    // one marked as without access and one with no flag at all. The last two produce no row in
    // ACESSOS, so a missing row is how "no access" is kept.
    d.Linhas = {linha(QStringLiteral("Cadastros ->Usuarios"), QStringLiteral("CadUsu"), 1),
                linha(QStringLiteral("Utilitários ->Agenda"), QStringLiteral("AGENDA"), 3),
                linha(QStringLiteral("Sem acesso"), QStringLiteral("NADA"), 0),
                TLinhaAcesso{QStringLiteral("Sem marca"), QStringLiteral("VAZIA")}};
    // This flag makes the save add a row of its own, option CLIENTE with level 4, although no such
    // row is in Linhas.
    d.NaoAlteraCliente = true;
    acessosUsuario::GravaAcessos(cn.get(), d);
    EXPECT_THAT(acessos(QStringLiteral("JOAO")),
                ElementsAre("KWA:AGENDA:2", "KWF:AGENDA:3", "KWF:CADUSU:1", "KWF:CLIENTE:4"));
    EXPECT_EQ(valor(QStringLiteral("SELECT EXTENSO FROM ACESSOS WHERE OPCAOMENU = 'CLIENTE'")).toString(),
              QStringLiteral("Cadastros ->Clientes ->Clientes"));
    EXPECT_THAT(modulos(QStringLiteral("JOAO")), ElementsAre("KWF:2"));

    // The request still carries its rows and the client flag, yet none of them is stored: for this
    // type a module row with 1 stands in for the single options.
    d.Tipo = acessosUsuario::AcessoTotalModulo;
    acessosUsuario::GravaAcessos(cn.get(), d);
    EXPECT_THAT(acessos(QStringLiteral("JOAO")), ElementsAre("KWA:AGENDA:2"));
    EXPECT_THAT(modulos(QStringLiteral("JOAO")), ElementsAre("KWF:1"));

    // Full access leaves neither option rows nor a module row for the system. The type is then
    // worked out from the marker in ALFA alone, as the first test shows.
    d.Tipo = acessosUsuario::AcessoTotal;
    acessosUsuario::GravaAcessos(cn.get(), d);
    EXPECT_THAT(acessos(QStringLiteral("JOAO")), ElementsAre("KWA:AGENDA:2"));
    EXPECT_THAT(modulos(QStringLiteral("JOAO")), IsEmpty());
}

// Checks that the users in Replicar end up with the rights just saved for the main user. ANA
// starts with rights of her own to show what is replaced, BIA with none to show that missing rows
// are created.
TEST_F(AcessosUsuario, ReplicacaoCopiaOsDireitosRecemGravados)
{
    for (const char* u : {"JOAO", "ANA", "BIA"})
        usuario(QLatin1String(u));
    // The KWF row must go and the KWA row must stay, because replication covers just the system of
    // the request. Her module type likewise changes from 1 to 2.
    acesso(QStringLiteral("ANA"), QStringLiteral("AGENDA"), QStringLiteral("'1'"));
    acesso(QStringLiteral("ANA"), QStringLiteral("OUTRA"), QStringLiteral("'1'"), QStringLiteral("KWA"));
    modulo(QStringLiteral("ANA"), QStringLiteral("1"));

    acessosUsuario::TGravacaoAcessos d;
    d.Usuario = QStringLiteral("JOAO");
    d.Sistema = QStringLiteral("KWF");
    d.Tipo = acessosUsuario::AcessoPersonalizado;
    d.Linhas = {linha(QStringLiteral("Cadastros ->Usuarios"), QStringLiteral("CADUSU"), 2)};
    d.Replicar = {QStringLiteral("ANA"), QStringLiteral("BIA")};
    acessosUsuario::GravaAcessos(cn.get(), d);
    EXPECT_THAT(acessos(QStringLiteral("ANA")), ElementsAre("KWA:OUTRA:1", "KWF:CADUSU:2"));
    EXPECT_THAT(acessos(QStringLiteral("BIA")), ElementsAre("KWF:CADUSU:2"));
    EXPECT_THAT(modulos(QStringLiteral("ANA")), ElementsAre("KWF:2"));
    EXPECT_THAT(modulos(QStringLiteral("BIA")), ElementsAre("KWF:2"));

    // a total user replicated: no rows of the system, the marker, type 0
    d.Tipo = acessosUsuario::AcessoTotal;
    // The copies receive the marker as well as type 0. Both are needed: FTipoAcesso reads type 0
    // with the marker as 0, but type 0 without it as 1, which would leave the copied user with
    // another kind of access.
    d.Alfa = QStringLiteral("48296");
    acessosUsuario::GravaAcessos(cn.get(), d);
    EXPECT_THAT(acessos(QStringLiteral("BIA")), IsEmpty());
    EXPECT_THAT(acessos(QStringLiteral("ANA")), ElementsAre("KWA:OUTRA:1"));
    EXPECT_THAT(modulos(QStringLiteral("BIA")), ElementsAre("KWF:0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ALFA FROM CADUSUA WHERE USUARIO = 'BIA'")).toString(),
              QStringLiteral("48296"));
}

// Checks that a failed save leaves the earlier rights exactly as they were. The stored level 3 and
// module type 2 must both still be there, so the removal of old rows and the insertion of new ones
// have to share one transaction.
TEST_F(AcessosUsuario, FalhaDesfazTudoEDizOMotivo)
{
    usuario(QStringLiteral("JOAO"));
    acesso(QStringLiteral("JOAO"), QStringLiteral("AGENDA"), QStringLiteral("'3'"));
    modulo(QStringLiteral("JOAO"), QStringLiteral("2"));
    acessosUsuario::TGravacaoAcessos d;
    d.Usuario = QStringLiteral("JOAO");
    d.Sistema = QStringLiteral("KWF");
    d.Linhas = {linha(QStringLiteral("Longa"), QStringLiteral("NOMELONGODEMAIS"), 3)};
    d.Tipo = acessosUsuario::AcessoPersonalizado;
    try {
        acessosUsuario::GravaAcessos(cn.get(), d);
        // FAIL() records the failure and leaves the test body, so the checks below run only after
        // GravaAcessos has thrown.
        FAIL() << "a option name longer than the column must fail";
    } catch (const Exception& e) {
        // Only the fixed beginning is compared, since the text after "Motivo: " depends on the
        // error that was raised.
        EXPECT_THAT(e.Message().toStdString(), StartsWith("Erro ao gravar os Acessos.\rMotivo: "));
    }
    EXPECT_THAT(acessos(QStringLiteral("JOAO")), ElementsAre("KWF:AGENDA:3"));
    EXPECT_THAT(modulos(QStringLiteral("JOAO")), ElementsAre("KWF:2"));
    // A transaction left open here would make later work on the same connection run inside it.
    EXPECT_FALSE(cn->InTransaction());
}

// Imports twice into the same user, first for one system and then for all. Rights are replaced and
// not merged: the target's VELHA row goes in the first import because the source has no such
// option.
TEST_F(AcessosUsuario, ImportacaoDeUmModuloOuDeTodos)
{
    for (const char* u : {"ORIGEM", "DESTINO"})
        usuario(QLatin1String(u));
    acesso(QStringLiteral("ORIGEM"), QStringLiteral("AGENDA"), QStringLiteral("'2'"));
    acesso(QStringLiteral("ORIGEM"), QStringLiteral("PDV"), QStringLiteral("'1'"), QStringLiteral("KWA"));
    modulo(QStringLiteral("ORIGEM"), QStringLiteral("2"));
    acesso(QStringLiteral("DESTINO"), QStringLiteral("VELHA"), QStringLiteral("'3'"));
    acesso(QStringLiteral("DESTINO"), QStringLiteral("FICA"), QStringLiteral("'3'"), QStringLiteral("KWB"));
    modulo(QStringLiteral("DESTINO"), QStringLiteral("1"));

    // The target comes before the source; swapping the two names would overwrite the user being
    // copied from. The KWB row stays because this import is limited to KWF, and the module type
    // changes from 1 to 2.
    acessosUsuario::ImportaPermissoes(cn.get(), QStringLiteral("DESTINO"), QStringLiteral("ORIGEM"),
                                      QStringLiteral("KWF"));
    EXPECT_THAT(acessos(QStringLiteral("DESTINO")), ElementsAre("KWB:FICA:3", "KWF:AGENDA:2"));
    EXPECT_THAT(modulos(QStringLiteral("DESTINO")), ElementsAre("KWF:2"));

    // A null system stands for all systems. The target's KWB row now goes although the source has
    // no KWB rights, and the KWA row arrives. The source itself must stay unchanged.
    acessosUsuario::ImportaPermissoes(cn.get(), QStringLiteral("DESTINO"), QStringLiteral("ORIGEM"), QString());
    EXPECT_THAT(acessos(QStringLiteral("DESTINO")), ElementsAre("KWA:PDV:1", "KWF:AGENDA:2"));
    EXPECT_THAT(acessos(QStringLiteral("ORIGEM")), ElementsAre("KWA:PDV:1", "KWF:AGENDA:2"));
}

TEST_F(AcessosUsuario, ListasDeCodigosEPrecos)
{
    sql(QStringLiteral("INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('1', 'TARIFA', 'D')"));
    sql(QStringLiteral("INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('2', 'DEPOSITO', 'C')"));
    sql(QStringLiteral("INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('3', 'OUTRO', 'X')"));
    // The last argument is a filter condition, and "1 = 1" keeps every row of the table.
    const auto itens = cadastroUsuarios::ListaCodigos(
        cn.get(), cadastroUsuarios::SqlSelecaoCodigos(QStringLiteral("TIPOLAN"), QStringLiteral("Codigo"),
                                                      QStringLiteral("Descricao"), QStringLiteral("1 = 1")));
    QStringList descricoes;
    for (const auto& i : itens)
        descricoes << i.Codigo + QLatin1Char('=') + i.Descricao;
    // Sorted here so that the check does not depend on the order in which the query returns the
    // rows. The type letter is spelled out for D and C, while an unknown letter such as X is shown
    // as it is.
    descricoes.sort();
    EXPECT_THAT(descricoes, ElementsAre("1=TARIFA - DÉBITO", "2=DEPOSITO - CRÉDITO", "3=OUTRO - X"));

    struct Caso {
        QList<bool> precos;
        const char* texto;
    };
    // The five flags stand for the prices 1 to 4 and, last, C. Flags 2, 4 and 5 give "2/4/C", and
    // no flag gives an empty text. Each case is checked in both directions, so the text must lead
    // back to the same five flags.
    const Caso casos[] = {{{false, false, false, false, false}, ""},
                          {{false, true, false, true, true}, "2/4/C"},
                          {{true, false, true, false, true}, "1/3/C"},
                          {{false, false, false, true, true}, "4/C"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(cadastroUsuarios::TextoPrecos(c.precos), QLatin1String(c.texto));
        EXPECT_EQ(cadastroUsuarios::PrecosDoTexto(QLatin1String(c.texto)), c.precos) << c.texto;
    }
}

// Deleting a user removes the CADUSUA row, the option rights of all systems and the marked
// operation types. The ACESSOMODULO row is expected to remain, so a change that also cleans that
// table would break this test.
TEST_F(AcessosUsuario, ExclusaoLevaAcessosDeTodosOsSistemasEMantemOModulo)
{
    usuario(QStringLiteral("JOAO"));
    acesso(QStringLiteral("JOAO"), QStringLiteral("AGENDA"), QStringLiteral("'2'"));
    acesso(QStringLiteral("JOAO"), QStringLiteral("PDV"), QStringLiteral("'1'"), QStringLiteral("KWA"));
    modulo(QStringLiteral("JOAO"), QStringLiteral("2"));
    cadastroUsuarios::GravaTiposOperacao(cn.get(), QStringLiteral("JOAO"), {QStringLiteral("001")});
    cadastroUsuarios::ExcluiUsuario(cn.get(), QStringLiteral("JOAO"));
    EXPECT_FALSE(cadastroUsuarios::ExisteUsuario(cn.get(), QStringLiteral("JOAO")));
    EXPECT_THAT(acessos(QStringLiteral("JOAO")), IsEmpty());
    EXPECT_THAT(modulos(QStringLiteral("JOAO")), ElementsAre("KWF:2"));
    // The list of operation types is still returned for the deleted name, but none of its entries
    // may be marked, including 001, which was marked before the deletion.
    EXPECT_THAT(cadastroUsuarios::TiposOperacao(cn.get(), QStringLiteral("JOAO")),
                testing::Each(testing::Field(&cadastroUsuarios::TTipoOperacao::Marcado, false)));
}

// The login, password and deletion rules of the user register, with no screen.
TEST_F(AcessosUsuario, LoginPeloModoSenhaRedigitadaEExclusaoRecusada)
{
    usuario(QStringLiteral("JOAO"));  // ADMIN comes with every database
    // The rule depends on the mode: "I" needs a login that is not stored yet, while "A" refuses
    // ADMIN and "C" lets it through. The stored row comes back only when the check passes for an
    // existing user: "I" with JOAO finds him in the table but returns no row. A blank login is
    // refused without emptying the field.
    const std::tuple<const char*, const char*, const char*, bool, bool> casos[] = {
        // mode, login, warning (empty: passes), logins emptied, stored user found
        {"I", "", "Usuário não pode ficar em branco.", false, false},
        {"I", "JOAO", "Usuário já cadastrado.", true, false},
        {"I", "NOVO", "", false, false},
        {"A", "ADMIN", "Usuário ADMIN não pode ser alterado/excluido.", true, false},
        {"C", "ADMIN", "", false, true},
        {"E", "NINGUEM", "Usuário não encontrado.", true, false},
        {"A", "JOAO", "", false, true},
    };
    for (const auto& [modo, login, mensagem, limpa, achado] : casos) {
        const auto r = cadastroUsuarios::FValidaUsuario(cn.get(), QLatin1String(modo), QLatin1String(login));
        const std::string rotulo = std::string(modo) + " " + login;
        // An empty expected warning has the terminator as its first character, so !*mensagem is
        // true exactly for the cases that should pass.
        EXPECT_EQ(r.Passou, !*mensagem) << rotulo;
        // The warnings contain accents in UTF-8, so they need fromUtf8; reading them as Latin-1
        // would garble "não".
        EXPECT_EQ(r.Mensagem, QString::fromUtf8(mensagem)) << rotulo;
        EXPECT_EQ(r.LimpaLogin, limpa) << rotulo;
        EXPECT_EQ(r.Linha.has_value(), achado) << rotulo;
    }
    EXPECT_EQ(cadastroUsuarios::FValidaSenha(cn.get(), QStringLiteral("JOAO"), QString(), false).Mensagem,
              QStringLiteral("A senha não pode ficar em branco."));

    // Three misses are retyped, the fourth starts again from the password.
    using cadastroUsuarios::TReSenha;
    // The caller owns the miss counter and passes the same variable to each call, which is how the
    // function can tell the fourth miss from the first three. After a match it must be 0, so that
    // a later password starts with a full set of tries.
    int erros = 0;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cadastroUsuarios::FValidaReSenha(QStringLiteral("A"), QStringLiteral("B"), erros),
                  TReSenha::Redigita);
    EXPECT_EQ(cadastroUsuarios::FValidaReSenha(QStringLiteral("A"), QStringLiteral("B"), erros), TReSenha::Recomeca);
    EXPECT_EQ(cadastroUsuarios::FValidaReSenha(QStringLiteral("A"), QStringLiteral("A"), erros), TReSenha::Confere);
    EXPECT_EQ(erros, 0);

    usuario(QStringLiteral("OPER"));
    sql(QStringLiteral("INSERT INTO OPERADOR (USUARIO) VALUES ('OPER')"));
    // One reason for refusal per user: OPER has a row in OPERADOR, JOAO has one in MOVLOG. MESTRE
    // is refused by name, as this test stores nothing for it, and NOVO, with no rows at all, meets
    // no refusal.
    sql(QStringLiteral("INSERT INTO MOVLOG (USUARIO) VALUES ('JOAO')"));
    using cadastroUsuarios::TRecusaExclusao;
    EXPECT_EQ(cadastroUsuarios::RecusaExclusao(cn.get(), QStringLiteral("MESTRE")), TRecusaExclusao::Protegido);
    EXPECT_EQ(cadastroUsuarios::RecusaExclusao(cn.get(), QStringLiteral("OPER")), TRecusaExclusao::Operador);
    EXPECT_EQ(cadastroUsuarios::RecusaExclusao(cn.get(), QStringLiteral("JOAO")), TRecusaExclusao::Movimentos);
    EXPECT_EQ(cadastroUsuarios::RecusaExclusao(cn.get(), QStringLiteral("NOVO")), TRecusaExclusao::Nenhuma);
}

// A stored user into the fields and the fields back into the columns of a save.
TEST_F(AcessosUsuario, CamposDoUsuarioEColunasDaGravacao)
{
    // A stored row with the forms a column can take: a name with a trailing blank, flags as S/N or
    // as a number, decimals, and lists such as "55/". This local name hides the fixture's linha()
    // for the rest of the test.
    const QVariantMap linha{
        {QStringLiteral("USUARIO"), QStringLiteral("JOAO ")},
        {QStringLiteral("SENHA"), QStringLiteral("hash-guardado")},
        {QStringLiteral("NOME"), QStringLiteral("JOAO DA SILVA")},
        {QStringLiteral("ATIVO"), QStringLiteral("N")},
        {QStringLiteral("GERENTE"), QStringLiteral("S")},
        {QStringLiteral("APROVACONFERENCIAOC"), 1},
        {QStringLiteral("PERCDESCMAX"), 12.5},
        {QStringLiteral("PERCMAXDESCCHECKOUT"), 7.0},
        {QStringLiteral("TEMPOOCIOSO"), 15},
        {QStringLiteral("PODEMEXERDATA"), QStringLiteral("S")},
        {QStringLiteral("TIPOSPEDIDOCANCELA"), QStringLiteral("55/")},
        {QStringLiteral("CODEMPRESA"), QStringLiteral("01")},
        {QStringLiteral("TPVENDAAUTORIZADOS"), QStringLiteral("1/3")},
        {QStringLiteral("ALFA"), QString::fromLatin1(TNiveisAcessoMenu::MarcadorAcessoTotal)},
    };
    TCamposUsuario campos;
    camposUsuario::CamposDaLinha(linha, campos);
    EXPECT_EQ(campos.Usuario, QStringLiteral("JOAO"));
    EXPECT_TRUE(campos.SenhaMantida);
    EXPECT_FALSE(campos.Marcas.value(QStringLiteral("chHabilitado")));
    EXPECT_TRUE(campos.Marcas.value(QStringLiteral("ckGerente")));
    EXPECT_TRUE(campos.Marcas.value(QStringLiteral("chbAprovaConfOc")));
    // The two percentages are formatted differently: 12.5 becomes "12.50" with two fixed decimals,
    // while 7.0 in the checkout field becomes "7".
    EXPECT_EQ(campos.Textos.value(QStringLiteral("PercDescMax")), QStringLiteral("12.50"));
    EXPECT_EQ(campos.Textos.value(QStringLiteral("edtPercMaxDescontoCheckout")), QStringLiteral("7"));
    EXPECT_EQ(campos.Textos.value(QStringLiteral("TempoOcioso")), QStringLiteral("15"));
    EXPECT_EQ(campos.MudarData, 0);
    EXPECT_FALSE(campos.Tipo51);
    EXPECT_TRUE(campos.Tipo55);
    // The row holds no access type, so full access is recognised here from the marker in ALFA.
    EXPECT_EQ(campos.TipoAcesso, acessosUsuario::AcessoTotal);

    campos.Modo = QStringLiteral("A");
    campos.Textos.insert(QStringLiteral("CodVendedor"), QStringLiteral("7"));
    // A decimal comma is accepted and the value rounded to two places, so "3,456" is saved as
    // 3.46. The seller code above is filled with zeros to four digits, "7" becoming "0007".
    campos.Textos.insert(QStringLiteral("PercDescMax"), QStringLiteral("3,456"));
    QVariantMap colunas;
    // The column and value pairs are put in a map so that single columns can be looked up. Inside
    // the loop the names coluna and valor hide the fixture's query helpers.
    for (const auto& [coluna, valor] : camposUsuario::ColunasGravacao(campos, false, false))
        colunas.insert(coluna, valor);
    // The password was not retyped, so the stored hash must go back unchanged. Hashing it again
    // would leave a value that the user's password no longer matches.
    EXPECT_EQ(colunas.value(QStringLiteral("SENHA")).toString(), QStringLiteral("hash-guardado"));
    EXPECT_FALSE(colunas.contains(QStringLiteral("ATIVO")));         // a database without the column
    EXPECT_FALSE(colunas.contains(QStringLiteral("CODPERFILCE")));   // no delivery control
    EXPECT_FALSE(colunas.contains(QStringLiteral("PERMISSAOABAPRECO")));
    EXPECT_EQ(colunas.value(QStringLiteral("CODVENDEDOR")).toString(), QStringLiteral("0007"));
    EXPECT_DOUBLE_EQ(colunas.value(QStringLiteral("PERCDESCMAX")).toDouble(), 3.46);
    EXPECT_EQ(colunas.value(QStringLiteral("GERENTE")).toString(), QStringLiteral("S"));
    EXPECT_EQ(colunas.value(QStringLiteral("APROVACONFERENCIAOC")).toInt(), 1);
    EXPECT_EQ(colunas.value(QStringLiteral("TIPOSPEDIDOCANCELA")).toString(), QStringLiteral("55/"));
    EXPECT_EQ(colunas.value(QStringLiteral("TPVENDAAUTORIZADOS")).toString(), QStringLiteral("1/3"));
    EXPECT_EQ(colunas.value(QStringLiteral("ALFA")).toString(),
              QString::fromLatin1(TNiveisAcessoMenu::MarcadorAcessoTotal));

    // A new user: the password typed is stored as a hash that checks it.
    TCamposUsuario novo;
    novo.Modo = QStringLiteral("I");
    novo.Senha = QStringLiteral("SEGREDO");
    camposUsuario::NovoUsuario(novo);
    // Emptied first, or columns left from the save above would let the checks for the new user
    // pass by mistake.
    colunas.clear();
    // With both flags true and a new user, ATIVO, CODPERFILCE and PERMISSAOABAPRECO are among the
    // columns; the earlier call, with both flags false, left them out.
    for (const auto& [coluna, valor] : camposUsuario::ColunasGravacao(novo, true, true))
        colunas.insert(coluna, valor);
    EXPECT_TRUE(senha::conferirSenha(QStringLiteral("SEGREDO"), colunas.value(QStringLiteral("SENHA")).toString()));
    EXPECT_EQ(colunas.value(QStringLiteral("ATIVO")).toString(), QStringLiteral("N"));
    EXPECT_EQ(colunas.value(QStringLiteral("ALTERADESCPRODORC")).toString(), QStringLiteral("S"));
    EXPECT_EQ(colunas.value(QStringLiteral("PERMISSAOABAPRECO")).toInt(), 1);
    EXPECT_EQ(colunas.value(QStringLiteral("CODIGOALEATORIO")).toInt(), 0);
    EXPECT_TRUE(colunas.contains(QStringLiteral("CODPERFILCE")));
}

// The own password changed from the login screen, and the manager's release check.
TEST_F(AcessosUsuario, NovaSenhaEGerenteQueLibera)
{
    // Starts as true so that the blank confirmation has to set it to false to pass. A different
    // confirmation sets it back to true. The functions return the warning text, and an empty text
    // means that the password is accepted.
    bool limpa = true;
    EXPECT_EQ(cadastroUsuarios::FValidaSenhaNova(QStringLiteral("  ")),
              QStringLiteral("Nova Senha não pode ficar em Branco !!!"));
    EXPECT_EQ(cadastroUsuarios::FValidaConfirmaSenha(QStringLiteral("ABC"), QString(), limpa),
              QStringLiteral("Senha de Confirmação não pode ficar em Branco !!!"));
    EXPECT_FALSE(limpa);
    EXPECT_EQ(cadastroUsuarios::FValidaConfirmaSenha(QStringLiteral("ABC"), QStringLiteral("ABD"), limpa),
              QStringLiteral("Senha de Confirmação diferente da Nova Senha !!!"));
    EXPECT_TRUE(limpa);
    EXPECT_TRUE(cadastroUsuarios::FValidaConfirmaSenha(QStringLiteral("ABC"), QStringLiteral("ABC"), limpa).isEmpty());

    usuario(QStringLiteral("JOAO"));
    cadastroUsuarios::PGravaNovaSenha(cn.get(), QStringLiteral("JOAO"), QStringLiteral("nova1"));
    // A name that is not stored must neither create a user nor leave a transaction open; the count
    // below confirms that no row was added.
    cadastroUsuarios::PGravaNovaSenha(cn.get(), QStringLiteral("NINGUEM"), QStringLiteral("nova1"));
    EXPECT_FALSE(cn->InTransaction());
    // The value is trimmed before the check because a text column may come back padded with
    // blanks, which would not belong to the hash.
    const QString gravada = valor(QStringLiteral("SELECT SENHA FROM CADUSUA WHERE USUARIO = 'JOAO'")).toString();
    EXPECT_TRUE(senha::conferirSenha(QStringLiteral("NOVA1"), gravada.trimmed()));  // taken in upper case
    EXPECT_FALSE(valor(QStringLiteral("SELECT COUNT(*) FROM CADUSUA WHERE USUARIO = 'NINGUEM'")).toBool());

    using liberacaoParametro::TRecusaGerente;
    // usuario() does not fill GERENTE, so it is set here to give a registered, active user who is
    // not a manager.
    sql(QStringLiteral("UPDATE CADUSUA SET GERENTE = 'N' WHERE USUARIO = 'JOAO'"));
    // ANA is a manager but inactive, which shows the order of the checks: a wrong password is
    // reported before the inactive state, and the inactive state appears only once the password is
    // right. JOAO then passes both and fails on the manager flag alone.
    sql(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO, GERENTE) VALUES ('ANA', '%1', 'N', 'S')")
            .arg(senha::gerarHashSenha(QStringLiteral("X"))));
    EXPECT_EQ(liberacaoParametro::FValidaGerente(cn.get(), QStringLiteral("NINGUEM"), QStringLiteral("X")),
              TRecusaGerente::NaoCadastrado);
    EXPECT_EQ(liberacaoParametro::FValidaGerente(cn.get(), QStringLiteral("ANA"), QStringLiteral("Y")),
              TRecusaGerente::SenhaInvalida);
    EXPECT_EQ(liberacaoParametro::FValidaGerente(cn.get(), QStringLiteral("ANA"), QStringLiteral("X")),
              TRecusaGerente::Inativo);
    EXPECT_EQ(liberacaoParametro::FValidaGerente(cn.get(), QStringLiteral("JOAO"), QStringLiteral("NOVA1")),
              TRecusaGerente::NaoGerente);
    sql(QStringLiteral("UPDATE CADUSUA SET GERENTE = 'S' WHERE USUARIO = 'JOAO'"));
    EXPECT_EQ(liberacaoParametro::FValidaGerente(cn.get(), QStringLiteral("JOAO"), QStringLiteral("NOVA1")),
              TRecusaGerente::Nenhuma);
}

// The own menu's options and sort wish saved in one transaction, or all dropped.
TEST_F(AcessosUsuario, MeuMenuGravadoOuDescartadoInteiro)
{
    usuario(QStringLiteral("JOAO"));
    TConfiguracaoMeuMenu meuMenu(cn.get(), QStringLiteral("JOAO"), QStringLiteral("KWF"), &raiz);
    QStringList textos;
    for (const auto& opcao : meuMenu.Opcoes())
        textos << TConfiguracaoMeuMenu::Texto(opcao);
    // Stops the test when the menu yields no option. Marcadas() is expected to hold one mark per
    // option, and first() below must not be called on an empty list; Each(false) would not notice
    // one.
    ASSERT_FALSE(textos.isEmpty());
    QList<bool> marcadas = meuMenu.Marcadas();
    EXPECT_THAT(marcadas, testing::Each(false));
    marcadas.first() = true;
    int perguntas = 0;
    // With the third argument false, Grava asks through the callback before it stores. The answer
    // here is no, so the option marks and the sort wish must both be dropped and the transaction
    // closed.
    meuMenu.Grava(marcadas, true, false, [&] {
        ++perguntas;
        return false;
    });
    EXPECT_EQ(perguntas, 1);
    EXPECT_THAT(meuMenu.Marcadas(), testing::Each(false));  // the sort wish dropped too
    EXPECT_FALSE(meuMenu.OrdenaMenu());
    EXPECT_FALSE(cn->InTransaction());
    // The third argument true skips the question, so the callback's "no" has no effect and the
    // counter stays at 1.
    meuMenu.Grava(marcadas, true, true, [&] {
        ++perguntas;
        return false;
    });
    EXPECT_EQ(perguntas, 1);  // "&Ok" asks nothing
    EXPECT_EQ(meuMenu.Marcadas(), marcadas);
    EXPECT_TRUE(meuMenu.OrdenaMenu());
    EXPECT_FALSE(cn->InTransaction());
}

// Works on a row in memory, so it needs no fixture or database. It checks that a row has at most
// one level, that choosing the same level again removes it, and how the client flag affects the
// row.
TEST(GradeDeAcessos, NivelAlternadoMarcarTodosEClienteSemAlterar)
{
    TLinhaAcesso l{QString::fromLatin1(acessosUsuario::ExtensoClientes), QStringLiteral("CADCLIE")};
    // The number passed to AlternaNivel is one higher than the level: 3 sets NaoExclui, which is
    // level 2, and 4 sets AcessoTotal, which is level 3. DefineNivel below takes the level itself,
    // so the two numbers must not be mixed up.
    acessosUsuario::AlternaNivel(l, 3);
    EXPECT_TRUE(l.NaoExclui);
    acessosUsuario::AlternaNivel(l, 4);
    EXPECT_FALSE(l.NaoExclui);
    EXPECT_TRUE(l.AcessoTotal);
    acessosUsuario::AlternaNivel(l, 4);  // the level it had: none
    EXPECT_EQ(l.Nivel(), QString());
    acessosUsuario::DefineNivel(l, 1);
    EXPECT_EQ(l.Nivel(), QStringLiteral("1"));
    // Turning the flag on clears the level, so the row equals a freshly built one with no flag
    // set. Turning it off leaves the row at Consulta.
    acessosUsuario::DefineNaoAlteraCliente(l, true);
    EXPECT_EQ(l, (TLinhaAcesso{l.Extenso, l.OpcaoMenu}));
    acessosUsuario::DefineNaoAlteraCliente(l, false);
    EXPECT_TRUE(l.Consulta);
}

// Checks the report as a flat list of fields, each with a column position and a text, and true on
// the last field of a line. User and system are printed only where they change.
TEST_F(AcessosUsuario, RelatorioRepeteUsuarioESistemaSoQuandoMudam)
{
    using acessosUsuario::TCampoRelatorio;
    // The third row keeps ANA but changes the system, so it starts with KWA at 13. The fourth
    // keeps KWA but changes the user, and the system is printed again after BIA: a new user also
    // restarts the system column.
    const QList<acessosUsuario::TLinhaRelatorio> linhas{
        {"ANA", "KWF", "AGENDA", "1", "Utilitarios ->Agenda"},
        {"ANA", "KWF", "CADUSU", "3", "Cadastros ->Usuarios"},
        {"ANA", "KWA", "PDV", "2", "PDV"},
        {"BIA", "KWA", "PDV", "1", "PDV"},
    };
    EXPECT_THAT(acessosUsuario::MontaRelatorio(linhas),
                ElementsAre(TCampoRelatorio{0, "ANA"}, TCampoRelatorio{13, "KWF"}, TCampoRelatorio{23, "AGENDA"},
                            TCampoRelatorio{38, "1"}, TCampoRelatorio{48, "Utilitarios ->Agenda", true},
                            TCampoRelatorio{23, "CADUSU"}, TCampoRelatorio{38, "3"},
                            TCampoRelatorio{48, "Cadastros ->Usuarios", true}, TCampoRelatorio{13, "KWA"},
                            TCampoRelatorio{23, "PDV"}, TCampoRelatorio{38, "2"}, TCampoRelatorio{48, "PDV", true},
                            TCampoRelatorio{0, "BIA"}, TCampoRelatorio{13, "KWA"}, TCampoRelatorio{23, "PDV"},
                            TCampoRelatorio{38, "1"}, TCampoRelatorio{48, "PDV", true}));
}

}  // namespace

}  // namespace teste_access_cadastro_usuarios_acessos_usuario_test
