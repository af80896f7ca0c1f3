#pragma once

#include "core/funcoes/registro.h"
#include "core/screens/frm_basico.h"
#include "registers/sales/pesquisa_materiais.h"

#include <QList>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TRadioGroup;

// "Pesquisa de Materiais": finds an active material (raw material or
// supply) by its description, starting with or containing what is typed,
// shows the stock of the highlighted one in the logged branch, and hands
// the chosen one back: Enter on a row or a double click chooses it, Ok and
// Sair return the row under the cursor, Esc returns nothing.
class TFPesqMat : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPesqMat(QWidget* Pai = nullptr);
    ~TFPesqMat() override;

    QLineEdit* EdtDescMat;
    TRadioGroup* rgTipoFiltro;
    QTableWidget* DbgPesqMat;
    QLabel* LblEstoque;
    QPushButton* BtNovo;
    QPushButton* BtFinaliza;
    QPushButton* BtSair;

    // What the dialog handed back (the code empty when nothing was chosen).
    TMaterialPesquisado Escolhido;

    // The answer of the last search that ran, kept for the whole program:
    // the code and description are emptied when a search dialog is
    // created, the unit and reference stay until a new choice.
    static TMaterialPesquisado& Retornado();

    // The search of what is typed by the filter chosen; an empty result or
    // a failure is told and the text box emptied and focused, else the grid
    // takes the focus.
    virtual void PPesquisaMat();
    void BtNovoClick();
    void DbgPesqMatDblClick();
    // The stock of the highlighted material, shown beside "Estoque".
    void DsMateriaisDataChange();

protected:
    bool TeclaEnter(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    void done(int Resultado) override;

private:
    QList<TMaterialPesquisado> linhas_;
};

namespace pesquisaMateriais {

// The search as the raw-material purchase order's material field opens it:
// shown modally, one at a time (a second call while it is open answers
// nothing), the material chosen handed back (its code empty when nothing was
// chosen), the returned code and description then emptied.
std::optional<TMaterialPesquisado> Pesquisar(QWidget* Pai = nullptr);

}  // namespace pesquisaMateriais
