#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QTableWidget;

// The list of the branch's active products that share one reference, from
// which the user picks the product meant (" Referência "). The caller
// makes the dialog and frees it.
class TFPesqReferencia : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPesqReferencia(QWidget* Pai = nullptr);

    QTableWidget* DBGridRef;

    // More than one stock row of the branch has a product of that reference.
    bool ReferenciaRepetida(const QString& Codempresa, const QString& Referencia);
    // Fills the list with the products of the reference.
    void AbreReferencias(const QString& Codempresa, const QString& Referencia);
    // Codprod: the reference on entry; the chosen product's code on return
    // (the first listed when the reference is not repeated).
    void Executa(const QString& Codempresa, QString& Codprod);
    // The chosen code when the dialog closed with OK, else empty.
    void RetornaCodigo(QString& Codprod);

protected:
    bool TeclaEnter(int& Tecla) override;

private:
    bool aberto_ = false;
    bool confirmado_ = false;
};
