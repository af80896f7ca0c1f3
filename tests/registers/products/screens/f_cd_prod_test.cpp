// The product register as the running program opens it: one window from its
// menu item, its tool button and the entry form's "+", whose widgets carry
// the names its engine uses, each of the kind the engine reads it as,
// fitting a 1366×768 desktop on every page; the view over those widgets.
#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/lista_generica.h"
#include "registers/products/motor_cad_prod.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "model/produto/grades/screens/grade_baixar.h"
#include "registers/products/registro_cad_prod.h"
#include "registers/products/controles_cad_prod.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/taxes/screens/f_servico_atividade.h"
#include "registers/screens/janela_registros_teste.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/tabela_controles_tela.h"

#include <QAction>
#include <QFocusEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_screens_f_cd_prod_test {

namespace {

using namespace Qt::Literals::StringLiterals;

class CadProdPeloMenu : public JanelaRegistrosTeste {
protected:
    CadProdPeloMenu() : JanelaRegistrosTeste({u"CadPrd"_s}) {}
    void prepararLogin() override { entra(u"ADMIN"_s); }

    // The login as the program makes it: the user's name and the session's
    // branch and user row.
    static void entra(const QString& Usuario)
    {
        ValoresLogin().UsuarioLogado = Usuario;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(Usuario);
    }

    // A call while the window is open returns that same window. A new one is made only after the
    // old one was closed and its deferred deletion delivered.
    TFCdProd* abre()
    {
        janela->ExecutaItem(u"CadPrd"_s);
        return aberta<TFCdProd>();
    }
};

// A user of the branch who is no administrator: the buttons follow his
// level on the register.
class CadProdPorNivel : public CadProdPeloMenu {
protected:
    // Only the user differs here; his level is put in the access table by the test itself, before
    // each opening.
    void prepararLogin() override { entra(u"JOAO"_s); }
};

// The kind each control is read as, by a few names of every kind the
// engine's topics use.
template <class W>
QStringList foraDoTipoCadProd(const TControlesNomeados& Controles, std::initializer_list<const char16_t*> Nomes)
{
    QStringList errados;
    for (const char16_t* nome : Nomes) {
        const QString n = QString::fromUtf16(nome);
        // Tem is asked first, so Controle is called only for names that exist. A missing name and
        // a wrong kind both land in the list, so a failure prints the offending names. The cast
        // also accepts subclasses: a push button and a tool button both pass as QAbstractButton.
        if (!Controles.Tem(n) || !qobject_cast<W*>(Controles.Controle(n)))
            errados << n;
    }
    return errados;
}

}  // namespace

TEST_F(CadProdPeloMenu, CadaControleDaTabelaEUmWidgetDoTipoCerto)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    const TControlesNomeados& c = tela->Controles();
    // Presence is checked for the whole table of names, whereas the kind checks that follow take
    // only a sample of names for each kind.
    EXPECT_EQ(controlesAusentes(c, controlesCadProd::Nomes), "");

    EXPECT_EQ(foraDoTipoCadProd<QCheckBox>(c, {u"Desativado", u"ProdBloqueado", u"Fracionado", u"chkControleSerie",
                                               u"chkControleLote", u"chkSemGtin", u"SubsTrib", u"SubsTribSaida",
                                               u"ChbCredPresumido", u"ckPisSt", u"cbxPropagar", u"ckAgrotoxico"}),
              QStringList());
    EXPECT_EQ(foraDoTipoCadProd<TRadioGroup>(c, {u"rgTipoLista", u"rgpOpcaoPesq"}), QStringList());
    EXPECT_EQ(foraDoTipoCadProd<QRadioButton>(c, {u"rdbEntrega", u"rdbRetirada", u"rdbBaixaAutomatica"}),
              QStringList());
    EXPECT_EQ(foraDoTipoCadProd<QComboBox>(c, {u"MostraTipoProd", u"MostraTipoProduto", u"MostraSubGrupo",
                                               u"cmbMostraMarca", u"cmbNatReceita", u"MostraMensagem00",
                                               u"cmbMotivoDesoneracao03", u"cbxTipoRedBaseDifal", u"DBLProdutoANP"}),
              QStringList());
    EXPECT_EQ(foraDoTipoCadProd<TNumEdit>(c, {u"FatorConversao", u"Estoque", u"Preco", u"Preco4", u"Lucro3",
                                              u"PrecoCusto", u"AliqICMSReg00", u"PercMVASTSaidaPfFora", u"edtpBio",
                                              u"Pr_Ult_Ent3", u"LimFimLoteEntrega"}),
              QStringList());
    EXPECT_EQ(foraDoTipoCadProd<QLineEdit>(c, {u"CodProd", u"TipoProd", u"Descricao", u"CodGrupo", u"MostraGrupo",
                                               u"edtCodMarca", u"edCodFornec", u"edMostraFornec", u"ContaCxa",
                                               u"DataIniPromocao", u"CFOPForaUF", u"NomeFornecedor2"}),
              QStringList());
    EXPECT_EQ(foraDoTipoCadProd<QAbstractButton>(c, {u"BtInc", u"BtOk", u"btDadosECommerce", u"BtRepetir",
                                                     u"BtIncluirFoto", u"CalculaCusto", u"btGrade",
                                                     u"BtEstoquePorFilial", u"btnCSOSN", u"btnAddPerfilImposto"}),
              QStringList());
    EXPECT_EQ(foraDoTipoCadProd<QTableWidget>(c, {u"GridCustos", u"dbgSTPorUF", u"dbgPerfilImposto",
                                                  u"dbgAplicacoes"}),
              QStringList());
    EXPECT_EQ(foraDoTipoCadProd<QPlainTextEdit>(c, {u"Observacao", u"MotivoIsencaoANVISA"}), QStringList());
    EXPECT_EQ(foraDoTipoCadProd<QListWidget>(c, {u"Grade"}), QStringList());
    // The order counts, since the view works by position: "<S>erviço" is index 3. In the same way
    // Grade is read as one letter per item, so "SNN" means that only Comum is ticked.
    EXPECT_EQ(tela->Itens(u"MostraTipoProd"_s),
              (QStringList{u"<T>erceiros"_s, u"<P>rópria"_s, u"<I>mportado"_s, u"<S>erviço"_s}));
    EXPECT_EQ(tela->Itens(u"Grade"_s), (QStringList{u"Comum"_s, u"Especial"_s, u"Composta"_s}));

    // The pages in their order, with their captions, the inner ones too.
    const struct {
        const char16_t* controle;
        std::initializer_list<std::pair<const char16_t*, const char16_t*>> paginas;
    } conjuntos[] = {
        {u"PageProdutos",
         {{u"DadosIniciais", u"Dados &Iniciais"}, {u"DadosTributarios", u"Dados &Tributários"},
          {u"Precos", u"Preços/&Fornecedores"}, {u"CamposPessoais", u"Campos &Pessoais"},
          {u"TabAplic", u"&Aplicações"}, {u"TabComplementos", u"Complementos"}}},
        {u"DadosTrib",
         {{u"DadosPrinc", u"Dados Principais"}, {u"ICMSIPI", u"ICMS"}, {u"SubstTribut", u"Substituição Tributária"},
          {u"Outros", u"Outros"}, {u"SubstTributPorUF", u"Substituição Tributária"},
          {u"tabPerfilImposto", u"Perfil de Imposto"}}},
        {u"pgcPrecosProduto",
         {{u"tbsPrecoPadrao", u"Preço Padrão"}, {u"tbsPrecoGrade", u"Preço por Grade"},
          {u"tbsDadosEstatisticos", u"Dados Estatísticos"}}}};
    // The count is asserted before the walk, so the index stays within the tabs. Pages are
    // compared as pointers: the page found by its name must be the one at that position. This also
    // tells apart the two pages that share the caption "Substituição Tributária".
    for (const auto& conjunto : conjuntos) {
        auto* abas = qobject_cast<QTabWidget*>(c.Controle(QString::fromUtf16(conjunto.controle)));
        ASSERT_NE(abas, nullptr);
        ASSERT_EQ(abas->count(), static_cast<int>(conjunto.paginas.size()));
        int i = 0;
        for (const auto& [nome, legenda] : conjunto.paginas) {
            EXPECT_EQ(abas->widget(i), c.Controle(QString::fromUtf16(nome))) << QString::fromUtf16(nome).toStdString();
            EXPECT_EQ(abas->tabText(i), QString::fromUtf16(legenda));
            ++i;
        }
    }
    // The command panel's hints, the buttons that start disabled or hidden.
    EXPECT_EQ(c.Controle(u"BtPesq"_s)->toolTip(), u"F8 - Pesquisa. Botão direito mouse configura"_s);
    EXPECT_EQ(c.Controle(u"BtProcura"_s)->toolTip(), u"F7 - Seleção de Produtos"_s);
    // Captions (of labels, check boxes) and hints (of buttons) by control.
    const struct {
        const char16_t* controle;
        const char16_t* legenda;
        bool dica;
    } legendas[] = {
        {u"lblMarkup", u"Markup por grupo de produtos", false},
        {u"BtUnidSaida", u"Disponibiliza outras unidades de venda p/ o produto na Nota Fiscal", true},
        {u"SubsTribSaidaReg1", u"ICMS ST Saída Reg. 01", false},
        {u"SubsTribSaidaReg2", u"ICMS ST Saída Reg. 02", false},
        {u"SubsTribSaidaPF", u"ICMS ST Saída (PF)", false},
        {u"SubsTribSaidaPFFora", u"ICMS ST Saída (PF)", false},
    };
    for (const auto& l : legendas) {
        QWidget* w = c.Controle(QString::fromUtf16(l.controle));
        QString visto = w->toolTip();
        // With dica set the tooltip is compared, otherwise the caption. A check box is a
        // QAbstractButton, so it takes the second branch. A control that is neither label nor
        // button would keep its tooltip in visto and fail against the caption.
        if (!l.dica) {
            if (auto* rotulo = qobject_cast<QLabel*>(w))
                visto = rotulo->text();
            else if (auto* botao = qobject_cast<QAbstractButton*>(w))
                visto = botao->text();
        }
        EXPECT_EQ(visto, QString::fromUtf16(l.legenda)) << QString::fromUtf16(l.controle).toStdString();
    }
    for (const char16_t* n : {u"BtProximo", u"BtAnterior", u"btExportar", u"BtRepetir"})
        EXPECT_FALSE(tela->Habilitado(QString::fromUtf16(n))) << QString::fromUtf16(n).toStdString();
    EXPECT_FALSE(tela->Visivel(u"btExportar"_s));
    EXPECT_FALSE(tela->Visivel(u"btDadosECommerce"_s));
    // A radio button reads as S or N through the view. This one starts chosen, and choosing
    // rdbEntrega turns it to N.
    EXPECT_EQ(tela->Texto(u"rdbRetirada"_s), u"S"_s);
}

// Follows one window through its life: opened, measured on its pages, brought forward again by
// three routes, closed, freed and opened anew. Instancia must point to the window while it lives
// and be null once it is gone.
TEST_F(CadProdPeloMenu, UmaJanelaQueCabeNaTelaEmCadaPaginaELiberadaAoFechar)
{
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Produtos"_s);
    EXPECT_EQ(tela->size(), QSize(655, 610));
    EXPECT_EQ(TFCdProd::Instancia(), tela);
    // The inner tab sets are walked as well, because MostrarAba on an inner page also brings its
    // outer page forward. The window is measured again after each change of page, and a failure
    // prints the page with its minimum size.
    for (const char16_t* conjunto : {u"PageProdutos", u"DadosTrib", u"pgcPrecosProduto"}) {
        auto* abas = static_cast<QTabWidget*>(tela->Controles().Controle(QString::fromUtf16(conjunto)));
        for (int i = 0; i < abas->count(); ++i) {
            tela->MostrarAba(abas->widget(i)->objectName());
            EXPECT_TRUE(cabe(*tela, areaMdi)) << abas->tabText(i).toStdString() << " " << tela->minimumSizeHint().width()
                                              << "x" << tela->minimumSizeHint().height() << " in " << areaMdi;
        }
    }
    // The menu item, its tool button and the entry form's "+" (which opens
    // the item by name) all bring the same one window forward.
    EXPECT_EQ(abre(), tela);
    auto* botao = janela->findChild<QToolButton*>(u"spProduto"_s);
    ASSERT_NE(botao, nullptr);
    botao->click();
    EXPECT_EQ(aberta<TFCdProd>(), tela);
    AbrirTelaMenu(u"CadPrd"_s);
    EXPECT_EQ(aberta<TFCdProd>(), tela);

    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching the dead window.
    QPointer<TFCdProd> guarda(tela);
    tela->Fechar();
    QApplication::processEvents();
    // processEvents does not deliver deferred deletions, so they are sent explicitly. Without this
    // step a window released with deleteLater would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
    EXPECT_EQ(TFCdProd::Instancia(), nullptr);

    // Opened again from the entry form's path after it closed: a new one.
    AbrirTelaMenu(u"CadPrd"_s);
    // Only the presence of a window is checked, not that its address differs from tela, because a
    // new object may be given the memory of the old one.
    EXPECT_NE(aberta<TFCdProd>(), nullptr);
}

// Separates two ways of changing a choice. A write through the view runs the handler of a radio
// control but not that of a combo box or check list, while a choice made by the user runs it for
// those too. Code that fills a list through the view therefore can't count on its handler running.
TEST_F(CadProdPeloMenu, UmGrupoDeOpcoesPostoPelaVisaoRodaSeuTratadorUmaListaNao)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    IVisaoCadProd& visao = *tela;
    QStringList rodados;
    // The name is captured by copy because the handler runs long after the loop variable is gone;
    // the log and the view outlive the handlers' use and are captured by reference.
    for (const QString& nome : {u"rgTipoLista"_s, u"MostraTipoProd"_s, u"rdbEntrega"_s, u"Grade"_s})
        tela->LigarEscolha(nome, [&rodados, &visao, nome] {
            // Grade has no single choice, so its letters are logged; the other controls log their
            // index.
            rodados << nome + u"="_s
                           + (nome == u"Grade"_s ? visao.Texto(nome) : QString::number(visao.Indice(nome)));
        });

    visao.DefinirIndice(u"rgTipoLista"_s, 2);
    visao.DefinirIndice(u"rgTipoLista"_s, 2);  // the same choice: no change, no handler
    // These three writes take effect without leaving a trace in the log: the text moves the combo
    // box from index 1 to 3, and Grade becomes NSN.
    visao.DefinirIndice(u"MostraTipoProd"_s, 1);
    visao.DefinirTexto(u"MostraTipoProd"_s, u"<S>erviço"_s);
    visao.DefinirTexto(u"Grade"_s, u"NSN"_s);
    EXPECT_EQ(rodados, QStringList{u"rgTipoLista=2"_s});
    EXPECT_EQ(visao.Indice(u"MostraTipoProd"_s), 3);
    EXPECT_EQ(visao.Texto(u"Grade"_s), u"NSN"_s);

    // The user's choices run theirs.
    rodados.clear();
    auto* tipo = static_cast<QComboBox*>(tela->Controles().Controle(u"MostraTipoProd"_s));
    // Qt emits activated for a choice made by the user, so emitting it plays that part. The
    // emission alone doesn't move the current index, which is why the log shows 3 and not 0.
    emit tipo->activated(0);
    // A single radio button runs its handler even when set through the view. It has no index to
    // report, hence the -1 in the log.
    visao.DefinirTexto(u"rdbEntrega"_s, u"S"_s);
    auto* grade = static_cast<QListWidget*>(tela->Controles().Controle(u"Grade"_s));
    // Ticking the third item changes its letter only, from NSN to NSS.
    grade->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(rodados, (QStringList{u"MostraTipoProd=3"_s, u"rdbEntrega=-1"_s, u"Grade=NSS"_s}));
    EXPECT_EQ(visao.Texto(u"rdbRetirada"_s), u"N"_s);
}

// Covers the rules of the view that the engine relies on: how names resolve, what disabling or
// hiding a page does, how grids map columns, and what clearing leaves behind. The steps share one
// window, so each starts from the state the previous ones left.
TEST_F(CadProdPeloMenu, AVisaoLePaginasGradesEPaineisPeloNome)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    IVisaoCadProd& visao = *tela;

    // A name the form lacks is a fault of the caller.
    EXPECT_THROW(visao.Texto(u"CampoQueNaoExiste"_s), EMovanta);
    // CodProd exists but is an edit and not a page, so asking to show it raises as well.
    EXPECT_THROW(visao.MostrarAba(u"CodProd"_s), EMovanta);

    // An inner page brings its outer page forward; a page disabled keeps
    // its tab and can be read, its fields closed.
    visao.MostrarAba(u"SubstTribut"_s);
    EXPECT_EQ(visao.AbaAtual(), u"DadosTributarios"_s);
    EXPECT_EQ(visao.AbaAtual(u"DadosTrib"_s), u"SubstTribut"_s);
    visao.Habilitar(u"Precos"_s, false);
    EXPECT_FALSE(visao.Habilitado(u"Precos"_s));
    auto* paginas = static_cast<QTabWidget*>(tela->Controles().Controle(u"PageProdutos"_s));
    // Index 2 is Precos in the page order. Its tab stays enabled although the view reports the
    // page as disabled, so the user can still open it and read.
    EXPECT_TRUE(paginas->isTabEnabled(2));
    visao.MostrarAba(u"tbsPrecoPadrao"_s);
    EXPECT_EQ(visao.AbaAtual(), u"Precos"_s);
    // The label closes with the disabled page and opens again with it, without being enabled by
    // its own name.
    EXPECT_FALSE(tela->Controles().Controle(u"LbDescricaoPreco"_s)->isEnabled());
    visao.Habilitar(u"Precos"_s, true);
    EXPECT_TRUE(tela->Controles().Controle(u"LbDescricaoPreco"_s)->isEnabled());
    // Hiding a page hides its tab.
    visao.Mostrar(u"TabAplic"_s, false);
    // TabAplic is the fifth page, index 4.
    EXPECT_FALSE(paginas->isTabVisible(4));
    // Focusing a field behind brings its page forward.
    visao.Focar(u"EdCodAnp"_s);
    EXPECT_EQ(visao.AbaAtual(), u"TabComplementos"_s);

    // A grid by its columns' names, in any order; a column it lacks raises.
    visao.DefinirLinhas(u"GridCustos"_s, {{{u"CODGRADE"_s, u"0001"_s}, {u"GRADE"_s, u"12,50"_s}},
                                          {{u"DESCRICAO"_s, u"AZUL"_s}, {u"CODGRADE"_s, u"0002"_s}}});
    const QList<TLinhaGradeCadProd> linhas = visao.Linhas(u"GridCustos"_s);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].value(u"GRADE"_s), u"12,50"_s);
    EXPECT_EQ(linhas[1].value(u"DESCRICAO"_s), u"AZUL"_s);
    EXPECT_EQ(linhas[1].value(u"CUSTO"_s), QString());
    auto* grade = static_cast<QTableWidget*>(tela->Controles().Controle(u"GridCustos"_s));
    // The name GRADE is the key that code uses, while the user sees "Preço grade" at position 2; a
    // change of caption must not change the key.
    EXPECT_EQ(grade->horizontalHeaderItem(2)->text(), u"Preço grade"_s);
    EXPECT_EQ(grade->item(0, 2)->text(), u"12,50"_s);
    visao.DefinirLinhaAtual(u"GridCustos"_s, 1);
    EXPECT_EQ(visao.LinhaAtual(u"GridCustos"_s), 1);
    EXPECT_THROW(visao.DefinirLinhas(u"GridCustos"_s, {{{u"PRECO"_s, u"1"_s}}}), EMovanta);

    // Items of a list and of a radio group enabled one by one.
    visao.HabilitarItem(u"MostraTipoProd"_s, 3, false);
    EXPECT_FALSE(visao.ItemHabilitado(u"MostraTipoProd"_s, 3));
    // The neighbouring item is read too, to show that disabling reaches one item and not the whole
    // list.
    EXPECT_TRUE(visao.ItemHabilitado(u"MostraTipoProd"_s, 2));
    visao.HabilitarItem(u"rgTipoLista"_s, 1, false);
    EXPECT_FALSE(visao.ItemHabilitado(u"rgTipoLista"_s, 1));

    // The two panels of the status bar, the caption, a masked edit read as
    // shown, decimals of a number edit.
    visao.DefinirStatus(0, u"Inclusão"_s);
    visao.DefinirStatus(1, u"Tecle Tab para Localizar Pela Referência"_s);
    EXPECT_EQ(visao.Status(0), u"Inclusão"_s);
    EXPECT_EQ(visao.Status(1), u"Tecle Tab para Localizar Pela Referência"_s);
    visao.DefinirTitulo(u"Cadastro de Produtos - 000001 - CANETA"_s);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Produtos - 000001 - CANETA"_s);
    // An empty masked date reads as its blanks and slashes, not as an empty string, so a test for
    // "no date" can't simply compare with empty text.
    EXPECT_EQ(visao.Texto(u"DataIniPromocao"_s), u"  /  /    "_s);
    visao.DefinirDecimais(u"Preco"_s, 4);
    EXPECT_EQ(static_cast<TNumEdit*>(tela->Controles().Controle(u"Preco"_s))->Decimals(), 4);

    // Clearing every field by its kind keeps the two boxes the register
    // keeps ticked.
    visao.DefinirTexto(u"Descricao"_s, u"CANETA"_s);
    visao.DefinirTexto(u"Desativado"_s, u"S"_s);
    visao.DefinirTexto(u"chkSemGtin"_s, u"S"_s);
    visao.DefinirTexto(u"Preco"_s, u"12,5"_s);
    visao.DefinirIndice(u"MostraTipoProd"_s, 1);
    // Empty depends on the kind of control: no text, N for a check box, 0 for a number, and index
    // -1 for a list. The fields are filled with other values first, so that the clearing can be
    // seen; chkSemGtin must still read S.
    tela->LimparCampos();
    EXPECT_EQ(visao.Texto(u"Descricao"_s), QString());
    EXPECT_EQ(visao.Texto(u"Desativado"_s), u"N"_s);
    EXPECT_EQ(visao.Texto(u"chkSemGtin"_s), u"S"_s);
    EXPECT_EQ(static_cast<TNumEdit*>(tela->Controles().Controle(u"Preco"_s))->Value(), 0.0);
    EXPECT_EQ(visao.Indice(u"MostraTipoProd"_s), -1);
}

// Presses the buttons that lead to other windows and checks which ones open. Modal dialogs are
// caught by the executor, and child windows are looked up in the MDI area.
TEST_F(CadProdPeloMenu, OsBotoesAbremOsDialogosDoProduto)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    QStringList abertos;
    Registro<dialogoModal::Executor>::registrar([&abertos](QDialog& d) {
        abertos << d.objectName();
        // Rejecting each dialog lets the next button be pressed at once.
        return static_cast<int>(QDialog::Rejected);
    });
    // An inclusion opens the fields the dialogs write back into.
    QTest::mouseClick(static_cast<QPushButton*>(tela->Controles().Controle(u"BtInc"_s)), Qt::LeftButton);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    for (const char16_t* botao : {u"BtIncluirFoto", u"CalculaCusto", u"BtConfig"}) {
        const QString nome = QString::fromUtf16(botao);
        // click() on a disabled button does nothing, so each button is enabled first. The test is
        // about what a button opens, not about when it is available.
        tela->Controles().Controle(nome)->setEnabled(true);
        static_cast<QAbstractButton*>(tela->Controles().Controle(nome))->click();
    }
    tela->DefinirTexto(u"Grade"_s, u"SNN"_s);
    tela->Controles().Controle(u"btGrade"_s)->setEnabled(true);
    static_cast<QAbstractButton*>(tela->Controles().Controle(u"btGrade"_s))->click();
    // The match is exact and in order: an extra dialog, or one opened twice, fails the test as
    // much as a missing one.
    EXPECT_THAT(abertos, testing::ElementsAre(u"FProdFot"_s, u"FCalcCust"_s, u"FConfProd"_s, u"FProdGrade"_s));

    // The child windows: the selection and the tax messages, each opened
    // once; the supplier codes wait for the product to be saved.
    for (const char16_t* botao : {u"BtProcura", u"OutrosFornecedores", u"BtIncluiMenTb1"}) {
        const QString nome = QString::fromUtf16(botao);
        tela->Controles().Controle(nome)->setEnabled(true);
        static_cast<QAbstractButton*>(tela->Controles().Controle(nome))->click();
    }
    QStringList janelas;
    for (QMdiSubWindow* sub : janela->AreaMdi()->subWindowList())
        janelas << sub->widget()->windowTitle();
    // The area also holds windows that are not listed here, such as the register itself, so the
    // expected titles only have to be among those found.
    EXPECT_THAT(janelas, testing::IsSupersetOf({u"Seleção de Produtos"_s, u"Mensagens Tributárias"_s}));
    // OutrosFornecedores was pressed during an inclusion that is not yet saved, so it must give
    // the message checked next instead of a window.
    EXPECT_THAT(janelas, testing::Not(testing::Contains(u"Cadastro de Relação de Fornecedores"_s)));
    EXPECT_THAT(dialogos.textos(), testing::Contains(u"Para incluir demais fornecedores deste produto o registro deve "
                                                     u"estar gravado e ser alterado."_s));
}

// "Grade Baixar" of a stored product in alteration opens the relation dialog
// over the pairs the display loaded; the pairs it is left with are the
// register's.
TEST_F(CadProdPeloMenu, GradeBaixarAbreARelacaoDoProdutoEFicaComOQueEleDevolve)
{
    banco.executar(u"UPDATE PARACAD SET GRAVARRECEITAS = 'P', DADOSOFTALMOLOGICOSCLI = 'S'"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA) "
                   u"VALUES ('000100', 'CAMISA', 1, '000200', 1, 'M')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000200', 'TECIDO', 1)"_s);
    // The rows of 000100 carry the pairs 0001 to 0003 and 0002 to 0001. Those of 000200, the
    // product named in CODPRODBAIXA, have no pair of their own and supply the grades pointed to.
    for (const char* g : {"('000100', '0001', '0003')", "('000100', '0002', '0001')", "('000200', '0001', NULL)",
                          "('000200', '0002', NULL)", "('000200', '0003', NULL)"})
        banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODGRADEBAIXAR) VALUES "_s + QLatin1String(g));
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    auto clica = [tela](const QString& Botao) {
        QTest::mouseClick(static_cast<QAbstractButton*>(tela->Controles().Controle(Botao)), Qt::LeftButton);
    };
    clica(u"BtCons"_s);
    auto* codigo = static_cast<QLineEdit*>(tela->Controles().Controle(u"CodProd"_s));
    codigo->setFocus();
    QTest::keyClicks(codigo, u"000100"_s);
    QTest::keyClick(codigo, Qt::Key_Return);
    // The product must be on the screen before the alteration starts, since the alteration works
    // on the product shown.
    clica(u"BtAlt"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"A"_s);
    ASSERT_TRUE(tela->Controles().Controle(u"btGradeBaixar"_s)->isEnabled())
        << dialogos.textos().join(u" | "_s).toStdString();

    // Starting at -1 tells a dialog that did not open from one that opened with no pairs.
    int paresMostrados = -1;
    Registro<dialogoModal::Executor>::registrar([&paresMostrados](QDialog& d) {
        // A cast to a reference throws std::bad_cast if another dialog arrives, so the calls below
        // can't run on the wrong type.
        auto& dialogo = dynamic_cast<TFGradeBaixar&>(d);
        paresMostrados = dialogo.Relacoes().Count();
        // The first pair undone, the dialog left with OK.
        dialogo.GridDuploClique(0);
        dialogo.btRetornaItemClick();
        return static_cast<int>(QDialog::Accepted);
    });
    clica(u"btGradeBaixar"_s);
    EXPECT_EQ(paresMostrados, 2);
    const TColProdGrade& relacao = tela->Motor().Registro().GradesBaixar();
    // Of the two pairs loaded, the double click on row 0 undid 0001 to 0003, so the engine's
    // register must hold only 0002 to 0001.
    ASSERT_EQ(relacao.Count(), 1);
    EXPECT_EQ(relacao.at(0).CodGrade, u"0002"_s);
    EXPECT_EQ(relacao.at(0).CodGradeBaixar, u"0001"_s);
}

// Esc during an inclusion asks before giving up. A no keeps the inclusion running; a yes ends the
// inclusion but leaves the window open.
TEST_F(CadProdPeloMenu, EscNumaInclusaoPerguntaAntesDeAbandonar)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    QTest::mouseClick(static_cast<QPushButton*>(tela->Controles().Controle(u"BtInc"_s)), Qt::LeftButton);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    dialogos.responder(false);
    // The key goes to the widget that has the focus, as a real key press would, or to the window
    // if none has it. The focus is read again before the second press because the first may have
    // moved it.
    QWidget* foco = tela->focusWidget();
    QTest::keyClick(foco ? foco : tela, Qt::Key_Escape);
    EXPECT_THAT(dialogos.textos(), testing::ElementsAre(u"Deseja realmente abortar esta operação?"_s));
    EXPECT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    dialogos.responder(true);
    foco = tela->focusWidget();
    QTest::keyClick(foco ? foco : tela, Qt::Key_Escape);
    // An empty Opcao means that no operation is in progress.
    EXPECT_EQ(tela->Motor().Estado().Opcao, QString());
    EXPECT_NE(aberta<TFCdProd>(), nullptr);
}

// The register's whole path through its widgets on the program's database:
// an inclusion typed and confirmed is written, found again by its code,
// altered and confirmed again.
TEST_F(CadProdPeloMenu, IncluiConsultaAlteraEExcluiUmProdutoPelosCampos)
{
    banco.executar(u"DELETE FROM TIPODEPRODUTO"_s);  // the test's own types only
    // The type must be stored before the window opens, because the window reads its list of types
    // when it is made.
    banco.executar(u"INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('00', 'REVENDA')"_s);
    banco.executar(u"INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO) VALUES ('UN', 1)"_s);
    // UPDATE OR INSERT works whether or not the code is already in the table, where a plain INSERT
    // could fail on a duplicate.
    banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000')"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    auto clica = [tela](const QString& Botao) {
        QTest::mouseClick(static_cast<QAbstractButton*>(tela->Controles().Controle(Botao)), Qt::LeftButton);
    };
    auto digita = [tela](const QString& Campo, const QString& Texto) {
        auto* campo = static_cast<QLineEdit*>(tela->Controles().Controle(Campo));
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, Texto);
    };

    clica(u"BtInc"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    digita(u"TipoProd"_s, u"T"_s);
    digita(u"TipoProduto"_s, u"00"_s);
    // The type's name, from the list the window read when it was made.
    EXPECT_EQ(static_cast<QComboBox*>(tela->Controles().Controle(u"MostraTipoProduto"_s))->currentText(),
              u"REVENDA"_s);
    digita(u"Descricao"_s, u"PARAFUSO SEXTAVADO"_s);
    digita(u"UnidadeEnt"_s, u"UN"_s);
    digita(u"UnidadeSaida"_s, u"UN"_s);
    // The values are typed as a user would type them, so decimals further down use a comma, as in
    // 1,65.
    digita(u"PrecoCusto"_s, u"10"_s);
    digita(u"CodTribut00"_s, u"000"_s);
    digita(u"AliqICMSReg00"_s, u"18"_s);
    digita(u"BaseICMSReg00"_s, u"100"_s);
    for (const auto& [campo, texto] : {std::pair{u"CstPis"_s, u"01"_s}, std::pair{u"AliqPis"_s, u"1,65"_s},
                                       std::pair{u"CstCofins"_s, u"01"_s}, std::pair{u"AliqCofins"_s, u"7,6"_s},
                                       std::pair{u"CstPisEnt"_s, u"50"_s}, std::pair{u"AliqPisEnt"_s, u"1,65"_s},
                                       std::pair{u"CstCofinsEnt"_s, u"50"_s},
                                       std::pair{u"AliqCofinsEnt"_s, u"7,6"_s}})
        digita(campo, texto);
    for (const QString& preco : {u"Preco"_s, u"Preco2"_s, u"Preco3"_s, u"Preco4"_s})
        digita(preco, u"12"_s);
    clica(u"BtOk"_s);
    // The code comes from the register's numbering and is told.
    const QString codigo = banco.valor(u"select CODPROD from PRODUTO where DESCRICAO = 'PARAFUSO SEXTAVADO'"_s).toString();
    // Asserted because the steps that follow look the product up by this code. If the save was
    // refused the query gives an empty code, and the collected messages are printed to show why.
    ASSERT_EQ(codigo, u"000001"_s) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_THAT(dialogos.textos(), testing::Contains(u"Código do produto PARAFUSO SEXTAVADO é 000001."_s));
    EXPECT_EQ(banco.valor(u"select PRECO from PRODUTO where CODPROD = '000001'"_s).toDouble(), 12.0);
    EXPECT_EQ(banco.valor(u"select UNIDADESAIDA from PRODUTO where CODPROD = '000001'"_s).toString(), u"UN"_s);
    // "Escala Relevante" was left as the register offers it: ticked.
    EXPECT_EQ(banco.valor(u"select ESCALARELEVANTE from PRODUTO where CODPROD = '000001'"_s).toInt(), 1);

    // The next inclusion follows; abandoned, the product is found again by
    // its code, then altered.
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    // Abandoning an inclusion asks for confirmation, so the yes must be set before the cancel
    // button is clicked.
    dialogos.responder(true);
    clica(u"BtCancelar"_s);
    clica(u"BtCons"_s);
    digita(u"CodProd"_s, u"000001"_s);
    // Typing the code is followed by Return to look the product up, and the description shown
    // proves that it was found.
    QTest::keyClick(tela->Controles().Controle(u"CodProd"_s), Qt::Key_Return);
    EXPECT_EQ(tela->Texto(u"Descricao"_s), u"PARAFUSO SEXTAVADO"_s) << dialogos.textos().join(u" | "_s).toStdString();
    clica(u"BtAlt"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"A"_s);
    digita(u"Descricao"_s, u"PARAFUSO ALLEN"_s);
    clica(u"BtOk"_s);
    EXPECT_EQ(banco.valor(u"select DESCRICAO from PRODUTO where CODPROD = '000001'"_s).toString(),
              u"PARAFUSO ALLEN"_s)
        << dialogos.textos().join(u" | "_s).toStdString();

    // The product shown again is deleted once the user confirms.
    dialogos.limpar();
    // The yes must be in place before the delete button is clicked, because the question is
    // answered during the click. The messages were emptied first, so the question found below
    // belongs to this deletion.
    dialogos.responder(true);
    clica(u"BtExc"_s);
    EXPECT_THAT(dialogos.textos(), testing::Contains(u"Confirma a exclusão deste produto?"_s));
    EXPECT_EQ(banco.valor(u"select count(*) from PRODUTO where CODPROD = '000001'"_s).toInt(), 0)
        << dialogos.textos().join(u" | "_s).toStdString();
}

// A stored product altered to CST 060 without entry ST or CEST: OK puts
// the findings to the user in the shared list window as one question,
// "&Sim" or "&Não"; "&Não" leaves the product as stored, the window freed.
TEST_F(CadProdPeloMenu, InconsistenciasNaListaComoPerguntaENaoNaoGrava)
{
    banco.executar(u"DELETE FROM TIPODEPRODUTO"_s);  // the test's own types only
    banco.executar(u"INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('00', 'REVENDA')"_s);
    banco.executar(u"INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO) VALUES ('UN', 1)"_s);
    banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000')"_s);
    banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('060')"_s);
    banco.executar(u"UPDATE PARACAD SET ICMSPORREGIAO = 'N'"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, TIPOPROD, CODTIPOPRODUTO, UNIDADEENT, "
                   u"UNIDADESAIDA, CODTRIBUT00, PRECO, PRECO2, PRECO3, PRECO4) VALUES ('000100', 'CAFE', 'S', 0, 'T', "
                   u"'00', 'UN', 'UN', '000', 12, 12, 12, 12)"_s);
    // The cost is stored per branch and grade, not in PRODUTO. The row uses branch 01, the one the
    // session was given at login.
    banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                   u"VALUES ('000100', '01', '0000', 0, 10)"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    auto clica = [tela](const QString& Botao) {
        QTest::mouseClick(static_cast<QAbstractButton*>(tela->Controles().Controle(Botao)), Qt::LeftButton);
    };
    auto digita = [tela](const QString& Campo, const QString& Texto) {
        auto* campo = static_cast<QLineEdit*>(tela->Controles().Controle(Campo));
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, Texto);
    };
    clica(u"BtCons"_s);
    digita(u"CodProd"_s, u"000100"_s);
    QTest::keyClick(tela->Controles().Controle(u"CodProd"_s), Qt::Key_Return);
    clica(u"BtAlt"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"A"_s) << dialogos.textos().join(u" | "_s).toStdString();
    // The description is changed as well, so that finding CAFE in the database at the end proves
    // that nothing was written.
    digita(u"Descricao"_s, u"CAFE TORRADO"_s);
    digita(u"CodTribut00"_s, u"060"_s);
    for (const auto& [campo, texto] : {std::pair{u"CstPis"_s, u"01"_s}, std::pair{u"AliqPis"_s, u"1,65"_s},
                                       std::pair{u"CstCofins"_s, u"01"_s}, std::pair{u"AliqCofins"_s, u"7,6"_s},
                                       std::pair{u"CstPisEnt"_s, u"50"_s}, std::pair{u"AliqPisEnt"_s, u"1,65"_s},
                                       std::pair{u"CstCofinsEnt"_s, u"50"_s},
                                       std::pair{u"AliqCofinsEnt"_s, u"7,6"_s}})
        digita(campo, texto);
    // With code 060 typed, the unticked box gives rise to the first inconsistency of the list.
    static_cast<QCheckBox*>(tela->Controles().Controle(u"SubsTrib"_s))->setChecked(false);

    struct Vista {
        QString titulo, pergunta, sim, nao;
        int linhas = -1;
        QString problema;
    } vista;
    Registro<dialogoModal::Executor>::registrar([&vista](QDialog& d) {
        // The name is checked before the children are looked up, because the pointers found below
        // are used without a test for null. Any other dialog is simply rejected.
        if (d.objectName() != u"frmListaGenerica")
            return static_cast<int>(QDialog::Rejected);
        vista.titulo = d.windowTitle();
        vista.pergunta = d.findChild<QLabel*>(u"lblConfirmacao"_s)->text();
        vista.sim = d.findChild<QPushButton*>(u"btOk"_s)->text();
        auto* nao = d.findChild<QPushButton*>(u"btNao"_s);
        vista.nao = nao->text();
        auto* grade = d.findChild<QTableView*>(u"dbgDados"_s);
        vista.linhas = grade->model()->rowCount();
        vista.problema = grade->model()->index(0, TfrmListaGenerica::colMensagem).data().toString();
        // The click goes through the real button, and the result returned is the one the dialog
        // set for itself, so the link between "&Não" and its result is tested too.
        QTest::mouseClick(nao, Qt::LeftButton);
        return d.result();
    });
    clica(u"BtOk"_s);
    EXPECT_EQ(vista.pergunta, u"Foram encontradas as seguintes inconsistências no cadastro do produto. Deseja "
                              u"continuar mesmo assim?"_s)
        << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(vista.sim, u"&Sim"_s);
    EXPECT_EQ(vista.nao, u"&Não"_s);
    // One row is for the missing entry ST and one for the missing CEST; the ST row comes first,
    // and its text is checked next.
    EXPECT_EQ(vista.linhas, 2);
    EXPECT_EQ(vista.problema, u"Foi informado o código tributário 060, mas não foi marcado o parâmetro 'ICMS ST "
                              u"(Entrada)'."_s);
    EXPECT_EQ(TfrmListaGenerica::frmListaGenerica(), nullptr);
    // After the no, the register stays in alteration with the typed values, so the user can
    // correct them.
    EXPECT_EQ(tela->Motor().Estado().Opcao, u"A"_s);
    EXPECT_EQ(banco.valor(u"select DESCRICAO from PRODUTO where CODPROD = '000100'"_s).toString(), u"CAFE"_s);
}

// The activity button of a service shown opens the register's activity
// window on that product with the register's mode: only looked at in a
// consultation, open for editing in an alteration, emptied with the fields;
// the taxation button opens its picker.
TEST_F(CadProdPeloMenu, AtividadeNFSeAbreAJanelaDoServicoNaTelaComOModo)
{
    // TIPOPROD 'S' makes this product a service, the kind for which the activity button is
    // expected to be enabled.
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD) VALUES ('000010', 'INSTALACAO', 'S', "
                   u"'S')"_s);
    banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00031', 'SAO PAULO', '3550308')"_s);
    banco.executar(u"INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, DESCRICAOATIVIDADE, "
                   u"CODIGOLISTASERVICO, DESCRICAOLISTASERVICO, ALIQUOTAISS) VALUES ('3550308', '0107', "
                   u"'SUPORTE TECNICO', '01.07', 'SUPORTE', 2)"_s);
    // The three codes repeat those of the LISTASERVICOSNFSE row, and the municipality also matches
    // the city's. Together they give the single activity row expected in the window.
    banco.executar(u"INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
                   u"VALUES ('000010', '3550308', '0107', '01.07')"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    auto clica = [tela](const QString& Botao) {
        QTest::mouseClick(static_cast<QAbstractButton*>(tela->Controles().Controle(Botao)), Qt::LeftButton);
    };
    // The state is copied at each opening, because the same activity window is used again in
    // another mode and its later content would hide the earlier one.
    struct Aberta {
        QString nome;
        QString modo;
        QStringList servicos;
        int atividades = 0;
        bool edita = false;
    };
    QList<Aberta> abertas;
    Registro<dialogoModal::Executor>::registrar([&abertas, tela](QDialog& d) {
        // The window is taken from the register and not from d. When the taxation picker opens,
        // the entry therefore still describes the activity window, and only its name is of use.
        TFServicoAtividade& j = tela->ServicoAtividade();
        Aberta a{d.objectName(), j.Dados().Modo, {}, j.DgServAtividade->rowCount(), j.gbEntrada->isEnabled()};
        for (const TServicoMarcavel& s : j.Dados().cdsServicos)
            a.servicos << s.Marcado + s.CodServico;
        abertas << a;
        return static_cast<int>(QDialog::Rejected);
    });

    clica(u"BtCons"_s);
    auto* codigo = static_cast<QLineEdit*>(tela->Controles().Controle(u"CodProd"_s));
    codigo->setFocus();
    QTest::keyClicks(codigo, u"000010"_s);
    QTest::keyClick(codigo, Qt::Key_Return);
    ASSERT_EQ(tela->Texto(u"Descricao"_s), u"INSTALACAO"_s) << dialogos.textos().join(u" | "_s).toStdString();
    ASSERT_TRUE(tela->Habilitado(u"BtAtividadeNFSe"_s));
    clica(u"BtAtividadeNFSe"_s);
    clica(u"BtAlt"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"A"_s);
    clica(u"BtAtividadeNFSe"_s);
    // The service taxation picker, given up, leaves the code empty.
    tela->DefinirTexto(u"edtTributacao"_s, u"Z9"_s);
    // The code Z9 was written first so that its clearing shows: had the field been empty, giving
    // up the picker would change nothing visible.
    tela->Controles().Controle(u"btTributacao"_s)->setEnabled(true);
    clica(u"btTributacao"_s);

    // The three openings are the activity window in consultation, the same window in alteration,
    // and the picker. The picker is checked and removed, so that the loop deals only with activity
    // windows.
    ASSERT_EQ(abertas.size(), 3) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(abertas[2].nome, u"FrmTributServico"_s);
    EXPECT_EQ(tela->Texto(u"edtTributacao"_s), QString());
    abertas.removeLast();
    for (const Aberta& a : abertas) {
        EXPECT_EQ(a.nome, u"FServicoAtividade"_s);
        EXPECT_EQ(a.servicos, QStringList{u"*000010"_s});
        EXPECT_EQ(a.atividades, 1);
    }
    EXPECT_EQ(abertas[0].modo, u"C"_s);
    EXPECT_FALSE(abertas[0].edita);
    EXPECT_EQ(abertas[1].modo, u"A"_s);
    EXPECT_TRUE(abertas[1].edita);

    // Abandoned for an inclusion, the window holds nothing of the service.
    dialogos.responder(true);
    // The yes set just before lets the alteration be abandoned, which must happen before an
    // inclusion can start.
    clica(u"BtCancelar"_s);
    clica(u"BtInc"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    // The inclusion must not inherit the activities of the service shown before, neither in the
    // window's data nor in the register's answer about having any.
    EXPECT_TRUE(tela->ServicoAtividade().Dados().cdsServAtividade.isEmpty());
    EXPECT_FALSE(tela->PossuiAtividadeServico());
}

// Opens the window once per access level and compares six buttons. Level 1 only consults and
// searches, level 2 adds inclusion, alteration and the list, and level 3 adds exclusion.
TEST_F(CadProdPorNivel, OsBotoesSeguemONivelDoUsuarioNoCadastro)
{
    const struct {
        const char16_t* nivel;
        // The flags follow the order of botoes, so a button added to one must be added at the same
        // place in the other.
        std::initializer_list<bool> incAltExcConsPesqLista;
    } casos[] = {{u"1", {false, false, false, true, true, false}},
                 {u"2", {true, true, false, true, true, true}},
                 {u"3", {true, true, true, true, true, true}}};
    const char16_t* botoes[] = {u"BtInc", u"BtAlt", u"BtExc", u"BtCons", u"BtPesq", u"BtLista"};
    for (const auto& caso : casos) {
        // The table is emptied so that the level of the previous case doesn't remain, and the new
        // one is set before the window opens, since the buttons are read right after opening.
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(u"FCDPROD"_s, QString::fromUtf16(caso.nivel));
        TFCdProd* tela = abre();
        ASSERT_NE(tela, nullptr) << QString::fromUtf16(caso.nivel).toStdString();
        int i = 0;
        for (const bool habilitado : caso.incAltExcConsPesqLista) {
            EXPECT_EQ(tela->Habilitado(QString::fromUtf16(botoes[i])), habilitado)
                << "level " << QString::fromUtf16(caso.nivel).toStdString() << " "
                << QString::fromUtf16(botoes[i]).toStdString();
            ++i;
        }
        // The window must be really gone before the next case. Otherwise abre would bring the same
        // one forward, with its buttons as the previous level left them.
        tela->Fechar();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(TFCdProd::Instancia(), nullptr);
    }
}

}  // namespace teste_registers_products_screens_f_cd_prod_test
