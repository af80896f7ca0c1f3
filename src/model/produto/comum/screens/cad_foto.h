#pragma once

#include "core/screens/frm_basico.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The picture dialog of a register ("Inclusão de Imagens de" + the
// entity): loads a JPEG or bitmap file within the size limits set, removes
// the picture, and hands it back on Gravar. The register initialises it,
// sets the limits, runs Executa and frees it.
class TfCadFoto : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfCadFoto(QWidget* Pai = nullptr);

    void Inicializa(const QString& Entidade, const QString& Codigo, const QString& Descricao);
    // Minimum and maximum width (x) and height (y) in pixels, and the
    // greatest file in KB.
    void DefineLimites(const QPoint& Minimo, const QPoint& Maximo, int TamanhoMaximoKB);
    // Shows Imagem (a picture's bytes, empty for none) and runs the dialog;
    // true when it was closed by Gravar, Imagem then holding the dialog's
    // picture. A set-up left incomplete raises its text.
    bool Executa(QByteArray& Imagem);

    // The picture on display.
    const QByteArray& Foto() const { return foto_; }

    QLabel* LbCodigo;
    QLineEdit* EdCodigo;
    QLabel* LbDescricao;
    QLabel* Imagem;
    QPushButton* BtSelecImg;
    QPushButton* BtRemover;
    QPushButton* BtGravar;
    QPushButton* BtCancelar;
    QPushButton* BtSair;

    void BtSelecImgClick();
    void BtRemoverClick();

private:
    void exibir(const QByteArray& Foto);

    QString tituloBase_;
    bool inicializado_ = false;
    QPoint minimo_;
    QPoint maximo_;
    int tamanhoMaximoKB_ = 0;
    QByteArray foto_;
};
