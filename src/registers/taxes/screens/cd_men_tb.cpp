/*
 * Runs the form that keeps tax messages, each with a code, a description and a validity period of
 * two dates. TCadastroClassico supplies the general flow, and the overrides here add the
 * empty-register alerts, the field checks and the traffic between fields and records. Reads and
 * writes go through a TCadastroMensagemTributariaBO built on the current connection for each use,
 * while conjunto_ holds the key of the record to show. Opcao carries the mode from one step to the
 * next, and saving acts on it, so it must be set before PGravaDados runs.
 */
#include "registers/taxes/screens/cd_men_tb.h"

#include "access/sessao/sessao.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/apresentador_qt.h"
#include "model/produto/comum/screens/cadastro_produto.h"
#include "printing/print_fast.h"
#include "registers/taxes/cadastro_mensagem_tributaria_bo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// The two wordings are not interchangeable: the plural one answers alteration and consultation,
// the singular one exclusion and the previous and next buttons.
const QString kSemMensagensTributarias = QStringLiteral("Não existe nenhuma Mensagem Tributadas cadastradas!");
const QString kSemMensagemTributaria = QStringLiteral("Não existe nenhuma Mensagem Tributaria cadastrada!");
// With this mask an untouched field still returns its two slashes from text(), so isEmpty() can't
// tell a blank date; the checks below use DataEmBranco instead.
const QString kMascaraDataMensagem = QStringLiteral("99/99/9999;_");

// An invalid date becomes an empty string, which leaves the masked field blank on screen and the
// cell blank in the grid and the printed list. A valid one takes ten characters, as the mask
// expects.
QString dataMensagem(const QDate& Data)
{
    return Data.isValid() ? Data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QLineEdit* editDataMensagem(QWidget* Pai, const char* Nome)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setInputMask(kMascaraDataMensagem);
    e->setFixedWidth(100);
    return e;
}

}  // namespace

// The key set receives a function, not a ready list, so the codes are read through whatever
// connection banco() returns when the function runs.
TFCdMenTb::TFCdMenTb(QWidget* Pai)
    : TCadastroClassico(TConjuntoChaves::DeCodigos([this] { return TCadastroMensagemTributariaBO(banco()).Codigos(); }),
                        true, Pai)
{
    setObjectName(NomeForm());
    setWindowTitle(QStringLiteral("Mensagens Tributárias"));
    NomeiaBotoesCurtos();
    GridPesq->setObjectName(QStringLiteral("GridTabMens"));

    auto* form = new QFormLayout(AreaCampos);
    CodMensagem = new QLineEdit(AreaCampos);
    CodMensagem->setObjectName(QStringLiteral("CodMensagem"));
    CodMensagem->setMaxLength(3);
    CodMensagem->setMaximumWidth(60);
    Descricao = new QLineEdit(AreaCampos);
    Descricao->setObjectName(QStringLiteral("Descricao"));
    // The limit is tied to the printed list: a description starting at column 7 with 99 characters
    // ends at 105, just before the initial date at 107. A longer limit needs new columns in
    // CabecalhoLista and ImprimeLista.
    Descricao->setMaxLength(99);
    Descricao->setMinimumWidth(520);
    cadastroClassico::Maiusculas(Descricao);
    edtDataIni = editDataMensagem(AreaCampos, "edtDataIni");
    edtDataFim = editDataMensagem(AreaCampos, "edtDataFim");
    auto* periodo = new QWidget(AreaCampos);
    auto* linha = new QHBoxLayout(periodo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(edtDataIni);
    linha->addWidget(new QLabel(QStringLiteral("a"), periodo));
    linha->addWidget(edtDataFim);
    linha->addStretch(1);

    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo"), AreaCampos);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    // In a dialog, Qt lets an auto-default button take the Enter key; here Enter belongs to
    // TeclaEnter, which checks the focused field.
    btnVideoTrei->setAutoDefault(false);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TFCdMenTb::btnVideoTreiClick);

    form->addRow(QStringLiteral("Código"), CodMensagem);
    form->addRow(QStringLiteral("Descrição"), Descricao);
    form->addRow(QStringLiteral("Período    de vigência"), periodo);
    form->addRow(QString(), btnVideoTrei);

    DefineCadastro(&conjunto_, CodMensagem, true, QStringLiteral("Mensagem Tributária;a"));
    DefineClassico(Descricao, kSemMensagensTributarias, QStringLiteral("Código não cadastrado!"));
    variantes_.BuscaIncremental = true;
    // Counted over the columns that OpcaoPesquisa puts in the grid, where 0 is the code;
    // reordering them there means changing this too.
    variantes_.ColunaBusca = 0;
    variantes_.ExcluiNaPesquisa = TVariantesCadastro::ExclusaoNaPesquisa::NivelQueExclui;
    variantes_.FechaSoComConsulta = true;
    variantes_.ReleNivelOcioso = true;
    variantes_.LargaAoVoltar = true;
    variantes_.EscondeSairNaPesquisa = true;
}

TFCdMenTb::~TFCdMenTb() = default;

// Asked for at each use and not kept in a member, so no method holds on to an old connection.
TCustomConnection* TFCdMenTb::banco() const
{
    return dbMovanta::atual();
}

// Qt sends a show event each time the window is shown again, so usoRegistrado_ limits the usage
// record to one per form object.
void TFCdMenTb::showEvent(QShowEvent* Evento)
{
    TCadastroClassico::showEvent(Evento);
    if (usoRegistrado_)
        return;
    usoRegistrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

bool TFCdMenTb::vazio(const QString& Aviso)
{
    return VazioAvisa(Aviso);
}

// ---------------------------------------------------------------- modes

void TFCdMenTb::OpcaoInclusao()
{
    navegando_ = false;
    TCadastroClassico::OpcaoInclusao();
    // The proposed code may be typed over; the text comes first.
    PCamposEnabled(AreaCampos, true);
    apresentadorQt::focarSePuder(Descricao);
}

void TFCdMenTb::OpcaoAlteracao()
{
    if (!RegistroSelecionado && vazio(kSemMensagensTributarias))
        return;
    // Read before the base call, so that the choice of focus rests on the state at entry even if
    // that call changes the selection. Without a record on display the focus stays where the base
    // puts it.
    const bool exibido = RegistroSelecionado;
    TCadastroClassico::OpcaoAlteracao();
    if (exibido)
        apresentadorQt::focarSePuder(Descricao);
}

void TFCdMenTb::OpcaoExclusao()
{
    // A record already on display goes straight to PExclui, and SegueExclusao receives whether it
    // was deleted. Otherwise the base flow takes over, once the register is known not to be empty.
    if (RegistroSelecionado) {
        cadastroClassico::DeixaConsulta(*this, QStringLiteral("Exclusão"));
        SegueExclusao(PExclui());
        return;
    }
    if (vazio(kSemMensagemTributaria))
        return;
    TCadastroClassico::OpcaoExclusao();
}

void TFCdMenTb::OpcaoConsulta()
{
    if (vazio(kSemMensagensTributarias))
        return;
    TCadastroClassico::OpcaoConsulta();
}

void TFCdMenTb::OpcaoPesquisa()
{
    // An empty register clears the mode and returns to the initial state, so the form isn't left
    // in a search with no rows.
    if (conjunto_.Vazio()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe nenhuma \"Mensagem Tributária\" cadastrada."));
        Opcao.clear();
        OpcaoInicial();
        return;
    }
    // The qualified call goes to TFrmCadastroBasico and bypasses TCadastroClassico's own version,
    // since the grid is filled and the buttons are set below.
    TFrmCadastroBasico::OpcaoPesquisa();
    busca_.clear();
    navegando_ = true;
    QList<QStringList> linhas;
    for (const TMensagemTributaria& m : TCadastroMensagemTributariaBO(banco()).Lista())
        linhas << QStringList{m.Codigo, m.Descricao, dataMensagem(m.DataInicial), dataMensagem(m.DataFinal)};
    cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(),
                                     {QStringLiteral("Código"), QStringLiteral("Mensagem"),
                                      QStringLiteral("Data Inicial"), QStringLiteral("Data final")},
                                     linhas);
    cadastroClassico::MostraModos(*this, false);
    BtVoltar->show();
    BtVoltar->setEnabled(true);
    GridPesq->setFocus();
}

void TFCdMenTb::ExibeConsulta()
{
    busca_.clear();
    PMostraDados();
    cadastroClassico::BotoesConsulta(*this);
    BtSair->show();
    // With "P" as the mode, PGravaDados returns at once, so a record that is only being consulted
    // can't be written back.
    Opcao = QStringLiteral("P");
    navegando_ = true;
}

void TFCdMenTb::RegistroAnterior()
{
    if (conjunto_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemMensagemTributaria);
        return;
    }
    TCadastroClassico::RegistroAnterior();
}

void TFCdMenTb::RegistroProximo()
{
    if (conjunto_.Vazio()) {
        TMessageUtil::MostrarAlerta(kSemMensagemTributaria);
        return;
    }
    TCadastroClassico::RegistroProximo();
}

// ---------------------------------------------------------------- checks

TCodigoCadastro TFCdMenTb::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    return TCadastroMensagemTributariaBO(banco()).ConfereCodigo(Digitado, Inclusao);
}

QString TFCdMenTb::CodigoCompleto(const QString& Digitado) const
{
    return TCadastroMensagemTributariaBO::CodigoCompleto(Digitado);
}

TProximoCodigo TFCdMenTb::CodigoProposto()
{
    return TCadastroMensagemTributariaBO(banco()).ProximoCod();
}

bool TFCdMenTb::DescricaoExit2()
{
    return cadastroClassico::CampoPreenchido(Descricao, QStringLiteral("Descrição não pode ficar em branco."));
}

// A disabled field passes unchecked. The check takes both dates, since they are judged as a
// period, but only the initial one is written back, and only when it isn't blank.
bool TFCdMenTb::FValidaDataInicial()
{
    if (!edtDataIni->isEnabled())
        return true;
    QString inicial = edtDataIni->text();
    QString final = edtDataFim->text();
    const auto conferido = TCadastroMensagemTributariaBO::ConfereDataInicial(inicial, final);
    if (!TCadastroMensagemTributariaBO::DataEmBranco(inicial))
        edtDataIni->setText(inicial);
    if (conferido.Aceito())
        return true;
    // The fault may lie in the other field: NaFinal picks the one that gets the alert and is then
    // cleared for retyping.
    QLineEdit* campo = conferido.NaFinal ? edtDataFim : edtDataIni;
    TMessageUtil::MostrarAlerta(conferido.Aviso, campo);
    campo->clear();
    return false;
}

// Mirrors FValidaDataInicial from the other end: both dates go to the check, and only the final
// one is written back to its field.
bool TFCdMenTb::FValidaDataFinal()
{
    if (!edtDataFim->isEnabled())
        return true;
    QString inicial = edtDataIni->text();
    QString final = edtDataFim->text();
    const auto conferido = TCadastroMensagemTributariaBO::ConfereDataFinal(inicial, final);
    if (!TCadastroMensagemTributariaBO::DataEmBranco(final))
        edtDataFim->setText(final);
    if (conferido.Aceito())
        return true;
    QLineEdit* campo = conferido.NaFinal ? edtDataFim : edtDataIni;
    TMessageUtil::MostrarAlerta(conferido.Aviso, campo);
    campo->clear();
    return false;
}

// Runs the same checks as the Ok, but just for the focused field. On a refusal the key is zeroed
// and true is returned without reaching the base, so Enter doesn't move on; other fields go
// directly to the base handling.
bool TFCdMenTb::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    if (foco == Descricao)
        aceito = DescricaoExit2();
    else if (foco == edtDataIni)
        aceito = FValidaDataInicial();
    else if (foco == edtDataFim)
        aceito = FValidaDataFinal();
    if (!aceito) {
        Tecla = 0;
        return true;
    }
    return TCadastroClassico::TeclaEnter(Tecla);
}

bool TFCdMenTb::ValidaDados()
{
    // The && stops at the first refusal, so the user gets the alert of one field at a time, in the
    // order of the form.
    return ValidaCodigo() && DescricaoExit2() && FValidaDataInicial() && FValidaDataFinal();
}

// ---------------------------------------------------------------- data

void TFCdMenTb::PMostraDados()
{
    const auto m = TCadastroMensagemTributariaBO(banco()).Retorna(conjunto_.Atual(0));
    // When the current key has no record, the fields keep what they were showing.
    if (!m)
        return;
    CodMensagem->setText(m->Codigo);
    Descricao->setText(m->Descricao);
    edtDataIni->setText(dataMensagem(m->DataInicial));
    edtDataFim->setText(dataMensagem(m->DataFinal));
}

// Only inclusion ("I") and alteration ("A") write. Nothing is validated here, so ValidaDados must
// have accepted the fields first.
void TFCdMenTb::PGravaDados()
{
    if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
        return;
    TMensagemTributaria m{CodMensagem->text().trimmed(), Descricao->text().trimmed(),
                          TCadastroMensagemTributariaBO::LeData(edtDataIni->text()),
                          TCadastroMensagemTributariaBO::LeData(edtDataFim->text())};
    TCadastroMensagemTributariaBO bo(banco());
    if (Opcao == QLatin1String("I"))
        bo.Inclui(m);
    else
        bo.Altera(m);
}

// Returns true only once the record was deleted. A "no" leaves the mode untouched, whereas a
// message linked to products also resets the form to its initial state before returning false.
bool TFCdMenTb::PExclui()
{
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma exclusão?")))
        return false;
    const QString codigo = CodMensagem->text().trimmed();
    TCadastroMensagemTributariaBO bo(banco());
    if (bo.EmUso(codigo)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Esta mensagem não pode ser excluída, pois está vinculada a um ou mais produtos."));
        Opcao.clear();
        OpcaoInicial();
        return false;
    }
    bo.Exclui(codigo);
    return true;
}

void TFCdMenTb::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADMENTB"));
}

// ---------------------------------------------------------------- list

void TFCdMenTb::CabecalhoLista(TPrintFast& Motor)
{
    // Each date takes ten characters: the initial one fills 107 to 116, and the final one 120 to
    // 129, which fits the 130 given here.
    cadastroClassico::CabecalhoLista(Motor, 130, QStringLiteral("Relatorio Mensagens Tributarias"),
                                     QStringLiteral("Codigo,000;Descricao,007;Data Inicial,107;Data Final,120"));
    Motor.HeaderData().Right2 = TSessao::getInstancia()->NomeUsuario();
}

void TFCdMenTb::ImprimeLista()
{
    // The columns 0, 7, 107 and 120 repeat those of CabecalhoLista and must change with them. Only
    // the call for the final date passes true, closing the row, so it has to be made even when
    // that date is blank.
    for (const TMensagemTributaria& m : TCadastroMensagemTributariaBO(banco()).Lista()) {
        PFRel->ImprimeTexto(QString(), m.Codigo, 0, false);
        PFRel->ImprimeTexto(QString(), m.Descricao, 7, false);
        PFRel->ImprimeTexto(QString(), dataMensagem(m.DataInicial), 107, false);
        PFRel->ImprimeTexto(QString(), dataMensagem(m.DataFinal), 120, true);
    }
}
