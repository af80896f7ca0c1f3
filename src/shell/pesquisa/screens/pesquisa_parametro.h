#pragma once

#include "core/interface/liberacoes/liberacao_parametro.h"

#include <QHash>
#include <QPointer>
#include <QString>

class QWidget;

// The setting finder of the parameter screens. The typed words are searched,
// in that order and in any letter case, in the captions of the screen's
// check boxes, radio buttons, groups and labels (the words are pieces of a
// regular expression, anything may stand between them). Each screen keeps
// its place in its controls' order: the next search, whatever its text, goes
// on from the last hit in its direction; at the end the user is told that
// nothing more was found and the following search starts over. A hit brings
// the tab pages that hold it to the front, takes the focus (a label cannot)
// and is underlined; a control that is disabled, hidden or on a hidden tab is
// passed over. The place is kept per screen until the screen closes
// (Liberar).
class TClassPesquisaParametro : public IPesquisaParametro {
public:
    TClassPesquisaParametro() = default;
    ~TClassPesquisaParametro() override = default;

    // The instance registered as the program's setting finder.
    static void Registrar();

    void PesquisaProximo(QWidget* Tela, const QString& Texto) override;
    void PesquisaAnterior(QWidget* Tela, const QString& Texto) override;
    void Liberar(QWidget* Tela) override;

    // The control of the last hit on the screen; nullptr before any and
    // after a search that found nothing more.
    QWidget* UltimoEncontrado(QWidget* Tela) const;

private:
    struct Estado {
        int posicao = 0;  // the next control to look at, in the screen's order
        QString texto;    // the last text searched
        QPointer<QWidget> encontrado;
    };
    void Pesquisa(QWidget* Tela, const QString& Texto, bool Avancar);

    QHash<QWidget*, Estado> estados_;
};
