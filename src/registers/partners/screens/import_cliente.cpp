#include "registers/partners/screens/import_cliente.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

TFImportCliente* importClienteAberto = nullptr;

}  // namespace

TFImportCliente::TFImportCliente(IVisaoCadForne& Tela, std::function<void()> ReabrirCidades, QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoImportCliente>(controles_, *this)
{
    importClienteAberto = this;
    setObjectName(u"FImportCliente"_s);
    setWindowTitle(u"Importar Clientes"_s);
    setModal(true);
    // A fixed single border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    montarTela();
    motor_ = std::make_unique<TImportacaoClienteFornecedor>(*this, Tela, ConexaoPrincipal(),
                                                            std::move(ReabrirCidades));
}

TFImportCliente::~TFImportCliente()
{
    if (importClienteAberto == this)
        importClienteAberto = nullptr;
}

TFImportCliente* TFImportCliente::Instancia()
{
    return importClienteAberto;
}

void TFImportCliente::Executar(IVisaoCadForne& Tela, QWidget* Dono, std::function<void()> ReabrirCidades)
{
    if (!importClienteAberto) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        new TFImportCliente(Tela, std::move(ReabrirCidades));
        QApplication::restoreOverrideCursor();
    }
    const QPointer<TFImportCliente> dialogo(importClienteAberto);
    dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    PPosicionaSobrePrincipal(dialogo, Dono);
    dialogoModal::executar(*dialogo);
    if (dialogo) {
        if (importClienteAberto == dialogo)
            importClienteAberto = nullptr;
        dialogo->deleteLater();
    }
}

void TFImportCliente::montarTela()
{
    setFixedSize(333, 97);
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(6);
    auto* rotuloCodigo = new QLabel(u"Código :"_s, this);
    auto* codigo = new QLineEdit(this);
    codigo->setObjectName(u"CodCliente"_s);
    codigo->setMaxLength(8);
    codigo->setFixedWidth(80);
    rotuloCodigo->setBuddy(codigo);
    auto* rotuloCliente = new QLabel(u"Cliente :"_s, this);
    auto* cliente = new QLineEdit(this);
    cliente->setObjectName(u"MostraCliente"_s);
    cliente->setEnabled(false);
    grade->addWidget(rotuloCodigo, 0, 0);
    grade->addWidget(codigo, 0, 1, Qt::AlignLeft);
    grade->addWidget(rotuloCliente, 1, 0);
    grade->addWidget(cliente, 1, 1);
    controles_.Registrar(codigo);
    controles_.Registrar(cliente);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    QPushButton* ok = FNovoBotao(this, "BtOk", u"O&k"_s);
    QPushButton* cancelar = FNovoBotao(this, "BtCancelar", u"&Cancelar"_s);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    controles_.Registrar(ok);
    controles_.Registrar(cancelar);

    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(8, 6, 8, 6);
    geral->setSpacing(4);
    geral->addLayout(grade);
    geral->addLayout(botoes);

    setTabOrder(codigo, ok);
    setTabOrder(ok, cancelar);

    // The name box shows upper case.
    connect(cliente, &QLineEdit::textChanged, cliente, [cliente](const QString& Texto) {
        if (Texto != Texto.toUpper())
            cliente->setText(Texto.toUpper());
    });
    connect(codigo, &QLineEdit::textChanged, this, [this] { protegido([this] { motor_->CodClienteChange(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtOkClick(); }); });
    connect(cancelar, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtCancelarClick(); }); });
    connect(qApp, &QApplication::focusChanged, this, &TFImportCliente::focoMudou);
}

void TFImportCliente::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFImportCliente::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (!motor_ || saindo_ || Antes == Depois || Antes != controles_.Controle(u"CodCliente"_s))
        return;
    saindo_ = true;
    protegido([this] { motor_->CodClienteExit(); });
    saindo_ = false;
}

bool TFImportCliente::FormKeyDown(QKeyEvent* Evento)
{
    motor_->FormKeyDown(CodigoTecla(Evento));
    return TFrmBasico::FormKeyDown(Evento);
}

void TFImportCliente::closeEvent(QCloseEvent* Evento)
{
    if (importClienteAberto == this)
        importClienteAberto = nullptr;
    TFrmBasico::closeEvent(Evento);
}

void TFImportCliente::Fechar()
{
    TFrmBasico::Fechar();
}

// --- IVisaoImportCliente

bool TFImportCliente::PesquisarCliente(QString& CodCliente, QString& Nome)
{
    if (TFPesqCliente::Instancia())
        return false;
    ResultadoPesqCliente() = {};
    TFPesqCliente::Pesquisar(this);
    const TResultadoPesqCliente r = ResultadoPesqCliente();
    if (r.CodClientePesq.trimmed().isEmpty())
        return false;
    CodCliente = r.CodClientePesq;
    Nome = r.NomeClientePesq;
    return true;
}
