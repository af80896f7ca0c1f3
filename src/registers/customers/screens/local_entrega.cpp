/*
 * Edits the delivery places of one customer in a form above a read-only grid, as a child window or
 * a modal one. montarTela builds and names the controls, ligar connects their signals to the
 * engine, and the engine answers through the view methods that fill the grid and the city list.
 * Field checks hang on the application's focus changes: focoMudou works out which named field was
 * left or entered and calls the matching engine step. Closing asks the engine first, then stops
 * the focus checks and the wheel filter.
 */
#include "registers/customers/screens/local_entrega.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "registers/customers/local_entrega_controller.h"
#include "shell/pesquisa/screens/fre_cliente.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Five digits, a fixed hyphen and three digits, with an underscore in each unfilled place.
// montarTela sets it and mascaraCep restores it, so both must use the same text.
const QString kLocalEntregaFormMascaraCep = u"99999-999;_"_s;

// The fields whose leaving with Enter the engine checks.
const QStringList kLocalEntregaFormSaidas = {u"edtLocalEntrega"_s, u"edtCEP"_s,    u"edtEndereco"_s,
                                             u"edtNumero"_s,       u"edtBairro"_s, u"edtEstado"_s,
                                             u"edtCodCidade"_s,    u"cmbMostraCidade"_s};

}  // namespace

TFrmLocalEntrega::TFrmLocalEntrega(QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoLocalEntrega>(controles_, *this)
{
    setObjectName(u"FrmLocalEntrega"_s);
    setWindowTitle(u"Locais de Entrega"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // The engine comes before the controls because montarTela hands the address of its UltimaTecla
    // to the customer frame. ligar comes after them, since it looks the controls up by name.
    motor_ = std::make_unique<TLocaisEntregaTela>(*this);
    montarTela();
    ligar();
    // The mouse wheel walks the grid's rows while the window lives.
    roda_ = new TTratadorRodaMouse(this);
    qApp->installEventFilter(roda_);
    // The signals are already connected, so a change made to a control here can come back as an
    // engine call.
    protegido([this] { motor_->FormCreate(); });
    TFuncoesTela::CentralizarForm(this);
}

TFrmLocalEntrega::~TFrmLocalEntrega()
{
    // The focus can still move while the child widgets are destroyed, after the engine is gone;
    // focoMudou must not be called then.
    disconnect(qApp, nullptr, this, nullptr);
    // An accepted close has already set roda_ to null; this covers a window destroyed without one.
    if (roda_)
        qApp->removeEventFilter(roda_);
    // AbrirModal does not store its window in Instancia, so destroying a modal window leaves the
    // child window's pointer alone.
    if (Instancia() == this)
        Instancia() = nullptr;
}

QPointer<TFrmLocalEntrega>& TFrmLocalEntrega::Instancia()
{
    static QPointer<TFrmLocalEntrega> instancia;
    return instancia;
}

void TFrmLocalEntrega::Registrar()
{
    // Gives the controller a function that needs just the customer code to open the modal window.
    Registro<TLocalEntregaController::AbridorTela>::registrar([](const QString& CodCliente) { AbrirModal(CodCliente); });
}

TFrmLocalEntrega* TFrmLocalEntrega::AbrirFilho(const QString& CodCliente)
{
    QPointer<TFrmLocalEntrega>& aberta = Instancia();
    // The code is applied when the window is created. A later call with another code brings the
    // open window forward with the customer it already has.
    if (!aberta) {
        auto* tela = new TFrmLocalEntrega;
        aberta = tela;
        if (QMdiArea* area = AreaPrincipal()) {
            QMdiSubWindow* janela = area->addSubWindow(tela);
            // addSubWindow wraps the form in a frame window; the attribute frees that frame when
            // it closes, as the form's own attribute does for the form.
            janela->setAttribute(Qt::WA_DeleteOnClose);
        }
        tela->DefinirCliente(CodCliente);
    }
    TFrmLocalEntrega* tela = aberta;
    // The parent is a QMdiSubWindow if the form was added to the area above. Without an area it is
    // a top-level window and is raised by itself.
    if (auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget())) {
        janela->show();
        janela->mdiArea()->setActiveSubWindow(janela);
    } else {
        tela->show();
        tela->raise();
        tela->activateWindow();
    }
    return tela;
}

void TFrmLocalEntrega::AbrirModal(const QString& CodCliente)
{
    QPointer<TFrmLocalEntrega> tela = new TFrmLocalEntrega;
    tela->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tela->hide();
    tela->DefinirCliente(CodCliente);
    // Subtracting the centre of the window's own rectangle centres it: 900 by 620 on a free area
    // of 1920 by 1040 at 0,0 gives 959,519 minus 449,309, so it moves to 510,210.
    if (const QScreen* s = QApplication::primaryScreen())
        tela->move(s->availableGeometry().center() - tela->rect().center());
    dialogoModal::executar(*tela);
    // WA_DeleteOnClose may already have freed the window; the QPointer is then null and the delete
    // does nothing.
    delete tela.data();
}

void TFrmLocalEntrega::DefinirCliente(const QString& CodCliente)
{
    // One guard spans the steps, so an exception in the frame's check skips the engine's step. A
    // blank code leaves the frame as it is but still runs the engine's step.
    protegido([&] {
        if (!CodCliente.trimmed().isEmpty()) {
            frameCliente->edCodCliente->setText(CodCliente.trimmed());
            frameCliente->Valida();
        }
        motor_->frameClienteedCodClienteExit();
    });
}

void TFrmLocalEntrega::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
    };

    frameCliente = new TFreCliente(this);
    frameCliente->setObjectName(u"frameCliente"_s);
    frameCliente->lbCliente->setText(u"Cliente"_s);
    // The pattern takes digits only and also matches empty text, so the field can be cleared.
    frameCliente->edCodCliente->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), frameCliente->edCodCliente));
    // The frame's inner fields are registered under dotted names; focoMudou tests the code field
    // by this exact spelling.
    controles_.Registrar(u"frameCliente.edCodCliente"_s, frameCliente->edCodCliente);
    controles_.Registrar(u"frameCliente.edMostraCliente"_s, frameCliente->edMostraCliente);
    geral->addWidget(frameCliente);

    auto* grupo = new QGroupBox(this);
    auto* grade = new QGridLayout(grupo);
    geral->addWidget(grupo);
    const auto edit = [&](const QString& Nome, int Tamanho) {
        auto* e = new QLineEdit(grupo);
        e->setMaxLength(Tamanho);
        TFuncoesTela::ManterMaiusculas(e);
        registra(e, Nome);
        return e;
    };
    const auto rotulo = [&](const QString& Texto) { return new QLabel(Texto, grupo); };

    grade->addWidget(rotulo(u"Local de Entrega"_s), 0, 0);
    auto* descricao = edit(u"edtLocalEntrega"_s, 50);
    auto* info = new QPushButton(u"?"_s, grupo);
    info->setAutoDefault(false);
    info->setFixedWidth(28);
    registra(info, u"btnInfo"_s);
    auto* linhaDescricao = new QHBoxLayout;
    linhaDescricao->addWidget(descricao, 1);
    linhaDescricao->addWidget(info);
    grade->addLayout(linhaDescricao, 0, 1, 1, 3);

    grade->addWidget(rotulo(u"Cep"_s), 1, 0);
    cep_ = new QLineEdit(grupo);
    cep_->setInputMask(kLocalEntregaFormMascaraCep);
    cep_->setFixedWidth(cep_->fontMetrics().horizontalAdvance(u"00000-0000"_s) + 16);
    registra(cep_, u"edtCEP"_s);
    auto* botaoCep = new QPushButton(u"..."_s, grupo);
    botaoCep->setAutoDefault(false);
    botaoCep->setFixedWidth(28);
    botaoCep->setToolTip(u"Clique aqui p/ atualizar o endereço de acordo com o CEP digitado."_s);
    registra(botaoCep, u"btnCep"_s);
    auto* linhaCep = new QHBoxLayout;
    linhaCep->addWidget(cep_);
    linhaCep->addWidget(botaoCep);
    linhaCep->addStretch(1);
    grade->addLayout(linhaCep, 1, 1);

    grade->addWidget(rotulo(u"Endereço"_s), 2, 0);
    grade->addWidget(edit(u"edtEndereco"_s, 60), 2, 1);
    grade->addWidget(rotulo(u"Número"_s), 2, 2);
    auto* numero = edit(u"edtNumero"_s, 5);
    numero->setFixedWidth(70);
    grade->addWidget(numero, 2, 3);

    grade->addWidget(rotulo(u"Complemento"_s), 3, 0);
    grade->addWidget(edit(u"edtComplemento"_s, 60), 3, 1);
    grade->addWidget(rotulo(u"Bairro"_s), 4, 0);
    grade->addWidget(edit(u"edtBairro"_s, 30), 4, 1);
    grade->addWidget(rotulo(u"Estado"_s), 4, 2);
    auto* estado = edit(u"edtEstado"_s, 2);
    estado->setFixedWidth(40);
    grade->addWidget(estado, 4, 3);

    grade->addWidget(rotulo(u"Cidade"_s), 5, 0);
    auto* codCidade = edit(u"edtCodCidade"_s, 5);
    codCidade->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), codCidade));
    codCidade->setFixedWidth(70);
    cidades_ = new QComboBox(grupo);
    cidades_->setEditable(false);
    registra(cidades_, u"cmbMostraCidade"_s);
    auto* linhaCidade = new QHBoxLayout;
    linhaCidade->addWidget(codCidade);
    linhaCidade->addWidget(cidades_, 1);
    grade->addLayout(linhaCidade, 5, 1);

    auto* incluir = new QPushButton(u"Incluir/Atualizar"_s, grupo);
    incluir->setToolTip(u"Incluir/Atualizar"_s);
    incluir->setAutoDefault(false);
    registra(incluir, u"btnIncluirEntrega"_s);
    auto* limparEntrega = new QPushButton(u"Limpar"_s, grupo);
    limparEntrega->setToolTip(u"Limpar"_s);
    limparEntrega->setAutoDefault(false);
    registra(limparEntrega, u"btnLimparEntrega"_s);
    auto* emAlteracao = new QLabel(u"Em alteração"_s, grupo);
    QPalette vermelho = emAlteracao->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    emAlteracao->setPalette(vermelho);
    emAlteracao->hide();
    registra(emAlteracao, u"lblEmAlteracao"_s);
    auto* linhaBotoes = new QHBoxLayout;
    linhaBotoes->addWidget(emAlteracao);
    linhaBotoes->addStretch(1);
    linhaBotoes->addWidget(incluir);
    linhaBotoes->addWidget(limparEntrega);
    grade->addLayout(linhaBotoes, 6, 0, 1, 4);
    grade->setColumnStretch(1, 1);

    grade_ = new QTableWidget(0, 8, this);
    TFuncoesTela::PrepararGradeLeitura(grade_);
    grade_->setHorizontalHeaderLabels({u"Local de entrega"_s, u"Endereço"_s, u"Número"_s, u"Complemento"_s,
                                       u"Bairro"_s, u"Cidade"_s, u"Estado"_s, u"CEP"_s});
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->horizontalHeader()->setSectionsClickable(true);
    registra(grade_, u"grdLocaisEntrega"_s);
    geral->addWidget(grade_, 1);
    auto* ajudaEdicao = new QLabel(u"Para editar uma configuração, dê duplo clique sobre o registro."_s, this);
    ajudaEdicao->setObjectName(u"lblInfoGrid"_s);
    auto* ajudaExclusao =
        new QLabel(u"Para deletar uma configuração, selecione o registro e pressione CTRL + DELETE"_s, this);
    ajudaExclusao->setObjectName(u"lblExclusao"_s);
    geral->addWidget(ajudaEdicao);
    geral->addWidget(ajudaExclusao);

    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* botoes = new QHBoxLayout(painel);
    botoes->addStretch(1);
    for (const auto& [nomeBotao, legenda] : {std::pair{u"btnGravar"_s, u"&Gravar"_s},
                                             std::pair{u"btnLimpar"_s, u"&Limpar"_s},
                                             std::pair{u"btnSair"_s, u"&Sair"_s}}) {
        auto* b = new QPushButton(legenda, painel);
        b->setAutoDefault(false);
        registra(b, nomeBotao);
        botoes->addWidget(b);
    }
    geral->addWidget(painel);
    resize(900, 620);

    // The frame receives a pointer into the engine, so motor_ must not be replaced while the frame
    // is in use. btnGravar has to be registered by now for the lookup to find it.
    frameCliente->Configura(ConexaoPrincipal(), static_cast<QAbstractButton*>(controles_.Controle(u"btnGravar"_s)),
                            false, &motor_->UltimaTecla);
}

void TFrmLocalEntrega::ligar()
{
    // Works on names registered in montarTela, and the unchecked cast requires a button behind
    // each one.
    const auto botao = [this](const QString& Nome, void (TLocaisEntregaTela::*Passo)()) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(Nome)), &QAbstractButton::clicked, this,
                [this, Passo] { protegido([this, Passo] { ((*motor_).*Passo)(); }); });
    };
    botao(u"btnInfo"_s, &TLocaisEntregaTela::btnInfoClick);
    botao(u"btnCep"_s, &TLocaisEntregaTela::btnCepClick);
    botao(u"btnIncluirEntrega"_s, &TLocaisEntregaTela::btnIncluirEntregaClick);
    botao(u"btnLimparEntrega"_s, &TLocaisEntregaTela::btnLimparEntregaClick);
    botao(u"btnGravar"_s, &TLocaisEntregaTela::btnGravarClick);
    botao(u"btnLimpar"_s, &TLocaisEntregaTela::btnLimparClick);
    botao(u"btnSair"_s, &TLocaisEntregaTela::btnSairClick);

    connect(grade_, &QTableWidget::cellClicked, this,
            [this](int, int) { protegido([this] { motor_->grdLocaisEntregaClick(); }); });
    connect(grade_, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { protegido([this] { motor_->PEditaLocal(); }); });
    connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Coluna) { protegido([this, Coluna] { motor_->grdLocaisEntregaTitleClick(Coluna); }); });
    // textEdited fires for typing alone, while the city code below uses textChanged, which also
    // fires when the program sets the text. A city code filled in by the engine therefore runs
    // edtCodCidadeChange, but a state filled in that way does not run edtEstadoChange.
    connect(static_cast<QLineEdit*>(controles_.Controle(u"edtEstado"_s)), &QLineEdit::textEdited, this,
            [this] { protegido([this] { motor_->edtEstadoChange(); }); });
    connect(static_cast<QLineEdit*>(controles_.Controle(u"edtCodCidade"_s)), &QLineEdit::textChanged, this,
            [this] { protegido([this] { motor_->edtCodCidadeChange(); }); });
    // activated follows a user's choice and not a change made by code, so filling the list in
    // MostrarCidades does not come back here.
    connect(cidades_, &QComboBox::activated, this, [this] { protegido([this] { motor_->cmbMostraCidadeChange(); }); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Depois) { focoMudou(Antes, Depois); });
}

void TFrmLocalEntrega::protegido(const std::function<void()>& Acao)
{
    // After a failure the caller simply goes on, so callers that need a result give it a starting
    // value, which then stands: false in TeclaEsc, true in closeEvent.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFrmLocalEntrega::mascaraCep()
{
    // The mask is put back whenever the postal code is entered or left.
    if (cep_->inputMask().isEmpty()) {
        // The text is read before the mask changes and set again under it, so 01310100 becomes
        // 01310-100.
        const QString t = cep_->text();
        cep_->setInputMask(kLocalEntregaFormMascaraCep);
        cep_->setText(t);
    }
}

void TFrmLocalEntrega::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // A check's own moves of the focus start no other check.
    if (fechando_ || !motor_ || property("movanta_foco_em_curso").toBool())
        return;
    // A message box or a focus move made by a check raises focusChanged again; the property turns
    // those calls away until it is reset at the end. Since protegido absorbs a std::exception, the
    // reset is reached after a failed check too.
    setProperty("movanta_foco_em_curso", true);
    const QString antes = Antes ? controles_.NomeDe(Antes, this) : QString();
    const QString depois = Depois ? controles_.NomeDe(Depois, this) : QString();
    // Done before the exit check, so CampoExit runs with the mask in place.
    if (antes == u"edtCEP"_s || depois == u"edtCEP"_s)
        mascaraCep();
    if (antes == u"frameCliente.edCodCliente"_s)
        protegido([this] { motor_->frameClienteedCodClienteExit(); });
    else if (kLocalEntregaFormSaidas.contains(antes) && antes != depois)
        protegido([this, antes] { motor_->CampoExit(antes); });
    // Entering the city code or list from outside the pair calls CidadeEnter; moving between the
    // two does not. The focus is compared again because the exit check above may have moved it.
    // Going from edtEstado to edtCodCidade runs CampoExit and then, if the focus is still there,
    // CidadeEnter, told whether the last key was Enter.
    const bool cidade = depois == u"edtCodCidade"_s || depois == u"cmbMostraCidade"_s;
    if (cidade && QApplication::focusWidget() == Depois && antes != u"edtCodCidade"_s
        && antes != u"cmbMostraCidade"_s)
        protegido([this] { motor_->CidadeEnter(motor_->UltimaTecla == VK_RETURN); });
    setProperty("movanta_foco_em_curso", false);
}

bool TFrmLocalEntrega::FormKeyDown(QKeyEvent* Evento)
{
    // The engine is told first, so a focus change caused further down finds it already informed of
    // the key.
    if (motor_)
        motor_->FormKeyDown(CodigoTecla(Evento));
    // Ctrl+Delete removes a row only while the grid has the focus; elsewhere the key goes on to
    // the base class.
    if (Evento->key() == Qt::Key_Delete && (Evento->modifiers() & Qt::ControlModifier) && focusWidget() == grade_) {
        protegido([this] { motor_->ExcluirLinha(); });
        return true;
    }
    // Down moves to the next field, except in the grid or with a list open, where the arrow has to
    // walk the rows.
    if (Evento->key() == Qt::Key_Down && !ListaAberta() && focusWidget() != grade_) {
        FocaProximo(true);
        return true;
    }
    return TFrmChildBasico::FormKeyDown(Evento);
}

bool TFrmLocalEntrega::TeclaAcima(int& Tecla)
{
    // The counterpart for Up: in the grid or with a list open, the base class's handling is
    // skipped.
    if (focusWidget() == grade_ || ListaAberta())
        return true;
    return TFrmChildBasico::TeclaAcima(Tecla);
}

bool TFrmLocalEntrega::TeclaEsc(int& Tecla)
{
    // With a list open, Esc neither asks the engine nor closes the window, and the key is left as
    // it is.
    if (ListaAberta())
        return true;
    // The window closes only if the engine answers true; an exception leaves this false. The key
    // is zeroed in both cases.
    bool fechar = false;
    protegido([&] { fechar = motor_->TeclaEsc(); });
    if (fechar)
        Fechar();
    Tecla = 0;
    return true;
}

bool TFrmLocalEntrega::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The base filter decides whether the event goes on; telling the engine of the release does
    // not change that result.
    const bool r = TFrmChildBasico::eventFilter(Objeto, Evento);
    if (Evento->type() == QEvent::KeyRelease && motor_)
        motor_->FormKeyUp();
    return r;
}

void TFrmLocalEntrega::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Qt can send further show events, for example when a window is hidden and shown again;
    // FormShow must run only for the first.
    if (mostrada_)
        return;
    mostrada_ = true;
    protegido([this] { motor_->FormShow(windowTitle()); });
}

void TFrmLocalEntrega::closeEvent(QCloseEvent* Evento)
{
    // Starts true, so an exception in PodeFechar is reported and the close goes ahead; an answer
    // of false keeps the window open with its filter and checks working.
    bool pode = true;
    protegido([&] { pode = motor_->PodeFechar(); });
    if (!pode) {
        Evento->ignore();
        return;
    }
    // From here focoMudou returns at once, so the focus changes of a closing window start no
    // check.
    fechando_ = true;
    if (roda_) {
        qApp->removeEventFilter(roda_);
        roda_ = nullptr;
    }
    TFrmChildBasico::closeEvent(Evento);
}

// --- IVisaoLocalEntrega

bool TFrmLocalEntrega::ValidaCliente() { return frameCliente->Valida(); }

void TFrmLocalEntrega::SairCodigoCliente() { frameCliente->edCodClienteExit(); }

void TFrmLocalEntrega::MostrarLocais(const QList<QStringList>& Linhas)
{
    TFuncoesTela::PreencherGradeLeitura(grade_, Linhas);
    // Column 6 is the state, centred after the grid is filled because the alignment belongs to the
    // items. item() returns null for a cell that has none.
    for (int r = 0; r < grade_->rowCount(); ++r)
        if (QTableWidgetItem* item = grade_->item(r, 6))
            item->setTextAlignment(Qt::AlignCenter);
}

int TFrmLocalEntrega::LinhaAtual() const { return grade_->currentRow(); }

void TFrmLocalEntrega::DefinirLinhaAtual(int Linha)
{
    // A row outside the grid clears the current cell, after which LinhaAtual returns -1. With
    // three rows, 2 is selected, while 3 and -1 both clear.
    if (Linha < 0 || Linha >= grade_->rowCount())
        grade_->setCurrentCell(-1, -1);
    else
        grade_->selectRow(Linha);
}

void TFrmLocalEntrega::MostrarCidades(const QList<QPair<QString, QString>>& Cidades)
{
    controles_.DefinirLista(u"cmbMostraCidade"_s, Cidades);
}

void TFrmLocalEntrega::AbrirListaCidades() { cidades_->showPopup(); }

// Qualified with the base class, because a plain Fechar() would call this override again.
void TFrmLocalEntrega::Fechar() { TFrmBasico::Fechar(); }
