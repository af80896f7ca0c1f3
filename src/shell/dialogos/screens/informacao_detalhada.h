#pragma once

#include "core/screens/frm_basico.h"

class QPlainTextEdit;

// A small borderless, read-only text box with the full text of something a
// list shows cut short; Esc or Voltar closes it. While it is open the mouse
// wheel does nothing in the whole program.
class TInformacaoDetalhada : public TFrmBasico {
    Q_OBJECT
public:
    explicit TInformacaoDetalhada(QWidget* Pai = nullptr);
    ~TInformacaoDetalhada() override;

    // Appends the line Titulo + ": " + Texto.
    void AdicionaInformacao(const QString& Titulo, const QString& Texto);
    QString Texto() const;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QPlainTextEdit* memo_;
};
