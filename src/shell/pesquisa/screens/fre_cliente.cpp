#include "shell/pesquisa/screens/fre_cliente.h"

#include "core/funcoes/message_util.h"
#include "core/screens/frm_basico.h"
#include "shell/pesquisa/cliente_frame.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TFreCliente::TFreCliente(QWidget* Pai) : QWidget(Pai)
{
    setObjectName(QStringLiteral("FreCliente"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lbCliente = new QLabel(QStringLiteral("Cliente"), this);
    lbCliente->setObjectName(QStringLiteral("lbCliente"));
    edCodCliente = new QLineEdit(this);
    edCodCliente->setObjectName(QStringLiteral("edCodCliente"));
    edCodCliente->setMaxLength(8);
    edCodCliente->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edCodCliente));
    edMostraCliente = new QLineEdit(this);
    edMostraCliente->setObjectName(QStringLiteral("edMostraCliente"));
    edMostraCliente->setReadOnly(true);
    edMostraCliente->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(lbCliente);
    layout->addWidget(edCodCliente);
    layout->addWidget(edMostraCliente, 1);
    edCodCliente->installEventFilter(this);
    connect(edCodCliente, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        if (Texto.isEmpty())
            edMostraCliente->clear();
    });
}

void TFreCliente::Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Verificacoes,
                            quint16* UltimaTecla)
{
    conexao_ = Conexao;
    verificacoes_ = Verificacoes;
    ultimaTecla_ = UltimaTecla;
    botaoFoco_ = BotaoFoco;
    if (!botaoFoco_) {
        auto* botao = new QPushButton(this);
        botao->setObjectName(QStringLiteral("btFocoCliente"));
        botao->setVisible(false);
        botaoFoco_ = botao;
    }
}

bool TFreCliente::Valida()
{
    if (edCodCliente->text().trimmed().isEmpty()) {
        if (!(botaoFoco_ && botaoFoco_->hasFocus())) {
            if (!TFPesqCliente::Instancia())
                TFPesqCliente::Pesquisar(this);
            edCodCliente->setText(ResultadoPesqCliente().CodClientePesq);
        }
        if (edCodCliente->text().trimmed().isEmpty()) {
            if (verificacoes_) {
                TMessageUtil::MostrarAlerta(QStringLiteral("O cliente não pode ficar em branco."), edCodCliente);
                return false;
            }
            return true;
        }
    }
    const clienteFrame::TCliente cliente = clienteFrame::Le(conexao_, edCodCliente->text());
    edCodCliente->setText(cliente.Codigo);
    const QString recusa = clienteFrame::Recusa(cliente, verificacoes_);
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        if (!cliente.Existe)
            edCodCliente->clear();
        edCodCliente->setFocus();
        return false;
    }
    edMostraCliente->setText(cliente.Nome);
    emit ClienteValidado(cliente.Codigo);
    return true;
}

bool TFreCliente::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == edCodCliente && Evento->type() == QEvent::KeyPress) {
        const auto* evento = static_cast<QKeyEvent*>(Evento);
        const int tecla = evento->key();
        // The owner keeps the key as the screens' key code (Enter is 13).
        if (ultimaTecla_)
            *ultimaTecla_ = static_cast<quint16>(TFrmBasico::CodigoTecla(evento));
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (Valida())
                focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(Objeto, Evento);
}
