/*
 * A client code field with the client's name beside it, checked when Enter is pressed. The event
 * filter records each key and calls Valida, which opens the client search for a blank code, reads
 * the client and applies the checks switched on in Configura. An accepted client has its name
 * shown and is announced by ClienteValidado; a refused one is cleared and the focus returns to the
 * code. The last key lives in a variable that the owner may supply, shared by the key handlers and
 * edCodClienteExit.
 */
#include "shell/pesquisa/screens/fre_cliente.h"

#include "core/funcoes/message_util.h"
#include "core/screens/frm_basico.h"
#include "core/texto/preenchimento.h"
#include "shell/pesquisa/cliente_frame.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The screens' key code of Enter, as the owners keep it.
constexpr quint16 freClienteEnter = 13;

}  // namespace

TFreCliente::TFreCliente(QWidget* Pai) : QWidget(Pai)
{
    setObjectName(QStringLiteral("FreCliente"));
    resize(547, 22);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lbCliente = new QLabel(QStringLiteral("Cliente:"), this);
    lbCliente->setObjectName(QStringLiteral("lbCliente"));
    edCodCliente = new QLineEdit(this);
    edCodCliente->setObjectName(QStringLiteral("edCodCliente"));
    edCodCliente->setMaxLength(8);
    edMostraCliente = new QLineEdit(this);
    edMostraCliente->setObjectName(QStringLiteral("edMostraCliente"));
    edMostraCliente->setProperty("Tag", 99);
    // Shown only; some owners open it for typing a name.
    edMostraCliente->setReadOnly(true);
    edMostraCliente->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(lbCliente);
    layout->addWidget(edCodCliente);
    layout->addWidget(edMostraCliente, 1);
    edCodCliente->installEventFilter(this);
    connect(edCodCliente, &QLineEdit::textChanged, this, [this] { edCodClienteChange(); });
}

void TFreCliente::Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Validar,
                            quint16* UltimaTecla)
{
    SetConexao(Conexao);
    validaBranco_ = Validar;
    validaBloqueado_ = Validar;
    validaDesativado_ = Validar;
    validaCpfCnpj_ = Validar;
    botaoFoco_ = BotaoFoco;
    // Valida refuses a blank code only while this button has the focus. Without an owner's button
    // that cannot happen, and a blank code opens the search instead.
    if (!botaoFoco_) {
        // Never shown, so it never has the focus.
        if (!botaoProprio_) {
            // Made once and reused if Configura is called again without a button.
            botaoProprio_ = new QPushButton(this);
            botaoProprio_->setObjectName(QStringLiteral("btFocoCliente"));
            botaoProprio_->setVisible(false);
        }
        botaoFoco_ = botaoProprio_;
    }
    // Falls back to the frame's own variable so the handlers can write without testing for null.
    // An owner's variable must live as long as the frame uses it.
    ultimaTecla_ = UltimaTecla ? UltimaTecla : &teclaPropria_;
}

void TFreCliente::SetConexao(TCustomConnection* Conexao) { conexao_ = Conexao; }

// The result is false in both cases, so Valida can show the message and fail in one return.
bool TFreCliente::recusa(const QString& Mensagem, bool Informacao)
{
    if (Informacao)
        TMessageUtil::MostrarInformacao(Mensagem, edCodCliente);
    else
        TMessageUtil::MostrarAlerta(Mensagem, edCodCliente);
    edCodCliente->setFocus();
    return false;
}

bool TFreCliente::Valida()
{
    // A disabled field passes as it stands: nothing is read and ClienteValidado is not emitted.
    if (!edCodCliente->isEnabled())
        return true;
    // Taken before the search dialog opens, as that moves the focus.
    const bool focoNoBotao = botaoFoco_ && botaoFoco_->hasFocus();
    if (edCodCliente->text().trimmed().isEmpty() && !focoNoBotao) {
        TFPesqCliente::Pesquisar();
        const QString escolhido = ResultadoPesqCliente().CodClientePesq;
        if (!escolhido.trimmed().isEmpty())
            edCodCliente->setText(escolhido);
    }
    // Still blank after the search: accepted without a client, unless the blank check is on and
    // the focus was on the button.
    if (edCodCliente->text().trimmed().isEmpty()) {
        if (validaBranco_ && focoNoBotao)
            return recusa(QStringLiteral("O cliente não pode ficar em branco."), true);
        return true;
    }
    // Written back to the field, so the lookup and ClienteValidado use the same form of the code.
    edCodCliente->setText(FStrZero(edCodCliente->text(), 8));
    const clienteFrame::TCliente cliente = clienteFrame::Le(conexao_, edCodCliente->text());
    if (!cliente.Existe) {
        // Clearing also empties the shown name through edCodClienteChange, so no earlier client's
        // name stays beside a refused code.
        edCodCliente->clear();
        return recusa(QStringLiteral("Cliente não cadastrado."), false);
    }
    const QString motivo =
        clienteFrame::Recusa(cliente, {validaBloqueado_, validaDesativado_, validaCpfCnpj_});
    if (!motivo.isEmpty()) {
        edCodCliente->clear();
        return recusa(motivo, true);
    }
    edMostraCliente->setText(cliente.Nome);
    // Emitted last, when the code and the name already agree.
    emit ClienteValidado(edCodCliente->text());
    return true;
}

void TFreCliente::edCodClienteExit()
{
    // Leaving by mouse or Tab does not validate. Releasing a key zeroes the value, so Enter counts
    // only while it is still held down.
    if (*ultimaTecla_ == freClienteEnter)
        Valida();
    *ultimaTecla_ = 0;
}

void TFreCliente::edCodClienteChange()
{
    if (edCodCliente->text().trimmed().isEmpty())
        edMostraCliente->clear();
}

void TFreCliente::edCodClienteKeyUp() { *ultimaTecla_ = 0; }

bool TFreCliente::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == edCodCliente) {
        if (Evento->type() == QEvent::KeyPress) {
            const auto* evento = static_cast<QKeyEvent*>(Evento);
            // The owner keeps the key as the screens' key code (Enter is 13).
            *ultimaTecla_ = static_cast<quint16>(TFrmBasico::CodigoTecla(evento));
            if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
                // Enter leaves the code only once it is accepted.
                if (Valida())
                    focusNextChild();
                // Consumed even when the code is refused, so neither the line edit nor the owning
                // window acts on this Enter.
                return true;
            }
        } else if (Evento->type() == QEvent::KeyRelease) {
            edCodClienteKeyUp();
        }
    }
    return QWidget::eventFilter(Objeto, Evento);
}
