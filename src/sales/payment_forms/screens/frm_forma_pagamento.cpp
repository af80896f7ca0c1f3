/*
 * Builds the payment methods dialog in code and turns its widget events into calls on the payment
 * engine, motor_. Controls are registered by name in controles_, and the engine reaches them
 * through the view interface this form implements, so an object name is a contract and not just a
 * label. Widgets are made first, then the engine, then the connections that need the engine's
 * tabs. Handlers call the engine through protegido, which turns an exception into an error
 * message. FormKeyDown asks the engine what a key means, then runs the focused box's check before
 * the focus moves on.
 */
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/financiamento_forma_pagamento.h"
#include "sales/payment_forms/receber_forma_pagamento.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Starts with no rows; they arrive later through DefinirGrade. Cells cannot be edited, because an
// entry is changed through the boxes and buttons of its tab and the table only lists it. The table
// belongs to Dono as its Qt parent, so callers need not free it.
QTableWidget* grade(QWidget* Dono, const QString& Nome, const QStringList& Titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(Titulos.size()), Dono);
    g->setObjectName(Nome);
    g->setHorizontalHeaderLabels(Titulos);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // A hand over the titles.
    g->horizontalHeader()->setCursor(Qt::PointingHandCursor);
    return g;
}

// The installment grid's editors: the due date through the date mask, the
// value with digits and the comma only.
class TEditorGradeParcelas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Runs each time a cell is opened, so these editors do not exist yet when
    // PBloqueiaBotaoDireito walks the boxes of the form. That is why the context menu and the
    // event filter are set here as well. Columns other than 1 and 2 get a plain box.
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        auto* e = new QLineEdit(Pai);
        if (Indice.column() == 1)
            e->setInputMask(u"00/00/0000;_"_s);
        else if (Indice.column() == 2)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), e));
        // The cell's editor refuses a paste with the mouse as every box of
        // the screen does.
        e->setContextMenuPolicy(Qt::NoContextMenu);
        // Pai is a widget inside the table, so its window is this form, whose eventFilter then
        // also sees the mouse buttons pressed in the editor.
        e->installEventFilter(Pai->window());
        (void)Opcao;
        return e;
    }
};

// The boxes made here are later fetched by name and cast to QLineEdit without a check, so the
// returned type has to stay a descendant of QLineEdit.
TNumEdit* dinheiro(QWidget* Dono)
{
    auto* e = new TNumEdit(Dono);
    e->SetDecimals(2);
    e->SetShowSeparator(true);
    return e;
}

}  // namespace

// The order of the body matters. The engine receives the form as its view, so montarTela has to
// register the controls first. ligarAba and ligarDepositoECarteira take references to tabs that
// the engine owns, so they come after Create. Until motor_ is assigned it is null, which is why
// the page-change handlers connected in montarTela test it.
TFrmFormaPagamento::TFrmFormaPagamento(const TEntradaFormaPagamento& Entrada, QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoFormaPagamento>(controles_, *this)
{
    setObjectName(u"FrmFormaPagamento"_s);
    setWindowTitle(u"Formas de Pagamento"_s);
    // A fixed dialog with its system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Made on the stack for each call: closing must not free it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    montarTela();
    setFixedSize(1000, 600);
    motor_ = std::make_unique<TMotorFormaPagamento>(*this, Entrada);
    motor_->Create();
    // These four tabs share the same edit buttons and list of entries, so one wiring serves them
    // all. The casts give the braced list a single element type, without which the loop would not
    // compile. Financing and receivables have no such buttons and are wired while their pages are
    // built.
    for (TAbaEntrada* aba : {static_cast<TAbaEntrada*>(&motor_->Banco()), static_cast<TAbaEntrada*>(&motor_->Cheque()),
                             static_cast<TAbaEntrada*>(&motor_->Convenio()),
                             static_cast<TAbaEntrada*>(&motor_->CarteiraDigital())})
        ligarAba(*aba);
    ligarDepositoECarteira();
    ligarListas();
}

TFrmFormaPagamento::~TFrmFormaPagamento() = default;

// Edits Forma in place and returns the same reference. PConcluiEdicao runs after the dialog closes
// whether it was confirmed or not, so the difference between the two endings is left to the
// engine.
TFormaPagamentoMovanta& TFrmFormaPagamento::FEditaFormaPagamento(TFormaPagamentoMovanta& Forma)
{
    motor_->PPreparaEdicao(Forma);
    // Read back from the tab control after the preparation, which may have chosen a page, so that
    // the first page change tells PGuardaAbaAtual which page was really left.
    paginaAtual_ = PaginaAtiva(u"PageControl"_s);
    dialogoModal::executar(*this);
    motor_->PConcluiEdicao(Forma);
    return Forma;
}

// Registers two ways of opening the dialog, one per invoicing flow. Each translates its own
// opening record into a TEntradaFormaPagamento, runs a form that lives on the stack, and returns
// after the modal loop has ended. A field added to the entry has to be considered in both, since a
// field not set keeps its default.
void TFrmFormaPagamento::Registrar()
{
    Registro<TTelaFormasPagamentoFatura>::registrar(
        [](TFormaPagamentoMovanta& Forma, const IDialogosFatura::TAberturaFormasPagamento& Abertura) {
            TEntradaFormaPagamento e;
            e.Conexao = TFrmBasico::ConexaoPrincipal();
            e.EmiteNF = Abertura.EmitirNF;
            e.TodasFinanceiras = Abertura.DAV;
            e.ValorTotal = Abertura.ValorAPagar;
            e.ValorRetencao = Abertura.ValorRetencoes;
            e.TipoItens = Abertura.TipoItens;
            // An invalid movement date falls back to today, so the engine starts from a usable
            // issue date.
            e.DtEmissao = Abertura.DtMovimento.isValid() ? Abertura.DtMovimento : relogio::hoje();
            e.ApenasReceber = Abertura.ApenasReceber;
            e.VariosPedidos = Abertura.VariosPedidos;
            // Pending means asked for and not yet done: with RatearRetencao true and
            // RetencaoRateada false the flag is true, and any other pair gives false.
            e.RetencaoPendente = Forma.RatearRetencao && !Forma.RetencaoRateada;
            TFrmFormaPagamento tela(e, QApplication::activeWindow());
            tela.FEditaFormaPagamento(Forma);
            IDialogosFatura::TRetornoFormasPagamento retorno;
            // The term code is handed back only after a confirmation; leaving with "Sair" returns
            // the record as it was constructed.
            if (tela.Motor().Confirmado())
                retorno.CodPrazoInformado = Forma.GetCondicao().GetCodPrazo();
            return retorno;
        });
    Registro<TTelaFormasPagamentoNfVarPed>::registrar(
        [](std::shared_ptr<TFormaPagamentoMovanta> Forma, const TAberturaFormasPagamentoNfVarPed& Abertura) {
            TEntradaFormaPagamento e;
            // The caller's connection wins, so the dialog can work on the one the invoice is
            // using; the main connection serves when none is given.
            e.Conexao = Abertura.Conexao ? Abertura.Conexao : TFrmBasico::ConexaoPrincipal();
            e.EmiteNF = Abertura.EmitirNF;
            e.ValorTotal = Abertura.ValorNota;
            e.ValorRetencao = Abertura.TotalRetido;
            e.DtEmissao = Forma->DataMovimento.isValid() ? Forma->DataMovimento : relogio::hoje();
            e.ApenasReceber = Abertura.ApenasReceber;
            // The permission for terms comes from the caller here, while installments and several
            // orders are switched on for every call of this opener.
            e.PermitePrazo = Abertura.PrazoPermitido;
            e.PermiteParcelas = true;
            e.VariosPedidos = true;
            TFrmFormaPagamento tela(e, QApplication::activeWindow());
            tela.FEditaFormaPagamento(*Forma);
            return Forma;
        });
}

// ---------------------------------------------------------------- layout

void TFrmFormaPagamento::montarTela()
{
    // Builds the dialog from top to bottom: client and totals, the column of amounts beside the
    // pages, the buttons and the status bar. It runs before the engine exists, so nothing in it
    // may call motor_ directly; the lambdas only use it when their events arrive.
    auto* geral = new QVBoxLayout(this);
    {
        TLinhaControles topo(this, controles_, geral);
        topo.rotulo(u"Cliente:"_s).campo(u"CodCliente"_s, 80).campo(u"MostraCliente"_s, 360);
        topo.rotulo(u"Valor total"_s).junta(dinheiro(this), u"ValorTotal"_s, 110);
        topo.rotulo(u"Valor restante"_s).junta(dinheiro(this), u"ValorRestante"_s, 110);
        // These four are shown and never typed. Refusing the focus as well as the typing keeps
        // them out of the Tab order.
        for (const char* n : {"CodCliente", "MostraCliente", "ValorTotal", "ValorRestante"}) {
            auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n)));
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    }

    auto* meio = new QHBoxLayout;
    auto* pagamento = new QGroupBox(u"Pagamento"_s, this);
    pagamento->setFixedWidth(230);
    auto* colunaPagamento = new QVBoxLayout(pagamento);
    // The first text of each pair becomes the object name by which the control is fetched, so
    // renaming one breaks its lookups. The second is only the caption.
    const QList<QPair<const char*, QString>> totais{
        {"edtDinheiro", u"Dinheiro"_s},           {"edtConvenio", u"Convênio"_s},
        {"edtCheque", u"Cheque"_s},               {"edtReceber", u"Receber"_s},
        {"edtFinanciamento", u"Financiamento"_s}, {"edtBancos", u"Banco"_s},
        {"edtAprCredito", u"Aproveitamento de crédito"_s}, {"edtCartDigital", u"Cart. Digital"_s}};
    for (const auto& [nome, rotulo] : totais) {
        colunaPagamento->addWidget(new QLabel(rotulo, pagamento));
        TNumEdit* e = dinheiro(pagamento);
        e->setObjectName(QString::fromLatin1(nome));
        controles_.Registrar(e);
        colunaPagamento->addWidget(e);
        // Cash is typed right here; the other seven boxes only display amounts, so they are
        // read-only and take no focus.
        if (qstrcmp(nome, "edtDinheiro") != 0) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    }
    auto* edtDinheiro = static_cast<QLineEdit*>(controles_.Controle(u"edtDinheiro"_s));
    // Its keys are filtered by the form (eventFilter).
    edtDinheiro->installEventFilter(this);
    // Qt sends this signal on Enter and when the focus leaves, so the engine gets the whole amount
    // and not each digit on its way.
    connect(edtDinheiro, &QLineEdit::editingFinished, this, [this] { protegido([this] { motor_->edtDinheiroExit(); }); });
    colunaPagamento->addStretch();
    meio->addWidget(pagamento);

    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(u"PageControl"_s);
    controles_.Registrar(paginas_);
    paginas_->addTab(paginaBanco(), u"&Banco F7"_s);
    paginas_->addTab(paginaCheque(), u"C&heque F8"_s);
    paginas_->addTab(paginaConvenio(), u"Con&vênio F9"_s);
    paginas_->addTab(paginaFinanciamento(), u"Fi&nanciamento F10"_s);
    paginas_->addTab(paginaReceber(), u"&Receber (Parcelas F11 / Prazo F12)"_s);
    paginas_->addTab(paginaCarteira(), u"Cart. &Digital F6"_s);
    // The pages are registered too, because the engine shows and recognises a page by its object
    // name and not by its index.
    for (int i = 0; i < paginas_->count(); ++i)
        controles_.Registrar(paginas_->widget(i));
    // The remembered name moves on first, even while there is no engine, so it stays in step with
    // the control. Then the page left is stored before the new one is prepared. Both calls share
    // one protegido: if storing raises, PageControlChange is skipped and the error is shown.
    connect(paginas_, &QTabWidget::currentChanged, this, [this](int Indice) {
        const QString nova = Indice >= 0 ? paginas_->widget(Indice)->objectName() : QString();
        const QString anterior = paginaAtual_;
        paginaAtual_ = nova;
        if (!motor_)
            return;
        protegido([&] {
            motor_->PGuardaAbaAtual(anterior);
            motor_->PageControlChange(nova);
        });
    });
    meio->addWidget(paginas_, 1);
    geral->addLayout(meio, 1);

    auto* msg = new QLabel(u"Atenção: O tipo de operação escolhido, não gera contas a receber."_s, this);
    msg->setObjectName(u"MsgReceber"_s);
    msg->setStyleSheet(u"color: red"_s);
    msg->setWordWrap(true);
    controles_.Registrar(msg);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(msg, 1);
    auto* ok = new QPushButton(u"&OK"_s, this);
    ok->setObjectName(u"BtConfirmar"_s);
    auto* sair = new QPushButton(u"&Sair"_s, this);
    sair->setObjectName(u"BtCancelar"_s);
    // In a dialog, Enter presses an auto-default button. Here Enter means "next field"
    // (FormKeyDown), so that behaviour is switched off for both buttons.
    for (QPushButton* b : {ok, sair}) {
        b->setAutoDefault(false);
        controles_.Registrar(b);
        rodape->addWidget(b);
    }
    connect(ok, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtConfirmarClick(); }); });
    connect(sair, &QPushButton::clicked, this, [this] { protegido([this] { motor_->PSair(); }); });
    geral->addLayout(rodape);

    status_ = new QStatusBar(this);
    status_->setObjectName(u"BarraStatus"_s);
    status_->setSizeGripEnabled(false);
    auto* painel0 = new QLabel(status_);
    // DefinirStatus and Status find this panel by this very name and do not test the result, so
    // the name has to stay the same in all three places.
    painel0->setObjectName(u"BarraStatusPainel0"_s);
    painel0->setFixedWidth(150);
    auto* painel1 = new QLabel(status_);
    painel1->setFixedWidth(50);
    status_->addWidget(painel0);
    status_->addWidget(painel1);
    geral->addWidget(status_);
}

namespace {

// The edit buttons of an entry tab, in a row of their own.
void botoesEdicao(TLinhaControles& Linha, const QString& Sufixo, const QString& Prefixo = u"bt"_s)
{
    // Names are prefix, action and suffix joined: "bt" + "Inclusao" + "Banco" gives
    // "btInclusaoBanco", and the wallet page, with its own prefix, gets "btnInclusaoCartDigital".
    // ligarAba looks the buttons up by the names in each tab's configuration, so both spellings
    // must agree.
    Linha.botao(Prefixo + u"Inclusao"_s + Sufixo, u"&Inclusão"_s)
        .botao(Prefixo + u"Alteracao"_s + Sufixo, u"&Alteração"_s)
        .botao(Prefixo + u"Exclusao"_s + Sufixo, u"&Exclusão"_s)
        .botao(Prefixo + u"Ok"_s + Sufixo, u"&OK"_s)
        .botao(Prefixo + u"Cancelar"_s + Sufixo, u"&Cancelar"_s);
}

}  // namespace

QWidget* TFrmFormaPagamento::paginaBanco()
{
    // Made without a parent: addTab in montarTela adopts the page later. Until then a search from
    // the form would not find its boxes, so the lookups below go through controles_.
    auto* p = new QWidget;
    p->setObjectName(u"TabBanco"_s);
    auto* c = new QVBoxLayout(p);
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Banco:"_s).campo(u"CodBancoDep"_s, 60).lista(u"MostraBancoDep"_s, 220, false);
        l.rotulo(u"Agência:"_s).campo(u"CodAgenDep"_s, 70).lista(u"MostraAgenciaDep"_s, 200, false);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Conta:"_s).campo(u"ContaDep"_s, 120).lista(u"MostraContaDep"_s, 140, false);
        l.rotulo(u"Documento:"_s).campo(u"NumDoc"_s, 120);
        l.rotulo(u"Valor:"_s).junta(dinheiro(p), u"ValorDeposito"_s, 100);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Histórico:"_s).campo(u"Historico"_s, 500);
    }
    {
        TLinhaControles l(p, controles_, c);
        botoesEdicao(l, u"Banco"_s);
    }
    // Agency and account take digits and a capital X only.
    for (const char* n : {"CodAgenDep", "ContaDep"}) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n)));
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9X]*"_s), e));
    }
    static_cast<QLineEdit*>(controles_.Controle(u"Historico"_s))->setMaxLength(100);
    QTableWidget* g = grade(p, u"DBGridBanco"_s,
                            {u"Banco"_s, u"Nome"_s, u"Agência"_s, u"Nome agência"_s, u"Conta"_s, u"Documento"_s,
                             u"Valor"_s, u"Histórico"_s});
    controles_.Registrar(g);
    c->addWidget(g, 1);
    return p;
}

QWidget* TFrmFormaPagamento::paginaCheque()
{
    auto* p = new QWidget;
    p->setObjectName(u"TabCheque"_s);
    auto* c = new QVBoxLayout(p);
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Emissão"_s).campo(u"Dt_Emissao"_s, 90).rotulo(u"Entrada"_s).campo(u"Dt_Entrada"_s, 90);
        l.rotulo(u"Prazo"_s).campo(u"Prazo"_s, 90).rotulo(u"Pagamento"_s).campo(u"Pagamento"_s, 80);
        l.botao(u"btCapturar"_s, u"Ca&pturar"_s);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"CPF / CNPJ"_s).campo(u"CGCCPFcli"_s, 140).rotulo(u"Emitente"_s).campo(u"Sacado"_s, 330);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Código banco"_s).campo(u"CodBanco"_s, 50).rotulo(u"Nome do banco"_s).campo(u"NomeBanco"_s, 180);
        l.rotulo(u"Código agência"_s).campo(u"CodAgen"_s, 60);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Conta"_s).campo(u"Conta"_s, 130).rotulo(u"Número do cheque"_s).campo(u"NumCheque"_s, 90);
        l.rotulo(u"Valor"_s).junta(dinheiro(p), u"ValorCh"_s, 100);
        l.botao(u"btChequeLegal"_s, u"Cheque Legal"_s);
    }
    for (const char* n : {"Dt_Emissao", "Dt_Entrada"})
        static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n)))->setInputMask(u"00/00/0000;_"_s);
    // The term and the kind of payment are results of the two dates.
    for (const char* n : {"Prazo", "Pagamento"}) {
        // Both boxes can still be written by code; read-only stops only the user.
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n)));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    // Digits only where the cheque has numbers; names in capitals.
    for (const auto& [nome, tamanho] : {std::pair{"CGCCPFcli", 14}, {"CodBanco", 4}, {"CodAgen", 5}, {"Conta", 15},
                                        {"NumCheque", 9}}) {
        // The lengths count digits, since the validator refuses punctuation: CGCCPFcli takes 14,
        // enough for a CNPJ, while a CPF uses 11 of them. A pasted or typed dot or dash does not
        // get in.
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(nome)));
        e->setMaxLength(tamanho);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), e));
    }
    for (const auto& [nome, tamanho] : {std::pair{"Sacado", 45}, {"NomeBanco", 20}}) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(nome)));
        e->setMaxLength(tamanho);
        TFuncoesTela::ManterMaiusculas(e);
    }
    static_cast<QLineEdit*>(controles_.Controle(u"ValorCh"_s))->setMaxLength(11);
    // The cheque reader types into the capture's field.
    auto* capturar = static_cast<QPushButton*>(controles_.Controle(u"btCapturar"_s));
    capturar->setToolTip(u"Captura dados a partir do leitor de cheques"_s);
    connect(capturar, &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->Cheque().PCapturaCheque(); }); });
    // The form's eventFilter needs this box's focus event: on entering it calls the cheque tab's
    // Dt_EmissaoEnter.
    controles_.Controle(u"Dt_Emissao"_s)->installEventFilter(this);
    auto* legal = controles_.Controle(u"btChequeLegal"_s);
    legal->setToolTip(u"Consulta de cheque através do site 'Cheque Legal"_s);
    connect(static_cast<QPushButton*>(legal), &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->FAbrirChequeLegal(); }); });
    {
        TLinhaControles l(p, controles_, c);
        botoesEdicao(l, u"Cheque"_s);
    }
    QTableWidget* g = grade(p, u"DBGridCheque"_s,
                            {u"Emissão"_s, u"Entrada"_s, u"CPF/CNPJ"_s, u"Sacado"_s, u"Cód.banco"_s, u"Nome banco"_s,
                             u"Agência"_s, u"Conta"_s, u"Número cheque"_s, u"Valor cheque"_s});
    controles_.Registrar(g);
    c->addWidget(g, 1);
    return p;
}

QWidget* TFrmFormaPagamento::paginaConvenio()
{
    auto* p = new QWidget;
    p->setObjectName(u"TabConvenio"_s);
    auto* c = new QVBoxLayout(p);
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Convênio:"_s).campo(u"CodConvenio"_s, 60).lista(u"MostraConvenio"_s, 260, false);
        l.botao(u"btTEF"_s, u"TEF"_s);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Matrícula:"_s).campo(u"Matricula"_s, 150).rotulo(u"Conveniado:"_s).campo(u"Conveniado"_s, 250);
        l.rotulo(u"Valor:"_s).junta(dinheiro(p), u"ValorConv"_s, 100);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Cód. Autorização"_s, u"Label30"_s).campo(u"CodAutorizacao"_s, 150);
        l.rotulo(u"Docto. Autorização"_s, u"Label31"_s).campo(u"DoctoAutorizacao"_s, 150);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"------> OBS.:"_s, u"Label34"_s);
        l.rotulo(u"Caso seja operadora Cielo, favor informar este campo."_s, u"Label35"_s);
    }
    {
        TLinhaControles l(p, controles_, c);
        botoesEdicao(l, u"Convenio"_s);
    }
    QTableWidget* g = grade(p, u"DBGridConvenio"_s,
                            {u"Código"_s, u"Descrição Convênio"_s, u"Matrícula"_s, u"Conveniado"_s, u"Valor"_s,
                             u"CodPrazo"_s, u"Cód. Autorização"_s, u"Docto. Autorização"_s});
    // Hidden and not removed, because cells are addressed by position. Without it the two
    // authorization columns would move from 6 and 7 to 5 and 6, and both the rows and the column
    // number passed to POrdenaPorColuna would be off by one.
    g->setColumnHidden(5, true);
    controles_.Registrar(g);
    c->addWidget(g);
    c->addStretch();
    ligarConvenio();
    connect(static_cast<QPushButton*>(controles_.Controle(u"btTEF"_s)), &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->Convenio().btnTEFClick(); }); });
    return p;
}

// Called while the page is being built, before the engine exists. The handlers use motor_ without
// testing it, so no text may be put into CodConvenio or CodAutorizacao until the constructor has
// made the engine.
void TFrmFormaPagamento::ligarConvenio()
{
    const auto edit = [this](const char* Nome) {
        return static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(Nome)));
    };
    QLineEdit* codigo = edit("CodConvenio");
    codigo->setMaxLength(4);
    codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), codigo));
    for (const auto& [nome, tamanho] : {std::pair{"Matricula", 20}, std::pair{"Conveniado", 50},
                                        std::pair{"CodAutorizacao", 20}, std::pair{"DoctoAutorizacao", 20}})
        edit(nome)->setMaxLength(tamanho);
    // Matrícula and holder are typed in upper case.
    for (const char* nome : {"Matricula", "Conveniado"}) {
        QLineEdit* e = edit(nome);
        // setText sends the cursor to the end, so its place is saved and restored: a "b" typed
        // between "A" and "C" gives "ABC" with the cursor still after the B. There is no loop,
        // because textEdited is sent for the user's typing and not for setText.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
            const int cursor = e->cursorPosition();
            e->setText(Texto.toUpper());
            e->setCursorPosition(cursor);
        });
    }
    // textChanged fires for typing and for texts set by code alike, so a code filled in from
    // elsewhere also reaches CodConvenioChange. The authorization code below is wired the same
    // way.
    connect(codigo, &QLineEdit::textChanged, this, [this] { protegido([this] { motor_->Convenio().CodConvenioChange(); }); });
    connect(edit("CodAutorizacao"), &QLineEdit::textChanged, this,
            [this] { protegido([this] { motor_->Convenio().CodAutorizacaoChange(); }); });
    auto* lista = static_cast<QComboBox*>(controles_.Controle(u"MostraConvenio"_s));
    // activated is sent when the user picks an item, not when code changes the index, so an index
    // set by the engine does not come back as a click.
    connect(lista, &QComboBox::activated, this,
            [this] { protegido([this] { motor_->Convenio().MostraConvenioClick(); }); });
}

QWidget* TFrmFormaPagamento::paginaFinanciamento()
{
    auto* p = new QWidget;
    p->setObjectName(u"TabFinanciamento"_s);
    auto* c = new QVBoxLayout(p);
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Financeira:"_s).campo(u"CodFinanc"_s, 50).lista(u"MostraFinanc"_s, 260, false);
        l.rotulo(u"Plano:"_s).lista(u"MostraPlano"_s, 200, false);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Valor a financiar:"_s).junta(dinheiro(p), u"VlrFinanciar"_s, 100);
        l.rotulo(u"Parcelas:"_s).campo(u"NumParc"_s, 50);
        l.rotulo(u"Mensalidade:"_s).junta(dinheiro(p), u"Mensalidade"_s, 100);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.caixa(u"Seguro"_s, u"Seguro"_s).rotulo(u"...valor"_s, u"LVlrSeguro"_s);
        l.junta(dinheiro(p), u"VlrSeguro"_s, 100);
        l.botao(u"btnLimparFinanciamento"_s, u"&Limpar"_s);
    }
    // The form of the financing: carnê, cheque or card; its index is the
    // control's text.
    auto* forma = new QComboBox(p);
    forma->setObjectName(u"rgFormaPgto"_s);
    forma->addItem(u"Carnê"_s, u"0"_s);
    forma->addItem(u"Cheque"_s, u"1"_s);
    forma->addItem(u"Cartão"_s, u"2"_s);
    controles_.Registrar(forma);
    c->addWidget(forma);
    // Has to precede ligarFinanciamento, which fetches the coefficient groups made there, and has
    // to follow the rows above, because it also makes NumParc and Mensalidade read-only.
    paginaCoeficientes(p, c);
    c->addStretch();
    ligarFinanciamento();
    return p;
}

void TFrmFormaPagamento::paginaCoeficientes(QWidget* Pagina, QVBoxLayout* Coluna)
{
    {
        TLinhaControles l(Pagina, controles_, Coluna);
        l.rotulo(u"TAC:"_s).junta(dinheiro(Pagina), u"Tac"_s, 90);
        l.rotulo(u"TAC loja:"_s).junta(dinheiro(Pagina), u"TacLoja"_s, 90);
        l.rotulo(u"Total financiado:"_s).junta(dinheiro(Pagina), u"TotalFinanc"_s, 100);
        l.rotulo(u"Retenção:"_s).junta(dinheiro(Pagina), u"Retencao"_s, 100);
    }
    auto* mensalidade = new QGroupBox(u"Mensalidade"_s, Pagina);
    auto* cm = new QVBoxLayout(mensalidade);
    {
        TLinhaControles l(mensalidade, controles_, cm);
        l.rotulo(u"Entrada:"_s).campo(u"EntradaF"_s, 40);
        l.rotulo(u"Total das parcelas:"_s).junta(dinheiro(mensalidade), u"TotalParc"_s, 110);
    }
    Coluna->addWidget(mensalidade);
    // The list reaches beyond this method: NumParc and Mensalidade were made by
    // paginaFinanciamento. All seven are results, so the user can neither type in them nor stop on
    // them.
    for (const char* n : {"Tac", "TacLoja", "TotalFinanc", "NumParc", "Mensalidade", "EntradaF", "TotalParc"}) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n)));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    static_cast<QLineEdit*>(controles_.Controle(u"CodFinanc"_s))->setMaxLength(2);
    // The insurance value is typed only once the box is marked.
    controles_.Habilitar(u"VlrSeguro"_s, false);
    controles_.Habilitar(u"LVlrSeguro"_s, false);

    // One page per range of days to the first due date; each item of its
    // group shows the plan's coefficient beside it.
    auto* paginas = new QTabWidget(Pagina);
    paginas->setObjectName(u"PageCoeficientes"_s);
    controles_.Registrar(paginas);
    const QList<QPair<QString, QString>> grupos{{u"X"_s, u"De (-15) a (+40)"_s},
                                                {u"Y"_s, u"De (+45) a (+100)"_s},
                                                {u"Z"_s, u"De (+105) a (+150)"_s}};
    // Builds one page per group. The letter completes three names ("TabCoeficientesX",
    // "rgCoeficientesX" and so on), and the group's name in turn selects which of the shared
    // coefficient items belong to the page. ligarFinanciamento spells the same three group names
    // out again.
    for (const auto& [letra, titulo] : grupos) {
        auto* aba = new QWidget;
        aba->setObjectName(u"TabCoeficientes"_s + letra);
        auto* caixa = new QGroupBox(u"Coeficientes usados para cálculo do financiamento"_s, aba);
        auto* grade = new QGridLayout(caixa);
        auto* grupo = new QComboBox(caixa);
        grupo->setObjectName(u"rgCoeficientes"_s + letra);
        grade->addWidget(grupo, 0, 0, 1, 8);
        int item = 0;
        for (const auto& i : TFinanciamentoFormaPagamento::ItensCoeficientes()) {
            if (i.Grupo != grupo->objectName())
                continue;
            // The caption carries its own sign: 40 gives "(+40 Dias):", -15 gives "(-15 Dias):"
            // because the number already brings the minus, and zero has a fixed text of its own.
            const QString legenda = i.Dias == 0 ? u"( 00 Dias):"_s
                                                : u"("_s + (i.Dias > 0 ? u"+"_s : QString()) + QString::number(i.Dias) +
                                                      u" Dias):"_s;
            // The item's data is its position within this group, counted from 0 on each page, and
            // not its position in the full list.
            grupo->addItem(legenda, QString::number(item));
            auto* texto = new QLineEdit(caixa);
            // The box is named by the financing class from the number of days, so the name is not
            // spelled out a second time here.
            texto->setObjectName(TFinanciamentoFormaPagamento::TextoCoeficiente(i.Dias));
            texto->setReadOnly(true);
            texto->setFocusPolicy(Qt::NoFocus);
            texto->setFixedWidth(80);
            controles_.Registrar(texto);
            // Row 0 holds the group across all eight columns; below it come four items a row, each
            // a caption and a box. Item 5 lands in row 1 + 5 / 4 = 2, caption in column (5 % 4) *
            // 2 = 2 and box in column 3.
            grade->addWidget(new QLabel(legenda, caixa), 1 + item / 4, (item % 4) * 2);
            grade->addWidget(texto, 1 + item / 4, (item % 4) * 2 + 1);
            ++item;
        }
        // Group X starts on "( 00 Dias):"; the others without a choice.
        grupo->setCurrentIndex(letra == QLatin1String("X") ? 3 : -1);
        controles_.Registrar(grupo);
        auto* ca = new QVBoxLayout(aba);
        ca->addWidget(caixa);
        controles_.Registrar(aba);
        paginas->addTab(aba, titulo);
    }
    Coluna->addWidget(paginas);
}

void TFrmFormaPagamento::ligarFinanciamento()
{
    auto* codigo = static_cast<QLineEdit*>(controles_.Controle(u"CodFinanc"_s));
    // The typed code is first put into the lookup and only then are the plans narrowed, so both
    // controls already show the same lender when PFiltraPlanos runs. The signal is the one for
    // typing, so the code written back by the lookup's own handler below does not start this one.
    connect(codigo, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        protegido([this, Texto] {
            controles_.DefinirTexto(u"MostraFinanc"_s, Texto);
            motor_->Financiamento().PFiltraPlanos();
        });
    });
    auto* financeira = static_cast<QComboBox*>(controles_.Controle(u"MostraFinanc"_s));
    connect(financeira, &QComboBox::activated, this, [this] {
        protegido([this] {
            controles_.DefinirTexto(u"CodFinanc"_s, controles_.Texto(u"MostraFinanc"_s));
            motor_->Financiamento().PFiltraPlanos();
        });
    });
    // Does nothing while no plan is chosen, since there is nothing to recalculate yet. It has its
    // own protegido, so the handlers below can call it after another step, and it captures only
    // the form, so copying it into them is cheap.
    const auto recalcula = [this] {
        protegido([this] {
            if (!controles_.Texto(u"MostraPlano"_s).trimmed().isEmpty())
                motor_->Financiamento().PRecalculaFinanciamento();
        });
    };
    connect(static_cast<QComboBox*>(controles_.Controle(u"MostraPlano"_s)), &QComboBox::activated, this, recalcula);
    for (const char* n : {"rgCoeficientesX", "rgCoeficientesY", "rgCoeficientesZ"}) {
        const QString nome = QString::fromLatin1(n);
        connect(static_cast<QComboBox*>(controles_.Controle(nome)), &QComboBox::activated, this,
                [this, nome] { protegido([this, nome] { motor_->Financiamento().rgCoeficientesClick(nome); }); });
    }
    // The box changes the total, which recalculates the plan when one is
    // chosen (the insurance counts then).
    connect(static_cast<QCheckBox*>(controles_.Controle(u"Seguro"_s)), &QCheckBox::clicked, this, [this, recalcula] {
        // The two steps are separate on purpose of order: the insurance change first, then the
        // recalculation that counts it. As each has its own protegido, an error shown by the first
        // does not stop the second.
        protegido([this] { motor_->Financiamento().ChSeguroClick(); });
        recalcula();
    });
    // A typed amount or insurance changes the total, which recalculates the
    // plan when one is chosen.
    for (const char* n : {"VlrFinanciar", "VlrSeguro"})
        connect(static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n))), &QLineEdit::textEdited, this,
                [this, recalcula] {
                    // The total is brought up to date before the plan is worked out again; in the
                    // other order the plan would use the total from before the last key.
                    protegido([this] { motor_->Financiamento().PAtualizaTotalFinanc(); });
                    recalcula();
                });
    connect(static_cast<QPushButton*>(controles_.Controle(u"btnLimparFinanciamento"_s)), &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->Financiamento().btnLimparFinanciamentoClick(); }); });
}

// Builds the receivables tab with its inner control of three pages: a blank one, the installments
// and the payment term. Controls of both working pages are created at once and stay alive, so
// amounts can be read from a page that is not showing.
QWidget* TFrmFormaPagamento::paginaReceber()
{
    auto* p = new QWidget;
    p->setObjectName(u"TabReceber"_s);
    auto* c = new QVBoxLayout(p);
    paginasReceber_ = new QTabWidget(p);
    paginasReceber_->setObjectName(u"PageControlReceber"_s);
    controles_.Registrar(paginasReceber_);
    auto* branco = new QWidget;
    branco->setObjectName(u"TabBrancoReceber"_s);
    auto* parcelas = new QWidget;
    parcelas->setObjectName(u"TabParcelas"_s);
    auto* prazo = new QWidget;
    prazo->setObjectName(u"TabPrazo"_s);
    paginasReceber_->addTab(branco, QString());
    paginasReceber_->addTab(parcelas, u"&Parcelas F11"_s);
    paginasReceber_->addTab(prazo, u"Pra&zo Pagamento F12"_s);
    // The blank page has no title and cannot be picked by the user; it is still registered by name
    // like the other two.
    paginasReceber_->setTabEnabled(0, false);
    for (QWidget* w : {branco, parcelas, prazo})
        controles_.Registrar(w);

    // Its show event (eventFilter) gives the first date its default.
    parcelas->installEventFilter(this);
    auto* cp = new QVBoxLayout(parcelas);
    {
        TLinhaControles l(parcelas, controles_, cp);
        l.rotulo(u"Valor receber"_s).junta(dinheiro(parcelas), u"ValorReceberParcela"_s, 100);
        l.rotulo(u"Taxa de juros (%)"_s).junta(dinheiro(parcelas), u"TxJuros"_s, 70);
        l.rotulo(u"Entrada"_s).campo(u"DtEntrada"_s, 90);
        l.rotulo(u"Valor entrada"_s).junta(dinheiro(parcelas), u"Entrada"_s, 100);
    }
    auto* grupo = new QGroupBox(parcelas);
    auto* cg = new QVBoxLayout(grupo);
    {
        TLinhaControles l(grupo, controles_, cg);
        l.rotulo(u"Número parcelas"_s).campo(u"QuantParc"_s, 40);
        l.rotulo(u"Data inicial"_s).campo(u"DataInicial"_s, 90);
        l.rotulo(u"Intervalo"_s).campo(u"NeIntervalo"_s, 40);
        l.botao(u"BtGeraParcela"_s, u"Gerar"_s);
    }
    cp->addWidget(grupo);
    auto* meioParcelas = new QHBoxLayout;
    // 25 rows are the title row and the 24 installments of TReceberFormaPagamento::LinhasParcelas,
    // so the two numbers change together. The columns are number, due date and value. Both headers
    // are hidden because row 0 carries the titles.
    auto* g = new QTableWidget(25, 3, parcelas);
    g->setObjectName(u"StrGrdRec"_s);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // A cell opens for typing as soon as it becomes current. Which cells accept it is decided by
    // the item flags that DefinirGrade sets, not here.
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    g->setItemDelegate(new TEditorGradeParcelas(g));
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    controles_.Registrar(g);
    // The installment number is not typed: its cell hands over to the date.
    connect(g, &QTableWidget::currentCellChanged, this, [g](int Linha, int Coluna) {
        if (Linha > 0 && Coluna == 0)
            g->setCurrentCell(Linha, 1);
    });
    meioParcelas->addWidget(g, 1);
    auto* resultados = new QVBoxLayout;
    // Four results shown beside the grid. They are registered like typed boxes so that code can
    // write them by name, but they accept neither typing nor focus.
    for (const auto& [nome, rotulo] : QList<QPair<const char*, QString>>{
             {"ParcelaFix", u"Parcelas fixas sem juros"_s},
             {"ParJuros", u"Parcela com juros"_s},
             {"TotalParcelas", u"Valor do juros"_s},
             {"TotalJuros", u"Total com juros"_s}}) {
        resultados->addWidget(new QLabel(rotulo, parcelas));
        TNumEdit* e = dinheiro(parcelas);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        controles_.Registrar(e);
        resultados->addWidget(e);
    }
    auto* limparParcelas = new QPushButton(u"&Limpar"_s, parcelas);
    limparParcelas->setObjectName(u"btnLimparParcelas"_s);
    limparParcelas->setAutoDefault(false);
    controles_.Registrar(limparParcelas);
    resultados->addWidget(limparParcelas);
    resultados->addStretch();
    meioParcelas->addLayout(resultados);
    cp->addLayout(meioParcelas, 1);
    // The Tab it speaks of is handled in teclaNaGradeParcelas, which jumps to the OK button; a
    // change of that key has to change this text.
    auto* dicaGrade = new QLabel(u"Tecla <TAB> finaliza digitação das parcelas"_s, parcelas);
    dicaGrade->setObjectName(u"lblInfoTabGridReceber"_s);
    cp->addWidget(dicaGrade);
    for (const char* n : {"DtEntrada", "DataInicial"})
        static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n)))->setInputMask(u"00/00/0000;_"_s);
    for (const char* n : {"QuantParc", "NeIntervalo"}) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(n)));
        // Limits the number of digits and not the range: 99 can still be typed in either box,
        // though the grid has 24 installment rows.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,2}"_s), e));
    }
    // The starting interval; it is a plain text that the user can overwrite.
    static_cast<QLineEdit*>(controles_.Controle(u"NeIntervalo"_s))->setText(u"30"_s);
    connect(static_cast<QPushButton*>(controles_.Controle(u"BtGeraParcela"_s)), &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->Receber().BtGeraParcelaClick(); }); });
    connect(limparParcelas, &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->Receber().btnLimparParcelasClick(); }); });

    auto* cz = new QVBoxLayout(prazo);
    {
        TLinhaControles l(prazo, controles_, cz);
        l.rotulo(u"Prazo pagamento"_s, u"lblPrazo"_s).campo(u"CodPrazo"_s, 50).lista(u"MostraPrazo"_s, 260, false);
        l.botao(u"btnLimparPrazo"_s, u"&Limpar"_s).botao(u"btnDetalheParcelas"_s, u"..."_s);
    }
    {
        TLinhaControles l(prazo, controles_, cz);
        l.rotulo(u"Tipo de documento"_s).campo(u"TipoDocto"_s, 50).lista(u"MostraTipoDoc"_s, 220, false);
    }
    {
        TLinhaControles l(prazo, controles_, cz);
        l.rotulo(u"Conta caixa"_s).campo(u"ContaCxa"_s, 100).lista(u"MostraContaCxa"_s, 220, false);
    }
    {
        TLinhaControles l(prazo, controles_, cz);
        l.rotulo(u"Valor"_s, u"lblValorRec"_s).junta(dinheiro(prazo), u"ValorRec"_s, 100);
    }
    cz->addStretch();
    {
        auto* codPrazo = static_cast<QLineEdit*>(controles_.Controle(u"CodPrazo"_s));
        // One to three digits or nothing may be typed, so a short code such as "5" gets this far
        // and is left to FValidaPrazo.
        codPrazo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,3}"_s), codPrazo));
        auto* tipo = static_cast<QLineEdit*>(controles_.Controle(u"TipoDocto"_s));
        tipo->setMaxLength(2);
        // The comparison spares a text that is already in capitals, since setText would send the
        // cursor to the end for no gain. setText does not send textEdited, so the handler does not
        // call itself.
        connect(tipo, &QLineEdit::textEdited, tipo, [tipo](const QString& T) {
            if (T != T.toUpper())
                tipo->setText(T.toUpper());
        });
        // With this mask the text keeps its dots even when no digit was typed, so code that
        // compares or stores the account has to remove them first, as the lookup below and
        // Devolver do.
        static_cast<QLineEdit*>(controles_.Controle(u"ContaCxa"_s))->setInputMask(u"99.99.999;_"_s);
    }
    // The totals are refreshed once the amount is finished, on Enter or on leaving the box, and
    // not at each digit.
    connect(static_cast<QLineEdit*>(controles_.Controle(u"ValorRec"_s)), &QLineEdit::editingFinished, this,
            [this] { protegido([this] { motor_->PAtualizaTotais(); }); });
    // Each code box and its lookup follow each other.
    for (const auto& [campo, lista] : {std::pair{"CodPrazo", "MostraPrazo"}, {"TipoDocto", "MostraTipoDoc"},
                                       {"ContaCxa", "MostraContaCxa"}}) {
        auto* e = static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(campo)));
        auto* l = static_cast<QComboBox*>(controles_.Controle(QString::fromLatin1(lista)));
        // Runs for typed and for loaded codes alike. The dots matter for the account alone:
        // "12.34.567" is looked up as "1234567". A code that is not in the list gives index -1,
        // which empties the lookup instead of leaving the last match. The blocker keeps this
        // change from being announced as a new choice.
        connect(e, &QLineEdit::textChanged, l, [l](const QString& Texto) {
            const QSignalBlocker bloqueio(l);
            l->setCurrentIndex(l->findData(QString(Texto).remove(QLatin1Char('.')).trimmed()));
        });
        // The way back: a choice writes its code into the box, whose textChanged then selects the
        // same item again and stops there, because setting an index does not send activated. An
        // item without data leaves the box as it is.
        connect(l, &QComboBox::activated, e, [e, l](int Indice) {
            if (Indice >= 0 && l->itemData(Indice).isValid())
                e->setText(l->itemData(Indice).toString());
        });
    }
    auto* detalhe = static_cast<QPushButton*>(controles_.Controle(u"btnDetalheParcelas"_s));
    detalhe->setToolTip(u"Exibe detalhamento de parcelas"_s);
    connect(detalhe, &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->Receber().btnDetalhamentoParcelasClick(); }); });
    connect(static_cast<QPushButton*>(controles_.Controle(u"btnLimparPrazo"_s)), &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->Receber().BtLimparClick(); }); });
    // Keeps its own remembered page, apart from the outer control's. The name is updated even
    // before the engine exists, then the page left is closed off before the new one is activated.
    // Both steps share one protegido, so an error in the first skips FAtivaAbaReceber.
    connect(paginasReceber_, &QTabWidget::currentChanged, this, [this](int Indice) {
        const QString deixada = paginaReceberAtual_;
        paginaReceberAtual_ = Indice >= 0 ? paginasReceber_->widget(Indice)->objectName() : QString();
        if (!motor_ || Indice < 0)
            return;
        protegido([this, deixada] {
            motor_->Receber().PageControlReceberChanging(deixada);
            motor_->Receber().FAtivaAbaReceber(true);
        });
    });
    c->addWidget(paginasReceber_);
    return p;
}

QWidget* TFrmFormaPagamento::paginaCarteira()
{
    auto* p = new QWidget;
    p->setObjectName(u"tabCartDigital"_s);
    auto* c = new QVBoxLayout(p);
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Carteira:"_s).lista(u"MostraCartDigital"_s, 260, false);
        l.rotulo(u"Valor:"_s).junta(dinheiro(p), u"ValorCartDigital"_s, 100);
    }
    {
        TLinhaControles l(p, controles_, c);
        l.rotulo(u"Tipo de Chave"_s, u"lblTipoChave"_s).rotulo(u"Chave PIX"_s, u"lblChavePIX"_s);
        auto* qr = new QLabel(p);
        qr->setFixedSize(120, 120);
        // The label stays 120 by 120 and stretches whatever picture DefinirImagem gives it, so the
        // layout does not depend on the size of the code.
        qr->setScaledContents(true);
        l.junta(qr, u"imgQRCode"_s, 120);
    }
    // The two key captions start out of sight and appear only when code shows them.
    for (const char* rotulo : {"lblTipoChave", "lblChavePIX"})
        controles_.Controle(QString::fromLatin1(rotulo))->hide();
    {
        TLinhaControles l(p, controles_, c);
        // This page's button names begin with "btn" and not with the default "bt"; the
        // configuration of its tab has to use the same form.
        botoesEdicao(l, u"CartDigital"_s, u"btn"_s);
    }
    QTableWidget* g = grade(p, u"DBGridCartDigital"_s, {u"Carteira"_s, u"Valor"_s, u"Situação"_s});
    controles_.Registrar(g);
    c->addWidget(g, 1);
    return p;
}

// Runs after the engine's Create because the lambdas hold references to its bank and wallet tabs.
// The references stay valid as long as motor_ is not replaced, and the form never replaces it
// after construction.
void TFrmFormaPagamento::ligarDepositoECarteira()
{
    // The deposit's boxes hold what their registers hold: a bank of four
    // digits, an agency of five and an account of twenty, a document of ten
    // in upper case, a history of 85.
    const auto caixa = [this](const char* Nome) {
        return static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(Nome)));
    };
    caixa("CodBancoDep")->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_s), this));
    caixa("CodAgenDep")->setMaxLength(5);
    caixa("ContaDep")->setMaxLength(20);
    caixa("NumDoc")->setMaxLength(10);
    TFuncoesTela::ManterMaiusculas(caixa("NumDoc"));
    caixa("Historico")->setMaxLength(85);
    TAbaBanco& banco = motor_->Banco();
    // Takes the box's typing signal and not its change signal, so a code written into a box by the
    // lookup's handler does not run the typing handler as well. Acao is captured by copy because
    // the parameter is gone by the time the signal arrives.
    const auto digitado = [this](const char* Caixa, std::function<void()> Acao) {
        connect(static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(Caixa))), &QLineEdit::textEdited, this,
                [this, Acao] { protegido(Acao); });
    };
    digitado("CodBancoDep", [&banco] { banco.CodBancoDepChange(); });
    digitado("CodAgenDep", [&banco] { banco.CodAgenDepChange(); });
    digitado("ContaDep", [&banco] { banco.ContaDepChange(); });
    // The counterpart for lookups, which answers to a choice by the user and not to an index set
    // by code. The same copy of Acao is needed.
    const auto escolhido = [this](const char* Lista, std::function<void()> Acao) {
        connect(static_cast<QComboBox*>(controles_.Controle(QString::fromLatin1(Lista))), &QComboBox::activated, this,
                [this, Acao] { protegido(Acao); });
    };
    escolhido("MostraBancoDep", [&banco] { banco.MostraBancoDepClick(); });
    escolhido("MostraAgenciaDep", [&banco] { banco.MostraAgenciaDepClick(); });
    escolhido("MostraContaDep", [&banco] { banco.MostraContaDepClick(); });
    TAbaCarteiraDigital& carteira = motor_->CarteiraDigital();
    escolhido("MostraCartDigital", [&carteira] { carteira.MostraCartDigitalClick(); });
    // Leaving the bank or agency box by mouse or Tab still narrows the
    // lookups below it.
    for (const char* caixa : {"CodBancoDep", "CodAgenDep"})
        controles_.Controle(QString::fromLatin1(caixa))->installEventFilter(this);
}

// Wires one entry tab entirely from the names in its configuration, so the four tabs need no code
// of their own for the common buttons. Each name there has to belong to a registered button or
// table: the casts do not check. The lambdas keep a reference to Aba, which therefore has to live
// as long as the widgets.
void TFrmFormaPagamento::ligarAba(TAbaEntrada& Aba)
{
    const TAbaEntrada::TConfig& c = Aba.Config();
    const auto liga = [this](const QString& Botao, std::function<void()> Acao) {
        connect(static_cast<QPushButton*>(controles_.Controle(Botao)), &QPushButton::clicked, this,
                [this, Acao] { protegido(Acao); });
    };
    liga(c.BtInclusao, [&Aba] { Aba.PInclusao(); });
    liga(c.BtAlteracao, [&Aba] { Aba.PAlteracao(); });
    liga(c.BtExclusao, [&Aba] { Aba.PExclusao(); });
    liga(c.BtOk, [&Aba] { Aba.POk(); });
    liga(c.BtCancelar, [&Aba] { Aba.PCancelar(); });
    auto* g = static_cast<QTableWidget*>(controles_.Controle(c.Grade));
    // A change of the current row enables the alteration and exclusion again.
    connect(g, &QTableWidget::currentCellChanged, this, [this, &Aba] { protegido([&Aba] { Aba.PHabilitaAlteracao(); }); });
    // A click on a title orders the rows by that column.
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, &Aba](int Coluna) { protegido([&Aba, Coluna] { Aba.POrdenaPorColuna(Coluna); }); });
}

// ---------------------------------------------------------------- the view

void TFrmFormaPagamento::DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas)
{
    auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle));
    // Refilling a table can change its current cell, and that would run PHabilitaAlteracao in the
    // middle of the fill as if the user had moved. The blocker holds the table's signals until
    // this method returns; it accepts a null table.
    const QSignalBlocker bloqueio(g);
    controles_.DefinirGrade(Controle, Linhas);
    // Done after each fill, because the fill may have put new items in the cells and a new item is
    // editable by default. Titles and numbers lose only the editable flag, so they can still be
    // selected; values below the titles are set to the right.
    if (Controle == QLatin1String("StrGrdRec") && g) {
        // The titles and the installment numbers are not typed in.
        for (int l = 0; l < g->rowCount(); ++l)
            for (int c = 0; c < g->columnCount(); ++c)
                if (QTableWidgetItem* item = g->item(l, c); item && (l == 0 || c == 0))
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                else if (item && c == 2)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TFrmFormaPagamento::DefinirTexto(const QString& Controle, const QString& Valor)
{
    TVisaoPorControles<IVisaoFormaPagamento>::DefinirTexto(Controle, Valor);
    if (!Valor.isEmpty())
        return;
    // A masked box keeps its separators when emptied, so the cursor is taken back to the first
    // place and the next digit typed starts the date or the account. Boxes without a mask need no
    // such step.
    if (auto* e = findChild<QLineEdit*>(Controle); e && !e->inputMask().isEmpty())
        e->setCursorPosition(0);
}

QList<QStringList> TFrmFormaPagamento::Grade(const QString& Controle) const { return controles_.Grade(Controle); }

int TFrmFormaPagamento::LinhaAtual(const QString& Controle) const
{
    auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle));
    // Gives -1 both for a name that is not a table and for a table without a current row, so
    // callers test one value.
    return g ? g->currentRow() : -1;
}

void TFrmFormaPagamento::DefinirLinhaAtual(const QString& Controle, int Linha)
{
    // Column 0 serves the lists, which select whole rows. In the installment grid the
    // currentCellChanged handler moves on from there to the due date for rows above 0.
    if (auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle)))
        g->setCurrentCell(Linha, 0);
}

void TFrmFormaPagamento::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& Lista)
{
    controles_.DefinirLista(Controle, Lista);
}

void TFrmFormaPagamento::MostrarPagina(const QString& Paginas, const QString& Pagina)
{
    controles_.MostrarPagina(Paginas, Pagina);
}

QString TFrmFormaPagamento::PaginaAtiva(const QString& Paginas) const
{
    auto* abas = qobject_cast<QTabWidget*>(controles_.Controle(Paginas));
    // An empty name stands for a control that is not a tab control or has no page.
    return abas && abas->currentWidget() ? abas->currentWidget()->objectName() : QString();
}

void TFrmFormaPagamento::DefinirStatus(const QString& Texto)
{
    findChild<QLabel*>(u"BarraStatusPainel0"_s)->setText(Texto);
}

QString TFrmFormaPagamento::Status() const { return findChild<QLabel*>(u"BarraStatusPainel0"_s)->text(); }

void TFrmFormaPagamento::DefinirAltura(const QString& Controle, int Altura)
{
    controles_.Controle(Controle)->setFixedHeight(Altura);
}

void TFrmFormaPagamento::DefinirFundo(const QString& Controle, const QColor& Cor)
{
    QWidget* w = controles_.Controle(Controle);
    // Works on a copy of the palette and changes the Base role alone, the background behind typed
    // text, so the other colours of the control are kept.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Cor);
    w->setPalette(p);
}

void TFrmFormaPagamento::DefinirImagem(const QString& Controle, const QString& Dados)
{
    auto* l = qobject_cast<QLabel*>(controles_.Controle(Controle));
    if (!l)
        return;
    // The picture as the configuration stored it: its bytes, or the same
    // bytes in base 64.
    QImage imagem;
    // Latin-1 turns each character back into one byte, which recovers picture bytes held in a
    // string. The base 64 reading is tried only when those bytes are not a picture.
    if (!Dados.isEmpty() && !imagem.loadFromData(Dados.toLatin1()))
        imagem.loadFromData(QByteArray::fromBase64(Dados.toLatin1()));
    // Empty or unreadable data clears the label, so the picture of an earlier entry does not stay
    // on the screen.
    l->setPixmap(imagem.isNull() ? QPixmap() : QPixmap::fromImage(imagem));
}

void TFrmFormaPagamento::LimparAreaTransferencia()
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->clear();
}

void TFrmFormaPagamento::Fechar()
{
    // The dialog's result follows the engine's state and not the button or key that closed it: any
    // way of closing counts as a refusal until Confirmado is true.
    if (motor_ && motor_->Confirmado())
        accept();
    else
        reject();
}

// ---------------------------------------------------------------- events

void TFrmFormaPagamento::protegido(const std::function<void()>& Acao)
{
    // Qt does not support exceptions passing through its event handling, so they end here. Nothing
    // is raised again: the code after a call to protegido runs even when Acao failed. Steps that
    // depend on each other therefore belong in the same Acao. Only std::exception and its
    // descendants are caught.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFrmFormaPagamento::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // The boxes get the filter before FormShow, so the focus events that the engine's first steps
    // may cause already pass through eventFilter.
    PBloqueiaBotaoDireito();
    protegido([this] { motor_->FormShow(); });
}

void TFrmFormaPagamento::PBloqueiaBotaoDireito()
{
    // The search goes through all pages, and it does more than refuse pastes: ValorRec gets the
    // form's event filter only here, and eventFilter depends on it to call ValorRecEnter when that
    // box is entered.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // No context menu offers a paste either.
        e->setContextMenuPolicy(Qt::NoContextMenu);
        // The filter comes off first because some boxes, such as edtDinheiro and Dt_Emissao,
        // already had it from construction, and a second showing would meet it on the rest.
        e->removeEventFilter(this);
        e->installEventFilter(this);
    }
}

// Receives the events of the boxes and of the installments page before they do. Returning true
// swallows the event; the branches that only run an engine step fall through, so the box still
// gets its focus or show event.
bool TFrmFormaPagamento::eventFilter(QObject* Objeto, QEvent* Evento)
{
    eventoLista(Objeto, Evento);
    // After Enter the lookups are left alone here, because saiDoCampo has already run
    // CodBancoDepExit or CodAgenDepExit for that key. This branch covers leaving by mouse or by
    // another key.
    if (Evento->type() == QEvent::FocusOut && UltimaTecla != 13) {
        if (Objeto == controles_.Controle(u"CodBancoDep"_s))
            protegido([this] { motor_->Banco().PFiltraAgencias(); });
        else if (Objeto == controles_.Controle(u"CodAgenDep"_s))
            protegido([this] { motor_->Banco().PFiltraContas(); });
    }
    // The cash box takes digits, the comma and backspace only.
    if (Evento->type() == QEvent::KeyPress && Objeto == controles_.Controle(u"edtDinheiro"_s)) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        const QString digitado = tecla->text();
        // Control characters such as backspace are not printable and pass, and so do combinations
        // with Ctrl or Alt. Of the printable ones "5" and "," go through, while "." and "-" are
        // swallowed.
        if (!(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !digitado.isEmpty() && digitado.at(0).isPrint() && !digitado.at(0).isDigit() &&
            digitado.at(0) != QLatin1Char(','))
            return true;
    }
    // The engine is tested because the page can be shown while the form is still being built.
    if (Evento->type() == QEvent::Show && motor_ && Objeto == controles_.Controle(u"TabParcelas"_s))
        protegido([this] { motor_->Receber().TabParcelasShow(); });
    // Entering the term value offers what is left to pay.
    if (Evento->type() == QEvent::FocusIn && motor_ && Objeto == controles_.Controle(u"ValorRec"_s))
        protegido([this] { motor_->Receber().ValorRecEnter(); });
    // Entering the cheque's issue date blank brings the document's date.
    if (Evento->type() == QEvent::FocusIn && Objeto == controles_.Controle(u"Dt_Emissao"_s) && motor_)
        protegido([this] { motor_->Cheque().Dt_EmissaoEnter(); });
    if (Evento->type() == QEvent::MouseButtonPress && qobject_cast<QLineEdit*>(Objeto)) {
        const auto botao = static_cast<QMouseEvent*>(Evento)->button();
        // The right button, and the middle one that pastes the selection on
        // this desktop, are refused.
        if (botao == Qt::RightButton || botao == Qt::MiddleButton) {
            // The engine is told of the click and the event stops here, so the box neither opens a
            // menu nor pastes.
            protegido([this] { motor_->NaoClicarMouseDireito(); });
            return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

// Answers whether Enter may leave the box: false keeps the focus on a date or document that was
// refused. ValorCh runs its exit step but has no verdict, and a name that is not a cheque box
// passes with true, so FormKeyDown can ask for any field.
bool TFrmFormaPagamento::saiDoCampoCheque(const QString& Campo)
{
    TAbaCheque& cheque = motor_->Cheque();
    if (Campo == QLatin1String("Dt_Emissao"))
        return cheque.FValidaDtEmissaoCheque();
    if (Campo == QLatin1String("Dt_Entrada"))
        return cheque.FValidaDtEntradaCheque();
    if (Campo == QLatin1String("CGCCPFcli"))
        return cheque.FValidaCPFCNPJCheque();
    if (Campo == QLatin1String("ValorCh"))
        cheque.ValorChExit(false);
    return true;
}

void TFrmFormaPagamento::saiDoCampo(const QString& Campo)
{
    // Runs the step that belongs to the box being left. The verdicts of the checks are not passed
    // on: a check that wants the user elsewhere moves the focus itself, and FormKeyDown notices
    // that. The one verdict used is the account lookup's, which sends the focus to the OK button
    // when the account passes. Names without a branch do nothing.
    if (Campo == QLatin1String("CodConvenio"))
        motor_->Convenio().FValidaConvenio();
    else if (Campo == QLatin1String("MostraConvenio")) {
        // With no code yet, the lookup takes its entering step instead of a check that would have
        // nothing to test.
        if (Texto(u"CodConvenio"_s).trimmed().isEmpty())
            motor_->Convenio().MostraConvenioEnter();
        else
            motor_->Convenio().FValidaConvenio();
    } else if (Campo == QLatin1String("ValorConv"))
        motor_->Convenio().ValorConvExit();
    else if (Campo == QLatin1String("CodBancoDep") || Campo == QLatin1String("MostraBancoDep"))
        motor_->Banco().CodBancoDepExit(true);
    else if (Campo == QLatin1String("CodAgenDep") || Campo == QLatin1String("MostraAgenciaDep"))
        motor_->Banco().CodAgenDepExit(true);
    else if (Campo == QLatin1String("ContaDep") || Campo == QLatin1String("MostraContaDep"))
        motor_->Banco().ContaDepExit(true);
    else if (Campo == QLatin1String("CodFinanc"))
        motor_->Financiamento().FValidaFinanceira();
    else if (Campo == QLatin1String("CodPrazo") || Campo == QLatin1String("MostraPrazo"))
        motor_->Receber().FValidaPrazo();
    else if (Campo == QLatin1String("TipoDocto") || Campo == QLatin1String("MostraTipoDoc"))
        motor_->Receber().FValidaTipoDocto();
    else if (Campo == QLatin1String("ContaCxa"))
        motor_->Receber().FValidaContaCxa();
    else if (Campo == QLatin1String("MostraContaCxa") && motor_->Receber().FValidaContaCxa())
        controles_.Controle(u"BtConfirmar"_s)->setFocus();
    else if (Campo == QLatin1String("DataInicial"))
        motor_->Receber().FValidaDataInicial();
    else if (Campo == QLatin1String("Entrada"))
        motor_->Receber().EntradaExit();
    else if (Campo == QLatin1String("DtEntrada"))
        motor_->Receber().DtEntradaExit();
    else if (Campo == QLatin1String("VlrFinanciar"))
        motor_->Financiamento().FValidaValorFinanciar();
}

// Decides in a fixed order: a refused paste, the installment grid, then what the engine makes of
// the key. Returns true when the key has been dealt with here.
bool TFrmFormaPagamento::FormKeyDown(QKeyEvent* Evento)
{
    int tecla = CodigoTecla(Evento);
    // The engine's paste check compares key codes, so Insert and V get the fixed codes 45 and 'V'
    // whatever CodigoTecla gives for them.
    if (Evento->key() == Qt::Key_Insert)
        tecla = 45;
    else if (Evento->key() == Qt::Key_V)
        tecla = 'V';
    // The keypad flag is dropped so that Shift with the Insert of the numeric keypad still
    // compares equal to Shift alone.
    const Qt::KeyboardModifiers mods = Evento->modifiers() & ~Qt::KeypadModifier;
    bool tratada = false;
    protegido([&] {
        if (motor_->FBloqueiaColar(tecla, mods == Qt::ControlModifier, mods == Qt::ShiftModifier)) {
            tratada = true;
            return;
        }
        // Stored after the paste check, so a refused paste does not count as the last key.
        // eventFilter reads it when a bank or agency box loses the focus.
        UltimaTecla = tecla;
        // Comes before the engine's own handling because Enter and Tab mean something else in the
        // grid: the next cell and the OK button, not the next box.
        if (teclaNaGradeParcelas(Evento)) {
            tratada = true;
            return;
        }
        // Taken before the engine sees the key, since its handling and the checks below may move
        // the focus and the box being left has to be known by then.
        const QString campo = Focado();
        switch (motor_->FormKeyDown(tecla)) {
        case TMotorFormaPagamento::TAcaoTecla::Proximo: {
            // A blank code passes its check; the lookup's own is run on leaving it.
            if (codigoParaLista(campo)) {
                tratada = true;
                break;
            }
            // A cheque box whose check refused keeps the focus.
            if (!saiDoCampoCheque(campo)) {
                tratada = true;
                break;
            }
            saiDoCampo(campo);
            // If the step moved the focus, to the OK button for instance, that choice stands. Only
            // when the focus is still on the same box does it go to the next one; an unconditional
            // move would skip a control.
            if (Focado() == campo)
                FocaProximo(true);
            tratada = true;
            break;
        }
        case TMotorFormaPagamento::TAcaoTecla::Anterior:
            // Going back runs no check, so the user can leave a half-filled box to correct an
            // earlier one.
            FocaProximo(false);
            tratada = true;
            break;
        case TMotorFormaPagamento::TAcaoTecla::Tratada:
            tratada = true;
            break;
        // The key is not taken: false goes back to the caller, as it also does when an error ended
        // the lambda before tratada was set.
        case TMotorFormaPagamento::TAcaoTecla::Segue:
            break;
        }
    });
    return tratada;
}

bool TFrmFormaPagamento::teclaNaGradeParcelas(QKeyEvent* Evento)
{
    auto* g = qobject_cast<QTableWidget*>(controles_.Controle(u"StrGrdRec"_s));
    QWidget* foco = focusWidget();
    // While a cell is being typed the focus is on its editor, a descendant of the table, so both
    // the table and what lies inside it count as being in the grid.
    if (!g || !foco || (foco != g && !g->isAncestorOf(foco)))
        return false;
    if (Evento->key() == Qt::Key_Tab) {
        controles_.Controle(u"BtConfirmar"_s)->setFocus();
        return true;
    }
    if (Evento->key() != Qt::Key_Return && Evento->key() != Qt::Key_Enter)
        return false;
    // The cell being typed is committed when its editor loses the focus.
    g->setFocus();
    // Read only now, after the focus change has committed the typed text. The two variables go by
    // reference to EnterVencimento or EnterValor, which put the next cell in them.
    int linha = g->currentRow();
    int coluna = g->currentColumn();
    // Covers the title row and also -1, when there is no current cell. The key is still taken, so
    // Enter does not leave the grid from there.
    if (linha < 1)
        return true;
    TReceberFormaPagamento& r = motor_->Receber();
    // The column picks the check: 1 the due date, 2 the value. Any other column gives false and
    // ends up on the due date of its row.
    const bool segue = coluna == 1 ? r.EnterVencimento(linha, coluna) : coluna == 2 && r.EnterValor(linha, coluna);
    // When the check does not pass, the row is asked of the table again, because linha may have
    // been changed by the call. A refused value stays in column 2; everything else returns to
    // column 1.
    if (segue)
        g->setCurrentCell(linha, coluna);
    else
        g->setCurrentCell(g->currentRow(), coluna == 2 ? 2 : 1);
    // Brings the keyboard back to the grid in case a check or its message took the focus away, so
    // the next key is again handled here.
    g->setFocus();
    return true;
}
