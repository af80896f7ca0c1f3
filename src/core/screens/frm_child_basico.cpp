#include "core/screens/frm_child_basico.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>

TFrmChildBasico::TFrmChildBasico(QWidget* Pai) : TFrmBasico(Pai)
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

QPoint TFrmChildBasico::PosicaoCentralizada(int LarguraCliente, int AlturaCliente, int LarguraBarra,
                                            int AlturaBarra, int AlturaPainel, int LarguraForm, int AlturaForm)
{
    auto metade = [](int x) { return x / 2; };
    const int esquerda = metade(LarguraCliente - LarguraBarra) - metade(LarguraForm - LarguraBarra);
    const int topo = metade(AlturaCliente - AlturaBarra) - metade(AlturaForm - AlturaBarra)
                     - metade(AlturaBarra + AlturaPainel);
    return {esquerda, topo};
}

void TFrmChildBasico::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (posicionado_)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    auto* principal = sub ? qobject_cast<QMainWindow*>(sub->window()) : nullptr;
    if (!principal)
        return;
    posicionado_ = true;
    sub->move(PosicaoNaJanela(*principal, sub->size()));
}

QPoint TFrmChildBasico::PosicaoNaJanela(const QMainWindow& Principal, const QSize& Tamanho)
{
    const QToolBar* barra = Principal.findChild<QToolBar*>();
    const QStatusBar* painel = Principal.statusBar();
    const int larguraBarra = barra ? barra->width() : 0;
    const int alturaBarra = barra ? barra->height() : 0;
    const QPoint p = PosicaoCentralizada(Principal.width(), Principal.height(), larguraBarra, alturaBarra,
                                         painel ? painel->height() : 0, Tamanho.width(), Tamanho.height());
    // The formula gives the place inside the area between the bars.
    return {qMax(0, p.x()), qMax(0, p.y())};
}

QMdiArea* TFrmChildBasico::AreaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* janela = qobject_cast<QMainWindow*>(w))
            if (auto* area = qobject_cast<QMdiArea*>(janela->centralWidget()))
                return area;
    return nullptr;
}
