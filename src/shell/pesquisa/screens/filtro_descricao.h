#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TClientDataSet;
class TGradePesquisa;

// What a code-and-description search hands back: the code and description of
// the current row when the dialog closed with a result open; both empty
// otherwise. The caller owns it and the dialog writes it when it closes.
struct TRespostaFiltro {
    QString Codigo;
    QString Descricao;
};

// What the code-and-description searches (groups, manufacturers) share: a
// search field kept in upper case, a grid of codes and descriptions, a row
// of buttons. However the dialog closes, the current row of an open result
// becomes the answer (the caller's answer given at creation, emptied then). Enter
// in the grid, a double click on it and Esc close the dialog; Enter on a
// button presses it.
class TFFiltroDescricao : public TFrmBasico {
    Q_OBJECT
public:
    TClientDataSet* Resultado() const { return cds_; }
    QLineEdit* edtPesquisa;

    // Where the answer goes from now on (nothing is written without one): a
    // dialog kept for reuse is pointed at each caller's answer in turn.
    void ResponderEm(TRespostaFiltro* Resposta) { resposta_ = Resposta; }

protected:
    TFFiltroDescricao(QWidget* Pai, const char* NomeGrade, QString CampoCodigo, TRespostaFiltro& Resposta);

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
    TRespostaFiltro* resposta_;
};
