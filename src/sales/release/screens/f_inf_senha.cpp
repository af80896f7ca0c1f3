/*
 * Shows the window around TLiberacaoSenha and leaves the decision to that engine. The button
 * handlers pass the typed text to motor_, close the dialog with accept when it grants the release,
 * and otherwise give the focus back to the password. Executar runs the dialog modally and reports
 * the engine's result, and Registrar offers the same call to the issuing form.
 */
#include "sales/release/screens/f_inf_senha.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_child_basico.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "sales/release/screens/campo_senha.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

TFInfSenha::TFInfSenha(const QString& CodSenha, ILiberacaoPedido* Liberacao, QWidget* Pai)
    : TFrmBasico(Pai), motor_(CodSenha, Liberacao)
{
    setObjectName(u"FInfSenha"_s);
    setWindowTitle(u"Informa a senha"_s);
    // Executar keeps the dialog on the stack and reads it after it closes, so Qt must not delete
    // it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* geral = new QGridLayout(this);
    geral->addWidget(new QLabel(u"Senha :"_s, this), 0, 0);
    Senha = campoSenha::criar(this, u"Senha"_s);
    geral->addWidget(Senha, 0, 1);
    LbSenha = new QLabel(this);
    LbSenha->setObjectName(u"LbSenha"_s);
    QFont negrito = LbSenha->font();
    negrito.setBold(true);
    LbSenha->setFont(negrito);
    geral->addWidget(LbSenha, 1, 1);
    auto* botoes = new QHBoxLayout();
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtLiberacao = new QPushButton(u"Soli&cita liberação"_s, this);
    BtLiberacao->setObjectName(u"BtLiberacao"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    for (QPushButton* b : {BtOk, BtLiberacao, BtSair}) {
        // Push buttons in a QDialog are auto-default, so Enter in the password edit would
        // otherwise press one of them.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes, 2, 0, 1, 2);
    setTabOrder(Senha, BtOk);
    setTabOrder(BtOk, BtLiberacao);
    setTabOrder(BtLiberacao, BtSair);
    connect(BtOk, &QPushButton::clicked, this, &TFInfSenha::BtOkClick);
    connect(BtLiberacao, &QPushButton::clicked, this, &TFInfSenha::BtLiberacaoClick);
    connect(BtSair, &QPushButton::clicked, this, &TFInfSenha::BtSairClick);
    Senha->setFocus();
}

TFInfSenha::~TFInfSenha() = default;

void TFInfSenha::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // A show event can come more than once; the placing and the routine registration belong to the
    // first, while the focus is set each time.
    if (!posicionado_) {
        posicionado_ = true;
        // The dialog is a window of its own, so the position worked out inside the main window is
        // mapped to screen coordinates. Without an MDI area or a main window it stays where it was
        // placed.
        if (QMdiArea* area = TFrmChildBasico::AreaPrincipal())
            if (auto* principal = qobject_cast<QMainWindow*>(area->window()))
                move(principal->mapToGlobal(TFrmChildBasico::PosicaoNaJanela(*principal, size())));
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    }
    Senha->setFocus();
}

void TFInfSenha::focarSenha()
{
    if (Senha->isEnabled() && Senha->isVisible())
        Senha->setFocus();
}

void TFInfSenha::BtOkClick()
{
    if (motor_.BtOkClick(Senha->text())) {
        Senha->clear();
        accept();
        return;
    }
    // A refused password is wiped, so the next try starts from an empty edit.
    Senha->clear();
    focarSenha();
}

void TFInfSenha::BtLiberacaoClick()
{
    bool liberado = false;
    try {
        liberado = motor_.BtLiberacaoClick(Senha->text());
    } catch (const std::exception& e) {
        // The dialog stays open: the clerk may ask again.
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    // Set even when nothing was released, since this is how the clerk gets the request number to
    // pass on. A failed write returns above and leaves the label as it was.
    LbSenha->setText(motor_.LbSenha());
    if (liberado) {
        Senha->clear();
        accept();
        return;
    }
    // Unlike after a refused OK, the typed text stays in the edit.
    focarSenha();
}

void TFInfSenha::BtSairClick() { Fechar(); }

bool TFInfSenha::Executar(const QString& CodSenha, ILiberacaoPedido* Liberacao)
{
    TFInfSenha dialogo(CodSenha, Liberacao);
    dialogoModal::executar(dialogo);
    // Taken from the engine and not from the dialog's result code, so leaving by "&Sair" reports
    // false unless a release was granted.
    return dialogo.Liberado();
}

void TFInfSenha::Registrar()
{
    // The result of Executar is dropped here; the issuing form learns of a grant through the flag
    // that the engine raises in Liberacao.
    Registro<TDialogoInfSenhaFatura>::registrar(
        [](const QString& CodSenha, ILiberacaoPedido& Liberacao) { TFInfSenha::Executar(CodSenha, &Liberacao); });
}
