/*
 * Lets the user browse, add, change, delete, search and list accounting history records, with the
 * base register driving the modes and calling the overrides here. The base's key set, conjunto_,
 * holds the current code, and PMostraDados loads that record into the fields. On Ok, BtOkHistClick
 * runs ValidaDados, then PGravaDados, and moves on with PExecutaOpcao only if the save raised
 * nothing. Rules and data access go through a business object that bo() builds for each use. One
 * panel serves as account picker for both the debit and the credit side, so AbreContas must record
 * the side before fechaContas copies a row back.
 */
#include "registers/operations/screens/cad_hist_ctb.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "params/financeiro/paractb.h"
#include "params/parametros_bo.h"
#include "registers/operations/cadastro_historico_contabil_bo.h"
#include "registers/operations/screens/f_coringa.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace {

const QString kSemHistorico =
    QStringLiteral("Não encontrou nenhum Histórico que possa ser utilizado pela Empresa atual !");
// ValidaCodigo compares the refusal text with this constant to choose the kind of message, so it
// must stay identical to the text ConfereCodigo returns.
const QString kCodigoInvalidoHist = QStringLiteral("Código Inválido !");

// Holds the open screen without owning it. QPointer turns null by itself when the widget is
// destroyed, which is how Abrir knows that it must build a new one.
QPointer<TCadHistCtb>& registroAberto()
{
    static QPointer<TCadHistCtb> aberto;
    return aberto;
}

// The account mask as the edit's input mask: its dots kept, every other
// position an optional digit.
QString mascaraEdicaoConta(const QString& Mascara)
{
    // Without a configured mask the result is empty, and novaConta then limits the length instead.
    if (Mascara.isEmpty())
        return {};
    QString r;
    for (const QChar c : Mascara)
        r += c == QLatin1Char('.') ? QLatin1Char('.') : QLatin1Char('0');
    // The part after the semicolon makes the space the blank character. A mask of 9.99.999 becomes
    // "0.00.000; ", and an untouched field still returns its dots, "..", as text; this is why
    // emptiness is tested with ContaVazia and not with isEmpty.
    return r + QStringLiteral("; ");
}

QLineEdit* novaConta(QWidget* Pai, const char* Nome)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    const QString mascara = mascaraEdicaoConta(ValoresLogin().MascaraContabil);
    if (mascara.isEmpty())
        e->setMaxLength(20);
    else
        e->setInputMask(mascara);
    e->setMaximumWidth(200);
    return e;
}

QLineEdit* novaDescricaoConta(QWidget* Pai, const char* Nome)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QPushButton* novoPicker(QWidget* Pai, const char* Nome)
{
    auto* b = new QPushButton(QStringLiteral("..."), Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setToolTip(QStringLiteral("Abre a tabela de Contas Contábeis em Crédito"));
    // Without a focus policy the button is passed over by Tab, and a click on it leaves the focus
    // in the field where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setFixedWidth(30);
    return b;
}

bool exportaAlterData()
{
    const auto paractb = TParametrosBO::get()->RetornaParactb();
    // Missing parameters count as an empty value, so the answer is then false.
    const QString valor = paractb ? paractb->GetExportaalterdata().trimmed() : QString();
    return valor == QLatin1String("S") || valor == QLatin1String("1");
}

}  // namespace

// The lambda captures this while the base is still being built. That works because bo() reads only
// the current connection and none of this class's members, and it has to stay so. The constructor
// then builds the fields, lays them out, wires the signals and registers the key and description
// fields with the base.
TCadHistCtb::TCadHistCtb(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return bo().Codigos(); }), true, Pai),
      modeloContas_(std::make_unique<QStandardItemModel>())
{
    setObjectName(QStringLiteral("CadHistCtb"));
    setWindowTitle(QStringLiteral("Cadastro de Históricos Contábeis"));
    BtVoltar->setText(QStringLiteral("Voltar"));

    auto* grade = new QGridLayout(AreaCampos);
    CodigoHis = new QLineEdit(AreaCampos);
    CodigoHis->setObjectName(QStringLiteral("CodigoHis"));
    CodigoHis->setMaxLength(5);
    CodigoHis->setMaximumWidth(70);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    Descricao->setMaxLength(70);
    Descricao->setMinimumWidth(520);
    cadastroClassico::Maiusculas(Descricao);

    NatLancamentos = new QGroupBox(QStringLiteral("&Nat. Lançamento"), AreaCampos);
    NatLancamentos->setObjectName(QStringLiteral("NatLancamentos"));
    auto* radios = new QHBoxLayout(NatLancamentos);
    RbDebito = new QRadioButton(QStringLiteral("&Debito"), NatLancamentos);
    RbDebito->setObjectName(QStringLiteral("RbDebito"));
    RbCredito = new QRadioButton(QStringLiteral("&Crédito"), NatLancamentos);
    RbCredito->setObjectName(QStringLiteral("RbCredito"));
    RbIndiferente = new QRadioButton(QStringLiteral("&Indiferente"), NatLancamentos);
    RbIndiferente->setObjectName(QStringLiteral("RbIndiferente"));
    auto* grupo = new QButtonGroup(this);
    for (QRadioButton* r : {RbDebito, RbCredito, RbIndiferente}) {
        grupo->addButton(r);
        radios->addWidget(r);
    }
    // Matches the state LimpaCampos returns to, so a new history starts as "I" unless another
    // nature is chosen.
    RbIndiferente->setChecked(true);

    CtDebValida = novaConta(AreaCampos, "CtDebValida");
    DescContaDebito = novaDescricaoConta(AreaCampos, "DescContaDebito");
    BtContaDebito = novoPicker(AreaCampos, "BtContaDebito");
    CtCreValida = novaConta(AreaCampos, "CtCreValida");
    DescContaCredito = novaDescricaoConta(AreaCampos, "DescContaCredito");
    BtContaCredito = novoPicker(AreaCampos, "BtContaCredito");
    LbCodAlterData = new QLabel(QStringLiteral("Cód. Alter Data"), AreaCampos);
    LbCodAlterData->setObjectName(QStringLiteral("LbCodAlterData"));
    CodAlterData = new QLineEdit(AreaCampos);
    CodAlterData->setObjectName(QStringLiteral("CodAlterData"));
    CodAlterData->setMaxLength(10);
    CodAlterData->setMaximumWidth(120);
    BtCoringas = new QPushButton(QStringLiteral("Coringas?"), AreaCampos);
    BtCoringas->setObjectName(QStringLiteral("BtCoringas"));
    BtCoringas->setToolTip(QStringLiteral("Explica os coringas usados na descrição!"));
    BtCoringas->setAutoDefault(false);
    BtCoringas->setFocusPolicy(Qt::NoFocus);

    grade->addWidget(new QLabel(QStringLiteral("Código"), AreaCampos), 0, 0);
    grade->addWidget(CodigoHis, 0, 1);
    grade->addWidget(BtCoringas, 0, 3, Qt::AlignRight);
    grade->addWidget(new QLabel(QStringLiteral("Descrição"), AreaCampos), 1, 0);
    grade->addWidget(Descricao, 1, 1, 1, 3);
    grade->addWidget(NatLancamentos, 2, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Conta Débito"), AreaCampos), 3, 0);
    grade->addWidget(CtDebValida, 3, 1);
    grade->addWidget(DescContaDebito, 3, 2);
    grade->addWidget(BtContaDebito, 3, 3);
    grade->addWidget(new QLabel(QStringLiteral("Conta Crédito"), AreaCampos), 4, 0);
    grade->addWidget(CtCreValida, 4, 1);
    grade->addWidget(DescContaCredito, 4, 2);
    grade->addWidget(BtContaCredito, 4, 3);
    grade->addWidget(LbCodAlterData, 5, 0);
    grade->addWidget(CodAlterData, 5, 1);

    PainelContas = new QGroupBox(AreaCampos);
    PainelContas->setObjectName(QStringLiteral("PainelContas"));
    auto* painel = new QVBoxLayout(PainelContas);
    GridContas = new QTableView(PainelContas);
    GridContas->setObjectName(QStringLiteral("GridContas"));
    GridContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridContas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridContas->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view does not take ownership of the model; modeloContas_ keeps it for the life of the
    // screen.
    GridContas->setModel(modeloContas_.get());
    GridContas->setMinimumHeight(160);
    auto* botoesContas = new QHBoxLayout;
    BtOkContas = new QPushButton(QStringLiteral("Ok <ENTER>"), PainelContas);
    BtOkContas->setObjectName(QStringLiteral("BtOkContas"));
    BtOkContas->setAutoDefault(false);
    BtCancelContas = new QPushButton(QStringLiteral("Cancel <ESC>"), PainelContas);
    BtCancelContas->setObjectName(QStringLiteral("BtCancelContas"));
    BtCancelContas->setAutoDefault(false);
    botoesContas->addStretch(1);
    botoesContas->addWidget(BtOkContas);
    botoesContas->addWidget(BtCancelContas);
    painel->addWidget(GridContas);
    painel->addLayout(botoesContas);
    grade->addWidget(PainelContas, 6, 0, 1, 4);
    grade->setRowStretch(7, 1);
    PainelContas->hide();

    // Read once, while the screen is built, so a changed parameter shows only when the screen is
    // next created.
    const bool alterData = exportaAlterData();
    LbCodAlterData->setVisible(alterData);
    CodAlterData->setVisible(alterData);

    // An account emptied (or left as the blank mask) has no description.
    for (auto [conta, descricao] : {std::pair{CtDebValida, DescContaDebito}, std::pair{CtCreValida, DescContaCredito}})
        connect(conta, &QLineEdit::textChanged, this, [descricao](const QString& Texto) {
            // textChanged also fires on setText, so code that fills both fields must set the
            // account first and the description after it. A different non-empty account leaves the
            // old description in place until validaConta checks the field.
            if (TCadastroHistoricoContabilBO::ContaVazia(Texto.trimmed()))
                descricao->clear();
        });
    // Shows the message of a standard exception here so that it does not leave the slot and reach
    // Qt's event loop. It captures nothing, so copying it into each connection is harmless.
    const auto protegido = [](const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
    };
    connect(BtContaDebito, &QPushButton::clicked, this, [this, protegido] { protegido([this] { AbreContas(true); }); });
    connect(BtContaCredito, &QPushButton::clicked, this,
            [this, protegido] { protegido([this] { AbreContas(false); }); });
    connect(BtOkContas, &QPushButton::clicked, this, &TCadHistCtb::EscolheConta);
    connect(BtCancelContas, &QPushButton::clicked, this, &TCadHistCtb::CancelaContas);
    connect(GridContas, &QTableView::doubleClicked, this, &TCadHistCtb::EscolheConta);
    connect(BtCoringas, &QPushButton::clicked, this, &TCadHistCtb::BtCoringasClick);
    // Ok tells a failed save itself, in the register's words.
    disconnect(BtOk, &QPushButton::clicked, this, nullptr);
    // Errors raised by the checks or by the step after the save end up in protegido, while a
    // failed save is already handled inside BtOkHistClick. Without the disconnect above, slots
    // connected earlier on this object would run as well.
    connect(BtOk, &QPushButton::clicked, this, [this, protegido] { protegido([this] { BtOkHistClick(); }); });

    DefineCadastro(&conjunto_, CodigoHis, false, QStringLiteral("Histórico"));
    DefineClassico(Descricao, kSemHistorico, QStringLiteral("Código não cadastrado !"));
    variantes_.FechaSoComConsulta = true;
}

// Defined here because the header only forward-declares QStandardItemModel, and destroying the
// unique_ptr needs the complete type.
TCadHistCtb::~TCadHistCtb() = default;

TCadHistCtb* TCadHistCtb::Abrir()
{
    QPointer<TCadHistCtb>& aberto = registroAberto();
    if (!aberto) {
        auto* tela = new TCadHistCtb;
        aberto = tela;
        // With a main area the screen lives in a subwindow that is deleted on closing, which also
        // resets the QPointer. Without one it stays a top-level window, handled by the else branch
        // below.
        if (QMdiArea* area = AreaPrincipal()) {
            QMdiSubWindow* janela = area->addSubWindow(tela);
            janela->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    TCadHistCtb* tela = aberto;
    if (auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget())) {
        // showNormal also brings back a subwindow that was minimised.
        janela->showNormal();
        janela->mdiArea()->setActiveSubWindow(janela);
    } else {
        tela->show();
        tela->raise();
        tela->activateWindow();
    }
    return tela;
}

TCustomConnection* TCadHistCtb::banco() const
{
    return dbMovanta::atual();
}

TCadastroHistoricoContabilBO TCadHistCtb::bo() const
{
    // A new object for each call, always over the connection that is current at that moment, so
    // nothing is remembered from one call to the next.
    return TCadastroHistoricoContabilBO(banco());
}

// ---------------------------------------------------------------- modes

TProximoCodigo TCadHistCtb::CodigoProposto()
{
    return {bo().ProximoCodigo(), QString()};
}

void TCadHistCtb::OpcaoInclusao()
{
    navegando_ = false;
    TCadastroClassico::OpcaoInclusao();
    // The code is proposed by CodigoProposto and not typed. With the field disabled, ValidaCodigo
    // accepts it without checking it again.
    CodigoHis->setEnabled(false);
    apresentadorQt::focarSePuder(Descricao);
}

void TCadHistCtb::OpcaoAlteracao()
{
    if (!RegistroSelecionado && VazioAvisa(kSemHistorico))
        return;
    // Taken before the base call so that it tells the state on entry. With a record already shown
    // the accounts are locked right here; otherwise that is left to the AbreAlteracao override.
    const bool exibido = RegistroSelecionado;
    TCadastroClassico::OpcaoAlteracao();
    if (exibido) {
        travaContasCompartilhadas();
        apresentadorQt::focarSePuder(Descricao);
    }
}

void TCadHistCtb::AbreAlteracao()
{
    TCadastroClassico::AbreAlteracao();
    // Must follow the base call, so that account fields it may enable are locked again.
    travaContasCompartilhadas();
}

// Depends on todasFiliaisExibido_, so PMostraDados must have loaded the record first. Only the
// value "N" leaves the accounts open; a blank value locks them too. Locked accounts are skipped by
// validaConta but are still written back by PGravaDados with the text on screen.
void TCadHistCtb::travaContasCompartilhadas()
{
    if (!bo().ContasPorFilial() || todasFiliaisExibido_.trimmed() == QLatin1String("N"))
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{CtDebValida, DescContaDebito, BtContaDebito, CtCreValida,
                                                      DescContaCredito, BtContaCredito})
        w->setEnabled(false);
}

void TCadHistCtb::OpcaoExclusao()
{
    // Reads and clears the mark in one step, so it counts for a single entry. PExclui leaves it
    // set when the user confirms or declines, which lets the next entry pass without the
    // empty-register warning, for instance after the last history has been deleted.
    const bool aposExclusao = std::exchange(aposExclusao_, false);
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Exclusão"));
        const bool excluido = PExclui();
        // This branch goes on by itself through SegueExclusao, so the mark set by PExclui must not
        // carry over to a later deletion.
        aposExclusao_ = false;
        // A failed deletion has cancelled the operation.
        if (!Opcao.isEmpty())
            SegueExclusao(excluido);
        return;
    }
    if (!aposExclusao && VazioAvisa(kSemHistorico))
        return;
    TCadastroClassico::OpcaoExclusao();
}

void TCadHistCtb::OpcaoConsulta()
{
    if (VazioAvisa(kSemHistorico))
        return;
    TCadastroClassico::OpcaoConsulta();
}

void TCadHistCtb::OpcaoPesquisa()
{
    // The list is read before the mode changes, so an empty register only warns and returns to the
    // initial state, with Opcao cleared first.
    const QList<THistctb> lista = bo().Lista();
    if (lista.isEmpty()) {
        TMessageUtil::MostrarAlerta(kSemHistorico);
        Opcao.clear();
        OpcaoInicial();
        return;
    }
    // Names the ancestor class directly, so any version of this step in TCadastroClassico is
    // bypassed and the grid is filled here with this screen's own columns.
    TFrmCadastroBasico::OpcaoPesquisa();
    navegando_ = true;
    QList<QStringList> linhas;
    for (const THistctb& h : lista)
        linhas << QStringList{h.GetDescricao().trimmed(), h.GetCodigohis().trimmed(), h.GetCtdebvalida().trimmed(),
                              h.GetCtcrevalida().trimmed(), h.GetNatlancamentos().trimmed()};
    // The code must stay the second column, because SelecionaPesquisa reads it from index 1.
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(),
                                     {QStringLiteral("Descrição"), QStringLiteral("Código"),
                                      QStringLiteral("Conta Débito"), QStringLiteral("Conta Crédito"),
                                      QStringLiteral("Nat. Lançamento")},
                                     linhas);
    cadastroClassico::MostraModos(*this, false);
    BtVoltar->show();
    BtVoltar->setEnabled(true);
    GridPesq->setFocus();
}

void TCadHistCtb::SelecionaPesquisa()
{
    // The grid leads with the description; the code is its second column.
    const QModelIndex i = GridPesq->currentIndex();
    if (!i.isValid())
        return;
    // If the key set no longer finds the code, the choice has no effect and the grid stays as it
    // is.
    if (conjunto_.Localizar({modeloPesquisa_->item(i.row(), 1)->text()}))
        ExibeConsulta();
}

void TCadHistCtb::ExibeConsulta()
{
    // Shows the record conjunto_ points to, so the caller must have placed it on the wanted key
    // beforehand.
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    Opcao = QStringLiteral("P");
    navegando_ = true;
}

void TCadHistCtb::navega(bool Proximo)
{
    TCadastroHistoricoContabilBO regras = bo();
    // Checked first so that an empty register gets its own message and not the one for the first
    // or last history.
    if (regras.Quantidade() == 0) {
        TMessageUtil::MostrarAlerta(kSemHistorico);
        return;
    }
    // The neighbour is found from the code on screen, not from the position of the key set. The
    // key set is then moved to the same code, since PMostraDados reads the record from there. At
    // either end the record shown stays.
    const std::unique_ptr<THistctb> vizinho = regras.Vizinho(CodigoHis->text().trimmed(), Proximo);
    if (!vizinho) {
        TMessageUtil::MostrarAlerta(Proximo ? QStringLiteral("Este é o último Histórico !")
                                            : QStringLiteral("Este é o primeiro Histórico !"));
        return;
    }
    conjunto_.Localizar({vizinho->GetCodigohis()});
    PMostraDados();
    // A record reached by navigation is only for viewing, so its fields and Ok are turned off.
    PCamposEnabled(AreaCampos, false);
    BtOk->setEnabled(false);
}

void TCadHistCtb::RegistroAnterior()
{
    navega(false);
}

void TCadHistCtb::RegistroProximo()
{
    navega(true);
}

bool TCadHistCtb::PodeFechar(int& Tecla)
{
    // While the picker is open the screen refuses to close. With the focus in the accounts grid
    // the key cancels the picker; with the focus elsewhere nothing closes.
    if (PainelContas->isVisible()) {
        if (GridContas->hasFocus())
            CancelaContas();
        return false;
    }
    return TCadastroClassico::PodeFechar(Tecla);
}

bool TCadHistCtb::TeclaF1(int& Tecla)
{
    if (!TCadastroClassico::TeclaF1(Tecla))
        return false;
    // The help does not open over the search grid, but the key is consumed in either case.
    if (!GridPesq->isVisible() && BtCoringas->isEnabled())
        BtCoringasClick();
    Tecla = 0;
    return true;
}

void TCadHistCtb::BtCoringasClick()
{
    auto ajuda = std::make_unique<TFCoringa>(this);
    // The unique_ptr owns the dialog, so Qt must not delete it on closing as well; that would
    // destroy it twice.
    ajuda->setAttribute(Qt::WA_DeleteOnClose, false);
    dialogoModal::executar(*ajuda);
}

// ---------------------------------------------------------------- checks

bool TCadHistCtb::ValidaCodigo()
{
    UltimaTecla = 0;
    if (!CodigoHis->isEnabled())
        return true;
    // The second argument tells whether the code is meant for a new history, as opposed to one
    // that should already exist.
    const TCodigoCadastro conferido = bo().ConfereCodigo(CodigoHis->text(), Opcao == QLatin1String("I"));
    const QString codigo = TCadastroHistoricoContabilBO::CodigoCompleto(CodigoHis->text());
    if (!conferido.Aceito()) {
        // A refused code is either cleared, when the rules ask for it, or rewritten in its
        // completed form. A blank field stays blank and is not filled with a completed code.
        if (conferido.Limpa)
            CodigoHis->clear();
        else if (!CodigoHis->text().trimmed().isEmpty())
            CodigoHis->setText(codigo);
        if (conferido.Recusa == kCodigoInvalidoHist)
            TMessageUtil::MostrarInformacao(conferido.Recusa, CodigoHis);
        else
            TMessageUtil::MostrarAlerta(conferido.Recusa, CodigoHis);
        return false;
    }
    // The field takes the completed form before the key is looked up, so the screen and the search
    // use the same code.
    CodigoHis->setText(codigo);
    return SegueChave({codigo}, QStringLiteral("Código não cadastrado !"), QStringLiteral("Código já Cadastrado !"));
}

bool TCadHistCtb::FValidaDescricao()
{
    if (!Descricao->text().trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Descrição não pode ficar em branco !"), Descricao);
    return false;
}

bool TCadHistCtb::validaConta(bool Debito, bool PeloEnter)
{
    QLineEdit* conta = Debito ? CtDebValida : CtCreValida;
    QLineEdit* descricao = Debito ? DescContaDebito : DescContaCredito;
    QPushButton* picker = Debito ? BtContaDebito : BtContaCredito;
    // A disabled account, such as one locked by travaContasCompartilhadas, is accepted as it
    // stands.
    if (!conta->isEnabled())
        return true;
    // An empty account is valid, a refused one is cleared along with its description, and an
    // accepted one is replaced by the form the rules return.
    const TContaConferida conferida = bo().ConfereConta(conta->text(), Debito);
    if (conferida.Vazia) {
        descricao->clear();
        // When AbreContas finds no accounts it leaves the pickers disabled, so a second Enter on
        // the empty field skips this branch and moves on.
        if (PeloEnter && picker->isEnabled()) {
            // The picker (or its warning) keeps the Enter.
            AbreContas(Debito);
            // Set only after AbreContas returns. If that call throws, TeclaEnter already holds the
            // key through its own catch, and no stale mark is left behind.
            seguraEnter_ = true;
        }
        return true;
    }
    if (!conferida.Aceita()) {
        conta->clear();
        descricao->clear();
        if (conferida.Informacao)
            TMessageUtil::MostrarInformacao(conferida.Recusa, conta);
        else
            TMessageUtil::MostrarAlerta(conferida.Recusa, conta);
        return false;
    }
    // The account goes first, because its textChanged handler may clear the description.
    conta->setText(conferida.Conta.ContaAnal);
    descricao->setText(conferida.Conta.Descricao);
    return true;
}

bool TCadHistCtb::FValidaContaDebito(bool PeloEnter)
{
    return validaConta(true, PeloEnter);
}

bool TCadHistCtb::FValidaContaCredito(bool PeloEnter)
{
    return validaConta(false, PeloEnter);
}

bool TCadHistCtb::ValidaDados()
{
    // Stops at the first refusal, so one message is shown at a time. Passing false keeps an empty
    // account from opening the picker during a save.
    return ValidaCodigo() && FValidaDescricao() && FValidaContaDebito(false) && FValidaContaCredito(false);
}

bool TCadHistCtb::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == GridContas) {
        // In the accounts grid, Enter chooses the current row and goes no further.
        EscolheConta();
        Tecla = 0;
        return true;
    }
    bool aceito = true;
    try {
        if (foco == Descricao)
            aceito = FValidaDescricao();
        else if (foco == CtDebValida)
            aceito = FValidaContaDebito(true);
        else if (foco == CtCreValida)
            aceito = FValidaContaCredito(true);
    } catch (const std::exception& e) {
        // An error during a check counts as a refusal, so the focus does not leave a field that
        // could not be verified.
        TMessageUtil::MostrarErro(MensagemDe(e));
        aceito = false;
    }
    // A refused field, or the picker opened over an empty account, keeps
    // the key.
    if (!aceito || std::exchange(seguraEnter_, false)) {
        Tecla = 0;
        return true;
    }
    return TCadastroClassico::TeclaEnter(Tecla);
}

// ---------------------------------------------------------------- account picker

void TCadHistCtb::AbreContas(bool Debito)
{
    // Remembered for fechaContas, which has no other way to know which pair of fields receives the
    // chosen row.
    contaDebitoNoPicker_ = Debito;
    // Both buttons go off while the panel is open, so the side cannot change under it and Enter on
    // an empty account does not open it again.
    BtContaDebito->setEnabled(false);
    BtContaCredito->setEnabled(false);
    QLineEdit* conta = Debito ? CtDebValida : CtCreValida;
    TCadastroHistoricoContabilBO regras = bo();
    const std::unique_ptr<TColContact> contas = regras.ContasDaNatureza(Debito);
    if (!contas || contas->Count() == 0) {
        // The pickers stay off until the fields are enabled again.
        TMessageUtil::MostrarAlerta(regras.SemContas(Debito), conta);
        return;
    }
    QList<QStringList> linhas;
    // fechaContas reads the account from index 1 and the description from index 3, so a change in
    // the column order must be made there too.
    for (const TContact* c : contas->Itens())
        linhas << QStringList{QString::number(c->GetContaredu()), c->GetContaanal().trimmed(),
                              c->GetCodempresa().trimmed(), c->GetDescricao().trimmed(),
                              c->GetNatlancamentos().trimmed(), c->GetNatsaldo().trimmed(),
                              c->GetAnalsint().trimmed(), QString::number(c->GetGrau())};
    cadastroClassico::PreencherGrade(GridContas, modeloContas_.get(),
                                     {QStringLiteral("ContaRedu"), QStringLiteral("ContaAnal"),
                                      QStringLiteral("CodEmpresa"), QStringLiteral("Descricao"),
                                      QStringLiteral("NatLancamentos"), QStringLiteral("NatSaldo"),
                                      QStringLiteral("AnalSint"), QStringLiteral("Grau")},
                                     linhas);
    PainelContas->setTitle(Debito ? QStringLiteral("Contas de Débito") : QStringLiteral("Contas de Crédito"));
    PainelContas->show();
    GridContas->setFocus();
}

void TCadHistCtb::fechaContas(bool Copia)
{
    // Makes a second call harmless: once the panel is hidden, nothing is copied and the focus does
    // not move.
    if (!PainelContas->isVisible())
        return;
    const QModelIndex i = GridContas->currentIndex();
    // With no current row the panel closes as if cancelled, and the fields keep their content.
    if (Copia && i.isValid()) {
        QLineEdit* conta = contaDebitoNoPicker_ ? CtDebValida : CtCreValida;
        QLineEdit* descricao = contaDebitoNoPicker_ ? DescContaDebito : DescContaCredito;
        conta->setText(modeloContas_->item(i.row(), 1)->text());
        descricao->setText(modeloContas_->item(i.row(), 3)->text());
    }
    PainelContas->hide();
    BtContaDebito->setEnabled(true);
    BtContaCredito->setEnabled(true);
    // The focus follows the entry order, chosen or cancelled alike: from the debit side to the
    // credit account, from the credit side to Ok.
    if (contaDebitoNoPicker_)
        apresentadorQt::focarSePuder(CtCreValida);
    else
        apresentadorQt::focarSePuder(BtOk);
}

void TCadHistCtb::EscolheConta()
{
    fechaContas(true);
}

void TCadHistCtb::CancelaContas()
{
    fechaContas(false);
}

// ---------------------------------------------------------------- fields

void TCadHistCtb::LimpaCampos(QObject* Componente)
{
    TCadastroClassico::LimpaCampos(Componente);
    // Runs whichever component is being cleared, so the nature falls back to "I" each time.
    RbIndiferente->setChecked(true);
    // The panel is hidden directly and not through fechaContas, so no account is copied and the
    // focus stays. The pickers that AbreContas turned off come back on with PCamposEnabled.
    if (Componente == this || Componente == AreaCampos)
        PainelContas->hide();
}

void TCadHistCtb::PCamposEnabled(QObject* Componente, bool Liga)
{
    TCadastroClassico::PCamposEnabled(Componente, Liga);
    // This is where the pickers return after AbreContas found no accounts. It also undoes the lock
    // on shared accounts, so travaContasCompartilhadas has to run after the fields are enabled.
    if (Componente == this || Componente == AreaCampos) {
        BtContaDebito->setEnabled(Liga);
        BtContaCredito->setEnabled(Liga);
    }
}

// ---------------------------------------------------------------- data

void TCadHistCtb::PMostraDados()
{
    TCadastroHistoricoContabilBO regras = bo();
    const std::unique_ptr<THistctb> h = regras.Retorna(conjunto_.Atual(0));
    // If the current key has no record, the fields and todasFiliaisExibido_ keep their previous
    // values.
    if (!h)
        return;
    CodigoHis->setText(h->GetCodigohis().trimmed());
    Descricao->setText(h->GetDescricao().trimmed());
    // Kept for travaContasCompartilhadas, as no field on the screen shows this value.
    todasFiliaisExibido_ = h->GetTodasfiliais();
    for (auto [valor, conta, descricao] :
         {std::tuple{h->GetCtdebvalida().trimmed(), CtDebValida, DescContaDebito},
          std::tuple{h->GetCtcrevalida().trimmed(), CtCreValida, DescContaCredito}}) {
        // Account first, then a clean description, then the lookup. An account that is not found
        // stays visible with an empty description beside it.
        conta->setText(valor);
        descricao->clear();
        if (!TCadastroHistoricoContabilBO::ContaVazia(valor))
            if (const auto achada = regras.LocalizaConta(valor))
                descricao->setText(achada->Descricao);
    }
    CodAlterData->setText(h->GetCodalterdata().trimmed());
    // Any value other than "D" or "C", blank included, is shown as Indiferente. Saving a change to
    // such a history therefore writes "I".
    const QString natureza = h->GetNatlancamentos().trimmed();
    if (natureza == QLatin1String("D"))
        RbDebito->setChecked(true);
    else if (natureza == QLatin1String("C"))
        RbCredito->setChecked(true);
    else
        RbIndiferente->setChecked(true);
}

void TCadHistCtb::PGravaDados()
{
    // Only an insertion or a change writes; in other modes the call does nothing.
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    THistctb h;
    h.SetCodigohis(CodigoHis->text().trimmed());
    h.SetDescricao(Descricao->text().trimmed());
    h.SetCodalterdata(CodAlterData->text().trimmed());
    for (auto [conta, coluna] : {std::pair{CtDebValida, &THistctb::SetCtdebvalida},
                                 std::pair{CtCreValida, &THistctb::SetCtcrevalida}}) {
        // An empty mask still yields its dots, so a blank account skips the setter and the column
        // keeps the initial value of THistctb instead of receiving "..".
        const QString texto = conta->text().trimmed();
        if (!TCadastroHistoricoContabilBO::ContaVazia(texto))
            (h.*coluna)(texto);
    }
    h.SetNatlancamentos(RbDebito->isChecked() ? QStringLiteral("D")
                        : RbCredito->isChecked() ? QStringLiteral("C")
                                                 : QStringLiteral("I"));
    // Handed over as a callback, so the question appears only if Inclui or Altera calls it.
    const auto pergunta = [] {
        return TMessageUtil::Perguntar(QStringLiteral("Deseja que este Histórico seje utilizado também pelas demais "
                                                      "Filiais ?"));
    };
    if (Opcao == QLatin1String("I"))
        bo().Inclui(h, pergunta);
    else
        bo().Altera(h, pergunta);
}

void TCadHistCtb::BtOkHistClick()
{
    if (!ValidaDados())
        return;
    // Used only to word a failure; PGravaDados decides between insertion and change by itself.
    const auto operacao = Opcao == QLatin1String("I") ? TCadastroHistoricoContabilBO::Operacao::Inserir
                                                      : TCadastroHistoricoContabilBO::Operacao::Alterar;
    try {
        PGravaDados();
    } catch (const std::exception& e) {
        // The save's transaction is already undone; what was typed stays.
        TMessageUtil::MostrarInformacao(TCadastroHistoricoContabilBO::TextoFalha(operacao, e));
        return;
    }
    // Reached only after a successful save, so a failure leaves the mode and the fields ready for
    // another try.
    PExecutaOpcao();
}

bool TCadHistCtb::PExclui()
{
    // Set before the question, so it stays set when the user declines; only a failed deletion
    // clears it here.
    aposExclusao_ = true;
    const QString codigo = CodigoHis->text().trimmed();
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma Exclusão ?")))
        return false;
    TCadastroHistoricoContabilBO regras = bo();
    try {
        regras.Exclui(codigo);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(
            TCadastroHistoricoContabilBO::TextoFalha(TCadastroHistoricoContabilBO::Operacao::Excluir, e));
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Ocorreu um erro durante esta Exclusão e, por isso, ela será Cancelada !"));
        aposExclusao_ = false;
        // Cancelling empties the operation, and OpcaoExclusao tests Opcao afterwards to avoid
        // continuing a deletion that was called off.
        BtCancelarClick();
        return false;
    }
    // The deleted code can no longer be the current key, so the key set moves to the history
    // AposExclusao names, or is opened again when there is none.
    if (const std::unique_ptr<THistctb> seguinte = regras.AposExclusao(codigo))
        conjunto_.Localizar({seguinte->GetCodigohis()});
    else
        conjunto_.Abrir();
    return true;
}

// ---------------------------------------------------------------- list

void TCadHistCtb::OpcaoLista()
{
    LimpaCampos(this);
    PCamposEnabled(this, false);
    HabilitaBotoes(false);
    DefineStatus(QStringLiteral("Lista"));
    TListaTexto lista;
    lista.Configuracao = objectName();
    lista.Largura = 118;
    lista.Titulo = QStringLiteral("Relatório Histórico Contábel");
    lista.Colunas = QStringLiteral("Codigo,000;Descricao,028;Nat.Lancamento,060;Conta Deb.,081;Conta Cred.,102");
    lista.Reimprime = true;
    const QList<THistctb> historicos = bo().Lista();
    // Captures the list by reference, which holds because the printing finishes before historicos
    // goes out of scope.
    lista.Corpo = [&historicos](ISaidaListaTexto& Saida) {
        for (const THistctb& h : historicos) {
            // A long description comes back in pieces: the first goes in the row with the other
            // columns, the second alone in the next row at the same position 8. value(0) gives an
            // empty text if there are no pieces, while at(1) needs the size test.
            const QStringList descricao = TCadastroHistoricoContabilBO::LinhasDescricao(h.GetDescricao().trimmed());
            Saida.ImprimeTexto(QString(), h.GetCodigohis(), 1, false);
            Saida.ImprimeTexto(QString(), descricao.value(0), 8, false);
            Saida.ImprimeTexto(QString(), h.GetNatlancamentos(), 73, false);
            Saida.ImprimeTexto(QString(), h.GetCtdebvalida(), 76, false);
            Saida.ImprimeTexto(QString(), h.GetCtcrevalida(), 98, true);
            if (descricao.size() > 1)
                Saida.ImprimeTexto(QString(), descricao.at(1), 8, true);
        }
    };
    try {
        listaTexto::imprimir(lista);
    } catch (const std::exception& e) {
        // Leaves the list mode on failure too, before the message is passed on as an Exception;
        // otherwise the screen would stay with its buttons off.
        BtCancelarClick();
        throw Exception(MensagemDe(e));
    }
    BtCancelarClick();
}
