#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <functional>

class QAbstractItemModel;
class QTableView;
class TCampoMemoria;
class TClientDataSet;

// What the two lot dialogs of an item share: the lots' data set and grid,
// the grid column the clerk is on (typing reaches only the typed-quantity
// column, and only while the dialog allows it), and OK's run, whose
// failure reaches the caller as "Houve um problema ao selecionar os
// lotes.\r" and the cause.
class TDialogoLotes : public TFrmBasico {
    Q_OBJECT
public:
    TClientDataSet* cdsLotes;
    QTableView* gridLotes = nullptr;

    // The grid column the clerk is on.
    void SelecionarColuna(int Coluna);
    // A double click on the grid (or the space bar on it).
    virtual void gridLotesDblClick() = 0;

protected:
    // ColQtdeDigitada is the typed-quantity column; Coluna the one the
    // clerk starts on (-1: none).
    TDialogoLotes(int ColQtdeDigitada, int Coluna, QWidget* Pai);

    // The grid inside Grupo on Modelo, following the data set's current row
    // and the clerk's column, the columns from ColIndice on hidden.
    void criarGrade(QWidget* Grupo, QAbstractItemModel* Modelo, int ColIndice);
    TCampoMemoria& campo(const char* Nome);
    // Whether the clerk may type quantities now.
    virtual bool digitacaoLiberada() const = 0;
    void atualizarEdicao();
    // Runs OK's work (true: the dialog closes); a failure turns the data
    // set's controls back on and is raised with the dialog's message.
    bool executarProtegido(const std::function<bool()>& Ok);

    int colunaSelecionada_;

private:
    int colQtdeDigitada_;
};
