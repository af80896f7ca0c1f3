#pragma once

#include "core/interface/liberacao_parametro.h"

#include <QHash>
#include <QPointer>
#include <QString>

class QWidget;

// The caption search of the parameter screens. A control matches when every
// word of the text is in its caption (accents, letter case and accelerator
// marks aside): a check box, radio button or button by its text, a group by
// its title, a field by the text of the label that names it. Hits go in the
// screen's control order; the next search of the same text goes on from the
// last hit, wrapping at either end, and a new text starts over. A hit on a
// page of a tab set brings that page to the front, and the control takes
// the focus. No hit leaves the focus where it is.
class TClassPesquisaParametro : public IPesquisaParametro {
public:
    TClassPesquisaParametro() = default;
    ~TClassPesquisaParametro() override = default;

    // The instance registered as the program's caption search.
    static void Registrar();

    void PesquisaProximo(QWidget* Tela, const QString& Texto) override;
    void PesquisaAnterior(QWidget* Tela, const QString& Texto) override;
    void Liberar(QWidget* Tela) override;

    // The control of the last hit on the screen; nullptr before any.
    QWidget* UltimoEncontrado(QWidget* Tela) const;

private:
    struct Estado {
        QString texto;
        QPointer<QWidget> encontrado;
    };
    void pesquisa(QWidget* Tela, const QString& Texto, bool Avancar);

    QHash<QWidget*, Estado> estados_;
};
