#include "finance/history/screens/inc_cr.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "finance/history/screens/conf_credito.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFIncCr::TFIncCr(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoIncCr>(controles_, *this)
{
    setObjectName(u"FIncCr"_s);
    setWindowTitle(u"Entrada de Crédito para Clientes"_s);
    resize(640, 400);
    montarTela();
    IDialogosIncCr& dialogos = *this;
    motor_ = std::make_unique<TMotorIncCr>(*this, dialogos, ConexaoPrincipal());
    ligarEventos();
    protegido([this] { motor_->FormCreate(); });
}

// The controls go after this destructor: their focus changes must not
// reach a half-destroyed screen.
TFIncCr::~TFIncCr() { disconnect(foco_); }

void TFIncCr::Registrar()
{
    RegistrarTelaMenu(u"Crdito1"_s, []() -> QWidget* { return new TFIncCr; });
}

void TFIncCr::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setSpacing(3);

    campos_ = new QWidget(this);
    campos_->setObjectName(u"PanelCampos"_s);
    auto* v = new QVBoxLayout(campos_);
    v->setContentsMargins(0, 0, 0, 0);
    TLinhaControles(campos_, controles_, v)
        .rotulo(u"Cliente"_s)
        .campo(u"CodCliente"_s, 80)
        .campo(u"MostraCliente"_s, 380);
    static_cast<QLineEdit*>(controles_.Controle(u"CodCliente"_s))->setMaxLength(8);
    static_cast<QLineEdit*>(controles_.Controle(u"MostraCliente"_s))->setReadOnly(true);
    TLinhaControles(campos_, controles_, v)
        .rotulo(u"Tipo Documento"_s)
        .campo(u"TipoDocumento"_s, 30)
        .lista(u"MostraDocumento"_s, 220, false)
        .rotulo(u"Documento"_s)
        .campo(u"Documento"_s, 130);
    static_cast<QLineEdit*>(controles_.Controle(u"TipoDocumento"_s))->setMaxLength(2);
    static_cast<QLineEdit*>(controles_.Controle(u"Documento"_s))->setMaxLength(15);

    auto* tipo = new TRadioGroup(u"Tipo de Movimento"_s, {u"Crédito"_s, u"Baixa"_s}, 2, campos_);
    tipo->setObjectName(u"rgTipoRegistro"_s);
    tipo->SetItemIndex(0);
    controles_.Registrar(tipo);
    v->addWidget(tipo);

    TLinhaControles(campos_, controles_, v)
        .rotulo(u"Tipo Doc. Baixa"_s)
        .campo(u"TipoDocumentoBaixa"_s, 30)
        .lista(u"MostraDocumentoBaixa"_s, 220, false)
        .rotulo(u"Documento Baixa"_s)
        .campo(u"DocumentoBaixa"_s, 130);
    static_cast<QLineEdit*>(controles_.Controle(u"TipoDocumentoBaixa"_s))->setMaxLength(2);
    static_cast<QLineEdit*>(controles_.Controle(u"DocumentoBaixa"_s))->setMaxLength(15);

    TLinhaControles(campos_, controles_, v)
        .rotulo(u"Data Lançamento"_s)
        .campo(u"DtLancamento"_s, 90)
        .rotulo(u"Valor Movimento"_s)
        .campo(u"VlrCredito"_s, 100)
        .rotulo(u"Valor Aproveitado"_s)
        .campo(u"VlrAproveitado"_s, 100);
    static_cast<QLineEdit*>(controles_.Controle(u"DtLancamento"_s))->setInputMask(u"99/99/9999"_s);
    static_cast<QLineEdit*>(controles_.Controle(u"VlrAproveitado"_s))->setReadOnly(true);
    geral->addWidget(campos_);

    grade_ = new QTableWidget(0, 10, this);
    grade_->setObjectName(u"GridCreditos"_s);
    grade_->setHorizontalHeaderLabels({u"Filial"_s, u"Cliente"_s, u"Tipo"_s, u"Documento"_s, u"Movimento"_s,
                                       u"Tipo Baixa"_s, u"Documento Baixa"_s, u"Data"_s, u"Valor"_s,
                                       u"Aproveitado"_s});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->hide();
    controles_.Registrar(grade_);
    geral->addWidget(grade_, 1);

    TLinhaControles(this, controles_, geral)
        .botao(u"BtInc"_s, u"&Inclusão"_s)
        .botao(u"BtAlt"_s, u"&Alteração"_s)
        .botao(u"BtExc"_s, u"&Exclusão"_s)
        .botao(u"BtCons"_s, u"&Consulta"_s)
        .botao(u"BtPesq"_s, u"&Pesquisa"_s)
        .botao(u"BtLista"_s, u"&Lista"_s)
        .botao(u"BtConfig"_s, u"Con&figurar"_s)
        .botao(u"BtSair"_s, u"&Sair"_s);
    TLinhaControles(this, controles_, geral)
        .botao(u"BtOk"_s, u"&Ok"_s)
        .botao(u"BtCancelar"_s, u"&Cancelar"_s)
        .botao(u"BtAnterior"_s, u"A&nterior"_s)
        .botao(u"BtProximo"_s, u"&Próximo"_s)
        .botao(u"BtVoltar"_s, u"Voltar"_s);

    auto* status = new QLabel(this);
    status->setObjectName(u"BarraStatus"_s);
    controles_.Registrar(status);
    geral->addWidget(status);
}

void TFIncCr::ligarEventos()
{
    auto linha = [this](const char* Nome) { return static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(Nome))); };
    auto lista = [this](const char* Nome) { return static_cast<QComboBox*>(controles_.Controle(QString::fromLatin1(Nome))); };
    connect(linha("TipoDocumento"), &QLineEdit::textChanged, this,
            [this] { protegido([this] { motor_->TipoDocumentoChange(); }); });
    connect(linha("TipoDocumentoBaixa"), &QLineEdit::textChanged, this,
            [this] { protegido([this] { motor_->TipoDocumentoBaixaChange(); }); });
    connect(lista("MostraDocumento"), &QComboBox::activated, this,
            [this] { protegido([this] { motor_->MostraDocumentoClick(); }); });
    connect(lista("MostraDocumentoBaixa"), &QComboBox::activated, this,
            [this] { protegido([this] { motor_->MostraDocumentoBaixaClick(); }); });
    connect(grade_, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido([this] { motor_->PEscolheCredito(); }); });
    const std::pair<const char*, void (TMotorIncCr::*)()> botoes[] = {
        {"BtInc", &TMotorIncCr::BtIncClick},           {"BtAlt", &TMotorIncCr::BtAltClick},
        {"BtExc", &TMotorIncCr::BtExcClick},           {"BtCons", &TMotorIncCr::BtConsClick},
        {"BtPesq", &TMotorIncCr::BtPesqClick},         {"BtOk", &TMotorIncCr::BtOkClick},
        {"BtCancelar", &TMotorIncCr::BtCancelarClick}, {"BtVoltar", &TMotorIncCr::BtVoltarClick},
        {"BtAnterior", &TMotorIncCr::BtAnteriorClick}, {"BtProximo", &TMotorIncCr::BtProximoClick},
        {"BtLista", &TMotorIncCr::BtListaClick},       {"BtConfig", &TMotorIncCr::BtConfigClick},
    };
    for (const auto& [nome, metodo] : botoes) {
        auto m = metodo;
        connect(static_cast<QPushButton*>(controles_.Controle(QString::fromLatin1(nome))), &QPushButton::clicked, this,
                [this, m] { protegido([this, m] { ((*motor_).*m)(); }); });
    }
    connect(static_cast<QPushButton*>(controles_.Controle(u"BtSair"_s)), &QPushButton::clicked, this,
            [this] { Fechar(); });
    foco_ = connect(qApp, &QApplication::focusChanged, this, &TFIncCr::focoMudou);
}

void TFIncCr::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // A list dropped down here moves the focus again: that change is not
    // the user's Enter.
    if (!motor_ || tratandoFoco_)
        return;
    const QScopedValueRollback<bool> tratando(tratandoFoco_, true);
    const QString saiu = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString entrou = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
    if (saiu == entrou || UltimaTecla != VK_RETURN)
        return;
    if (!saiu.isEmpty())
        protegido([&] { motor_->CampoSaiuComEnter(saiu); });
    if (entrou == u"MostraDocumento"_s)
        protegido([this] { motor_->MostraDocumentoEnter(true); });
    else if (entrou == u"MostraDocumentoBaixa"_s)
        protegido([this] { motor_->MostraDocumentoBaixaEnter(true); });
}

bool TFIncCr::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
}

// --- IVisaoIncCr

int TFIncCr::Indice(const QString& Controle) const { return controles_.Indice(Controle); }
void TFIncCr::DefinirIndice(const QString& Controle, int Indice) { controles_.DefinirIndice(Controle, Indice); }
void TFIncCr::DefinirItens(const QString& Controle, const QStringList& Itens) { controles_.DefinirItens(Controle, Itens); }

void TFIncCr::AbrirLista(const QString& Controle)
{
    auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle));
    if (c && !c->view()->isVisible())
        c->showPopup();
}

void TFIncCr::DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas)
{
    auto* g = qobject_cast<QTableWidget*>(controles_.Controle(Controle));
    if (!g)
        return;
    g->clearContents();
    g->setRowCount(static_cast<int>(Linhas.size()));
    controles_.DefinirGrade(Controle, Linhas);
    if (!Linhas.isEmpty())
        g->setCurrentCell(0, 0);
}

int TFIncCr::LinhaAtual(const QString& Controle) const
{
    const auto* g = qobject_cast<const QTableWidget*>(controles_.Controle(Controle));
    return g ? g->currentRow() : -1;
}

void TFIncCr::LayoutPesquisa(bool Sim)
{
    campos_->setVisible(!Sim);
    grade_->setVisible(Sim);
}

QString TFIncCr::NivelAcesso() const
{
    QString nivel;
    FNivelAcesso(const_cast<TFIncCr*>(this), nivel);
    return nivel;
}

void TFIncCr::Bipe() { QApplication::beep(); }

void TFIncCr::Fechar() { TFrmChildBasico::Fechar(); }

// --- IDialogosIncCr

std::optional<QPair<QString, QString>> TFIncCr::PesquisaCliente()
{
    ResultadoPesqCliente() = {};
    TFPesqCliente::Pesquisar(this);
    const TResultadoPesqCliente& r = ResultadoPesqCliente();
    if (r.CodClientePesq.isEmpty())
        return std::nullopt;
    return QPair<QString, QString>{r.CodClientePesq, r.NomeClientePesq};
}

void TFIncCr::ConfigurarContas()
{
    TFConfCredito dialogo(this);
    dialogoModal::executar(dialogo);
}

void TFIncCr::AbrirLista() { AbrirTelaForm(u"FListaCred"_s); }

// --- keys and activation

bool TFIncCr::funcao(int Numero, int& Tecla)
{
    Tecla = 0;
    protegido([&] { motor_->TeclaFuncao(Numero); });
    return true;
}

bool TFIncCr::TeclaF2(int& Tecla) { return funcao(2, Tecla); }
bool TFIncCr::TeclaF3(int& Tecla) { return funcao(3, Tecla); }
bool TFIncCr::TeclaF4(int& Tecla) { return funcao(4, Tecla); }
bool TFIncCr::TeclaF5(int& Tecla) { return funcao(5, Tecla); }
bool TFIncCr::TeclaF6(int& Tecla) { return funcao(6, Tecla); }

bool TFIncCr::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (ListaAberta()) {
        if (auto* c = qobject_cast<QComboBox*>(focusWidget()))
            c->hidePopup();
        return true;
    }
    protegido([this] { motor_->TeclaEsc(); });
    return true;
}

bool TFIncCr::TeclaEnter(int& Tecla)
{
    if (focusWidget() == grade_ || (focusWidget() && grade_->isAncestorOf(focusWidget()))) {
        Tecla = 0;
        protegido([this] { motor_->PEscolheCredito(); });
        return true;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

bool TFIncCr::TeclaAcima(int& Tecla)
{
    if (ListaAberta() || focusWidget() == grade_)
        return true;
    return TFrmChildBasico::TeclaAcima(Tecla);
}

bool TFIncCr::event(QEvent* Evento)
{
    // The base class deletes the form on DeferredDelete: the event's type is
    // read first and nothing of the form is read after a deletion.
    const QEvent::Type tipo = Evento->type();
    const bool r = TFrmChildBasico::event(Evento);
    if (tipo == QEvent::WindowActivate && motor_)
        protegido([this] { motor_->FormActivate(); });
    return r;
}

void TFIncCr::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    if (!registrado_) {
        registrado_ = true;
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    }
    if (motor_)
        protegido([this] { motor_->FormActivate(); });
}
