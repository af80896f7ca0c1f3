/*
 * Gives text and numeric edits a common set of field operations, passing each call to the widget
 * in edit_; both kinds take the focus through one helper.
 */
#include "model/impostos/screens/campos_edit.h"

#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"

#include <QLineEdit>

namespace {

void focar(QWidget* Edit, bool MostrarPagina)
{
    // Comes before the focus call, because in Qt a widget that is not visible gets the focus only
    // once shown.
    if (MostrarPagina)
        TFuncoesTela::MostrarPagina(Edit);
    PFocaControle(Edit);
}

}  // namespace

QString TCampoEdit::Texto() const
{
    return edit_->text();
}

void TCampoEdit::DefinirTexto(const QString& Texto)
{
    edit_->setText(Texto);
}

bool TCampoEdit::Habilitado() const
{
    return edit_->isEnabled();
}

void TCampoEdit::Focar(bool MostrarPagina)
{
    focar(edit_, MostrarPagina);
}

double TCampoNumEdit::Valor() const
{
    return edit_->Value();
}

void TCampoNumEdit::DefinirValor(double Valor)
{
    edit_->SetValue(Valor);
}

bool TCampoNumEdit::Habilitado() const
{
    return edit_->isEnabled();
}

void TCampoNumEdit::Focar(bool MostrarPagina)
{
    focar(edit_, MostrarPagina);
}
