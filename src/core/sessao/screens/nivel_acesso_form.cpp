/*
 * Finds the form a screen question is about, asks the access table for its level by object name,
 * and locks the buttons of an MDI child without access.
 */
#include "core/sessao/screens/nivel_acesso_form.h"

#include "core/sessao/tabela_acessos.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Takes the first main window whose MDI area has an active child holding a widget.
QWidget* filhaAtiva()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* janela = qobject_cast<QMainWindow*>(w);
        if (!janela)
            continue;
        auto* area = janela->findChild<QMdiArea*>();
        if (area && area->activeSubWindow() && area->activeSubWindow()->widget())
            return area->activeSubWindow()->widget();
    }
    return nullptr;
}

bool ehFilhaMdi(const QWidget* Form)
{
    for (const QWidget* w = Form; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(w))
            return true;
    return false;
}

}  // namespace

void FNivelAcesso(QWidget* Form, QString& Nivel)
{
    // Set first, so the return without a form already answers "0".
    Nivel = QStringLiteral("0");
    if (!Form)
        Form = filhaAtiva();
    if (!Form)
        Form = QApplication::activeWindow();
    if (!Form)
        return;
    Nivel = FNivelAcessoNomeForm(Form->objectName());
    // Buttons are only switched off here; a higher level does not switch them on again.
    if (Nivel == QLatin1String("0") && ehFilhaMdi(Form))
        for (QPushButton* b : Form->findChildren<QPushButton*>())
            b->setEnabled(false);
}
