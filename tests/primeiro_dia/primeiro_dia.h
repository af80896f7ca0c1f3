#pragma once

// A shop's first day, the way a clerk walks it: the program's own first
// start creates the database in a program folder of the test's own, ADMIN
// logs in through the login screen, and every row after that is typed into
// the real screens, each opened from its menu item by caption. The steps run
// in order on the same database; each one leaves in the fixture what the
// next ones need (the codes it created).
#include "access/login/checagens_inicio.h"
#include "app/registro_programa.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/interface/pesquisa/pesquisa.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/screens/registro_telas_core.h"
#include "dbupgrade/atualizacao_partida.h"
#include "printing/screens/tela_imp.h"
#include "registers/taxes/perfil/tributacao_uf_perfil.h"
#include "shell/inicio/banco_local.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/screens/registro_telas_shell.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/pasta_temporaria.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QQueue>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace primeiro_dia {

inline const QString kSenhaInicial = QStringLiteral("Ini#2024");
inline const QString kAtualizeFilial = QStringLiteral("Atualize o cadastro da filial.");
inline const QString kFilialSemRegime = QStringLiteral(
    "A(s) filial(is) abaixo esta(ão) sem a informação do regime tributário em seu cadastro.\rAntes de acessar o "
    "Perfil de Imposto, corrija o(s) cadastro(s) da(s) filial(is).\r\r01 - ");

// What the clerk typed on the way, for the later steps.
struct CodigosDoDia {
    QString estado;
    QString cidade;
    QString cnpj;
    QString unidade;
    QString grupo;
    QString vendedor;
    QString transportadora;
    QString cfop;
    QString operacao;
    int perfil = 0;
    QString produto;
    QString produtoLote;
    QString cliente;
    QString prazo;
    QString contaCaixa;
    QString pedidoNFe;
    QString classificacao;
};

// The workstation's side of the NF-e exchange (the NF-e step's own).
struct EstacaoNFe;

class PrimeiroDia : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nSenhaInicialAdministrador=%1\n").arg(kSenhaInicial));
        servicosDesktop::definirEncerrador([](int) { ADD_FAILURE() << "the program asked to end"; });
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) { return conduzir(d); });
        ASSERT_NO_FATAL_FAILURE(partida());
    }
    void TearDown() override
    {
        if (janela) {
            janela->AreaMdi()->closeAllSubWindows();
            QApplication::processEvents();
        }
        janela.reset();
        dialogos.reset();
        Registro<dialogoModal::Executor>::registrar({});
        servicosDesktop::definirEncerrador({});
        EXPECT_THAT(roteiro, ::testing::IsEmpty()) << "dialogs the test waited for never came";
    }

    // The start-up as the program's main runs it on a new installation.
    void partida()
    {
        registrarTelasCore();
        PIniciaRotinas();
        registrarPrograma();
        dialogos = std::make_unique<DialogosRoteirizados>();
        const QString banco = PrepararBancoLocal();
        ASSERT_EQ(banco, pasta.arquivo(QStringLiteral("dados/MOVANTA.FDB")));
        checagensInicio::AbrirBancoNaPartida();
        atualizacaoPartida::AtualizarEstruturaNaPartida();
        janela = std::make_unique<TMenuPrin>();
        registrarJanelaPrincipal(*janela);
        ASSERT_TRUE(janela->AbrirConexoes());
        TTelaImp::CriarTelaImp(&janela->CnMovanta);
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(&janela->CnMovanta);
        ASSERT_TRUE(janela->FormCreate());
        cn = consultaTeste::conectar(banco);
    }

    // ---------------------------------------------------------- the clerk

    // The modal dialogs come in the order the test expects them; each is
    // driven by the handler queued for it.
    using Conducao = std::function<int(QDialog&)>;
    int conduzir(QDialog& Dialogo)
    {
        if (roteiro.isEmpty()) {
            ADD_FAILURE() << "unexpected dialog " << Dialogo.objectName().toStdString() << " \""
                          << Dialogo.windowTitle().toStdString() << '"';
            return QDialog::Rejected;
        }
        return roteiro.dequeue()(Dialogo);
    }
    // The login screen: the user, the password and the branch typed, Ok.
    Conducao login(const QString& Usuario, const QString& Senha, const QString& Filial)
    {
        return [=](QDialog& d) {
            auto* usuario = d.findChild<QLineEdit*>(QStringLiteral("Usuario"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return usuario->isVisible() && usuario->isEnabled(); }, 5000));
            for (const auto& [nome, texto] : {std::pair{"Usuario", Usuario}, std::pair{"Senha", Senha}}) {
                auto* campo = d.findChild<QLineEdit*>(QLatin1String(nome));
                campo->clear();
                QTest::keyClicks(campo, texto);
            }
            auto* filial = d.findChild<QLineEdit*>(QStringLiteral("CodEmpresa"));
            if (filial->isEnabled()) {
                filial->clear();
                QTest::keyClicks(filial, Filial);
            }
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
            return d.result();
        };
    }
    void entrar()
    {
        roteiro.enqueue(login(QStringLiteral("admin"), kSenhaInicial, QStringLiteral("01")));
        janela->setGeometry(0, 0, 1366, 738);
        janela->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return janela->LoginRealizado; }, 10000));
        QApplication::processEvents();
    }
    // The user changed through the toolbar's key button: the login again.
    void entrarDeNovo()
    {
        roteiro.enqueue(login(QStringLiteral("admin"), kSenhaInicial, QStringLiteral("01")));
        janela->BtSenhaIniClick();
        QApplication::processEvents();
    }

    // The menu item reached through the captions of the menus on its way.
    QAction* itemMenu(const QStringList& Captions) const
    {
        QList<QAction*> acoes = janela->menuBar()->actions();
        QAction* achado = nullptr;
        for (const QString& caption : Captions) {
            achado = nullptr;
            for (QAction* a : acoes)
                if (a->text() == caption)
                    achado = a;
            if (!achado)
                return nullptr;
            acoes = achado->menu() ? achado->menu()->actions() : QList<QAction*>{};
        }
        return achado;
    }
    // Opens the screen of the menu item and answers it (nullptr: nothing
    // opened); the clerk works on it as the active window.
    QWidget* abrir(const QStringList& Captions)
    {
        QAction* acao = itemMenu(Captions);
        if (!acao) {
            ADD_FAILURE() << "no menu item " << Captions.join(QStringLiteral(" > ")).toStdString();
            return nullptr;
        }
        EXPECT_TRUE(acao->isEnabled()) << Captions.join(QStringLiteral(" > ")).toStdString();
        const int antes = janela->AreaMdi()->subWindowList().size();
        acao->trigger();
        QApplication::processEvents();
        const auto subs = janela->AreaMdi()->subWindowList();
        if (subs.size() <= antes) {
            ADD_FAILURE() << "the menu item opened no screen: " << Captions.join(QStringLiteral(" > ")).toStdString();
            return nullptr;
        }
        QWidget* tela = subs.last()->widget();
        janela->AreaMdi()->setActiveSubWindow(subs.last());
        QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        return tela;
    }
    // The screen a button of Tela opens as a new child window, brought to
    // the front (nullptr, and a failure, when the button opened none).
    QWidget* abertaPeloBotao(QWidget* Tela, const char* Botao)
    {
        const int antes = janela->AreaMdi()->subWindowList().size();
        clicar(Tela, Botao);
        const auto subs = janela->AreaMdi()->subWindowList();
        if (subs.size() <= antes) {
            ADD_FAILURE() << Botao << " opened no screen " << vistas();
            return nullptr;
        }
        QWidget* tela = subs.last()->widget();
        janela->AreaMdi()->setActiveSubWindow(subs.last());
        QApplication::processEvents();
        return tela;
    }
    // Back to a screen left behind another one.
    void voltarPara(QWidget* Tela)
    {
        janela->AreaMdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Tela->parentWidget()));
        QApplication::processEvents();
    }
    // The customer register, with the day's customer opened for alteration.
    QWidget* abrirClienteEmAlteracao()
    {
        QWidget* clientes =
            abrir({QStringLiteral("C&adastros"), QStringLiteral("&Clientes"), QStringLiteral("&Clientes")});
        if (!clientes)
            return nullptr;
        clicar(clientes, "BtAlt");
        teclar(clientes, "CodCliente", codigos.cliente);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(filho(clientes, "Nome")->text(), QStringLiteral("MARIA DA SILVA"));
        return clientes;
    }
    void fechar(QWidget* Tela)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(Tela->parentWidget()))
            sub->close();
        QApplication::processEvents();
    }

    template <class W = QLineEdit>
    static W* filho(QWidget* Tela, const char* Nome)
    {
        auto* w = Tela->findChild<W*>(QLatin1String(Nome));
        EXPECT_NE(w, nullptr) << Nome;
        return w;
    }
    static void tecla(QWidget* Tela, Qt::Key Tecla)
    {
        QWidget* alvo = Tela->focusWidget() ? Tela->focusWidget() : Tela;
        QTest::keyClick(alvo, Tecla);
    }
    // Typed into the field and left with Enter, as the clerk does.
    static void digitar(QWidget* Tela, const char* Campo, const QString& Texto)
    {
        QLineEdit* c = filho(Tela, Campo);
        c->setFocus();
        c->setText(Texto);
        QTest::keyClick(c, Qt::Key_Return);
    }
    // Typed only: the clerk goes on with the mouse.
    static void escrever(QWidget* Tela, const char* Campo, const QString& Texto)
    {
        filho(Tela, Campo)->setText(Texto);
    }
    static void clicar(QWidget* Tela, const char* Botao)
    {
        auto* b = filho<QAbstractButton>(Tela, Botao);
        if (!b)
            return;
        trazerAba(b);
        EXPECT_TRUE(b->isEnabled()) << Botao << " disabled";
        EXPECT_TRUE(b->isVisible()) << Botao << " hidden";
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The tabs a control lies on brought forward, as the clerk clicks them.
    static void trazerAba(QWidget* Controle)
    {
        for (QWidget* w = Controle; w && w->parentWidget(); w = w->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                if (abas->indexOf(w) >= 0)
                    abas->setCurrentWidget(w);
        QApplication::processEvents();
    }
    // Typed key by key after a click into the field, as the clerk types.
    static void teclar(QWidget* Tela, const char* Campo, const QString& Texto)
    {
        QLineEdit* c = filho(Tela, Campo);
        if (!c)
            return;
        trazerAba(c);
        EXPECT_TRUE(c->isEnabled() && !c->isReadOnly()) << Campo << " closed to typing";
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, Texto);
        QApplication::processEvents();
    }

    // The messages shown since the last look, for readable failures.
    std::string vistas() const { return dialogos->textos().join(QStringLiteral(" / ")).toStdString(); }
    bool viu(const QString& Texto) const { return dialogos->textos().contains(Texto); }

    // The tax profile register, opened and asked for a new profile: what
    // the clerk is told about the branches' tax regime.
    void pedirPerfilDeImposto()
    {
        QWidget* perfil = abrir({QStringLiteral("C&adastros"), QStringLiteral("&Produtos"),
                                 QStringLiteral("Perfil de Imposto")});
        ASSERT_NE(perfil, nullptr);
        clicar(perfil, "btnInclusao");
        fechar(perfil);
    }

    QString valor(const QString& Sql) const { return consultaTeste::valor(cn.get(), Sql).toString().trimmed(); }
    // The same, for comparisons that print readably when they fail.
    std::string linha(const QString& Sql) const { return valor(Sql).toStdString(); }

    // The check box ticked with a click on its box (a wide box takes no
    // click far from its caption), its tabs brought forward.
    static void marcar(QWidget* Tela, const char* Caixa)
    {
        auto* c = filho<QCheckBox>(Tela, Caixa);
        if (!c)
            return;
        trazerAba(c);
        EXPECT_TRUE(c->isVisible() && c->isEnabled()) << Caixa << " closed";
        if (!c->isChecked())
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->height() / 2, c->height() / 2));
        EXPECT_TRUE(c->isChecked()) << Caixa;
        QApplication::processEvents();
    }

    // ---------------------------------------------------------- the steps

    // ADMIN at branch 01 of the new database: the branch is still bare, so
    // the login asks for its register and the tax profile refuses to open.
    void entrarNaLojaNova();

    // The branch's state and city, then the branch itself: identity,
    // address, the fields NF-e issuing needs and the tax regime.
    void completarFilial();

    // The registers the products and the orders lean on, each from its
    // own menu item: a unit, a product group, a seller and a carrier.
    void cadastrarTabelas();

    // The clerk's choice among a group's options, with the mouse.
    static void escolher(QWidget* Tela, const char* Grupo, int Opcao)
    {
        if (auto* g = filho<TRadioGroup>(Tela, Grupo))
            QTest::mouseClick(g->Botao(Opcao), Qt::LeftButton);
        QApplication::processEvents();
    }

    // The sale of goods: its CFOP registered from the operation type's
    // "Inclui Cfop´s" button, then the operation type that bills it,
    // updates the stock and raises receivables.
    void cadastrarOperacao();

    // The tax profile of the branch's resale under the operation: CST IPI
    // 53, and the state's row of the grid (Simples CSOSN 0102, the CFOP,
    // 18% on the whole base) typed cell by cell.
    void cadastrarPerfilDeImposto();

    // A product typed into the product register and confirmed, with the
    // day's unit, group and tax profile; its code as the register tells it.
    QString cadastrarProduto(QWidget* Produtos, const QString& Descricao, double Preco, bool Lote);

    // The general parameters of a new installation, saved once the clerk has
    // given what their OK asks for (the receivables' document types, the
    // order of the product search's keys), with lots switched on, which a
    // lot-controlled product needs.
    void ajustarParametrosGerais();

    // Two products in the product register, the second one lot-controlled.
    void cadastrarProdutos();

    // A customer of the shop's city in the customer register, its address
    // typed (the NF-e address, closed to typing, follows it), the code told
    // at OK.
    void cadastrarCliente();

    // The payment term has no menu item of its own: the clerk reaches its
    // register from the "+" beside the customer's payment term, with the
    // customer open for alteration, and types a term of 30 days.
    void cadastrarPrazo();

    // Branch 01's NF-e settings and the authority's addresses, and the
    // workstation's certificate, signer and environment.
    void configurarNFe();
    // The customer's NF-e address and the products' fiscal classification,
    // which the NF-e asks of registers filled before the branch issued any.
    void prepararCadastrosNFe();
    // The sale of the day typed in "Digitação/Emissão de Nf": its header
    // for the customer, the seller, the sale operation and the payment term.
    void digitarPedidoNFe();

    // The local order parameters the counter needs: the operation its
    // orders use and the shop's cash accounts, registered from the "+"
    // beside the goods' account.
    void ajustarParametrosDoBalcao();

    // "Lançamentos" from its menu item: refused without the goods' cash
    // account.
    void abrirLancamentos();

    // The branch's cash period and its initial cash balance, as the line's
    // cash system writes them: this program reads them and keeps neither.
    void receberCaixaDaRetaguarda();

    // The goods' cash account typed in the local order parameters, now
    // found.
    void definirContaDoBalcao();

    // A manager of the shop in the user register, for the releases.
    void cadastrarGerente();

    // The sale's operation type altered, with the manager's release, to
    // integrate with the cash always.
    void integrarOperacaoAoCaixa();

    // The day's first counter sale keyed in "Lançamentos" and closed in
    // "Finalizar Venda": part in cash, the rest on the 30-day term.
    void venderNoBalcao();

    PastaProgramaTemporaria pasta;
    // After the start-up's registration, which puts the real message boxes
    // in place.
    std::unique_ptr<DialogosRoteirizados> dialogos;
    QQueue<Conducao> roteiro;
    std::unique_ptr<TMenuPrin> janela;
    std::unique_ptr<TSQLConnection> cn;
    CodigosDoDia codigos;
    // Last, so that it goes first: the environment restored before the
    // program folder goes.
    std::shared_ptr<EstacaoNFe> nfe;
};

}  // namespace primeiro_dia
