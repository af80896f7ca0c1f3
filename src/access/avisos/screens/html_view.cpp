#include "access/avisos/screens/html_view.h"

#include "access/avisos/html_recurso.h"
#include "access/liberacao/screens/senha_alcada.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/sessao_atual.h"
#include "refdata/auditoria/log_bo.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

TfHTMLView::TfHTMLView(QWidget* Pai) : TFrmBasico(Pai)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("fHTMLView"));
    setMinimumSize(779, 473);

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenLinks(false);
    chkCiencia = new QCheckBox(
        QStringLiteral("Confirmo que estou ciente das informações e não quero que seja apresentada novamente"), this);
    chkCiencia->setObjectName(QStringLiteral("chkCiencia"));
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setAutoDefault(false);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(chkCiencia, 1);
    rodape->addWidget(btnOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WebBrowser1, 1);
    layout->addLayout(rodape);

    connect(btnOk, &QPushButton::clicked, this, &TfHTMLView::btnOkClick);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Navega(url.toString()); });
}

TfHTMLView::~TfHTMLView() = default;

void TfHTMLView::PMostraURL(const QString& Endereco, bool Ciencia, bool Liberacao)
{
    auto view = std::make_unique<TfHTMLView>();
    view->setWindowTitle(QString());
    view->chkCiencia->setVisible(Ciencia);
    view->ExigeLiberacao = Liberacao;
    view->Navega(Endereco);
    TFuncoesTela::CentralizarForm(view.get());
    dialogoModal::executar(*view);
}

void TfHTMLView::PMostraRecurso(const QString& Nome, bool Ciencia, bool Liberacao)
{
    PMostraURL(THTMLRecurso::FURLRecursoModulo(Nome), Ciencia, Liberacao);
}

void TfHTMLView::Navega(const QString& Endereco)
{
    const QString recurso = THTMLRecurso::RecursoDoModulo(Endereco);
    if (!recurso.isEmpty()) {
        carregaRecurso(recurso);
        return;
    }
    const QString esquema = QUrl(Endereco).scheme().toLower();
    if (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
        servicosDesktop::abrirUrl(Endereco);
}

void TfHTMLView::carregaRecurso(const QString& Nome)
{
    QFile arquivo(QStringLiteral(":/html/") + Nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        WebBrowser1->setHtml(QStringLiteral("<html><head><title>%1</title></head><body><p>Não foi possível "
                                            "exibir a página \"%1\".</p></body></html>")
                                 .arg(Nome.toHtmlEscaped()));
    } else {
        WebBrowser1->setHtml(QString::fromUtf8(arquivo.readAll()));
    }
    setWindowTitle(WebBrowser1->documentTitle());
}

void TfHTMLView::btnOkClick()
{
    if (!chkCiencia->isHidden() && !ExigeLiberacao && !chkCiencia->isChecked()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Favor confirmar que está ciente das informações apresentadas."));
        return;
    }
    if (!chkCiencia->isHidden() && chkCiencia->isChecked() && ExigeLiberacao
        && sessaoAtual::nomeUsuario() != QLatin1String("ADMIN")) {
        TFSenhaAlcada alcada(this);
        alcada.Mostrar();
        if (!alcada.Liberado)
            return;
        if (alcada.UsuarioLiberacao != QLatin1String("ADMIN")) {
            try {
                TLogBO::getInstancia()->RegistraLog(
                    QStringLiteral("NT2019001"), QStringLiteral("X"),
                    QStringLiteral("Registrado ciência de informação para ") + windowTitle()
                        + QStringLiteral(" através do login de usuário: ") + sessaoAtual::nomeUsuario()
                        + QStringLiteral(" e liberação do usuário: ") + alcada.UsuarioLiberacao,
                    0);
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
                return;
            }
        }
    }
    fechandoComOk_ = true;
    accept();
    fechandoComOk_ = false;
}

void TfHTMLView::done(int Resultado)
{
    if (!chkCiencia->isHidden() && !ExigeLiberacao && !fechandoComOk_) {
        TMessageUtil::MostrarAlerta(QStringLiteral("É obrigatório confirmar a ciência das informações apresentadas."));
        return;
    }
    TFrmBasico::done(Resultado);
}
