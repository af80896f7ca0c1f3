/*
 * Shows the settings of the exchange routine in a modal window with two pages, one for options and
 * one for user permissions. The form is the view and TMotorConfiguraTrocas holds the logic:
 * signals call the engine through protegido, and the engine reads and changes the widgets by name
 * through controles_ and the methods at the end. The widgets must therefore exist before the
 * engine is made. Enter needs extra care, as it runs a field's exit step before the focus may move
 * and decides whether an account list gets its entry step.
 */
#include "sales/exchanges/screens/frm_configura_trocas.h"

#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "sales/exchanges/dialogos_trocas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one open window, set by the constructor and handed out by Instancia. It is null while none
// is open.
TFrmConfiguraTrocas* configuraTelaAberta = nullptr;

const QStringList configuraNaoSimPerguntar{u"Não"_s, u"Sim"_s, u"Perguntar"_s};

// The group's items side by side, in one row.
TRadioGroup* configuraDeitado(TRadioGroup* Grupo)
{
    // The cast isn't checked, so this holds only while TRadioGroup lays out its buttons in a
    // QGridLayout.
    auto* grade = static_cast<QGridLayout*>(Grupo->layout());
    for (int i = 0; i < Grupo->Count(); ++i) {
        // removeWidget takes the button out of its old cell without deleting it. Three items end
        // up in row 0, columns 0, 1 and 2.
        grade->removeWidget(Grupo->Botao(i));
        grade->addWidget(Grupo->Botao(i), 0, i);
    }
    grade->setContentsMargins(6, 2, 6, 2);
    return Grupo;
}

}  // namespace

TFrmConfiguraTrocas::TFrmConfiguraTrocas(QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoConfiguraTrocas>(controles_, *this)
{
    // Set before anything else, so code run while the window is being built already finds it
    // through Instancia.
    configuraTelaAberta = this;
    setObjectName(u"FrmConfiguraTrocas"_s);
    setWindowTitle(QString::fromUtf8(TMotorConfiguraTrocas::kTitulo));
    setModal(true);
    // The engine receives this form as its view and FormCreate may touch any control, so the
    // widgets come first, then the engine, then FormCreate. An error in FormCreate is shown as a
    // message and the window is still built.
    montarTela();
    motor_ = std::make_unique<TMotorConfiguraTrocas>(*this, TConexao::get()->GetConexao());
    protegido([this] { motor_->FormCreate(); });
}

TFrmConfiguraTrocas::~TFrmConfiguraTrocas()
{
    // Registrar may already have cleared the pointer, or a newer window may have taken it; only
    // this window's own entry is removed.
    if (configuraTelaAberta == this)
        configuraTelaAberta = nullptr;
}

TFrmConfiguraTrocas* TFrmConfiguraTrocas::Instancia()
{
    return configuraTelaAberta;
}

void TFrmConfiguraTrocas::Registrar()
{
    // What is registered is a function that runs the whole window: create or reuse, show modally,
    // then release.
    Registro<TTelaConfiguraTrocas>::registrar([] {
        if (!configuraTelaAberta)
            configuraTelaAberta = new TFrmConfiguraTrocas;
        // The QPointer turns null if the window is destroyed while it is shown, so the code after
        // the modal run can test for that instead of using a dead pointer.
        const QPointer<TFrmConfiguraTrocas> tela(configuraTelaAberta);
        // Closing must not delete the window, because its release is done below.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        dialogoModal::executar(*tela);
        if (tela) {
            // Cleared now and not at the later deletion; otherwise a new request in between would
            // reuse a window that is about to go.
            if (configuraTelaAberta == tela)
                configuraTelaAberta = nullptr;
            // Deferred to the event loop, so events still being handled for the window can finish.
            tela->deleteLater();
        }
    });
}

void TFrmConfiguraTrocas::montarTela()
{
    setFixedSize(1060, 600);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);
    auto* abas = new QTabWidget(this);
    abas->setObjectName(u"pgcConfiguracoes"_s);
    controles_.Registrar(abas);
    QWidget* configuracoes = montarConfiguracoes(abas);
    QWidget* permissoes = montarPermissoes(abas);
    abas->addTab(configuracoes, u"Configurações"_s);
    abas->addTab(permissoes, u"Permissões de usuários"_s);
    geral->addWidget(abas, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (const auto& [nome, legenda] :
         {QPair<QString, QString>{u"btnOK"_s, u"&OK"_s}, QPair<QString, QString>{u"btnSair"_s, u"&Sair"_s}}) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(nome);
        // Push buttons in a dialog take Enter by default. Here Enter belongs to the fields,
        // handled in FormKeyDown, so that is switched off.
        b->setAutoDefault(false);
        controles_.Registrar(b);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    // The cast isn't checked: it relies on the loop above having registered a push button under
    // this name.
    connect(static_cast<QPushButton*>(controles_.Controle(u"btnOK"_s)), &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->btnOKClick(); }); });
    connect(static_cast<QPushButton*>(controles_.Controle(u"btnSair"_s)), &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->btnSairClick(); }); });
    // The signal covers the whole application, so focoMudou compares the widget with the ones it
    // cares about. It can also arrive before the engine exists.
    connect(qApp, &QApplication::focusChanged, this, &TFrmConfiguraTrocas::focoMudou);
}

QWidget* TFrmConfiguraTrocas::montarConfiguracoes(QWidget* Pai)
{
    auto* pagina = new QWidget(Pai);
    pagina->setObjectName(u"tbsConfiguracoes"_s);
    controles_.Registrar(pagina);
    auto* grade = new QGridLayout(pagina);
    grade->setVerticalSpacing(4);

    auto* estoque = new TRadioGroup(u"Movimentação de Estoque"_s,
                                    {u"Emissão NF de Devolução"_s, u"Finalização da Troca"_s}, 2, pagina);
    configuraDeitado(estoque);
    estoque->setObjectName(u"rdgMovEstoque"_s);
    controles_.Registrar(estoque);
    grade->addWidget(estoque, 0, 0, 1, 2);
    connect(estoque, &TRadioGroup::escolhaMudou, this, [this] { protegido([this] { motor_->rdgMovEstoqueClick(); }); });

    // Tracks the next free grid row. The stock group has row 0, the two origin groups take 1 and
    // 2, receipt and credit share 3, the write-off takes 4, the numbers and masks start at 5, and
    // the check boxes use 6 beside the lower half of the masks.
    int linha = 1;
    // The same group is built twice. The flag picks the names and is passed on to the engine,
    // which uses it to know which of the two it is dealing with.
    for (const bool identificado : {true, false}) {
        auto* grupo = new QGroupBox(identificado ? u"Documento de Origem Identificado"_s
                                                 : u"Documento de Origem Não Identificado"_s,
                                    pagina);
        auto* l = new QHBoxLayout(grupo);
        auto* codigo = new QLineEdit(grupo);
        codigo->setObjectName(identificado ? u"edtTpoIdentificado"_s : u"edtTpoNaoIdentificado"_s);
        codigo->setMaxLength(3);
        codigo->setFixedWidth(50);
        // Accepts up to three digits and also an empty field, so the code can be erased.
        codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,3}"_s), codigo));
        auto* combo = new QComboBox(grupo);
        combo->setObjectName(identificado ? u"cmbTpoIdentificado"_s : u"cmbTpoNaoIdentificado"_s);
        combo->setMinimumWidth(320);
        auto* ajuda = new QPushButton(u"?"_s, grupo);
        ajuda->setObjectName(identificado ? u"btnInfoTPOIdent"_s : u"btnInfoTPONaoIdent"_s);
        ajuda->setAutoDefault(false);
        ajuda->setFixedWidth(24);
        l->addWidget(codigo);
        l->addWidget(combo, 1);
        l->addWidget(ajuda);
        controles_.Registrar(codigo);
        controles_.Registrar(combo);
        controles_.Registrar(ajuda);
        grade->addWidget(grupo, linha++, 0, 1, 2);
        // textChanged fires for text set by the engine as well as for typing, while the list's
        // activated below comes only from the user.
        connect(codigo, &QLineEdit::textChanged, this,
                [this, identificado] { protegido([this, identificado] { motor_->edtTpoChange(identificado); }); });
        connect(combo, &QComboBox::activated, this,
                [this, identificado] { protegido([this, identificado] { motor_->cmbTpoClick(identificado); }); });
        connect(ajuda, &QPushButton::clicked, this, [this, identificado] {
            protegido([this, identificado] { motor_->btnInfoTPOIdentClick(identificado); });
        });
    }

    auto* comprovante = new TRadioGroup(u"Emitir Comprovante de Troca"_s, configuraNaoSimPerguntar, 3, pagina);
    configuraDeitado(comprovante);
    comprovante->setObjectName(u"rdgEmitirComprovante"_s);
    controles_.Registrar(comprovante);
    grade->addWidget(comprovante, linha, 0);
    auto* credito = new TRadioGroup(u"Gera Crédito ao Final da Troca"_s, configuraNaoSimPerguntar, 3, pagina);
    configuraDeitado(credito);
    credito->setObjectName(u"rdgGerarCreditoFinalTroca"_s);
    controles_.Registrar(credito);
    grade->addWidget(credito, linha++, 1);
    connect(credito, &TRadioGroup::escolhaMudou, this,
            [this] { protegido([this] { motor_->rdgGerarCreditoFinalTrocaClick(); }); });

    auto* abateGrupo = new QWidget(pagina);
    auto* al = new QVBoxLayout(abateGrupo);
    al->setContentsMargins(0, 0, 0, 0);
    auto* abate = new TRadioGroup(u"Gera Abatimento Financeiro ao Final da Troca"_s, configuraNaoSimPerguntar, 3,
                                  abateGrupo);
    configuraDeitado(abate);
    abate->setObjectName(u"rdgAbateFinanceiro"_s);
    controles_.Registrar(abate);
    // Each radio button gets its own name, so it can be reached singly as well as through the
    // group. The order must follow configuraNaoSimPerguntar: no, yes, ask.
    const QString rbts[] = {u"rbtAbateFinancFinalTrocaNao"_s, u"rbtAbateFinancFinalTrocaSim"_s,
                            u"rbtAbateFinancFinalTrocaPerguntar"_s};
    for (int i = 0; i < 3; ++i) {
        abate->Botao(i)->setObjectName(rbts[i]);
        controles_.Registrar(abate->Botao(i));
    }
    connect(abate, &TRadioGroup::escolhaMudou, this,
            [this] { protegido([this] { motor_->rbtAbateFinancFinalTrocaClick(); }); });
    auto* abateLinha = new QHBoxLayout;
    abateLinha->addWidget(abate, 1);
    auto* ajudaAbate = new QPushButton(u"?"_s, abateGrupo);
    ajudaAbate->setObjectName(u"btnAjudaAbatimentoFinanceiro"_s);
    ajudaAbate->setAutoDefault(false);
    ajudaAbate->setFixedWidth(24);
    controles_.Registrar(ajudaAbate);
    abateLinha->addWidget(ajudaAbate);
    al->addLayout(abateLinha);
    connect(ajudaAbate, &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->btnAjudaAbatimentoFinanceiroClick(); }); });
    // One row for returns (true) and one for deletions (false), each with an account code and a
    // list. The flag goes to the engine with each event.
    for (const bool devolucao : {true, false}) {
        auto* l = new QHBoxLayout;
        l->addWidget(new QLabel(devolucao ? u"Devolução:"_s : u"Exclusão:"_s, abateGrupo));
        auto* conta = new QLineEdit(abateGrupo);
        conta->setObjectName(devolucao ? u"edtContaCaixaDev"_s : u"edtContaCaixaExc"_s);
        // Seven digits in the form 99.99.999. An unfilled field reads ".." because the dots
        // remain, so a test for blank has to strip them, as FormKeyDown does.
        conta->setInputMask(u"99.99.999;_"_s);
        conta->setFixedWidth(80);
        auto* combo = new QComboBox(abateGrupo);
        combo->setObjectName(devolucao ? u"cmbMostraContaCaixaDev"_s : u"cmbMostraContaCaixaExc"_s);
        combo->setMinimumWidth(260);
        l->addWidget(conta);
        l->addWidget(combo, 1);
        al->addLayout(l);
        controles_.Registrar(conta);
        controles_.Registrar(combo);
        connect(conta, &QLineEdit::textChanged, this,
                [this, devolucao] { protegido([this, devolucao] { motor_->edtContaCaixaChange(devolucao); }); });
        connect(combo, &QComboBox::activated, this, [this, devolucao] {
            protegido([this, devolucao] { motor_->cmbMostraContaCaixaClick(devolucao); });
        });
    }
    grade->addWidget(abateGrupo, linha++, 0, 1, 2);

    auto* numeros = new QGridLayout;
    const QPair<QString, QString> campos[] = {
        {u"edtQtdeDocumentos"_s, u"Quantidade de Documentos a Exibir na Pesquisa"_s},
        {u"edtDiasConsulta"_s, u"Número de Dias para Consulta de Documentos"_s},
    };
    int n = 0;
    for (const auto& [nome, legenda] : campos) {
        numeros->addWidget(new QLabel(legenda, pagina), n, 0);
        auto* e = new TNumEdit(pagina);
        e->setObjectName(nome);
        e->SetDecimals(0);
        // Three characters limit the number of documents to 999, and five limit the days to 99999.
        e->setMaxLength(nome == u"edtQtdeDocumentos"_s ? 3 : 5);
        e->setFixedWidth(70);
        controles_.Registrar(e);
        numeros->addWidget(e, n++, 1);
    }
    grade->addLayout(numeros, linha, 0);

    auto* mascaras = new QGroupBox(u"Máscaras"_s, pagina);
    auto* ml = new QGridLayout(mascaras);
    const QPair<QString, QString> mcampos[] = {{u"edtMascaraQuant"_s, u"Quantidade"_s},
                                               {u"edtMascaraValor"_s, u"Valor"_s},
                                               {u"edtExemplo"_s, u"Exemplo"_s}};
    n = 0;
    for (const auto& [nome, legenda] : mcampos) {
        ml->addWidget(new QLabel(legenda, mascaras), n, 0);
        auto* e = new QLineEdit(mascaras);
        e->setObjectName(nome);
        e->setMaxLength(20);
        ml->addWidget(e, n++, 1);
        controles_.Registrar(e);
    }
    // Setting and disabling go by name, so they work only after the loop has registered the field.
    controles_.DefinirTexto(u"edtExemplo"_s, u"####0.00"_s);
    controles_.Habilitar(u"edtExemplo"_s, false);
    // Spans two rows, so the masks sit beside both the numbers and the check boxes.
    grade->addWidget(mascaras, linha++, 1, 2, 1);

    // One entry per check box. An empty Ajuda means no help button, and its null Passo is then
    // never called, since the connection is made only where a button is.
    const struct {
        QString Nome, Legenda, Ajuda;
        void (TMotorConfiguraTrocas::*Passo)();
    } caixas[] = {
        {u"chkConsideraAcrescimo"_s, u"Desconsidera desconto do cabeçalho da venda (pedido do tipo 55)"_s,
         u"btnCasasDecimais"_s, &TMotorConfiguraTrocas::btnCasasDecimaisClick},
        {u"chkVisualizaPedidosFaturados"_s,
         u"Para os pedidos do tipo 55, permitir troca somente dos importados e faturados"_s, {}, nullptr},
        {u"chkInformarVendedor"_s, u"Informar vendedor ao final da troca"_s, u"btnInforVendedor"_s,
         &TMotorConfiguraTrocas::btnInforVendedorClick},
    };
    auto* cl = new QVBoxLayout;
    for (const auto& c : caixas) {
        auto* l = new QHBoxLayout;
        auto* caixa = new QCheckBox(c.Legenda, pagina);
        caixa->setObjectName(c.Nome);
        controles_.Registrar(caixa);
        l->addWidget(caixa);
        if (!c.Ajuda.isEmpty()) {
            auto* b = new QPushButton(u"?"_s, pagina);
            b->setObjectName(c.Ajuda);
            b->setAutoDefault(false);
            b->setFixedWidth(24);
            controles_.Registrar(b);
            l->addWidget(b);
            // Copied out of the table, because the table ends with this method while the slot
            // lives on.
            const auto passo = c.Passo;
            // A unique_ptr has no ->* operator, so the engine is dereferenced first and the method
            // called with .* on it.
            connect(b, &QPushButton::clicked, this, [this, passo] { protegido([this, passo] { ((*motor_).*passo)(); }); });
        }
        l->addStretch();
        cl->addLayout(l);
    }
    grade->addLayout(cl, linha, 0);
    // The empty row below the last one, row 7, takes the spare height and keeps the groups
    // together at the top.
    grade->setRowStretch(linha + 1, 1);
    return pagina;
}

QWidget* TFrmConfiguraTrocas::montarPermissoes(QWidget* Pai)
{
    auto* pagina = new QWidget(Pai);
    pagina->setObjectName(u"tbsPermissoes"_s);
    controles_.Registrar(pagina);
    auto* grade = new QGridLayout(pagina);
    // Each entry names a check box, its label and its list of users. The names are how the engine
    // reaches them, through controles_, Marcados and Marcar.
    const struct {
        QString Caixa, Legenda, Rotulo, LegendaRotulo, Lista;
    } grupos[] = {
        {u"chkItemSemDocOrig"_s, u"Permite Inclusão de Item sem Documento de Origem"_s, u"lblItemSemDocOrig"_s,
         u"Autorizados a Liberar"_s, u"lstItemSemDocOrig"_s},
        {u"chkItemPrecoPromo"_s, u"Permite Troca de Item Vendido com Preço Promocional"_s, u"lblItemPrecoPromo"_s,
         u"Usuários Permitidos"_s, u"lstItemPrecoPromo"_s},
        {u"chkAlteraCreditoItem"_s, u"Permite Alterar o Crédito do Item"_s, u"lblAlteraCreditoItem"_s,
         u"Usuários Permitidos"_s, u"lstAlteraCreditoItem"_s},
        {u"chkUsuarioReimpressao"_s, u"Permitir Reimprimir Comprovante ou Listagem da Troca"_s,
         u"lblUsuarioReimpressao"_s, u"Usuários Permitidos"_s, u"lstUsuarioReimpressao"_s},
        {u"chkAlterarDataTroca"_s, u"Permitir alterar data da troca"_s, u"lblAlterarDataTroca"_s,
         u"Usuários Permitidos"_s, u"lstAlterarDataTroca"_s},
    };
    int i = 0;
    for (const auto& g : grupos) {
        auto* grupo = new QGroupBox(pagina);
        auto* l = new QVBoxLayout(grupo);
        auto* caixa = new QCheckBox(g.Legenda, grupo);
        caixa->setObjectName(g.Caixa);
        auto* rotulo = new QLabel(g.LegendaRotulo, grupo);
        rotulo->setObjectName(g.Rotulo);
        auto* lista = new QListWidget(grupo);
        lista->setObjectName(g.Lista);
        l->addWidget(caixa);
        l->addWidget(rotulo);
        l->addWidget(lista, 1);
        controles_.Registrar(caixa);
        controles_.Registrar(rotulo);
        controles_.Registrar(lista);
        // Three groups to a row: the first three go to row 0, the fourth to row 1, column 0, and
        // the fifth to row 1, column 1.
        grade->addWidget(grupo, i / 3, i % 3);
        ++i;
        // A copy for the slot to keep, as the table of names is local. clicked fires for the
        // user's clicks but not when code sets the box with setChecked.
        const QString nome = g.Caixa;
        connect(caixa, &QCheckBox::clicked, this, [this, nome] { protegido([this, nome] { motor_->chkPermissaoClick(nome); }); });
    }
    return pagina;
}

// Runs an engine step and turns a standard exception into a message, because exceptions must not
// travel through Qt's event delivery. Other exception types aren't caught. The caller gets no sign
// of failure and goes on after it.
void TFrmConfiguraTrocas::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFrmConfiguraTrocas::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // The engine is null while the widgets are being built, and Depois is null when the focus
    // leaves the application.
    if (!motor_ || Antes == Depois || !Depois)
        return;
    (void)Antes;
    // The origin lists run their entry step however the focus got there. The account lists below
    // run it only if the last key seen by FormKeyDown was Enter.
    if (Depois == controles_.Controle(u"cmbTpoIdentificado"_s))
        protegido([this] { motor_->cmbTpoEnter(true); });
    else if (Depois == controles_.Controle(u"cmbTpoNaoIdentificado"_s))
        protegido([this] { motor_->cmbTpoEnter(false); });
    else if (UltimaTecla == VK_RETURN && Depois == controles_.Controle(u"cmbMostraContaCaixaDev"_s))
        protegido([this] { motor_->cmbMostraContaCaixaEnter(true); });
    else if (UltimaTecla == VK_RETURN && Depois == controles_.Controle(u"cmbMostraContaCaixaExc"_s))
        protegido([this] { motor_->cmbMostraContaCaixaEnter(false); });
}

QListWidget* TFrmConfiguraTrocas::lista(const QString& Nome) const
{
    // Gives null for an unknown name or another kind of control. The methods below use the result
    // untested, so the name must be one of the lists made in montarPermissoes.
    return qobject_cast<QListWidget*>(controles_.Controle(Nome));
}

int TFrmConfiguraTrocas::Opcao(const QString& Grupo) const
{
    return controles_.Indice(Grupo);
}

void TFrmConfiguraTrocas::DefinirOpcao(const QString& Grupo, int Indice)
{
    controles_.DefinirIndice(Grupo, Indice);
}

void TFrmConfiguraTrocas::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& Linhas)
{
    controles_.DefinirLista(Controle, Linhas);
}

void TFrmConfiguraTrocas::AbrirLista(const QString& Controle)
{
    // An empty list or one on a page that isn't showing is left closed, since its popup would have
    // nothing to show or no place to open.
    if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle)); c && c->isVisible() && c->count() > 0)
        c->showPopup();
}

void TFrmConfiguraTrocas::DefinirUsuarios(const QString& Lista, const QStringList& Usuarios)
{
    QListWidget* l = lista(Lista);
    // Refilling drops the old marks, so Marcar has to come after this.
    l->clear();
    for (const QString& u : Usuarios) {
        auto* item = new QListWidgetItem(u, l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Set even for unchecked users: Qt draws no check box on an item that has no check state.
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList TFrmConfiguraTrocas::Marcados(const QString& Lista) const
{
    QStringList marcados;
    const QListWidget* l = lista(Lista);
    // The names come back in list order; an empty list or one with no marks gives an empty result.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            marcados << l->item(i)->text();
    return marcados;
}

void TFrmConfiguraTrocas::Marcar(const QString& Lista, const QString& Usuario, bool Sim)
{
    QListWidget* l = lista(Lista);
    // The name must match exactly, including case. Repeated entries are all changed, and an
    // unknown user changes nothing.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == Usuario)
            l->item(i)->setCheckState(Sim ? Qt::Checked : Qt::Unchecked);
}

void TFrmConfiguraTrocas::MostrarPagina(const QString& Pagina)
{
    controles_.MostrarPagina(u"pgcConfiguracoes"_s, Pagina);
}

void TFrmConfiguraTrocas::Fechar(bool Ok)
{
    setResult(Ok ? QDialog::Accepted : QDialog::Rejected);
    if (Ok)
        accept();
    else
        reject();
}

bool TFrmConfiguraTrocas::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    // Stored before the key is handled, because Enter may move the focus further down and
    // focoMudou then reads it.
    UltimaTecla = tecla;
    // Escape takes the same path as the exit button, so the engine decides about leaving instead
    // of the dialog closing by itself.
    if (tecla == VK_ESCAPE) {
        protegido([this] { motor_->btnSairClick(); });
        return true;
    }
    if (tecla == VK_RETURN) {
        QWidget* foco = focusWidget();
        const QString nome = controles_.NomeDe(foco, this);
        // Stays empty when the focused control has no exit step, and Enter then goes straight to
        // the base form.
        std::function<void()> saida;
        if (nome == u"edtTpoIdentificado"_s)
            saida = [this] { motor_->edtTpoExit(true); };
        else if (nome == u"edtTpoNaoIdentificado"_s)
            saida = [this] { motor_->edtTpoExit(false); };
        else if (nome == u"edtContaCaixaDev"_s || nome == u"cmbMostraContaCaixaDev"_s)
            saida = [this] { motor_->edtContaCaixaExit(true); };
        else if (nome == u"edtContaCaixaExc"_s || nome == u"cmbMostraContaCaixaExc"_s)
            saida = [this] { motor_->edtContaCaixaExit(false); };
        if (saida) {
            // A list is judged by the code field beside it: Enter in cmbMostraContaCaixaDev looks
            // at edtContaCaixaDev. The other names are already those of code fields.
            const QString campo = nome.startsWith(u"cmb"_s) ? (nome.endsWith(u"Dev"_s) ? u"edtContaCaixaDev"_s
                                                                                        : u"edtContaCaixaExc"_s)
                                                           : nome;
            // Notes whether the field held something before the exit step. "12.34.567" counts as
            // filled. If the step clears it, it reads "..", which is blank without its dots, and
            // Enter stops here. A field that was blank from the start isn't a refusal, so Enter
            // goes on.
            const bool tinha = !controles_.Texto(campo).remove(QLatin1Char('.')).trimmed().isEmpty();
            protegido(saida);
            // A refused field was cleared and keeps the focus.
            if (tinha && controles_.Texto(campo).remove(QLatin1Char('.')).trimmed().isEmpty())
                return true;
        }
    }
    // Other keys, and Enter in an accepted field, get the base form's usual handling.
    return TFrmBasico::FormKeyDown(Evento);
}

void TFrmConfiguraTrocas::keyReleaseEvent(QKeyEvent* Evento)
{
    TFrmBasico::keyReleaseEvent(Evento);
}

void TFrmConfiguraTrocas::showEvent(QShowEvent* Evento)
{
    // The base class goes first, then the engine's FormShow. This happens on every show event, not
    // just the first, so FormShow has to bear being run again.
    TFrmBasico::showEvent(Evento);
    protegido([this] { motor_->FormShow(); });
}
