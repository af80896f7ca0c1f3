#include "registers/ecommerce/screens/frame_edicao_html.h"

#include "registers/ecommerce/screens/frame_insercao_codigo_html.h"
#include "registers/ecommerce/screens/popup_edicao_html.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

TFrameEdicaoHtml::TFrameEdicaoHtml(QWidget* Pai) : QFrame(Pai)
{
    setObjectName(QStringLiteral("FrameEdicaoHtml"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    panBarraFerramentas = new QFrame(this);
    panBarraFerramentas->setObjectName(QStringLiteral("panBarraFerramentas"));
    auto* barra = new QHBoxLayout(panBarraFerramentas);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->setSpacing(0);
    FrameInsercaoCodigoHTML = new TFrameInsercaoCodigoHTML(panBarraFerramentas);
    barra->addWidget(FrameInsercaoCodigoHTML, 1);
    btVisualizar = new QToolButton(panBarraFerramentas);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    btVisualizar->setText(QStringLiteral("Visualizar"));
    btVisualizar->setToolTip(QStringLiteral("Visualizar"));
    btVisualizar->setAutoRaise(true);
    btVisualizar->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(btVisualizar);
    coluna->addWidget(panBarraFerramentas);

    meHTML = new QPlainTextEdit(this);
    meHTML->setObjectName(QStringLiteral("meHTML"));
    coluna->addWidget(meHTML, 1);

    FrameInsercaoCodigoHTML->Memo = meHTML;
    connect(btVisualizar, &QToolButton::clicked, this, [this] { btVisualizarClick(); });
}

QString TFrameEdicaoHtml::Texto() const
{
    QString texto = meHTML->toPlainText();
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return texto;
}

void TFrameEdicaoHtml::SetTexto(const QString& Texto)
{
    QString texto = Texto;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    meHTML->setPlainText(texto);
}

void TFrameEdicaoHtml::SetEnabled(bool Value)
{
    setEnabled(Value);
    FrameInsercaoCodigoHTML->SetEnabled(Value);
    for (QWidget* filho : findChildren<QWidget*>())
        filho->setEnabled(Value);
    panBarraFerramentas->setVisible(Value);
}

void TFrameEdicaoHtml::btVisualizarClick()
{
    QString texto = Texto();
    if (EditaHTML(Titulo, texto))
        SetTexto(texto);
}
