#include "shell/suporte/screens/frm_acesso_remoto.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "shell/suporte/acesso_remoto_bo.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <climits>

TfrmAcessoRemoto::TfrmAcessoRemoto(QWidget* Pai) : TFrmBasico(Pai), bo_(std::make_unique<TAcessoRemotoBO>())
{
    setObjectName(QStringLiteral("frmAcessoRemoto"));
    setWindowTitle(QStringLiteral("Acesso remoto"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    imgLogoQVD = new QLabel(this);
    imgLogoQVD->setObjectName(QStringLiteral("imgLogoQVD"));
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setMaxLength(6);
    edtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCodigo));
    btnConectar = new QPushButton(QStringLiteral("Conectar"), this);
    btnConectar->setObjectName(QStringLiteral("btnConectar"));
    lblMensagem1 = new QLabel(QStringLiteral("Obtenha seu código ligando para:"), this);
    lblMensagem1->setObjectName(QStringLiteral("lblMensagem1"));
    gauBarraProgresso = new QProgressBar(this);
    gauBarraProgresso->setObjectName(QStringLiteral("gauBarraProgresso"));
    gauBarraProgresso->setVisible(false);

    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodigo);
    codigo->addWidget(btnConectar);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(imgLogoQVD);
    geral->addWidget(new QLabel(QStringLiteral("Insira seu código de 6 dígitos:"), this));
    geral->addLayout(codigo);
    geral->addWidget(lblMensagem1);
    geral->addWidget(new QLabel(QStringLiteral("Como funciona"), this));
    auto* explicacao = new QLabel(
        QStringLiteral("1. Um mini-aplicativo é baixado no computador para iniciar a sessão de suporte.\n"
                       "2. Durante a sessão, o técnico poderá controlar totalmente seu computador.\n"
                       "Lembre-se, aceite o suporte apenas de indivíduos e organizações confiáveis."),
        this);
    explicacao->setWordWrap(true);
    geral->addWidget(explicacao);
    geral->addWidget(gauBarraProgresso);

    // Whatever reaches the field (typed or pasted), only its digits stay.
    connect(edtCodigo, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        const QString digitos = TFuncoes::SomenteNumeros(Texto);
        if (digitos != Texto)
            edtCodigo->setText(digitos);
    });
    connect(btnConectar, &QPushButton::clicked, this, &TfrmAcessoRemoto::btnConectarClick);
}

TfrmAcessoRemoto::~TfrmAcessoRemoto() = default;

void TfrmAcessoRemoto::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    QString telefone;
    try {
        telefone = bo_->TelefoneContato();
    } catch (const std::exception&) {
        // Without the database the number is left out; the screen still works.
    }
    lblMensagem1->setText(QStringLiteral("Obtenha seu código ligando para: ") + telefone);
}

bool TfrmAcessoRemoto::FormKeyDown(QKeyEvent* Evento)
{
    if (Evento->modifiers() & Qt::ControlModifier) {
        if (Evento->key() == Qt::Key_V) {
            // The pasted text is cut to the field's room after keeping its digits.
            edtCodigo->setText(TFuncoes::SomenteNumeros(QApplication::clipboard()->text()).left(edtCodigo->maxLength()));
            if (edtCodigo->hasFocus())
                edtCodigo->end(false);
            return true;
        }
        if (Evento->key() == Qt::Key_C) {
            QApplication::clipboard()->setText(edtCodigo->text());
            return true;
        }
    }
    return TFrmBasico::FormKeyDown(Evento);
}

bool TfrmAcessoRemoto::TeclaEnter(int& Tecla)
{
    if (focusWidget() == edtCodigo && !FValidaCodigo()) {
        Tecla = 0;
        return false;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TfrmAcessoRemoto::FValidaCodigo()
{
    const QString codigo = edtCodigo->text().trimmed();
    if (codigo.isEmpty())
        return !TMessageUtil::MostrarAlerta(QStringLiteral("Preencha o código de 6 dígitos."), edtCodigo);
    if (codigo.size() < 6)
        return !TMessageUtil::MostrarAlerta(QStringLiteral("O código deve conter 6 dígitos."), edtCodigo);
    return true;
}

void TfrmAcessoRemoto::btnConectarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        TFuncoes::VerificarConexaoInternet(true);
        if (FValidaCodigo()) {
            bo_->RegistraSolicitacao(edtCodigo->text().trimmed(), TFuncoes::RetornarNomeComputador());
            PBaixaExecuta();
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    QApplication::restoreOverrideCursor();
}

void TfrmAcessoRemoto::PBaixaExecuta()
{
    TAcessoRemotoBO::TFalha falha;
    bool iniciado = false;
    gauBarraProgresso->setValue(0);
    gauBarraProgresso->setVisible(true);
    // The screen keeps painting while the program comes, but takes no input.
    setEnabled(false);
    try {
        iniciado = bo_->BaixaExecuta(
            edtCodigo->text(),
            [this](qint64 Recebidos, qint64 Total) {
                if (Total > 0)
                    gauBarraProgresso->setMaximum(static_cast<int>(qMin<qint64>(Total, INT_MAX)));
                gauBarraProgresso->setValue(static_cast<int>(qMin<qint64>(Recebidos, gauBarraProgresso->maximum())));
            },
            falha);
    } catch (const std::exception& e) {
        falha = {true, MensagemDe(e)};
    }
    setEnabled(true);
    gauBarraProgresso->setVisible(false);
    gauBarraProgresso->setValue(0);
    if (!iniciado)
        PTrataFalha(falha.Download, falha.Detalhe);
}

void TfrmAcessoRemoto::PTrataFalha(bool Download, const QString& Detalhe)
{
    try {
        QString texto = Download ? QStringLiteral("Ocorreu um problema durante o download do arquivo.")
                                 : QStringLiteral("Ocorreu um problema na execução do arquivo.");
        texto += QStringLiteral("\rVocê será redirecionado para o site da QVD onde deverá digitar o código novamente.");
        // The service's answer to a code already used.
        if (Detalhe.trimmed().toUpper() == QLatin1String("HTTP/1.1 302 FOUND")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Código já utilizado!\rSolicite ao suporte técnico um novo código."),
                                        edtCodigo);
            return;
        }
        if (!Detalhe.isEmpty())
            texto += QStringLiteral("\r\rInformação para o suporte técnico:\r") + Detalhe;
        TMessageUtil::MostrarAlerta(texto);
        const QString pagina = bo_->LinkPaginaAcessoRemoto();
        if (!pagina.isEmpty())
            servicosDesktop::abrirUrl(pagina);
        else
            TMessageUtil::MostrarInformacao(
                QStringLiteral("Não foi encontrado o link do \"Acesso Remoto da QVD\".\rFavor executar a atualização da "
                               "base de dados em \"Utilitários > Atualiza Base de Dados\"."));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao tentar abrir o acesso remoto: \r") + MensagemDe(e));
    }
}
