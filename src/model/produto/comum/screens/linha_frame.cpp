/*
 * Builds the label, code and description row of a picker frame and supplies the button used for
 * its focus test. The widgets are children of Frame, which deletes them; TLinhaFrame only carries
 * the pointers.
 */
#include "model/produto/comum/screens/linha_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TLinhaFrame MontarLinhaFrame(QWidget* Frame, const char* NomeRotulo, const QString& Legenda, const char* NomeCodigo,
                             int TamanhoCodigo, const char* NomeDescricao)
{
    TLinhaFrame l;
    l.Rotulo = new QLabel(Legenda, Frame);
    l.Rotulo->setObjectName(QLatin1String(NomeRotulo));
    l.Codigo = new QLineEdit(Frame);
    l.Codigo->setObjectName(QLatin1String(NomeCodigo));
    l.Codigo->setMaxLength(TamanhoCodigo);
    l.Descricao = new QLineEdit(Frame);
    l.Descricao->setObjectName(QLatin1String(NomeDescricao));
    l.Descricao->setEnabled(false);
    l.Descricao->setProperty("Tag", 99);
    // Installs itself as the frame's layout. A widget holds just one, so the row is built once per
    // frame.
    auto* linha = new QHBoxLayout(Frame);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(l.Rotulo);
    linha->addWidget(l.Codigo, 1);
    linha->addWidget(l.Descricao, 4);
    return l;
}

QAbstractButton* BotaoFocoDoFrame(QWidget* Frame, QAbstractButton* BotaoFoco)
{
    if (BotaoFoco)
        return BotaoFoco;
    // Each call without a screen button adds another child to Frame, so callers should keep the
    // result. NoFocus keeps Tab and clicks from reaching it.
    auto* proprio = new QPushButton(Frame);
    proprio->setObjectName(QStringLiteral("BotaoFoco"));
    proprio->setFixedSize(0, 0);
    proprio->setFocusPolicy(Qt::NoFocus);
    return proprio;
}
