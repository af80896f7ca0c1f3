/*
 * Builds the operation-type window entirely in code and ties its widgets to the engine
 * TMotorCadTipoOP, which addresses them by name. Widgets come from MontadorCadTipoOp or from the
 * two accounting panels and are entered in the shared registry controles_. User signals, focus
 * changes, keys and window events lead to engine calls, and the engine answers through view
 * methods such as Texto, Mostrar and Habilitar, which look the name up again. The order in the
 * constructor matters: engine, widgets, connections, then FormCreate. FormShow and the first
 * FormActivate wait for the first showing.
 */
#include "registers/operations/screens/cad_tipo_op.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/radio_group.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "core/texto/preenchimento.h"
#include "registers/operations/controles_cad_tipo_op.h"
#include "registers/operations/ajustes_guiados_tipo_operacao.h"
#include "registers/operations/cfops_tipo_operacao.h"
#include "registers/operations/conversoes_cfop_tipo_op.h"
#include "registers/operations/dados_bancarios_tipo_operacao.h"
#include "registers/operations/integracao_tipo_operacao.h"
#include "registers/operations/listagem_tipos_operacao.h"
#include "registers/operations/modos_cad_tipo_op.h"
#include "registers/operations/motor_cad_tipo_op.h"
#include "registers/operations/notas_ajuste_tipo_operacao.h"
#include "registers/operations/notas_especificas_tipo_operacao.h"
#include "registers/operations/opcoes_nfe_tipo_operacao.h"
#include "registers/operations/screens/cad_hist_ctb.h"
#include "registers/operations/screens/f_cd_cfop.h"
#include "registers/operations/screens/frm_cfop_tp_operacao_tp_produto_view.h"
#include "registers/operations/screens/painel_contas_contabeis.h"
#include "registers/operations/screens/painel_lancamentos_contabeis.h"
#include "registers/operations/tipos_operacao_cad_tipo_op.h"
#include "shell/menu/screens/menu_itens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kItemMenuCadTipoOp = u"CadOper"_s;
// The name the listing keeps its print set-up under.
const QString kConfiguracaoListagemCadTipoOp = u"CadTipoOP"_s;
// The order fixes the index of each choice: 0 is Sim and 1 is Não. Reordering the list would
// change the meaning of the index in each radio group built from it.
const QStringList kSimNaoCadTipoOp = {u"Sim"_s, u"Não"_s};
// Shared by four groups: IntBan, IntCxa, IntPreData and OpcaoIntegracaoFinanceiraAdmCart. The
// captions count from 1 and the indexes from 0, so "1 - Nunca Integra" is index 0.
const QStringList kIntegraCadTipoOp = {u"&1 - Nunca Integra"_s, u"&2 - Sempre Integra"_s,
                                       u"&3 - Solicita Confirmação"_s};
// The lookups whose list the engine asks about (dropped down or not).
const QStringList kListasBuscaCadTipoOp = {
    u"MostraBanco"_s,   u"MostraAgencia"_s,   u"MostraConta"_s,     u"MostraContaCxa"_s,
    u"MostraFinanceiraAdmCart"_s, u"MostraEmpresa"_s, u"MostraDebito"_s, u"MostraCredito"_s,
    u"MostraHistorico"_s, u"TipoIntegracao"_s, u"cmbRegE316"_s,      u"cmbNotasEspecificas"_s};

// The "Tipo" column of the accounts-per-branch grid.
const QString kColunaTipoContasFilialCadTipoOp = u"grdCtaCtbFilialTipo"_s;
// Position of the "Tipo" column in the panel's grdCtaCtbFilial, counted from 0. It must follow the
// column order of that grid, because Visivel and Mostrar hide and test the column by this number
// alone.
constexpr int kIndiceColunaTipoCadTipoOp = 3;

// A combo box that tells when its list drops down.
class ListaCadTipoOp : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Optional; an empty function means that nothing extra happens on opening. In this window
    // cmbNotasEspecificas is the list that sets it.
    std::function<void()> AoAbrir;
    void showPopup() override
    {
        // Runs before the base class shows the list, so a handler that refills the items does so
        // in time for them to appear. It also runs when code opens the list through
        // AbrirListaBusca, as showPopup is virtual.
        if (AoAbrir)
            AoAbrir();
        QComboBox::showPopup();
    }
};

// Builds the named widgets of one tab into its layouts, registering each
// under its name.
class MontadorCadTipoOp {
public:
    // Dono becomes the first parent of what is built, while Controles is held by reference and
    // shared by the builders of all tabs. Control names must therefore be unique over the whole
    // window, not just within one tab.
    MontadorCadTipoOp(QWidget* Dono, TControlesNomeados& Controles) : dono_(Dono), c_(Controles) {}

    template <class W>
    W* nomeia(W* Widget, const QString& Nome)
    {
        // The name has to be set before registering, because this form of Registrar is given the
        // widget alone and no name.
        Widget->setObjectName(Nome);
        c_.Registrar(Widget);
        return Widget;
    }
    QCheckBox* caixa(const QString& Nome, const QString& Legenda)
    {
        return nomeia(new QCheckBox(Legenda, dono_), Nome);
    }
    TRadioGroup* grupo(const QString& Nome, const QString& Titulo, const QStringList& Itens, int Colunas = 1)
    {
        return nomeia(new TRadioGroup(Titulo, Itens, Colunas, dono_), Nome);
    }
    // Zero for Largura or Tamanho leaves Qt's default in place, so a caller that passes no Tamanho
    // gets a field without a limit of its own.
    QLineEdit* campo(const QString& Nome, int Largura, int Tamanho = 0)
    {
        auto* e = nomeia(new QLineEdit(dono_), Nome);
        if (Largura > 0)
            e->setFixedWidth(Largura);
        if (Tamanho > 0)
            e->setMaxLength(Tamanho);
        return e;
    }
    QLineEdit* digitos(const QString& Nome, int Largura, int Tamanho)
    {
        QLineEdit* e = campo(Nome, Largura, Tamanho);
        // The pattern also accepts an empty text, so the field can be cleared. The validator is a
        // child of the edit and is deleted with it.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), e));
        return e;
    }
    QLineEdit* mascara(const QString& Nome, const QString& Mascara, int Largura)
    {
        QLineEdit* e = campo(Nome, Largura);
        // In masks such as "9999/9999; " the character after the semicolon is the blank shown in
        // unfilled positions, here a space. Texto relies on this when it reads masked fields.
        e->setInputMask(Mascara);
        return e;
    }
    QComboBox* lista(const QString& Nome, int Largura, const QStringList& Itens = {})
    {
        // Every combo made here is a ListaCadTipoOp, which is what makes the static_cast to that
        // type in ligarEventos valid.
        auto* l = nomeia(new ListaCadTipoOp(dono_), Nome);
        l->addItems(Itens);
        // Adding items to an empty combo makes Qt select the first one. Going back to -1 starts
        // the list with nothing chosen, so that an untouched list is not taken for a pick of item
        // 0.
        l->setCurrentIndex(-1);
        if (Largura > 0)
            l->setFixedWidth(Largura);
        return l;
    }
    QLabel* rotulo(const QString& Texto, const QString& Nome = {})
    {
        auto* l = new QLabel(Texto, dono_);
        // A label without a name stays out of the registry, so it cannot be reached by name later.
        // Give it a name if the engine has to show, hide or disable it.
        return Nome.isEmpty() ? l : nomeia(l, Nome);
    }
    QGroupBox* caixaGrupo(const QString& Titulo, const QString& Nome = {})
    {
        auto* g = new QGroupBox(Titulo, dono_);
        if (!Nome.isEmpty())
            nomeia(g, Nome);
        return g;
    }
    QPushButton* botao(const QString& Nome, const QString& Legenda)
    {
        auto* b = nomeia(new QPushButton(Legenda, dono_), Nome);
        // Push buttons in a dialog are auto-default in Qt, so Enter pressed in a field could click
        // one of them. Switching that off leaves Enter to the key handling.
        b->setAutoDefault(false);
        return b;
    }

private:
    QWidget* dono_;
    TControlesNomeados& c_;
};

// A row of widgets, left-aligned.
QHBoxLayout* linhaCadTipoOp(std::initializer_list<QWidget*> Widgets)
{
    // The layout is returned without a parent. The caller has to pass it to addLayout, which takes
    // it over and gives the widgets their final parent.
    auto* l = new QHBoxLayout;
    l->setSpacing(4);
    for (QWidget* w : Widgets)
        l->addWidget(w);
    l->addStretch();
    return l;
}

// A column of widgets, packed at the top.
QVBoxLayout* colunaCadTipoOp(std::initializer_list<QWidget*> Widgets)
{
    auto* l = new QVBoxLayout;
    l->setSpacing(2);
    for (QWidget* w : Widgets)
        l->addWidget(w);
    l->addStretch();
    return l;
}

// A group of check boxes (or other widgets) in Colunas columns, filled
// column by column.
void preencheGrupoCadTipoOp(QWidget* Grupo, std::initializer_list<QWidget*> Widgets, int Colunas = 1)
{
    // Installs the grid as the layout of Grupo, so Grupo must not have one yet. Adding the widgets
    // also makes them children of Grupo, whatever parent they were created with.
    auto* g = new QGridLayout(Grupo);
    g->setVerticalSpacing(2);
    int i = 0;
    // Rounds up so that the last column may be shorter. With 14 widgets in 2 columns it gives (14
    // + 2 - 1) / 2 = 7 rows. An empty list gives 0 rows, but then the loop that divides by linhas
    // does not run.
    const int linhas = (static_cast<int>(Widgets.size()) + Colunas - 1) / Colunas;
    for (QWidget* w : Widgets) {
        // Fills downwards first: with 7 rows, widget 6 lands in row 6 of column 0 and widget 7 in
        // row 0 of column 1.
        g->addWidget(w, i % linhas, i / linhas);
        ++i;
    }
}

// Runs Acao on the events of one widget before the widget sees them; true
// from Acao swallows the event.
class FiltroEventosCadTipoOp : public QObject {
public:
    // The filter is a child of the widget it watches, so a plain new without keeping the pointer
    // is enough: it is deleted together with its target.
    FiltroEventosCadTipoOp(QWidget* Alvo, std::function<bool(QEvent*)> Acao) : QObject(Alvo), acao_(std::move(Acao))
    {
        Alvo->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* Evento) override { return acao_(Evento); }

private:
    std::function<bool(QEvent*)> acao_;
};

}  // namespace

// Points to the window constructed last, or to null. The destructor clears it only when it still
// points to the window being destroyed.
TCadTipoOP* TCadTipoOP::instancia_ = nullptr;

// Construction has a fixed order. The engine comes first because montarTela passes parts of it to
// the accounting panels, and the connections need the widgets to be registered already.
TCadTipoOP::TCadTipoOP(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCadTipoOP>(controles_, *this)
{
    setObjectName(u"CadTipoOp"_s);
    setWindowTitle(u"Cadastro de Tipos de Operação "_s);
    // The engine keeps only references to the window until FormCreate.
    motor_ = std::make_unique<TMotorCadTipoOP>(*this, *this, ConexaoPrincipal());
    montarTela();
    ligarEscolhas();
    ligarEventos();
    instancia_ = this;
    // Comes last because the engine may ask for any control from here on. The connections are
    // already made, so choices that FormCreate changes in radio groups can run their handlers.
    protegido([this] { motor_->FormCreate(); });
}

TCadTipoOP::~TCadTipoOP()
{
    // No handler reaches the engine while it and the widgets go.
    escolhas_.clear();
    // The members, motor_ among them, are destroyed before the base class deletes the child
    // widgets. Losing those widgets can still move the focus, and without this line focoMudou
    // could run with no engine behind it.
    disconnect(qApp, nullptr, this, nullptr);
    // A newer window may have put itself in instancia_ meanwhile, and closing the older one must
    // not erase that pointer.
    if (instancia_ == this)
        instancia_ = nullptr;
}

void TCadTipoOP::Registrar()
{
    // Registers a factory under the menu key rather than a window, so no window is built here. The
    // factory returns a bare new, so whoever calls it takes charge of the object.
    RegistrarTelaMenu(kItemMenuCadTipoOp, [] { return new TCadTipoOP; });
}

// ------------------------------------------------------------------- layout

void TCadTipoOP::montarTela()
{
    // This builder parents to the window itself. Each tab makes its own builder with its page as
    // owner, but all of them write to the same controles_.
    MontadorCadTipoOp m(this, controles_);
    auto* geral = new QVBoxLayout(this);
    geral->setSpacing(4);

    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(2);
    // The names are the keys by which ligarEventos finds the buttons, so a renamed or added entry
    // needs a matching change there. The ampersand in a caption marks its Alt shortcut.
    const struct {
        const char16_t* nome;
        const char16_t* legenda;
    } operacoes[] = {{u"BtInc", u"&Inclusão"},       {u"BtAlt", u"&Alteração"},   {u"BtExc", u"&Exclusão"},
                     {u"BtCons", u"&Consulta"},      {u"BtLista", u"&Lista"},     {u"BtPesq", u"&Pesquisa"},
                     {u"BtAnterior", u"A&nterior"},  {u"BtProximo", u"&Próximo"}, {u"btExportar", u"E&xportar"},
                     {u"BtVoltar", u"&Voltar"},      {u"BtOk", u"&Ok"},           {u"BtCancelar", u"&Cancelar"},
                     {u"BtSair", u"&Sair"}};
    for (const auto& o : operacoes)
        botoes->addWidget(m.botao(QString::fromUtf16(o.nome), QString::fromUtf16(o.legenda)));
    static_cast<QPushButton*>(controles_.Controle(u"btExportar"_s))
        ->setToolTip(u"Exporta produtos para o banco de dados remoto"_s);
    QPushButton* video = m.botao(u"btnVideoTrei"_s, u"?"_s);
    video->setToolTip(u"Conheça o funcionamento desta rotina"_s);
    video->setFixedWidth(28);
    botoes->addWidget(video);
    botoes->addStretch();
    geral->addLayout(botoes);

    paginas_ = m.nomeia(new QTabWidget(this), u"PageControl1"_s);
    // The order of the rows is the order of the tabs. A null montar marks the tab whose page is a
    // ready-made panel instead of one built by a method of this class.
    const struct {
        const char16_t* nome;
        const char16_t* legenda;
        QWidget* (TCadTipoOP::*montar)();
    } abas[] = {{u"TabDadInic", u"Dados Iniciais", &TCadTipoOP::montarDadosIniciais},
                {u"TabComp", u"Complementos", &TCadTipoOP::montarComplementos},
                {u"TabIcmsStIpi", u"ICMS/ST/IPI", &TCadTipoOP::montarIcmsStIpi},
                {u"TabIntegracao", u"Integração", &TCadTipoOP::montarIntegracao},
                {u"TabLancContabeis", u"Lanc. Contábeis", nullptr},
                {u"TabNFe", u"NF-e", &TCadTipoOP::montarNFe},
                {u"TabPisCofins", u"PIS/COFINS", &TCadTipoOP::montarPisCofins},
                {u"TabSped", u"SPED", &TCadTipoOP::montarSped}};
    for (const auto& a : abas) {
        QWidget* pagina = nullptr;
        if (a.montar) {
            pagina = (this->*a.montar)();
        } else {
            // Takes the address of data inside the engine, so motor_ must already exist. The panel
            // is made without a parent, and addTab adopts it like the other pages.
            painelLancamentos_ = new TPainelLancamentosContabeis(&motor_->Lancamentos());
            pagina = painelLancamentos_;
        }
        paginas_->addTab(pagina, QString::fromUtf16(a.legenda));
        // The page's object name is what AbaAtual returns and what the tab-change handler
        // compares. Naming it after addTab does no harm, since currentChanged is connected only
        // later, in ligarEventos.
        m.nomeia(pagina, QString::fromUtf16(a.nome));
    }
    // The widgets of the entry templates under their own names: the
    // lookups the key handling asks about, the fields it empties.
    for (QWidget* w : std::initializer_list<QWidget*>{
             painelLancamentos_->CodEmpresa, painelLancamentos_->MostraEmpresa, painelLancamentos_->ContaDeb,
             painelLancamentos_->MostraDebito, painelLancamentos_->ContaCred, painelLancamentos_->MostraCredito,
             painelLancamentos_->CodigoHis, painelLancamentos_->MostraHistorico, painelLancamentos_->TipoIntegracao,
             painelLancamentos_->GridIntCon, painelLancamentos_->TpContabPosterior,
             painelLancamentos_->BtHistoricoContabil})
        controles_.Registrar(w);
    // Tabs and search grid are both added with stretch 1 in the same column, so whichever of them
    // is visible takes the free height.
    geral->addWidget(paginas_, 1);

    // The search grid covers the tabs while it is shown.
    grade_ = m.nomeia(new QTableWidget(0, static_cast<int>(std::size(colunasGradePesquisa)), this), u"DBGrid1"_s);
    QStringList titulos;
    for (const TColunaGradeTipoOP& c : colunasGradePesquisa)
        titulos << QString::fromUtf8(c.Titulo);
    grade_->setHorizontalHeaderLabels(titulos);
    TFuncoesTela::PrepararGradeLeitura(grade_);
    grade_->hide();
    geral->addWidget(grade_, 1);

    barraStatus_ = m.nomeia(new QStatusBar(this), u"BarraStatus"_s);
    barraStatus_->setSizeGripEnabled(false);
    // This label is not registered in controles_. Status and DefinirStatus use the pointer
    // directly.
    painelStatus_ = new QLabel(barraStatus_);
    painelStatus_->setMinimumWidth(120);
    barraStatus_->addWidget(painelStatus_);
    geral->addWidget(barraStatus_);

    for (const char16_t* n : {u"BtVoltar", u"BtAnterior", u"BtProximo", u"btExportar"})
        controles_.Mostrar(QString::fromUtf16(n), false);
}

// Like the other page builders, it returns a page without a parent, which montarTela hands to
// addTab. The widgets stay reachable through the registry, so only the page itself has to be
// returned.
QWidget* TCadTipoOP::montarDadosIniciais()
{
    auto* pagina = new QWidget;
    MontadorCadTipoOp m(pagina, controles_);
    auto* v = new QVBoxLayout(pagina);
    v->setSpacing(4);

    QLineEdit* codigo = m.digitos(u"CodOper"_s, 50, 3);
    QLineEdit* descricao = m.campo(u"Descricao"_s, 440, 60);
    v->addLayout(linhaCadTipoOp({m.rotulo(u"Código"_s, u"LbCodOper"_s), codigo,
                                 m.rotulo(u"Descrição"_s, u"LbDescricao"_s), descricao,
                                 m.caixa(u"chTpAtivo"_s, u"Ativo"_s)}));
    auto* incCfop = m.nomeia(new QToolButton(pagina), u"IncCfop"_s);
    incCfop->setText(u"+"_s);
    incCfop->setToolTip(u"Inclui Cfop´s"_s);
    QPushButton* conversoes = m.botao(u"btnConvCfopTpProduto"_s, u"Conv. CFOP tipo produto"_s);
    conversoes->setToolTip(
        u"Conversões de CFOP a serem utilizadas na importação de XML considerando o tipo do produto"_s);
    v->addLayout(linhaCadTipoOp({m.rotulo(u"CFOP"_s, u"LbCFOP"_s), m.mascara(u"NOP"_s, u"9999/9999; "_s, 90),
                                 m.rotulo(u"CFOP"_s, u"LbCFOP2"_s), m.mascara(u"NOP2"_s, u"9999/9999; "_s, 90), incCfop,
                                 conversoes}));

    auto* meio = new QHBoxLayout;
    // The item order fixes the index: caption 1 is index 0, caption A is index 9 and caption E is
    // index 13. The letters after 9 keep each shortcut to a single key. Insert new items at the
    // end, or the existing indexes shift.
    meio->addWidget(m.grupo(u"TpOperacao"_s, u"&Tipo de Operação"_s,
                            {u"&1 - Serviço"_s, u"&2 - Venda"_s, u"&3 - Revenda"_s, u"&4 - Revenda/Serviço"_s,
                             u"&5 - Entradas Pagar"_s, u"&6 - Liquidação a Pagar"_s, u"&7 - Liquidação a Receber"_s,
                             u"&8 - Entradas Receber"_s, u"&9 - Entrada Mercadorias"_s,
                             u"&A - Ent. Via Doc. Próprio"_s, u"&B - Outras Saídas"_s,
                             u"&C - Nota de Compl. de Saída"_s, u"&D - Nota de Compl. de Entr."_s, u"&E - CT-e"_s},
                            3));
    meio->addWidget(m.grupo(u"GeraLivros"_s, u"Livro Fiscal Icms"_s,
                            {u"Parte não tributada é Isentas"_s, u"Parte não tributada é Outras"_s,
                             u"&Não gerar livro de ICMS"_s, u"Nf tributada Icms = Outras"_s}));
    meio->addWidget(m.grupo(u"GeraLivIPI"_s, u"Livro Fiscal IPI"_s,
                            {u"Parte não tributada é Isentas"_s, u"Parte não tributada é Outras"_s,
                             u"Não Gerar Livro de IPI"_s, u"Nf tributada IPI = Outras"_s}));
    meio->addStretch();
    v->addLayout(meio);

    auto* escolhas = new QHBoxLayout;
    escolhas->addWidget(m.grupo(u"GeraRec"_s, u"Gera &Receber"_s, kSimNaoCadTipoOp));
    escolhas->addWidget(m.grupo(u"GeraCtb"_s, u"Gera &Contabilidade"_s, kSimNaoCadTipoOp));
    escolhas->addWidget(m.grupo(u"GeraPagar"_s, u"Gera Contas a &Pagar"_s, kSimNaoCadTipoOp));
    escolhas->addWidget(
        m.grupo(u"ImprimeNf"_s, u"Finalização do Pedido - Emitir NF"_s, {u"Sim"_s, u"Não"_s, u"Opcional"_s}));
    // The untitled frame gives the choice, the label, the account field and its list one common
    // name, GrpContaCxa, so they can be shown, hidden or disabled together.
    QGroupBox* caixa = m.caixaGrupo(QString(), u"GrpContaCxa"_s);
    auto* hc = new QHBoxLayout(caixa);
    hc->addWidget(m.grupo(u"InfContaCxa"_s, u"Conta Cxa Obrigatória"_s, kSimNaoCadTipoOp));
    hc->addWidget(m.rotulo(u"Conta Cx"_s, u"lblContaCxa"_s));
    hc->addWidget(m.mascara(u"ContaCxa"_s, u"99.99.999; "_s, 80));
    hc->addWidget(m.lista(u"MostraContaCxa"_s, 200));
    escolhas->addWidget(caixa);
    escolhas->addStretch();
    v->addLayout(escolhas);

    QGroupBox* observacao = m.caixaGrupo(u"Observação"_s, u"GrpObservacao"_s);
    auto* memo = m.nomeia(new QPlainTextEdit(observacao), u"Observacao"_s);
    memo->setFixedHeight(60);
    (new QVBoxLayout(observacao))->addWidget(memo);

    auto* opcoes = new QHBoxLayout;
    opcoes->addLayout(colunaCadTipoOp(
        {m.caixa(u"chUsaFormaDePagamento"_s,
                 u"Usa forma de pagamento na emissão da nota fiscal (Somente Rotina Digitação/Emissão de NF)"_s),
         m.caixa(u"ANTECIPAICMSARROZ"_s, u"Antecipação do ICMS - Arroz (decreto nº 46.517)"_s),
         m.caixa(u"chkContraNotaProdutorRural"_s, u"Contra nota de produtor rural"_s),
         m.caixa(u"UsaSus"_s, u"Usa SUS na emissão de NF"_s),
         m.caixa(u"GravaCusto"_s, u"Atualiza preço de custo"_s)}));
    // Here the captions count from 0, so the number shown is also the index of the item, unlike in
    // TpOperacao.
    opcoes->addWidget(m.grupo(u"rgpParceiroTributario"_s, u"Parceiro Tributário - Destinação de mercadoria"_s,
                              {u"&0 - Revenda"_s, u"&1 - Insumo"_s, u"&2 - Uso e Consumo Ou Ativo Imobilizado"_s,
                               u"&3 - Bonificação"_s},
                              2));
    opcoes->addWidget(observacao, 1);
    v->addLayout(opcoes);
    v->addStretch();
    return pagina;
}

QWidget* TCadTipoOP::montarComplementos()
{
    auto* pagina = new QWidget;
    MontadorCadTipoOp m(pagina, controles_);
    auto* v = new QVBoxLayout(pagina);

    QGroupBox* consignada = m.caixaGrupo(u"Mercadoria Consignada"_s, u"GrpMercadoriaConsignada"_s);
    preencheGrupoCadTipoOp(consignada,
                           {m.grupo(u"EntConsig"_s, u"Ent. de Merc. Consig."_s, kSimNaoCadTipoOp),
                            m.grupo(u"ConsigNaoVd"_s, u"Dev. Consig. Não Vend"_s, kSimNaoCadTipoOp),
                            m.grupo(u"FatMercConsig"_s, u"Fat. Merc. Consig."_s, kSimNaoCadTipoOp)},
                           3);
    QGroupBox* emConsignacao = m.caixaGrupo(u"Mercadoria em Consignação"_s, u"GrpMercadoriaEmConsignacao"_s);
    preencheGrupoCadTipoOp(emConsignacao,
                           {m.grupo(u"DevolConsig"_s, u"Devolução de Consig."_s, kSimNaoCadTipoOp),
                            m.grupo(u"SaidaConsig"_s, u"Saída de Consignação"_s, kSimNaoCadTipoOp),
                            m.grupo(u"FatConsig"_s, u"Faturamento Consig."_s, kSimNaoCadTipoOp)},
                           3);
    // A wrapper for the label and the field, so that one hide() covers both. The field is
    // registered all the same and can still be read and written by name.
    auto* percentual = new QWidget(pagina);
    (new QHBoxLayout(percentual))->setContentsMargins(0, 0, 0, 0);
    percentual->layout()->addWidget(m.rotulo(u"Percentual"_s, u"LbPercentual"_s));
    percentual->layout()->addWidget(m.campo(u"Percentual"_s, 70));
    // Loaded and written back, never shown.
    percentual->hide();
    v->addLayout(linhaCadTipoOp({consignada, emConsignacao, percentual}));

    auto* baixo = new QHBoxLayout;
    auto* opcoes = new QWidget(pagina);
    // The commission box with its notice button, shown while the box is
    // locked for an exchange operation.
    auto* comissao = new QWidget(pagina);
    auto* hc = new QHBoxLayout(comissao);
    hc->setContentsMargins(0, 0, 0, 0);
    hc->addWidget(m.caixa(u"Comissao"_s, u"Considerar em Comissão"_s));
    QPushButton* info = m.botao(u"btnInfoComissao"_s, u"?"_s);
    info->setFixedWidth(24);
    // Starts hidden; it takes a Mostrar call with the name btnInfoComissao to bring it up.
    info->hide();
    hc->addWidget(info);
    hc->addStretch();
    preencheGrupoCadTipoOp(
        opcoes,
        {m.caixa(u"SomenteImportacao"_s, u"Exige importação de pedido na emissão de NF"_s),
         m.caixa(u"AtualEst"_s, u"Atualiza Estoque"_s), m.caixa(u"BaixaOrc"_s, u"Baixa Ordem de Compras"_s),
         m.caixa(u"MapaVenda"_s, u"Considerar em Vendas"_s),
         m.caixa(u"SugestaoCompra"_s, u"Considerar Sugestão Compra"_s),
         comissao, m.caixa(u"DevVenda"_s, u"Devolução de Vendas"_s),
         m.caixa(u"DevCmp"_s, u"Devolução de Compras"_s),
         m.caixa(u"chkTruncaVlrDevCompra"_s, u"Truncar valores na Dev. de Compra"_s),
         m.caixa(u"ObsLivFisc"_s, u"Informar Obs. Livros Fiscais"_s),
         m.caixa(u"IsencaoISS"_s, u"Isenção do ISS (Conforme Lei 116)"_s),
         m.caixa(u"ckINSSNfs"_s, u"Solicita e retém INSS na NF eletrônica de serviço simples"_s),
         m.caixa(u"CbTransferenciaFiliais"_s, u"Transferência entre filiais"_s),
         m.caixa(u"NfVenda"_s, u"Emissão de NF Venda para Entrega Futura"_s)},
        2);
    auto* devolucao = new QVBoxLayout;
    devolucao->addWidget(m.grupo(u"RgAbFinDevNF"_s, u"Financeiro nas devoluções de compra"_s,
                                 {u"Abater contas a pagar"_s, u"Gerar crédito"_s, u"Desconsiderar"_s}));
    devolucao->addWidget(m.caixa(u"CbAbateOutrasDespesasDevCompra"_s, u"Abater outras despesas"_s));
    QGroupBox* notas = m.caixaGrupo(u"Tipos de notas específicas"_s, u"GrpNotasEspecificas"_s);
    // The first item stands for no specific note, yet lista leaves the combo at index -1. Until
    // something is selected, the state is therefore "nothing chosen" and not "(Nenhum)".
    preencheGrupoCadTipoOp(notas, {m.lista(u"cmbNotasEspecificas"_s, 300,
                                           {u"(Nenhum)"_s, u"Nota de Complemento de Valor"_s,
                                            u"Nota de Complemento de Importação"_s,
                                            u"Nota de Faturamento E-commerce"_s, u"Nota de Complemento de DIFAL"_s,
                                            u"Nota de Complemento de FCP/FCP ST"_s, u"Nota de anulação de frete"_s,
                                            u"Nota de crédito de ICMS"_s})});
    devolucao->addWidget(notas);
    devolucao->addStretch();
    baixo->addWidget(opcoes);
    baixo->addLayout(devolucao);

    QGroupBox* entrada = m.caixaGrupo(u"Configurações para Entrada de Produtos"_s, u"grpEntradaProdutos"_s);
    QGroupBox* tipoFiscal = m.caixaGrupo(u"Tipo Fiscal"_s, u"GrpTipoFiscal"_s);
    // The number at the start of each caption is one more than the item's index: "1-ICMS INCIDE
    // SOBRE IPI" is index 0.
    preencheGrupoCadTipoOp(tipoFiscal, {m.lista(u"MostraEntradaTipoFiscal"_s, 300,
                                                {u"1-ICMS INCIDE SOBRE IPI"_s, u"2-ICMS NÃO INCIDE SOBRE IPI"_s,
                                                 u"3-SUBST. TRIBUT. INCIDE SOBRE IPI"_s})});
    preencheGrupoCadTipoOp(
        entrada,
        {m.caixa(u"chkEntradaDescAbateICMS"_s, u"Desconto abate ICMS"_s),
         m.caixa(u"chkEntradaDescCalcICMSItem"_s, u"Desc. valor ou Perc. calcular ICMS com desconto item"_s),
         m.caixa(u"chkEntradaNaoAproveitaST"_s, u"Não permite aproveitamento de crédito de ICMS ST"_s),
         m.caixa(u"chkEntradaCalculaImpostoPorValor"_s, u"Calcular impostos por valor, desconsiderar percentuais"_s),
         m.caixa(u"chkEntradaDeduzIcms"_s, u"Deduzir Crédito do ICMS ST (Fornecedor Simples Nacional)"_s),
         m.caixa(u"chkEntradaDescParteBaseICMSST"_s, u"Desc. Faz Parte Base ICMS ST"_s),
         m.caixa(u"chkEntradaEncargosIncidemICMS"_s, u"Encargos incidem sobre IPI/ICMS"_s),
         m.caixa(u"chkEntradaAbateICMSDesonerado"_s, u"Abater ICMS desonerado"_s),
         m.caixa(u"chkEntradaFaturamentoDiretoVeiculos"_s, u"Desconsidera ICMS ST no total da NF"_s), tipoFiscal},
        2);
    v->addLayout(baixo);
    v->addLayout(linhaCadTipoOp({entrada}));
    v->addStretch();
    return pagina;
}

QWidget* TCadTipoOP::montarIcmsStIpi()
{
    auto* pagina = new QWidget;
    MontadorCadTipoOp m(pagina, controles_);
    auto* h = new QHBoxLayout(pagina);

    QGroupBox* icms = m.caixaGrupo(u"ICMS"_s, u"GrpICMS"_s);
    preencheGrupoCadTipoOp(icms, {m.caixa(u"ICMS"_s, u"ICMS"_s), m.caixa(u"BaseICM"_s, u"Altera Base ICMS"_s),
                                  m.caixa(u"ckIpiBaseIcms"_s, u"IPI Sempre Base do ICMS"_s),
                                  m.caixa(u"ckFreteIncideICMS"_s, u"Frete incide sobre o ICMS"_s),
                                  m.caixa(u"chkSeguroIncideICMS"_s, u"Seguro incide sobre ICMS"_s)});
    QGroupBox* reduzida = m.caixaGrupo(u"ICMS com base reduzida para NFs únicas"_s, u"GrpIcmsBaseReduzida"_s);
    preencheGrupoCadTipoOp(reduzida,
                           {m.caixa(u"DescontoBaseRedICMS"_s, u"Gerar desconto na redução da base ICMS"_s)});
    h->addLayout(colunaCadTipoOp({icms, reduzida}));

    QGroupBox* ipi = m.caixaGrupo(u"IPI"_s, u"GrpIPI"_s);
    preencheGrupoCadTipoOp(
        ipi, {m.caixa(u"IPI"_s, u"IPI"_s),
              m.caixa(u"DescontoReduzBaseIPI"_s, u"Usar os descontos na redução da base de cálculo do IPI"_s),
              m.caixa(u"ckIpiIncideFrete"_s, u"IPI incide sobre o frete"_s),
              m.caixa(u"ckOutrasDespesasTributadas"_s, u"IPI/ICMS incide sobre outras despesas"_s),
              m.caixa(u"ckIpiNFNaoDestaca"_s, u"IPI somar ao total da NF e não ser destacado"_s),
              m.caixa(u"chkGeraCredDebIpi"_s, u"Gerar crédito/débito de IPI"_s)});
    h->addLayout(colunaCadTipoOp({ipi}));

    QGroupBox* st = m.caixaGrupo(u"ICMS ST"_s, u"GrpICMSST"_s);
    preencheGrupoCadTipoOp(
        st, {m.caixa(u"SubsTribManual"_s, u"Informar Subst. Tributária Manualmente"_s),
             m.caixa(u"CkStDadosAdicNaoDestaca"_s, u"Inf. complementares do valor de ICMS ST e não destacar"_s),
             m.caixa(u"IPIBaseST"_s, u"IPI Incide sobre Substituição Tributária"_s),
             m.caixa(u"ckSTNFNaoDestaca"_s, u"ST somar ao total da NF e não ser destacado"_s),
             m.caixa(u"CbOutrasDespesasIncideICMSST"_s, u"Outras despesas incide sobre ICMS ST "_s),
             m.caixa(u"chkSeguroIncideICMSST"_s, u"Seguro incide sobre ICMS ST"_s),
             m.caixa(u"CbFreteIncideICMSST"_s, u"Frete incide sobre ICMS ST"_s)});
    h->addLayout(colunaCadTipoOp({st}));
    h->addStretch();
    return pagina;
}

QWidget* TCadTipoOP::montarIntegracao()
{
    auto* pagina = new QWidget;
    MontadorCadTipoOp m(pagina, controles_);
    auto* h = new QHBoxLayout(pagina);

    h->addLayout(colunaCadTipoOp({m.grupo(u"IntBan"_s, u"Integração &Bancária"_s, kIntegraCadTipoOp),
                                  m.grupo(u"IntCxa"_s, u"Integração com o &Caixa"_s, kIntegraCadTipoOp),
                                  m.grupo(u"IntPreData"_s, u"Integ. Com &Pré-Datados"_s, kIntegraCadTipoOp)}));

    QGroupBox* banco = m.caixaGrupo(u"&Dados Bancários"_s, u"DadBan"_s);
    auto* gb = new QGridLayout(banco);
    gb->addWidget(m.rotulo(u"Banco"_s), 0, 0);
    // The bank data come in pairs: a key field the user types in and a lookup list beside it. The
    // handlers in ligarEventos keep the two in step, in both directions.
    gb->addWidget(m.digitos(u"CodBanco"_s, 60, 4), 0, 1);
    gb->addWidget(m.lista(u"MostraBanco"_s, 260), 0, 2);
    gb->addWidget(m.rotulo(u"Agência"_s), 1, 0);
    gb->addWidget(m.digitos(u"CodAgen"_s, 60, 5), 1, 1);
    gb->addWidget(m.lista(u"MostraAgencia"_s, 260), 1, 2);
    gb->addWidget(m.rotulo(u"Conta"_s), 2, 0);
    // Unlike the bank and agency codes this field has no digit validator. Typing is restricted by
    // the key filter installed at the end of ligarEventos.
    gb->addWidget(m.campo(u"Conta"_s, 120, 15), 2, 1);
    gb->addWidget(m.lista(u"MostraConta"_s, 260), 2, 2);
    QGroupBox* financeira =
        m.caixaGrupo(u"Integração com Financeira/Adm. de Cartões"_s, u"grpIntegracaoFinanceiraAdmCart"_s);
    auto* vf = new QVBoxLayout(financeira);
    vf->addWidget(m.grupo(u"OpcaoIntegracaoFinanceiraAdmCart"_s, QString(), kIntegraCadTipoOp));
    // The two link kinds, left together.
    auto* tipos = m.nomeia(new QWidget(financeira), u"GroupTpDeIntegracao"_s);
    auto* ht = new QHBoxLayout(tipos);
    ht->setContentsMargins(0, 0, 0, 0);
    // Adding the boxes to this layout makes them children of the container, and the ancestor test
    // in focoMudou depends on that.
    ht->addWidget(m.caixa(u"ckAdmCart"_s, u"Adm. de Cartão "_s));
    ht->addWidget(m.caixa(u"ckFinanceira"_s, u"Financeira"_s));
    ht->addStretch();
    vf->addWidget(tipos);
    vf->addWidget(m.rotulo(u"Adm. de Cartão / Financeira "_s, u"lblFinanceiraAdmCart"_s));
    vf->addLayout(linhaCadTipoOp({m.digitos(u"CodFinanceiraAdmCart"_s, 60, 6),
                                  m.lista(u"MostraFinanceiraAdmCart"_s, 260)}));
    h->addLayout(colunaCadTipoOp(
        {banco, m.grupo(u"EmiteCheque"_s, u"&Emite Cheque"_s, {u"S&im"_s, u"&Não"_s}, 2), financeira}));
    h->addStretch();
    return pagina;
}

QWidget* TCadTipoOP::montarNFe()
{
    auto* pagina = new QWidget;
    MontadorCadTipoOp m(pagina, controles_);
    auto* h = new QHBoxLayout(pagina);

    // Put in front of the items of five groups, so index 0 means "not used" in each of them and
    // the real choices start at 1.
    const QStringList naoUtiliza = {u"Não Utiliza"_s};
    auto* coluna1 = colunaCadTipoOp(
        {m.grupo(u"rdNfeComp"_s, u"Nota de Ajuste"_s,
                 naoUtiliza + QStringList{u"Transferência de Crédito"_s, u"ICMS ST de Transporte"_s,
                                          u"Apropriação Crédito de ICMS do Ativo Permanente"_s}),
         m.grupo(u"rdgExportacao"_s, u"Nota de Exportação"_s,
                 naoUtiliza + QStringList{u"Exportação Direta"_s, u"Exportação Direta (Drawback)"_s,
                                          u"Exportação Indireta"_s}),
         m.grupo(u"rdNfeApuracaoICMSST"_s, u"ICMS ST/FEM ST - Decreto 47.547 (MG)"_s,
                 naoUtiliza + QStringList{u"Ressarcimento de ICMS ST/FEM ST"_s,
                                          u"Complemento de ICMS ST/FEM ST"_s}),
         m.grupo(u"rdgFaturamentoEntregaFutura"_s, u" Controle de Faturamento/Entrega Futura "_s,
                 naoUtiliza + QStringList{u"Simples Faturamento (Venda)"_s, u"Simples Remessa (Entrega)"_s})});
    h->addLayout(coluna1);

    // The group has nine items, 0 to 8. The loop below also registers the buttons 1 to 8 as
    // rdgNFAjusteIcmsStEstItem1 to rdgNFAjusteIcmsStEstItem8. Item 0, "Não Utiliza", gets no such
    // name and can be reached by index through HabilitarItem.
    TRadioGroup* ajuste = m.grupo(
        u"rdgNFAjusteIcmsStEst"_s, u"NF de ajuste ICMS/ST/Estoque"_s,
        naoUtiliza + QStringList{u"Recolhimento do ICMS devido (Art. 4 e 18 da Resolução 4.855/2015)"_s,
                                 u"Restituição do ICMS (Art. 26 da Resolução 4.855/2015)"_s,
                                 u"Estorno de Crédito ICMS"_s, u"Apropriação de Crédito ICMS (Entrada)"_s,
                                 u"Utilização de Crédito ICMS (Saída)"_s,
                                 u"Ressarcimento de ICMS ST (Art. 27 do RICMS/2002 - ANEXO XV)"_s,
                                 u"Restituição de ICMS ST (Aplica-se aos CFOPs 5.603 ou 6.603)"_s,
                                 u"Creditamento do ICMS OP - Parágrafo 10-A do art. 66 do RICMS"_s});
    // Each item can be enabled on its own.
    for (int i = 1; i < ajuste->Count(); ++i)
        controles_.Registrar(u"rdgNFAjusteIcmsStEstItem%1"_s.arg(i), ajuste->Botao(i));

    QGroupBox* desonerado = m.caixaGrupo(u" ICMS desonerado "_s, u"GrpIcmsDesonerado"_s);
    preencheGrupoCadTipoOp(desonerado, {m.caixa(u"chkIcmsDeson"_s, u"Calcula valor de ICMS desonerado"_s)});
    QGroupBox* naoContribuinte = m.caixaGrupo(QString(), u"grpIcmsStNaoContribuinte"_s);
    preencheGrupoCadTipoOp(naoContribuinte, {m.caixa(u"chkGerarIcmsStNaoContribuinte"_s,
                                                     u"Gerar ICMS ST para vendas internas a Não Contribuinte"_s)});
    QCheckBox* clienteEmpresa =
        m.caixa(u"chkClienteEmpresaNFe"_s, u"Cliente com dados da empresa na emissão da NF-e"_s);
    // Starts disabled, so the user cannot tick it until a Habilitar call with its name allows it.
    clienteEmpresa->setEnabled(false);
    h->addLayout(colunaCadTipoOp(
        {ajuste, clienteEmpresa,
         m.caixa(u"ckbDevSimbolica"_s, u"Devolução simbólica de mercadoria (Aplica-se aos CFOPs 5.921 e 6.921)"_s),
         m.caixa(u"chkDevVariosPedidos"_s, u"Devolução de nota de vários pedidos"_s),
         m.caixa(u"chkInformarDeducaoBaseISS"_s, u"Permite informar valor de dedução da base de ISS para NFS-e"_s),
         desonerado, naoContribuinte}));
    h->addStretch();
    return pagina;
}

QWidget* TCadTipoOP::montarPisCofins()
{
    auto* pagina = new QWidget;
    MontadorCadTipoOp m(pagina, controles_);
    auto* v = new QVBoxLayout(pagina);

    // The caption is negative: ticked means that no PIS/COFINS value is generated, the reverse of
    // what the control name suggests. Keep this in mind when testing the box in code.
    v->addWidget(m.caixa(u"cbGeraPISCOFINS"_s, u"Não gerar valor para PIS/COFINS"_s));
    QLineEdit* percentual = m.campo(u"PercPC"_s, 70);
    // Allows up to three digits and, after a comma, up to two more: "12,5" and "100,00" can be
    // typed, "12.5" cannot. An empty field is accepted. The pattern sets no upper bound of 100, as
    // "999,99" fits it too.
    percentual->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,3}(,\\d{0,2})?"_s), percentual));
    v->addLayout(linhaCadTipoOp({m.rotulo(u"Percentual PIS/COFINS"_s, u"LbPercPC"_s), percentual}));
    QGroupBox* base = m.caixaGrupo(u"Incluir na Base de Cálculo"_s, u"GrpBasePisCofins"_s);
    preencheGrupoCadTipoOp(base,
                           {m.caixa(u"chkPisCofinsIncideFrete"_s, u"Frete"_s),
                            m.caixa(u"chkPisCofinsIncideEncargos"_s, u"Encargos"_s),
                            m.caixa(u"chkPisCofinsIncideDescontos"_s, u"Descontos"_s),
                            m.caixa(u"chkPisCofinsIncideIpi"_s, u"IPI"_s),
                            m.caixa(u"chkPisCofinsIncideIcmsst"_s, u"ICMS ST"_s),
                            m.caixa(u"chkPisCofinsIncideSeguro"_s, u"Seguro"_s),
                            m.caixa(u"chkPisCofinsIncideOutrasDespesas"_s, u"Outras Despesas"_s),
                            m.caixa(u"chkPisCofinsIncideImpImportacao"_s, u"Imposto de Importação"_s)},
                           2);
    v->addLayout(linhaCadTipoOp({base}));
    // Another negative caption: ticked means that the ICMS is not taken off the base.
    v->addWidget(m.caixa(u"chkPisCofinsIncideICMS"_s, u"Não abate ICMS da Base de Cálculo"_s));
    v->addStretch();
    return pagina;
}

QWidget* TCadTipoOP::montarSped()
{
    auto* pagina = new QWidget;
    MontadorCadTipoOp m(pagina, controles_);
    auto* v = new QVBoxLayout(pagina);
    // A tab control inside a page of the outer one. Because of this nesting, MostrarAba climbs
    // from the inner page to the outer page.
    auto* sub = m.nomeia(new QTabWidget(pagina), u"PageControlSped"_s);

    // The panel receives the engine's account rules and its list of accounts per branch, so the
    // engine must have been created before this page is built.
    painelContas_ = new TPainelContasContabeis(&motor_->Contas(), motor_->Estado().ContasPorFilial);
    sub->addTab(painelContas_, u"Contas Contábeis"_s);
    m.nomeia(static_cast<QWidget*>(painelContas_), u"TabContasContabeis"_s);
    // The operation-wide accounts as the engine knows them.
    controles_.Registrar(u"ContaContabil"_s, painelContas_->edtCtContabil);
    // The engine's names differ from the panel's: ContaRevenda is the edit edtCtReceita and
    // ContaServico is edtCtDespesa. Swapping the two lines would exchange the accounts without any
    // error showing.
    controles_.Registrar(u"ContaRevenda"_s, painelContas_->edtCtReceita);
    controles_.Registrar(u"ContaServico"_s, painelContas_->edtCtDespesa);
    controles_.Registrar(u"frCtaRevServico"_s, painelContas_->grpCtCtbPadroes);
    // The grid's "Tipo" column answers as the grid, but is shown and hidden
    // alone.
    controles_.Registrar(kColunaTipoContasFilialCadTipoOp, painelContas_->grdCtaCtbFilial);
    // Picks the labels by object name: those starting with "lbl" are registered, and labels
    // without such a name stay out of reach.
    for (QWidget* w : painelContas_->findChildren<QLabel*>(QRegularExpression(u"^lbl"_s)))
        controles_.Registrar(w);
    for (QWidget* w : std::initializer_list<QWidget*>{painelContas_->cmbCtContabil, painelContas_->cmbCtReceita,
                                                      painelContas_->cmbCtDespesa, painelContas_->rdgTipo,
                                                      painelContas_->btnAdicionar})
        controles_.Registrar(w);
    // grdCtaCtbFilial and grpCtCtbPadroes were already registered above under other names. Here
    // they are entered under their own as well, so either name leads to the same widget.
    for (QWidget* w : std::initializer_list<QWidget*>{painelContas_->edtFilial, painelContas_->cmbFiliais,
                                                      painelContas_->edtConta, painelContas_->cmbContaPorFilial,
                                                      painelContas_->grdCtaCtbFilial, painelContas_->grpContasPorFilial,
                                                      painelContas_->grpCtContabil, painelContas_->grpCtCtbPadroes})
        controles_.Registrar(w);

    auto* outros = new QWidget;
    // A second builder, because the widgets of this inner page need outros as their owner and not
    // the outer page.
    MontadorCadTipoOp mo(outros, controles_);
    auto* vo = new QVBoxLayout(outros);
    QGroupBox* e316 = mo.caixaGrupo(u" Registro E316 "_s, u"GrpRegistroE316"_s);
    auto* ve = new QVBoxLayout(e316);
    ve->addWidget(mo.rotulo(u"Código da obrigação recolhida ou a recolher"_s));
    QComboBox* lista = mo.lista(
        u"cmbRegE316"_s, 560,
        {QString(), u"000 - ICMS a recolher"_s, u"003 - Antecipação do diferencial de alíquotas do ICMS"_s,
         u"006 - ICMS resultante da alíquota adicional dos itens incluídos no Fundo de Combate à Pobreza"_s,
         u"090 - Outras obrigações do ICMS"_s});
    // lista leaves a combo with nothing chosen. This one has a blank first item for "no code", so
    // it starts on that item, at index 0 instead of -1.
    lista->setCurrentIndex(0);
    ve->addWidget(lista);
    vo->addWidget(e316);
    vo->addStretch();
    sub->addTab(outros, u"Outros"_s);
    mo.nomeia(outros, u"TabSpedOutros"_s);
    v->addWidget(sub);
    return pagina;
}

// ------------------------------------------------------------------- events

void TCadTipoOP::protegido(const std::function<void()>& Acao)
{
    // The common gate for engine calls made from signals and window events. Qt does not support
    // exceptions that leave a slot and unwind through its event loop, so new handlers that can
    // throw should be wrapped in the same way.
    TFuncoesTela::ExecutarAvisandoFalha(Acao);
}

// The connections capture the control's name, not a handler. The handler is looked up when the
// signal arrives, so LigarEscolha can add or replace handlers after this method has run.
void TCadTipoOP::ligarEscolhas()
{
    // Every radio group of the engine's table runs its handler when its
    // choice changes, whoever changed it; a combo only when the user chose
    // (its handlers refill and reset it, and setting its index in code runs
    // no change handler).
    for (const std::string_view nome : controlesCadTipoOP::Nomes) {
        // A string_view need not end in a null character, so its length is passed along. The
        // QString is then copied into the lambdas, which outlive this loop.
        const QString controle = QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
        // A name in the engine's table without a registered widget is passed over instead of being
        // looked up.
        if (!controles_.Tem(controle))
            continue;
        QWidget* w = controles_.Controle(controle);
        if (auto* r = qobject_cast<TRadioGroup*>(w))
            connect(r, &TRadioGroup::escolhaMudou, this, [this, controle] { escolhaMudou(controle); });
        else if (auto* c = qobject_cast<QComboBox*>(w))
            connect(c, &QComboBox::activated, this, [this, controle] { escolhaMudou(controle); });
    }
}

// Keeps one handler per control; a second call for the same name replaces the first. Storing a
// handler is not enough to have it run: the control must also be listed in
// controlesCadTipoOP::Nomes, because ligarEscolhas connects only those.
void TCadTipoOP::LigarEscolha(const QString& Controle, std::function<void()> Tratador)
{
    // The result is not used; the handler is stored under the name, and the widget itself is not
    // needed here.
    controles_.Controle(Controle);
    escolhas_.insert(Controle, std::move(Tratador));
}

void TCadTipoOP::escolhaMudou(const QString& Controle)
{
    // A control without a handler, or with an empty function, is ignored. That is also what
    // happens after the destructor has cleared escolhas_.
    const auto tratador = escolhas_.constFind(Controle);
    if (tratador != escolhas_.constEnd() && *tratador)
        protegido(*tratador);
}

// Expects the widgets to be registered and must run only once per window, since a second pass
// would connect the signals again and run each of those handlers twice.
void TCadTipoOP::ligarEventos()
{
    // A reference to the engine object itself, not to the smart pointer. The lambdas that capture
    // it remain valid after this method returns, for as long as motor_ keeps the same engine.
    TMotorCadTipoOP& m = *motor_;
    // Uses clicked and not toggled, so a check box that code sets through setChecked does not run
    // its handler. Only a real click, or click() in code, does.
    const auto botao = [this](const QString& Nome, std::function<void()> Acao) {
        auto* b = qobject_cast<QAbstractButton*>(controles_.Controle(Nome));
        connect(b, &QAbstractButton::clicked, this, [this, Acao] { protegido(Acao); });
    };
    botao(u"BtInc"_s, [&m] { m.BtIncClick(); });
    botao(u"BtAlt"_s, [&m] { m.BtAltClick(); });
    botao(u"BtExc"_s, [&m] { m.BtExcClick(); });
    botao(u"BtCons"_s, [&m] { m.BtConsClick(); });
    botao(u"BtLista"_s, [&m] { m.BtListaClick(); });
    botao(u"BtPesq"_s, [&m] { m.BtPesqClick(); });
    botao(u"BtSair"_s, [&m] { m.BtSairClick(); });
    botao(u"BtVoltar"_s, [&m] { m.BtVoltarClick(); });
    botao(u"BtOk"_s, [&m] { m.BtOkClick(); });
    botao(u"BtCancelar"_s, [&m] { m.BtCancelarClick(); });
    botao(u"BtAnterior"_s, [&m] { m.BtAnteriorClick(); });
    botao(u"BtProximo"_s, [&m] { m.BtProximoClick(); });
    botao(u"btExportar"_s, [&m] { m.btExportarClick(); });
    botao(u"btnVideoTrei"_s, [&m] { m.OpcoesNfe().BtnVideoTreiClick(); });
    botao(u"btnInfoComissao"_s, [&m] { m.OpcoesNfe().BtnInfoComissaoClick(); });
    botao(u"IncCfop"_s, [&m] { m.Cfops().IncCfopClick(); });
    botao(u"btnConvCfopTpProduto"_s, [this, &m] {
        // The CFOPs the choices may take must pass their checks first.
        if (!m.Cfops().NOPExit2(false))
            return;
        // The second CFOP is optional: it is checked only when something was typed. CampoCfopVazio
        // is needed for this test, because Texto returns the mask's blanks and slash even for an
        // untouched field, so isEmpty would not do.
        if (!CampoCfopVazio(Texto(u"NOP2"_s)) && !m.Cfops().NOP2Exit2(false))
            return;
        AbrirConversoesCfop();
    });

    // The check boxes' clicks, by the user.
    TTiposOperacaoCadTipoOP& t = m.Tipos();
    TIntegracaoTipoOperacao& i = m.Integracao();
    TOpcoesNfeTipoOperacao& n = m.OpcoesNfe();
    botao(u"DevVenda"_s, [&t] { t.DevVendaClick(); });
    botao(u"DevCmp"_s, [&t] { t.DevCmpClick(); });
    botao(u"NfVenda"_s, [&t] { t.NfVendaClick(); });
    botao(u"AtualEst"_s, [&t] { t.AtualEstClick(); });
    botao(u"IPI"_s, [&t] { t.IPIClick(); });
    botao(u"ckFreteIncideICMS"_s, [&t] { t.ckFreteIncideICMSClick(); });
    botao(u"ckbDevSimbolica"_s, [&t] { t.ckbDevSimbolicaClick(); });
    botao(u"chkDevVariosPedidos"_s, [&t] { t.chkDevVariosPedidosClick(); });
    botao(u"chkInformarDeducaoBaseISS"_s, [&t] { t.chkDevVariosPedidosClick(); });
    botao(u"cbGeraPISCOFINS"_s, [&t] { t.cbGeraPISCOFINSClick(); });
    botao(u"ckAdmCart"_s, [&i] { i.ckAdmCartClick(); });
    botao(u"ckFinanceira"_s, [&i] { i.ckFinanceiraClick(); });
    botao(u"ANTECIPAICMSARROZ"_s, [&m] { m.NotasAjuste().ANTECIPAICMSARROZClick(); });
    botao(u"ICMS"_s, [&n] { n.ICMSClick(); });
    botao(u"chkPisCofinsIncideICMS"_s, [&n] { n.ChkPisCofinsIncideICMSClick(); });
    botao(u"chkContraNotaProdutorRural"_s, [&n] { n.ChkContraNotaProdutorRuralClick(); });

    // The radio groups' and combos' handlers, run by the user's choice and
    // by the code's alike.
    LigarEscolha(u"TpOperacao"_s, [&t] { t.TpOperacaoClick(); });
    LigarEscolha(u"IntBan"_s, [&i] { i.IntBanClick(); });
    LigarEscolha(u"IntCxa"_s, [&i] { i.IntCxaClick(); });
    LigarEscolha(u"InfContaCxa"_s, [&i] { i.InfContaCxaClick(); });
    LigarEscolha(u"OpcaoIntegracaoFinanceiraAdmCart"_s, [&i] { i.OpcaoIntegracaoFinanceiraAdmCartClick(); });
    LigarEscolha(u"rdNfeApuracaoICMSST"_s, [&m] { m.Ajustes().rdNfeApuracaoICMSSTClick(); });
    LigarEscolha(u"rdNfeComp"_s, [&m] { m.NotasAjuste().rdNfeCompClick(); });
    LigarEscolha(u"rdgNFAjusteIcmsStEst"_s, [&m] { m.NotasAjuste().rdgNFAjusteIcmsStEstClick(); });
    LigarEscolha(u"rdgExportacao"_s, [&n] { n.RdgExportacaoClick(); });
    LigarEscolha(u"rdgFaturamentoEntregaFutura"_s, [&n] { n.RdgFaturamentoEntregaFuturaClick(); });
    LigarEscolha(u"GeraRec"_s, [&n] { n.GeraRecClick(); });
    LigarEscolha(u"RgAbFinDevNF"_s, [&n] { n.RgAbFinDevNFClick(); });
    LigarEscolha(u"cmbNotasEspecificas"_s, [&m] { m.NotasEspecificas().CmbNotasEspecificasChange(); });
    static_cast<ListaCadTipoOp*>(controles_.Controle(u"cmbNotasEspecificas"_s))->AoAbrir = [this, &m] {
        protegido([&m] { m.NotasEspecificas().CmbNotasEspecificasDropDown(); });
    };

    // The page in front changed.
    connect(paginas_, &QTabWidget::currentChanged, this, [this, &m, &t, &n] {
        // Reads the new page by its object name. The general handler runs first and the one for
        // the page after it, each in a protegido call of its own. The signal also comes when
        // MostrarAba changes the page from code, not just on a click.
        const QString aba = AbaAtual();
        protegido([&] { t.PageControl1Change(aba); });
        if (aba == u"TabDadInic"_s)
            protegido([&t] { t.TabDadInicShow(); });
        else if (aba == u"TabNFe"_s)
            protegido([&n] { n.TabNFeShow(); });
    });

    // The choices whose handlers the engine holds.
    LigarEscolha(u"GeraCtb"_s, [&m] { m.GeraCtbClick(); });

    // A row of the search grid chosen by double-click or Enter.
    connect(grade_, &QAbstractItemView::activated, this,
            [this, &m] { protegido([&] { m.DBGrid1DblClick(CodigoGradePesquisa()); }); });

    // The bank data: typing moves the lookup, picking writes the key back.
    TDadosBancariosTipoOperacao& b = m.DadosBancarios();
    // textEdited is sent for the user's typing and not for setText. When a pick in a list writes
    // the key into its field, the field's change handler therefore does not start and move the
    // list again.
    const auto editado = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QLineEdit*>(controles_.Controle(Nome)), &QLineEdit::textEdited, this,
                [this, Acao] { protegido(Acao); });
    };
    editado(u"CodBanco"_s, [&b] { b.CodBancoChange(); });
    editado(u"CodAgen"_s, [&b] { b.CodAgenChange(); });
    editado(u"Conta"_s, [&b] { b.ContaChange(); });
    editado(u"ContaCxa"_s, [&m] { m.OpcoesNfe().ContaCxaChange(); });
    editado(u"CodFinanceiraAdmCart"_s, [&m] { m.Integracao().CodFinanceiraAdmCartChange(); });
    // activated is sent only when the user picks an item, even if it is the one already selected.
    // Filling or resetting the list from code does not run the handler.
    const auto escolhido = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QComboBox*>(controles_.Controle(Nome)), &QComboBox::activated, this,
                [this, Acao] { protegido(Acao); });
    };
    // A bank-data list closed on a pick moves on to the next control.
    escolhido(u"MostraBanco"_s, [&b] {
        // The pick is handled before the close-up step. Both share one protected call, so if the
        // first throws, the second is skipped.
        b.MostraBancoClick();
        b.BuscaCloseUp();
    });
    escolhido(u"MostraAgencia"_s, [&b] {
        b.MostraAgenciaClick();
        b.BuscaCloseUp();
    });
    escolhido(u"MostraConta"_s, [&b] {
        b.MostraContaClick();
        b.BuscaCloseUp();
    });
    escolhido(u"MostraContaCxa"_s, [&m] { m.OpcoesNfe().MostraContaCxaClick(); });
    escolhido(u"MostraFinanceiraAdmCart"_s, [&m] {
        // The data change is handled before the close-up, so that the close-up works with the
        // entry just picked.
        m.Integracao().dsFinanceiraCartConDataChange();
        m.Integracao().MostraFinanceiraAdmCartCloseUp(true);
    });

    // The code edits take digits only (and Backspace, Esc).
    for (const QString& codigo : {u"CodOper"_s, u"CodBanco"_s, u"CodAgen"_s, u"Conta"_s, u"CodFinanceiraAdmCart"_s})
        new FiltroEventosCadTipoOp(controles_.Controle(codigo), [](QEvent* Evento) {
            // Key presses are the only events judged here; returning false lets the others through
            // to the field.
            if (Evento->type() != QEvent::KeyPress)
                return false;
            const QString texto = static_cast<QKeyEvent*>(Evento)->text();
            // Swallows a key only if it yields a printable character that FTeclaDeCodigo refuses.
            // Arrow keys produce no text, and Backspace or Ctrl+C yield control characters, so
            // these pass without being asked about.
            return !texto.isEmpty() && texto.at(0).isPrint() && !TTiposOperacaoCadTipoOP::FTeclaDeCodigo(texto.at(0));
        });

    // The signal reports focus changes of the whole application, so focoMudou has to sort out
    // widgets of other windows, and the destructor has to disconnect it.
    connect(qApp, &QApplication::focusChanged, this, &TCadTipoOP::focoMudou);
}

// Turns Qt's application-wide focus signal into exit and enter calls per field. The exit of the
// old control runs first, then the focus is read again, and only then does the enter handler of
// the control now in focus run.
void TCadTipoOP::focoMudou(QWidget* Antes, QWidget* Agora)
{
    // The focus moves a field's exit handler makes (a row shown, a control
    // disabled, another focused) are part of leaving that field: only the
    // control that holds the focus when it is done is entered.
    if (trocandoFoco_)
        return;
    // Empty when there was no focused widget or when it belongs to another window.
    const QString saiu = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    // Handed to several exit handlers so that they know where the user is heading. It is empty
    // when the focus goes to another window or to nothing.
    const QString proximo = Agora && isAncestorOf(Agora) ? controles_.NomeDe(Agora, this) : QString();
    // Equal names mean that the focus stayed within the same named control. Two empty names mean
    // that neither side matters here.
    if (saiu == proximo)
        return;
    // Set before the first handler runs. A focus change made inside a handler calls this method
    // again at once, and that nested call returns at the test above.
    trocandoFoco_ = true;
    // Clears the flag on every way out, including the early return further down and an exception.
    // A flag left set would switch off all later exit and enter handling.
    const struct Restaura {
        bool& b;
        ~Restaura() { b = false; }
    } restaura{trocandoFoco_};
    TMotorCadTipoOP& m = *motor_;
    TDadosBancariosTipoOperacao& b = m.DadosBancarios();
    // A field the rules disabled or hid under the focus was not left by the
    // user: its exit does not run.
    const QString deixado = Antes && Antes->isEnabled() && Antes->isVisible() ? saiu : QString();
    // Leaving a field, with the control that takes the focus.
    if (deixado == u"CodOper"_s)
        protegido([&] { m.CodOperExit(proximo); });
    else if (deixado == u"GeraCtb"_s)
        protegido([&] { m.GeraCtbExit(proximo); });
    else if (deixado == u"CodBanco"_s)
        protegido([&] { b.CodBancoExit(proximo); });
    else if (deixado == u"CodAgen"_s)
        protegido([&] { b.CodAgenExit(proximo); });
    else if (deixado == u"Conta"_s)
        protegido([&] { b.ContaExit(proximo); });
    else if (deixado == u"IntPreData"_s)
        protegido([&] { b.IntPreDataExit(); });
    else if (deixado == u"InfContaCxa"_s)
        protegido([&] { b.InfContaCxaExit(); });
    else if (deixado == u"GeraPagar"_s)
        protegido([&] { b.GeraPagarExit(); });
    else if (deixado == u"NOP"_s)
        protegido([&] { m.Cfops().NOPExit(); });
    else if (deixado == u"NOP2"_s)
        protegido([&] { m.Cfops().NOP2Exit(); });
    else if (deixado == u"DevolConsig"_s)
        protegido([&] { m.Tipos().DevVendaExit(); });
    else if (deixado == u"EntConsig"_s)
        protegido([&] { m.Tipos().IPIExit(); });
    else if (deixado == u"GeraLivIPI"_s)
        protegido([&] { m.Tipos().GeraLivIPIExit(); });
    else if (deixado == u"BaseICM"_s)
        protegido([&] { m.Tipos().BaseICMExit(); });
    else if (deixado == u"Descricao"_s)
        protegido([&] { m.OpcoesNfe().DescricaoExit(); });
    else if (deixado == u"ContaCxa"_s || deixado == u"MostraContaCxa"_s)
        protegido([&] { m.OpcoesNfe().ContaCxaExit(); });
    else if (deixado == u"CodFinanceiraAdmCart"_s)
        protegido([&] { m.Integracao().CodFinanceiraAdmCartExit(); });
    else if (deixado == u"MostraFinanceiraAdmCart"_s)
        protegido([&] { m.Integracao().MostraFinanceiraAdmCartExit(); });
    // The link kinds' group left as a whole.
    const QWidget* tiposVinculo = controles_.Controle(u"GroupTpDeIntegracao"_s);
    // Separate from the chain above, as the group is left in addition to its box. Going from
    // ckAdmCart to ckFinanceira stays inside and does nothing, while going from either box to
    // another control runs the exit. A non-empty deixado also guarantees that Antes is not null.
    if (!deixado.isEmpty() && tiposVinculo->isAncestorOf(Antes) && !(Agora && tiposVinculo->isAncestorOf(Agora)))
        protegido([&] { m.Integracao().GroupTpDeIntegracaoExit(); });
    // Entering the control that holds the focus now.
    QWidget* focado = QApplication::focusWidget();
    // Asks Qt again instead of using Agora, because an exit handler may have sent the focus
    // elsewhere, for instance back to a field with a bad code.
    const QString entrou = focado && isAncestorOf(focado) ? controles_.NomeDe(focado, this) : QString();
    // If the exit handler returned the focus to the field just left, that field is not entered
    // anew.
    if (entrou == saiu)
        return;
    if (entrou == u"CodBanco"_s)
        protegido([&] { b.CodBancoEnter(); });
    else if (entrou == u"CodAgen"_s)
        protegido([&] { b.CodAgenEnter(); });
    else if (entrou == u"Conta"_s)
        protegido([&] { b.ContaEnter(); });
    else if (entrou == u"MostraBanco"_s)
        protegido([&] { b.MostraBancoEnter(); });
    else if (entrou == u"MostraAgencia"_s)
        protegido([&] { b.MostraAgenciaEnter(); });
    else if (entrou == u"MostraConta"_s)
        protegido([&] { b.MostraContaEnter(); });
    else if (entrou == u"IntBan"_s)
        protegido([&] { b.IntBanEnter(); });
    else if (entrou == u"MostraFinanceiraAdmCart"_s)
        protegido([&] { m.Integracao().MostraFinanceiraAdmCartEnter(); });
}

bool TCadTipoOP::FormKeyDown(QKeyEvent* Evento)
{
    // Stored before the engine is called, so that whatever reads it during the call finds the
    // current key.
    UltimaTecla = CodigoTecla(Evento);
    // Stays false if the engine fails before answering; the key then goes on to its normal
    // handling, apart from Esc.
    bool tratada = false;
    protegido([&] { tratada = motor_->FormKeyDown(Evento->key()); });
    // Esc never reaches the dialog's own handling, which would close it.
    return tratada || Evento->key() == Qt::Key_Escape;
}

bool TCadTipoOP::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Key releases are passed to the engine and not consumed; the base class still decides what
    // becomes of the event. The test for motor_ covers events that arrive while no engine exists.
    if (Evento->type() == QEvent::KeyRelease && motor_)
        motor_->FormKeyUp();
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TCadTipoOP::event(QEvent* Evento)
{
    // The base class handles the event first, and its answer is returned unchanged whatever the
    // engine does afterwards.
    const bool r = TFrmChildBasico::event(Evento);
    if (Evento->type() == QEvent::WindowActivate && mostrado_)
        protegido([this] { motor_->FormActivate(); });
    return r;
}

void TCadTipoOP::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // FormShow belongs to the first showing only. A window that is hidden and shown again goes no
    // further than the base class here.
    if (mostrado_)
        return;
    // Set before the engine runs, so a show event raised from inside FormShow does not start it a
    // second time. It also opens the gate in event(): before this point an activation does not
    // reach the engine, which keeps FormActivate from coming ahead of FormShow.
    mostrado_ = true;
    protegido([this] { motor_->FormShow(); });
    // Run directly because an activation that came before the first showing was ignored. Later
    // activations run it again through event(), so FormActivate must tolerate repeated calls.
    protegido([this] { motor_->FormActivate(); });
}

void TCadTipoOP::closeEvent(QCloseEvent* Evento)
{
    // The engine is told before the base class handles the close. FormClose is not given the event
    // and returns nothing that is used, so it has no way to refuse the closing through this call.
    protegido([this] { motor_->FormClose(); });
    TFrmChildBasico::closeEvent(Evento);
}

// ------------------------------------------------------------------ the view

QString TCadTipoOP::Texto(const QString& Controle) const
{
    // For masked edits text() leaves the blanks out, while displayText() keeps each position. With
    // 5102 typed into NOP, text() gives "5102/" and displayText() gives "5102/" followed by four
    // spaces. Callers can thus rely on fixed positions, but must not expect an empty string from
    // an empty field.
    if (auto* e = qobject_cast<const QLineEdit*>(controles_.Controle(Controle)); e && !e->inputMask().isEmpty())
        return e->displayText();
    return controles_.Texto(Controle);
}

bool TCadTipoOP::Visivel(const QString& Controle) const
{
    // This name is registered for the whole grid, so the general answer would describe the grid
    // and not the column. Mostrar has the matching branch; the two must stay in step.
    if (Controle == kColunaTipoContasFilialCadTipoOp)
        return !painelContas_->grdCtaCtbFilial->isColumnHidden(kIndiceColunaTipoCadTipoOp);
    return controles_.Visivel(Controle);
}

void TCadTipoOP::Mostrar(const QString& Controle, bool Sim)
{
    if (Controle == kColunaTipoContasFilialCadTipoOp) {
        // Qt's setter takes "hidden" where this method takes "show", hence the negation.
        painelContas_->grdCtaCtbFilial->setColumnHidden(kIndiceColunaTipoCadTipoOp, !Sim);
        return;
    }
    controles_.Mostrar(Controle, Sim);
    // The search grid takes the place of the tabs.
    if (Controle == u"DBGrid1"_s)
        paginas_->setVisible(!Sim);
}

void TCadTipoOP::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    // A control that is not a combo box is silently left alone.
    auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle));
    if (!c)
        return;
    // Clearing and refilling changes the current index several times. Blocking the combo's signals
    // keeps those steps from reaching anything connected to it.
    const QSignalBlocker bloqueio(c);
    c->clear();
    c->addItems(Itens);
    // The first added item becomes the current one by itself, so the selection is dropped on
    // purpose. Callers that want to keep the earlier choice have to select it again.
    c->setCurrentIndex(-1);
}

bool TCadTipoOP::Habilitado(const QString& Controle) const
{
    // Tab pages are asked directly instead of through the registry. The name prefix is the only
    // test, so a control that is not a page should not be given a name starting with "Tab".
    if (Controle.startsWith(u"Tab"))
        return controles_.Controle(Controle)->isEnabled();
    return controles_.Habilitado(Controle);
}

void TCadTipoOP::Habilitar(const QString& Controle, bool Sim)
{
    // The same prefix rule as in Habilitado, so that reading and writing act on the same flag of
    // the page.
    if (Controle.startsWith(u"Tab"))
        controles_.Controle(Controle)->setEnabled(Sim);
    else
        controles_.Habilitar(Controle, Sim);
}

bool TCadTipoOP::ItemHabilitado(const QString& Controle, int Indice) const
{
    // A control that is not a radio group and an index for which the group has no button end in
    // the same exception, which names the control and the index.
    auto* r = qobject_cast<TRadioGroup*>(controles_.Controle(Controle));
    QRadioButton* item = r ? r->Botao(Indice) : nullptr;
    if (!item)
        throw EMovanta(u"O formulário não tem o item %1 de "_s.arg(Indice) + Controle + u"."_s);
    // Qt reports the effective state: an item also counts as disabled while its group or its page
    // is disabled.
    return item->isEnabled();
}

void TCadTipoOP::HabilitarItem(const QString& Controle, int Indice, bool Sim)
{
    auto* r = qobject_cast<TRadioGroup*>(controles_.Controle(Controle));
    QRadioButton* item = r ? r->Botao(Indice) : nullptr;
    if (!item)
        throw EMovanta(u"O formulário não tem o item %1 de "_s.arg(Indice) + Controle + u"."_s);
    // Enabling an item inside a disabled group takes effect only once the group is enabled again.
    // Disabling an item holds even when the group is enabled later.
    item->setEnabled(Sim);
}

void TCadTipoOP::MostrarAba(const QString& Aba)
{
    // QTabWidget keeps its pages in an inner stack, so the tab control is the page's grandparent,
    // not its parent. If the grandparent is something else, the loop does not start and nothing
    // changes.
    QWidget* pagina = controles_.Controle(Aba);
    for (auto* abas = qobject_cast<QTabWidget*>(pagina->parentWidget() ? pagina->parentWidget()->parentWidget()
                                                                        : nullptr);
         abas;) {
        // For TabSpedOutros the first round selects it in PageControlSped. The second round finds
        // that this control sits on TabSped and selects that page in PageControl1. The next step
        // up is the window itself, whose grandparent is no tab control of this kind, which ends
        // the loop.
        abas->setCurrentWidget(pagina);
        // A page of an inner tab control brings its outer page forward too.
        pagina = abas->parentWidget();
        abas = pagina && pagina->parentWidget()
                   ? qobject_cast<QTabWidget*>(pagina->parentWidget()->parentWidget())
                   : nullptr;
    }
}

QString TCadTipoOP::AbaAtual() const
{
    // Looks at the outer tab control only. While TabSped is in front, the answer is that name,
    // whichever of its inner pages is selected.
    const QWidget* pagina = paginas_->currentWidget();
    return pagina ? pagina->objectName() : QString();
}

void TCadTipoOP::Focar(const QString& Controle)
{
    QWidget* w = controles_.Controle(Controle);
    // Only when the control is itself a page are tabs switched. For an ordinary field no page is
    // brought forward, so call MostrarAba first if it may lie on another tab.
    auto* pilha = w->parentWidget();
    if (pilha && qobject_cast<QTabWidget*>(pilha->parentWidget()))
        MostrarAba(Controle);
    // Sends the focus signal at once and so runs focoMudou. Called from within an exit handler,
    // that nested run is ignored, and the enter handler follows when the outer run reads the focus
    // again.
    w->setFocus(Qt::OtherFocusReason);
}

QString TCadTipoOP::Status() const
{
    return painelStatus_->text();
}

// ----------------------------------------------------------------- the port

QString TCadTipoOP::NivelAcesso()
{
    // Handed to FNivelAcesso to be filled in; it is returned empty if that call leaves it
    // untouched.
    QString nivel;
    FNivelAcesso(this, nivel);
    return nivel;
}

void TCadTipoOP::DefinirStatus(const QString& Texto)
{
    painelStatus_->setText(Texto);
}

bool TCadTipoOP::SenhaLiberacao()
{
    // Only the Liberado flag of the answer is passed on, so the engine learns whether the release
    // was granted and nothing more.
    return ILiberacaoGerente::SolicitaRegistrada(true, this).Liberado;
}

void TCadTipoOP::PreencherGradePesquisa(const QList<QStringList>& Linhas)
{
    // Each inner list is one row, in the column order of colunasGradePesquisa. The operation code
    // has to come first, because CodigoGradePesquisa reads it from column 0.
    controles_.DefinirGrade(u"DBGrid1"_s, Linhas);
    // Each column as wide as its caption and its values.
    grade_->resizeColumnsToContents();
    // Selecting the first row lets Enter choose a record straight away. With no rows nothing is
    // selected, and CodigoGradePesquisa then returns an empty string.
    if (!Linhas.isEmpty())
        grade_->setCurrentCell(0, 0);
}

QString TCadTipoOP::CodigoGradePesquisa()
{
    // Qt returns -1 when no cell is current. That case and a cell without an item both give an
    // empty code, so the caller has to be ready for one.
    const int linha = grade_->currentRow();
    const QTableWidgetItem* item = linha >= 0 ? grade_->item(linha, 0) : nullptr;
    return item ? item->text() : QString();
}

void TCadTipoOP::DefinirListaBusca(const QString& Controle, const QStringList& Itens)
{
    // The selection is lost here too, since DefinirItens leaves the list with nothing chosen.
    DefinirItens(Controle, Itens);
}

QString TCadTipoOP::ListaAberta()
{
    for (const QString& nome : kListasBuscaCadTipoOp) {
        // Names without a registered widget, and controls that are not combo boxes, are skipped.
        // The name returned is the first one whose list is on screen; an empty string means that
        // none is open.
        auto* c = controles_.Tem(nome) ? qobject_cast<QComboBox*>(controles_.Controle(nome)) : nullptr;
        if (c && c->view() && c->view()->isVisible())
            return nome;
    }
    return {};
}

void TCadTipoOP::AbrirListaBusca(const QString& Controle)
{
    // Goes through the virtual showPopup, so a list with an AoAbrir handler runs it first, just as
    // when the user opens it.
    if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle)))
        c->showPopup();
}

void TCadTipoOP::PCamposEnabledLAnc(bool Sim)
{
    // Covers the entry fields, the formula and its four history parts. The grid, TipoIntegracao,
    // TpContabPosterior and BtHistoricoContabil are not in the list and keep their state.
    // PCamposVisiveisLanc has the same list, so a field added here usually belongs there too.
    TPainelLancamentosContabeis& p = *painelLancamentos_;
    for (QWidget* w : std::initializer_list<QWidget*>{p.CodEmpresa, p.MostraEmpresa, p.ContaDeb, p.MostraDebito,
                                                      p.ContaCred, p.MostraCredito, p.CodigoHis, p.MostraHistorico,
                                                      p.Formula, p.FormulaHistPd[0], p.FormulaHistPd[1],
                                                      p.FormulaHistPd[2], p.FormulaHistPd[3]})
        w->setEnabled(Sim);
}

void TCadTipoOP::PCamposVisiveisLanc(bool Sim)
{
    // Hides or shows the same fields that PCamposEnabledLAnc enables or disables. On a page that
    // is not in front, showing a field takes visible effect only when the page comes forward.
    TPainelLancamentosContabeis& p = *painelLancamentos_;
    for (QWidget* w : std::initializer_list<QWidget*>{p.CodEmpresa, p.MostraEmpresa, p.ContaDeb, p.MostraDebito,
                                                      p.ContaCred, p.MostraCredito, p.CodigoHis, p.MostraHistorico,
                                                      p.Formula, p.FormulaHistPd[0], p.FormulaHistPd[1],
                                                      p.FormulaHistPd[2], p.FormulaHistPd[3]})
        w->setVisible(Sim);
}

void TCadTipoOP::PLimpaLancamentos()
{
    painelLancamentos_->LimpaCampos();
}

void TCadTipoOP::AtualizarPaineisContabeis()
{
    // No data is passed, because both panels were given the engine's own objects when they were
    // built and show their rows from there.
    painelLancamentos_->MostraLinhas();
    painelContas_->MostraLinhas();
}

void TCadTipoOP::Bipe()
{
    QApplication::beep();
}

void TCadTipoOP::ProcessarEventos()
{
    // Pending clicks, keys and focus changes are handled inside this call, so other handlers of
    // this window can run before it returns. The calling code must not assume that controls and
    // engine state are as they were before.
    QApplication::processEvents();
}

void TCadTipoOP::ImprimirListagem()
{
    TListagemTiposOperacao(ConexaoPrincipal()).Imprime(kConfiguracaoListagemCadTipoOp);
}

void TCadTipoOP::AbrirCadastroCfop()
{
    TFCdCFOP::Abrir();
}

void TCadTipoOP::AbrirCadastroHistorico()
{
    TCadHistCtb::Abrir();
}

void TCadTipoOP::AbrirConversoesCfop()
{
    // Opening the conversions does no checking of its own. The click handler of
    // btnConvCfopTpProduto tests the CFOPs first, and other callers need to do likewise.
    const TEstadoCadTipoOP& e = motor_->Estado();
    const QStringList cfops = operacoes::ListaCfopsTipoOperacao(Texto(u"NOP"_s), Texto(u"NOP2"_s));
    // The flag is true only while a record is being included or altered; in other modes the window
    // receives false. The conversions are the engine's own, not a list built here.
    TFrmCFOPTpOperacaoTpProdutoView::Exibir(FStrZero(Texto(u"CodOper"_s).trimmed(), 3), cfops,
                                            e.Inclusao() || e.Alteracao(), motor_->Conversoes().Conversoes());
}

void TCadTipoOP::DefinirTamanhoMaximo(const QString& Controle, int Tamanho)
{
    // Controls that are not line edits are ignored. Qt cuts a text already longer than the new
    // limit, so lowering it can shorten what is in the field. For a masked field the mask sets the
    // length and this limit has no effect.
    if (auto* e = qobject_cast<QLineEdit*>(controles_.Controle(Controle)))
        e->setMaxLength(Tamanho);
}

void TCadTipoOP::PRegistraUsoTela()
{
    // Every form records its usage with its caption when it is shown
    // (TFrmBasico::showEvent); a second record here would count the screen
    // twice.
}

void TCadTipoOP::AbrirVideoTreinamento(const QString& NomeTela)
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), NomeTela);
}

bool TCadTipoOP::ValidaEmpresa()
{
    // The panel does the checking, since it owns the fields; the engine receives just the verdict.
    // ValidaContaUnica works the same way with the accounts panel.
    return painelLancamentos_->ValidaEmpresa();
}

bool TCadTipoOP::ValidaContaUnica()
{
    return painelContas_->ValidaContaUnica();
}
