/*
 * Builds the supplier register window and joins it to its engine and its topics. The constructor
 * lays out tabs, buttons and status labels, registers the controls by name in controles_, and then
 * creates the engine, which receives this window both as view and as port. Clicks, keys and window
 * events go on to motor_ or to a topic behind ligacoes_, and the view and port methods turn
 * control names back into widget calls. The engine shares estado_, whose mode also decides what OK
 * does here. Layout and topics must exist before the engine and the button wiring.
 */
#include "registers/partners/screens/cd_forne.h"

#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/tabela_acessos.h"
#include "core/funcoes/excecao.h"
#include "registers/partners/screens/aba_contatos_fornecedor.h"
#include "registers/partners/screens/aba_historico_fornecedor.h"
#include "registers/partners/screens/cd_forne_portas.h"
#include "registers/partners/screens/painel_pesquisa_fornecedores.h"
#include "registers/partners/topicos_cad_forne.h"
#include "shell/menu/screens/menu_itens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Serves as the object name and as the key of both access level lookups, so a change here also
// changes which rights are read.
const QString kNomeFormCdForne = u"FCdForne"_s;

// The lookups and lists whose dropped list Esc closes.
const QStringList kListasCdForne = {u"MostraTipoFor"_s, u"MostraCidade"_s, u"MostraTipoPes"_s,
                                    u"MostraCtCtBred"_s, u"MostraCx"_s,     u"MostraTipoFornec"_s};

// The search panel's strip, shown and hidden as the panel.
const QStringList kPesquisaCdForne = {u"LbNomeFornec"_s, u"GridFornecedor"_s, u"cbTipoPesq"_s,
                                      u"EdtPesquisa"_s,  u"BtLocalizar"_s,    u"chkContendo"_s};

// Compared with what CodigoTecla returns, so it is a key code in that numbering and not
// Qt::Key_F12.
constexpr int kF12CdForne = 123;

// A Delphi-style edit mask ("99.999.999/9999-99;0;_") as Qt's: the
// characters before the first ";" and the blank character.
QString mascaraQtCdForne(const QString& Mascara)
{
    // An empty mask stays empty, which makes QLineEdit drop its mask and accept free text again.
    if (Mascara.isEmpty())
        return {};
    // "99.999.999/9999-99;0;_" splits into three parts and comes out as "99.999.999/9999-99;_".
    // The middle part has no place in a Qt mask and is dropped. A mask with fewer than three
    // parts, such as "999", takes "_" as its blank and gives "999;_".
    const QStringList partes = Mascara.split(u';');
    const QString branco = partes.size() > 2 ? partes[2] : u"_"_s;
    return partes[0] + u';' + branco;
}

}  // namespace

// The steps depend on each other: the controls must be registered before the buttons are looked up
// by name, and ligacoes_ must be filled before the engine takes its topics and the button handlers
// refer to it.
TFCdForne::TFCdForne(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCadForne>(controles_, *this)
{
    setObjectName(kNomeFormCdForne);
    setWindowTitle(u"Cadastro de Fornecedores"_s);
    montarTela();
    criarTopicos();
    IVisaoCadForne& visao = *this;
    IPortaMotorCadForne& porta = *this;
    // The engine gets the same window twice, as view and as port, and works on this window's own
    // estado_, so both sides see each change of mode at once.
    motor_ = std::make_unique<TMotorCadForne>(visao, estado_, porta, ligacoes_->Topicos(), ConexaoPrincipal());
    ligarBotoes();
    ligarCampos();
    // An error in either step is shown as a message and the window still comes into being. If
    // Preparar throws, FormCreate is skipped.
    protegido([this] {
        ligacoes_->Preparar();
        motor_->FormCreate();
    });
    Instancia() = this;
}

// Cuts the application's signals first, so that none reaches a window half taken down. The engine
// goes before ligacoes_, because it was built on the topics held there.
TFCdForne::~TFCdForne()
{
    disconnect(qApp, nullptr, this, nullptr);
    motor_.reset();
    ligacoes_.reset();
    // Cleared only if it still points here: a window created later has already put itself in its
    // place.
    if (Instancia() == this)
        Instancia() = nullptr;
}

QPointer<TFCdForne>& TFCdForne::Instancia()
{
    // One pointer for the whole program, handed out by reference so that the constructor and
    // destructor can set it. It is null while no window has registered itself.
    static QPointer<TFCdForne> instancia;
    return instancia;
}

void TFCdForne::Registrar()
{
    // One window of the item: a second opening brings the open one forward.
    RegistrarTelaMenu(u"Fornec"_s, [] { return new TFCdForne; });
}

const QStringList& TFCdForne::Abas()
{
    // The order is the tab order. The first name belongs to the page built by montarDados, and
    // Pagina uses a name's position here as the index of its tab, so tabs and names must stay in
    // step.
    static const QStringList abas = {u"Dados"_s, u"Histórico"_s, u"Contatos"_s, u"Linhas"_s};
    return abas;
}

// ------------------------------------------------------------------ layout

void TFCdForne::montarTela()
{
    // Stacks the tabs, the supplier name strip, the buttons and the status labels from top to
    // bottom. Only the tabs have a stretch factor, so they take the spare height.
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(4, 4, 4, 4);
    geral->setSpacing(4);
    abas_ = new QTabWidget(this);
    abas_->setObjectName(u"PageFornece"_s);
    controles_.Registrar(abas_);
    abas_->addTab(montarDados(), Abas()[0]);
    // The other pages start empty, with just a layout, to be filled by whoever asks for them
    // through Pagina.
    for (int i = 1; i < Abas().size(); ++i) {
        auto* pagina = new QWidget(abas_);
        pagina->setObjectName(u"Pagina"_s + QString::number(i));
        new QVBoxLayout(pagina);
        abas_->addTab(pagina, Abas()[i]);
    }
    geral->addWidget(abas_, 1);

    auto* nome = new QLabel(this);
    nome->setObjectName(u"pnlNomeFornecedor"_s);
    nome->setFrameShape(QFrame::Panel);
    // Without this the label would not paint its background, and the palette colour set below
    // would not show.
    nome->setAutoFillBackground(true);
    QPalette p = nome->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    nome->setPalette(p);
    controles_.Registrar(nome);
    geral->addWidget(nome);

    auto* botoes = new QHBoxLayout;
    {
        TLinhaControles l(this, controles_, botoes);
        l.botao(u"BtInc"_s, u"&Inclusão"_s)
            .botao(u"BtAlt"_s, u"&Alteração"_s)
            .botao(u"BtExc"_s, u"&Exclusão"_s)
            .botao(u"BtCons"_s, u"&Consulta"_s)
            .botao(u"BtPesq"_s, u"&Pesquisa"_s)
            .botao(u"BtLista"_s, u"&Lista"_s)
            .botao(u"BtSele"_s, u"S&eleção"_s)
            .botao(u"BtEtiquetas"_s, u"E&tiquetas"_s)
            .botao(u"BtImportar"_s, u"&Importar"_s)
            .botao(u"BtAnterior"_s, u"A&nterior"_s)
            .botao(u"BtProximo"_s, u"&Próximo"_s)
            .botao(u"BtVoltar"_s, u"Voltar"_s)
            .botao(u"BtOk"_s, u"&Ok"_s)
            .botao(u"BtCancelar"_s, u"&Cancelar"_s)
            .botao(u"BtSair"_s, u"&Sair"_s);
    }
    geral->addLayout(botoes);
    // Sair is left out, so the window can be closed from the start. Voltar is left out too, since
    // it is governed by being shown or hidden.
    for (const QString& b : {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtPesq"_s, u"BtLista"_s, u"BtSele"_s,
                             u"BtEtiquetas"_s, u"BtImportar"_s, u"BtAnterior"_s, u"BtProximo"_s, u"BtOk"_s,
                             u"BtCancelar"_s})
        controles_.Habilitar(b, false);
    // Voltar stands, enabled, only beside the search grid.
    controles_.Mostrar(u"BtVoltar"_s, false);

    auto* barra = new QHBoxLayout;
    barra->setSpacing(2);
    for (int i = 0; i < 2; ++i) {
        status_[i] = new QLabel(this);
        status_[i]->setObjectName(u"BarraStatus"_s + QString::number(i));
        status_[i]->setFrameShape(QFrame::Panel);
        status_[i]->setFrameShadow(QFrame::Sunken);
        if (i == 0)
            status_[i]->setFixedWidth(120);
        // The index doubles as the stretch factor: panel 0 gets 0 and keeps its 120 pixels, panel
        // 1 gets 1 and takes the rest of the width.
        barra->addWidget(status_[i], i);
    }
    geral->addLayout(barra);
}

// Builds the first tab row by row. Each name given to a control is the key by which the rest of
// the class finds it, so a control renamed here must be renamed in the size table, the case lists,
// the button wiring and the lists at the top as well.
QWidget* TFCdForne::montarDados()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(u"Dados"_s);
    auto* v = new QVBoxLayout(pagina);
    v->setSpacing(3);
    // Each call starts a new row in the page's layout. The blocks below keep one row each, so a
    // row object ends before the next one begins.
    const auto linha = [&] { return std::make_unique<TLinhaControles>(pagina, controles_, v); };
    {
        auto l = linha();
        l->rotulo(u"Código"_s).campo(u"CodFornec"_s, 70).caixa(u"Desativado"_s, u"Desativado"_s);
        l->rotulo(u"(Desativado)"_s, u"lbDesativado"_s);
        l->rotulo(u"Pessoa"_s).campo(u"CodTipoPes"_s, 24).lista(u"MostraTipoPes"_s, 100, false);
        l->rotulo(u"CNPJ/CPF"_s).campo(u"CGCCPF"_s, 150).botao(u"btnRecuperaCNPJ"_s, u"..."_s, 28);
        l->rotulo(u"Identificação"_s).lista(u"cmbIdentificacao"_s, 110, false);
    }
    {
        auto l = linha();
        l->rotulo(u"Nome"_s).campo(u"Nome"_s, 420).rotulo(u"Fantasia"_s).campo(u"NomeFantasia"_s, 340);
    }
    {
        auto l = linha();
        l->rotulo(u"Tipo"_s).campo(u"CodTipo"_s, 40).lista(u"MostraTipoFor"_s, 240).botao(u"BtIncTipoFor"_s, u"+"_s, 28);
        l->rotulo(u"Porte"_s).campo(u"TipoFornec"_s, 24).lista(u"MostraTipoFornec"_s, 120, false);
        l->rotulo(u"Comissão %"_s, u"LbComissao"_s).campo(u"ComissaoPerc"_s, 70);
    }
    {
        auto l = linha();
        l->rotulo(u"Endereço"_s).campo(u"Endereco"_s, 380).rotulo(u"Número"_s).campo(u"Numero"_s, 80);
        l->rotulo(u"Complemento"_s).campo(u"Complemento"_s, 260);
    }
    {
        auto l = linha();
        l->rotulo(u"Bairro"_s).campo(u"Bairro"_s, 240).rotulo(u"UF"_s).campo(u"Estado"_s, 34);
        l->rotulo(u"Cidade"_s).campo(u"CodCidade"_s, 60).lista(u"MostraCidade"_s, 250);
        l->botao(u"BtIncluiCidade"_s, u"+"_s, 28);
        l->rotulo(u"CEP"_s).campo(u"Cep"_s, 90).botao(u"btnCep"_s, u"..."_s, 28);
    }
    {
        auto l = linha();
        l->rotulo(u"Telefone"_s).campo(u"Fone"_s, 130).rotulo(u"Fax"_s).campo(u"Fax"_s, 130);
        l->rotulo(u"Celular"_s).campo(u"Celular"_s, 130).rotulo(u"Contato"_s).campo(u"Contato"_s, 220);
    }
    {
        auto l = linha();
        l->rotulo(u"Insc. Estadual"_s).campo(u"InscEst"_s, 150).rotulo(u"Insc. Municipal"_s).campo(u"InscMun"_s, 150);
        l->rotulo(u"E-mail"_s).campo(u"EMail"_s, 300);
    }
    {
        auto l = linha();
        l->rotulo(u"Home page"_s).campo(u"HomePage"_s, 260);
        l->rotulo(u"Cliente"_s).campo(u"CodCliente"_s, 90).campo(u"MostraCliente"_s, 280);
        l->botao(u"BtIncluirCliente"_s, u"+"_s, 28);
    }
    {
        auto l = linha();
        l->rotulo(u"Conta contábil"_s, u"LbContaRedu"_s).campo(u"ContaRedu"_s, 80).lista(u"MostraCtCtBred"_s, 280);
        l->botao(u"BtIncCtContabil"_s, u"+"_s, 28);
        l->rotulo(u"Conta caixa"_s, u"LbContaCx"_s).campo(u"ContaCx"_s, 80).lista(u"MostraCx"_s, 260);
        l->botao(u"BtIncContaCx"_s, u"+"_s, 28);
    }
    {
        auto l = linha();
        l->rotulo(u"Característica tributária"_s).lista(u"cmbCtbr"_s, 260);
        l->rotulo(u"Regime"_s).lista(u"cmbRegime"_s, 300, false).lista(u"cmbDetalhe"_s, 150, false);
    }
    {
        auto l = linha();
        l->rotulo(QString(), u"LbCampoLivre1"_s).campo(u"CampoLivre1"_s, 200);
        l->rotulo(QString(), u"LbCampoLivre2"_s).campo(u"CampoLivre2"_s, 200);
        l->botao(u"btListarContas"_s, u"F12 - Incluir Conta nas Filiais"_s, 200);
    }
    // Created before the row that carries its label but added to the layout after it, so the label
    // stands above the box.
    auto* obs = new QPlainTextEdit(pagina);
    obs->setObjectName(u"Observacao"_s);
    obs->setFixedHeight(70);
    controles_.Registrar(obs);
    {
        auto l = linha();
        l->rotulo(u"Observação"_s).rotulo(u"Para sair"_s, u"LbParaSair"_s).rotulo(u"Tecle <TAB>."_s, u"LbTecleTab"_s);
        l->botao(u"btnVideoTrei"_s, u"Vídeo de treinamento"_s, 150);
    }
    v->addWidget(obs);
    v->addStretch(1);

    // The code takes digits only.
    auto* codigo = qobject_cast<QLineEdit*>(controles_.Controle(u"CodFornec"_s));
    codigo->setMaxLength(6);
    codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), codigo));
    auto* porte = qobject_cast<QLineEdit*>(controles_.Controle(u"TipoFornec"_s));
    porte->setMaxLength(1);
    // The "?" allows the empty text as well as one digit, so the field can still be cleared.
    porte->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]?"_s), porte));
    // Maximum lengths in characters. Each name must be that of a line edit made above, because the
    // loop uses the result of the cast directly. Fields with an input mask are set apart below, as
    // their mask already fixes the length.
    const QPair<const char16_t*, int> tamanhos[] = {
        {u"Nome", 50},     {u"NomeFantasia", 40}, {u"CodTipo", 3},    {u"Endereco", 50}, {u"Complemento", 60},
        {u"Numero", 10},   {u"Bairro", 30},       {u"Estado", 2},     {u"CodCidade", 5}, {u"Fone", 14},
        {u"Fax", 14},      {u"Celular", 14},      {u"CodTipoPes", 1}, {u"InscEst", 15},  {u"InscMun", 15},
        {u"Contato", 20},  {u"HomePage", 30},     {u"EMail", 100},    {u"CampoLivre1", 20}, {u"CampoLivre2", 20},
        {u"ContaRedu", 7}, {u"CodCliente", 8},
    };
    for (const auto& [nome, tamanho] : tamanhos)
        qobject_cast<QLineEdit*>(controles_.Controle(QString::fromUtf16(nome)))->setMaxLength(tamanho);
    // Shown for information only: the user types the code in CodCliente, not the name here.
    qobject_cast<QLineEdit*>(controles_.Controle(u"MostraCliente"_s))->setReadOnly(true);
    // Typed in upper case, the web addresses in lower case.
    const auto caixa = [this](const QStringList& Nomes, bool Alta) {
        for (const QString& nome : Nomes) {
            auto* e = qobject_cast<QLineEdit*>(controles_.Controle(nome));
            // textEdited fires for typing and pasting but not for setText. The setText below
            // therefore does not call this handler again, and text filled in by the program keeps
            // its case.
            connect(e, &QLineEdit::textEdited, e, [e, Alta](const QString& Texto) {
                const QString novo = Alta ? Texto.toUpper() : Texto.toLower();
                // Text already in the right case is left alone, since setText would needlessly
                // clear the field's undo history.
                if (novo != Texto) {
                    // setText moves the cursor to the end, so the position is kept and put back.
                    // Typing "b" between the letters of "AC" gives "AbC" with the cursor at 2; the
                    // text becomes "ABC" and the cursor returns to 2 instead of staying at 3.
                    const int cursor = e->cursorPosition();
                    e->setText(novo);
                    e->setCursorPosition(cursor);
                }
            });
        }
    };
    caixa({u"Nome"_s, u"NomeFantasia"_s, u"Endereco"_s, u"Complemento"_s, u"Numero"_s, u"Bairro"_s, u"Estado"_s,
           u"CodTipoPes"_s, u"InscEst"_s, u"InscMun"_s, u"Contato"_s, u"CodCliente"_s},
          true);
    caixa({u"HomePage"_s, u"EMail"_s}, false);
    // The dash belongs to the mask and stays in the text, so a field left blank reads "-" and not
    // an empty string. The dots of ContaCx behave the same way.
    qobject_cast<QLineEdit*>(controles_.Controle(u"Cep"_s))->setInputMask(u"99999-999;_"_s);
    qobject_cast<QLineEdit*>(controles_.Controle(u"ContaCx"_s))->setInputMask(u"99.99.999;_"_s);
    controles_.DefinirDica(u"CodCliente"_s, u"Caso o fornecedor também seja cliente, este campo deverá apontar para o "
                                            u"registro correspondente na tabela de clientes."_s);
    controles_.DefinirDica(u"BtIncluirCliente"_s, u"Inclui Clientes"_s);
    controles_.DefinirDica(u"btnRecuperaCNPJ"_s, u"Procurar dados de CNPJ na Receita Federal"_s);
    controles_.DefinirDica(u"btnCep"_s, u"Clique aqui p/ atualizar o endereço de acordo com o Cep digitado."_s);
    // These start hidden and take up no room in their rows until they are shown.
    controles_.Mostrar(u"lbDesativado"_s, false);
    controles_.Mostrar(u"LbParaSair"_s, false);
    controles_.Mostrar(u"LbTecleTab"_s, false);
    controles_.Mostrar(u"btListarContas"_s, false);
    qobject_cast<QLabel*>(controles_.Controle(u"lbDesativado"_s))->setStyleSheet(u"color: red"_s);
    return pagina;
}

// Gives each button its action, either in the engine or in one of the topics. It runs once, from
// the constructor; a second run would connect the buttons again and make each click act twice.
void TFCdForne::ligarBotoes()
{
    const auto liga = [this](const QString& Nome, std::function<void()> Acao) {
        auto* b = qobject_cast<QAbstractButton*>(controles_.Controle(Nome));
        // The window is the connection's context object, so the connection ends with the window
        // and the lambda cannot run after it.
        connect(b, &QAbstractButton::clicked, this, [Acao = std::move(Acao)] { Acao(); });
    };
    // The lambdas keep a reference to this object, not to the pointer. ligacoes_ must therefore
    // not be given another object while the buttons can still be clicked.
    TLigacoesCdForne& t = *ligacoes_;
    // A mode that waits for a code starts with the code's search keys.
    liga(u"BtInc"_s, [this] { motor_->BtIncClick(); });
    // The engine enters the mode first and the search keys are started afterwards. Exclusion and
    // consultation follow the same order, while inclusion does not start the search keys.
    liga(u"BtAlt"_s, [this, &t] {
        motor_->BtAltClick();
        t.Pesquisa().IniciarChaves();
    });
    liga(u"BtExc"_s, [this, &t] {
        motor_->BtExcClick();
        t.Pesquisa().IniciarChaves();
    });
    liga(u"BtCons"_s, [this, &t] {
        motor_->BtConsClick();
        t.Pesquisa().IniciarChaves();
    });
    // OK on the search grid chooses its row.
    liga(u"BtOk"_s, [this, &t] {
        // In mode "P" the button takes the same path as a double click on the grid row. In any
        // other mode the engine handles the confirmation.
        if (estado_.Opcao == u"P"_s)
            t.Pesquisa().GridFornecedorDblClick();
        else
            motor_->BtOkClick();
    });
    liga(u"BtCancelar"_s, [this] { motor_->BtCancelarClick(); });
    liga(u"BtSair"_s, [this] { motor_->BtSairClick(); });
    liga(u"BtPesq"_s, [&t] { t.Pesquisa().BtPesqClick(); });
    liga(u"BtVoltar"_s, [&t] { t.Pesquisa().BtVoltarClick(); });
    liga(u"BtLista"_s, [&t] { t.Pesquisa().BtListaClick(); });
    liga(u"BtSele"_s, [&t] { t.Pesquisa().BtProcuraClick(); });
    liga(u"BtEtiquetas"_s, [&t] { t.Pesquisa().BtEtiquetaClick(); });
    liga(u"BtAnterior"_s, [&t] { t.Campos().BtAnteriorClick(); });
    liga(u"BtProximo"_s, [&t] { t.Campos().BtProximoClick(); });
    liga(u"BtImportar"_s, [&t] { t.Campos().BtImportarClick(); });
    liga(u"BtIncluirCliente"_s, [&t] { t.Campos().BtIncluirClienteClick(); });
    liga(u"btnVideoTrei"_s, [&t] { t.Campos().btnVideoTreiClick(); });
    liga(u"btnCep"_s, [&t] { t.Enderecos().btnCepClick(); });
    liga(u"btnRecuperaCNPJ"_s, [&t] { t.Enderecos().btnRecuperaCNPJClick(); });
    liga(u"btListarContas"_s, [&t] { t.Contas().AbrirLista(); });
    // These "+" buttons only open another register. Nothing is handed back to this window by the
    // call.
    liga(u"BtIncTipoFor"_s, [] { AbrirTelaForm(u"CadTipFor"_s); });
    liga(u"BtIncluiCidade"_s, [] { AbrirTelaMenu(u"Cidades1"_s); });
    // The chart of accounts and the cash accounts, under their form names.
    liga(u"BtIncCtContabil"_s, [] { AbrirTelaForm(u"CadCtCtb"_s); });
    liga(u"BtIncContaCx"_s, [] { AbrirTelaForm(u"CadPContas"_s); });
}

QWidget* TFCdForne::Pagina(const QString& Aba) const
{
    // An unknown name gives index -1 and so a null page, which the caller must be ready for.
    const int i = Abas().indexOf(Aba);
    return i < 0 ? nullptr : abas_->widget(i);
}

// ------------------------------------------------------------------- view

void TFCdForne::MostrarAba(const QString& Aba)
{
    // Finds the tab by its visible title, so the name must match to the accent, as in "Histórico".
    // A name that matches no tab leaves the current one in front.
    for (int i = 0; i < abas_->count(); ++i)
        if (abas_->tabText(i) == Aba)
            abas_->setCurrentIndex(i);
}

QString TFCdForne::AbaAtual() const
{
    // Gives the tab's title, in the same form that MostrarAba and Pagina accept.
    return abas_->tabText(abas_->currentIndex());
}

QString TFCdForne::Status(int Painel) const
{
    // A panel other than 0 or 1 reads as empty text, and DefinirStatus ignores it in the same way.
    return Painel >= 0 && Painel < 2 ? status_[Painel]->text() : QString();
}

void TFCdForne::DefinirStatus(int Painel, const QString& Texto)
{
    if (Painel >= 0 && Painel < 2)
        status_[Painel]->setText(Texto);
}

void TFCdForne::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    if (Controle == u"MostraTipoPes"_s) {
        // Each person type keeps its key ("F", "J"), which the customer
        // import writes into the list.
        QList<QPair<QString, QString>> tipos;
        // The key is the item's first letter in upper case, so an item "Jurídica" is stored under
        // "J". Two items with the same first letter would share a key.
        for (const QString& item : Itens)
            tipos.append({item.left(1).toUpper(), item});
        controles_.DefinirLista(Controle, tipos);
    } else {
        controles_.DefinirItens(Controle, Itens);
    }
    // A combo box picks its first item by itself when filled. Going back to -1 leaves nothing
    // chosen until the user or the engine makes a choice.
    controles_.DefinirIndice(Controle, -1);
}

int TFCdForne::Indice(const QString& Controle) const
{
    return controles_.Indice(Controle);
}

void TFCdForne::DefinirIndice(const QString& Controle, int Valor)
{
    controles_.DefinirIndice(Controle, Valor);
}

void TFCdForne::DefinirMascara(const QString& Controle, const QString& Mascara)
{
    // A name that does not lead to a line edit is passed over. An empty mask removes the one in
    // force.
    if (auto* e = qobject_cast<QLineEdit*>(controles_.Controle(Controle)))
        e->setInputMask(mascaraQtCdForne(Mascara));
}

// ------------------------------------------------------------------- port

QString TFCdForne::NivelAcesso()
{
    // Reads the level from the session and hands it over as text, whereas NivelAcessoForm asks by
    // the form's name and then applies the administrators' exception.
    return QString::number(sessaoAtual::nivelAcesso(kNomeFormCdForne));
}

QString TFCdForne::NivelAcessoForm()
{
    QString nivel;
    FNivelAcessoForm(kNomeFormCdForne, nivel);
    // The administrators hold every right on every form.
    if (FUsuarioLogadoMestre())
        nivel = u"3"_s;
    return nivel;
}

void TFCdForne::FocarProximo(bool Anterior)
{
    // The flag is turned round: Anterior asks for the previous control, while FocaProximo takes
    // true for the next one.
    FocaProximo(!Anterior);
}

// Returns the name of the first listed combo box whose list is visible, or an empty string when
// none is dropped. Combo boxes missing from kListasCdForne are not noticed.
QString TFCdForne::ListaAberta()
{
    for (const QString& nome : kListasCdForne) {
        auto* c = qobject_cast<QComboBox*>(controles_.Controle(nome));
        if (c && c->view() && c->view()->isVisible())
            return nome;
    }
    return {};
}

void TFCdForne::FecharListaAberta()
{
    // Goes through all the lists without asking which one is open, as hidePopup has no effect on a
    // list that is not dropped.
    for (const QString& nome : kListasCdForne)
        if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(nome)))
            c->hidePopup();
}

void TFCdForne::DefinirObservacaoSomenteLeitura(bool Sim)
{
    qobject_cast<QPlainTextEdit*>(controles_.Controle(u"Observacao"_s))->setReadOnly(Sim);
}

void TFCdForne::StatusFonteNormal()
{
    // Works on a copy of the label's font, so only the weight changes and the family and size stay
    // as they are.
    QFont f = status_[1]->font();
    f.setBold(false);
    status_[1]->setFont(f);
}

void TFCdForne::FiltroEndereco()
{
    ligacoes_->Enderecos().PFiltroEndereco();
}

void TFCdForne::FecharJanela()
{
    Fechar();
}

// ------------------------------------------------------------------- events

bool TFCdForne::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    UltimaTecla = tecla;
    bool usada = false;
    protegido([&] {
        // Enter moves through the contacts grid's cells and chooses the
        // search grid's row: the grids' own.
        QWidget* foco = QApplication::focusWidget();
        // isAncestorOf also covers a cell editor opened inside the contacts tab. The search grid
        // is compared by pointer, so it counts only when it holds the focus itself.
        if (tecla == TMotorCadForne::kEnter && foco
            && (ligacoes_->AbaContatos()->isAncestorOf(foco) || foco == ligacoes_->Painel()->GridFornecedor)) {
            // This path and the F12 one leave before the engine sees the key, so the last key is
            // written into the shared state here.
            estado_.UltimaTecla = tecla;
            return;
        }
        if (tecla == kF12CdForne) {
            // F12 is the accounts list's while its button is shown.
            estado_.UltimaTecla = tecla;
            ligacoes_->Contas().TeclaF12();
            // F12 counts as used even when the accounts list does nothing with it, so it never
            // reaches the focused control after a normal return.
            usada = true;
            return;
        }
        usada = motor_->FormKeyDown(tecla);
    });
    return usada;
}

bool TFCdForne::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The filter can be called while the engine is not there yet or is already gone, hence the
    // test of motor_.
    if (Evento->type() == QEvent::KeyRelease && motor_)
        motor_->FormKeyUp();
    // descidas_ pairs an object with an action to run each time that object is shown. The action
    // runs before the event goes on to the base class, and the event itself is not held back.
    if (Evento->type() == QEvent::Show && descidas_.contains(Objeto))
        protegido(descidas_.value(Objeto));
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

void TFCdForne::closeEvent(QCloseEvent* Evento)
{
    // A refusal from the engine ignores the event and returns before anything is cleared, so the
    // window stays open with its mode intact.
    if (!motor_->FormCloseQuery()) {
        Evento->ignore();
        return;
    }
    // The mode is cleared before the search topic closes and before the base class finishes the
    // event.
    estado_.Opcao.clear();
    ligacoes_->Pesquisa().FormClose();
    TFrmChildBasico::closeEvent(Evento);
}

void TFCdForne::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // A window can be shown many times, for instance after being hidden. The form's opening steps
    // belong to the first time only.
    if (!mostrado_) {
        mostrado_ = true;
        protegido([this] {
            ligacoes_->Campos().FormShow(windowTitle());
            ligacoes_->Pesquisa().OcultarPesquisa();
        });
    }
    // A child window is activated through its frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !ligadoAoQuadro_) {
        // Has a flag of its own, apart from mostrado_, because the frame may not be the parent yet
        // at the first show. Without it each further show would add a connection, and one
        // activation would call FormActivate several times.
        ligadoAoQuadro_ = true;
        connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { motor_->FormActivate(); });
    }
    // Runs on every show, not only the first. Together with the frame's signal and the
    // WindowActivate event, FormActivate can run more than once for what the user sees as one
    // activation, so it must bear repetition.
    motor_->FormActivate();
}

bool TFCdForne::event(QEvent* Evento)
{
    // Window events may arrive while the engine does not exist, so motor_ is tested first. The
    // event still goes on to the base class.
    if (Evento->type() == QEvent::WindowActivate && motor_)
        motor_->FormActivate();
    return TFrmChildBasico::event(Evento);
}

void TFCdForne::paintEvent(QPaintEvent* Evento)
{
    TFrmChildBasico::paintEvent(Evento);
    if (pintado_)
        return;
    // Set before the call is queued, so a second paint that comes before the timer fires does not
    // queue it again. As the timer is tied to this window, the call is dropped if the window is
    // destroyed first.
    pintado_ = true;
    // The first paint may close the window: after the paint is over.
    QTimer::singleShot(0, this, [this] { protegido([this] { ligacoes_->Campos().FormPaint(); }); });
}

void TFCdForne::Mostrar(const QString& Controle, bool Sim)
{
    // The search strip is the panel's: shown and hidden with it.
    if (kPesquisaCdForne.contains(Controle)) {
        // One name of the strip is enough to move the whole of it: hiding "BtLocalizar" hides the
        // panel with its grid and fields too. ligacoes_ must exist by then.
        ligacoes_->Painel()->MostrarPesquisa(Sim);
        return;
    }
    TVisaoPorControles<IVisaoCadForne>::Mostrar(Controle, Sim);
}

// Runs an action and turns a std::exception into an error message, so that it does not escape into
// Qt's event handling. The rest of the action is abandoned, but what it had already changed stays
// changed. Exceptions of other types pass through.
void TFCdForne::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}
