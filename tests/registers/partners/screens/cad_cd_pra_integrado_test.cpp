// The payment terms register as the user meets it: opened under its form
// name by the main window (as the "+" beside the payment term of the entry
// form and the customer register opens it), its engine and topics on the
// window's connection, driven through the real widgets over a real
// database: the inclusion typed with Enter and the question of a term
// without days, the checks on Enter, the consultation with Next, the
// alteration of a term in use, the deletion, the search grid with its
// type-ahead, Delete and the list after it, Esc at idle, closing and
// opening again.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/funcoes/registro.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/partners/screens/cad_cd_pra.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_partners_screens_cad_cd_pra_integrado_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kChaveCadCdPra = u"form:CadCdPra"_s;

// The lines a list hands the report engine, by their first column (the
// code).
class SaidaCodigosCadCdPra : public ISaidaListaTexto {
public:
    void ImprimeTexto(const QString&, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        if (Coluna == 0)
            codigos << Texto;
        (void)NovaLinha;
    }
    void NovaPagina() override {}
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool) const override { return {}; }
    QStringList codigos;
};

// The program's main window on a fresh database whose CONDPAG holds the
// rows Antes puts there, logged in as ADMIN on branch 01 at level 3 of the
// register, with the registers' screens registered.
class CadCdPraIntegrado : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'MATRIZ', "
                       "'SP') matching (CODEMPRESA)");
        banco.executar("DELETE FROM PARAWEB");
        banco.executar("INSERT INTO PARAWEB (CLIENTESERVIDOR) VALUES ('SERVIDOR')");
        banco.executar("DELETE FROM CONDPAG");
        Antes();
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(u"SERVER NAME"_s, banco.caminho());
        janela->DbMovanta.SetParamValue(u"USER NAME"_s, u"SYSDBA"_s);
        janela->DbMovanta.Open();
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        ASSERT_TRUE(janela->FormCreate());
        ValoresLogin().CodigoSistema = u"KWF"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        TSessao::getInstancia()->DefineUsuario(u"ADMIN"_s);
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"CadCdPra"_s);
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"FCadClie"_s);
        registrarTelasRegisters();
        janela->LoginRealizado = true;
        janela->setGeometry(0, 0, 1366, 738);
        mostrarAtiva(*janela);
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) { return d.result(); });
    }
    void TearDown() override
    {
        // The main window takes its child windows, the form before the
        // engine and topics it points to.
        janela.reset();
        RemoverTelaForm(u"CadCdPra"_s);
        RemoverTelaMenu(u"Clientes"_s);
        TParametrosBO::destruirInstancia();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }
    virtual void Antes() {}

    void prazo(const char* Cod, const char* Descricao) const
    {
        banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PERCENT1) VALUES ('%1', '%2', 30, 100)"_s
                           .arg(QLatin1String(Cod), QString::fromUtf8(Descricao)));
    }

    // The register as another screen's "+" opens it.
    TCadCdPra* abrir()
    {
        AbrirTelaForm(u"CadCdPra"_s);
        QApplication::processEvents();
        tela = qobject_cast<TCadCdPra*>(janela->TelaAberta(kChaveCadCdPra));
        if (tela) {
            QApplication::setActiveWindow(janela.get());
            tela->setFocus();
            QApplication::processEvents();
        }
        return tela;
    }

    template <class W = QWidget>
    W* w(const QString& Nome) const
    {
        return qobject_cast<W*>(tela->ControlesNomeados().Controle(Nome));
    }
    QLineEdit* edit(const QString& Nome) const { return w<QLineEdit>(Nome); }
    void clicar(const QString& Nome)
    {
        QTest::mouseClick(w<QAbstractButton>(Nome), Qt::LeftButton);
        QApplication::processEvents();
    }
    // A key as the user presses it, where the focus is in the window.
    void tecla(Qt::Key Tecla)
    {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && tela && tela->isAncestorOf(foco) ? foco : tela.data(), Tecla);
        QApplication::processEvents();
    }
    // Into a field put the focus on with the mouse.
    void digitar(const QString& Campo, const QString& Texto)
    {
        QLineEdit* e = edit(Campo);
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, Texto);
        QApplication::processEvents();
    }
    QString focado() const
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    QString valor(const QString& Sql) const { return banco.valor(Sql).toString().trimmed(); }
    const TEstadoCadCdPra& estado() const { return tela->Motor()->Estado(); }

    std::unique_ptr<TMenuPrin> janela;
    QPointer<TCadCdPra> tela;
    DialogosRoteirizados dialogos;
};

TEST_F(CadCdPraIntegrado, OpenedByItsFormNameItFitsTheScreenAndCreatesTheCashTerm)
{
    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Prazos de Pagamento"_s);
    EXPECT_EQ(valor(u"SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = '000'"_s), u"À VISTA"_s);
    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_LE(sub->frameGeometry().width(), 1366);
    EXPECT_LE(sub->frameGeometry().height(), 768);
    EXPECT_TRUE(sub->mdiArea()->rect().contains(sub->frameGeometry())) << sub->frameGeometry().height();

    // Shown at idle: the modes of level 3, the grid and the loss and
    // authorised shares hidden.
    for (const char* b : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtLista", "BtSair"})
        EXPECT_TRUE(w(QLatin1String(b))->isEnabled()) << b;
    EXPECT_FALSE(w(u"BtOk"_s)->isEnabled());
    for (const char* c : {"GridPrazos", "PercPerda", "PercAutorizado"})
        EXPECT_TRUE(w(QLatin1String(c))->isHidden()) << c;

    // A second opening brings the same window forward.
    AbrirTelaForm(u"CadCdPra"_s);
    QApplication::processEvents();
    EXPECT_EQ(janela->TelaAberta(kChaveCadCdPra), tela.data());
    EXPECT_EQ(sub->mdiArea()->subWindowList().size(), 1);
}

TEST_F(CadCdPraIntegrado, TheCustomerRegistersPlusOpensIt)
{
    QAction* clientes = janela->AcaoMenu(u"Clientes"_s);
    ASSERT_NE(clientes, nullptr);
    clientes->setEnabled(true);
    clientes->trigger();
    QApplication::processEvents();
    auto* cliente = qobject_cast<TFCadClie*>(janela->TelaAberta(u"Clientes"_s));
    ASSERT_NE(cliente, nullptr);
    auto* mais = qobject_cast<QAbstractButton*>(cliente->ControlesNomeados().Controle(u"BtIncluiPrazo"_s));
    ASSERT_NE(mais, nullptr);
    mais->setEnabled(true);
    mais->click();
    QApplication::processEvents();
    tela = qobject_cast<TCadCdPra*>(janela->TelaAberta(kChaveCadCdPra));
    ASSERT_NE(tela, nullptr);
    EXPECT_NE(tela->Motor(), nullptr);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(CadCdPraIntegrado, F2TypedWithEnterSavesTheProposedCodeAndATermWithoutDaysAsksFirst)
{
    ASSERT_NE(abrir(), nullptr);
    tecla(Qt::Key_F2);
    EXPECT_EQ(estado().Opcao, u"I"_s);
    EXPECT_EQ(tela->Status(), u"Inclusão"_s);
    EXPECT_EQ(edit(u"CodPrazo"_s)->text(), u"001"_s);
    EXPECT_EQ(focado(), u"CodPrazo"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(focado(), u"Descricao"_s);
    QTest::keyClicks(edit(u"Descricao"_s), u"trinta dias"_s);
    tecla(Qt::Key_Return);
    digitar(u"Prazo1"_s, u"30"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(focado(), u"Percent1"_s);
    digitar(u"Percent1"_s, u"100"_s);
    tecla(Qt::Key_Return);
    clicar(u"BtOk"_s);

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(valor(u"SELECT DESCRICAO || '|' || CAST(PRAZO1 AS INTEGER) || '|' || CAST(PERCENT1 AS NUMERIC(9, 2)) "
                    u"FROM CONDPAG WHERE CODPRAZO = '001'"_s),
              u"TRINTA DIAS|30|100.00"_s);
    // Still in inclusion, the next code proposed.
    EXPECT_EQ(estado().Opcao, u"I"_s);
    EXPECT_EQ(edit(u"CodPrazo"_s)->text(), u"002"_s);
    EXPECT_TRUE(edit(u"Descricao"_s)->text().isEmpty());

    // No day at all: the question, answered No, keeps the mode and what was
    // typed.
    digitar(u"Descricao"_s, u"sem dias"_s);
    dialogos.responder(false);
    clicar(u"BtOk"_s);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(),
                ::testing::HasSubstr("Deseja gravar o prazo de pagamento sem nenhum prazo?"));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CONDPAG WHERE CODPRAZO = '002'"_s), u"0"_s);
    EXPECT_EQ(estado().Opcao, u"I"_s);
    EXPECT_EQ(edit(u"Descricao"_s)->text(), u"SEM DIAS"_s);
    EXPECT_EQ(focado(), u"Prazo1"_s);
}

TEST_F(CadCdPraIntegrado, FieldsLeftWithEnterAreCheckedAndTheScheduleFollowsItsForm)
{
    ASSERT_NE(abrir(), nullptr);
    tecla(Qt::Key_F2);
    struct Caso {
        const char* campo;
        const char* texto;
        Qt::Key saida;
        QStringList mensagens;
        const char* focoDepois;
    };
    const Caso casos[] = {
        {"Descricao", "", Qt::Key_Tab, {}, "DescPriVenc"},
        {"Descricao", "", Qt::Key_Return, {u"Descrição não pode ficar em branco."_s}, "Descricao"},
        {"Percent2", "10", Qt::Key_Return,
         {u"O Prazo De Um Percentual Deve Ser Diferente de Zero !(Exceto Percentual 1)"_s}, "Prazo1"},
        {"NumDiaVencer", "40", Qt::Key_Return, {u"\"Vencer Dia\" não pode ser maior que 31."_s}, "NumDiaVencer"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + ' ' + c.texto);
        dialogos.limpar();
        digitar(QLatin1String(c.campo), QLatin1String(c.texto));
        if (!*c.texto)
            edit(QLatin1String(c.campo))->clear();
        tecla(c.saida);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        EXPECT_EQ(focado(), QLatin1String(c.focoDepois));
    }

    // A due day, left by any key, closes and empties the pairs.
    digitar(u"Prazo1"_s, u"30"_s);
    digitar(u"NumDiaVencer"_s, u"10"_s);
    tecla(Qt::Key_Tab);
    EXPECT_FALSE(edit(u"Prazo1"_s)->isEnabled());
    EXPECT_EQ(tela->Motor()->Cronograma().Valor(u"Prazo1"_s), 0);

    // "Parcelas" clicked opens the count with an interval of 30; the minus
    // sign typed into it is dropped.
    digitar(u"NumDiaVencer"_s, QString());
    edit(u"NumDiaVencer"_s)->clear();
    auto* condicao = w<TRadioGroup>(u"rgCondicao"_s);
    ASSERT_TRUE(condicao->isEnabled());
    QTest::mouseClick(condicao->Botao(1), Qt::LeftButton, {}, QPoint(6, condicao->Botao(1)->height() / 2));
    QApplication::processEvents();
    ASSERT_EQ(condicao->ItemIndex(), 1);
    EXPECT_TRUE(edit(u"NumParcelas"_s)->isEnabled());
    EXPECT_EQ(edit(u"edtInterParcelas"_s)->text(), u"30"_s);
    digitar(u"NumParcelas"_s, u"-5"_s);
    EXPECT_EQ(edit(u"NumParcelas"_s)->text(), u"5"_s);
}

class CadCdPraIntegradoComPrazos : public CadCdPraIntegrado {
protected:
    void Antes() override
    {
        prazo("001", "TRINTA");
        prazo("002", "SESSENTA");
        prazo("003", "CHEQUE");
        // 001 is a sale type's term: in use.
        banco.executar("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('01', '001')");
    }
};

TEST_F(CadCdPraIntegradoComPrazos, F5ShowsTheTypedCodeAndNextWrapsToTheFirst)
{
    ASSERT_NE(abrir(), nullptr);
    tecla(Qt::Key_F5);
    EXPECT_EQ(estado().Opcao, u"C"_s);
    EXPECT_EQ(focado(), u"CodPrazo"_s);
    QTest::keyClicks(edit(u"CodPrazo"_s), u"3"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(edit(u"CodPrazo"_s)->text(), u"003"_s);
    EXPECT_EQ(edit(u"Descricao"_s)->text(), u"CHEQUE"_s);
    EXPECT_TRUE(estado().RegistroNaTela);
    EXPECT_EQ(focado(), u"BtProximo"_s);
    EXPECT_FALSE(edit(u"Descricao"_s)->isEnabled());

    clicar(u"BtProximo"_s);
    EXPECT_EQ(edit(u"CodPrazo"_s)->text(), u"000"_s);
    EXPECT_EQ(edit(u"Descricao"_s)->text(), u"À VISTA"_s);
    clicar(u"BtAnterior"_s);
    EXPECT_EQ(edit(u"CodPrazo"_s)->text(), u"003"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(CadCdPraIntegradoComPrazos, F3OfATermInUseKeepsItsDaysClosedAndSavesTheDescription)
{
    ASSERT_NE(abrir(), nullptr);
    struct Caso {
        const char* codigo;
        bool emUso;
    };
    for (const Caso c : {Caso{"1", true}, Caso{"2", false}}) {
        SCOPED_TRACE(c.codigo);
        tecla(Qt::Key_F3);
        EXPECT_EQ(estado().Opcao, u"A"_s);
        QTest::keyClicks(edit(u"CodPrazo"_s), QLatin1String(c.codigo));
        tecla(Qt::Key_Return);
        EXPECT_EQ(focado(), u"Descricao"_s);
        EXPECT_FALSE(edit(u"CodPrazo"_s)->isEnabled());
        for (const char* n : {"Prazo1", "Percent1", "Prazo12", "NumDiaVencer"})
            EXPECT_EQ(w(QLatin1String(n))->isEnabled(), !c.emUso) << n;
        EXPECT_EQ(w(u"rgCondicao"_s)->isEnabled(), !c.emUso);
        tecla(Qt::Key_Escape);
    }

    // The term in use keeps its days; its description is saved, and the
    // register waits for the next code of the alteration.
    tecla(Qt::Key_F3);
    QTest::keyClicks(edit(u"CodPrazo"_s), u"1"_s);
    tecla(Qt::Key_Return);
    digitar(u"Descricao"_s, u"trinta novo"_s);
    clicar(u"BtOk"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(valor(u"SELECT DESCRICAO || '|' || CAST(PRAZO1 AS INTEGER) FROM CONDPAG WHERE CODPRAZO = '001'"_s),
              u"TRINTA NOVO|30"_s);
    EXPECT_EQ(estado().Opcao, u"A"_s);
    EXPECT_TRUE(edit(u"CodPrazo"_s)->isEnabled());
    EXPECT_TRUE(edit(u"CodPrazo"_s)->text().isEmpty());
    EXPECT_EQ(focado(), u"CodPrazo"_s);
}

TEST_F(CadCdPraIntegradoComPrazos, F4DeletesAfterTheConfirmationAndRefusesTheCashTerm)
{
    ASSERT_NE(abrir(), nullptr);
    tecla(Qt::Key_F4);
    EXPECT_EQ(estado().Opcao, u"E"_s);
    QTest::keyClicks(edit(u"CodPrazo"_s), u"2"_s);
    dialogos.responder(true);
    tecla(Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão deste prazo de pagamento?"_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CONDPAG WHERE CODPRAZO = '002'"_s), u"0"_s);
    EXPECT_EQ(focado(), u"CodPrazo"_s);

    // A term in use, then "000": each refused with its warning.
    dialogos.limpar();
    QTest::keyClicks(edit(u"CodPrazo"_s), u"1"_s);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_F4);
    QTest::keyClicks(edit(u"CodPrazo"_s), u"0"_s);
    tecla(Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O prazo de pagamento não pode ser alterado ou excluído porque existem movimentos "
                            u"referentes a ele e/ou cadastros que o utilizam"_s,
                            u"O cadastro \"À VISTA\" não pode ser excluído."_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CONDPAG WHERE CODPRAZO IN ('000', '001')"_s), u"2"_s);
}

TEST_F(CadCdPraIntegradoComPrazos, F8TypesAheadEnterShowsTheRowAndTheListFollowsTheDescriptions)
{
    ASSERT_NE(abrir(), nullptr);
    tecla(Qt::Key_F8);
    auto* grade = w<QTableWidget>(u"GridPrazos"_s);
    ASSERT_TRUE(grade->isVisible());
    EXPECT_EQ(focado(), u"GridPrazos"_s);
    EXPECT_FALSE(edit(u"Descricao"_s)->isVisible());
    QTest::keyClick(grade, 's');
    QApplication::processEvents();
    EXPECT_EQ(grade->item(grade->currentRow(), 1)->text(), u"002"_s);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(grade->isVisible());
    EXPECT_EQ(edit(u"Descricao"_s)->text(), u"SESSENTA"_s);
    EXPECT_TRUE(estado().RegistroNaTela);
    EXPECT_EQ(tela->Status(), u"Consulta"_s);

    // Esc back to idle; a search left with Voltar, then the list: in the
    // order of the descriptions.
    tecla(Qt::Key_Escape);
    ASSERT_FALSE(tela.isNull());
    EXPECT_FALSE(estado().RegistroNaTela);
    tecla(Qt::Key_F8);
    clicar(u"BtVoltar"_s);
    SaidaCodigosCadCdPra saida;
    const Registro<listaTexto::Impressor>::Substituicao impressor([&](const TListaTexto& Lista) {
        Lista.Corpo(saida);
        return listaTexto::Resultado::Impressa;
    });
    tecla(Qt::Key_F6);
    EXPECT_EQ(saida.codigos.join(u','),
              valor(u"SELECT LIST(TRIM(CODPRAZO), ',') FROM (SELECT CODPRAZO FROM CONDPAG ORDER BY DESCRICAO)"_s));
    EXPECT_EQ(saida.codigos.indexOf(u"003"_s) + 1, saida.codigos.indexOf(u"002"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Delete in the grid: the highlighted term, after the confirmation; the
    // grid stays up without it.
    tecla(Qt::Key_F8);
    QTest::keyClick(grade, 'c');
    QApplication::processEvents();
    ASSERT_EQ(grade->item(grade->currentRow(), 1)->text(), u"003"_s);
    dialogos.responder(true);
    tecla(Qt::Key_Delete);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão deste prazo de pagamento?"_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM CONDPAG WHERE CODPRAZO = '003'"_s), u"0"_s);
    EXPECT_TRUE(grade->isVisible());
    EXPECT_EQ(grade->rowCount(), 3);
}

TEST_F(CadCdPraIntegradoComPrazos, EscAtIdleClosesAndTheRegisterOpensAgain)
{
    ASSERT_NE(abrir(), nullptr);
    tecla(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(tela.isNull());
    EXPECT_EQ(janela->TelaAberta(kChaveCadCdPra), nullptr);

    // Opened again: a fresh engine, and Sair closes it as well.
    ASSERT_NE(abrir(), nullptr);
    tecla(Qt::Key_F5);
    QTest::keyClicks(edit(u"CodPrazo"_s), u"1"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(edit(u"Descricao"_s)->text(), u"TRINTA"_s);
    tecla(Qt::Key_Escape);
    clicar(u"BtSair"_s);
    QApplication::processEvents();
    EXPECT_TRUE(tela.isNull());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_registers_partners_screens_cad_cd_pra_integrado_test
