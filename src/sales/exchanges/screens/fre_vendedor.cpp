/*
 * Asks for a seller by code and shows the name beside it. Enter in the code field runs Valida,
 * which opens the search window for a blank code, or has the code checked through the connection
 * and either shows the name or clears the field with a message. Call Configura before use, since
 * it supplies the connection. The last-key variable, which may belong to the owner, tells a focus
 * loss caused by Enter from other ones, and validando_ keeps focus changes made during a check
 * from starting another.
 */
#include "sales/exchanges/screens/fre_vendedor.h"

#include "core/funcoes/message_util.h"
#include "sales/exchanges/pesquisa_partes.h"
#include "sales/exchanges/pesquisa_partes_vendedor.h"
#include "sales/exchanges/screens/frm_consulta.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::Literals::StringLiterals;

namespace {

// The carriage return code, kept in the last-key variable to mark Enter.
constexpr quint16 freVendedorEnter = 13;

}  // namespace

TFreVendedor::TFreVendedor(QWidget* Pai) : QWidget(Pai)
{
    setObjectName(u"FreVendedor"_s);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    lbVendedor = new QLabel(u"Vendedor:"_s, this);
    lbVendedor->setObjectName(u"lbVendedor"_s);
    edCodVendedor = new QLineEdit(this);
    edCodVendedor->setObjectName(u"edCodVendedor"_s);
    edCodVendedor->setMaxLength(8);
    edMostraVendedor = new QLineEdit(this);
    edMostraVendedor->setObjectName(u"edMostraVendedor"_s);
    edMostraVendedor->setEnabled(false);
    linha->addWidget(lbVendedor);
    linha->addWidget(edCodVendedor);
    linha->addWidget(edMostraVendedor, 1);
    // Points to the frame's own variable from the start, because the exit step reads through the
    // pointer without testing it.
    ultimaTecla_ = &teclaPropria_;
    edCodVendedor->installEventFilter(this);
    connect(edCodVendedor, &QLineEdit::textChanged, this, [this] { edCodVendedorChange(); });
}

void TFreVendedor::Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Verificacoes,
                             quint16* UltimaTecla)
{
    SetConexao(Conexao);
    botaoFoco_ = BotaoFoco;
    if (!botaoFoco_) {
        auto* botao = new QPushButton(this);
        botao->setObjectName(u"btFocoVendedor"_s);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setVisible(false);
        botaoFoco_ = botao;
    }
    verificacoes_ = Verificacoes;
    // The caller's variable is written through this pointer, so it must outlive the frame's use of
    // it.
    ultimaTecla_ = UltimaTecla ? UltimaTecla : &teclaPropria_;
}

void TFreVendedor::SetConexao(TCustomConnection* Conexao)
{
    conexao_ = Conexao;
}

bool TFreVendedor::Valida()
{
    // The search window taking the focus leaves the code: no second check.
    const QScopedValueRollback<bool> guarda(validando_, true);
    // A disabled field can't be corrected by the user, so it is accepted unread.
    if (!edCodVendedor->isEnabled())
        return true;
    const bool confirmando = botaoFoco_ && botaoFoco_->hasFocus();
    ficarNoCodigo_ = false;
    // Spaces count as blank. While the user is confirming, the search isn't opened, and the blank
    // is judged below.
    if (edCodVendedor->text().trimmed().isEmpty() && !confirmando) {
        TResultadoConsulta resultado;
        TfrmConsulta::Consulta(&resultado, conexao_, QString(), tipoPesquisaPartes::Vendedores);
        if (!resultado.Codigo.isEmpty())
            edCodVendedor->setText(resultado.Codigo);
        else {
            // Left without a choice: the focus stays on the empty code.
            ficarNoCodigo_ = true;
            edCodVendedor->setFocus();
        }
    }
    // Still blank here means the search was left without a choice or was skipped. It is refused
    // only when the checks are on and the user is confirming. Otherwise it is accepted, and
    // ficarNoCodigo_ tells the Enter handler not to move on.
    if (edCodVendedor->text().trimmed().isEmpty()) {
        if (verificacoes_ && confirmando) {
            TMessageUtil::MostrarInformacao(u"O Vendedor não pode ficar em branco!"_s);
            edCodVendedor->setFocus();
            return false;
        }
        return true;
    }
    const vendedorPesquisaPartes::TValidacaoVendedor v =
        vendedorPesquisaPartes::Validar(conexao_, edCodVendedor->text(), verificacoes_);
    // The code is written back as the validation returned it, so the field may differ from what
    // was typed.
    edCodVendedor->setText(v.Vendedor.Codigo);
    if (!v.Recusa.isEmpty()) {
        if (v.Informacao)
            TMessageUtil::MostrarInformacao(v.Recusa);
        else
            TMessageUtil::MostrarAlerta(v.Recusa);
        // Clearing fires textChanged, which empties the name too, so no old name stays beside a
        // refused code.
        edCodVendedor->clear();
        edCodVendedor->setFocus();
        return false;
    }
    edMostraVendedor->setText(v.Vendedor.Nome);
    return true;
}

void TFreVendedor::edCodVendedorChange()
{
    if (edCodVendedor->text().trimmed().isEmpty())
        edMostraVendedor->clear();
}

void TFreVendedor::edCodVendedorExit()
{
    // Skips the check when focus is lost inside a running Valida, for example to the search or
    // message window.
    if (*ultimaTecla_ == freVendedorEnter && !validando_)
        Valida();
    *ultimaTecla_ = 0;
}

void TFreVendedor::edCodVendedorKeyUp()
{
    *ultimaTecla_ = 0;
}

bool TFreVendedor::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == edCodVendedor) {
        if (Evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(Evento);
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                *ultimaTecla_ = freVendedorEnter;
                const bool aceito = Valida();
                *ultimaTecla_ = 0;
                // The key is back to 0 before the focus moves, so the focus loss caused here finds
                // no Enter and the code isn't validated a second time.
                if (aceito && !ficarNoCodigo_)
                    focusNextChild();
                // Taking the event keeps Enter from reaching the dialog, where it could press a
                // default button.
                return true;
            }
        } else if (Evento->type() == QEvent::KeyRelease) {
            edCodVendedorKeyUp();
        } else if (Evento->type() == QEvent::FocusOut) {
            edCodVendedorExit();
        }
    }
    return QWidget::eventFilter(Objeto, Evento);
}
