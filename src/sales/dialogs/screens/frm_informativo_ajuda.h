#pragma once

#include "core/screens/frm_basico.h"

#include <QStringList>

class QPlainTextEdit;

// A read-only notice: a caption, a size and lines chosen by the caller.
class TFrmInformativoAjuda : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmInformativoAjuda(QWidget* Pai = nullptr);

    void SetTitulo(const QString& Titulo);
    void SetAltura(int Altura);
    void SetLargura(int Largura);

    // The notice shown modally over Dono with the caption, the size and
    // the lines given.
    static void Mostrar(QWidget* Dono, const QString& Titulo, int Altura, int Largura, const QStringList& Linhas);

    QPlainTextEdit* MemMensagem;

protected:
    bool TeclaEsc(int& Tecla) override;
};
