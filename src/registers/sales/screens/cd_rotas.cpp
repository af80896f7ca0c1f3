/*
 * Runs the screen that keeps the routes: their code, name, composition, counts of localities and
 * customers, periodicity and freight. The base class drives the modes and calls back here to open
 * each one, check a code, show a route, save, delete and print, while TCadastroRotasBO, made anew
 * on the current connection for each piece of work, does the reading, checking and writing. Typed
 * data goes through ValidaDados, whose checks share recusa, and PGravaDados then copies the boxes
 * into a TRota. The mode letter in Opcao, the key set conjunto_ and the flag navegando_ are the
 * state the modes share.
 */
#include "registers/sales/screens/cd_rotas.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/num_edit.h"
#include "core/texto/formato_br.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/comum/screens/cadastro_produto.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/print_fast.h"
#include "registers/sales/cadastro_rotas_bo.h"
#include "registers/sales/rota.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSemRotas = u"Não existem rotas cadastradas!"_s;
// One width serves the report header, the wrapping of the composition and the dashed line that
// closes each route, so these stay aligned when it changes.
constexpr int kLarguraLista = 105;

// With Digitos the box takes digits alone, but the pattern also matches an empty text, so an empty
// number still reaches the checks. The validator is a child of the box and is deleted with it.
QLineEdit* campoTexto(QWidget* Pai, const char* Nome, int Tamanho, bool Digitos = false)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Tamanho);
    if (Digitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), e));
    return e;
}

}  // namespace

// The key set gets a function, not a list, and banco() is evaluated inside it, so each reading of
// the codes uses the connection current at that moment.
TFCdRotas::TFCdRotas(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return TCadastroRotasBO(banco()).Codigos(); }), true, Pai)
{
    setObjectName(u"FCdRotas"_s);
    setWindowTitle(u"Cadastro de Rotas"_s);
    NomeiaBotoesCurtos();
    BtOk->setText(u"&OK"_s);
    BtCancelar->setText(u"C&ancelar"_s);
    BtProximo->setText(u"P&róximo"_s);
    BtVoltar->setText(u"&Voltar"_s);
    GridPesq->setObjectName(u"GridRota"_s);
    GridPesq->setFocusPolicy(Qt::ClickFocus);

    auto* form = new QFormLayout(AreaCampos);
    CodRota = campoTexto(AreaCampos, "CodRota", 5, true);
    NomeRota = campoTexto(AreaCampos, "NomeRota", 30);
    Composicao = new QPlainTextEdit(AreaCampos);
    Composicao->setObjectName(u"Composicao"_s);
    // Without this, Tab would type a tab character into the memo and the hint below it would be
    // untrue.
    Composicao->setTabChangesFocus(true);
    Composicao->installEventFilter(this);
    Dica = new QLabel(u"P/ sair pressione <TAB>."_s, AreaCampos);
    Dica->setObjectName(u"Dica"_s);
    Dica->setTextFormat(Qt::PlainText);
    Dica->hide();
    // Nine digits give at most 999999999, which a signed 32-bit integer holds; a tenth digit could
    // go past its limit of 2147483647.
    NLocalidades = campoTexto(AreaCampos, "NLocalidades", 9, true);
    NClientes = campoTexto(AreaCampos, "NClientes", 9, true);
    Periodicidade = campoTexto(AreaCampos, "Periodicidade", 25);
    Frete = new TNumEdit(AreaCampos);
    Frete->setObjectName(u"Frete"_s);
    Frete->SetDecimals(2);
    Frete->SetShowSeparator(true);
    BtContaClientes = BotaoTela(AreaCampos, "BtContaClientes", u"&Calcula Nº de Clientes"_s);
    BtContaTodosClientes = BotaoTela(AreaCampos, "BtContaTodosClientes", u"&Calcula Nº de Clientes p/Todas as Rotas"_s);
    // Each box about as wide as what it holds.
    CodRota->setMaximumWidth(80);
    NomeRota->setMaximumWidth(320);
    NLocalidades->setMaximumWidth(120);
    NClientes->setMaximumWidth(120);
    Periodicidade->setMaximumWidth(280);
    Frete->setMaximumWidth(150);
    auto* composicao = new QVBoxLayout;
    composicao->addWidget(Composicao);
    composicao->addWidget(Dica);
    auto* clientes = new QHBoxLayout;
    clientes->addWidget(NClientes);
    clientes->addWidget(BtContaClientes);
    clientes->addStretch();
    form->addRow(u"Código"_s, CodRota);
    form->addRow(u"Nome"_s, NomeRota);
    form->addRow(u"Composição"_s, composicao);
    form->addRow(u"Nº Localidades"_s, NLocalidades);
    form->addRow(u"Nº Clientes"_s, clientes);
    form->addRow(u"Periodicidade"_s, Periodicidade);
    form->addRow(u"Frete"_s, Frete);
    form->addRow(BtContaTodosClientes);

    DefineCadastro(&conjunto_, CodRota, false, u"Rota;a"_s);
    // After a save or a deletion of the route on display, the register goes
    // back to showing it.
    DefineClassico(NomeRota, u"Não existem rotas cadastradas !"_s, u"Código não cadastrado!"_s);
    // Delete in the search grid deletes for a user whose level deletes; the
    // Ok right after a typed code in alteration saves the route shown; the
    // level is read anew whenever the user comes back to the idle window.
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::NivelQueExclui;
    variantes_.AlteracaoEmDoisOks = false;
    variantes_.ReleNivelOcioso = true;
    variantes_.EscondeSairNaPesquisa = true;

    connect(BtContaClientes, &QPushButton::clicked, this, [this] {
        AcaoProtegida([this] { BtContaClientesClick(); });
    });
    connect(BtContaTodosClientes, &QPushButton::clicked, this, [this] {
        AcaoProtegida([this] { BtContaTodosClientesClick(); });
    });
}

TFCdRotas::~TFCdRotas() = default;

TCustomConnection* TFCdRotas::banco() const
{
    return dbMovanta::atual();
}

bool TFCdRotas::vazioAvisa()
{
    return VazioAvisa(kSemRotas);
}

void TFCdRotas::botoesContagem(bool Unica, bool Todas)
{
    BtContaClientes->setEnabled(Unica);
    BtContaTodosClientes->setEnabled(Todas);
}

// Gives true when the value is accepted, in spite of the name: an empty Texto means there is
// nothing to refuse. Otherwise the text is shown as an alert tied to Campo and the result is
// false, which the exit checks pass on as their own.
bool TFCdRotas::recusa(QWidget* Campo, const QString& Texto)
{
    if (Texto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(Texto, Campo);
    return false;
}

// ---------------------------------------------------------------- modes

void TFCdRotas::OpcaoInicial()
{
    // The route loaded by PMostraDados is dropped, so a return to the idle window keeps no data of
    // the last one shown.
    rota_.reset();
    TCadastroClassico::OpcaoInicial();
    BtOk->show();
    BtCancelar->show();
    Dica->hide();
    // The idle window is the only mode that can enable the count for all routes, and only for a
    // level that alters; the modes that set these buttons later turn it off.
    botoesContagem(false, AcessoAlteracao());
}

void TFCdRotas::OpcaoInclusao()
{
    navegando_ = false;
    rota_.reset();
    TCadastroClassico::OpcaoInclusao();
    botoesContagem(true, false);
    apresentadorQt::focarSePuder(NomeRota);
}

// Works in two ways. With a route already on display, the fields can be edited at once, so the
// customer count is enabled and the focus goes to the name. Without one, the code has to be typed
// first, and AbreAlteracao enables the count when that route opens.
void TFCdRotas::OpcaoAlteracao()
{
    if (!RegistroSelecionado && vazioAvisa())
        return;
    // Kept before the base call, so the steps after it go by the state on entry whatever the base
    // does to RegistroSelecionado.
    const bool exibido = RegistroSelecionado;
    TFrmCadastroBasico::OpcaoAlteracao();
    botoesContagem(exibido, false);
    if (exibido)
        apresentadorQt::focarSePuder(NomeRota);
}

void TFCdRotas::OpcaoExclusao()
{
    // A route on display is deleted from here straight away, after PExclui's own checks, and its
    // result tells SegueExclusao how to go on. With none on display the base mode opens instead,
    // unless there are no routes.
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, u"Exclusão"_s);
        botoesContagem(false, false);
        SegueExclusao(PExclui());
        return;
    }
    if (vazioAvisa())
        return;
    TFrmCadastroBasico::OpcaoExclusao();
    botoesContagem(false, false);
}

void TFCdRotas::OpcaoConsulta()
{
    if (vazioAvisa())
        return;
    TFrmCadastroBasico::OpcaoConsulta();
    // The route is consulted by leaving its code with Enter.
    BtOk->setEnabled(false);
    botoesContagem(false, false);
}

void TFCdRotas::OpcaoPesquisa()
{
    DefineStatus(u"Pesquisa"_s);
    // Tested after the status is set and before the base mode opens. With no routes Opcao is
    // emptied, so the window is not left marked as being in a mode it never entered.
    if (conjunto_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemRotas);
        Opcao.clear();
        return;
    }
    TFrmCadastroBasico::OpcaoPesquisa();
    busca_.clear();
    navegando_ = true;
    QList<QStringList> linhas;
    // The order of the values in each row must match the order of the titles passed to
    // PreencherGrade: a column added or moved in one has to be changed in the other.
    for (const auto& r : TCadastroRotasBO(banco()).Lista())
        linhas << QStringList{r->GetCodrota(), r->GetNomerota(), QString::number(r->GetNumlocalidades()),
                              QString::number(r->GetNumclientes()), r->GetPeriodicidade(),
                              formatoBR::numero(r->GetFrete(), 2)};
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(),
                                     {u"Código"_s, u"Nome da Rota"_s, u"Nº Localidades"_s, u"Nº Clientes"_s,
                                      u"Periodicidade"_s, u"Valor Frete"_s},
                                     linhas);
    cadastroClassico::MostraModos(*this, false);
    BtVoltar->show();
    GridPesq->setFocus();
}

void TFCdRotas::ExibeConsulta()
{
    busca_.clear();
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    CodRota->setEnabled(false);
    Dica->hide();
    BtContaClientes->show();
    botoesContagem(false, false);
    // The route on display counts as part of the search: the mode letter is set here after the
    // buttons are arranged, and navegando_ is turned on as in OpcaoPesquisa. OpcaoInclusao turns
    // it off again.
    Opcao = u"P"_s;
    navegando_ = true;
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TFCdRotas::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    return TCadastroRotasBO(banco()).ConfereCodigo(Digitado, Inclusao);
}

QString TFCdRotas::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroRotasBO::CodigoCompleto(Digitado);
}

TProximoCodigo TFCdRotas::CodigoProposto()
{
    return TCadastroRotasBO(banco()).ProximoCodigo();
}

void TFCdRotas::AbreAlteracao()
{
    TCadastroClassico::AbreAlteracao();
    botoesContagem(true, false);
}

// The trimmed name is written back first, so what is checked is also what PGravaDados saves. A
// disabled box passes unchecked, as the user could not correct it.
bool TFCdRotas::NomeRotaExit2()
{
    NomeRota->setText(NomeRota->text().trimmed());
    return !NomeRota->isEnabled() || recusa(NomeRota, TCadastroRotasBO::ConfereNome(NomeRota->text()));
}

bool TFCdRotas::ComposicaoExit2()
{
    const QString texto = Composicao->toPlainText().trimmed();
    // Written back only when trimming changed something, because setPlainText discards the undo
    // history and moves the cursor to the start.
    if (texto != Composicao->toPlainText())
        Composicao->setPlainText(texto);
    return !Composicao->isEnabled() || recusa(Composicao, TCadastroRotasBO::ConfereComposicao(texto));
}

bool TFCdRotas::NlocalidadesExit2()
{
    return !NLocalidades->isEnabled()
           || recusa(NLocalidades, TCadastroRotasBO::ConfereLocalidades(NLocalidades->text()));
}

bool TFCdRotas::FreteExit2()
{
    return !Frete->isEnabled() || recusa(Frete, TCadastroRotasBO::ConfereFrete(Frete->Value()));
}

// Unlike the other exit checks, this one also runs when its box is disabled.
bool TFCdRotas::NClientesExit2()
{
    return recusa(NClientes, TCadastroRotasBO::ConfereClientes(NClientes->text()));
}

// Enter leaves a box only when its check accepts the value. On a refusal the key is zeroed and
// reported as handled, so the base does not move the focus on. The memo is not among these cases
// because its check hangs on the loss of focus, in eventFilter.
bool TFCdRotas::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    if (foco == NomeRota)
        aceito = NomeRotaExit2();
    else if (foco == NLocalidades)
        aceito = NlocalidadesExit2();
    else if (foco == Frete)
        aceito = FreteExit2();
    else if (foco == NClientes)
        aceito = NClientesExit2();
    if (!aceito) {
        Tecla = 0;
        return true;
    }
    return TCadastroClassico::TeclaEnter(Tecla);
}

bool TFCdRotas::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The memo takes Enter as a new line: its check runs whenever it loses
    // the focus to another control of the window, and the hint on leaving
    // it shows while it has the focus.
    if (Objeto == Composicao) {
        if (Evento->type() == QEvent::FocusIn) {
            Dica->show();
        } else if (Evento->type() == QEvent::FocusOut) {
            Dica->hide();
            const auto razao = static_cast<QFocusEvent*>(Evento)->reason();
            // Checked once the focus has settled on the control it went to
            // (the refusal gives it back to the memo).
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // The state is tested again here because this runs later from the event
                        // queue: by then the mode may have disabled or hidden the memo, or the
                        // focus may have come back to it.
                        if (Composicao->isEnabled() && Composicao->isVisible() && focusWidget() != Composicao)
                            ComposicaoExit2();
                    },
                    Qt::QueuedConnection);
        }
    }
    // The filter only watches: the event goes on to the base in every case, so the memo still
    // handles its own focus changes.
    return TCadastroClassico::eventFilter(Objeto, Evento);
}

// The checks stop at the first refusal, so the user gets one message at a time, and the order
// follows the boxes on screen from the code down.
bool TFCdRotas::ValidaDados()
{
    return ValidaCodigo() && NomeRotaExit2() && ComposicaoExit2() && NlocalidadesExit2() && FreteExit2()
           && NClientesExit2();
}

// ---------------------------------------------------------------- data

void TFCdRotas::PMostraDados()
{
    rota_ = TCadastroRotasBO(banco()).Retorna(conjunto_.Atual(0));
    // When no route comes back for the current key, the boxes keep what they had and rota_ is left
    // null.
    if (!rota_)
        return;
    CodRota->setText(rota_->GetCodrota());
    NomeRota->setText(rota_->GetNomerota());
    Composicao->setPlainText(rota_->GetComposicao());
    NLocalidades->setText(QString::number(rota_->GetNumlocalidades()));
    NClientes->setText(QString::number(rota_->GetNumclientes()));
    Periodicidade->setText(rota_->GetPeriodicidade());
    Frete->SetValue(rota_->GetFrete());
}

// Saves in the inclusion and alteration modes alone; in any other it returns without writing. It
// validates nothing itself, so ValidaDados has to have passed before.
void TFCdRotas::PGravaDados()
{
    if (Opcao != u"I"_s && Opcao != u"A"_s)
        return;
    TRota r;
    r.SetCodrota(CodRota->text());
    r.SetNomerota(NomeRota->text());
    r.SetComposicao(Composicao->toPlainText());
    r.SetPeriodicidade(Periodicidade->text());
    r.SetNumlocalidades(TCadastroRotasBO::Numero(NLocalidades->text()));
    r.SetNumclientes(TCadastroRotasBO::Numero(NClientes->text()));
    r.SetFrete(Frete->Value());
    TCadastroRotasBO rotas(banco());
    if (Opcao == u"A"_s) {
        rotas.Altera(r);
        return;
    }
    // The code told to the user is the one Inclui returns, not the text of the box. The lambda
    // holds its own copy, since it may run after this method has ended.
    const QString codigo = rotas.Inclui(r);
    // The code is told once the route is kept.
    banco()->AposConfirmar([codigo] {
        TMessageUtil::MostrarInformacao(u"O código da rota é "_s + codigo + u"!"_s);
    });
}

// True only when the route was deleted. A use that forbids the deletion is reported before the
// question, so the user is not asked to confirm something that would then be refused; answering no
// also gives false.
bool TFCdRotas::PExclui()
{
    const QString codigo = CodRota->text();
    TCadastroRotasBO rotas(banco());
    const QString uso = rotas.UsoQueImpedeExclusao(codigo);
    if (!uso.isEmpty()) {
        TMessageUtil::MostrarInformacao(uso);
        return false;
    }
    if (!TMessageUtil::Perguntar(u"Confirma exclusão desta rota?"_s))
        return false;
    rotas.Exclui(codigo);
    return true;
}

// Only fills the box: the new count reaches the route when PGravaDados saves it.
void TFCdRotas::BtContaClientesClick()
{
    NClientes->setText(QString::number(TCadastroRotasBO(banco()).ClientesDaRota(CodRota->text())));
}

void TFCdRotas::BtContaTodosClientesClick()
{
    if (!TMessageUtil::Perguntar(u"Confirma a atualização da quantidade de clientes\rpara TODAS as rotas?"_s))
        return;
    TCadastroRotasBO(banco()).RecalculaClientes();
    // The key set is opened again after the recalculation has changed the routes.
    conjunto_.Abrir();
}

// ---------------------------------------------------------------- list

QStringList TFCdRotas::LinhasComposicao(const QString& Texto, int Largura)
{
    QString todo = Texto;
    while (!todo.isEmpty() && todo.back().isSpace())
        todo.chop(1);
    return formatoTabulacao::QuebraTexto(todo, Largura);
}

// The number after each title is its column, and ImprimeLista prints the values at the same ones:
// 0, 7, 38, 55, 66 and 96. Both must change together.
void TFCdRotas::CabecalhoLista(TPrintFast& Motor)
{
    cadastroClassico::CabecalhoLista(
        Motor, kLarguraLista, u"Relatório de Rotas"_s,
        u"Código,000;Nome,007;Nº Localidades,038;Nº Cliente,055;Periodicidade,066;Frete,096"_s);
}

void TFCdRotas::ImprimeLista()
{
    for (const auto& r : TCadastroRotasBO(banco()).Lista()) {
        PFRel->ImprimeTexto(QString(), r->GetCodrota(), 0, false);
        PFRel->ImprimeTexto(QString(), r->GetNomerota(), 7, false);
        PFRel->ImprimeTexto(QString(), QString::number(r->GetNumlocalidades()), 38, false);
        PFRel->ImprimeTexto(QString(), QString::number(r->GetNumclientes()), 55, false);
        // Thirty characters from column 66 end at column 95, just before the freight at 96; a
        // longer text would run into it.
        PFRel->ImprimeTexto(QString(), r->GetPeriodicidade().left(30), 66, false);
        // Prints the shortest form that keeps the value, so 12.5 shows one decimal digit here,
        // while the search grid asks for two.
        PFRel->ImprimeTexto(QString(), formatoBR::locale().toString(r->GetFrete(), 'g', QLocale::FloatingPointShortest),
                            96, true);
        PFRel->ImprimeTexto(QString(), QString(), 0, true);
        PFRel->ImprimeTexto(QString(), u"Composição"_s, 0, true);
        for (const QString& l : LinhasComposicao(r->GetComposicao(), kLarguraLista))
            PFRel->ImprimeTexto(QString(), l, 0, true);
        PFRel->ImprimeTexto(QString(), QString(kLarguraLista, u'-'), 0, true);
    }
}
