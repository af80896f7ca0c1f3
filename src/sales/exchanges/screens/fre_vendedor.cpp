#include "sales/exchanges/screens/fre_vendedor.h"

#include "core/funcoes/registro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TFreVendedor::TFreVendedor(QWidget* Pai) : QWidget(Pai)
{
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    lbVendedor = new QLabel(QStringLiteral("Vendedor:"), this);
    edCodVendedor = new QLineEdit(this);
    edCodVendedor->setObjectName(QStringLiteral("edCodVendedor"));
    edCodVendedor->setMaxLength(8);
    edMostraVendedor = new QLineEdit(this);
    edMostraVendedor->setObjectName(QStringLiteral("edMostraVendedor"));
    edMostraVendedor->setEnabled(false);
    linha->addWidget(lbVendedor);
    linha->addWidget(edCodVendedor);
    linha->addWidget(edMostraVendedor, 1);
}

bool TFreVendedor::Valida() { registroDetalhe::naoImplementada(); }

void TFreVendedor::Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Verificacoes,
                             quint16* UltimaTecla)
{
    SetConexao(Conexao);
    botaoFoco_ = BotaoFoco;
    verificacoes_ = Verificacoes;
    ultimaTecla_ = UltimaTecla;
}

void TFreVendedor::SetConexao(TCustomConnection* Conexao) { conexao_ = Conexao; }

bool TFreVendedor::eventFilter(QObject* Objeto, QEvent* Evento) { return QWidget::eventFilter(Objeto, Evento); }
