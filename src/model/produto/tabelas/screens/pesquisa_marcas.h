#pragma once

#include "core/screens/frm_basico.h"
#include "model/produto/tabelas/cad_marca.h"

#include <QList>
#include <QPair>
#include <memory>

class QLineEdit;
class QPushButton;
class QStatusBar;
class TClientDataSet;
class TGradePesquisa;
class TTratadorRodaMouse;

// The brand search ("Pesquisa de Marcas"): every brand by code, narrowed to
// those whose name contains what is typed in the filter; OK (or a double
// click, or Enter in the grid) chooses the current row.
class TFrmPesquisaDeMarcas : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmPesquisaDeMarcas(QWidget* Pai = nullptr);
    ~TFrmPesquisaDeMarcas() override;

    // Runs the dialog; the chosen brand (the caller owns it), or nullptr
    // when it was not ended with OK. Raises "Houve um erro durante a
    // consulta de marca de produtos." with the cause and its class name.
    static std::unique_ptr<TCadMarca> Pesquisar();

    QLineEdit* edtMarca;
    TGradePesquisa* grdMarcas;
    QStatusBar* stbStatus;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    TClientDataSet* cdsMarcas;

    // Loads the brands; with none, warns and leaves only Cancelar.
    void Carrega();
    // Keeps the rows whose name contains the trimmed filter text.
    void edtMarcaChange();
    // Title click: ascending, then descending on the next click.
    void OrdenaColuna(int Coluna);
    void btnOkClick();

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    QList<QPair<int, QString>> marcas_;  // every brand loaded, for the filter
    int colunaOrdem_ = -1;
    bool descendente_ = false;
    std::unique_ptr<TTratadorRodaMouse> roda_;
};
