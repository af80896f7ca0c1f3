#include "access/menu/screens/configura_meu_menu.h"

#include "access/cadastro_usuarios/item_menu_teste.h"
#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace teste_access_menu_screens_configura_meu_menu_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Item = ItemMenuTeste;

// A main menu with a hidden submenu, a separator and two options called
// "Relatório" under different menus; the user JOAO of the program KWF.
class MeuMenuTela : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ORDENAMENU) VALUES ('JOAO', 'N')"));
        auto* cadastros = raiz.add(QStringLiteral("Cadastr"), QStringLiteral("&Cadastros"));
        cadastros->add(QStringLiteral("CadClie"), QStringLiteral("&Clientes"), QStringLiteral("FCadClie"));
        cadastros->add(QStringLiteral("N1"), QStringLiteral("-"));
        auto* produtos = cadastros->add(QStringLiteral("Produtos"), QStringLiteral("&Produtos"));
        produtos->add(QStringLiteral("CadGrup"), QStringLiteral("&Grupos"), QStringLiteral("FCdGrupo"));
        relatorioProduto = produtos->add(QStringLiteral("RelProd"), QStringLiteral("&Relatório"), QStringLiteral("FRelProd"));
        auto* oculto = cadastros->add(QStringLiteral("Oculto"), QStringLiteral("&Oculto"));
        oculto->visivel = false;
        oculto->add(QStringLiteral("Escond"), QStringLiteral("&Escondido"), QStringLiteral("FEscond"));
        auto* relatorios = raiz.add(QStringLiteral("Relat"), QStringLiteral("&Relatórios"));
        relatorios->add(QStringLiteral("RelGer"), QStringLiteral("&Relatório"), QStringLiteral("FRelGer"));
        relatorios->add(QStringLiteral("Vendas"), QStringLiteral("&Vendas"), QStringLiteral("FVendas"));
        raiz.add(QStringLiteral("Utilit"), QStringLiteral("&Utilitários"))
            ->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Sair"));
        TfrmConfiguraMeuMenu::Registrar();
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            tela = qobject_cast<TfrmConfiguraMeuMenu*>(&d);
            if (!tela) {
                ADD_FAILURE() << "janela inesperada: " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            usuario(*tela);
            return d.result();
        });
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TNiveisAcessoMenu::ConfiguradorMeuMenu>::registrar({});
    }

    void escolha(const char* opcao, const char* extenso)
    {
        banco.executar(QStringLiteral("INSERT INTO MEUMENU (USUARIO, SISTEMAC, OPCAOMENU, EXTENSO) "
                                      "VALUES ('JOAO', 'KWF', '%1', '%2')")
                           .arg(QLatin1String(opcao), QString::fromUtf8(extenso)));
    }
    QStringList gravadas()
    {
        return consultaTeste::coluna(conexao.get(), QStringLiteral("SELECT OPCAOMENU || '=' || EXTENSO FROM MEUMENU "
                                                                   "WHERE USUARIO = 'JOAO' ORDER BY OPCAOMENU"));
    }
    QString ordenaMenu() { return banco.valor(QStringLiteral("SELECT ORDENAMENU FROM CADUSUA WHERE USUARIO = 'JOAO'")).toString(); }
    void montaMeuMenu() { TfrmConfiguraMeuMenu::MontaMeuMenu(conexao.get(), QStringLiteral("JOAO"), &raiz, QStringLiteral("KWF")); }
    // "Configuração" of the own menu, as the user clicks it.
    void configurar()
    {
        montaMeuMenu();
        raiz.Items(0)->Items(0)->Clicar();
    }
    static QListWidgetItem* linha(TfrmConfiguraMeuMenu& t, const char* texto)
    {
        const auto achadas = t.Lista()->findItems(QString::fromUtf8(texto), Qt::MatchExactly);
        return achadas.isEmpty() ? nullptr : achadas.first();
    }
    static void clicar(QDialog& d, const char* botao)
    {
        QTest::mouseClick(d.findChild<QAbstractButton*>(QLatin1String(botao)), Qt::LeftButton);
    }

    std::unique_ptr<TSQLConnection> conexao;
    Item raiz{QStringLiteral("MainMenu1"), QString(), QString()};
    Item* relatorioProduto = nullptr;
    DialogosRoteirizados dialogos;
    TfrmConfiguraMeuMenu* tela = nullptr;
    std::function<void(TfrmConfiguraMeuMenu&)> usuario = [](TfrmConfiguraMeuMenu&) {};
};

TEST_F(MeuMenuTela, ListaAsFolhasVisiveisComSeusCaminhos)
{
    escolha("RELGER", "Relatório");
    QStringList linhas;
    QStringList marcadas;
    usuario = [&](TfrmConfiguraMeuMenu& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Opção de Menu"));
        for (int i = 0; i < t.Lista()->count(); ++i) {
            linhas << t.Lista()->item(i)->text();
            if (t.Lista()->item(i)->checkState() == Qt::Checked)
                marcadas << t.Lista()->item(i)->text();
        }
        clicar(t, "btOk");
    };
    configurar();
    // the hidden submenu, the separator and the own menu are never offered
    EXPECT_THAT(linhas, ElementsAre(QStringLiteral("Cadastros->Clientes"), QStringLiteral("Cadastros->Produtos->Grupos"),
                                    QStringLiteral("Cadastros->Produtos->Relatório"),
                                    QStringLiteral("Relatórios->Relatório"), QStringLiteral("Relatórios->Vendas"),
                                    QStringLiteral("Utilitários->Sair")));
    EXPECT_THAT(marcadas, ElementsAre(QStringLiteral("Relatórios->Relatório")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(MeuMenuTela, OkGravaAsEscolhasEReconstroiOMeuMenu)
{
    escolha("RELGER", "Relatório Geral");
    escolha("CADCLIE", "Clientes");
    int relatoriosDeProduto = 0;
    relatorioProduto->aoClicar = [&] { ++relatoriosDeProduto; };
    usuario = [&](TfrmConfiguraMeuMenu& t) {
        linha(t, "Cadastros->Clientes")->setCheckState(Qt::Unchecked);
        linha(t, "Cadastros->Produtos->Relatório")->setCheckState(Qt::Checked);
        linha(t, "Relatórios->Vendas")->setCheckState(Qt::Checked);
        t.findChild<QCheckBox*>(QStringLiteral("ckOrdenarMenus"))->setChecked(true);
        clicar(t, "btOk");
    };
    configurar();

    // the option already chosen is not written again (its caption stays)
    EXPECT_THAT(gravadas(), ElementsAre(QStringLiteral("RELGER=Relatório Geral"), QStringLiteral("RELPROD=Relatório"),
                                        QStringLiteral("VENDAS=Vendas")));
    EXPECT_EQ(ordenaMenu(), QStringLiteral("S"));
    EXPECT_FALSE(conexao->InTransaction());
    // by caption, after "Configuração" and the separator
    EXPECT_EQ(raiz.arvore().section(QStringLiteral("],"), 0, 0),
              QStringLiteral("M&eu Menu[Configuração,-,Relatório,Relatório Geral,Vendas"));
    // the copy of "Relatório" is the product report's, told apart by its name
    raiz.Items(0)->Items(2)->Clicar();
    EXPECT_EQ(relatoriosDeProduto, 1);
    EXPECT_EQ(raiz.Items(0)->Items(2)->Hint(), QStringLiteral("FRelProd"));
}

TEST_F(MeuMenuTela, SairComAlteracaoPerguntaSeSalva)
{
    struct Caso {
        bool salva;
        QStringList linhas;
        QString ordena;
        QString meuMenu;
    };
    const Caso casos[] = {
        {false, {QStringLiteral("RELGER=Relatório")}, QStringLiteral("N"), QStringLiteral("M&eu Menu[Configuração,-,Relatório")},
        {true, {QStringLiteral("RELGER=Relatório"), QStringLiteral("VENDAS=Vendas")}, QStringLiteral("S"),
         QStringLiteral("M&eu Menu[Configuração,-,Relatório,Vendas")},
    };
    escolha("RELGER", "Relatório");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.salva);
        usuario = [&](TfrmConfiguraMeuMenu& t) {
            linha(t, "Relatórios->Vendas")->setCheckState(Qt::Checked);
            clicar(t, "ckOrdenarMenus");
            clicar(t, "btSair");
        };
        dialogos.limpar();
        dialogos.responder(c.salva);
        configurar();
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("Somente a partir do próximo acesso ao sistema os menus serão organizados."),
                                QStringLiteral("Deseja salvar as alterações?")));
        EXPECT_EQ(gravadas(), c.linhas);
        EXPECT_EQ(ordenaMenu(), c.ordena);  // dropped with the options
        EXPECT_FALSE(conexao->InTransaction());
        EXPECT_EQ(raiz.arvore().section(QStringLiteral("],"), 0, 0), c.meuMenu);
    }
}

TEST_F(MeuMenuTela, CancelarRecarregaEDesmarcarTodasLimpa)
{
    escolha("CADCLIE", "Clientes");
    escolha("VENDAS", "Vendas");
    QStringList depoisDeDesmarcar;
    QStringList depoisDeCancelar;
    bool fechou = false;
    auto marcadas = [](TfrmConfiguraMeuMenu& t) {
        QStringList r;
        for (int i = 0; i < t.Lista()->count(); ++i)
            if (t.Lista()->item(i)->checkState() == Qt::Checked)
                r << t.Lista()->item(i)->text();
        return r;
    };
    usuario = [&](TfrmConfiguraMeuMenu& t) {
        linha(t, "Cadastros->Produtos->Grupos")->setCheckState(Qt::Checked);
        clicar(t, "SpeedButton1");
        depoisDeDesmarcar = marcadas(t);
        clicar(t, "BtCancelar");
        depoisDeCancelar = marcadas(t);
        QTest::keyClick(t.Lista(), Qt::Key_Escape);
        fechou = !t.isVisible() && t.result() == QDialog::Rejected;
    };
    configurar();
    EXPECT_THAT(depoisDeDesmarcar, IsEmpty());
    EXPECT_THAT(depoisDeCancelar, ElementsAre(QStringLiteral("Cadastros->Clientes"), QStringLiteral("Relatórios->Vendas")));
    EXPECT_TRUE(fechou);
    // nothing changed: no question, nothing written
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(gravadas(), ElementsAre(QStringLiteral("CADCLIE=Clientes"), QStringLiteral("VENDAS=Vendas")));
}

}  // namespace

}  // namespace teste_access_menu_screens_configura_meu_menu_test
