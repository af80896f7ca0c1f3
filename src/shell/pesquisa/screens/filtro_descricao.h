#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TClientDataSet;
class TGradePesquisa;

// What the code-and-description searches (groups, manufacturers) share: a
// search field kept in upper case, a grid of codes and descriptions, a row
// of buttons. However the dialog closes, the current row of an open result
// becomes the answer (the two texts given at creation, emptied then). Enter
// in the grid, a double click on it and Esc close the dialog; Enter on a
// button presses it.
class TFFiltroDescricao : public TFrmBasico {
    Q_OBJECT
public:
    TClientDataSet* Resultado() const { return cds_; }
    QLineEdit* edtPesquisa;

protected:
    TFFiltroDescricao(QWidget* Pai, const char* NomeGrade, QString CampoCodigo, QString& Codigo, QString& Descricao);

    // Enter in the search field.
    virtual void EnterNaPesquisa() = 0;

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    void closeEvent(QCloseEvent* Evento) override;

    TGradePesquisa* grade_;
    QHBoxLayout* botoes_;

private:
    TClientDataSet* cds_;
    QString campoCodigo_;
    QString& codigo_;
    QString& descricao_;
};
