/*
 * Maintains the register of states with their ICMS rate and tax options. Opcao holds the letter of
 * the running operation and EmConsulta says that states are being browsed or searched; together
 * they steer the buttons and keys. The states are held in lista_, with atual_ as the current
 * index, and are read again before operations and checks. In a typed operation the code comes
 * first and EstadoExit2 carries the flow on: it accepts a new code, opens the fields for an
 * alteration, runs the exclusion or shows the state. Ok saves through grava, then browsing resumes
 * or the operation restarts.
 */
#include "access/filiais/screens/cad_est.h"

#include "access/filiais/cadastro_estados_bo.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/field.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "core/screens/cadastro_lista.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// A failure of a button's work reaches the user as an error box; the
// register stays in its operation.
void protegidoEstados(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

const QString kSemEstados = QStringLiteral("Não existe nenhum estado cadastrado.");

}  // namespace

TCadEst::TCadEst(QWidget* Pai) : TFrmCadastroBasico(Pai), modeloPesquisa_(std::make_unique<QStandardItemModel>())
{
    setObjectName(QStringLiteral("CadEst"));
    setWindowTitle(QStringLiteral("Cadastro de Estados"));
    NomeiaBotoesCurtos();
    BtVoltar->setText(QStringLiteral("Voltar"));
    GridPesq->setObjectName(QStringLiteral("GridEstados"));

    Estado = new QLineEdit(AreaCampos);
    Estado->setObjectName(QStringLiteral("Estado"));
    Estado->setMaxLength(2);
    TFuncoesTela::ManterMaiusculas(Estado);
    AliqIcm = new TNumEdit(AreaCampos);
    AliqIcm->setObjectName(QStringLiteral("AliqIcm"));
    AliqIcm->SetDecimals(2);
    AliqIcm->SetShowSeparator(true);
    AliqIcm->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chkConvenio5291 = new QCheckBox(QStringLiteral("Regulamentado no Convênio ICMS 52/91"), AreaCampos);
    chkConvenio5291->setObjectName(QStringLiteral("chkConvenio5291"));
    chkDescAbateICMS = new QCheckBox(QStringLiteral("Desconto incide sobre cálculo do ICMS"), AreaCampos);
    chkDescAbateICMS->setObjectName(QStringLiteral("chkDescAbateICMS"));
    chkDescAbateICMSST = new QCheckBox(QStringLiteral("Desconto incide sobre cálculo do ICMS ST"), AreaCampos);
    chkDescAbateICMSST->setObjectName(QStringLiteral("chkDescAbateICMSST"));
    btnVideoTrei = new QPushButton(QStringLiteral("Vídeo de treinamento"), AreaCampos);
    btnVideoTrei->setObjectName(QStringLiteral("btnVideoTrei"));
    btnVideoTrei->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    btnVideoTrei->setAutoDefault(false);
    btnVideoTrei->setProperty("Tag", 99);
    connect(btnVideoTrei, &QPushButton::clicked, this, &TCadEst::BtVideoTreiClick);

    auto* formulario = new QFormLayout(AreaCampos);
    formulario->addRow(QStringLiteral("Estado"), Estado);
    formulario->addRow(QStringLiteral("Alíquota ICMS"), AliqIcm);
    formulario->addRow(QString(), chkConvenio5291);
    formulario->addRow(QString(), chkDescAbateICMS);
    formulario->addRow(QString(), chkDescAbateICMSST);
    formulario->addRow(QString(), btnVideoTrei);
    // The view does not own its model: modeloPesquisa_ keeps it, and OpcaoPesquisa refills it for
    // each search.
    GridPesq->setModel(modeloPesquisa_.get());
    DefineCadastro(this, Estado, true, QStringLiteral("Estado"));

    // The operations that need states check for them (and Exclusão for the
    // state's postal codes) before they start; Ok and Voltar are this
    // register's own.
    auto opera = [this](QPushButton* Botao, const QString& Letra) {
        // Slots connected earlier are dropped, so a click runs this handler alone and not the
        // former one too. BtIncluir is left as it is, since adding a state needs none to exist.
        Botao->disconnect();
        connect(Botao, &QPushButton::clicked, this, [this, Letra] {
            protegidoEstados([this, Letra] {
                if (vazia())
                    return;
                // When Estado is blank here, the code typed afterwards gets the same check in
                // EstadoExit2.
                if (Letra == QLatin1String("E")) {
                    const QString uf = Estado->text().trimmed();
                    if (!uf.isEmpty() && TCadastroEstadosBO(dbMovanta::atual()).UsadoNoCep(uf)) {
                        TMessageUtil::MostrarAlerta(QStringLiteral(
                            "Este Estado está sendo utilizado no cadastro de CEP,\rnão é possível excluí-lo."));
                        return;
                    }
                }
                Opcao = Letra;
                PExecutaOpcao();
            });
        });
    };
    opera(BtAlterar, QStringLiteral("A"));
    opera(BtExcluir, QStringLiteral("E"));
    opera(BtConsulta, QStringLiteral("C"));
    opera(BtPesquisa, QStringLiteral("P"));
    BtOk->disconnect();
    connect(BtOk, &QPushButton::clicked, this, [this] { protegidoEstados([this] { BtOkEstadoClick(); }); });
    BtVoltar->disconnect();
    connect(BtVoltar, &QPushButton::clicked, this, [this] { protegidoEstados([this] { BtVoltarEstadoClick(); }); });
    BtVoltar->hide();
}

TCadEst::~TCadEst() = default;

// ---------------------------------------------------------------- rows

void TCadEst::recarrega(const QString& Manter)
{
    // The old position is the fallback when Manter is empty or gone. With 5 states and atual_ at
    // 4, deleting that one leaves 4 and the clamp gives 3, the new last; deleting the one at 2
    // keeps 2, now its successor. An empty list leaves -1. A pointer that atual() returned earlier
    // came from the former list and has to be fetched again.
    const int anterior = atual_;
    lista_ = TCadastroEstadosBO(dbMovanta::atual()).Lista();
    atual_ = -1;
    for (int i = 0; i < lista_->Count() && atual_ < 0 && !Manter.isEmpty(); ++i)
        if (lista_->GetItem(i)->GetEstado() == Manter)
            atual_ = i;
    if (atual_ < 0 && lista_->Count() > 0)
        atual_ = std::clamp(anterior, 0, lista_->Count() - 1);
}

bool TCadEst::vazia()
{
    const TEstados* e = atual();
    // Reloading first makes the answer reflect the database now, while the current state is kept
    // by its code and not by its index.
    recarrega(e ? e->GetEstado() : QString());
    if (lista_->Count() > 0)
        return false;
    TMessageUtil::MostrarAlerta(kSemEstados);
    return true;
}

const TEstados* TCadEst::atual() const
{
    // Null stands for no current state: nothing loaded yet, an empty list or an index outside it.
    // Callers have to test for it.
    return lista_ && atual_ >= 0 && atual_ < lista_->Count() ? lista_->GetItem(atual_) : nullptr;
}

bool TCadEst::Proximo()
{
    if (!lista_ || atual_ + 1 >= lista_->Count())
        return false;
    ++atual_;
    return true;
}

bool TCadEst::Anterior()
{
    if (atual_ <= 0)
        return false;
    --atual_;
    return true;
}

void TCadEst::Primeiro()
{
    atual_ = lista_ && lista_->Count() > 0 ? 0 : -1;
}

void TCadEst::Ultimo()
{
    // On an empty list Count() - 1 gives -1, the same value that means no current state elsewhere.
    atual_ = lista_ ? lista_->Count() - 1 : -1;
}

void TCadEst::ExcluirAtual()
{
    if (const TEstados* e = atual())
        TCadastroEstadosBO(dbMovanta::atual()).Exclui(e->GetEstado());
}

void TCadEst::PMostraDados()
{
    const TEstados* e = atual();
    if (!e)
        return;
    Estado->setText(e->GetEstado());
    AliqIcm->SetValue(e->GetAliqicm());
    // Held as a number in which a value above 0 means checked; BtOkEstadoClick writes 1 or 0.
    chkConvenio5291->setChecked(e->UsaConvenioICMS5291 > 0);
    chkDescAbateICMS->setChecked(e->DescAbateIcms);
    chkDescAbateICMSST->setChecked(e->DescBaseIcmsST);
}

// ---------------------------------------------------------------- modes

void TCadEst::HabilitaOpcao()
{
    TFrmCadastroBasico::HabilitaOpcao();
    BtCancelar->setEnabled(false);
    DefineStatus(QString());
}

void TCadEst::OpcaoInicial()
{
    TFrmCadastroBasico::OpcaoInicial();
    EmConsulta = false;
    TextoPesquisa.clear();
    cadastroLista::mostraPrincipais(*this, true);
    BtVoltar->hide();
    HabilitaOpcao();
}

void TCadEst::inicioOperacao(const QString& Status)
{
    // Cancelar and Ok on, the six operations off.
    HabilitaBotoes(false);
    DefineStatus(Status);
}

void TCadEst::OpcaoInclusao()
{
    inicioOperacao(QStringLiteral("Inclusão"));
    PCamposEnabled(this, true);
    LimpaCampos(this);
    apresentadorQt::focarSePuder(Estado);
}

void TCadEst::OpcaoAlteracao()
{
    inicioOperacao(QStringLiteral("Alteração"));
    // From a consultation the state is already on screen, so its fields open at once with the key
    // locked. Otherwise Estado alone is open, and EstadoExit2 opens the rest once the code is
    // found.
    if (EmConsulta) {
        PCamposEnabled(this, true);
        Estado->setEnabled(false);
        apresentadorQt::focarSePuder(AliqIcm);
        return;
    }
    LimpaCampos(this);
    PCamposEnabled(this, false);
    Estado->setEnabled(true);
    apresentadorQt::focarSePuder(Estado);
}

void TCadEst::OpcaoExclusao()
{
    inicioOperacao(QStringLiteral("Exclusão"));
    // The state being browsed is the one to delete, so the question comes straight away; otherwise
    // the user types the code and EstadoExit2 calls PExclui.
    if (EmConsulta) {
        PExclui();
        return;
    }
    LimpaCampos(this);
    PCamposEnabled(this, false);
    Estado->setEnabled(true);
    apresentadorQt::focarSePuder(Estado);
}

void TCadEst::OpcaoConsulta()
{
    inicioOperacao(QStringLiteral("Consulta"));
    LimpaCampos(this);
    PCamposEnabled(this, false);
    Estado->setEnabled(true);
    apresentadorQt::focarSePuder(Estado);
}

void TCadEst::OpcaoPesquisa()
{
    TextoPesquisa.clear();
    EmConsulta = true;
    modeloPesquisa_->clear();
    modeloPesquisa_->setHorizontalHeaderLabels({QStringLiteral("ESTADO"), QStringLiteral("Alíquota ICMS")});
    // Rows are added in the order of lista_, and SelecionaPesquisa uses the grid row as the index
    // into it; sorting or filtering the grid alone would pick the wrong state. lista_ must be
    // loaded by now, which vazia() does in the button's handler.
    for (int i = 0; i < lista_->Count(); ++i) {
        const TEstados* e = lista_->GetItem(i);
        modeloPesquisa_->appendRow(
            {new QStandardItem(e->GetEstado()), new QStandardItem(db::comoTexto(QVariant(e->GetAliqicm())))});
    }
    TFrmCadastroBasico::OpcaoPesquisa();
    cadastroLista::mostraPrincipais(*this, false);
    BtVoltar->show();
    atual_ = lista_->Count() > 0 ? 0 : -1;
    GridPesq->setCurrentIndex(modeloPesquisa_->index(0, 0));
    GridPesq->setFocus();
}

void TCadEst::SelecionaPesquisa()
{
    TextoPesquisa.clear();
    const QModelIndex linha = GridPesq->currentIndex();
    if (linha.isValid())
        atual_ = linha.row();
    VoltaCons();
}

void TCadEst::posicionaPesquisa()
{
    // The nearest state at or after what was typed; past the last one, the
    // first.
    int linha = 0;
    // In a grid of AC, BA, SP, typing "B" stops at BA and "C" at SP, while "T" finds nothing and
    // row 0 is taken. The nearest state is found this way as long as the rows are in ascending
    // order.
    for (int i = 0; i < modeloPesquisa_->rowCount(); ++i) {
        if (modeloPesquisa_->item(i, 0)->text().toUpper() >= TextoPesquisa.toUpper()) {
            linha = i;
            break;
        }
    }
    GridPesq->setCurrentIndex(modeloPesquisa_->index(linha, 0));
}

bool TCadEst::event(QEvent* Evento)
{
    if (Evento->type() == QEvent::WindowActivate && Opcao.isEmpty() && BtIncluir)
        HabilitaOpcao();
    return TFrmCadastroBasico::event(Evento);
}

bool TCadEst::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridPesq && Evento->type() == QEvent::KeyPress && GridPesq->isVisible()) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        // These keys start a new search text; otherwise the next letter would be added to the old
        // one. "S" then "P" looks for "SP", but "S", Down, "P" looks for "P".
        if (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down || tecla->key() == Qt::Key_Escape)
            TextoPesquisa.clear();
        const QString texto = tecla->text();
        if (texto.size() == 1 && texto.at(0).isPrint() && !texto.at(0).isSpace()) {
            TextoPesquisa += texto;
            UltimaTecla = CodigoTecla(tecla);
            posicionaPesquisa();
            return true;
        }
    }
    return TFrmCadastroBasico::eventFilter(Objeto, Evento);
}

void TCadEst::VoltaCons()
{
    TextoPesquisa.clear();
    cadastroLista::exibeConsulta(*this);
    EmConsulta = true;
}

void TCadEst::BtVoltarEstadoClick()
{
    TextoPesquisa.clear();
    // Cleared before PExecutaOpcao because an empty letter means that no operation is running.
    Opcao.clear();
    EmConsulta = false;
    GridPesq->hide();
    BtVoltar->hide();
    cadastroLista::mostraPrincipais(*this, true);
    PExecutaOpcao();
}

void TCadEst::RegistroProximo()
{
    if (!vazia())
        cadastroLista::navega(*this, *this, true);
}

void TCadEst::RegistroAnterior()
{
    if (!vazia())
        cadastroLista::navega(*this, *this, false);
}

// ---------------------------------------------------------------- checks

bool TCadEst::recusaEstado(const QString& Texto)
{
    // The result is false in every case, so that a check can refuse and return in one statement.
    Estado->clear();
    TMessageUtil::MostrarAlerta(Texto, Estado);
    return false;
}

bool TCadEst::ValidaCodigo()
{
    return EstadoExit2();
}

// Decides on the code typed in Estado. True lets the caller go on; false means that it was refused
// or that the next step was already taken here, as in an exclusion or the first Ok of an
// alteration.
bool TCadEst::EstadoExit2()
{
    UltimaTecla = 0;
    // A locked Estado was accepted earlier, so the second Ok of an alteration passes straight on
    // to the rate check.
    if (!Estado->isEnabled())
        return true;
    const QString uf = Estado->text().trimmed().toUpper();
    if (uf.isEmpty())
        return recusaEstado(QStringLiteral("Estado não pode ficar em branco."));
    Estado->setText(uf);
    recarrega();
    int indice = -1;
    for (int i = 0; i < lista_->Count() && indice < 0; ++i)
        if (lista_->GetItem(i)->GetEstado() == uf)
            indice = i;
    // An unknown code is right for an inclusion and wrong for the other operations; for a known
    // one it is the reverse.
    if (indice < 0)
        return Opcao == QLatin1String("I") ? true : recusaEstado(QStringLiteral("Estado não cadastrado."));
    if (Opcao == QLatin1String("I"))
        return recusaEstado(QStringLiteral("Estado já cadastrado."));
    atual_ = indice;
    PMostraDados();
    if (Opcao == QLatin1String("E")) {
        if (TCadastroEstadosBO(dbMovanta::atual()).UsadoNoCep(uf))
            return recusaEstado(
                QStringLiteral("Este Estado está sendo utilizado no cadastro de CEP,\rnão é possível excluí-lo."));
        PExclui();
        return false;
    }
    if (Opcao == QLatin1String("A")) {
        if (AliqIcm->isEnabled())
            return true;
        // The first Ok (or Enter) only opens the state for editing.
        PCamposEnabled(this, true);
        Estado->setEnabled(false);
        apresentadorQt::focarSePuder(AliqIcm);
        return false;
    }
    if (Opcao == QLatin1String("C")) {
        EmConsulta = true;
        cadastroLista::mostraNavegacao(*this);
    }
    return true;
}

bool TCadEst::AliqIcmExit2()
{
    if (!AliqIcm->isEnabled())
        return true;
    const double aliquota = AliqIcm->Value();
    // With two decimals the lowest accepted rate is 0,01 and the highest 100; 0 and 100,01 are
    // refused.
    if (aliquota > 0 && aliquota <= 100)
        return true;
    AliqIcm->clear();
    TMessageUtil::MostrarAlerta(QStringLiteral("Valor da alíquota deve ser maior que zero e menor ou igual a 100."),
                                AliqIcm);
    return false;
}

bool TCadEst::ValidaDados()
{
    return EstadoExit2() && AliqIcmExit2();
}

bool TCadEst::TeclaEnter(int& Tecla)
{
    if (focusWidget() == AliqIcm && !AliqIcmExit2()) {
        Tecla = 0;
        return true;
    }
    return TFrmCadastroBasico::TeclaEnter(Tecla);
}

bool TCadEst::TeclaEsc(int& Tecla)
{
    if (ListaAberta())
        return true;
    Tecla = 0;
    // Tested before Opcao, because an alteration started from a consultation has a letter as well;
    // Esc then leaves the consultation too, and not just the alteration.
    if (EmConsulta) {
        protegidoEstados([this] { BtVoltarEstadoClick(); });
        return true;
    } else if (Opcao.isEmpty() && BtConsulta->isEnabled()) {
        Fechar();
        return true;
    }
    Opcao.clear();
    protegidoEstados([this] { PExecutaOpcao(); });
    return true;
}

bool TCadEst::FormKeyDown(QKeyEvent* Evento)
{
    // The rate takes digits, the decimal comma and the editing keys only.
    if (focusWidget() == AliqIcm) {
        const QString texto = Evento->text();
        // The text of Backspace or Ctrl+C is empty or a control character, so isPrint lets such
        // keys by. "12,5" can be typed; a point, a minus sign or a space is stopped.
        if (texto.size() == 1 && texto.at(0).isPrint() && !texto.at(0).isDigit() && texto.at(0) != QLatin1Char(',')) {
            UltimaTecla = CodigoTecla(Evento);
            return true;
        }
    }
    return TFrmCadastroBasico::FormKeyDown(Evento);
}

// ---------------------------------------------------------------- saving

bool TCadEst::grava(const std::function<void()>& Escrita)
{
    // Callers take false as a failed write and stay in the operation, with the fields as the user
    // typed them.
    return cadastroLista::gravaEmTransacao(*this, Escrita,
                                             [](const QString& Texto) { TMessageUtil::MostrarErro(Texto); });
}

void TCadEst::BtOkEstadoClick()
{
    if (!ValidaDados())
        return;
    TEstados e;
    e.SetEstado(Estado->text().trimmed().toUpper());
    e.SetAliqicm(AliqIcm->Value());
    e.UsaConvenioICMS5291 = chkConvenio5291->isChecked() ? 1 : 0;
    e.DescAbateIcms = chkDescAbateICMS->isChecked();
    e.DescBaseIcmsST = chkDescAbateICMSST->isChecked();
    TCadastroEstadosBO bo(dbMovanta::atual());
    if (Opcao == QLatin1String("I")) {
        if (grava([&] { bo.Inclui(e); }))
            PExecutaOpcao();
    } else if (Opcao == QLatin1String("A")) {
        if (!grava([&] { bo.Altera(e); }))
            return;
        // An alteration begun in a consultation returns to it at the same state, found by its code
        // after the reload. Otherwise Opcao is still "A" and the operation starts over for another
        // state.
        if (EmConsulta) {
            recarrega(e.GetEstado());
            VoltaCons();
        } else {
            PExecutaOpcao();
        }
    } else if (Opcao == QLatin1String("E")) {
        depoisDaOperacao();
    }
}

void TCadEst::PExclui()
{
    const QString uf = Estado->text().trimmed().toUpper();
    // Answering "no" skips the deletion but still ends the operation below; a failed write returns
    // at once.
    if (TMessageUtil::Perguntar(QStringLiteral("Confirma Exclusão deste Estado ?"))) {
        if (!grava([&] { TCadastroEstadosBO(dbMovanta::atual()).Exclui(uf); }))
            return;
        // Without this reload atual_ would still point to the deleted state, and depoisDaOperacao
        // could show it again.
        recarrega();
    }
    depoisDaOperacao();
}

void TCadEst::depoisDaOperacao()
{
    if (EmConsulta && atual()) {
        VoltaCons();
        return;
    }
    if (EmConsulta) {
        // The last state went: nothing is left to browse.
        Opcao.clear();
        PExecutaOpcao();
        return;
    }
    // Outside a consultation the exclusion starts again, ready for the next code.
    Opcao = QStringLiteral("E");
    PExecutaOpcao();
}

// ---------------------------------------------------------------- list and video

void TCadEst::OpcaoLista()
{
    TListaTexto lista;
    lista.Configuracao = objectName();
    lista.Largura = 77;
    lista.Titulo = QStringLiteral("Relatorio Estados");
    lista.Colunas = QStringLiteral("Estado,000;Aliquota de ICMS,050");
    lista.Corpo = [](ISaidaListaTexto& Saida) {
        // The report reads its own list when its body runs and captures nothing, so it depends
        // neither on lista_ nor on the state being browsed.
        auto estados = TCadastroEstadosBO(dbMovanta::atual()).Lista();
        for (int i = 0; i < estados->Count(); ++i) {
            Saida.ImprimeTexto(QString(), estados->GetItem(i)->GetEstado(), 2, false);
            Saida.ImprimeTexto(QString(), db::comoTexto(QVariant(estados->GetItem(i)->GetAliqicm())), 50, true);
        }
    };
    cadastroLista::imprimeLista(*this, lista);
}

void TCadEst::BtVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("ESTADOS"));
}
