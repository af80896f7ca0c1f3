// Where the seller register's window makes its engine and the engine's
// three topics, and hands every event of its controls to the one it belongs
// to: the record's modes and checks to the engine, the seller types and
// their links to TTiposVendedor, the address block and the code look-ups to
// TEnderecosVendedor, the search panel to TPesquisaVendedores.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "registers/partners/enderecos_vendedor.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/motor_cad_vende.h"
#include "registers/partners/pesquisa_vendedores.h"
#include "registers/partners/screens/cd_vende.h"
#include "registers/partners/tipos_vendedor.h"
#include "shell/menu/screens/menu_itens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include "core/screens/radio_group.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The suffixes of the ten route pairs (CodRota/MostraRota ... CodRota0/MostraRota0).
const char* const kSufixosRotasLigacoesCdVende[] = {"", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

constexpr int kDeleteLigacoesCdVende = 46;

// The engine as the topics see it, handed over once the engine exists: the
// topics are made before it and the engine takes them at its making.
class TMotorAdiadoCdVende : public IMotorCadVende {
public:
    TMotorCadVende* Motor = nullptr;

    void Voltacons() override { Motor->Voltacons(); }
    void PMostraDados() override { Motor->PMostraDados(); }
    bool Localizar(const QString& CodVendedor) override { return Motor->Localizar(CodVendedor); }
    void Reabrir() override { Motor->Reabrir(); }
    void PExclui(bool DaGrade) override { Motor->PExclui(DaGrade); }
    void PCamposLimpa() override { Motor->PCamposLimpa(); }
    void HabilitaOpcao() override { Motor->HabilitaOpcao(); }
    bool FValidaCodigo() override { return Motor->FValidaCodigo(); }
    bool FValidaTipoPessoa() override { return Motor->FValidaTipoPessoa(); }
    bool FValidaCidade() override { return Motor->FValidaCidade(); }
};

}  // namespace

// The register's state, its engine and topics, made in that order and freed
// in the reverse one.
class TLigacoesCdVende {
public:
    TLigacoesCdVende(IVisaoCadVende& Visao, TCustomConnection* Conexao)
        : Tipos(Visao, Estado, Conexao, Adiado),
          Enderecos(Visao, Estado, Conexao, Adiado),
          Pesquisa(Visao, Estado, Conexao, Adiado, Tipos),
          Motor(Visao, Estado, Conexao, Tipos, Enderecos, Pesquisa)
    {
        Adiado.Motor = &Motor;
        // The supplier link and the goals by value are this installation's.
        Motor.LerConfiguracaoInstalacao = [](TEstadoCadVende& E) {
            E.VinculoFornecedor = instalacao::VinculoFornecedorVendedor();
            E.MetasPorValor = instalacao::MetasVendedorPorValor();
        };
    }

    TEstadoCadVende Estado;
    TMotorAdiadoCdVende Adiado;
    TTiposVendedor Tipos;
    TEnderecosVendedor Enderecos;
    TPesquisaVendedores Pesquisa;
    TMotorCadVende Motor;
};

void TFCdVende::TLiberaLigacoes::operator()(TLigacoesCdVende* Ligacoes) const { delete Ligacoes; }

TFCdVende::~TFCdVende()
{
    // The engine and topics point at the widgets: they go first.
    disconnect(qApp, nullptr, this, nullptr);
    ligacoes_.reset();
}

void TFCdVende::Registrar()
{
    // One window of the item: a second opening brings the open one forward.
    RegistrarTelaMenu(u"CadVend"_s, [] { return new TFCdVende; });
}

TEstadoCadVende& TFCdVende::Estado()
{
    return ligacoes_->Estado;
}

TMotorCadVende& TFCdVende::Motor()
{
    return ligacoes_->Motor;
}

TTiposVendedor& TFCdVende::Tipos()
{
    return ligacoes_->Tipos;
}

TEnderecosVendedor& TFCdVende::Enderecos()
{
    return ligacoes_->Enderecos;
}

TPesquisaVendedores& TFCdVende::Pesquisa()
{
    return ligacoes_->Pesquisa;
}

void TFCdVende::criarMotor()
{
    IVisaoCadVende& visao = *this;
    ligacoes_.reset(new TLigacoesCdVende(visao, ConexaoPrincipal()));
    protegido([this] { ligacoes_->Motor.FormCreate(); });
}

void TFCdVende::protegido(const std::function<void()>& Acao)
{
    if (!ligacoes_)
        return;
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFCdVende::ligarEventos()
{
    using TEvento = std::function<void()>;
    TMotorCadVende& m = ligacoes_->Motor;
    TTiposVendedor& t = ligacoes_->Tipos;
    TEnderecosVendedor& e = ligacoes_->Enderecos;
    TPesquisaVendedores& p = ligacoes_->Pesquisa;
    const auto controle = [this](const QString& Nome) { return controles_.Controle(Nome); };

    // --- buttons
    const std::pair<const char*, TEvento> botoes[] = {
        {"BtInc", [&m] { m.BtIncClick(); }},
        {"BtAlt", [&m] { m.BtAltClick(); }},
        {"BtExc", [&m] { m.BtExcClick(); }},
        {"BtCons", [&m] { m.BtConsClick(); }},
        {"BtPesq", [&m] { m.BtPesqClick(); }},
        {"BtLista", [&m] { m.BtListaClick(); }},
        {"BtOk", [&m] { m.BtOkClick(); }},
        {"BtCancelar", [&m] { m.BtCancelarClick(); }},
        {"BtSair", [&m] { m.BtSairClick(); }},
        {"BtProximo", [&m] { m.BtProximoClick(); }},
        {"BtAnterior", [&m] { m.BtAnteriorClick(); }},
        {"btnVideoTrei", [&m] { m.btnVideoTreiClick(); }},
        {"BtVoltar", [&p] { p.BtVoltarClick(); }},
        {"btnPesquisar", [&p] { p.btnPesquisarClick(); }},
        {"BtEtiqueta", [&p] { p.BtEtiquetaClick(); }},
        {"btMeta", [&t] { t.btMetaClick(); }},
        {"btnComissao", [&t] { t.btnComissaoClick(); }},
        {"btnImportar", [&t] { t.btnImportarClick(); }},
        {"Desativado", [&t] { t.DesativadoClick(); }},
        {"btnCep", [&e] { e.btnCepClick(); }},
        {"BtIncluiCidade", [&e] { e.BtIncluiCidadeClick(); }},
        {"BtIncluiPraca", [&e] { e.BtIncluiPracaClick(); }},
    };
    for (const auto& [nome, acao] : botoes)
        connect(static_cast<QAbstractButton*>(controle(QString::fromLatin1(nome))), &QAbstractButton::clicked, this,
                [this, acao] { protegido(acao); });

    // The seller's type: every change of the chosen type, the user's or the
    // screen's.
    connect(grupo(u"TipoVendedor"_s), &TRadioGroup::escolhaMudou, this, [this, &t] {
        protegido([&t] { t.TipoVendedorClick(); });
    });

    // --- typing in a field
    QList<std::pair<QString, TEvento>> digitacoes = {
        {u"CGCCPF"_s, [&m] { m.CGCCPFChange(); }},
        {u"CodTipoPes"_s, [&m] { m.CodTipoPesChange(); }},
        {u"CodSupervisor"_s, [&t] { t.CodSupervisorChange(); }},
        {u"CodVendedorResponsavel"_s, [&t] { t.CodVendedorResponsavelChange(); }},
        {u"LinksForcaVendaPrepostos"_s, [&t] { t.LinksForcaVendaPrepostosChange(); }},
        {u"CodFornec"_s, [&t] { t.CodFornecChange(); }},
        {u"CodCidade"_s, [&e] { e.CodCidadeChange(); }},
        {u"CodPraca"_s, [&e] { e.CodPracaChange(); }},
        {u"CodEmpresa"_s, [&e] { e.CodEmpresaChange(); }},
        {u"CodPracaPesq"_s, [&p] { p.CodPracaPesqChange(); }},
    };
    // --- a row chosen in a list
    QList<std::pair<QString, TEvento>> escolhas = {
        {u"MostraTipoPes"_s,
         [&m] {
             m.MostraTipoPesChange();
             m.MostraTipoPesClick();
         }},
        {u"MostraSupervisor"_s, [&t] { t.MostraSupervisorClick(); }},
        {u"MostraVendedorResponsavel"_s, [&t] { t.MostraVendedorResponsavelClick(); }},
        {u"MostraCidade"_s, [&e] { e.MostraCidadeClick(); }},
        {u"MostraPraca"_s, [&e] { e.MostraPracaClick(); }},
        {u"MostraEmpresa"_s, [&e] { e.MostraEmpresaClick(); }},
        {u"MostraPracaPesq"_s, [&p] { p.MostraPracaPesqClick(); }},
    };
    // --- a list's current row moved (the index)
    QList<std::pair<QString, std::function<void(int)>>> movimentos = {
        {u"MostraCidade"_s, [&e](int I) { e.DsCidadesDataChange(I); }},
        {u"MostraPraca"_s, [&e](int I) { e.DsPracTraDataChange(I); }},
    };
    // --- a list dropped down and closed up
    QList<std::pair<QString, TEvento>> descidas = {
        {u"MostraCidade"_s, [&e] { e.MostraCidadeDropDown(); }},
    };
    QList<std::pair<QString, TEvento>> subidas = {
        {u"MostraCidade"_s, [&e] { e.MostraCidadeCloseUp(); }},
        {u"MostraPraca"_s, [&e] { e.MostraPracaCloseUp(); }},
        {u"MostraEmpresa"_s, [&e] { e.MostraEmpresaCloseUp(); }},
        {u"MostraVendedorResponsavel"_s, [this, &t] { t.MostraVendedorResponsavelCloseUp(ligacoes_->Estado.UltimaTecla); }},
    };

    // Leaving a field: its check, which runs on Enter only (the engine and
    // the topics tell by the last key). A look-up shares its code's.
    saidas_ = {
        {u"CodVendedor"_s, [&m] { m.CodVendedorExit(); }},
        {u"Nome"_s, [&m] { m.NomeExit(); }},
        {u"Estado"_s, [&m] { m.EstadoExit(); }},
        {u"Comissao"_s, [&m] { m.ComissaoExit(); }},
        {u"InscEst"_s, [&m] { m.InscEstExit(); }},
        {u"Bairro"_s, [&m] { m.BairroExit(); }},
        {u"HoraIni"_s, [&m] { m.HoraIniExit(); }},
        {u"HoraFim"_s, [&m] { m.HoraFimExit(); }},
        {u"CodBarras"_s, [&m] { m.CodBarrasExit(); }},
        {u"EMail"_s, [&m] { m.EMailExit(); }},
        {u"CGCCPF"_s, [&m] { m.CGCCPFExit(); }},
        {u"CodTipoPes"_s, [&m] { m.CodTipoPesExit(); }},
        {u"CodSupervisor"_s, [&t] { t.CodSupervisorExit(); }},
        {u"CodVendedorResponsavel"_s, [&t] { t.CodVendedorResponsavelExit(); }},
        {u"CodFornec"_s, [&t] { t.CodFornecExit(); }},
        {u"CodCidade"_s, [&e] { e.CodCidadeExit(); }},
        {u"MostraCidade"_s, [&e] { e.CodCidadeExit(); }},
        {u"Cep"_s, [&e] { e.CepExit(); }},
        {u"Telefone"_s, [&e] { e.TelefoneExit(); }},
        {u"CodPraca"_s, [&e] { e.CodPracaExit(); }},
        {u"CodEmpresa"_s, [&e] { e.CodEmpresaExit(); }},
        {u"CodPracaPesq"_s, [&p] { p.CodPracaPesqExit(); }},
    };
    // Entering a field: the masks, the hints and the lists that drop down
    // when reached with Enter.
    entradas_ = {
        {u"CGCCPF"_s, [&m] { m.CGCCPFEnter(); }},
        {u"MostraTipoPes"_s, [&m] { m.MostraTipoPesEnter(); }},
        {u"MostraVendedorResponsavel"_s, [&t] { t.MostraVendedorResponsavelEnter(); }},
        {u"MostraFornec"_s, [&t] { t.MostraFornecEnter(); }},
        {u"CBPrecoVendedor"_s, [&t] { t.CBPrecoVendedorEnter(); }},
        {u"CodCidade"_s, [&e] { e.CodCidadeEnter(); }},
        {u"MostraCidade"_s, [&e] { e.MostraCidadeEnter(); }},
        {u"Cep"_s, [&e] { e.CepEnter(); }},
        {u"Telefone"_s, [&e] { e.TelefoneEnter(); }},
        {u"MostraPraca"_s, [&e] { e.MostraPacaEnter(); }},
        {u"MostraEmpresa"_s, [&e] { e.MostraEmpresaEnter(); }},
        {u"CodEmpresa"_s, [&e] { e.CodEmpresaEnter(); }},
        {u"MostraPracaPesq"_s, [&p] { p.MostraPracaPesqEnter(); }},
    };

    // The ten route pairs share their handlers, told the firing control.
    for (const char* sufixo : kSufixosRotasLigacoesCdVende) {
        const QString codigo = u"CodRota"_s + QString::fromLatin1(sufixo);
        const QString lista = u"MostraRota"_s + QString::fromLatin1(sufixo);
        digitacoes.append({codigo, [&e, codigo] { e.CodRotaChange(codigo); }});
        escolhas.append({lista, [&e, lista] { e.MostraRotaClick(lista); }});
        movimentos.append({lista, [&e, lista](int I) { e.DsRotasDataChange(lista, I); }});
        subidas.append({lista, [&e, lista] { e.MostraRotaCloseUp(lista); }});
        saidas_.insert(codigo, [&e, codigo] { e.CodRotaExit(codigo); });
        saidas_.insert(lista, [&e, lista] { e.CodRotaExit(lista); });
        entradas_.insert(lista, [&e, lista] { e.MostraRotaEnter(lista); });
    }

    for (const auto& [nome, acao] : digitacoes)
        connect(static_cast<QLineEdit*>(controle(nome)), &QLineEdit::textEdited, this,
                [this, acao] { protegido(acao); });
    // The cities follow the state whoever writes it.
    connect(static_cast<QLineEdit*>(controle(u"Estado"_s)), &QLineEdit::textChanged, this,
            [this, &e] { protegido([&e] { e.EstadoChange(); }); });
    for (const auto& [nome, acao] : escolhas)
        connect(static_cast<QComboBox*>(controle(nome)), &QComboBox::activated, this,
                [this, acao] { protegido(acao); });
    for (const auto& [nome, acao] : movimentos)
        connect(static_cast<QComboBox*>(controle(nome)), &QComboBox::currentIndexChanged, this,
                [this, acao](int Indice) { protegido([&acao, Indice] { acao(Indice); }); });
    const auto vista = [&controle](const QString& Nome) -> QObject* {
        QAbstractItemView* v = static_cast<QComboBox*>(controle(Nome))->view();
        return v;
    };
    for (const auto& [nome, acao] : descidas)
        descidas_.insert(vista(nome), acao);
    for (const auto& [nome, acao] : subidas)
        subidas_.insert(vista(nome), acao);
    // Every list's keys are seen: the key that closes it, and Esc.
    for (QComboBox* c : findChildren<QComboBox*>())
        c->view()->installEventFilter(this);

    // The search grid: a double click shows the highlighted seller.
    connect(static_cast<QTableWidget*>(controle(u"GridVendedor"_s)), &QTableWidget::cellDoubleClicked, this,
            [this, &p] { protegido([&p] { p.GridVendedorDblClick(); }); });

    connect(qApp, &QApplication::focusChanged, this, &TFCdVende::focoMudou);
}

void TFCdVende::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // A check that refuses takes the focus back: that move runs no other
    // handler.
    if (!ligacoes_ || tratando_ || !isVisible())
        return;
    const QString antes = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString depois = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
    if (antes == depois)
        return;
    tratando_ = true;
    if (saidas_.contains(antes))
        protegido(saidas_.value(antes));
    // The exit may have moved the focus on its own: the enter is of the
    // field that holds it now.
    QWidget* foco = QApplication::focusWidget();
    const QString agora = foco && isAncestorOf(foco) ? controles_.NomeDe(foco, this) : QString();
    if (agora == depois && entradas_.contains(depois))
        protegido(entradas_.value(depois));
    tratando_ = false;
}

// ------------------------------------------------------------ keys and life

bool TFCdVende::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    UltimaTecla = tecla;
    if (!ligacoes_)
        return false;
    TEstadoCadVende& estado = ligacoes_->Estado;
    const QString focado = Focado();
    if (focado == u"GridVendedor"_s && (tecla == TMotorCadVende::kEnter || Evento->key() == Qt::Key_Delete)) {
        const int codigo = tecla == TMotorCadVende::kEnter ? tecla : kDeleteLigacoesCdVende;
        estado.UltimaTecla = codigo;
        protegido([this, codigo] { ligacoes_->Pesquisa.GridVendedorKeyDown(codigo); });
        return true;
    }
    if (focado == u"MostraTipoPes"_s)
        ligacoes_->Motor.MostraTipoPesKeyDown(tecla);
    TMotorCadVende::TTecla resposta = TMotorCadVende::TTecla::NaoTratada;
    protegido([&] { resposta = ligacoes_->Motor.FormKeyDown(tecla); });
    switch (resposta) {
    case TMotorCadVende::TTecla::ProximoControle:
        FocaProximo(true);
        return true;
    case TMotorCadVende::TTecla::ControleAnterior:
        FocaProximo(false);
        return true;
    case TMotorCadVende::TTecla::Tratada:
        return true;
    case TMotorCadVende::TTecla::NaoTratada:
        break;
    }
    return false;
}

bool TFCdVende::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (!ligacoes_)
        return TFrmChildBasico::eventFilter(Objeto, Evento);
    // A dropped list of one of the form's look-ups (its own window).
    QComboBox* lista = nullptr;
    if (auto* v = qobject_cast<QAbstractItemView*>(Objeto); v && !isAncestorOf(v))
        if (auto* c = qobject_cast<QComboBox*>(v->window()->parentWidget()); c && isAncestorOf(c))
            lista = c;
    if (Evento->type() == QEvent::KeyRelease && Objeto->isWidgetType() &&
        (lista || isAncestorOf(static_cast<QWidget*>(Objeto))))
        ligacoes_->Motor.FormKeyUp();
    const bool descida = descidas_.contains(Objeto);
    const bool subida = subidas_.contains(Objeto);
    if (Evento->type() == QEvent::Show && descida)
        protegido(descidas_.value(Objeto));
    if (Evento->type() == QEvent::Hide && subida)
        protegido(subidas_.value(Objeto));
    if (lista && (Evento->type() == QEvent::ShortcutOverride || Evento->type() == QEvent::KeyPress)) {
        // The key that closes a dropped list is the last key (the list may
        // close on the key's first event); Esc closes it as the register
        // says, once.
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        ligacoes_->Estado.UltimaTecla = CodigoTecla(tecla);
        if (tecla->key() == Qt::Key_Escape) {
            if (lista->view()->isVisible()) {
                protegido([this] { ligacoes_->Motor.FormKeyDown(TMotorCadVende::kEsc); });
                lista->hidePopup();
            }
            return true;
        }
    }
    if (Evento->type() == QEvent::KeyPress) {
        // The RG takes letters and digits only.
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        if (Objeto == controles_.Controle(u"RG"_s) && !tecla->text().isEmpty() &&
            !TMotorCadVende::RGKeyPress(tecla->text().at(0)))
            return true;
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

void TFCdVende::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    if (!mostrado_) {
        mostrado_ = true;
        protegido([this] { ligacoes_->Motor.FormShow(); });
        // A child window is activated through its frame.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, this,
                    [this] { protegido([this] { ligacoes_->Motor.FormActivate(); }); });
    }
    protegido([this] { ligacoes_->Motor.FormActivate(); });
}

bool TFCdVende::event(QEvent* Evento)
{
    if (Evento->type() == QEvent::WindowActivate)
        protegido([this] { ligacoes_->Motor.FormActivate(); });
    return TFrmChildBasico::event(Evento);
}

void TFCdVende::closeEvent(QCloseEvent* Evento)
{
    protegido([this] { ligacoes_->Motor.FormClose(); });
    TFrmChildBasico::closeEvent(Evento);
}
