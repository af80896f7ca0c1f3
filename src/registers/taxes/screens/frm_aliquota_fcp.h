#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TAliquotaFCPController;
class TClientDataSet;

// "Alíquota de FCP": the 27 destination states with the FCP rate of a
// product (or of products still to be chosen), in order of state, the rate
// editable up to 2%. Opened through Executar, which frees it.
class TfrmAliquotaFCP : public TFrmBasico {
    Q_OBJECT
public:
    // Shows the dialog modally. PorProduto: the rows of Codigos' first
    // product, every one marked (the "Marcado" column hidden); otherwise
    // the 27 states for the code "SEMCOD", marked by double clicks. With
    // Dados, those rows are shown instead. Salvar: "&Ok" writes the marked
    // rows for every code of Codigos. Afterwards the dialog's rows are the
    // answer, copied into Dados (its rows replaced) or, without Dados, into
    // a new data set returned to the caller; with Salvar, unless OK was
    // pressed without the per-product flag, Dados is left as it was and
    // nothing is returned. The product register calls it with both flags,
    // its product's code and no data set.
    static std::unique_ptr<TClientDataSet> Executar(bool PorProduto, bool Salvar, const QStringList& Codigos,
                                                    TClientDataSet* Dados = nullptr);

    TfrmAliquotaFCP(bool PorProduto, bool Salvar, const QStringList& Codigos, QWidget* Pai = nullptr);
    ~TfrmAliquotaFCP() override;

    QLabel* LbInforme;
    QTableWidget* GridAliquota;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

    // The dialog's rows (CODPROD, UF, ALIQUOTA, MARCADO), in order of state.
    TClientDataSet& Dados() { return *dados_; }
    bool OkPressionado() const { return ok_; }

    // A rate typed in the row: not a number gives 0; above 2 is refused
    // with a message and gives 0.
    void DefineAliquota(int Linha, const QString& Texto);
    // The row's double click: toggles the mark, without the per-product flag.
    void AlternaMarcado(int Linha);
    void BtOkClick();
    void BtCancelarClick();

    enum { kColMarcado = 0, kColCodProd = 1, kColUF = 2, kColAliquota = 3 };

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    void carregar(TClientDataSet& Origem, bool ComMarca);
    void preencherGrade();
    void mostrarLinha(int Linha);
    bool posiciona(int Linha);

    bool porProduto_;
    bool salvar_;
    bool carregando_ = false;
    bool ok_ = false;
    std::unique_ptr<TAliquotaFCPController> controlador_;
    std::unique_ptr<TClientDataSet> dados_;
};
