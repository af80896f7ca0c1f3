#include "access/menu/niveis_acesso_menu.h"

#include "access/cadastro_usuarios/item_menu_teste.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/tabela_acessos.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/falha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace teste_access_menu_niveis_acesso_menu_test {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using M = DialogosRoteirizados::Mensagem;

namespace {

using Item = ItemMenuTeste;

class NiveisDoMenu : public TesteComBanco {
protected:
    void SetUp() override
    {
        TSessao::destruirInstancia();
        TabelaAcessos().Limpar();
        conexao = banco.novaConexao();
        cadastros = raiz.add(QStringLiteral("Cadastr"), QStringLiteral("&Cadastros"));
        clientes = cadastros->add(QStringLiteral("CadClie"), QStringLiteral("&Clientes"), QStringLiteral("FCadClie"));
        separador = cadastros->add(QStringLiteral("N1"), QStringLiteral("-"));
        produtos = cadastros->add(QStringLiteral("CadProd"), QStringLiteral("&Produtos"),
                                  QStringLiteral("FCadProd;FCadPrecos"));
        operadores = cadastros->add(QStringLiteral("CadOper"), QStringLiteral("&Operadores"), QStringLiteral("FCadOper"));
        vendas = raiz.add(QStringLiteral("Vendas"), QStringLiteral("&Vendas"));
        prevenda = vendas->add(QStringLiteral("PreVenda"), QStringLiteral("&Pré-venda"), QStringLiteral("FPreVenda"));
        utilitarios = raiz.add(QStringLiteral("Utilit"), QStringLiteral("&Utilitários"));
        sair = utilitarios->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Sair"));
    }
    void TearDown() override
    {
        TSessao::destruirInstancia();
        TabelaAcessos().Limpar();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        Registro<TNiveisAcessoMenu::ConfiguradorMeuMenu>::registrar({});
    }

    void acesso(const char* usuario, const char* opcao, const char* nivel)
    {
        banco.executar(QStringLiteral("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) "
                                      "VALUES ('%1', 'KWF', '%2', '%3')")
                           .arg(QLatin1String(usuario), QLatin1String(opcao), QLatin1String(nivel)));
    }

    std::unique_ptr<TNiveisAcessoMenu> niveis(const char* usuario)
    {
        auto n = std::make_unique<TNiveisAcessoMenu>(conexao.get(), QString::fromLatin1(usuario), QStringLiteral("01"),
                                                     QStringLiteral("KWF"));
        n->CarregaAcessos();
        return n;
    }

    QStringList tabela() const
    {
        QStringList r;
        for (const auto& l : TabelaAcessos().Linhas())
            r << l.Form + QLatin1Char('=') + l.Nivel;
        return r;
    }
    QStringList sessao() const
    {
        QStringList r;
        for (const TNivelAcesso* n : TSessao::getInstancia()->RetornaNiveisAcesso()->Itens())
            r << n->GetNomeForm() + QLatin1Char('=') + QString::number(n->GetNivel());
        return r;
    }

    std::unique_ptr<TSQLConnection> conexao;
    Item raiz{QStringLiteral("MainMenu1"), QString(), QString()};
    Item *cadastros, *clientes, *separador, *produtos, *operadores, *vendas, *prevenda, *utilitarios, *sair;
};

TEST_F(NiveisDoMenu, AcessoTotalDaNivelTresEmTudo)
{
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ALFA) VALUES ('ALFA', '48296')"));
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('MODULO')"));
    banco.executar(QStringLiteral("INSERT INTO ACESSOMODULO (SISTEMAC, USUARIO, TIPOACESSO) VALUES ('KWF', 'MODULO', 1)"));
    for (const char* u : {"ADMIN", "MESTRE", "ALFA", "MODULO"}) {
        TabelaAcessos().Limpar();
        auto n = niveis(u);
        EXPECT_TRUE(n->FAcessoTotal()) << u;
        n->PCarregaOpcoes(&raiz);
        EXPECT_TRUE(raiz.habilitado && clientes->habilitado && produtos->habilitado && prevenda->habilitado &&
                    operadores->habilitado && sair->habilitado)
            << u;
        EXPECT_FALSE(separador->habilitado);
        EXPECT_THAT(tabela(), ElementsAre("FCADCLIE=3", "FCADPROD=3", "FCADPRECOS=3", "FCADOPER=3", "FPREVENDA=3"))
            << u;
    }
}

TEST_F(NiveisDoMenu, UsuarioSemAcessosSoTemOSair)
{
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO) VALUES ('JOAO')"));
    banco.executar(QStringLiteral("INSERT INTO ACESSOMODULO (SISTEMAC, USUARIO, TIPOACESSO) VALUES ('KWF', 'JOAO', 2)"));
    acesso("OUTRO", "CADCLIE", "3");
    auto n = niveis("JOAO");
    EXPECT_FALSE(n->FAcessoTotal());
    n->PCarregaOpcoes(&raiz);
    EXPECT_FALSE(cadastros->habilitado || clientes->habilitado || vendas->habilitado || utilitarios->habilitado);
    EXPECT_TRUE(sair->habilitado);
    EXPECT_TRUE(tabela().isEmpty());
}

TEST_F(NiveisDoMenu, NiveisPorOpcaoDoUsuario)
{
    acesso("JOAO", "CADCLIE", "2");
    acesso("JOAO", "CADPROD", "0");
    acesso("JOAO", "DAV", "1");  // stands in for PREVENDA
    acesso("JOAO", "CADOPER", "3");
    acesso("MARIA", "CADPROD", "3");
    banco.executar(QStringLiteral("UPDATE FILIAIS SET UTILIZAMOVANTACHECKOUT = 1 WHERE CODEMPRESA = '01'"));
    int niveisTerminados = 0;
    auto n = niveis("JOAO");
    n->AoTerminarNivel = [&] { ++niveisTerminados; };
    n->PCarregaOpcoes(&raiz);

    EXPECT_TRUE(clientes->habilitado);
    EXPECT_FALSE(produtos->habilitado);  // level 0 records nothing
    EXPECT_TRUE(prevenda->habilitado);
    EXPECT_TRUE(operadores->habilitado);
    EXPECT_TRUE(cadastros->habilitado && vendas->habilitado && raiz.habilitado);
    EXPECT_FALSE(utilitarios->habilitado);
    EXPECT_EQ(niveisTerminados, 4);  // the root and its three menus
    // The branch uses the checkout program: the operators' item governs its register.
    EXPECT_THAT(tabela(), ElementsAre("FCADCLIE=2", "FRMCADASTROOPERADORES=3", "FPREVENDA=1"));
    EXPECT_THAT(sessao(), ElementsAre("FCADCLIE=2", "FRMCADASTROOPERADORES=3", "FPREVENDA=1"));

    acesso("JOAO", "PREVENDA", "3");
    TabelaAcessos().Limpar();
    n = niveis("JOAO");
    n->PCarregaOpcoes(&raiz);
    EXPECT_THAT(tabela(), ElementsAre("FCADCLIE=2", "FRMCADASTROOPERADORES=3", "FPREVENDA=3"));
}

TEST_F(NiveisDoMenu, FormRepetidoEntreItens)
{
    // Two items naming the same forms: the last name of a hint is recorded
    // once (first level met), a name before ";" again (the session keeps the
    // latest level).
    auto* extra = cadastros->add(QStringLiteral("CadPre2"), QStringLiteral("Preços"), QStringLiteral("FCadProd;FCadPrecos"));
    acesso("JOAO", "CADPROD", "2");
    acesso("JOAO", "CADPRE2", "3");
    niveis("JOAO")->PCarregaOpcoes(&raiz);
    EXPECT_TRUE(extra->habilitado);
    EXPECT_THAT(tabela(), ElementsAre("FCADPROD=2", "FCADPRECOS=2", "FCADPROD=3"));
    EXPECT_THAT(sessao(), UnorderedElementsAre("FCADPRECOS=2", "FCADPROD=3"));
    QString nivel;
    FNivelAcessoForm(QStringLiteral("FCadProd"), nivel);
    EXPECT_EQ(nivel, QStringLiteral("2"));
}

TEST_F(NiveisDoMenu, ErrosDeDefinicaoDoMenuSaoMostradosEParamAVarredura)
{
    acesso("JOAO", "CADCLIE", "1");
    acesso("JOAO", "CADASTRO", "1");
    const QString longoDemais = QStringLiteral("O item de menu CADASTROX: Longo possui mais de 8 caracteres.\r"
                                               "Altere esse item para iniciar o sistema.");
    const QString semHint = QStringLiteral("O item de menu CADASTRO: Sem hint Está sem o hint definido.\r"
                                           " Preencha o campo hint com o nome do form.");
    DialogosRoteirizados dialogos;
    // A name of more than 8 characters cannot have a row of its own: a user
    // with every right reaches it. The items after it are not walked.
    auto* longo = vendas->add(QStringLiteral("CadastroX"), QStringLiteral("Longo"), QStringLiteral("FLongo"));
    vendas->add(QStringLiteral("Depois"), QStringLiteral("Depois"), QStringLiteral("FDepois"));
    EXPECT_EQ(falha([&] { niveis("ADMIN")->PCarregaOpcoes(&raiz); }), longoDemais);
    EXPECT_FALSE(longo->habilitado);
    EXPECT_THAT(tabela(), ElementsAre("FCADCLIE=3", "FCADPROD=3", "FCADPRECOS=3", "FCADOPER=3", "FPREVENDA=3"));

    Item outro{QStringLiteral("Menu2"), QString(), QString()};
    outro.add(QStringLiteral("Cadastro"), QStringLiteral("Sem hint"));
    EXPECT_EQ(falha([&] { niveis("JOAO")->PCarregaOpcoes(&outro); }), semHint);
    EXPECT_THAT(dialogos.mensagens(), ElementsAre(M{TipoMensagem::Erro, longoDemais, QStringLiteral("Informação")},
                                                  M{TipoMensagem::Erro, semHint, QStringLiteral("Informação")}));

    // Without a level the faults are not looked at.
    Item semNivel{QStringLiteral("Menu3"), QString(), QString()};
    semNivel.add(QStringLiteral("SemRegra1"), QStringLiteral("Sem hint"));
    EXPECT_FALSE(niveis("JOAO")->PHabilitaMenu(&semNivel));
    EXPECT_EQ(dialogos.mensagens().size(), 2);
}

TEST_F(NiveisDoMenu, TituloDaTelaAcompanhaAsOpcoesHabilitadas)
{
    acesso("JOAO", "CADCLIE", "2");
    acesso("JOAO", "CADPROD", "1");
    acesso("JOAO", "DAV", "1");
    acesso("JOAO", "CADOPER", "3");
    QStringList titulos;
    auto n = niveis("JOAO");
    n->AoMudarTitulo = [&](const QString& t) { titulos << t; };
    n->PCarregaOpcoes(&raiz, true);
    // Shown with three dots, then one step for each of the four items enabled.
    EXPECT_THAT(titulos, ElementsAre("Configurando Níveis de Acessos...", "Configurando Níveis de Acessos",
                                     "Configurando Níveis de Acessos.", "Configurando Níveis de Acessos..",
                                     "Configurando Níveis de Acessos..."));

    // Not asked for: the caption is left alone.
    titulos.clear();
    n->PCarregaOpcoes(&raiz, false);
    EXPECT_TRUE(clientes->habilitado);
    EXPECT_TRUE(titulos.isEmpty());
}

TEST_F(NiveisDoMenu, OrdemDosMenusOrdenaERestaura)
{
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ORDENAMENU) VALUES ('JOAO', 'S')"));
    auto* relatorios = raiz.add(QStringLiteral("Relat"), QStringLiteral("&Relatórios"));
    relatorios->add(QStringLiteral("RelVend"), QStringLiteral("&vendas"), QStringLiteral("FRelVend"));
    relatorios->add(QStringLiteral("RelAbc"), QStringLiteral("Curva &ABC"), QStringLiteral("FRelAbc"));
    relatorios->add(QStringLiteral("RelEst"), QStringLiteral("Éstoque"), QStringLiteral("FRelEst"));
    const QString projeto = raiz.arvore();
    EXPECT_EQ(projeto, QStringLiteral("&Cadastros[&Clientes,-,&Produtos,&Operadores],&Vendas[&Pré-venda],"
                                      "&Utilitários[&Sair],&Relatórios[&vendas,Curva &ABC,Éstoque]"));

    auto n = niveis("JOAO");
    n->POrdenaMenu(&raiz);
    // Sub-menus by caption without "&" and letter case; the top level as designed.
    EXPECT_EQ(raiz.arvore(), QStringLiteral("&Cadastros[-,&Clientes,&Operadores,&Produtos],&Vendas[&Pré-venda],"
                                            "&Utilitários[&Sair],&Relatórios[Curva &ABC,Éstoque,&vendas]"));

    banco.executar(QStringLiteral("UPDATE CADUSUA SET ORDENAMENU = 'N' WHERE USUARIO = 'JOAO'"));
    niveis("JOAO")->POrdenaMenu(&raiz);
    EXPECT_EQ(raiz.arvore(), projeto);
}

TEST_F(NiveisDoMenu, MeuMenuComAsOpcoesDoUsuario)
{
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ORDENAMENU) VALUES ('JOAO', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) VALUES "
                                  "('JOAO', 'KWF', 'PREVENDA', 'Pré-venda')"));
    banco.executar(QStringLiteral("INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) VALUES "
                                  "('JOAO', 'KWF', 'CADCLIE', 'Clientes')"));
    banco.executar(QStringLiteral("INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) VALUES "
                                  "('JOAO', 'KXA', 'CADPROD', 'Produtos')"));
    acesso("JOAO", "CADCLIE", "2");
    int clientesAbertos = 0;
    clientes->aoClicar = [&] { ++clientesAbertos; };
    QString configurado;
    Registro<TNiveisAcessoMenu::ConfiguradorMeuMenu>::registrar(
        [&](TSQLConnection*, const QString& u, IItemMenuAcesso* r, const QString& s) {
            configurado = u + QLatin1Char('|') + s + (r == &raiz ? QStringLiteral("|raiz") : QString());
        });

    auto n = niveis("JOAO");
    n->PCarregaOpcoes(&raiz);
    n->PMontaMeuMenu(&raiz);
    n->POrdenaMenu(&raiz);
    // Rebuilt, not stacked, at the next login.
    n->PMontaMeuMenu(&raiz);
    n->POrdenaMenu(&raiz);
    EXPECT_EQ(raiz.arvore(), QStringLiteral("M&eu Menu[Configuração,-,Clientes,Pré-venda],&Cadastros[&Clientes,-,"
                                            "&Produtos,&Operadores],&Vendas[&Pré-venda],&Utilitários[&Sair]"));
    auto* meuMenu = static_cast<Item*>(raiz.Items(0));
    EXPECT_EQ(meuMenu->Hint(), QStringLiteral("MeuMeu"));
    auto* copiaClientes = static_cast<Item*>(meuMenu->Items(2));
    auto* copiaPrevenda = static_cast<Item*>(meuMenu->Items(3));
    EXPECT_EQ(copiaClientes->Hint(), QStringLiteral("FCadClie"));
    EXPECT_TRUE(copiaClientes->habilitado);
    EXPECT_FALSE(copiaPrevenda->habilitado);  // the option is not granted
    copiaClientes->Clicar();
    EXPECT_EQ(clientesAbertos, 1);
    meuMenu->Items(0)->Clicar();
    EXPECT_EQ(configurado, QStringLiteral("JOAO|KWF|raiz"));
}

}  // namespace

}  // namespace teste_access_menu_niveis_acesso_menu_test
