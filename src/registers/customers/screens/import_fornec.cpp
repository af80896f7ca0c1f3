#include "registers/customers/screens/import_fornec.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "shell/pesquisa/screens/pesq_fornece.h"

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

TFImportFornec* importFornecAberto = nullptr;

}  // namespace

TFImportFornec::TFImportFornec(IVisaoCadClie& Tela, IDestinoImportacaoFornecedor& Destino, QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoImportFornec>(controles_, *this)
{
    importFornecAberto = this;
    setObjectName(u"FImportFornec"_s);
    setWindowTitle(u"Importar Fornecedores"_s);
    setModal(true);
    // A fixed single border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    montarTela();
    motor_ = std::make_unique<TImportacaoFornecedorCliente>(*this, Tela, Destino, ConexaoPrincipal());
}

TFImportFornec::~TFImportFornec()
{
    if (importFornecAberto == this)
        importFornecAberto = nullptr;
}

TFImportFornec* TFImportFornec::Instancia()
{
    return importFornecAberto;
}

void TFImportFornec::Executar(IVisaoCadClie& Tela, IDestinoImportacaoFornecedor& Destino, QWidget* Dono)
{
    if (!importFornecAberto)
        new TFImportFornec(Tela, Destino);
    const QPointer<TFImportFornec> dialogo(importFornecAberto);
    dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    PPosicionaSobrePrincipal(dialogo, Dono);
    dialogoModal::executar(*dialogo);
    if (dialogo) {
        if (importFornecAberto == dialogo)
            importFornecAberto = nullptr;
        dialogo->deleteLater();
    }
}

void TFImportFornec::montarTela()
{
    setFixedSize(333, 97);
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(6);
    auto* rotuloCodigo = new QLabel(u"Código :"_s, this);
    auto* codigo = new QLineEdit(this);
    codigo->setObjectName(u"CodFornec"_s);
    codigo->setMaxLength(8);
    codigo->setFixedWidth(80);
    rotuloCodigo->setBuddy(codigo);
    auto* rotuloFornecedor = new QLabel(u"Fornecedor :"_s, this);
    auto* fornecedor = new QLineEdit(this);
    fornecedor->setObjectName(u"MostraFornec"_s);
    fornecedor->setEnabled(false);
    grade->addWidget(rotuloCodigo, 0, 0);
    grade->addWidget(codigo, 0, 1, Qt::AlignLeft);
    grade->addWidget(rotuloFornecedor, 1, 0);
    grade->addWidget(fornecedor, 1, 1);
    controles_.Registrar(codigo);
    controles_.Registrar(fornecedor);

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
    connect(fornecedor, &QLineEdit::textChanged, fornecedor, [fornecedor](const QString& Texto) {
        if (Texto != Texto.toUpper())
            fornecedor->setText(Texto.toUpper());
    });
    connect(codigo, &QLineEdit::textChanged, this, [this] { protegido([this] { motor_->CodFornecChange(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtOkClick(); }); });
    connect(cancelar, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtCancelarClick(); }); });
    connect(qApp, &QApplication::focusChanged, this, &TFImportFornec::focoMudou);
}

void TFImportFornec::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFImportFornec::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (!motor_ || saindo_ || Antes == Depois || Antes != controles_.Controle(u"CodFornec"_s))
        return;
    saindo_ = true;
    protegido([this] { motor_->CodFornecExit(); });
    saindo_ = false;
}

bool TFImportFornec::FormKeyDown(QKeyEvent* Evento)
{
    motor_->FormKeyDown(CodigoTecla(Evento));
    return TFrmBasico::FormKeyDown(Evento);
}

void TFImportFornec::closeEvent(QCloseEvent* Evento)
{
    if (importFornecAberto == this)
        importFornecAberto = nullptr;
    TFrmBasico::closeEvent(Evento);
}

void TFImportFornec::Fechar()
{
    TFrmBasico::Fechar();
}

// --- IVisaoImportFornec

bool TFImportFornec::PesquisarFornecedor(QString& CodFornec, QString& Nome)
{
    if (TFPesqFornece::Instancia())
        return false;
    ResultadoPesqFornece() = {};
    TFPesqFornece::Pesquisar(this);
    const TResultadoPesqFornece r = ResultadoPesqFornece();
    if (r.CodFornecPesq.trimmed().isEmpty())
        return false;
    CodFornec = r.CodFornecPesq;
    Nome = r.NomeFornecPesq;
    return true;
}
